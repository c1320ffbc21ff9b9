#pragma once

#include <memory>
#include <optional>

#include "drive/command.h"
#include "platform/storage/data_folder.h"

namespace roost {

class Window;

struct DriverOptions {
  /// Without a folder the player is new, and nothing is saved.
  std::string data;
  std::string content;
  std::string backend;
  int seed = 1;
  std::string now = "2025-03-05T10:00:00";
  std::string language = "EN";
  Vec2 size{1080, 1920};
  bool offline = false;
};

/// The real game without a window, stepped at 1/60 s and drawn only for a picture. There is one for
/// the life of a process. No frame has run when it is made, so preferences can still be prepared.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Runs one line of the protocol (docs/driver.md) and gives its answer.
  Json Execute(std::string_view line);

  /// For one who wants every frame drawn.
  std::function<void()> onDraw;

  void RunFrame();
  void Wait(double seconds);
  /// Runs frames until `holds`. Throws `CommandError` after a minute.
  void Until(const std::string& what, const std::function<bool()>& holds);
  /// Until the loading screen has gone and the screen after it is in view.
  void UntilLoaded();
  /// Presses and releases at a point of the canvas, and runs the frame that answers.
  void Tap(Vec2 point);

  /// Draws the scene as it stands.
  Window& Draw();
  void SavePicture(const std::string& path);

 private:
  void Dispatch(std::string_view line, Json& reply);

  DriverOptions _options;
  std::optional<DataFolder> _folder;
  std::unique_ptr<Window> _window;
  Commands _commands;
  bool _started = false;
};

}  // namespace roost

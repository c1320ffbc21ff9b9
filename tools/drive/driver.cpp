/*
 * Runs the game frame by frame under text commands. The constructor sets up process-wide state and
 * fills the command table, and the game itself starts with the first frame. `Execute` hands a line
 * to its command through `Dispatch` and turns failures and recorded faults into the reply. Waiting
 * and tapping both go through `RunFrame`, so time moves only when a command asks for it.
 */
#include "drive/driver.h"

#include "app/game.h"
#include "drive/probe.h"
#include "framework/screens/manager.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/date_time.h"
#include "platform/core/device.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/outside/backend/backend.h"
#include "platform/outside/network.h"
#include "platform/render/window.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"

namespace roost {
namespace {

constexpr int kFramesPerSecond = 60;
// 3600 frames, which is a minute of game time, not of real time.
constexpr int kPatienceFrames = 60 * kFramesPerSecond;

}  // namespace

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
  const std::optional<DateTime> now = DateTime::Parse(_options.now);
  if (!now) throw FatalError("\"" + _options.now + "\" is not a date such as 2025-03-05T10:00:00");
  // The clock, seed, language and the rest are set here, before any frame has run, so that the
  // game starts up with them.
  WallClock::Set(*now);
  Random::Seed(_options.seed);
  Device::SetLanguage(_options.language);
  Network::SetReachable(!_options.offline);
  Stage::SetCanvasSize(CanvasSizeFor(_options.size));
  // A phone of the base density, so that `--size` alone decides whether the screen is short.
  Device::SetScreen({.pixels = _options.size, .dpi = Device::kBaseDpi});
  if (!_options.content.empty()) Content::SetRoot(_options.content);
  if (!_options.data.empty()) _folder.emplace(_options.data);
  Backend::UseFile(_options.backend);

  AddPlayCommands(_commands);
  AddBoardCommands(_commands);
  AddBonusCommands(_commands);
  AddWorldCommands(_commands);
  AddPictureCommands(_commands);
}

// Members outlive this body, so the data folder and the window still exist while the engine shuts
// down.
Driver::~Driver() { Engine::Shutdown(); }

Json Driver::Execute(std::string_view line) {
  Json reply = Json::Object{{"ok", true}, {"faults", 0}};
  std::string error;
  try {
    Dispatch(line, reply);
  } catch (const FatalError&) {
    // Not turned into a reply: a fatal error passes on to the caller. This handler has to stand
    // before the wider one.
    throw;
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // A fault fails the command even if it threw nothing. If it also threw, both are told: "fault:
  // A; then B". Only the first fault is quoted.
  if (const std::vector<std::string> faults = TakeFaults(); !faults.empty()) {
    error = "fault: " + faults.front() + (error.empty() ? "" : "; then " + error);
  }
  reply.Set("ok", error.empty());
  reply.Set("faults", FaultCount());
  if (!error.empty()) reply.Set("error", error);
  return reply;
}

void Driver::Dispatch(std::string_view line, Json& reply) {
  Arguments arguments(line);
  std::string name = arguments.Take();
  // A second word is joined only if the first is no command by itself: "until board" is looked up
  // whole, while "branch 2" leaves 2 as an argument.
  if (!_commands.contains(name) && !arguments.IsEmpty()) name += " " + arguments.Take();
  const auto command = _commands.find(name);
  if (command == _commands.end()) throw CommandError("unknown command \"" + name + "\"");
  command->second(*this, arguments, reply);
  // Checked after the command has run, so its effects stand even though the reply is an error.
  if (!arguments.IsEmpty()) throw CommandError("too many arguments for \"" + name + "\"");
}

void Driver::RunFrame() {
  if (!std::exchange(_started, true)) StartGame();
  Engine::RunFrame(1.0 / kFramesPerSecond, onDraw);
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.5 s runs 30, and 0.001 s runs none.
  for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void Driver::Until(const std::string& what, const std::function<bool()>& holds) {
  // The condition is tested before each frame, so one that already holds costs no time.
  for (int frames = 0; !holds(); ++frames) {
    if (frames == kPatienceFrames) {
      throw CommandError("gave up waiting for " + what + " at " + DescribeState().ToString());
    }
    RunFrame();
  }
}

void Driver::UntilLoaded() {
  Until("the end of loading",
        [] { return Manager::MainController() && !Manager::IsActiveShield(); });
}

void Driver::Tap(Vec2 point) {
  // Both events are queued before the one frame that follows, so the tap takes no longer than
  // that.
  Input::Press(point);
  Input::Release(point);
  RunFrame();
}

Window& Driver::Draw() {
  // Without a first frame the game has not started and there would be no scene to draw.
  if (!_started) RunFrame();
  if (!_window) {
    _window = std::make_unique<Window>(WindowOptions{.size = _options.size, .offscreen = true});
  }
  DrawList list;
  DrawOrder().Draw(list);
  _window->Draw(list);
  return *_window;
}

void Driver::SavePicture(const std::string& path) { Draw().SavePng(path); }

}  // namespace roost

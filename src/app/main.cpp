#include <cstdlib>
#include <iostream>

#include "app/game.h"
#include "platform/audio/audio.h"
#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/engine.h"
#include "platform/launch_options.h"
#include "platform/outside/backend/backend.h"
#include "platform/outside/network.h"
#include "platform/render/text/paragraph.h"
#include "platform/render/window.h"
#include "platform/scene/stage.h"
#include "platform/storage/data_folder.h"
#include "platform/window_loop.h"

namespace roost {
namespace {

void Play(const LaunchOptions& options) {
  if (!options.content.empty()) Content::SetRoot(options.content);
  if (!options.language.empty()) Device::SetLanguage(options.language);
  Network::SetReachable(!options.offline);
  Backend::UseFile(options.backend);
  // Found while the window opens.
  Paragraph::PrepareFonts();

  const DataFolder folder(options.data);
  Window window({.title = "Roost", .size = options.size, .icon = Picture::Load("brand/icon")});
  Stage::SetCanvasSize(window.CanvasSize());
  Device::SetScreen(window.Screen());
  StartGame();
  // Opening the sound device and its libraries would hold up the first frame; the loading
  // screen's music starts as soon as it opens.
  RunInWindow(window, options.toFirstFrame, [] {
    if (!Audio::Open()) std::cerr << "roost: There is no sound device, so the game is silent.\n";
  });
  Engine::Shutdown();
  Audio::Close();
}

}  // namespace
}  // namespace roost

int main(int argc, char** argv) {
  const auto options = roost::ReadLaunchOptions(argc, argv);
  if (const int* status = std::get_if<int>(&options)) return *status;
  try {
    roost::Play(std::get<roost::LaunchOptions>(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "roost: " << error.what() << std::endl;
    // The scene is in no known state, so nothing of it is run again, not even its destructors.
    std::_Exit(EXIT_FAILURE);
  }
}

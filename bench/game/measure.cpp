// Measures the whole game, drawn as the real window draws it. A process holds one run of the game,
// so it takes one figure, named by its argument.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "drive/auto_player.h"
#include "drive/gallery.h"
#include "framework/screens/manager.h"
#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/render/window.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::microseconds kFrameTime(16667);
/// Fourteen branches of five.
constexpr const char* kFullestLevel = "level 200";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * (samples.size() - 1)));
}

/// Draws and times the frames that a driver runs.
class FrameMeter {
 public:
  explicit FrameMeter(Driver& driver) {
    Engine::OnFrameStart().Subscribe([this] { _start = Clock::now(); });
    driver.onDraw = [this] { Draw(); };
  }

  /// Of the frames outside a fade: up to the finished draw list, and up to the finished picture.
  std::vector<double> own, whole;
  /// Only one frame in so many is drawn.
  int stride = 1;
  /// Keeps to 60 frames a second, so that background work gets the time it would in play.
  bool paced = false;

 private:
  void Draw() {
    if (Time::Frame() % stride != 0) return;
    _list.Clear();
    DrawOrder().Draw(_list);
    const double listed = MillisecondsSince(_start);
    _window.Draw(_list);
    // Reading a pixel waits until the frame has really been drawn.
    _window.ColorAt({1, 1});
    if (!Manager::IsActiveShield()) {
      own.push_back(listed);
      whole.push_back(MillisecondsSince(_start));
    }
    if (paced) std::this_thread::sleep_until(_start + kFrameTime);
  }

  Window _window{{.size = kReferenceCanvas}};
  DrawList _list;
  Clock::time_point _start;
};

void Start(Driver& game) {
  const auto start = Clock::now();
  game.RunFrame();
  game.Draw().ColorAt({1, 1});
  std::printf("start to first complete frame: %.0f ms\n", MillisecondsSince(start));
}

void Board(Driver& game) {
  game.Execute(kFullestLevel);
  FrameMeter meter(game);
  meter.paced = true;
  AutoPlayer player(game);
  player.PlayTo(1);
  meter.own = meter.whole = {};
  player.Step();
  std::printf(
      "fullest board, %zu frames: median %.1f ms, 99%% within %.1f ms; own work %.2f, %.2f ms\n",
      meter.whole.size(), Percentile(meter.whole, 0.5), Percentile(meter.whole, 0.99),
      Percentile(meter.own, 0.5), Percentile(meter.own, 0.99));
}

void Popups(Driver& game) {
  FrameMeter meter(game);
  std::vector<std::pair<double, std::string>> longest;
  WalkGallery(game, [&](const std::string& name, Node&) {
    const std::vector<double> frames = std::exchange(meter.whole, {});
    if (name.starts_with("Popup")) longest.emplace_back(Percentile(frames, 1), name);
  });
  std::ranges::sort(longest);
  std::printf("longest frame of a popup's first opening: median %.0f ms, worst %.0f ms (%s)\n",
              longest[longest.size() / 2].first, longest.back().first,
              longest.back().second.c_str());
}

void Memory(Driver& game) {
  FrameMeter meter(game);
  meter.stride = 30;
  AutoPlayer player(game);
  for (const int levels : {10, 100}) {
    player.PlayTo(levels + 1);
    std::printf("resident after %d levels: %zu MB\n", levels, ResidentMemory() >> 20);
  }
}

void DriverSpeed(Driver& game) {
  const auto start = Clock::now();
  AutoPlayer(game).PlayTo(30);
  std::printf("driver: %.0f times real time\n", Time::RealNow() * 1000 / MillisecondsSince(start));
}

}  // namespace
}  // namespace roost

int main(int argc, char** argv) {
  using namespace roost;
  const std::map<std::string, void (*)(Driver&)> figures = {{"start", Start},
                                                            {"board", Board},
                                                            {"popups", Popups},
                                                            {"memory", Memory},
                                                            {"driver", DriverSpeed}};
  if (argc != 2 || !figures.contains(argv[1])) {
    std::fputs("usage: roost-measure start|board|popups|memory|driver\n", stderr);
    return EXIT_FAILURE;
  }
  Driver game;
  figures.at(argv[1])(game);
}

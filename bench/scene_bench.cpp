/*
 * Measures a made-up scene of animated rigs and labels at three depths: the update and draw list
 * alone, the frame through to finished pixels in an offscreen window, and that frame against a
 * replay of its own SDL calls. Each benchmark builds its own Scene, whose RunFrame steps the
 * engine and refills a single list. The two that draw run warm-up frames before they start timing.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "bare_frame.h"
#include "platform/animation/rig.h"
#include "platform/engine.h"
#include "platform/render/window.h"
#include "platform/scene/draw_order.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kRigs = 100;
constexpr int kLabels = 30;
constexpr int kColumns = 10;
constexpr double kFrameSeconds = 1.0 / 60;
// Five seconds of scene time at 60 frames a second.
constexpr int kWarmUpFrames = 300;

/// A backdrop, a flock of moving birds and some labels.
class Scene {
 public:
  Scene() {
    _root.Stretch();
    Node& backdrop = Node::Create("backdrop", &_root);
    backdrop.Stretch();
    backdrop.Add<Image>().SetPicture(Picture::Load("backgrounds/level_light"));
    backdrop.Get<Image>()->fit = Fit::Cover;

    const char* const birds[] = {"birds/red", "birds/blue", "birds/green", "birds/yellow"};
    for (int i = 0; i < kRigs; ++i) {
      Rig& rig = Cell(i).Add<Rig>();
      rig.GetNode().SetScale(0.6F);
      rig.SetRig(birds[i % std::size(birds)]);
      rig.Play("Breathe", true);
    }
    for (int i = 0; i < kLabels; ++i) {
      Label& label = Cell(kRigs + i).Add<Label>();
      label.style.outline = 4;
      label.SetText("x" + std::to_string(i * 7));
    }
  }
  ~Scene() { _root.Destroy(); }

  // The list returned is the scene's own, and the next call overwrites it.
  const DrawList& RunFrame() {
    _list.Clear();
    // Every frame's list, though the loop would draw only every other one of breathing birds.
    Engine::RunFrame(kFrameSeconds);
    DrawOrder().Draw(_list);
    return _list;
  }

 private:
  // Lays cells out in rows of ten: index 100, the first label, falls in row 10, column 0, at
  // (-450, 450).
  Node& Cell(int index) {
    Node& node = Node::Create("cell", &_root);
    const int row = index / kColumns;
    node.anchoredPosition = Vec2(index % kColumns * 100 - 450, row * 130 - 850);
    return node;
  }

  Node& _root = Node::Create("scene");
  DrawList _list;
};

void SceneUpdateAndDrawList(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.RunFrame().Items().size());
}
BENCHMARK(SceneUpdateAndDrawList)->Unit(benchmark::kMillisecond);

void SceneWholeFrame(benchmark::State& state) {
  Window window({.size = {1080, 1920}, .offscreen = true});
  Scene scene;
  const auto frame = [&] {
    window.Draw(scene.RunFrame());
    // Reading a pixel waits until the frame has really been drawn.
    benchmark::DoNotOptimize(window.ColorAt({1, 1}));
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  // This count runs on from frame to frame, so the warm-up's share is subtracted below.
  const int rasterised = Window::Counters().rasterised;
  for (auto _ : state) frame();

  const RenderCounters counters = Window::Counters();
  state.counters = {{"batches", counters.batches},
                    {"triangles", counters.triangles},
                    {"rasterised", counters.rasterised - rasterised},
                    {"residentMB", ResidentMemory() >> 20}};
}
BENCHMARK(SceneWholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

/// Runs each frame through the engine and then as bare SDL calls, so that both meet the same load.
void SceneAgainstBareSdl(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  Window window({.size = {1080, 1920}, .offscreen = true});
  Scene scene;
  const auto timeUntilDrawn = [&](const auto& submit) -> Milliseconds {
    const Clock::time_point start = Clock::now();
    submit();
    benchmark::DoNotOptimize(window.ColorAt({1, 1}));
    return Clock::now() - start;
  };
  // Keeps the latest list at hand, so that it can be drawn again without stepping the engine.
  const DrawList* list = nullptr;
  const auto wholeFrame = [&] {
    list = &scene.RunFrame();
    window.Draw(*list);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) timeUntilDrawn(wholeFrame);

  Milliseconds whole{}, bare{};
  for (auto _ : state) {
    const Milliseconds frameTime = timeUntilDrawn(wholeFrame);
    // Only the engine's frame is reported as the iteration's time; the recording and the replay
    // stay out of it.
    state.SetIterationTime(std::chrono::duration<double>(frameTime).count());
    whole += frameTime;

    // The same list again would not be drawn at all, nor drawn in full into a kept frame.
    const BareFrame copy = BareFrame::Record([&] {
      window.Invalidate();
      // Waiting for the pixel here keeps this draw's unfinished work out of the bare time measured
      // next.
      timeUntilDrawn([&] { window.Draw(*list); });
    });
    // The ratio means something only if both sides draw equally many triangles.
    if (copy.Triangles() != Window::Counters().triangles) {
      return state.SkipWithError("The bare loop would not draw what the engine drew");
    }
    bare += timeUntilDrawn([&] { copy.Submit(); });
  }
  // The ratio is of the totals, not a mean of each frame's ratio: 720 ms against 600 ms gives 1.2.
  state.counters = {{"bareMs", bare.count() / state.iterations()}, {"ratio", whole / bare}};
}
BENCHMARK(SceneAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(120);

}  // namespace
}  // namespace roost

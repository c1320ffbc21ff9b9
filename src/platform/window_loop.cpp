/*
 * Drives the engine from a window: each turn passes the canvas and screen on, hands the window's
 * events to the input, runs one frame and sleeps until the next is due. The engine calls back into
 * `Draw`, which collects the frame's draw lists, gives them to the window and watches for the
 * first complete frame. Closing only sets a flag that the loop tests at its top, so the turn under
 * way is finished first.
 */
#include "platform/window_loop.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/engine.h"
#include "platform/render/window.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"

namespace roost {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
constexpr std::chrono::milliseconds kMinimisedFrameTime(100);
/// The frames after which the first frame counts as shown, complete or not.
constexpr int kFramesForFirstFrame = 60;

class WindowLoop {
 public:
  WindowLoop(Window& window, bool toFirstFrame, std::function<void()> onFirstFrame)
      : _window(window), _toFirstFrame(toFirstFrame), _onFirstFrame(std::move(onFirstFrame)) {}

  void Run() {
    // Set back by one frame, so that the first step of time is about a sixtieth of a second and
    // not zero.
    Clock::time_point previous = Clock::now() - kFrameTime;
    Clock::time_point due = Clock::now();
    while (!_closed) {
      const Clock::time_point now = Clock::now();
      Stage::SetCanvasSize(_window.CanvasSize());
      Device::SetScreen(_window.Screen());
      for (const WindowEvent& event : _window.TakeEvents()) Handle(event);
      Engine::RunFrame(std::chrono::duration<double>(now - previous).count(), [this] { Draw(); });
      previous = now;
      // Counts on from the last due time, so small oversleeps do not add up. A late frame starts
      // the count afresh: if 16.7 ms was due but 40 ms have gone by, the next frame runs at once,
      // with no burst to catch up.
      due = std::max(due + (_minimised ? kMinimisedFrameTime : kFrameTime), Clock::now());
      std::this_thread::sleep_until(due);
    }
  }

 private:
  void Draw() {
    if (_minimised) return;
    _list.Clear();
    _ahead.Clear();
    const DrawOrder order;
    order.Draw(_list);
    order.DrawAhead(_ahead);
    _window.Prefetch(Screens::TakeForeseen());
    _window.Prefetch(_ahead);
    _window.Draw(_list);
    // Pictures still on their way are shown on the frame they arrive.
    if (Window::Counters().missing > 0) FramePace::Hurry();
    // The counters are read after the draw. A frame with no batches has nothing missing either,
    // but does not count as complete.
    const bool complete = Window::Counters().batches > 0 && Window::Counters().missing == 0;
    if (_toFirstFrame && complete) {
      const auto shown = Clock::now().time_since_epoch();
      std::printf("%lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
      std::fflush(stdout);
      _closed = true;
    }
    // Only incomplete frames are counted, and none while minimised, since `Draw` has returned by
    // then.
    if (_onFirstFrame && (complete || ++_framesDrawn == kFramesForFirstFrame)) {
      // Empties the member before the call, which is what keeps it to a single run.
      std::exchange(_onFirstFrame, {})();
    }
  }

  void SetMinimised(bool minimised) {
    // A repeated notice is ignored, so each `Hold` is matched by one `Release`, and a window shown
    // for the first time does not count as a return to the foreground.
    if (minimised == _minimised) return;
    _minimised = minimised;
    if (minimised) return Time::Hold();
    Time::Release();
    Engine::Post([] { Engine::OnForeground()(); });
  }

  void Handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    switch (event.kind) {
      case PointerDown:
        return Input::Press(event.position);
      case PointerMove:
        return Input::Move(event.position);
      case PointerUp:
        return Input::Release(event.position);
      case Wheel:
        return Input::Wheel(event.position, event.wheel);
      case Text:
        return Input::Type(event.text);
      case Backspace:
        return Input::PressKey(Key::Backspace);
      case Enter:
        return Input::PressKey(Key::Enter);
      case Escape:
        return Input::PressKey(Key::Escape);
      case Hidden:
      case Shown:
        return SetMinimised(event.kind == Hidden);
      case Close:
        _closed = true;
    }
  }

  Window& _window;
  DrawList _list;
  DrawList _ahead;
  bool _minimised = false;
  bool _toFirstFrame;
  std::function<void()> _onFirstFrame;
  int _framesDrawn = 0;
  bool _closed = false;
};

}  // namespace

void RunInWindow(Window& window, bool toFirstFrame, std::function<void()> onFirstFrame) {
  WindowLoop(window, toFirstFrame, std::move(onFirstFrame)).Run();
}

}  // namespace roost

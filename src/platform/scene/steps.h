#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace roost {

class Component;
struct RunningSteps;

/// A timed step sequence: a coroutine that `Component::Run` starts, or that another one awaits. It
/// outlives the call that made it, so it takes its arguments by value and is never a capturing
/// lambda.
class [[nodiscard]] Steps {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
  };

  struct promise_type {
    Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Steps(Steps&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Steps() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(std::coroutine_handle<> caller) {
    _handle.promise().caller = caller;
    return _handle;
  }
  void await_resume() const {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
  }

 private:
  friend struct RunningSteps;
  explicit Steps(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// What a step sequence awaits. Every wait but `EndOfFrame` lasts at least until the next frame.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

  Kind kind = Kind::RealTime;
  double deadline = 0;
  std::function<bool()> condition;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait Until(std::function<bool()> condition);

/// Names a started sequence. Safe when empty, and after the sequence has ended.
class StepsHandle {
 public:
  StepsHandle() = default;
  explicit StepsHandle(std::weak_ptr<RunningSteps> steps) : _steps(std::move(steps)) {}

  void Stop() const;
  bool IsRunning() const;

 private:
  std::weak_ptr<RunningSteps> _steps;
};

/// Resumes the sequences as their waits end. For `Component` and the engine.
namespace StepRunner {

StepsHandle Start(Component& owner, Steps steps);
void StopAllOf(const Component& owner);
void ResumeDue();
/// Also frees the sequences that have ended.
void ResumeAtEndOfFrame();

}  // namespace StepRunner
}  // namespace roost

#include "platform/engine.h"

#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/core/frame_workers.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/storage/prefs.h"
#include "platform/ui/input.h"

namespace roost::Engine {
namespace {

std::vector<Action> posted;

void EndFrame() {
  StepRunner::ResumeAtEndOfFrame();
  OnFrameEnd()();
  Prefs::Commit();
  Stage::FreeDestroyed();
}

}  // namespace

void RunFrame(double seconds, const Action& draw) {
  Time::Advance(seconds);
  const std::vector<Action> answers = std::exchange(posted, {});
  // A busy frame is most likely followed by another, whose drawing will want the workers awake.
  if (draw && FramePace::Busy()) FrameWorkers::Rouse();
  OnFrameStart()();
  for (const Action& answer : answers) Call(answer);
  Stage::RunFirstActive();
  Screens::RunRequests();
  Input::Dispatch();
  Stage::RunFirstActive();
  Stage::RunFrame();
  StepRunner::ResumeDue();
  Tweens::Advance();
  Rig::AdvanceAll();
  // Whatever the frame has made so far starts before it is first seen.
  Stage::RunFirstActive();
  Stage::RunLayout();
  if (draw && FramePace::TakeTurn()) draw();
  EndFrame();
}

void Post(Action callback) { posted.push_back(std::move(callback)); }

Event<>& OnFrameStart() {
  static Event<> event;
  return event;
}

Event<>& OnFrameEnd() {
  static Event<> event;
  return event;
}

Event<>& OnForeground() {
  static Event<> event;
  return event;
}

void Shutdown() {
  Stage::Root().DestroyChildren();
  posted.clear();
  Tweens::KillAll();
  EndFrame();
}

}  // namespace roost::Engine

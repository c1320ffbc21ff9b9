/*
 * Adds worms to the stored count and animates the bar from the old count to the new. SetProcess
 * changes the data first through OnUpdateWorm, then runs one tween for the label and one for the
 * slider. When the slider's tween ends, Settle passes the count on to OnResetWorm and shows the
 * gift if it is due.
 */
#include "economy/rewards/chests/process_toot.h"

#include "data/hub/data_manager.h"
#include "economy/rewards/chests/gift_complete.h"
#include "framework/action_event.h"
#include "framework/helpers/function_common.h"
#include "level/win/popup_win.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kSpringDelay = 0.1;

float Fraction(int worms) { return static_cast<float>(worms) / ProcessToot::kGoal; }

}  // namespace

ROOST_COMPONENT(ProcessToot);

void ProcessToot::Bind(Binder& bind) {
  bind.Field("processToot", _processToot);
  bind.Field("delay", _delay);
  bind.Field("duration", _duration);
  bind.Handler("SetProcess", &ProcessToot::SetProcess);
}

void ProcessToot::SetProcess(int target) {
  // Read before OnUpdateWorm changes the count, as both tweens start from here.
  const int before = DataManager::userDataLoot.Worms;
  _processToot->ValueMax = kGoal;
  _processToot->SetValueMin(before);
  _processToot->Processbar().SetValue(Fraction(before));
  GetNode().SetScale(0);
  Tweens::Scale(GetNode(), 1, _duration).SetEase(Ease::OutBack).SetDelay(kSpringDelay);

  ActionEvent::OnUpdateWorm(target);
  // Read back instead of computed as before + target, so the tweens end at what was really stored.
  // This relies on the event's listeners running at once.
  const int after = DataManager::userDataLoot.Worms;
  FunctionCommon::ChangeValueInt(before, after, _duration, _delay, [this](int worms) {
    _processToot->SetValueMin(worms);
  }).SetOwner(this);
  Tweens::Value(Fraction(before), Fraction(after), _duration,
                [this](float value) { _processToot->Processbar().SetValue(value); })
      .SetEase(Ease::Linear)
      .SetDelay(_delay)
      .SetOwner(this)
      .OnComplete([after] { Settle(after); });
}

void ProcessToot::Settle(int worms) {
  // Raised below the goal as well. The gift needs at least 10 worms and an existing win popup: 9
  // worms show none, 12 do.
  ActionEvent::OnResetWorm(worms, kGoal);
  if (PopupWin* win = PopupWin::Find(); win && worms >= kGoal)
    win->ShowPopupGift(GIFTCOMPLETE::WORM);
}

}  // namespace roost

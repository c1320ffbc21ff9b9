/*
 * Drives one stretch of the track as a bar of steps. Values come in on the scale of the whole
 * track; the code takes `minValue` off to move the bar and adds it back for the frame callbacks.
 * `ShowInfo` has to run before `Display`, because the row and range it stores decide the fill, the
 * scenery and the marks. The two animated moves leave the tick, the claim sign and the milestone
 * lights alone, and `ProcessComplete` sets those from where the bar then stands.
 */
#include "events/balloon_race/win_streak_slider.h"

#include <string>

#include "data/sound/sound_manager.h"
#include "events/balloon_race/popup_balloon_race.h"
#include "events/balloon_race/winstreak_ui.h"
#include "events/bird_race/winstreak_chest.h"
#include "framework/action_event.h"
#include "framework/widgets/display_process.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kClaimPopTime = 0.5F;

}  // namespace

ROOST_COMPONENT(WinStreakSlider);

void WinStreakSlider::Bind(Binder& bind) {
  bind.Field("chest", chest);
  bind.Field("chestBtn", chestBtn);
  bind.Field("claim", claim);
  bind.Field("Tick", Tick);
  bind.Field("iconClaim", _iconClaim);
  bind.Field("triaParent", _triaParent);
  bind.Field("slider", slider);
  bind.Field("StartPos", StartPos);
  bind.Field("endText", endText);
  bind.Field("winstreakUI", winstreakUI);
  bind.Field("vfx", _vfx);
  bind.Field("separetorPref", _separetorPref);
  bind.Field("separatorParent", _separatorParent);
  bind.Field("height", _height);
  bind.Handler("OnClickRewradChest", &WinStreakSlider::OnClickRewradChest);
}

void WinStreakSlider::ShowInfo(int row, float start, float length, int mileStone) {
  index = row;
  minValue = start;
  maxValue = length;
  endText->SetText(std::to_string(mileStone));
}

void WinStreakSlider::InitDataChest(const RewardVipPassList& rewards) { chest->InitData(rewards); }

// The end belongs to the next stretch: from 10 with length 5, the values 10 to 14 lie here and 15
// does not. At the top of the track no next stretch exists, so `isMax` lets the end in. That
// branch skips the lower bound and relies on the value being the top, which lies past the end of
// the earlier stretches.
bool WinStreakSlider::CheckSlider(int value, bool isMax) const {
  const float end = minValue + maxValue;
  if (isMax) return static_cast<float>(value) <= end;
  return minValue <= static_cast<float>(value) && static_cast<float>(value) < end;
}

void WinStreakSlider::Display(int value, bool isMax, bool claimed) {
  winstreakUI->UiManager(index);
  StartPos->SetActive(index == 0);
  const auto length = static_cast<int>(maxValue);
  if (CheckSlider(value, isMax)) {
    _valueprocess = value - static_cast<int>(minValue);
    slider->UpdateProcess(_valueprocess, length);
  } else {
    // A stretch without the value is either passed or still ahead. From 10 with length 5, a value
    // of 20 fills all 5 steps and a value of 7 fills none.
    slider->UpdateProcess(minValue < static_cast<float>(value) ? length : 0, length);
  }
  // Comes after the bar is set, since it asks the bar whether it is full.
  ProcessComplete(false, claimed, value);
  InsSeparator();
}

float WinStreakSlider::Fraction() const { return slider->ValueCurrent(); }

// Each row below counts as one full height: with a height of 832, row 2 filled by half gives 416 +
// 1664 = 2080.
float WinStreakSlider::FillHeight() const {
  return Fraction() * _height + _height * static_cast<float>(index);
}

void WinStreakSlider::CallProcees(int value, std::function<void(Fill)> callBack,
                                  std::function<void(float)> onUpdate) {
  const float target = static_cast<float>(value) - minValue;
  // Told before the bar starts to move. From 10 with length 5, a value of 15 gives a target of 5
  // and announces the milestone, while 14 does not.
  if (target >= maxValue) ActionEvent::OnUpdateMilestoneWinStreak();
  slider->CallProcessNew(
      target,
      [this, callBack](bool complete) {
        if (complete) {
          SoundManager::Instance().PlaySfxNoRewind("bling");
          _vfx->SetActive(true);
        }
        callBack(complete ? Fill::Complete : Fill::Reached);
      },
      [this, onUpdate] { onUpdate(minValue + slider->ValueMin()); });
}

void WinStreakSlider::CallProcessLose(std::function<void()> callBack,
                                      std::function<void(float)> onUpdate) {
  slider->CallProcessLoseNew([callBack](bool) { callBack(); },
                             [this, onUpdate] { onUpdate(minValue + slider->ValueMin()); });
}

// The chest signs follow the bar, but the milestone lights follow the value passed in, so both
// must describe the same moment.
void WinStreakSlider::ProcessComplete(bool scale, bool claimed, int value) {
  if (slider->IsMaxProcess())
    DisplayReceivedReward(claimed, scale);
  else {
    claim->SetActive(false);
    Tick->SetActive(false);
  }
  winstreakUI->ActiveMile(minValue + maxValue <= static_cast<float>(value));
}

void WinStreakSlider::DisplayReceivedReward(bool claimed, bool scale) {
  claim->SetActive(!claimed);
  Tick->SetActive(claimed);
  if (!scale) return;
  // Shrunk to nothing first, so that the pop has something to grow from.
  _iconClaim->SetScale(0);
  Tweens::Scale(_iconClaim, 1, kClaimPopTime).SetEase(Ease::OutBounce);
}

void WinStreakSlider::OnClickRewradChest() {
  if (PopupBalloonRace* race = PopupBalloonRace::Find()) race->ClaimChest(*this);
}

// The marks divide the bar into its steps, so they are placed by the row's length.
void WinStreakSlider::InsSeparator() {
  // `Display` can run again on the same stretch, and without this the marks would pile up.
  _separatorParent->DestroyChildren();
  const auto steps = static_cast<int>(maxValue);
  // A single step has no inner border to mark. Four steps at a height of 832 get marks at 208, 416
  // and 624.
  if (steps < 2) return;
  for (int step = 1; step < steps; ++step) {
    Node& mark = _separetorPref.Instantiate(*_separatorParent);
    mark.anchoredPosition.y = _height * static_cast<float>(step) / static_cast<float>(steps);
  }
}

}  // namespace roost

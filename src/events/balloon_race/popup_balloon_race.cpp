/*
 * Builds the race track, one stretch per milestone, and plays on it what the record says happened.
 * OnCreate makes the stretches and hooks up the events; OnFirstActive then places bird, marker and
 * view and, if wins are pending, sends the bird off. The bird's events start the climb or the
 * fall, two coroutines that write the record through ActionEvent first and then wait for the fill
 * to animate. Both work on _winstrackCurrent, which SnapToChild sets. Chests are paid one at a
 * time by ClaimChest or together by RewardComplete, and both test the claimed flag before paying.
 */
#include "events/balloon_race/popup_balloon_race.h"

#include <algorithm>
#include <cmath>

#include "data/sound/sound_manager.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/event_time_sky_bird.h"
#include "events/balloon_race/just_claim_reward.h"
#include "events/balloon_race/popup_tut_winstreak.h"
#include "events/balloon_race/scroll_background.h"
#include "events/balloon_race/skyward_controller.h"
#include "events/balloon_race/triangle_display.h"
#include "events/balloon_race/win_streak_slider.h"
#include "events/balloon_race/win_streak_so.h"
#include "events/bird_race/winstreak_chest.h"
#include "framework/action_event.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace roost {
namespace {

/// The bird waits this long after the screen opens before it climbs.
constexpr float kClimbDelay = 1;
/// The collect-all panel lets the bird land first.
constexpr float kLandingTime = 1.5F;
/// With this many chests waiting, the track offers to collect them at once.
constexpr int kChestsToCollectAll = 2;

// Hands out the live record by reference, so a read made after an ActionEvent call sees what that
// call changed. The climb depends on this.
const UserDataBalloonRace& Race() { return DataBalloonRaceManager::UserDataBalloonRace; }
const WinStreakSO& Table() { return WinStreakSO::Instance(); }

/// Adds to the amount of a kind already listed, else lists it last.
void AddUp(JustClaimReward::RewardTypes& list, REWARDGAINTYPE type, int amount) {
  // Compares by kind only. With 50 of a kind listed, adding 30 of it leaves one entry of 80, and a
  // sum too large for int stops at the limit.
  const auto same = std::ranges::find(list, type, &JustClaimReward::RewardTypes::value_type::first);
  if (same == list.end()) {
    list.emplace_back(type, amount);
  } else {
    same->second = SaturatingAdd(same->second, amount);
  }
}

}  // namespace

ROOST_COMPONENT(PopupBalloonRace);

void PopupBalloonRace::Bind(Binder& bind) {
  bind.Field("skywardController", _skywardController);
  bind.Field("winStreakPref", _winStreakPref);
  bind.Field("content", content);
  bind.Field("eventTime", _eventTime);
  bind.Field("dogBalloon", dogBalloon);
  bind.Field("triangleDisplay", _triangleDisplay);
  bind.Field("popupTutSkyWardObj", _popupTutSkyWardObj);
  bind.Field("rewardComplete", _rewardComplete);
  bind.Field("bubbleFlipMargin", _bubbleFlipMargin);
  bind.Handler("OnClickClose", &PopupBalloonRace::OnClickClose);
  bind.Handler("ShowTutWinstreak", &PopupBalloonRace::ShowTutWinstreak);
  bind.Handler("RewardComplete", &PopupBalloonRace::RewardComplete);
  bind.Handler("HintItemGiftWinStreak", &PopupBalloonRace::HintItemGiftWinStreak);
  bind.Handler("OpenTutPopup", [] { PopupTutWinstreak::Instance().Show(); });
}

void PopupBalloonRace::OnCreate() {
  SingletonComponent::OnCreate();
  // The scroll view must sit on the direct parent of the content, and has to be found before the
  // subscriptions below use it.
  _scrollRect = Ref<ScrollView>(content->Parent()->Get<ScrollView>());
  BuildTrack();
  // A drag of the track closes an open chest's bubble, and moves the sky behind it.
  _scrollRect->onBeginDrag.Subscribe(this, [this] { HintItemGiftWinStreak(); });
  for (ScrollBackground* layer : GetNode().FindAll<ScrollBackground>()) {
    _scrollRect->onScroll.Add(this, "MoveMent", [layer = Ref<ScrollBackground>(*layer)] {
      if (layer) layer->MoveMent();
    });
  }
  OnProcessWin.Subscribe(this, [this] { Run(CallProcessWinStreak()); });
  OnProcessLose.Subscribe(this, [this] { Run(WaitCallProcessLose()); });
}

// Top first, so that the column stacks them upwards from the first milestone.
void PopupBalloonRace::BuildTrack() {
  const WinStreakSO& table = Table();
  for (int row = table.Count() - 1; row >= 0; --row) {
    auto& segment = _winStreakPref.Instantiate<WinStreakSlider>(*content);
    segment.GetNode().name = Format("slider {0}", row);
    // A stretch starts at the milestone beneath it. With milestones 1, 3 and 6, row 2 starts at 3
    // and is 3 long, while row 0 starts at 0 with a length of 1.
    const int start = row == 0 ? 0 : table.MileStoneOf(row - 1);
    const int length = row == 0 ? 1 : table.MileStoneOf(row) - start;
    segment.ShowInfo(row, static_cast<float>(start), static_cast<float>(length),
                     table.MileStoneOf(row));
    segment.InitDataChest(table.RewardsOf(row));
    sliderList.emplace_back(segment);
    WinstreakChest& chest = segment.Chest();
    segment.ChestButton().onClick.Add(this, "ToggleNotiItemChest",
                                      [this, chest = Ref<WinstreakChest>(chest)] {
                                        if (chest) ToggleNotiItemChest(*chest);
                                      });
  }
}

void PopupBalloonRace::OnFirstActive() {
  const UserDataBalloonRace& race = Race();
  const bool isMax = race.IsMaxProcess(Table());
  for (const Ref<WinStreakSlider>& segment : sliderList) {
    segment->Display(race.CurrentValueWinStreak, isMax, race.IsClaimed(segment->index));
  }
  if (WinStreakSlider* current = GetSlider()) SnapToChild(*current, false);
  // Scrolling stays locked from here until the climb ends, and CallProcessWinStreak unlocks it.
  // With nothing to climb, the track is free at once and the collect-all panel need not wait for a
  // landing.
  if (race.TempValueWinStreak > 0 && !isMax && !race.IsOverTime()) {
    LockScroll(true);
    After(kClimbDelay, [this] { dogBalloon->ChangeState(StateAnimSkyWard::FLY); });
  } else {
    LockScroll(false);
    ShowCollectAll();
  }
  _eventTime->DisplayTime(race.EndTime);
}

// Returns null only when the track has no stretches, so callers test the result before they use
// it.
WinStreakSlider* PopupBalloonRace::GetSlider() const {
  const UserDataBalloonRace& race = Race();
  const bool isMax = race.IsMaxProcess(Table());
  for (const Ref<WinStreakSlider>& segment : sliderList) {
    if (segment->CheckSlider(race.CurrentValueWinStreak, isMax)) return segment.Get();
  }
  return sliderList.empty() ? nullptr : sliderList.front().Get();
}

// Each step climbs at most to the next milestone, so that every stretch fills in its turn. A
// step that the record refuses, as it does once the race is over, ends the climb.
Steps PopupBalloonRace::CallProcessWinStreak() {
  _isMoving = true;
  while (Race().TempValueWinStreak > 0 && !Race().IsMaxProcess(Table()) && _winstrackCurrent) {
    // MilestoneWinStreak counts the milestones reached, so it is also the row of the next one.
    const int next = Table().MileStoneOf(Race().MilestoneWinStreak);
    const int value = Race().CurrentValueWinStreak;
    const int pending = Race().TempValueWinStreak;
    // At value 3 with 5 wins pending and the next milestone at 6, this step is 3 and the other 2
    // wait for the next pass.
    const int step = next - value < pending ? next - value : pending;
    ActionEvent::OnUpdateValueWinStreak(step);
    ActionEvent::OnUpdateTempValueWinStreak(-step);
    // An unchanged record would give the same step again on each pass, so the loop has to stop
    // here.
    if (Race().CurrentValueWinStreak == value && Race().TempValueWinStreak == pending) break;

    // The callbacks share ownership of the result, so it stays valid for them even if this
    // coroutine ends first. Taking the maximum keeps a later, lower report from replacing a higher
    // one.
    auto result = std::make_shared<WinStreakSlider::Fill>(WinStreakSlider::Fill::Running);
    Ref<WinStreakSlider> segment = _winstrackCurrent;
    segment->CallProcees(
        Race().CurrentValueWinStreak,
        [result](WinStreakSlider::Fill fill) { *result = std::max(*result, fill); },
        [this, segment](float shown) {
          if (segment) MoveMarker(*segment, shown);
        });
    while (*result == WinStreakSlider::Fill::Running) co_await NextFrame();
    if (*result == WinStreakSlider::Fill::Complete && segment) {
      segment->ProcessComplete(true, Race().IsClaimed(segment->index),
                               Race().CurrentValueWinStreak);
      // The value now stands on a milestone, so the stretch is looked up again before the next
      // step fills it.
      if (WinStreakSlider* now = GetSlider()) _winstrackCurrent = Ref<WinStreakSlider>(*now);
    }
  }
  LockScroll(false);
  _isMoving = false;
  dogBalloon->ChangeState(DataBalloonRaceManager::IsAchieveNewMilestone()
                              ? StateAnimSkyWard::HA_CANH
                              : StateAnimSkyWard::IDLE);
  co_await Seconds(kLandingTime);
  ShowCollectAll();
}

Steps PopupBalloonRace::WaitCallProcessLose() {
  if (!_winstrackCurrent) co_return;
  _isMoving = true;
  LockScroll(true);
  Ref<WinStreakSlider> segment = _winstrackCurrent;
  // Takes the value back to the start of the stretch: from 5 on a stretch that starts at 3, the
  // change is -2. The record changes before the bar drains, so closing the screen midway does not
  // undo the fall.
  ActionEvent::OnUpdateValueWinStreak(static_cast<int>(segment->minValue) -
                                      Race().CurrentValueWinStreak);
  auto drained = std::make_shared<bool>(false);
  segment->CallProcessLose([drained] { *drained = true; },
                           [this, segment](float shown) {
                             if (segment) MoveMarker(*segment, shown);
                           });
  while (!*drained) co_await NextFrame();
  dogBalloon->ExitState();
  LockScroll(false);
  _isMoving = false;
}

void PopupBalloonRace::MoveMarker(WinStreakSlider& segment, float value) {
  // The height set next is measured on the stretch, so the marker has to become its child first.
  _triangleDisplay->GetNode().SetParent(segment.TriaParent());
  // The small addition keeps float error from showing one too few: 2.9995 shows as 3, not 2.
  _triangleDisplay->SetPos(segment.Fraction() * segment.Height(),
                           static_cast<int>(std::floor(value + 0.001F)));
  SnapToChild(segment, true);
}

// Also records the stretch as current, which the climb and the fall need before they can run. With
// `move` set, only the bird's target and the view follow, as MoveMarker has already placed the
// marker; without it, everything is put in place at once.
void PopupBalloonRace::SnapToChild(WinStreakSlider& segment, bool move) {
  _winstrackCurrent = Ref<WinStreakSlider>(segment);
  if (move) {
    dogBalloon->SetTargetPos(segment.FillHeight());
    dogBalloon->DoState();
    _scrollRect->ScrollTo(dogBalloon->GetNode());
    return;
  }
  if (sliderList.empty()) return;
  const int value = Race().CurrentValueWinStreak;
  // The last entry is the first milestone's stretch. The bird stays its child while the marker
  // passes from stretch to stretch.
  dogBalloon->GetNode().SetParent(sliderList.back()->GetNode());
  dogBalloon->Init(segment.FillHeight(), value);
  _triangleDisplay->GetNode().SetParent(segment.TriaParent());
  _triangleDisplay->SetPos(value == 0 ? 0 : segment.Fraction() * segment.Height(), value);
  if (value == 0) {
    _scrollRect->SetVerticalPosition(0);
  } else {
    _scrollRect->ScrollTo(dogBalloon->GetNode());
  }
}

void PopupBalloonRace::DisplayTriagle(bool value) { _triangleDisplay->SetActive(value); }

void PopupBalloonRace::LockScroll(bool locked) {
  _scrollRect->vertical = !locked;
  // Locking also ends a movement already under way, which would otherwise pull the view off the
  // bird.
  if (locked) _scrollRect->StopMovement();
}

// The claim and the rewards are written in one frame, which a kill cannot split.
void PopupBalloonRace::ClaimChest(WinStreakSlider& segment) {
  const int row = segment.index;
  // Rows count from 0, so with two milestones reached only rows 0 and 1 can pay. The claimed test
  // makes a second tap do nothing.
  if (row >= Race().MilestoneWinStreak || Race().IsClaimed(row)) return;
  ActionEvent::OnClaimRewardWinStreak(row);
  segment.Chest().GetReward();
  JustClaimReward::Instance().Show(segment.Chest().RewardTypes());
  segment.DisplayReceivedReward(true, false);
  ActionEvent::OnDisplayNotiRewardSky();
}

// Rows from the first milestone up, each paid once; the claims and the rewards are written in the
// frame of the tap, which a kill cannot split.
void PopupBalloonRace::RewardComplete() {
  _rewardComplete->SetActive(false);
  JustClaimReward::RewardTypes paid;
  const int count = std::ssize(sliderList);
  // The record may count more milestones than there are stretches, so the smaller number bounds
  // the index below.
  for (int row = 0; row < std::min(Race().MilestoneWinStreak, count); ++row) {
    // The list runs top first: with five stretches, row 0 is entry 4.
    WinStreakSlider& segment = *sliderList[count - 1 - row];
    // A chest claimed earlier adds nothing to the payment, but its stretch is still redrawn as
    // received.
    if (!Race().IsClaimed(row)) {
      ActionEvent::OnClaimRewardWinStreak(row);
      segment.Chest().GetReward();
      for (const auto& [type, amount] : segment.Chest().RewardTypes()) AddUp(paid, type, amount);
    }
    segment.DisplayReceivedReward(true, false);
  }
  ActionEvent::OnDisplayNotiRewardSky();
  if (!paid.empty()) JustClaimReward::Instance().Show(paid);
}

void PopupBalloonRace::ShowCollectAll() {
  // Hides the panel as well, when fewer chests wait than the limit.
  _rewardComplete->SetActive(Race().WaitingChests() >= kChestsToCollectAll);
}

void PopupBalloonRace::ToggleNotiItemChest(WinstreakChest& chest) {
  // Has to be read before the next call, which closes the bubble and forgets the chest. A tap on
  // the open chest therefore only closes it, while a tap on another one moves the bubble there.
  const bool wasOpen = _winstreakChest.Get() == &chest && chest.IsBubbleShown();
  HintItemGiftWinStreak();
  if (wasOpen) return;
  const float top = _scrollRect->GetNode().WorldRect().max.y;
  // True for a chest within the margin of the view's top edge: with the edge at 1000 and a margin
  // of 450, that is a chest above 550.
  chest.ViewPos(chest.GetNode().WorldPosition().y > top - _bubbleFlipMargin);
  chest.DisplayBubble(true);
  _winstreakChest = Ref<WinstreakChest>(chest);
}

// Does nothing when no bubble is open, so each drag of the track can call it.
void PopupBalloonRace::HintItemGiftWinStreak() {
  if (_winstreakChest) _winstreakChest->DisplayBubble(false);
  _winstreakChest = {};
}

void PopupBalloonRace::OnClickClose() {
  if (_skywardController) _skywardController->OnKeyBack();
}

void PopupBalloonRace::ShowTutWinstreak(bool value) { _popupTutSkyWardObj->SetActive(value); }

}  // namespace roost

/*
 * Works out which stretch of the race the player stands on and draws it as a bar with the avatar
 * along it. StretchOf does the arithmetic on a copy of the record, and OnFirstActive turns its
 * result into labels, separators and positions.
 */
#include "events/balloon_race/popup_fail_winstreak.h"

#include <algorithm>
#include <string>

#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/win_streak_so.h"
#include "framework/skeletal/anim_base.h"
#include "online/profile/profile_pictures.h"
#include "online/profile/profile_player_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {

ROOST_COMPONENT(PopupFailWinstreak);

void PopupFailWinstreak::Bind(Binder& bind) {
  bind.Field("m_mile_left", m_mile_left);
  bind.Field("m_mile_right", m_mile_right);
  bind.Field("m_mile_bird", m_mile_bird);
  bind.Field("m_slider", m_slider);
  bind.Field("bird", _bird);
  bind.Field("horiLayoutGroup", _horiLayoutGroup);
  bind.Field("separetorPref", _separetorPref);
  bind.Field("ava", _ava);
  bind.Field("frame", _frame);
  bind.Field("height", _height);
  bind.Field("birdStart", _birdStart);
}

// Past the last milestone the panel shows the top stretch, full.
PopupFailWinstreak::Stretch PopupFailWinstreak::StretchOf(UserDataBalloonRace race,
                                                          const WinStreakSO& table) {
  // Wins not yet climbed count as if they had been. With milestones 1, 3 and 6, value 2 and 2
  // pending give value 4; the highest row reached is 1, so two milestones count.
  if (race.TempValueWinStreak > 0) {
    race.CurrentValueWinStreak += race.TempValueWinStreak;
    race.TempValueWinStreak = 0;
    race.MilestoneWinStreak = race.GetNewMilestone(table) + 1;
  }
  Stretch stretch;
  if (table.Count() == 0) return stretch;
  const int row = std::clamp(race.MilestoneWinStreak, 0, table.Count() - 1);
  stretch.left = row > 0 ? table.MileStoneOf(row - 1) : 0;
  // Keeps the stretch at least one step long, so the division below never has a zero divisor.
  stretch.right = std::max(table.MileStoneOf(row), stretch.left + 1);
  stretch.bird = std::clamp(race.CurrentValueWinStreak, stretch.left, stretch.right);
  // At 4 between 3 and 6 the bar is a third full.
  stretch.bar = static_cast<float>(stretch.bird - stretch.left) /
                static_cast<float>(stretch.right - stretch.left);
  return stretch;
}

void PopupFailWinstreak::OnFirstActive() {
  const UserDataProfile& profile = ProfilePlayerManager::Instance().userProfile;
  _ava->SetPicture(ProfilePictures::Avatar(profile.avatar));
  ProfilePictures::DressFrame(_frame->SkeAnim(), profile.frame);

  const Stretch stretch =
      StretchOf(DataBalloonRaceManager::UserDataBalloonRace, WinStreakSO::Instance());
  m_mile_left->SetText(std::to_string(stretch.left));
  m_mile_right->SetText(std::to_string(stretch.right));
  m_mile_bird->SetText(std::to_string(stretch.bird));
  m_slider->SetValue(stretch.bar);
  const int steps = stretch.right - stretch.left;
  // Separators go between steps only: three steps on a width of 660 put them at 220 and 440, and a
  // single step gets none.
  for (int step = 1; steps >= 2 && step < steps; ++step) {
    Node& mark = _separetorPref.Instantiate(*_horiLayoutGroup);
    mark.anchoredPosition.x = _height * static_cast<float>(step) / static_cast<float>(steps);
  }
  // A third of 660 plus a start of 142 puts the avatar at 362.
  _bird->anchoredPosition.x = stretch.bar * _height + _birdStart;
}

}  // namespace roost

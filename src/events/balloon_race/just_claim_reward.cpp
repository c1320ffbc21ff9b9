/*
 * Shows claimed rewards as icons in centred rows, with fireworks and sound. Show keeps the list,
 * opens the popup and starts the animation. OnFirstActive builds the icons, with RowWidths
 * splitting them into rows and IconPosition placing them, so the list has to be stored before the
 * popup opens.
 */
#include "events/balloon_race/just_claim_reward.h"

#include "data/sound/sound_manager.h"
#include "events/balloon_race/win_streak_so.h"
#include "framework/skeletal/anim_base.h"
#include "framework/toasts/display_icon.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kRowWidth = 3;
/// A sample row of the race's chests for the gallery: the fullest.
constexpr int kSampleRow = 13;

}  // namespace

ROOST_COMPONENT(JustClaimReward);

void JustClaimReward::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Field("animBases", _animBases);
  bind.Field("fireVfxLeftObj", _fireVfxLeftObj);
  bind.Field("fireWfxRightObj", _fireWfxRightObj);
  bind.Field("displayIconPref", _displayIconPref);
  bind.Field("transform", _transform);
  bind.Field("distanceX", _distanceX);
  bind.Field("distanceY", _distanceY);
  bind.Field("rowLift", _rowLift);
  bind.Handler("Hide", [this] { Hide(); });
}

void JustClaimReward::Show(const RewardTypes& rewards) {
  _rewardTypes = rewards;
  BasePopup::Show();
  SetAnim();
}

void JustClaimReward::ShowSample() {
  RewardTypes sample;
  for (const RewardVipPass& reward : WinStreakSO::Instance().RewardsOf(kSampleRow)) {
    sample.emplace_back(reward.Type, reward.Value);
  }
  Show(sample);
}

void JustClaimReward::SetAnim() {
  _fireVfxLeftObj->SetActive(true);
  _fireWfxRightObj->SetActive(true);
  for (const Ref<AnimBase>& background : _animBases) {
    background->SetActive(true);
    background->SetAnimationUI(0, false);
  }
  _anim->SetActive(true);
  _anim->SetAnimationUI(0, false, 1, {}, "SFX", [] {
    SoundManager::Instance().PlaySfxNoRewind("Level complete");
    SoundManager::Instance().PlaySfxNoRewind("firework");
  });
}

// Three on top, and the rest in rows that leave the short one in the middle: seven is 3, 1, 3.
std::vector<int> JustClaimReward::RowWidths(int count) {
  if (count <= 0) return {};
  if (count <= 2) return {count};
  std::vector<int> rows{kRowWidth};
  int rest = count - kRowWidth;
  // Each turn takes off what the full rows below don't need. For 8 icons 5 remain: the tail is 3 *
  // (4 / 3) = 3, so a row of 2 is added and the result is 3, 2, 3.
  while (rest > kRowWidth) {
    // Without the - 1, a rest of 6 would give a tail of 6, add a row of 0 and loop for ever.
    const int tail = kRowWidth * ((rest - 1) / kRowWidth);
    rows.push_back(rest - tail);
    rest = tail;
  }
  if (rest > 0) rows.push_back(rest);
  return rows;
}

Vec2 JustClaimReward::IconPosition(int i, int n, int k) const {
  // A lone icon stays in the middle and gets no _rowLift.
  if (n < 2) return {0, _distanceY * static_cast<float>(k)};
  // The index that falls on x = 0. For 3 icons it is 1, so they stand at -1, 0 and 1 steps; for 2
  // it is 0.5, half a step to each side. The factor 0.25 fits only 2, the one even width that
  // RowWidths makes.
  const float middle = n % 2 == 1 ? static_cast<float>(n / 2) : static_cast<float>(n) * 0.25F;
  return {(static_cast<float>(i) - middle) * _distanceX,
          _distanceY * static_cast<float>(k) + _rowLift};
}

void JustClaimReward::OnFirstActive() {
  const std::vector<int> rows = RowWidths(static_cast<int>(_rewardTypes.size()));
  std::size_t next = 0;
  for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
    for (int i = 0; i < rows[static_cast<std::size_t>(k)]; ++i) {
      // The row widths add up to the number of rewards, so `next` stays within the list.
      const auto [type, amount] = _rewardTypes[next++];
      auto& icon = _displayIconPref.Instantiate<DisplayIcon>(*_transform);
      icon.GetNode().anchoredPosition = IconPosition(i, rows[static_cast<std::size_t>(k)], k);
      icon.SetType(type);
      icon.SetValue(amount);
      itemGifts.emplace_back(icon);
    }
  }
}

}  // namespace roost

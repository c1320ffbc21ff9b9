/*
 * Shows one cell of a tier and pays it when claimed. SetDisplayIcon keeps the rewards and picks
 * the look: the special first VIP icon, a bag for several rewards, or a single icon. A claim
 * checks type, stored mark, tier and track in turn, then marks the cell and pays from the kept
 * list. Whether it was received is read from the shared record each time and not cached, and
 * tooltips are opened through PopupVipPass.
 */
#include "events/golden_pass/reward_pass.h"

#include "data/hub/data_manager.h"
#include "economy/balances/live.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/golden_pass/pass_item.h"
#include "events/golden_pass/popup_vip_pass.h"
#include "framework/action_event.h"
#include "framework/analytics_types.h"
#include "framework/toasts/display_icon.h"
#include "framework/toasts/noti_reward.h"
#include "online/profile/profile_player_manager.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kTickTime = 0.3F;
constexpr int kFlipped = 180;

}  // namespace

ROOST_COMPONENT(RewardPass);

void RewardPass::Bind(Binder& bind) {
  bind.Field("typeGoldenPass", _typeGoldenPass);
  // Optional parts may be absent from a cell's layout, so the methods below test them before use.
  bind.Optional("displayIcon", _displayIcon);
  bind.Optional("notiReward", _notiReward);
  bind.Optional("notiRewardBag", _notiRewardBag);
  bind.Optional("notiTxt", _notiTxt);
  bind.Optional("lockObj", _lockObj);
  bind.Optional("claimObj", _claimObj);
  bind.Optional("tickObj", _tickObj);
  bind.Optional("iconRewardFirstVip", _iconRewardFirstVip);
  bind.Optional("bagAnim", _bagAnim);
  bind.Field("iconRewards", _iconRewards);
  bind.Optional("boderImg", _boderImg);
  bind.Field("isNotUnlockSpr", _isNotUnlockSpr);
  bind.Field("isUnlockSpr", _isUnlockSpr);
  bind.Field("raisedTipY", _raisedTipY);
  bind.Field("loweredTipY", _loweredTipY);
  bind.Handler("OnClickClaim", &RewardPass::OnClickClaim);
  bind.Handler("UpdatePos", &RewardPass::UpdatePos);
  bind.Handler("OnPointerClick", [this] {
    PopupVipPass* screen = PopupVipPass::Find();
    if (!screen || !_passItem) return;
    // A level cell whose tier lies below the current one goes to OnClickLevelPass; any other tap
    // toggles the tooltip.
    const bool reached = _passItem->Level() < GoldenPassDataManager::ProcessCurrent();
    if (_typeGoldenPass == GoldenPassType::Level && reached) return screen->OnClickLevelPass();
    screen->OnClickReward(*this);
  });
  bind.Handler("OnPointerDown", [this] {
    if (PopupVipPass* screen = PopupVipPass::Find()) screen->OnClickHideWithRewar(*this);
  });
}

void RewardPass::OnCreate() {
  if (auto* row = GetNode().FindInParents<PassItem>()) _passItem = Ref<PassItem>(*row);
}

bool RewardPass::IsFirstVip() const {
  return _typeGoldenPass == GoldenPassType::Vip && _passItem && _passItem->Level() == 0;
}

bool RewardPass::IsReceived() const {
  // A level cell has no place in the [free, VIP] pair, so it is turned away before its type is
  // used as an index.
  if (!_passItem || _typeGoldenPass == GoldenPassType::Level) return false;
  const auto marks = GoldenPassDataManager::UserDataGoldenPass.GetDatas(_passItem->Level());
  return marks[static_cast<std::size_t>(_typeGoldenPass)];
}

void RewardPass::SetDisplayIcon(const RewardVipPassList& rewards) {
  _rewards = rewards;
  // Row 0's VIP cell leaves before the bag test, so it keeps its own icon however many rewards it
  // lists.
  if (IsFirstVip()) {
    if (_iconRewardFirstVip) _iconRewardFirstVip->SetActive(true);
    if (_displayIcon) _displayIcon->SetActive(false);
    return;
  }
  if (rewards.size() > 1) {
    _isBag = true;
    if (_bagAnim) {
      _bagAnim->SetActive(true);
      PopupVipPass* screen = PopupVipPass::Find();
      if (_typeGoldenPass == GoldenPassType::Vip && screen) {
        _bagAnim->SetSkin(Format("bag{0}", screen->SkinbagNumber));
        // Successive VIP bags take skins 6, 5, 4, 3, 2, 1 and then stay at 1. The number is shared
        // through the screen, so the order in which cells are set up decides who gets which.
        screen->SkinbagNumber = std::max(screen->SkinbagNumber - 1, 1);
      }
    }
    if (_displayIcon) _displayIcon->SetActive(false);
    // Slots beyond the reward count are hidden: with four slots and three rewards, the fourth goes
    // dark. Rewards beyond the slots get no icon here, but Pay still goes through the whole list.
    for (std::size_t i = 0; i < _iconRewards.size(); ++i) {
      _iconRewards[i]->SetActive(i < rewards.size());
      if (i >= rewards.size()) continue;
      _iconRewards[i]->SetType(rewards[i].Type);
      _iconRewards[i]->SetValue(rewards[i].Value);
    }
    return;
  }
  if (!_displayIcon || rewards.empty()) return;
  _displayIcon->SetType(rewards.front().Type);
  _displayIcon->SetValue(rewards.front().Value);
}

void RewardPass::DisplayClaimButton(bool show) {
  if (!_claimObj) return;
  _claimObj->SetActive(show);
  if (!show) return;
  // Asking to show the button hides it again if the cell has been claimed, and shows the tick
  // without its animation.
  CheckReceived(IsReceived(), false);
  if (_typeGoldenPass == GoldenPassType::Free && _boderImg) _boderImg->SetPicture(_isUnlockSpr);
}

void RewardPass::CheckReceived(bool received, bool scale) {
  if (_claimObj) _claimObj->SetActive(!received);
  if (!_tickObj) return;
  _tickObj->SetActive(received);
  if (!received || !scale) return;
  // The tick starts from nothing so that the bounce has something to grow through; without the
  // scale flag it just appears.
  _tickObj->SetScale(0);
  Tweens::Scale(_tickObj, 1, kTickTime).SetEase(Ease::OutBounce);
}

// A cell pays once, and only once its tier is reached and, for the VIP track, bought; the mark and
// the goods are stored in the frame of the tap.
void RewardPass::OnClickClaim() {
  // An open tooltip is closed before the checks, so a refused claim closes it too.
  if (PopupVipPass* screen = PopupVipPass::Find()) screen->OnClickHideNotiReward();
  if (!_passItem || _typeGoldenPass == GoldenPassType::Level || IsReceived()) return;
  const UserDataGoldenPass& pass = GoldenPassDataManager::UserDataGoldenPass;
  // With the current tier at 3, rows 0 to 2 can pay and row 3, still being filled, cannot.
  if (_passItem->Level() >= GoldenPassDataManager::ProcessCurrent()) return;
  if (_typeGoldenPass == GoldenPassType::Vip && !pass.isActiveVip) return;
  CheckReceived(true, true);
  // The mark goes out before the payment, so that a repeated claim is stopped by IsReceived.
  ActionEvent::OnClaimRewardGoldenPass(_passItem->Level(), _typeGoldenPass);
  Pay();
  ActionEvent::OnDisplayNotiRewardGoldenPass();
}

void RewardPass::Pay() {
  if (IsFirstVip()) {
    // The first VIP value is a new maximum for lives and not an amount to add, so this cell skips
    // the gains and the reward display, and sets the golden pass on the profile instead.
    if (!_rewards.empty()) DataManager::Live().UpdateMaxLiveNumber(_rewards.front().Value);
    ProfilePlayerManager::Instance().SetGoldenPass(true);
    return;
  }
  for (const RewardVipPass& reward : _rewards) {
    ActionEvent::OnUpdateRewardsGain(reward.Type, reward.Value, CoinLocation::GoldenPass,
                                     BoosterLocation::GoldenPass);
  }
  // The goods are all credited before the row shows them, so the display does not decide what is
  // paid.
  _passItem->ShowRewards(_rewards);
}

void RewardPass::SetNotiText(const char* key) {
  if (_notiTxt) _notiTxt->SetKey(key);
}

void RewardPass::DisplayLock(bool show) {
  if (_lockObj) _lockObj->SetActive(show);
}

void RewardPass::DisplayNoti(bool show) {
  // A bag has its own tooltip only until it is claimed; afterwards, or without that tooltip, the
  // plain one is used. Setting both on each call means at most one is visible, and closing hides
  // the two.
  const bool bag = _isBag && !IsReceived() && _notiRewardBag;
  if (_notiReward) _notiReward->SetActive(show && !bag);
  if (_notiRewardBag) _notiRewardBag->SetActive(show && bag);
  if (show) UpdatePos();
}

void RewardPass::UpdatePos() {
  const PopupVipPass* screen = PopupVipPass::Find();
  // Worked out at each opening, because scrolling changes the row's distance from the top edge.
  // Rows too near that edge get the tooltip beneath them, turned by 180; the rest get it above.
  const bool lowered = screen && _passItem && screen->CallPosNotiRewardView(*_passItem);
  for (const Ref<NotiReward>& tip : {_notiReward, _notiRewardBag}) {
    if (!tip) continue;
    tip->SetPosY(lowered ? _loweredTipY : _raisedTipY);
    tip->SetDir(lowered ? -1 : 1, lowered ? kFlipped : 0);
  }
}

}  // namespace roost

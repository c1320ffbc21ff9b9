#pragma once

#include <vector>

#include "events/reward_vip_pass.h"
#include "framework/game_types.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class DisplayIcon;
class Image;
class Label;
class NotiReward;
class PassItem;
class Rig;

/// One cell of a golden pass tier: its free reward, its VIP reward, or the tier's own number. A tap
/// shows what it holds; its claim button pays it.
class RewardPass : public Component {
 public:
  GoldenPassType Type() const { return _typeGoldenPass; }
  bool IsBag() const { return _isBag; }
  const RewardVipPassList& Rewards() const { return _rewards; }

  void SetDisplayIcon(const RewardVipPassList& rewards);
  void DisplayClaimButton(bool show);
  void CheckReceived(bool received, bool scale);
  void OnClickClaim();
  void SetNotiText(const char* key);
  void DisplayLock(bool show);
  /// Opens or closes the tooltip that fits the cell.
  void DisplayNoti(bool show);
  /// Flips the tooltip beneath the cell when the row lies low in the list.
  void UpdatePos();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  bool IsFirstVip() const;
  /// The row's stored mark for this cell.
  bool IsReceived() const;
  void Pay();

  GoldenPassType _typeGoldenPass = GoldenPassType::Free;
  Ref<DisplayIcon> _displayIcon;
  Ref<NotiReward> _notiReward;
  Ref<NotiReward> _notiRewardBag;
  Ref<Label> _notiTxt;
  Ref<Node> _lockObj;
  Ref<Node> _claimObj;
  Ref<Node> _tickObj;
  Ref<Node> _iconRewardFirstVip;
  Ref<Rig> _bagAnim;
  std::vector<Ref<DisplayIcon>> _iconRewards;
  Ref<Image> _boderImg;
  Picture _isNotUnlockSpr;
  Picture _isUnlockSpr;
  Ref<PassItem> _passItem;
  /// Where the tooltip stands above the cell, and where, turned over, beneath it.
  float _raisedTipY = 160;
  float _loweredTipY = 0;

  bool _isBag = false;
  RewardVipPassList _rewards;
};

}  // namespace roost

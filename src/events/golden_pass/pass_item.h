#pragma once

#include <vector>

#include "events/reward_vip_pass.h"
#include "platform/core/color.h"
#include "platform/layout/template.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;
class RewardPass;

/// What one tier row shows, copied from its row of the table.
struct DataPassItem {
  int level = 0;
  int egg = 0;
  RewardVipPassList FreePass;
  RewardVipPassList VipPass;
};

/// One tier of the golden pass screen: its free, VIP and level cells, and how far the player has
/// come. A reached tier's cells can be claimed; the current one is marked and scrolled to.
class PassItem : public Component {
 public:
  void Init(DataPassItem data);
  const DataPassItem& Data() const { return _dataPassItem; }
  int Level() const { return _dataPassItem.level; }

  void LevelPass(int value, bool move);
  void LevelPassNext(int value, bool move);
  void DisplayUnLockVipPass();
  void SetTextNotiRewardPass(int value);
  void DisplayLine(bool show, bool scale);
  /// An amount rises from the middle of the screen.
  void SpwamRewardIcon(int amount, REWARDGAINTYPE type);
  /// One amount after another, for a claimed cell.
  void ShowRewards(RewardVipPassList rewards);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  void SetClaimButtons(int value);
  Steps SpawnRewardIcons(RewardVipPassList rewards);

  DataPassItem _dataPassItem;
  Ref<RewardPass> _rewardPassFree;
  Ref<RewardPass> _rewardPassVip;
  Ref<RewardPass> _rewardPassLevel;
  Ref<Label> _levelPassTxt;
  Ref<Image> _processLevelPass;
  Ref<Image> _bgImg;
  Ref<Node> _lineTop;
  Ref<Node> _lineBotton;
  Ref<Node> _iconStar;
  Template _rewardPrefab;
  Color _unlockPassColor;
  Picture _CurrentPassSpr;
  Picture _passDeafult;
  std::vector<Picture> _rewardIcons;
  int _count = 0;
};

}  // namespace roost

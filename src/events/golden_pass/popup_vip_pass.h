#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "platform/layout/template.h"

namespace roost {

class Button;
class DisplayProcess;
class EventTime;
class GoldenPassController;
class Label;
class PassItem;
class RewardPass;
class Rig;
class ScrollView;

/// The golden pass screen: the egg bar of the current tier, the list of tiers, the countdown and
/// the VIP button. On opening it pours the eggs won since the last visit into the bars, tier by
/// tier.
class PopupVipPass : public SingletonComponent<PopupVipPass> {
 public:
  /// The skin of the next VIP bag, counting down from "bag6".
  int SkinbagNumber = 6;

  void OnClickActiveVip();
  void OnClickPopupTutGoldenPass();
  void OnClickReward(RewardPass& cell);
  void OnClickHideWithRewar(const RewardPass& cell);
  void OnClickHideNotiReward();
  void OnClickLevelPass() {}
  /// Pours again, half a second from now.
  void CallProcessEgg();
  void RunAnimBird();
  void DisplayActiveButton();
  void SetTextActive();
  void DisplayEventFinish();
  void ChangePassItem(PassItem* row);
  void DisPlayPassCurrent(PassItem& row, bool move);
  /// The row of the tier being filled, or null.
  PassItem* GetPassItem() const;
  /// Whether the row lies far enough down the list for its tooltips to open beneath it.
  bool CallPosNotiRewardView(const PassItem& row) const;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  void DisplayEggBar();
  void SpawnRows();
  Steps WaitCallProcessEgg(float delay);
  Steps WaitRunAnimBird();

  Ref<GoldenPassController> _goldenPassController;
  Template _passItemPrefab;
  Ref<DisplayProcess> _processEgg;
  Ref<EventTime> _eventTIme;
  Ref<Node> _contenTrans;
  Ref<Node> _notiChestTrans;
  Ref<Button> _activeVipBtn;
  Ref<Button> _goldenPassBtn;
  Ref<Label> _activeTxt;
  Ref<Rig> _animBird;
  Ref<ScrollView> _scrollRect;
  std::vector<std::string> _birdClips;
  /// Rows nearer the top of the list than this open their tooltips beneath them.
  float _tipRoomAbove = 250;

  Ref<RewardPass> _rewardPassCurrent;
  std::vector<Ref<PassItem>> _passItems;
  Ref<PassItem> _passItemCurrent;
  StepsHandle _pouring;
};

}  // namespace roost

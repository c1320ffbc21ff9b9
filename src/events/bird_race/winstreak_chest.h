#pragma once

#include <utility>
#include <vector>

#include "events/reward_vip_pass.h"
#include "platform/scene/component.h"

namespace roost {

class DisplayIcon;
class NotiReward;

/// A chest that opens a bubble of what it holds when tapped, and pays it when claimed.
class WinstreakChest : public Component {
 public:
  using Contents = std::vector<std::pair<REWARDGAINTYPE, int>>;

  /// Fills the bubble's cells in order and hides those left over or empty.
  void InitData(const RewardVipPassList& rewards);
  void Toggle() { DisplayBubble(!_bubble->IsActiveSelf()); }
  void DisplayBubble(bool value) { _bubble->SetActive(value); }
  bool IsBubbleShown() const { return _bubble->IsActiveSelf(); }
  /// What a claim pays: each type once, its amounts added up, none of nothing.
  const Contents& RewardTypes() const { return _rewardTypes; }
  /// Pays the contents, as won in the balloon race.
  void GetReward() const;
  /// Opens the bubble beneath the chest, when there is no room above it.
  void ViewPos(bool below);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _bubble;
  Ref<NotiReward> _item;
  std::vector<Ref<DisplayIcon>> _cells;
  float _bubbleAbove = 0;
  float _bubbleBelow = 0;
  Contents _rewardTypes;
};

}  // namespace roost

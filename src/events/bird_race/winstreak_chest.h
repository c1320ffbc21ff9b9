#pragma once

#include <vector>

#include "events/reward_vip_pass.h"
#include "platform/scene/component.h"

namespace roost {

class DisplayIcon;

/// A chest that opens a bubble of what it holds when tapped.
class WinstreakChest : public Component {
 public:
  /// Fills the bubble's cells in order and hides those left over.
  void InitData(const RewardVipPassList& rewards);
  void Toggle() { DisplayBubble(!_bubble->IsActiveSelf()); }
  void DisplayBubble(bool value) { _bubble->SetActive(value); }

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _bubble;
  std::vector<Ref<DisplayIcon>> _cells;
};

}  // namespace roost

#pragma once

#include <vector>

#include "events/reward_vip_pass.h"
#include "framework/popups/singleton_popup.h"

namespace roost {

class ChestController;
class DisplayIcon;
class Rig;

/// Opens the chest of the player's place at the end of the bird race, pays it, and closes the
/// race so that the next one can begin.
class PopupClaimBirdRace : public SingletonPopup<PopupClaimBirdRace> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void OnOpenChest();
  /// Only once the chest has paid; until then the player has something left to take.
  void Close();
  void DisplayButton(bool value);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  Steps Reveal();

  Ref<ChestController> _chestContrller;
  Ref<Node> _originalPosChest;
  Ref<Node> _contain;
  std::vector<Ref<DisplayIcon>> _cells;
  Ref<Node> _confirmObj;
  Ref<Node> NextStepObj;
  Ref<Node> _chest;
  Ref<Node> _vfxBagObj;
  Ref<Rig> _skeleton;
  float _duration = 0.5F;
  float _delayVfx = 0.3F;

  RewardVipPassList _rewardVipPassList;
  std::vector<Ref<Node>> _rects;
  bool _canOpen = false;
  bool _isPaid = false;
};

}  // namespace roost

#pragma once

#include <vector>

#include "framework/skeletal/anim_base.h"
#include "platform/animation/tween.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"

namespace roost {

/// The gift panel of the win popup. Once activated, a chest jumps in, opens by itself and reveals
/// what a claim pays, or in the first levels the bird collection. The win popup does the paying.
class PopupClaimGift : public Component {
 public:
  /// What one claim pays at the plain rate. The win owes it before the popup opens, so it is the
  /// same for every win.
  static constexpr int kCoinValue = 20;
  static constexpr int kTokenValue = 2;

 private:
  /// An icon that waits in the chest, and the anchored position that it flies to.
  struct Prize {
    Ref<Node> icon;
    Vec2 rest;
  };

  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  bool RevealsMyBird() const;
  void PackPrizes(const Node& container);
  void OpenChest();
  Steps RevealCoins();
  void RevealMyBird();
  Tween FlyOut(const Prize& prize) const;

  /// Up to this highest level the chest holds the bird collection.
  int _levelOpenMyBird = 3;
  float _delayTimeShowGift = 0.2;
  float _duration = 0.5;

  Ref<AnimBase> _chest;
  Ref<Node> _chestEffect;
  Ref<Group> _backdrop;
  Ref<Node> _initPosItem;
  Ref<Node> _containCoins;
  Ref<Label> _coinTxt;
  Ref<Label> _textShardValue;
  Ref<Node> _containMyBirdTrans;
  Ref<Node> _myBirdVfx;
  Ref<Node> _unlockMyBirdTxtObj;
  Ref<Node> _confirmTxtTrans;
  Ref<Node> _confirmMyBirdObj;
  Ref<Node> _confirmCoinClaim;
  Ref<Node> _objButtonBonus;
  Ref<Label> _textButtonAdTicket;
  Ref<Label> _textButtonWatch;
  Ref<Node> _nextStepObj;
  std::vector<Prize> _prizes;
};

}  // namespace roost

#pragma once

#include "platform/animation/tween.h"

namespace roost {

class Label;

/// The panel at the edge of the level that offers seconds for a video. It starts hidden.
class AdsLimitModeController : public Component {
 public:
  /// The extra-time gift was granted: every panel pays its seconds, and hides.
  static void OnRewarded() { Rewarded(); }

  /// Parks the panel off the screen, with an offer of `numberLimit` seconds.
  void Init(int idSpriteAsses, int numberLimit);
  /// Slides it in, or out.
  void MovementPosition(bool isValue);
  void OnHideAds() { MovementPosition(false); }

  void OnClickRewardAds();
  void OpenExtraTime();

 private:
  static inline Event<> Rewarded;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void GrantSeconds();

  Ref<Node> _mainObj;
  Ref<Node> _dialogTrans;
  Ref<Label> _numberLimitTxt;
  float _duration = 0.5;
  int _numberLimit = 0;
  /// Where it shows, and where it is parked.
  float _originalX = 0;
  float _targetX = 200;
  bool _canShowAds = true;
  Tween _motion;
};

}  // namespace roost

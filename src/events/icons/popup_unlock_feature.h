#pragma once

#include <vector>

#include "framework/game_types.h"
#include "framework/popups/singleton_popup.h"
#include "platform/core/date_time.h"
#include "platform/layout/template.h"

namespace roost {

class AnimBase;
class IconEventBase;
class Label;

/// Announces a live event that has just opened, starts its clock, and hands its icon to the home
/// screen, which flies it to its place.
class PopupUnlockFeature : public SingletonPopup<PopupUnlockFeature> {
 public:
  static constexpr char KEY_SKY_WARD[] = "txt_winstreak_name";
  static constexpr char KEY_BIRD_RACE[] = "txt_bird_race";
  static constexpr char KEY_GOLDEN_PASS[] = "txt_pass";

  void Show(REWARDEVENT type);
  void ShowSample() override { Show(REWARDEVENT::Bird_Race); }
  void SetAnim();
  void OnClickContinue();

 private:
  void Bind(Binder& bind) override;
  void Announce();
  void PlaceIcon(const Template& icon, DateTime endTime);

  Ref<AnimBase> _anim;
  Ref<AnimBase> _animRibon;
  std::vector<Ref<AnimBase>> _animBases;
  Ref<Node> _fireVfxLeftObj;
  Ref<Node> _fireWfxRightObj;
  Template _iconSkyWard;
  Template _iconBirdRace;
  Template _iconGoldenPass;
  Ref<Node> _iconHolder;
  Ref<Label> _titleText;
  Ref<Node> _continueButton;

  REWARDEVENT type = REWARDEVENT::SkinChest;
  Ref<IconEventBase> _iconEvent;
  const Template* _iconShown = nullptr;
  bool _isClosing = false;
};

}  // namespace roost

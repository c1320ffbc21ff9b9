#pragma once

#include <array>

#include "framework/game_types.h"
#include "platform/scene/component.h"

namespace roost {

class Label;
class IconEventBase;

/// The home screen's event icons in `REWARDEVENT` order; one that the screen lacks is empty.
using EventIconList = std::array<Ref<IconEventBase>, 4>;
/// Binds the ids iconGoldenPass, iconBirdRace, iconSkyWard and iconSkinChest, each optional.
void BindEventIcons(Binder& bind, EventIconList& icons);
/// The icon of an event, or null.
IconEventBase* EventIconOf(const EventIconList& icons, REWARDEVENT type);

/// A live event's icon on the home screen. It shows the progress that arrives from a level as a
/// "+N" badge, and flies in when its event opens.
class IconEventBase : public Component {
 public:
  float Duration = 1;
  float DelayTime = 0.2F;

  /// A reward of `value` arrives; the pay-out calls it once for each event.
  virtual void Init(int value) { SetValueText(value); }
  virtual void SetValueText(int value);
  /// Hides the badge.
  virtual void Hide() { DisplayValueObj(false); }

  void DisplayValueObj(bool value);
  /// Pops in.
  void SetScale();
  void ResetScale(Action callBack = {});
  static void SetNewTransScale(Ref<Node> newTrans);
  /// Flies on a curve to a point of the canvas; `callBack` runs on arrival, and the input block
  /// lifts a second later.
  void MovementUnlock(Vec2 target, Action callBack);

  /// Whether the event has opened; the home screen shows only the icons of those that have.
  virtual bool IsOpen() const { return false; }
  /// Opens the event, from the home screen.
  virtual void OnClick() {}

 protected:
  void BindBase(Binder& bind) override;

  Ref<Node> ValueObj;
  Ref<Label> ValueRewardTxt;
  Ref<Node> OriginalPosTrans;
  Ref<Node> TargetTrans;
  Ref<Node> VFXObj;
};

}  // namespace roost

#pragma once

#include <array>
#include <optional>

#include "framework/game_types.h"
#include "platform/core/date_time.h"
#include "platform/layout/template.h"
#include "platform/scene/component.h"

namespace roost {

class IconEventBase;
class ItemRewardBase;
class Label;

/// The home screen's event icons in `REWARDEVENT` order; one that the screen lacks is empty.
using EventIconList = std::array<Ref<IconEventBase>, 4>;
/// Binds the ids iconGoldenPass, iconBirdRace, iconSkyWard and iconSkinChest, each optional.
void BindEventIcons(Binder& bind, EventIconList& icons);
/// The icon of an event, or null.
IconEventBase* EventIconOf(const EventIconList& icons, REWARDEVENT type);

/// A live event's icon on the home screen. It shows the progress that arrives from a level as a
/// "+N" badge, and flies in when its event opens. What the event icons share lives here: the lock
/// that stands in for the countdown, the countdown itself, and a reward copy's flight onto the
/// icon.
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
  void OnActivate() override { RestartCountdown(); }

  /// Binds the lock display: objLockIcon and txtButtonLocked, and `replaced`, what the lock hides.
  void BindLock(Binder& bind, const char* replaced);
  /// While `locked`, the lock and the level that opens the event stand in place of `replaced`.
  void DisplayLock(bool locked, int level);

  /// The instant that the countdown beneath the icon runs to, for an icon that has one.
  virtual std::optional<DateTime> CountdownEnd() const { return std::nullopt; }
  /// Starts the countdown again, when the icon is in view. Nothing counts down out of view, so it
  /// also starts whenever the icon comes into view.
  void RestartCountdown();

  /// A reward copy made from `copyTemplate` beside the icon, where rewards start from.
  template <class Copy>
  Copy& SpawnRewardCopy(const Template& copyTemplate) {
    auto& copy = copyTemplate.Instantiate<Copy>(*GetNode().Parent());
    copy.Init(OriginalPosTrans ? OriginalPosTrans->anchoredPosition : GetNode().anchoredPosition);
    return copy;
  }
  /// Flies a reward copy onto the icon, which punches and shows its badge a while when it lands.
  void FlyIn(ItemRewardBase& copy);

  Ref<Node> ValueObj;
  Ref<Label> ValueRewardTxt;
  Ref<Node> OriginalPosTrans;
  Ref<Node> TargetTrans;
  Ref<Node> VFXObj;

 private:
  void Land();

  Ref<Node> _lockReplaces;
  Ref<Node> objLockIcon;
  Ref<Label> txtButtonLocked;
};

}  // namespace roost

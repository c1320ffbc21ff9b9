/*
 * Gives event icons their shared behaviour: the lock, the countdown, the "+N" badge and the
 * flights. A reward copy made beside the icon goes through FlyIn, and its landing punches the icon
 * and shows the badge for a while. An icon that has just opened pops in with SetScale or travels
 * with MovementUnlock, which also ends the input block. Derived icons take part by overriding
 * CountdownEnd and Hide, which are called from here.
 */
#include "events/icons/icon_event_base.h"

#include <cmath>

#include "data/language/game_language.h"
#include "data/sound/sound_manager.h"
#include "economy/rewards/icons/item_reward_base.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kPopTime = 0.5F;
constexpr float kPopDelay = 0.5F;
constexpr float kPunchScale = 1.2F;
constexpr float kPunchUpTime = 0.2F;
constexpr float kPunchDownTime = 0.1F;
constexpr float kFlightBadgeScale = 0.6F;
/// How far the flight bows out to one side, as a share of its length.
constexpr float kBow = 0.25F;
constexpr float kShortestFlight = 0.00001F;
constexpr float kUnblockDelay = 1;
/// How long a landed reward's badge shows.
constexpr float kBadgeTime = 2;

}  // namespace

// The slot numbers must match the values of REWARDEVENT, because EventIconOf uses the enum value
// as the index.
void BindEventIcons(Binder& bind, EventIconList& icons) {
  bind.Optional("iconGoldenPass", icons[0]);
  bind.Optional("iconBirdRace", icons[1]);
  bind.Optional("iconSkyWard", icons[2]);
  bind.Optional("iconSkinChest", icons[3]);
}

IconEventBase* EventIconOf(const EventIconList& icons, REWARDEVENT type) {
  // A negative value turns into a huge unsigned index, so the one size check covers both ends of
  // the range.
  const auto index = static_cast<std::size_t>(type);
  if (index >= icons.size() || !icons[index]) return nullptr;
  return icons[index].Get();
}

void IconEventBase::BindBase(Binder& bind) {
  bind.Field("ValueObj", ValueObj);
  bind.Field("ValueRewardTxt", ValueRewardTxt);
  bind.Optional("OriginalPosTrans", OriginalPosTrans);
  bind.Optional("TargetTrans", TargetTrans);
  bind.Optional("VFXObj", VFXObj);
  bind.Field("Duration", Duration);
  bind.Field("DelayTime", DelayTime);
  bind.Handler("OnClick", [this] { OnClick(); });
}

void IconEventBase::BindLock(Binder& bind, const char* replaced) {
  bind.Field(replaced, _lockReplaces);
  bind.Field("objLockIcon", objLockIcon);
  bind.Field("txtButtonLocked", txtButtonLocked);
}

void IconEventBase::DisplayLock(bool locked, int level) {
  // Passing false changes nothing; it does not take down a lock shown by an earlier call.
  if (!locked) return;
  txtButtonLocked->SetText(Format("{0}<br>{1}", GameLanguage::Get("txt_level_only"), level));
  _lockReplaces->SetActive(false);
  objLockIcon->SetActive(true);
}

void IconEventBase::RestartCountdown() {
  const std::optional<DateTime> end = CountdownEnd();
  if (!end) return;
  auto* clock = GetNode().FindInChildren<EventTime>();
  if (clock && clock->GetNode().IsActive()) clock->DisplayTime(*end);
}

void IconEventBase::FlyIn(ItemRewardBase& copy) {
  const Vec2 target = TargetTrans ? TargetTrans->WorldPosition() : GetNode().WorldPosition();
  // The flight can outlast the icon, so the landing checks a Ref instead of using a bare pointer.
  copy.Movement(target, [self = Ref<IconEventBase>(*this)] {
    if (self) self->Land();
  });
}

void IconEventBase::Land() {
  SetNewTransScale(GetNode());
  DisplayValueObj(true);
  After(kBadgeTime, [this] { Hide(); });
}

void IconEventBase::SetValueText(int value) { ValueRewardTxt->SetText(Format("+{0}", value)); }

void IconEventBase::DisplayValueObj(bool value) { ValueObj->SetActive(value); }

void IconEventBase::SetScale() {
  // Zero is set at once so that the icon stays invisible through the delay; it is full size one
  // second after the call, 0.5 of delay and 0.5 of growth.
  GetNode().SetScale(0);
  Tweens::Scale(GetNode(), 1, kPopTime).SetDelay(kPopDelay).SetEase(Ease::OutBack);
}

void IconEventBase::ResetScale(Action callBack) {
  Tweens::Scale(GetNode(), 0, kPopTime).SetEase(Ease::InBack).OnComplete([this, callBack] {
    // The node is back at full size before the callback runs, so a caller that wants it gone must
    // hide or remove it there.
    GetNode().SetScale(1);
    Call(callBack);
  });
}

void IconEventBase::SetNewTransScale(Ref<Node> newTrans) {
  Tweens::Scale(newTrans, kPunchScale, kPunchUpTime)
      .SetEase(Ease::OutBounce)
      .OnComplete(
          [newTrans] { Tweens::Scale(newTrans, 1, kPunchDownTime).SetEase(Ease::InBounce); });
}

void IconEventBase::MovementUnlock(Vec2 target, Action callBack) {
  const Vec2 from = GetNode().WorldPosition();
  const Vec2 way = from - target;
  const float length = std::hypot(way.x, way.y);
  // Start and target at the same point would divide by zero; a zero direction makes the path
  // straight instead.
  const Vec2 dir = length > kShortestFlight ? way / length : Vec2{};
  ValueObj->SetScale(kFlightBadgeScale);
  // The middle point is pushed out at right angles to the path. From (100, 0) to (0, 0) the length
  // is 100 and the direction (1, 0), so the middle (50, 0) moves by (0, 25) to (50, 25).
  const Vec2 middle = (from + target) / 2 + Vec2{-dir.y, dir.x} * (length * kBow);
  Tweens::Path(GetNode(), {middle, target}, Duration)
      .SetDelay(DelayTime)
      .SetEase(Ease::InBack)
      .OnComplete([this, callBack] {
        SoundManager::Instance().PlaySfxNoRewind("bling");
        if (VFXObj) VFXObj->SetActive(true);
        DisplayValueObj(false);
        // Ownerless: the copy may be gone by then, and the input must not stay blocked.
        Tweens::Delay(kUnblockDelay, [vfx = VFXObj] {
          Noti::Instance().DisplayBlock(false);
          if (vfx) vfx->SetActive(false);
          ActionEvent::OnDisplayPopupSale();
        });
        // Last, since it may remove the icon.
        Call(callBack);
      });
}

}  // namespace roost

/*
 * Sends a copy of the reward from a start place to the home icon, then shows the gain as a badge
 * for two seconds and hides.
 */
#include "events/skin_chest/event_skin_chest_icon.h"

#include "data/config/app_config.h"
#include "data/sound/sound_manager.h"
#include "economy/rewards/icons/jumping_reward.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kBadgeTime = 2;

}  // namespace

ROOST_COMPONENT(EventSkinChestIcon);

void EventSkinChestIcon::Bind(Binder& bind) { bind.Field("rewardPrefab", _rewardPrefab); }

bool EventSkinChestIcon::IsOpen() const { return AppConfig::UnlockSkinChest(); }

void EventSkinChestIcon::Init(int value) {
  IconEventBase::Init(value);
  SoundManager::Instance().PlaySfxOverride("Spawn Coin");
  Node& start = OriginalPosTrans ? *OriginalPosTrans : GetNode();
  // The copy goes under the start's own parent because anchoredPosition is relative to the parent,
  // and the same numbers elsewhere could mean another place. The target may have a different
  // parent, so it is taken in world coordinates.
  auto& copy = _rewardPrefab.Instantiate<RewardEventController>(*start.Parent());
  copy.Init(start.anchoredPosition);
  const Vec2 target = TargetTrans ? TargetTrans->WorldPosition() : GetNode().WorldPosition();
  // The copy tells the home icon to count the gain in when it lands.
  copy.Movement(target, [this] {
    SetNewTransScale(GetNode());
    DisplayValueObj(true);
    After(kBadgeTime, [this] { Hide(); });
  });
}

}  // namespace roost

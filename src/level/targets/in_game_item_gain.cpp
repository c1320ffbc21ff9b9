/*
 * Spawns a pooled key above a branch and flies it to a target while it shrinks. The work starts
 * from the static GainKey event, to which the component subscribes on creation. On arrival the
 * effect goes off and the caller's callback runs, while the key itself lingers before it returns
 * to the pool.
 */
#include "level/targets/in_game_item_gain.h"

#include "economy/rewards/icons/gain_item_controller.h"
#include "level/branch/tube.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"

namespace roost {
namespace {

constexpr float kHeightAboveBranch = 150;
constexpr float kArrivalScale = 0.25;
/// Long enough for the key's flash and the end of its shrinking.
constexpr float kLingerTime = 1;

}  // namespace

ROOST_COMPONENT(InGameItemGain);

void InGameItemGain::Bind(Binder& bind) {
  bind.Field("itemContainer", _itemContainer);
  bind.Field("shownEffect", _shownEffect);
  bind.Field("itemKey", _itemKey);
}

void InGameItemGain::GainItemKey(Tube& tube, Node& target, Action onComplete) {
  // Only the height comes from the branch: one at y 200 starts the key at 350.
  const Vec2 start{_itemContainer->WorldPosition().x,
                   tube.GetNode().WorldPosition().y + kHeightAboveBranch};
  auto& key = Pool::Spawn<GainItemController>(_itemKey, *_itemContainer);
  key.DisplayIcon(true);
  key.GetNode().SetWorldPosition(start);
  _shownEffect->SetWorldPosition(start);
  _shownEffect->SetActive(true);

  key.Movement(target.WorldPosition(), Owned([this, &key, onComplete] {
                 _shownEffect->SetActive(false);
                 Tweens::Delay(key, kLingerTime, [&key] { Pool::Despawn(key.GetNode()); });
                 Call(onComplete);
               }));
  key.Scale(kArrivalScale);
}

}  // namespace roost

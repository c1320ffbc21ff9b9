/*
 * Adapts the building to rigs with an idle for each stage, a second background, or a still start.
 * The variants override single steps of `ItemBuilding` and leave its sequence as it is.
 */
#include "home/decoration/buildings/item_building_variants.h"

#include <algorithm>

#include "home/decoration/buildings/building_manger.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kCatchUpSpeed = 100;

}  // namespace

ROOST_COMPONENT(ItemBuilding2);
ROOST_COMPONENT(ItemBuilding3);
ROOST_COMPONENT(ItemBuilding4);

void ItemBuilding3::Bind(Binder& bind) {
  ItemBuilding::Bind(bind);
  bind.Field("animIdle", _animIdle);
}

void ItemBuilding3::ShowAtHome() {
  // Must precede `SetAnim`, because the override in `ItemBuilding2` may replace this background
  // with `_newBG`.
  SetHomeBackground(_bgSprite);
  SetAnim(std::max(Stage() - 1, 0), kCatchUpSpeed, false, {});
}

int ItemBuilding3::IdleAfter(int value) const {
  // The entry is the number of stages built: clip 2 gives entry 3. At stage 0, clip 0 gives entry
  // 0, the unbuilt idle. The final clip's own number is its entry.
  const int entry = value != _numberFinal && Stage() > 0 ? value + 1 : value;
  if (entry >= 0 && entry < std::ssize(_animIdle)) return _animIdle[entry];
  Log::Error(Format("The building has no idle number {0}", entry));
  return kNoClip;
}

void ItemBuilding2::Bind(Binder& bind) {
  ItemBuilding3::Bind(bind);
  bind.Field("newBG", _newBG);
}

void ItemBuilding2::SetAnim(int value, float time, bool isVfx, Action callBack) {
  ItemBuilding3::SetAnim(value, time, isVfx, std::move(callBack));
  if (!BuildingManger::isShow && Stage() > 0) SetHomeBackground(_newBG);
}

void ItemBuilding4::ShowAtHome() {
  // At stage 0 no clip is played and only the background is set.
  if (Stage() > 0) return ItemBuilding3::ShowAtHome();
  SetHomeBackground(_bgSprite);
}

}  // namespace roost

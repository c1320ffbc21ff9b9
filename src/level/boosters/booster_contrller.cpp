/*
 * Drives one booster button from the player's highest level: it picks the icon, tops up the free
 * stock and opens the introduction popup. Icon and stock are settled on first activation, while
 * the popup waits for an event subscribed to on creation. The level that unlocks the button is
 * bound from the layout, but the level for the gift and the popup comes from constants in
 * `GameManager`.
 */
#include "level/boosters/booster_contrller.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "level/board/game_manager.h"
#include "level/boosters/booster_manager.h"
#include "level/boosters/boosters.h"
#include "level/boosters/purchase_popups.h"
#include "online/backend/play_fab_manager.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// The level that introduces the booster.
int FirstLevel(BoosterType type) {
  if (type == BoosterType::RuleBreaker) return GameManager::kHintLevel;
  return type == BoosterType::Branch ? GameManager::kBranchLevel : GameManager::kUndoLevel;
}

// The amount the stock is topped up to, not the amount added.
int FreeStock(BoosterType type) {
  return type == BoosterType::Undo ? AppConfig::Instance().MaxFreeUndoPerLevel() : 1;
}

}  // namespace

ROOST_COMPONENT(BoosterContrller);

void BoosterContrller::Bind(Binder& bind) {
  bind.Field("type", _type);
  bind.Field("levelUnlock", _levelUnlock);
  bind.Field("iconLockObj", _iconLockObj);
  bind.Field("iconDefault", _iconDefault);
}

void BoosterContrller::OnCreate() {
  PlayerEvents::EvtShowTutorialBooster.Subscribe(this, &BoosterContrller::DisplayPopupUnlock);
}

void BoosterContrller::OnFirstActive() {
  Init();
  FillFreeBooster();
}

bool BoosterContrller::IsUnlocked() const { return PlayerData::HighestLevel.Get() >= _levelUnlock; }

void BoosterContrller::Init() {
  _iconDefault->SetActive(IsUnlocked());
  _iconLockObj->SetActive(!IsUnlocked());
}

void BoosterContrller::FillFreeBooster() {
  if (!IsUnlocked()) return;
  const StoredInt& stock = Boosters::Stock(_type);
  // With a free stock of 3, a player holding 1 ends with 3 and one holding 5 keeps 5. The level
  // must match exactly, so a player already past it gets nothing.
  if (PlayerData::HighestLevel.Get() == FirstLevel(_type) && stock.Get() < FreeStock(_type)) {
    stock.Set(FreeStock(_type));
  }
  BoosterManager::Instance().UpdateAllBoostersAmount();
  PlayFabManager::Instance().SaveAppearance();
}

void BoosterContrller::DisplayPopupUnlock() {
  if (PlayerData::HighestLevel.Get() < FirstLevel(_type)) return;
  // Extra branches have no case below. With the flag still unset, `Show(false)` opens the
  // introduction, whose continue button sets the flag.
  const UserTutorialData& seen = DataManager::UserTutorialData;
  if (_type == BoosterType::Undo && !seen.isUnlockUndo) PopupBackBooster::Instance().Show(false);
  if (_type == BoosterType::RuleBreaker && !seen.isUnlockRulerBreaker) {
    PopupHintBooster::Instance().Show(false);
  }
}

}  // namespace roost

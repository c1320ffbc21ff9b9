/*
 * Draws one achievement row from the player's record and pays out its tiers. The row stores just
 * its key, and the entry is looked up again on each call, so `Initialized` must run before the
 * first activation. `Display` passes the entry to the `QuestIcon`, at first activation and
 * whenever the update event names this key. A claim pays the coins first, then raises the events
 * that tell the rest of the game.
 */
#include "events/quest_book/achievement_item.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "economy/balances/currency_controller.h"
#include "events/achievements/achiviement_manager.h"
#include "events/quest_book/quest_icon.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

const UserDataAchiviement& Record() { return AchiviementManager::userDataAchiviement; }

}  // namespace

ROOST_COMPONENT(AchievementItem);

void AchievementItem::Bind(Binder& bind) {
  _questIcon = GetNode().FindInChildren<QuestIcon>();
  bind.Handler("OnClickClaim", &AchievementItem::OnClickClaim);
  bind.Handler("OnClickConfirm", &AchievementItem::OnClickConfirm);
}

void AchievementItem::Initialized(const std::string& key) { _key = key; }

const Achiviement* AchievementItem::Entry() const { return Record().GetAchiviement(_key); }

bool AchievementItem::IsUnlock() const { return Record().IsUnlockAchiviement(_key); }

bool AchievementItem::IsReceived() const {
  const Achiviement* entry = Entry();
  return entry && entry->IsRecived;
}

// A key that the record lacks yields not received and a progress of 0, so the caller needs no null
// check.
QuestRowState AchievementItem::State() const {
  const Achiviement* entry = Entry();
  return {IsReceived(), IsUnlock(), entry ? entry->ProcessMin : 0};
}

void AchievementItem::OnFirstActive() {
  ActionEvent::OnUpdateAchiviementRunTime.Subscribe(this, &AchievementItem::Refresh);
  // A table that has grown since the last tier was claimed opens it again.
  if (IsReceived() && Record().CanUpdateValueBase(_key)) {
    // The same event with `true` marks the end of the last tier, in `ShowFinished`.
    ActionEvent::OnCompleteAchiviement(_key, false);
  }
  Display(true);
}

void AchievementItem::Display(bool withClaimedLook) {
  const Achiviement* entry = Entry();
  if (!entry) return;
  // The words come from the table's row when there is one, else from the entry; the numbers are
  // the entry's in both cases.
  const Achiviement* row = AchiviementManager::GetAchievementBase(_key);
  // `SetMin` only stores its number. `SetMax` draws both, and the content text is formatted with
  // the maximum, so these calls must keep their order.
  _questIcon->SetMin(entry->ProcessMin);
  _questIcon->SetMax(entry->Base);
  _questIcon->SetContentQuest(
      GameLanguage::Get(row ? row->quest_localized : entry->quest_localized));
  _questIcon->SetValue(AppConfig::Instance().QuestValue);
  _questIcon->SetName(GameLanguage::Get(row ? row->name_localized : entry->name_localized));
  // An empty action makes `ShowDisPlay` skip the claimed look even for a received entry, which is
  // what `Refresh` gets.
  const Action claimedLook =
      withClaimedLook ? Owned([this] { _questIcon->SetValueCanvasGr(true); }) : Action();
  _questIcon->ShowDisPlay(entry->TypeGift, IsUnlock(), IsReceived(), claimedLook);
}

void AchievementItem::Refresh(const std::string& name) {
  if (name == _key) Display(false);
}

void AchievementItem::OnClickClaim() {
  // A tier pays once it is reached; a finished one never again.
  const Achiviement* entry = Entry();
  if (!entry || IsReceived() || !IsUnlock()) return;
  const int value = AppConfig::Instance().QuestValue;
  // Asked before the events below go out, so that it answers for the tier being claimed and not
  // for the one after it.
  const bool last = !Record().CanUpdateValueBase(_key);
  GlobalEventManager::Instance().UpdateCoinParams(value, CoinLocation::Achievement);
  CurrencyController::InitCoin(value);
  // The callback runs inside this call when `last` is true, so `OnCompleteAchiviement` goes out
  // before `OnUpdateValueBase`.
  _questIcon->ShowDisPlay(entry->TypeGift, IsUnlock(), last, [this] { ShowFinished(); });
  ActionEvent::OnUpdateValueBase(_key);
  ActionEvent::OnNotiQuest();
  // Asked afresh after the events: a row that can still be claimed, its next tier being reached
  // already, asks for no new order.
  if (!IsUnlock()) ActionEvent::OnUpdateOderAchievement();
}

void AchievementItem::ShowFinished() {
  _questIcon->SetValueCanvasGr(true);
  ActionEvent::OnCompleteAchiviement(_key, true);
}

void AchievementItem::OnClickConfirm() {
  ActionEvent::OnExitAllPopup(ButtonType::Play);
  ActionEvent::OnChangePopup(ButtonType::Play);
}

}  // namespace roost

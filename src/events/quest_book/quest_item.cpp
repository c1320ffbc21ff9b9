/*
 * Draws one daily task from the shared quest data and pays its coins. As the row holds just a key,
 * `Initialized` must come before the first activation, and each display reads the entry anew.
 * Progress events redraw the row that they name, while `Redisplay` also takes the claimed look
 * off. A claim raises its event, changes the look, pays, and then asks for the notice and the
 * order to be updated.
 */
#include "events/quest_book/quest_item.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "economy/balances/currency_controller.h"
#include "events/quest_book/quest_icon.h"
#include "events/tasks/quest_manager.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

// The table's target wins over the one saved in the entry: with 5 saved and 3 in the table, the
// row counts up to 3. The saved one serves when the table has no such row.
int TableTarget(const Quest& entry) {
  const Quest* row = QuestManager::GetQuestBase(entry.Name);
  return row ? row->ProcessMax : entry.ProcessMax;
}

}  // namespace

ROOST_COMPONENT(QuestItem);

void QuestItem::Bind(Binder& bind) {
  _questIcon = GetNode().FindInChildren<QuestIcon>();
  bind.Handler("OnClickClaim", &QuestItem::OnClickClaim);
  bind.Handler("OnClickConfirm", &QuestItem::OnClickConfirm);
}

void QuestItem::Initialized(const std::string& key) { _key = key; }

const Quest* QuestItem::Entry() const { return QuestManager::userDataQuest.GetQuest(_key); }

bool QuestItem::IsUnlock() const { return QuestManager::userDataQuest.IsUnlockedQuest(_key); }

bool QuestItem::IsReceived() const {
  const Quest* entry = Entry();
  return entry && entry->isReceived;
}

QuestRowState QuestItem::State() const {
  const Quest* entry = Entry();
  return {IsReceived(), IsUnlock(), entry ? entry->ProcessMin : 0};
}

void QuestItem::OnFirstActive() {
  // `Display` can put the claimed look on but never takes it off, so both states are set here
  // first.
  _questIcon->SetValueCanvasGr(IsReceived());
  Display();
  ActionEvent::OnUpdateQuestRunTime.Subscribe(this, &QuestItem::Refresh);
}

void QuestItem::Display() {
  const Quest* entry = Entry();
  if (!entry) return;
  const Quest* row = QuestManager::GetQuestBase(entry->Name);
  _questIcon->SetMin(entry->ProcessMin);
  // Must follow `SetMin` and precede the content text, which is formatted with this target.
  _questIcon->SetMax(TableTarget(*entry));
  _questIcon->SetContentQuest(GameLanguage::Get(row ? row->keyLocalized : entry->keyLocalized));
  _questIcon->SetValue(AppConfig::Instance().QuestValue);
  _questIcon->ShowDisPlay(entry->GiftType, IsUnlock(), false);
  // Comes after `ShowDisPlay`, which has just set the buttons by `IsUnlock` alone.
  if (IsReceived()) _questIcon->SetValueCanvasGr(true);
}

// For an entry that is no longer received, the first call clears the claimed look that `Display`
// would leave.
void QuestItem::Redisplay() {
  _questIcon->SetValueCanvasGr(IsReceived());
  Display();
}

void QuestItem::Refresh(const std::string& key) {
  if (key == _key) Display();
}

void QuestItem::OnClickClaim() {
  // Only a complete task pays, and only once.
  if (IsReceived() || !IsUnlock()) return;
  const int value = AppConfig::Instance().QuestValue;
  // Goes out before the coins do. The check above reads the record, so once the entry is marked
  // received a second tap pays nothing.
  ActionEvent::OnClaim(_key);
  _questIcon->SetValueCanvasGr(true);
  GlobalEventManager::Instance().UpdateCoinParams(value, CoinLocation::DailyQuest);
  CurrencyController::InitCoin(value);
  ActionEvent::OnNotiQuest();
  // Sent after every claim, as a daily task has no further tier that could keep the row claimable.
  ActionEvent::OnUpdateOderQuest();
}

void QuestItem::OnClickConfirm() {
  ActionEvent::OnExitAllPopup(ButtonType::Play);
  ActionEvent::OnChangePopup(ButtonType::Play);
}

}  // namespace roost

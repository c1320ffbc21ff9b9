/*
 * Reports three events of the game as JSON for the state probe: the quest book's open tab, the
 * lucky wheel's slots and the bird-saving cycle. Each describer first checks that its subject is
 * on show and otherwise returns an empty Json, which DescribeState tests with IsNull to leave that
 * member out.
 */
#include "drive/event_probe.h"

#include "data/config/app_config.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/lucky_wheel/popup_lucky_wheel.h"
#include "events/quest_book/achievement_item.h"
#include "events/quest_book/popup_quest.h"
#include "events/quest_book/quest_item.h"
#include "events/quest_book/tab_archievement.h"
#include "events/quest_book/tab_daily_quest.h"

namespace roost {
namespace {

// Serves both tabs, whose items need only offer Key() and State(). A tab without items gives an
// empty array, not null.
template <class Item>
Json RowsOf(const std::vector<Ref<Item>>& items) {
  Json rows = Json::Array();
  for (const Ref<Item>& item : items) {
    const QuestRowState state = item->State();
    // A row is never claimable and claimed at once: unlocked and claimed gives false and true.
    rows.Add(Json::Object{{"name", item->Key()},
                          {"progress", state.progress},
                          {"claimable", state.unlocked && !state.claimed},
                          {"claimed", state.claimed}});
  }
  return rows;
}

}  // namespace

Json DescribeQuestBook() {
  const PopupQuest* book = PopupQuest::Find();
  if (!book || !book->GetNode().IsActive()) return {};
  if (book->CurrentTab() == TABPOPUP::Achievement)
    return RowsOf(book->GetTabArchievement().Items());
  return RowsOf(book->GetTabDailyQuest().Items());
}

Json DescribeLuckyWheel() {
  const PopupLuckyWheel* wheel = PopupLuckyWheel::Find();
  if (!wheel) return {};
  Json ids = Json::Array();
  for (const LuckyWheelReward& slot : wheel->Slots()) ids.Add(slot.id);
  return ids;
}

Json DescribeSaveBirds() {
  using SaveBird = EventSaveBirdDataManager;
  constexpr const char* kBirds[] = {"Victor", "Flick", "Billy"};
  const int type = SaveBird::SaveBirdTargetType.Get();
  // The type indexes kBirds, so its range is tested first: 2 gives Billy, while -1 or 3 gives
  // null.
  if (!AppConfig::UnlockCoinReward() || type < 0 || type >= std::ssize(kBirds)) return {};
  return Json::Object{{"bird", kBirds[type]},
                      {"saved", SaveBird::SaveBirdCurrentAmount.Get()},
                      {"target", SaveBird::SaveBirdTargetAmount.Get()},
                      {"chest", SaveBird::IsChestFull()}};
}

}  // namespace roost

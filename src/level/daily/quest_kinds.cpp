/*
 * Sets the budgets of the daily quests and counts them down. Accept fills processValue for the
 * level on screen, Process takes one from it at a time, and the call that reaches zero blocks the
 * screen and leads to the failure popup.
 */
#include "level/daily/quest_kinds.h"

#include <set>

#include "level/board/game_manager.h"
#include "level/daily/daily_quest_manager.h"
#include "level/daily/daily_quest_ui.h"
#include "level/daily/popup_end_daily_quest.h"
#include "level/hud/ui_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/random.h"

namespace roost::ModeDailyQuest {
namespace {

constexpr float kFailureDelay = 2;
constexpr int kRescueMoves = 10;
constexpr int kEmptySlot = -1;

}  // namespace

// Pads to two digits, so 5 seconds left read as 00:05 behind the time quest's prefix.
std::string Quest::GetQuestProcessDisplay() const { return Format("{0}{1:D2}", key, processValue); }

bool Quest::IsSettled() const { return GameManager::Instance().IsWon; }

void Quest::Process() {
  // A budget already at 0 ends here, so the failure below isn't started twice, and a quest without
  // a budget never reaches it.
  if (IsSettled() || processValue <= 0) return;
  --processValue;
  UIManager::Instance().UpdateLevelText();
  if (processValue > 0) return;

  UIManager::Instance().HideButton();
  DailyQuestUI::Instance().Block(true);
  Tweens::Delay(GameManager::Instance(), kFailureDelay, [] {
    // The level may still be won during the two seconds of delay, so the win is checked again and
    // then only the block is lifted.
    if (GameManager::Instance().IsWon) return DailyQuestUI::Instance().Block(false);
    PopupEndDailyQuest::Instance().Show(false);
  });
}

// 6 branches give 15 seconds, 7 and 8 give 30, 9 and 10 give 45, and 11 or more give 60.
int QuestTimeLimit::SecondsFor(int branches) {
  if (branches < 7) return 15;
  if (branches < 9) return 30;
  return branches < 11 ? 45 : 60;
}

void QuestTimeLimit::Accept() {
  DailyQuestManager::Instance().StartQuestTimeCount(*this);
  processValue = startValue = SecondsFor(GameManager::Instance().level.getBranch(0));
}

void QuestRescue::Accept() {
  const std::vector<int>& cells = GameManager::Instance().level.getLevelData(0);
  std::set<int> birds(cells.begin(), cells.end());
  // The set holds each kind once, so the draw is among kinds and not single birds: cells of -1, 4,
  // 4, 7 leave 4 and 7. The empty mark must go before the draw, and a wave without birds falls
  // back to 0.
  birds.erase(kEmptySlot);
  birdIndex = birds.empty() ? 0 : Random::Pick(birds);
  isComplete = false;
  processValue = startValue = kRescueMoves;
  key = Format("<sprite={0}> ", birdIndex);
}

}  // namespace roost::ModeDailyQuest

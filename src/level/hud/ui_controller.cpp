/*
 * Draws attention to boosters, either on an event or after an idle wait, and handles achievement
 * banners and the restoring of a level from the leaderboard. Both kinds of suggestion share one
 * tween, and each goes through Reset first, so that only one button throbs at a time. Reset also
 * tells the idle loop, through `_cd` and CanShowSuggestBooster, that its present wait no longer
 * counts.
 */
#include "level/hud/ui_controller.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "events/quest_book/complete_quest.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "level/board/game_manager.h"
#include "level/hud/attention_pulse.h"
#include "level/hud/ui_manager.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"

namespace roost {
namespace {

constexpr int kFirstLevelWithIdleSuggestions = 4;
constexpr float kLoadedBoardsWait = 0.2;
constexpr int kSecondsForBoards = 3;

bool IsOver(const GameManager& game) { return game.IsWon || game.IsLose(); }

}  // namespace

ROOST_COMPONENT(UIController);

void UIController::Bind(Binder& bind) {
  bind.Field("boosterTrans", _boosterTrans);
  bind.Field("timeWait", _timeWait);
  bind.Field("duration", _duration);
  bind.Field("achievementBanner", _achievementBanner);
  bind.Handler("RestoreData", &UIController::RestoreData);
}

void UIController::OnCreate() {
  SingletonComponent::OnCreate();
  ActionEvent::OnSuggestRuleBreaker.Subscribe(this, &UIController::SuggestRuleBreaker);
  ActionEvent::OnSuggestBranch.Subscribe(this, &UIController::SuggestBranch);
  ActionEvent::OnSuggestUndo.Subscribe(this, &UIController::SuggestUndo);
  ActionEvent::OnSuggestRandomBooster.Subscribe(this, &UIController::SuggestRandomBooster);
  ActionEvent::OnGetUnlockAchievement.Subscribe(this, &UIController::InitAchievements);
}

// The cast gives null both when no banner is up and when the toast there is of another type;
// either way a new banner is spawned and stored in Noti::CompleteQuest, where the next achievement
// finds it and joins its queue.
void UIController::InitAchievements(const Achiviement& entry) {
  if (auto* banner = dynamic_cast<CompleteQuest*>(Noti::CompleteQuest.Get())) {
    return banner->AddAchievement(entry);
  }
  Node& parent = Noti::Instance().UnlockAchievementTrans();
  auto& banner = Pool::Spawn<CompleteQuest>(_achievementBanner, parent);
  banner.GetNode().SetScale(1);
  banner.GetNode().anchoredPosition = {0, 0};
  Noti::CompleteQuest = banner;
  banner.Init(&entry);
}

void UIController::SuggestBranch() {
  if (PlayerData::HighestLevel.Get() >= GameManager::kBranchLevel) Suggest(BoosterType::Branch);
}

// Asking again for the booster that is already throbbing changes nothing, so repeated events do
// not restart the pulse or its sound. An idle suggestion leaves `_suggesting` empty, so a request
// for the same button does replace it.
void UIController::Suggest(BoosterType type) {
  if (IsOver(GameManager::Instance()) || _suggesting == type) return;
  // Must come before the assignment below, because Reset clears `_suggesting`.
  Reset();
  _suggesting = type;
  SoundManager::Instance().PlaySfxRewind("PopupClaimGift");
  // The enum value is the index into the buttons; `at` throws if the list is too short for it.
  _tween = AttentionPulse(_boosterTrans.at(static_cast<std::size_t>(type)), _duration);
  _tween.OnComplete([this] {
    _suggesting.reset();
    CanShowSuggestBooster = true;
  });
}

void UIController::SuggestRandomBooster() {
  if (PlayerData::HighestLevel.Get() < kFirstLevelWithIdleSuggestions) return;
  if (IsOver(GameManager::Instance())) return;
  // Stops the earlier loop, or two of them would count on the same `_cd`.
  _idleSuggestion.Stop();
  _idleSuggestion = Run(SuggestWhileIdle());
}

// Waits in steps of one second so that Reset can cut a wait short. With a wait of 15, a Reset at
// `_cd` 6 sets it to 15 and clears the flag; the next increment makes 16, the inner loop ends, no
// suggestion is shown, and a full new wait starts from 0.
Steps UIController::SuggestWhileIdle() {
  const GameManager& game = GameManager::Instance();
  while (true) {
    for (_cd = 0; _cd < _timeWait; ++_cd) co_await Seconds(1);
    // Ends the loop for good; only another SuggestRandomBooster starts it again.
    if (game.IsFullBoosterBranch()) co_return;
    if (CanShowSuggestBooster && !game.IsPause && !IsOver(game)) {
      Reset();
      // The last button is the undo, which is no help to a player who is stuck for an idea.
      const int chosen = Random::Range(0, static_cast<int>(_boosterTrans.size()) - 1);
      _tween = AttentionPulse(_boosterTrans[chosen], _duration);
    }
    // Opens the new wait as undisturbed, also undoing the false that Reset has just left.
    CanShowSuggestBooster = true;
  }
}

void UIController::Reset() {
  CanShowSuggestBooster = false;
  _cd = _timeWait;
  _tween.Kill();
  _suggesting.reset();
  for (const Ref<Node>& button : _boosterTrans) button->SetScale(1);
}

void UIController::RestoreData() { Run(Restore()); }

// Shows the loading animation while it waits for the leaderboard, then applies the score as the
// highest level, or tells the player why it could not.
Steps UIController::Restore() {
  PlayFabManager& backend = PlayFabManager::Instance();
  GlobalSetting::Instance().SetLoadingAnim(true);
  if (PlayFabManager::isLoadDataLeaderBoard) {
    backend.LoadDataLeaderboard();
  } else {
    co_await Seconds(kLoadedBoardsWait);
  }
  // Checks before each second, so data that is already there costs no wait, and gives up after
  // three seconds.
  for (int budget = kSecondsForBoards; !backend.isDataComplete() && budget > 0; --budget) {
    co_await Seconds(1);
  }
  GlobalSetting::Instance().SetLoadingAnim(false);

  int level = 0;
  if (!backend.isDataComplete()) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_no_internet"));
  } else if (!ParseValue(backend.myScore, level) || level < 1 || level > PlayerData::kLastLevel) {
    Log::Error("The leaderboard holds no level to restore");
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_not_connect_ranking"));
  } else {
    UIManager::Instance().ShowPatchButton(false);
    PlayerData::HighestLevel.Set(level);
    GameManager::Instance().LoadScene("Game");
  }
}

}  // namespace roost

/*
 * Runs an attempt at a level from loading to leaving. Creation picks the level record and its move
 * limit, the first activation readies ads, counters and events, and InitLevel counts the attempt
 * and starts the steps that lead to the deal. Those steps wait for both the record and the story,
 * which StoryController releases from outside. The remaining methods keep the state of the move in
 * progress, tell whether the board is at rest, and end the attempt by a replay or a return home.
 */
#include "level/board/game_manager.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "data/settings/setting_game_play.h"
#include "economy/balances/live.h"
#include "events/achievements/game_timer.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "events/save_bird/popup_level_target.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/popups/popup_internet_required.h"
#include "framework/screens/manager.h"
#include "framework/toasts/noti.h"
#include "level/bird/bird_controller.h"
#include "level/board/board_layout.h"
#include "level/board/level_records.h"
#include "level/board/state_game_controller.h"
#include "level/branch/tube.h"
#include "level/hud/ui_manager.h"
#include "level/lose/popup_continue.h"
#include "level/rules/progression.h"
#include "level/targets/in_game_level_target.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

constexpr float kDealDelay = 0.1;
/// The save-the-birds banner waits for the birds to settle on their branches.
constexpr float kTargetBannerDelay = 1;
/// Up to this level an attempt is given up without a question.
constexpr int kLastFreeExitLevel = 2;
constexpr int kReplayIQ = -3;

}  // namespace

ROOST_COMPONENT(GameManager);

void GameManager::Bind(Binder& bind) {
  bind.Field("stateGameController", _stateGameController);
  bind.Field("gameTimer", _gameTimer);
  bind.Field("branchContainer", _layout);
  bind.Field("bird", _birdTemplate);
  bind.Field("leaves", _leavesTemplate);
  bind.Handler("Redo", &GameManager::Redo);
  bind.Handler("Hint", &GameManager::Hint);
  bind.Handler("UnHint", &GameManager::UnHint);
  bind.Handler("AddBranch", &GameManager::AddBranch);
  bind.Handler("AddInstantBranch", &GameManager::AddInstantBranch);
  bind.Handler("RemoveCage", &GameManager::RemoveCage);
  bind.Handler("SkipTutorial", &GameManager::SkipTutorial);
  bind.Handler("Replay", &GameManager::Replay);
  bind.Handler("Home", &GameManager::Home);
}

void GameManager::OnCreate() {
  // This override takes the place of the base version, so the base's own work has to be called
  // for.
  SingletonComponent::OnCreate();
  ActionEvent::OnCheckLose.Subscribe(this, &GameManager::Lose);
  ActionEvent::OnInitLockedTube.Subscribe(this, &GameManager::InitLockedTube);
  ActionEvent::OnUpdateLockedTubeStatus.Subscribe(this, &GameManager::UpdateLockedTubeStatus);

  // Outside a challenge, highest level 5 reads index 4, while 0 and 1 both read index 0.
  const Level* record =
      IsChallengeMode() ? DataManager::GetChallengingLevel()
                        : DataManager::GetLevel(std::max(0, PlayerData::HighestLevel.Get() - 1));
  // Without a record, level keeps what it held, and StartLevel goes on waiting while
  // IsDataFormatted is false.
  if (record) level = *record;
  IsDataFormatted = record != nullptr;
  // This has to follow the copy above, since the budget is worked out from level.TotalMoves.
  LimitMoves = GetTotalMove();
}

void GameManager::OnFirstActive() {
  if (!GlobalSetting::NetworkRequirement()) PopupInternetRequired::Instance().Open();
  GlobalSetting::CurrentPopup = POPUP::NONE;
  IAAManager::LoadBanner();
  IAAManager::LoadAppOpen();
  IAAManager::LoadInter();
  IAAManager::LoadVideo();
  IAAManager::ShowBanner(true);

  ResetTimePlayStart();
  PlayerData::TotalPlay.Add(1);
  TempLuckyWheelAmount = LuckyWheelDataManager::LuckyWheelCurrentAmount.Get();
  LuckyWheelConst::OnLuckyWheelReset();
  DataManager::Live().UseLive();
  DataBirdRaceManager::EnterRaceLevel();
  GlobalSetting::isLevelTryHard = false;
  if (auto* ui = UIManager::Find(); ui && PlayerData::HighestLevel.Get() > kBranchLevel)
    ui->HandleTextButtonAddBranch(nullptr);
}

void GameManager::InitLevel() {
  // Counted before StartLevel runs, so a first attempt is seen there as 1 and not 0.
  PlayerData::TotalAttempt.Add(1);
  PlayerData::BoosterUsage = false;
  // At highest level 0 only the patch button is shown, and this call starts no deal.
  if (PlayerData::HighestLevel.Get() == 0) {
    if (auto* ui = UIManager::Find()) ui->ShowPatchButton(true);
    return;
  }
  Run(StartLevel());
}

Steps GameManager::StartLevel() {
  // The story may be released before or after this point. Both flags are tested as conditions, so
  // the order in which they are set does not matter.
  co_await Until([this] { return IsStorySkipped && IsDataFormatted; });
  UserData::AddPlay(true);
  UserData::UpdatePlayInSession(true);
  LevelRecords::FindEventBirds(*this);

  co_await Seconds(kDealDelay);
  DealWithSound();
  ActionEvent::OnSuggestRandomBooster();
  // The banner belongs to the first attempt only, so a retry goes without it.
  if (AppConfig::UnlockEventSaveBird() && InEventSaveBird && PlayerData::TotalAttempt.Get() == 1) {
    co_await Seconds(kTargetBannerDelay);
    PopupLevelTarget::Instance().Open(0, static_cast<int>(EventBirds.size()));
  }
}

StateGame GameManager::StateGame() const { return _stateGameController->StateGame; }

bool GameManager::IsChallengeMode() { return GlobalSetting::ModeGame == MODEGAME::CHALLENGE; }

float GameManager::BirdScale() const { return _layout->BirdScale(); }

// Tells whether nothing on the board is under way. IsMoving blocks only together with a
// PrevBranch, so either one alone does not count as a move. The branches are asked last, and an
// empty list of them passes.
bool GameManager::IsSettled() const {
  return StateGame() == StateGame::PLAYING && !IsOver() && !_isBetweenWaves &&
         !(IsMoving && PrevBranch) &&
         std::ranges::all_of(Branches, [](const auto& branch) { return branch->IsSettled(); });
}

int GameManager::GetTotalMove() const {
  return Rules::MoveBudget(PlayerData::HighestLevel.Get(), level.TotalMoves);
}

int GameManager::GetBonusMoves() { return Rules::BonusMoves(PlayerData::HighestLevel.Get()); }

void GameManager::SetMoved(int moved) {
  _moved = moved;
  // With a limit of 20, 22 moves report 0 left instead of -2, while _moved keeps the 22.
  ActionEvent::OnCountMoveLimit(std::max(0, LimitMoves - moved));
}

// Forgets the move in progress. Both fields are cleared together, because IsSettled reads them as
// a pair.
void GameManager::CanMove() {
  PrevBranch = nullptr;
  IsMoving = false;
}

void GameManager::AddPrevMove(Tube& from, Tube& to) { prevMoves.Add(from, to); }

void GameManager::UnHoldingBirds() {
  // HoldingBird is emptied before BirdCountDown is called, so code reached from that call already
  // finds no bird held.
  if (HoldingBird) std::exchange(HoldingBird, nullptr)->CurrentBranch->BirdCountDown();
}

// Returns true when the action is refused, after telling the player why. The unlock level itself
// is allowed: for 5, level 5 passes and level 4 gets the notice.
bool GameManager::RefuseBelow(int unlockLevel) {
  if (PlayerData::HighestLevel.Get() >= unlockLevel) return false;
  Noti::Instance().ShowNoti(GameLanguage::Get("txt_unlock_bird_at_level", unlockLevel));
  return true;
}

void GameManager::Replay() {
  // The level is checked first, so a player below it gets the notice even when the game is over.
  if (RefuseBelow(kReplayLevel) || IsOver()) return;
  // From level 3 on the popup takes over and nothing below runs. At level 2 or lower the attempt
  // is booked as a retry and the scene reloads straight away.
  if (PlayerData::HighestLevel.Get() > kLastFreeExitLevel) {
    // The last argument is true only when the lives allow no further play, whereas Home always
    // passes true.
    PopupContinue::Instance().Show(false, LoseType::GameOver, !DataManager::Live().CanPlay());
    return;
  }
  ActionEvent::OnUpdateQuest("RetryLevel", 1);
  ActionEvent::OnUpdateAchiviement("Try Hard", 1);
  PlayerData::UpdateIQ(kReplayIQ);
  // The play time is brought up to date before the scene that holds this attempt is replaced.
  UpdateTimePlay();
  LoadScene("Game");
}

void GameManager::Home() {
  if (IsOver()) return;
  if (PlayerData::HighestLevel.Get() > kLastFreeExitLevel) {
    PopupContinue::Instance().Show(false, LoseType::GameOver, true);
    if (auto* settings = SettingGamePlay::Find()) settings->OffSetting();
    return;
  }
  ActionEvent::OnUpdateTotalDieWinStreak();
  // Marked as lost before the load, so IsSettled is false from here on.
  _stateGameController->StateGame = StateGame::LOSE;
  UpdateTimePlay();
  LoadScene("Home");
}

void GameManager::LoadScene(const std::string& name) { Manager::Load(name); }

void GameManager::ShowTargetBird(int birdIndex, int branchSlots) {
  // The panel is optional, and without one the call does nothing.
  if (auto* panel = InGameLevelTarget::Find()) panel->OnShow(birdIndex, branchSlots);
}

void GameManager::CompleteTargetBird(Tube& tube, int birdIndex, int branchSlots,
                                     Action onComplete) {
  auto* panel = InGameLevelTarget::Find();
  // onComplete is handed to the panel, so with no panel it is not run.
  if (panel) panel->OnComplete(tube, birdIndex, branchSlots, std::move(onComplete));
}

void GameManager::UpdateBoosterUsage() const {
  // Passes the current booster usage on to analytics, which keeps a value of its own and has to be
  // told again after a change.
  GlobalEventManager::Instance().BoosterUsage = BoosterUsage();
}

}  // namespace roost

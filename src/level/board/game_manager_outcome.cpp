// The end of a wave, the win and the loss.

#include "data/player/player_data.h"
#include "data/settings/setting_game_play.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/star_controller.h"
#include "events/achievements/game_timer.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "level/board/game_manager.h"
#include "level/board/level_records.h"
#include "level/branch/tube.h"
#include "level/hud/ui_controller.h"
#include "level/hud/ui_manager.h"
#include "level/lose/popup_continue.h"
#include "level/tutorial/tutorial_manager.h"
#include "level/win/popup_logo_game.h"
#include "level/win/popup_noti_wave.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

// Counted on top of the delay that `CheckWin` is given: a delay of 0.5 brings `Win` 3 seconds
// after the last branch is sorted.
constexpr float kPauseBeforeWin = 2.5;
constexpr float kWinAnimationTime = 1.5;
constexpr float kSkipDelay = 0.25;
constexpr float kSkippedBranchOutDelay = 1.25;
constexpr float kPauseBeforeLoss = 2;
constexpr int kLossIQ = 10;
/// Every move saved on this many scores.
constexpr int kMovePar = 20;

// On the other level types a loss sets `isLevelTryHard`. A win clears it only on these two.
bool IsEasyLevel() {
  return GlobalSetting::TagLevelType == TAGLEVEL::NORMAL ||
         GlobalSetting::TagLevelType == TAGLEVEL::EASY;
}

int BannerPicture(LoseType loseType) {
  if (loseType == LoseType::OutOfMove) return 0;
  return loseType == LoseType::OutOfTime ? 1 : 2;
}

}  // namespace

// The wave is done when as many branches are complete as its birds can fill: 24 birds at 4 slots
// need `filledTube` to be 6. The capacity is tested first, which keeps the division away from
// zero.
void GameManager::CheckWin(float delayTime) {
  if (IsWon || BranchMaxSlot() <= 0 || filledTube != TotalBirds / BranchMaxSlot()) return;
  // Input stays blocked through the pause that follows. `NextWave` lifts the block after a wave,
  // and `Win` after a level.
  Noti::Instance().DisplayBlock(true);
  // Waves count from 0, so of three waves 0 and 1 lead to the next one and 2 ends the level.
  WaveNumber < level.WaveCount() - 1 ? EndWave(delayTime) : EndLevel(delayTime);
}

void GameManager::EndWave(float delayTime) {
  // `TotalBirds` keeps the old wave's number until the next deal, so without this reset another
  // `CheckWin` during the pause would end the wave a second time.
  filledTube = 0;
  // The stored moves name branches that are about to be dealt afresh, so an undo must not reach
  // back across waves.
  ClearPrevMove();
  _isBetweenWaves = true;
  ActionEvent::OnChangeStateGamePlay(StateGame::NEXT_WAVE);
  const Action announce =
      Owned([delayTime] { PopupNotiWave::Instance().Show(StateWave::CompleteWave, delayTime); });
  After(delayTime, [announce] { IAAManager::ShowInter(announce, AdLocation::GameWaveCleared); });
}

void GameManager::EndLevel(float delayTime) {
  // Set now, though `Win` runs seconds later: `IsOver` then turns away the boosters and any loss
  // that falls into the pause.
  IsWon = true;
  ActionEvent::OnChangeStateGamePlay(StateGame::WIN);
  if (auto* ui = UIController::Find()) ui->Reset();
  if (auto* ui = UIManager::Find()) ui->ShowButtonSkipTutorial(false);
  After(delayTime + kPauseBeforeWin, [this] { Win(); });
  // Reported here and not in `Win`, so that the timer's condition is read when the level is
  // solved, without the pause.
  ActionEvent::OnUpdateProcessWithConditionsAchiviement(Const::Fast_and_Furious, 1,
                                                        _gameTimer->ConditionTimer());
}

void GameManager::SkipTutorial() {
  // Setting `IsWon` below also makes a second press return here, so `Win` is scheduled once.
  if (PlayerData::HighestLevel.Get() > 1 || IsWon) return;
  IsWon = true;
  ActionEvent::OnHideNotiCheckCanMove();
  UnHoldingBirds();
  BranchOutDelayTime = kSkippedBranchOutDelay;
  if (auto* tutorial = TutorialManager::Find()) tutorial->DeativeHand();
  if (auto* ui = UIManager::Find()) ui->ShowButtonSkipTutorial(false);
  After(kSkipDelay, [this] { Win(); });
}

void GameManager::Win() {
  Noti::Instance().DisplayBlock(false);
  if (auto* tutorial = TutorialManager::Find()) tutorial->HideTutorialText();
  // Must come before `HighestLevel` is read below, which therefore sees the level that the player
  // has moved on to.
  UpdateUserData();
  if (IsEasyLevel()) GlobalSetting::isLevelTryHard = false;
  if (auto* ui = UIManager::Find()) ui->HideTopMenu();

  if (IsChallengeMode() || PlayerData::HighestLevel.Get() > 1) {
    PopupNotiWave::Instance().Show(StateWave::WinAtFirstTry, 0,
                                   [] { PopupLogoGame::Instance().Show(); });
    if (auto* settings = SettingGamePlay::Find()) settings->OffSetting();
  } else {
    StarController::EarnStar(1);
    ActiveAnimWin();
  }
}

void GameManager::UpdateUserData() {
  DataBirdRaceManager::ScoreWin();
  DataBirdRaceManager::LeaveRaceLevel();
  UpdateTimePlay();
  UpdateBoosterUsage();
  // Last, because it moves the player on: the calls above run while `HighestLevel` and
  // `TotalAttempt` still belong to the level just played.
  LevelRecords::CountWin(*this);
}

void GameManager::ActiveAnimWin() {
  ActionEvent::OnWinGamePlay();
  if (auto* ui = UIManager::Find()) ui->HideButton();
  After(kWinAnimationTime, [] { ActionEvent::OnWinBirdRace(); });
}

// Hands the rules a snapshot of every branch, the extra ones included, so adding a branch can turn
// a lost board into a playable one.
bool GameManager::CheckLose() const {
  std::vector<Rules::Branch> board;
  for (const Ref<Tube>& branch : Branches) board.push_back(branch->View());
  return Rules::NoMoveLeft(board, BranchMaxSlot());
}

void GameManager::Lose() {
  // Between two waves the old board is cleared and the new one is not dealt yet, so having no move
  // there means nothing.
  if (IsWon || _isBetweenWaves || !CheckLose()) return;
  ShowPopupOutOfMove(kPauseBeforeLoss, false, 0, LoseType::GameOver);
  // Raised after the call above, which raises `PAUSE` at once, so that `LOSE` is the state that
  // stands.
  ActionEvent::OnChangeStateGamePlay(StateGame::LOSE);
}

void GameManager::ShowPopupOutOfMove(float delayTime, bool isOverNumLimit, int index,
                                     LoseType loseType) {
  // A level already lost or won takes no further loss, so the records below count each loss once
  // until `SetIsLose(false)` plays on.
  if (IsOver()) return;
  if (_isBetweenWaves) {
    // Kept with its arguments until `NextWave` has dealt. A later loss in the same gap replaces
    // it.
    _pendingLoss = [=, this] { ShowPopupOutOfMove(delayTime, isOverNumLimit, index, loseType); };
    return;
  }
  ActionEvent::OnChangeStateGamePlay(StateGame::PAUSE);
  Noti::Instance().DisplayBlock(true);
  if (!IsEasyLevel()) GlobalSetting::isLevelTryHard = true;
  SetIsLose(true);
  UpdateTimePlay();
  UpdateBoosterUsage();
  LevelRecords::CountLoss();
  Log::Info("You Lose!!!");
  After(delayTime, [=, this] { OfferToPlayOn(isOverNumLimit, loseType); });
}

void GameManager::OfferToPlayOn(bool isOverNumLimit, LoseType loseType) {
  Noti::Instance().DisplayBlock(false);
  SoundManager::Instance().PlaySfxRewind("OutOfMove");
  UnHoldingBirds();
  const Action offer = Owned([isOverNumLimit, loseType] {
    PopupContinue::Instance().Show(isOverNumLimit, loseType, true);
    SoundManager::Instance().PlaySfxRewind("Popup");
  });
  Noti::Instance().ShowOutoMove(BannerPicture(loseType), offer);
}

void GameManager::SetIsLose(bool lost) {
  // The IQ moves only when the state changes. A loss takes 10 and playing on gives the 10 back; a
  // repeated call with the same value moves nothing.
  if (lost != _isLose) PlayerData::UpdateIQ(lost ? -kLossIQ : kLossIQ);
  _isLose = lost;
  if (!lost) ActionEvent::OnChangeStateGamePlay(StateGame::PLAYING);
}

// With `HighestLevel` at 5 a saved move is worth 4, so a level done in 12 moves gives (20 - 12) *
// 4 = 32. Beyond the par the gain is a flat 4.
int GameManager::ScoreGain() const {
  const int perMove = PlayerData::HighestLevel.Get() - 1;
  return _moved > kMovePar ? perMove : (kMovePar - _moved) * perMove;
}

int GameManager::SumScore() {
  // Each call adds the gain again, so it belongs to a win once. The sum stops at the largest int
  // instead of wrapping round.
  _totalScore = SaturatingAdd(_totalScore, ScoreGain());
  Prefs::SetInt("SumScore", _totalScore);
  PlayerData::TotalScore.Set(_totalScore);
  PlayerData::WeeklyScore.Add(ScoreGain());
  return _totalScore;
}

}  // namespace roost

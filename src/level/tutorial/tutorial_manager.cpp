/*
 * Runs the lessons from two sides. Begin is a coroutine that waits for the level to start, picks a
 * lesson by the player's level and leaves the booster intro for last; the other public methods
 * react to taps, moves and waves. They meet in shared state: step2Done and step2_1 tell delayed
 * steps that the player is already ahead, _isExplainingCage tells whether the panel holds the cage
 * message, and _handComing is a hand still on its way, which DeativeHand cancels.
 */
#include "level/tutorial/tutorial_manager.h"

#include <algorithm>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "level/branch/tube.h"
#include "level/hud/ui_manager.h"
#include "level/tutorial/attention_controller.h"
#include "level/tutorial/lesson_popups.h"
#include "level/tutorial/popup_tut_play_game.h"
#include "level/tutorial/tutorial_hand.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kGuidedLevel = 1;
constexpr int kCageLevel = 2;
constexpr int kWaveWithMarkers = 1;
/// The first wave has a lone bird, and three who fly over to it.
constexpr int kLoneBird = 1;
constexpr int kThreeFriends = 3;

/// Long enough for a wave's birds to land.
constexpr float kSettleTime = 1.5;
constexpr float kHandPause = 0.2;
constexpr float kLevel2FirstHandDelay = 1;
constexpr float kLevel2SecondHandDelay = 0.3;
constexpr float kLevel3HandDelay = 0.1;
constexpr float kLettersPerSecond = 30;

/// Counts moves, so it holds before the cage's own picture opens.
bool AnyCage() {
  return std::ranges::any_of(GameManager::Instance().Branches,
                             [](const Ref<Tube>& branch) { return branch->MovesToUnlock() > 0; });
}

/// Null when no branch passes.
Ref<Tube> RandomBranch(bool (*passes)(const Tube&)) {
  // A copy, so that erasing the branches that fail leaves the game's own list whole.
  std::vector<Ref<Tube>> branches = GameManager::Instance().Branches;
  std::erase_if(branches, [passes](const Ref<Tube>& branch) { return !passes(*branch); });
  return branches.empty() ? nullptr : Random::Pick(branches);
}

}  // namespace

ROOST_COMPONENT(TutorialManager);

void TutorialManager::Bind(Binder& bind) {
  bind.Field("tutorialMessage", _tutorialMessage);
  bind.Field("tut1Text", _tut1Text);
  bind.Field("hand", _hand);
  bind.Field("positionHand", _positionHand);
  bind.Field("btnBack", _btnBack);
  bind.Field("btnMoreBranch", _btnMoreBranch);
  bind.Field("btnHint", _btnHint);
  bind.Field("attentionTemplate", _attentionTemplate);
  bind.Field("attentionPos", _attentionPos);
  bind.Handler("OnClickHowToPlay", Action(OnClickHowToPlay));
}

void TutorialManager::OnCreate() {
  SingletonComponent::OnCreate();
  ActionEvent::OnShowNotiCheckCanMove.Subscribe(this, &TutorialManager::NotiCheckCanMoveTut);
}

Steps TutorialManager::Begin() {
  co_await Until([] { return GameManager::Instance().IsStorySkipped; });
  co_await Seconds(kSettleTime);
  const int level = PlayerData::HighestLevel.Get();
  // Level 1 ends here, so neither the cage message nor the booster intro follows its lesson.
  if (level == kGuidedLevel) co_return Tut1Step1();
  if (level == kCageLevel) ShowTutorialBirdCage();
  co_await Seconds(kSettleTime);
  // One lesson at a time: the booster intros wait for the cages to open, and for a board at rest.
  if (_isExplainingCage) {
    // Ends when another message has replaced this one or it was hidden, or when no branch is left
    // with moves to unlock.
    co_await Until([this] { return !_isExplainingCage || !AnyCage(); });
    HideTutorialBirdCage();
    co_await Seconds(kSettleTime);
  }
  const auto won = [] { return GameManager::Instance().IsWon; };
  co_await Until([won] { return won() || GameManager::Instance().IsSettled(); });
  // A level won first leaves them to the next one.
  if (!won()) ShowTutModeGame();
}

void TutorialManager::ShowTutModeGame() {
  if (DataManager::UserTutorialData.isShowTutTimeLimit) return;
  PlayerEvents::EvtShowTutorialBooster();
  DataManager::SetTutTimeLimit();
}

void TutorialManager::BeginWave(int wave) {
  if (PlayerData::HighestLevel.Get() == kGuidedLevel) {
    // Waves count from 0, so 1 is the second wave.
    if (wave == 1) Tut1Step4();
    if (wave == 2) Tut1Step5();
  }
  ShowTutorialBirdSlotNumber();
  // Switched on again for each wave, in case it was switched off during the last one.
  ActiveNotiCheckCanMoveTut(true);
}

// Level 1

void TutorialManager::Tut1Step1() {
  UIManager::Instance().ShowButtonSkipTutorial(true);
  // A quick player is ahead of the lesson already.
  if (step2Done) return;
  PlaceHandOnBranch(1);
  Say("tut_gameplay_1");
  _hand->Bob();
}

bool TutorialManager::AcceptsFirstWaveTap(const Tube& branch) {
  // The refused count changes with the step. At first the lone bird's branch is turned away and
  // the three friends pass; once step2Done is set, the three are turned away and the lone bird
  // passes.
  if (branch.BirdCount() == (step2Done ? kThreeFriends : kLoneBird)) return false;
  if (!step2Done) {
    Tut1Step2();
  } else if (branch.BirdCount() == kLoneBird) {
    HideTutorial();
  }
  return true;
}

void TutorialManager::Tut1Step2() {
  // Must come first: it stops _handComing and hides the hand, which would undo the lines below.
  Explain("tut_gameplay_2");
  PlaceHandOnBranch(0);
  _handComing = After(kHandPause, [this] { _hand->Bob(); });
  // Also stops Tut1Step1 from putting the first message back when a quick tap comes during Begin's
  // wait.
  step2Done = true;
}

void TutorialManager::NotiCheckCanMoveTut() {
  const GameManager& game = GameManager::Instance();
  if (PlayerData::HighestLevel.Get() != kGuidedLevel || game.WaveNumber != kWaveWithMarkers) return;
  // There is nothing to mark while no branch is picked, and no marks are set during a hint.
  if (!_canShowNotiCheckMoveTut || game.IsHint || !game.FirstBranch) return;

  const Tube& picked = *game.FirstBranch;
  const int run = Rules::TopRun(picked.BirdTypes);
  for (const Ref<Tube>& branch : game.Branches) {
    if (branch == &picked || !branch->IsLiveBranch()) continue;
    // An empty branch takes any run. Otherwise the last birds must be of one kind and the whole
    // run must fit: with 4 slots, a run of 2 may join 2 birds (4 >= 4) but not 3 (4 >= 5 fails).
    const bool takesRun =
        branch->isBranchEmty() || (branch->GetLastTypeBird() == picked.GetLastTypeBird() &&
                                   branch->Slot >= run + branch->BirdCount());
    // The two flags are never both set: CheckDone counts only where the run cannot land.
    branch->InitNotiCheck(takesRun, !takesRun && branch->CheckDone());
  }
}

// Later levels

void TutorialManager::ShowTutorialBirdCage() {
  if (!AnyCage()) return;
  Say("tut_gameplay_7");
  // Set after Say, which clears it.
  _isExplainingCage = true;
}

void TutorialManager::HideTutorialBirdCage() {
  // Every move on a board without cages ends up here, and must leave other messages alone.
  if (_isExplainingCage) HideTutorialText();
}

void TutorialManager::Tut2Step1() {
  Say("tut_gameplay_5");
  PlaceHandOnBranch(0);
  ShowLevel2HandAfter(kLevel2FirstHandDelay);
}

void TutorialManager::Tut2Step1_2() {
  // Explain also cancels a hand still coming from Tut2Step1, so only the timer started below can
  // show it.
  Explain("tut_gameplay_3");
  PlaceHandOnBranch(2);
  step2Done = true;
  ShowLevel2HandAfter(kLevel2SecondHandDelay);
}

void TutorialManager::ShowLevel2HandAfter(float delay) {
  _handComing = After(delay, [this] {
    // Tested when the delay is over, since the hand may have been dismissed in the meantime.
    if (!step2_1) _hand->Show();
  });
}

void TutorialManager::TutHandLv3() {
  const Ref<Tube> empty = RandomBranch([](const Tube& branch) { return branch.isBranchEmty(); });
  if (!empty) return;
  _handComing = After(kLevel3HandDelay, [this, empty] {
    // Looked at after the delay, when the step may be done or the branch gone.
    if (step2Done || !empty) return;
    _hand->PlaceOn(empty->GetNode());
    _hand->Show();
  });
}

void TutorialManager::ShowTutorialBirdSlotNumber() {
  // A pointer left from the wave before goes, together with its message.
  if (_attentionController) {
    _attentionController->GetNode().Destroy();
    HideTutorialText();
  }
  const UserTutorialData& seen = DataManager::UserTutorialData;
  if (seen.isAttentionFiveBird && seen.isAttentionSixBird) return;
  After(kSettleTime, [this] { ShowAttention(); });
}

void TutorialManager::ShowAttention() {
  // One random branch speaks for the wave: if it holds 4 birds, or a number already explained,
  // nothing is shown.
  _currentBranch = RandomBranch([](const Tube& branch) { return !branch.isBranchEmty(); });
  if (!_currentBranch) return;

  const UserTutorialData& seen = DataManager::UserTutorialData;
  const int birds = _currentBranch->BirdCount();
  if (birds == 5 && !seen.isAttentionFiveBird) {
    Say("txt_attention_five_birds");
  } else if (birds == 6 && !seen.isAttentionSixBird) {
    Say("txt_attention_six_birds");
  } else {
    return;
  }
  _attentionController =
      _attentionTemplate.Instantiate<AttentionController>(_currentBranch->GetNode());
  _attentionController->SetPos(_attentionPos.x, _attentionPos.y);
  _attentionController->Button().onClick.Add(this, "HideTutAttention",
                                             [this] { HideTutAttention(); });
}

void TutorialManager::HideTutAttention() {
  _attentionController->Hide();
  // The pointer's button takes the tap meant for the branch, so the click is passed on.
  _currentBranch->OnClick();
  HideTutorialText();
  // Five and six are recorded apart, so seeing one lesson leaves the other still to come.
  if (_currentBranch->BirdCount() == 6) DataManager::SetTutAttentionSixBird();
  if (_currentBranch->BirdCount() == 5) DataManager::SetTutAttentionFiveBird();
}

// The hand and the panel

void TutorialManager::PlaceHandOnBranch(int index) {
  const std::vector<Ref<Tube>>& branches = GameManager::Instance().Branches;
  // On a board of 2 branches, index 2 is logged and the hand is not moved.
  if (index >= std::ssize(branches)) return Log::Error("The tutorial's branch is not on the board");
  _hand->PlaceOn(branches[index]->GetNode());
}

void TutorialManager::DeativeHand() {
  // Without this, a hand still waiting for its delay would appear after being sent away.
  _handComing.Stop();
  _hand->Hide();
}

void TutorialManager::HideTutorialHand() {
  After(kHandPause, [this] { DeativeHand(); });
}

void TutorialManager::StopMoveHand() { _hand->StopDemonstration(); }

void TutorialManager::Say(std::string_view key) {
  // Any message takes the panel over from the cage lesson, and clearing the flag lets Begin stop
  // waiting for the cages.
  _isExplainingCage = false;
  _tut1Text->SetKey(std::string(key));
  _tutorialMessage->SetActive(true);
  _tutorialMessage->Play("Say");
}

void TutorialManager::Explain(std::string_view key) {
  DeativeHand();
  Say(key);
}

void TutorialManager::HideTutorialText() {
  _isExplainingCage = false;
  _tutorialMessage->SetActive(false);
}

void TutorialManager::HideTutorial() {
  DeativeHand();
  HideTutorialText();
}

void TutorialManager::ChangeText(const std::string& endValue, Label& textDialog) {
  // Holds only a reference to the label, which is why the tween is given the label as its owner.
  const auto write = [&textDialog](const std::string& text) { textDialog.SetText(text); };
  // The time grows with the text, so the typing speed stays the same: 60 one-byte letters take 2
  // seconds.
  Tweens::Text(endValue, static_cast<float>(endValue.size()) / kLettersPerSecond, write)
      .SetEase(Ease::Linear)
      .SetOwner(&textDialog);
}

// Popups

void TutorialManager::DisplayHowToPlay() {
  if (!DataManager::UserTutorialData.isShowTutHowTo) OnClickHowToPlay();
}

// Opens the popup whether or not it has been seen; only DisplayHowToPlay checks the flag.
void TutorialManager::OnClickHowToPlay() { PopupTutPlayGame::Instance().Show(); }

void TutorialManager::ShowTutGameLoop() { PopupTutGameLoop::Instance().Show(); }

void TutorialManager::ShowPopupTutGameToot() { PopupTutCollectShard::Instance().Show(); }

}  // namespace roost

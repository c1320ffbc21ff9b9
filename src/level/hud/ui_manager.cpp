/*
 * Runs the fixed parts of the level screen: title, wave dots, button row and hint panel. OnCreate
 * subscribes to game events and measures the board and the screen; OnFirstActive then chooses what
 * to show from the player's highest level and the config. Two step routines run alongside: one
 * polls the undo button's state until the level is won, the other finishes putting the hint panel
 * away. `_showHintTutorial` links the hint to the title, whose colour depends on it, and to
 * HideButton, which closes an open hint.
 */
#include "level/hud/ui_manager.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/settings/popup_setting.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "home/screen/d_home.h"
#include "level/board/game_manager.h"
#include "level/boosters/booster_manager.h"
#include "level/hud/button_row.h"
#include "level/hud/drifting_sky.h"
#include "level/hud/hud_rules.h"
#include "level/hud/process_wave_controller.h"
#include "level/hud/side_tab.h"
#include "level/tutorial/popup_tutorial.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/core/device.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

using Entry = ButtonRow::Entry;

constexpr float kUndoPollDelay = 0.5;
constexpr float kUndoPollInterval = 0.1;
constexpr float kDimmedAlpha = 0.5;

constexpr float kBoardShiftTime = 0.2;
constexpr float kHintLeaveTime = 0.4;

// Switches off all seven balance displays by event, without knowing who draws them.
void HideBalances() {
  ActionEvent::OnDisplayBalanceLive(false);
  ActionEvent::OnDisplayBalanceCoin(false);
  ActionEvent::OnDisPlayBalanceStar(false);
  ActionEvent::OnDisplayBalanceToken(false);
  ActionEvent::OnDisplayBalanceCrown(false);
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnDisplayBalanceAdTicket(false);
}

// The mode decides before the level does, so a challenge at level 1 is titled as a challenge and
// not as the tutorial. In other modes level 1 gives the tutorial title, and level 7 gives the
// level text with 7 filled in.
std::string LevelTitle() {
  if (GlobalSetting::ModeGame == MODEGAME::QUEST_HIDDEN)
    return GameLanguage::Get("txt_hidden_quest");
  if (GlobalSetting::ModeGame == MODEGAME::CHALLENGE) return GameLanguage::Get("btn_challenge");
  const int level = PlayerData::HighestLevel.Get();
  return level > 1 ? GameLanguage::Get("txt_level_targets", level)
                   : GameLanguage::Get("txt_tutorial");
}

}  // namespace

ROOST_COMPONENT(UIManager);

// The strings are the keys by which values are bound and need not match the members:
// "positionHand" fills `_tutorialPointer` and "driftingSky" fills `_sky`. Renaming a member leaves
// its key alone.
void UIManager::Bind(Binder& bind) {
  bind.Field("top", _top);
  bind.Field("bottom", _bottom);
  bind.Field("hiddenTop", _hiddenTop);
  bind.Field("topItems", _topItems);
  bind.Field("home", _home);
  bind.Field("help", _help);
  bind.Field("levelInfo", _levelInfo);
  bind.Field("levelInfoMoonFestival", _levelInfoMoonFestival);
  bind.Field("levelText", _levelText);
  bind.Field("tagLevel", _tagLevel);
  bind.Field("processWayController", _processWayController);
  bind.Field("colorInDark", _colorInDark);
  bind.Field("colorInLight", _colorInLight);
  bind.Field("row", _row);
  bind.Field("buttons", _buttons);
  bind.Field("positionHand", _tutorialPointer);
  bind.Field("patchButton", _patchButton);
  bind.Field("driftingSky", _sky);
  bind.Field("hint", _hint);
  bind.Field("branchContainer", _branchContainer);
  bind.Field("boardShift", _boardShift);
  bind.Field("buttonRemoveCage", _buttonRemoveCage);
  bind.Field("buttonAddBranch", _buttonAddBranch);
  bind.Field("textButtonAddBranch", _textButtonAddBranch);
  bind.Field("addBranchLock", _addBranchLock);
  bind.Field("labelLastMoves", _labelLastMoves);
  bind.Field("textLastMoves", _textLastMoves);
  bind.Field("buttonSkipTutorial", _buttonSkipTutorial);
  bind.Handler("ShowPopupSetting", &UIManager::ShowPopupSetting);
  bind.Handler("ClickOnFirstTryReward", &UIManager::ClickOnFirstTryReward);
  bind.Handler("OpenTutorialMoves", &UIManager::OpenTutorialMoves);
  bind.Handler("ClickOnHiddenUITop", &UIManager::ClickOnHiddenUITop);
}

void UIManager::OnCreate() {
  SingletonComponent::OnCreate();
  ActionEvent::OnShowTutAttention.Subscribe(this, &UIManager::OnActiveButton);
  // A frame later, when the level controller has heard the same event.
  const auto updateOffersSoon = [this] { After(0, [this] { UpdateOffers(); }); };
  ActionEvent::OnInitLockedTube.Subscribe(this, updateOffersSoon);
  ActionEvent::OnUpdateLockedTubeStatus.Subscribe(this, updateOffersSoon);
  // The warning is no longer true once the moves are spent or the level is won.
  ActionEvent::OnCountMoveLimit.Subscribe(this, [this](int movesLeft) {
    // Does nothing if the label is not in, since SideTab ignores a slide out in that state.
    if (movesLeft <= 0) _labelLastMoves->SlideOut();
  });
  ActionEvent::OnChangeStateGamePlay.Subscribe(this, [this](StateGame state) {
    if (state == StateGame::WIN) _labelLastMoves->SlideOut();
  });
  ActionEvent::OnChangeScene(SCENE::GAME_PLAY);
  // Must be read before the first ShiftBoard, which measures both of its positions from here.
  _boardRestingY = _branchContainer->anchoredPosition.y;
  const Device::ScreenMetrics screen = Device::Screen();
  IsResolution = HudRules::IsShortScreen(screen.pixels.y, screen.dpi);
}

void UIManager::OnFirstActive() {
  const AppConfig& config = AppConfig::Instance();
  _top->SetActive(!config.IsDeactiveUI);
  _bottom->SetActive(!config.IsDeactiveUI);
  _hiddenTop->SetActive(config.IsDeactiveUI);
  HideBalances();
  UpdateLevelText();
  _row->Stow();

  const int level = PlayerData::HighestLevel.Get();
  if (level < config.LevelShowButtons) return;
  BringInButtons();
  _help->SetActive(true);
  _home->SetActive(level >= config.LevelCanGoHome);
  // The polling is started only for players who have reached the undo's level.
  if (level >= GameManager::kUndoLevel) Run(DimUndoWhileUseless());
}

// The top bar

void UIManager::UpdateLevelText() {
  ColourTitle();
  _levelText->SetText(LevelTitle());
}

// White wins over the theme while a hint is showing, so this must run after each change of
// `_showHintTutorial`.
void UIManager::ColourTitle() {
  const Color themed = PlayerData::IdTheme.Get() != 0 ? _colorInDark : _colorInLight;
  _levelText->color = _showHintTutorial ? kWhite : themed;
}

void UIManager::HideTopMenu() {
  for (const Ref<Node>& item : _topItems) item->SetActive(false);
}

void UIManager::UpdateLevelInfo() {
  const bool isFestival = DHome::IsMoonFestival();
  _levelInfoMoonFestival->SetActive(isFestival);
  _levelInfo->SetActive(!isFestival);
}

// A tag without a key still activates the label, but with empty text.
void UIManager::ActiveTagLv(int index) {
  const std::string_view key = HudRules::DifficultyKey(GlobalSetting::TagLevelType, index);
  _tagLevel->SetText(key.empty() ? "" : GameLanguage::Get(key));
  _tagLevel->SetActive(true);
}

// Spawns the dots before lighting the first one, as ActiveWave rejects an index without a dot. For
// three waves it adds three dots and lights index 0. Each call adds to the row and does not clear
// it.
void UIManager::DisplayWave(int sumWave) {
  for (int wave = 0; wave < sumWave; ++wave) _processWayController->SpwanItem();
  ActiveNextWave(0);
}

void UIManager::ActiveNextWave(int wave) { _processWayController->ActiveWave(wave); }

// The bottom row

void UIManager::BringInButtons() {
  _row->ActivateAll();
  SecquenceButtonHint();
  GameManager::Instance().CanClickOnAddBranch = true;
  if (_row->IsActive()) _row->MoveIn();
}

// Also clears away what belongs to the row: the pointer, the tutorial's hand if there is a
// tutorial, and an open hint.
void UIManager::HideButton() {
  TurnOffTus();
  if (auto* tutorial = TutorialManager::Find()) tutorial->DeativeHand();
  if (_showHintTutorial) HideHint();
  if (_row->IsActive()) _row->MoveOut();
}

void UIManager::ShowReplayButton() { (*_row)[Entry::Replay].SetActive(true); }

void UIManager::SecquenceButtonHint() {
  BoosterManager::Instance().ShowHintPrice(PlayerData::HintNumber.Get());
  (*_row)[Entry::Hint].SetActive(true);
}

void UIManager::SecquenceButonShow() {
  BoosterManager& boosters = BoosterManager::Instance();
  boosters.UpdateRedoText(PlayerData::RedoNumber.Get());
  (*_row)[Entry::Branch].SetActive(true);
  boosters.UpdateBranchAmount(PlayerData::BranchNumber.Get());
}

void UIManager::OnActiveButton(bool value) {
  for (const Ref<Button>& button : _buttons) button->interactable = value;
}

// Polls about ten times a second instead of listening for moves, so the button may lag behind the
// board by about a tenth of a second. The loop ends once the level is won.
Steps UIManager::DimUndoWhileUseless() {
  const GameManager& game = GameManager::Instance();
  Group& undo = (*_row)[Entry::Undo].GetOrAdd<Group>();
  co_await Seconds(kUndoPollDelay);
  while (!game.IsWon) {
    // Birds in flight take no undo, but only an empty history is shown: dimming the button after
    // every move would make it blink as though it were used up.
    const bool hasMoves = !game.prevMoves.empty();
    // During a move with some history the button refuses input but keeps full opacity; with no
    // history it is both disabled and dimmed to half.
    undo.interactable = hasMoves && !game.IsMoving;
    undo.alpha = hasMoves ? 1 : kDimmedAlpha;
    co_await Seconds(kUndoPollInterval);
  }
}

// The hint panel

void UIManager::ShowHint() {
  // A hint armed while the last one's panel is leaving must not be put away with it.
  _hintLeaving.Stop();
  // Stopping the routine also skips its lowering of the board, which suits the raise that follows
  // here.
  _showHintTutorial = true;
  ShiftBoard(true);
  ColourTitle();
  _hint->SetActive(true);
  _hint->Play("Activate");
  if (auto* tutorial = TutorialManager::Find()) tutorial->HintTutorial();
}

// Safe to call twice: the exchange clears the flag, so a second call returns before it could
// replay the clip or start another PutHintAway. The title takes its theme colour back at once,
// while the panel stays active for its leaving clip.
void UIManager::HideHint() {
  if (!std::exchange(_showHintTutorial, false)) return;
  ColourTitle();
  _hint->Play("Deactivate");
  _hintLeaving = Run(PutHintAway());
}

// Waits in real seconds before the panel is deactivated, then reports the finished hint, refreshes
// the price from the current stock and lowers the board. ShowHint can stop it during the wait, in
// which case none of this happens.
Steps UIManager::PutHintAway() {
  co_await RealSeconds(kHintLeaveTime);
  _hint->SetActive(false);
  if (auto* tutorial = TutorialManager::Find()) tutorial->FinishHint();
  BoosterManager::Instance().ShowHintPrice(PlayerData::HintNumber.Get());
  ShiftBoard(false);
}

// Both targets are absolute, so repeated calls do not add up. With a resting y of -50 and a shift
// of 100 the board goes to 50, and back to -50. On a screen that is not short it stays put.
void UIManager::ShiftBoard(bool up) {
  if (!IsResolution) return;
  Tweens::AnchorPosY(_branchContainer, _boardRestingY + (up ? _boardShift : 0), kBoardShiftTime)
      .SetEase(Ease::Linear);
}

void UIManager::AnimSkyandBirdFly() { _sky->Start(); }

// Buttons

void UIManager::ShowPopupSetting() { PopupSetting::Instance().Show(); }

void UIManager::ClickOnFirstTryReward() {
  Noti::Instance().ShowNoti(GameLanguage::Get("txt_rwd_first_try"));
}

void UIManager::OpenTutorialMoves() { PopupTutorial::Instance().Open(0); }

void UIManager::ClickOnHiddenUITop() { GameManager::Instance().LoadScene("Home"); }

}  // namespace roost

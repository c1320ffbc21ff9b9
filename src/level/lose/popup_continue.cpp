/*
 * Pauses a level that is lost or out of budget, and either resumes it or leaves it. Show stores
 * how the level ended, and OnFirstActive builds the popup from that. The ways to go on pass
 * through Close, which lifts the lost state and the pause once the popup has hidden. Home and
 * Replay first step through the warnings, then let the bird race ask, and only then break the
 * streaks and load a scene. NumLose in GameManager is the price multiplier shared with the other
 * offers on this popup.
 */
#include "level/lose/popup_continue.h"

#include "data/config/const.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/live.h"
#include "economy/offers/lives/popup_live_refill.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_lose_bird_race.h"
#include "events/bird_race/popup_quit_level_bird_race.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "framework/action_event.h"
#include "home/screen/d_home.h"
#include "level/board/game_manager.h"
#include "level/lose/limit_mode_lose_state.h"
#include "level/lose/loss_warnings.h"
#include "level/lose/popup_quit_level.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

// These feed both the text of the offer and the amount Revive grants, so the two agree.
constexpr int kReviseMoves = 5;
constexpr int kReviseSeconds = 60;
/// Spent budgets raise the price multiplier no further than this.
constexpr int kSteepestNumLose = 4;
/// Below this level, giving up starts the level again without asking.
constexpr int kFirstLevelToQuit = 5;

constexpr int kLostLifeSprite = 7;
constexpr int kInfiniteLivesSprite = 16;

// Looks the level up with Find because this runs after a fade, when the level may already be gone.
void Unpause() {
  if (GameManager* game = GameManager::Find()) game->IsPause = false;
}

void SuggestBranch() {
  if (!GameManager::Instance().IsFullBoosterBranch()) ActionEvent::OnSuggestBranch();
}

void BreakStreaks() {
  PlayerData::GameLoseStreak.Add(1);
  PlayerData::GameWinStreak.Set(0);
  LuckyWheelConst::OnLuckyWheelReset();
}

}  // namespace

ROOST_COMPONENT(PopupContinue);

void PopupContinue::Bind(Binder& bind) {
  bind.Field("warnings", _warnings);
  bind.Field("limitModeLose", _limitModeLose);
  bind.Field("objGameOver", _objGameOver);
  bind.Field("objOutOfLimit", _objOutOfLimit);
  bind.Field("loseRewardOutOfMoveContainer", _loseRewardOutOfMoveContainer);
  bind.Field("loseRewardOutOfTimeContainer", _loseRewardOutOfTimeContainer);
  bind.Field("buttonHome", _buttonHome);
  bind.Field("buttonReplay", _buttonReplay);
  bind.Field("textOutOfLimit", _textOutOfLimit);
  bind.Field("buttonRevise", _buttonRevise);
  bind.Field("giveUpTxt", _giveUpTxt);
  bind.Field("giveUpContinue", _giveUpContinue);
  bind.Field("giveUpObj", _giveUpObj);
  bind.Field("branch", _branch);
  bind.Field("branchEvent", _branchEvent);
  bind.Field("reviseCost", _reviseCost);

  bind.Handler("Revise", &PopupContinue::Revise);
  bind.Handler("KeepPlaying", &PopupContinue::KeepPlaying);
  bind.Handler("WatchToKeepPlaying", &PopupContinue::WatchToKeepPlaying);
  bind.Handler("OnClickPackAddBranch", &PopupContinue::OnClickPackAddBranch);
  bind.Handler("OnClickAddNumberLimit", &PopupContinue::OnClickAddNumberLimit);
  bind.Handler("Home", &PopupContinue::Home);
  bind.Handler("Replay", &PopupContinue::Replay);
  bind.Handler("PopupLose", &PopupContinue::PopupLose);
  bind.Handler("OpenLoseBirdRace", [] { PopupLoseBirdRace::Instance().Show(); });
}

void PopupContinue::Show(bool isOverNumLimit, LoseType loseType, bool showButtonHome) {
  // Both values are stored before BasePopup::Show, because OnFirstActive reads them to choose what
  // is visible.
  _loseType = loseType;
  _showButtonHome = showButtonHome;
  GameManager& game = GameManager::Instance();
  // Has to precede the drawing of prices. A NumLose of 3 becomes 4, and a 4 stays; a board that is
  // simply lost does not raise it here.
  if (isOverNumLimit && game.NumLose < kSteepestNumLose) ++game.NumLose;
  game.IsPause = true;
  BasePopup::Show({}, false);

  ActionEvent::OnDisplayBalanceCoin(true);
  ActionEvent::OnDisplayBalanceLive(true);
  ActionEvent::OnMoveBalance(0);
  ActionEvent::OnSetLayerCanvasBallance(true);
  // Seconds are no use to a player who is out of moves.
  _limitModeLose->InitButton(isOverNumLimit && loseType == LoseType::OutOfTime);
}

void PopupContinue::OnFirstActive() {
  if (DHome::IsTimeChristMas()) _branch->SetPicture(_branchEvent);
  const bool outOfTime = _loseType == LoseType::OutOfTime;
  _warnings->Init(_loseType);
  _loseRewardOutOfMoveContainer->SetActive(_loseType == LoseType::OutOfMove);
  _loseRewardOutOfTimeContainer->SetActive(outOfTime);
  // A lost board gets the text about moves as well, but _objOutOfLimit is switched off for it
  // below.
  _textOutOfLimit->SetText(outOfTime ? GameLanguage::Get("txt_add_time", kReviseSeconds)
                                     : GameLanguage::Get("txt_add_moves", kReviseMoves));
  _buttonRevise->SetText(GameLanguage::Get("btn_revise", Format("<sprite=0>X{0}", RevisePrice())));
  const int life = DataManager::Live().IsInfinityLive() ? kInfiniteLivesSprite : kLostLifeSprite;
  _giveUpTxt->SetText(Format("{0} <sprite={1}>", GameLanguage::Get("txt_give_up"), life));

  _objGameOver->SetActive(_loseType == LoseType::GameOver);
  _objOutOfLimit->SetActive(_loseType != LoseType::GameOver);
  _buttonHome->SetActive(_showButtonHome);
  _buttonReplay->SetActive(!_showButtonHome);
  LoseBirdRace();
}

// Without a race that was joined and is still on, the give-up object is hidden. In a race, a
// FirstTry above 1 leaves both objects as they are; otherwise the give-up object takes the place
// of _giveUpContinue.
void PopupContinue::LoseBirdRace() {
  const UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  if (!race.isCheckClickPlay || race.IsOverTime()) {
    _giveUpObj->SetActive(false);
    return;
  }
  if (race.FirstTry > 1) return;
  _giveUpObj->SetActive(true);
  _giveUpContinue->SetActive(false);
}

void PopupContinue::Close(Action onResumed) {
  // The flags are cleared only when the popup has hidden, and onResumed runs after them, so it
  // finds a level that is no longer lost or paused. If the level has gone by then, onResumed is
  // dropped. The balances below are hidden at once, without waiting for the fade.
  Hide([onResumed = std::move(onResumed)] {
    GameManager* game = GameManager::Find();
    if (!game) return;
    game->SetIsLose(false);
    game->IsPause = false;
    ActionEvent::OnSetLayerCanvasBallance(false);
    Call(onResumed);
  });
  ActionEvent::OnDisplayBalanceCoin(false);
  ActionEvent::OnDisplayBalanceLive(false);
}

int PopupContinue::RevisePrice() const { return GameManager::Instance().NumLose * _reviseCost; }

void PopupContinue::Revise() {
  if (PlayerData::TotalCoin.Get() < RevisePrice()) {
    PopupNonStopPlaying::Instance().Show("levelrevise");
    return;
  }
  SuggestBranch();
  // The price is fixed at the press, so a later change of NumLose cannot alter it. The coins are
  // taken inside Revive's callback, which means that nothing is charged if the level disappears
  // during the fade.
  Revive([price = RevisePrice()] { CurrencyController::SpendCoin(price); });
}

// What is granted depends on how the level ended: 60 seconds, 5 moves or a branch. It has to wait
// for Close, because the flight of new seconds or moves pauses the level itself, and Close would
// lift that pause too early.
void PopupContinue::Revive(Action pay) {
  Close([loseType = _loseType, pay = std::move(pay)] {
    Call(pay);
    if (loseType == LoseType::OutOfTime) ActionEvent::OnCountTimeLimit(kReviseSeconds);
    if (loseType == LoseType::OutOfMove) ActionEvent::OnUpdateMoveLimit(kReviseMoves);
    if (loseType == LoseType::GameOver) GameManager::Instance().UseBranchWithAds();
  });
}

void PopupContinue::KeepPlaying() {
  IAAManager::ShowAppOpen({});
  Close();
  SuggestBranch();
}

// The popup closes only from the reward callback, so a video that pays nothing leaves the player
// with the same choices.
void PopupContinue::WatchToKeepPlaying() {
  RewardedVideo::Play(*this, AdLocation::KeepPlaying, [this] { Close(); });
}

// Takes no payment itself: ContinuePopupClick calls it for a purchase with coins, and also as the
// reward of a video.
void PopupContinue::OnClickPackAddBranch() {
  Close();
  GameManager::Instance().UseBranchWithAds();
}

void PopupContinue::OnClickAddNumberLimit() {
  _limitModeLose->OnClickAddNumberLimit([this] { Close(); });
}

// Each press shows one more warning until none is left. A running race then takes over with its
// own popup, and false tells it that the player wants to go home.
void PopupContinue::Home() {
  if (WarnBeforeLeaving(*_buttonHome)) return;
  if (DataBirdRaceManager::IsRacing()) return PopupQuitLevelBirdRace::Instance().Show(false);
  LeaveLevel(false);
}

void PopupContinue::Replay() {
  if (WarnBeforeLeaving(*_buttonReplay)) return;
  // Lives are checked before the race popup, so a player without any gets the refill offer while
  // this popup stays open. The warnings are used up by then, and the next press comes straight
  // back to this check.
  if (!DataManager::Live().CanPlay()) {
    PopupLiveRefill::Instance().Open();
    return;
  }
  if (DataBirdRaceManager::IsRacing()) return PopupQuitLevelBirdRace::Instance().Show(true);
  LeaveLevel(true);
}

void PopupContinue::LeaveLevel(bool replay) {
  if (replay) return Leave(AdLocation::ReplayFromContinue, Const::SCENE_GAME);
  Leave(AdLocation::HomeFromContinue, Const::SCENE_HOME);
}

// True means that the press was spent on a warning and the caller must stop there.
bool PopupContinue::WarnBeforeLeaving(Node& pressed) {
  if (!_warnings->ShowNext()) return false;
  // The button springs in again, to show that it wants another press.
  pressed.SetActive(false);
  pressed.SetActive(true);
  return true;
}

// The level stays paused under the fade, since nothing is played on it again.
void PopupContinue::Leave(AdLocation location, const char* scene) {
  // Runs last, after the ad and the fade, so the streaks are broken only when a level is still
  // there to leave. The scene name is held as a bare pointer all that time and must refer to text
  // that lasts, as the Const names do.
  const auto load = [scene] {
    GameManager* game = GameManager::Find();
    if (!game) return;
    BreakStreaks();
    game->UpdateTimePlay();
    game->LoadScene(scene);
  };
  IAAManager::ShowInter(Owned([this, load] { Hide(load); }), location);
}

// With infinite lives only a balloon of the balloon race is worth asking about.
void PopupContinue::PopupLose() {
  // Here no question is asked: the popup hides, the pause is lifted and the level is given up, in
  // that order.
  if (DataManager::Live().IsInfinityLive() && !PopupQuitLevel::IsBalloonAtRisk()) {
    Hide([] {
      Unpause();
      PopupQuitLevel::GiveUp();
    });
  } else if (PlayerData::HighestLevel.Get() < kFirstLevelToQuit) {
    Hide(Unpause);
    // A highest level of 4 restarts at once, without waiting for the fade, while 5 is the first to
    // get the question below.
    GameManager::Instance().LoadScene(Const::SCENE_GAME);
  } else {
    PopupQuitLevel::Instance().Show();
  }
}

}  // namespace roost

/*
 * Opens the bonus screen on the game named by the screen's data. OnActive turns that data into a
 * mode number, and SetMode looks it up in a table that holds each game's node, title, backdrop
 * need and tutorial. The tutorial follows after a short delay and is shown once per game, as
 * recorded in the tutorial data.
 */
#include "bonus/bonus_mode_controller.h"

#include "bonus/bonus_intros.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kTutorialDelay = 0.5;

/// Shows a game's tutorial the first time the game runs.
template <class Tutorial>
void ShowTutorialOnce(bool seen, void (*markSeen)()) {
  if (seen) return;
  Tutorial::Instance().Show();
  // Marked as soon as it is shown, not when it is closed, so leaving halfway does not bring it
  // back.
  markSeen();
}

}  // namespace

ROOST_COMPONENT(BonusModeController);

void BonusModeController::Bind(Binder& bind) {
  bind.Field("maskObj", _maskObj);
  bind.Field("connect", _connect);
  bind.Field("card", _card);
  bind.Field("tripleMatch", _tripleMatch);
  bind.Field("modeTxt", _modeTxt);
  bind.Handler("GoHome", &BonusModeController::GoHome);
}

void BonusModeController::OnActive(const std::any& data) {
  ActionEvent::OnActiveBalanceG(false);
  // The pointer form gives null on empty data or another type instead of throwing. The type must
  // match exactly: a plain int 2 does not pass for CARD.
  const BonusMode* mode = std::any_cast<BonusMode>(&data);
  if (!mode) Log::Warning("the bonus screen came without a game, and shows none");
  m_mode = static_cast<int>(mode ? *mode : BonusMode::NONE);
  SetMode(m_mode);
}

void BonusModeController::SetMode(int mode) {
  struct Game {
    BonusMode mode;
    Ref<Node> BonusModeController::* node;
    /// The triple game needs the whole screen, the others sit on a backdrop.
    bool backdrop;
    const char* title;
    void (*tutorial)();
  };
  // A new game needs a row here; the loop below has no cases of its own.
  static constexpr Game kGames[] = {
      {BonusMode::CONNECT, &BonusModeController::_connect, true, "txt_bonus_mode_connect",
       [] {
         ShowTutorialOnce<PopupBirdConnectTut>(DataManager::UserTutorialData.isShowTutBirdConnect,
                                               DataManager::SetTutBirdConnect);
       }},
      {BonusMode::CARD, &BonusModeController::_card, true, "txt_bonus_mode_cards",
       [] {
         ShowTutorialOnce<PopupPairsOfCardTut>(DataManager::UserTutorialData.isShowTutPairsOfCard,
                                               DataManager::SetTutPairsOfCard);
       }},
      {BonusMode::TRIPLEMATCH, &BonusModeController::_tripleMatch, false, "txt_bonus_mode_trios",
       [] {
         ShowTutorialOnce<PopupTripleMathTut>(DataManager::UserTutorialData.isShowTutTripleMatch,
                                              DataManager::SetTutTripleMatch);
       }},
  };
  // NONE matches no row, so no node, title or tutorial appears, but the two updates after the loop
  // still happen.
  for (const Game& game : kGames) {
    if (static_cast<int>(game.mode) != mode) continue;
    (this->*game.node)->SetActive(true);
    if (game.backdrop) _maskObj->SetActive(true);
    _modeTxt->SetText(GameLanguage::Get(game.title));
    // The seen flag is read when the delay ends, not here.
    After(kTutorialDelay, game.tutorial);
  }
  // Every entry turns the rotation and spends the chance, whichever game it shows.
  PlayerData::UpdateIndexLevelMode();
  PlayerData::IsLevelBonus.Set(false);
}

void BonusModeController::GoHome() { Manager::Load(Const::SCENE_HOME); }

}  // namespace roost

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
  const BonusMode* mode = std::any_cast<BonusMode>(&data);
  if (!mode) Log::Warning("the bonus screen came without a game, and shows none");
  m_mode = static_cast<int>(mode ? *mode : BonusMode::NONE);
  SetMode(m_mode);
}

void BonusModeController::SetMode(int mode) {
  switch (static_cast<BonusMode>(mode)) {
    case BonusMode::CONNECT:
      _connect->SetActive(true);
      _maskObj->SetActive(true);
      _modeTxt->SetText(GameLanguage::Get("txt_bonus_mode_connect"));
      After(kTutorialDelay, [] {
        ShowTutorialOnce<PopupBirdConnectTut>(DataManager::UserTutorialData.isShowTutBirdConnect,
                                              DataManager::SetTutBirdConnect);
      });
      break;
    case BonusMode::CARD:
      _card->SetActive(true);
      _maskObj->SetActive(true);
      _modeTxt->SetText(GameLanguage::Get("txt_bonus_mode_cards"));
      After(kTutorialDelay, [] {
        ShowTutorialOnce<PopupPairsOfCardTut>(DataManager::UserTutorialData.isShowTutPairsOfCard,
                                              DataManager::SetTutPairsOfCard);
      });
      break;
    case BonusMode::TRIPLEMATCH:
      _tripleMatch->SetActive(true);
      _modeTxt->SetText(GameLanguage::Get("txt_bonus_mode_trios"));
      After(kTutorialDelay, [] {
        ShowTutorialOnce<PopupTripleMathTut>(DataManager::UserTutorialData.isShowTutTripleMatch,
                                             DataManager::SetTutTripleMatch);
      });
      break;
    default:
      break;
  }
  PlayerData::UpdateIndexLevelMode();
  PlayerData::IsLevelBonus.Set(false);
}

void BonusModeController::GoHome() { Manager::Load(Const::SCENE_HOME); }

}  // namespace roost

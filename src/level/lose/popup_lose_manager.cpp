/*
 * Fills the dialog of a lost level and carries out its two ways to leave. The headline promises to
 * keep a streak only when there is at least one consecutive win to keep. Home and Retry both put
 * their change of scene in the callback given to Hide, and Retry hands its work to a rewarded
 * video first.
 */
#include "level/lose/popup_lose_manager.h"

#include "data/config/const.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "framework/screens/manager.h"
#include "level/board/game_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {

ROOST_COMPONENT(PopupLoseManager);

void PopupLoseManager::Bind(Binder& bind) {
  bind.Field("levelTxt", _levelTxt);
  bind.Field("header", _header);
  bind.Handler("Home", &PopupLoseManager::Home);
  bind.Handler("Retry", &PopupLoseManager::Retry);
}

void PopupLoseManager::OnFirstActive() {
  SoundManager::Instance().PlaySfxRewind("Lose");
  _levelTxt->SetText(GameLanguage::Get("txt_level", PlayerData::HighestLevel.Get()));
  const bool hasStreak = PlayerData::NumberOfConsecutiveWins.Get() > 0;
  _header->SetKey(hasStreak ? "txt_retry_keeps_streak" : "txt_you_lose");
}

void PopupLoseManager::Home() {
  Hide([] {
    DataManager::ResetNumberConsecutiveWins();
    // The streak is reset even when no game exists; only the trip home needs one.
    if (GameManager* game = GameManager::Find()) game->Home();
  });
}

void PopupLoseManager::Retry() {
  RewardedVideo::Play(*this, AdLocation::None, [this] {
    GameManager::Instance().SetIsLose(false);
    Hide([] { Manager::Load(Const::SCENE_GAME); });
  });
}

}  // namespace roost

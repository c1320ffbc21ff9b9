/*
 * Offers two ways to replay a lost level: a video keeps the streak one win lower, and declining
 * resets it. Both handlers settle the stored win count first and end in Retry, which closes the
 * popup and reloads the game scene.
 */
#include "level/streak/popup_retry.h"

#include <algorithm>

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "level/board/game_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
ROOST_COMPONENT(PopupRetry);

void PopupRetry::Bind(Binder& bind) {
  bind.Field("questionText", _questionText);
  bind.Handler("Close", [this] { Hide(); });
  bind.Handler("OnClickKeepST", &PopupRetry::OnClickKeepST);
  bind.Handler("OnClickJustRetry", &PopupRetry::OnClickJustRetry);
}

void PopupRetry::OnCreate() {
  _questionText->SetText(
      GameLanguage::Get("txt_super_streak_reset") + "\r\n" +
      GameLanguage::Get("txt_super_streak_keep_video",
                        std::max(1, PlayerData::NumberOfConsecutiveWins.Get() - 1)));
}

void PopupRetry::OnClickKeepST() {
  RewardedVideo::Play(*this, AdLocation::None, [this] {
    // Three wins become 2, with the perk of step 2. A single win would leave 0, so it stays at 1,
    // the same floor that std::max gives the question text.
    if (const int kept = PlayerData::NumberOfConsecutiveWins.Get() - 1; kept > 0) {
      PlayerData::NumberOfConsecutiveWins.Set(kept);
      DataManager::UpdateSuperStreackConsecutive(DataManager::PerkOfStep(kept));
    }
    Retry();
  });
}

void PopupRetry::OnClickJustRetry() {
  DataManager::ResetNumberConsecutiveWins();
  Retry();
}

void PopupRetry::Retry() {
  Hide();
  if (GameManager* game = GameManager::Find()) {
    game->SetIsLose(false);
    game->LoadScene("Game");
  }
}

}  // namespace roost

/*
 * Plays a video through `IAAManager` and puts off the outcome until it closes, when a flag set by
 * the reward picks the callback.
 */
#include "services/ads/rewarded_video.h"

#include "data/config/const.h"
#include "data/language/game_language.h"
#include "framework/toasts/noti.h"
#include "services/ads/iaa_manager.h"

namespace roost::RewardedVideo {

bool Play(Component& owner, AdLocation location, Action onEarned, Action onMissed) {
  if (IAAManager::IsShowingAd) return false;
  // Shared, because the reward and close callbacks both need the flag after this function has
  // returned.
  const auto earned = std::make_shared<bool>(false);
  const Action onClosed = owner.Owned([earned, onEarned, onMissed] {
    if (*earned) return Call(onEarned);
    Noti::Instance().ShowNoti(GameLanguage::Get(Const::KEY_OVER_AD));
    Call(onMissed);
  });
  IAAManager::ShowVideo([earned] { *earned = true; }, onClosed, {}, location);
  // Read after the request, this tells whether a video really started.
  return IAAManager::IsShowingAd;
}

}  // namespace roost::RewardedVideo

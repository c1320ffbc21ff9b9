/*
 * Raises the ad banner through the callback given to Show, and lowers it through the one given to
 * Hide.
 */
#include "home/collection/currency_tutorial.h"

#include "data/sound/sound_manager.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {

void CurrencyTutorial::BindBase(Binder& bind) {
  BasePopup::BindBase(bind);
  bind.Handler("Close", &CurrencyTutorial::Close);
}

void CurrencyTutorial::Open() {
  Show([] { IAAManager::ShowBanner(true); });
}

void CurrencyTutorial::Close() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  // OnClosing runs here, ahead of the hide; the lambda only carries its result.
  Hide([afterwards = OnClosing()] {
    IAAManager::HideBanner(true, true);
    Call(afterwards);
  });
}

}  // namespace roost

/*
 * Puts a card on the persistent stage in place of an ad, holds game time while the card exists,
 * and hands its opener one flag on closing. Creating the card starts the countdown, which flips
 * that flag and the two sets of nodes together.
 */
#include "platform/outside/ads/placeholder_ad.h"

#include "platform/core/clock.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PlaceholderAd);

void PlaceholderAd::Open(bool isVideo, std::function<void(bool)> onClosed) {
  const Template layout(isVideo ? "outside/video_ad" : "outside/interstitial_ad");
  layout.Instantiate<PlaceholderAd>(Stage::Persistent())._onClosed = std::move(onClosed);
}

void PlaceholderAd::Close() {
  GetNode().Destroy();
  // Emptying `_onClosed` before the call means that a second Close cannot report again.
  Call(std::exchange(_onClosed, {}), _watched);
}

void PlaceholderAd::Bind(Binder& bind) {
  bind.Field("secondsLeft", _secondsLeft);
  bind.Field("whileCounting", _whileCounting);
  bind.Field("onceWatched", _onceWatched);
  bind.Handler("Close", &PlaceholderAd::Close);
}

void PlaceholderAd::OnCreate() {
  Time::Hold();
  Run(CountDown());
}

void PlaceholderAd::OnDestroy() { Time::Release(); }

Steps PlaceholderAd::CountDown() {
  ShowWatched(false);
  for (int left = kCountdownSeconds; left > 0; --left) {
    _secondsLeft->SetText(std::to_string(left));
    // Real seconds, because OnCreate has put game time on hold. From 3, the label shows 3, 2 and
    // 1.
    co_await RealSeconds(1);
  }
  ShowWatched(true);
}

void PlaceholderAd::ShowWatched(bool watched) {
  _watched = watched;
  for (const Ref<Node>& node : _whileCounting) node->SetActive(!watched);
  for (const Ref<Node>& node : _onceWatched) node->SetActive(watched);
}

}  // namespace roost

#pragma once

#include <memory>

#include "platform/outside/ads/native_ad.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;

/// Fills a native-ad panel with an ad of the direct network, wherever a layout places one. It asks
/// for one ad when it first becomes active and shows it when it comes; a failed load is tried
/// again, each time after twice the pause before, from 2 s up to 64 s.
class AdMobNativeManager : public Component {
 public:
  void RequestNativeAd();
  /// Shows the placeholder while an ad loads, and the panel while one is on display.
  void HandleContentShown(bool adLoading, bool adLoaded);

  void HandleNativeAdLoaded(const std::shared_ptr<NativeAd>& ad);
  void HandleAdFailedToLoad(const std::string& message);

  bool IsRetrying() const { return _retry.IsRunning(); }

 protected:
  void Bind(Binder& bind) override;
  /// A player who bought "No more ads" sees no panel and asks for no ad.
  void OnFirstActive() override;

 private:
  void OnFrame() override;
  void Display();

  std::string _adUnitID;
  Ref<Node> _adLoaded;
  Ref<Node> _adLoading;
  Ref<Image> _adIconTexture;
  Ref<Label> _adHeadline;
  Ref<Label> _adBody;

  bool _nativeAdLoaded = false;
  std::shared_ptr<NativeAd> _nativeAd;
  std::unique_ptr<NativeAdLoader> _loader;
  int _retryAttempt = 0;
  StepsHandle _retry;
};

}  // namespace roost

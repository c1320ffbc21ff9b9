#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/render/picture.h"

namespace roost {

class Node;

/// An ad whose parts the game lays out itself: an icon, a headline and a body. Its texts were
/// written by the advertiser, so they are shown literally. Locally it is a placeholder that says
/// so. Destroying it gives it back to the network.
class NativeAd {
 public:
  NativeAd(std::string unitId, Picture icon, std::string headline, std::string body);
  ~NativeAd();
  NativeAd(const NativeAd&) = delete;
  NativeAd& operator=(const NativeAd&) = delete;

  /// Empty when the ad came without one.
  Picture GetIconTexture() const { return _icon; }
  const std::string& GetHeadlineText() const { return _headline; }
  const std::string& GetBodyText() const { return _body; }

  /// Each tells the network which node shows that part, so that it can count views and taps of
  /// it. False when it cannot.
  bool RegisterIconImageGameObject(const Node& view) const { return Register("icon", view); }
  bool RegisterHeadlineTextGameObject(const Node& view) const { return Register("headline", view); }
  bool RegisterBodyTextGameObject(const Node& view) const { return Register("body", view); }

 private:
  bool Register(std::string_view part, const Node& view) const;

  std::string _unitId;
  Picture _icon;
  std::string _headline;
  std::string _body;
};

/// Loads native ads for one unit of the direct network. Its notices come on a later frame than the
/// load, and none once the loader is destroyed.
class NativeAdLoader : public Object {
 public:
  explicit NativeAdLoader(std::string unitId) : _unitId(std::move(unitId)) {}

  Event<const std::shared_ptr<NativeAd>&> nativeAdLoaded;
  /// With the network's error.
  Event<const std::string&> failedToLoad;

  void LoadAd();

 private:
  std::string _unitId;
};

}  // namespace roost

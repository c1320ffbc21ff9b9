#pragma once

#include "platform/outside/ads/ad.h"

namespace roost {

class Node;

enum class BannerSize { Standard, Adaptive };

/// A banner at the bottom of the screen, above every screen and popup. It is seen while it is both
/// loaded and shown; a new one is hidden.
class BannerAd : public Ad {
 public:
  BannerAd(Service network, std::string unitId, BannerSize size);
  ~BannerAd() override;

  /// Ends in `loaded` or `loadFailed`. `extras` are options for the network.
  void Load(const Json::Object& extras = {});
  bool IsLoaded() const { return static_cast<bool>(_view); }

  void Show();
  void Hide();
  bool IsVisible() const { return _isShown && IsLoaded(); }

 private:
  void OnLoadAnswered(bool succeeded);
  void Refresh();

  BannerSize _size;
  Ref<Node> _view;
  bool _isShown = false;
  bool _isImpressionDue = false;
};

}  // namespace roost

#pragma once

#include <vector>

#include "home/collection/shelf_tab.h"

namespace roost {

class BirdSkin;

/// The shelf's tab of the Unique and the seasonal skins. Its dot stays until the hint about them
/// has been seen.
class TabUniQueManager : public ShelfTab {
 public:
  /// Makes the skin the only one that the dot is about.
  void AddSkin(const BirdSkin& skin);
  void RemoveSkin(const BirdSkin& skin);
  /// Whether a skin that the dot is about is still to be had.
  bool CheckNoti() const;
  void OnBuyedSkin(float delayTime);

 private:
  struct Skin {
    int bird;
    int index;
    bool operator==(const Skin&) const = default;
  };

  void OnActivate() override;

  std::vector<Skin> _skinVips;
};

}  // namespace roost

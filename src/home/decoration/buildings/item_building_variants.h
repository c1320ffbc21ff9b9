#pragma once

#include "home/decoration/buildings/item_building.h"

namespace roost {

/// A building with an idle clip for every number of stages built, none included.
class ItemBuilding3 : public ItemBuilding {
 protected:
  void Bind(Binder& bind) override;
  void ShowAtHome() override;
  int IdleAfter(int value) const override;

 private:
  std::vector<int> _animIdle;
};

/// The same, but its first stage also changes the background.
class ItemBuilding2 : public ItemBuilding3 {
  void Bind(Binder& bind) override;
  Picture ViewBackground() const override { return _newBG; }
  void SetAnim(int value, float time, bool isVfx, Action callBack) override;

  Picture _newBG;
};

/// Like `ItemBuilding3`, but until its first stage it is left as its layout shows it.
class ItemBuilding4 : public ItemBuilding3 {
  void ShowAtHome() override;
};

}  // namespace roost

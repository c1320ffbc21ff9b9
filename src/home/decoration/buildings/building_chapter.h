#pragma once

#include "framework/singleton.h"

namespace roost {

class ItemBuilding;

/// The root of a chapter's layout, through which the popups reach its building.
class BuildingChapter : public SingletonComponent<BuildingChapter> {
 public:
  ItemBuilding& Item() const { return *_item; }

  /// Ends the celebration of an area, and gives the home screen back to the player.
  void PlayAnimFinal();

 private:
  void Bind(Binder& bind) override;
  /// Sweeps no duplicate away: the area view shows a second building over the home screen's.
  void OnCreate() override;
  void SpawmBuilding();

  Ref<ItemBuilding> _item;
};

}  // namespace roost

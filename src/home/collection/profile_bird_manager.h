#pragma once

#include <string>
#include <vector>

#include "platform/layout/template.h"

namespace roost {

class BirdSkin;
class ItemSkinBird;
class PopupProfile;
class TabGlamManager;
class TabUniQueManager;

/// The shelf of the open bird's skins on its page: the Glam skins on one tab, the Unique and the
/// seasonal one on the other. It routes each card's buttons, and keeps exactly one card worn.
class ProfileBirdManager : public Component {
 public:
  PopupProfile& Profile() const;

  void SpawnSkin(ItemSkinBird& skinBird);
  void OnClickChangeTab(int id);
  void ApplySkin(BirdSkin& bird, const std::string& name, int index, const std::string& birdName);
  void Unequid(BirdSkin& skin, int index);
  void ShowPopupUnlock(BirdSkin& birdskin, int index);
  void OpenStory();

  void AddSkinEvent(const ItemSkinBird& skinBird);
  void ClearSkinEvent();

 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;

  void BindButtons(BirdSkin& card);

  Ref<Node> _contenTabGlamTrans;
  Ref<Node> _contentTabUniqueTrans;
  Template _birdSkinPrefab;
  Ref<TabGlamManager> _tabGlamManager;
  Ref<TabUniQueManager> _tabUniQueManager;
  std::vector<Ref<Node>> _tabObj;
  int _currentTab = -1;
  std::vector<int> _shardsUnlock;
  int _birdIndex = 0;
  std::vector<std::string> _skinEvent;
};

}  // namespace roost

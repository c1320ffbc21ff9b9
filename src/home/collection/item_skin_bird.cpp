/*
 * Fills a grid card from a copy of the bird's data and chooses between the joined and the locked
 * look by the player's highest level. The worn skin and the owned skins are looked up by index
 * each time they are needed, so the two subscribed events can refresh a card without a new Init.
 */
#include "home/collection/item_skin_bird.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "platform/animation/rig.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// Above the home screen's tutorial overlay, below the popups.
constexpr int kRaisedOrder = 101;

}  // namespace

ROOST_COMPONENT(ItemSkinBird);

void ItemSkinBird::Bind(Binder& bind) {
  bind.Field("mask", _mask);
  bind.Field("birdss", _birdss);
  bind.Field("shard", _shard);
  bind.Field("showSkin", _showSkin);
  bind.Field("bird", _bird);
  bind.Field("showLevelUnlock", _showLevelUnlock);
  bind.Field("levelUnlockTxt", _levelUnlockTxt);
  bind.Field("notiObj", _notiObj);
  bind.Field("canvas", _canvas);
  bind.Field("ownedOutfitObj", _ownedOutfitObj);
}

void ItemSkinBird::Init(const ItemBirdInfor& bird, int index) {
  _data = bird;
  indexs = index;
  // Set for either look, since the lock state is decided only on the next line.
  _levelUnlockTxt->SetText(GameLanguage::Get("txt_unlock_bird_at_level", bird.levelUnlock));
  isUnlocked() ? ShowInfor() : NotUnlockedBird(bird);
  SetUpShowSkinBought();
}

void ItemSkinBird::OnFirstActive() {
  ActionEvent::OnShowSkin.Subscribe(this, &ItemSkinBird::SetUpShowSkinBought);
  ActionEvent::OnUnlockNewSkin.Subscribe(this, &ItemSkinBird::ChangeSkin);
}

bool ItemSkinBird::isUnlocked() const {
  // The bound is inclusive: a bird with levelUnlock 10 has joined once the highest level is 10.
  return PlayerData::HighestLevel.Get() >= _data.levelUnlock;
}

bool ItemSkinBird::isClicked() const {
  return BirdSkinManager::userDataBirdSkin.GetBirdData(indexs).IsClicked;
}

std::string ItemSkinBird::skinName() const {
  return BirdSkinManager::GetSkinName(indexs, true, false);
}

void ItemSkinBird::ShowInfor() {
  _shard->SetActive(true);
  _birdss->SetActive(true);
  _mask->SetActive(false);
  _bird->SetRig(_data.birdSkin);
  ChangeSkin();
  _notiObj->SetActive(!isClicked());
  SetUp(!DataManager::UserTutorialData.isShowTutUnlockNewBird);
  _showLevelUnlock->interactable = false;
}

void ItemSkinBird::NotUnlockedBird(const ItemBirdInfor& bird) {
  _bird->SetRig(bird.birdSkin);
  _showSkin->SetActive(false);
  SetUp(false);
}

void ItemSkinBird::SetUpShowSkinBought() {
  const std::vector<SkinData>& skins = BirdSkinManager::GetSkinDatas(indexs);
  // The shorter list sets the bound: six skins and four marks touch only the first four of each.
  const auto marks = std::min(skins.size(), _ownedOutfitObj.size());
  for (std::size_t index = 0; index < marks; ++index) {
    if (skins[index].isBought) _ownedOutfitObj[index]->SetActive(true);
  }
}

void ItemSkinBird::ChangeSkin() {
  // The event reaches locked cards too; they keep the rig that NotUnlockedBird gave them.
  if (!isUnlocked()) return;
  const std::string worn = skinName();
  // The clip comes from the profile page, so without that page only the skin changes.
  if (PopupProfile* screen = PopupProfile::Find()) {
    _bird->Play(screen->GetAnimRamdom(worn), true);
  }
  PopupProfile::ChangeSkin(*_bird, worn);
}

void ItemSkinBird::SetUp(bool value) {
  _canvas->SetEnabled(value);
  if (value) _canvas->order = kRaisedOrder;
}

}  // namespace roost

#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "home/collection/item_bird_infor.h"
#include "platform/layout/template.h"

namespace roost {

class BirdSkin;
class ItemSkinBird;
class Label;
class ProfileBirdManager;
class Rig;
class ScrollSnapRect;

/// The bird collection on the home screen: a grid of the twelve birds with the skin spin, and the
/// page of one bird with its preview, its skin shelf and the reward for meeting it. It also serves
/// every view of the collection with the skin change and the idle clip that suits a skin.
class PopupProfile : public SingletonComponent<PopupProfile> {
 public:
  /// The rig's names of the skins, by skin index. While a bird's page is open its seasonal skin
  /// stands at index 5.
  std::vector<std::string> spinSkin;
  /// The cards of the open bird's shelf, by skin index; the default skin's is hidden.
  std::vector<Ref<BirdSkin>> birdSkin;
  Ref<BirdSkin> birdSkinSelected;
  int SkinIndexSelected = 0;
  /// The display name that the preview shows; empty makes the next preview redraw.
  std::string skinNameCurrent;
  std::vector<Ref<ItemSkinBird>> itemSkinBird;

  ProfileBirdManager& Shelf() const { return *_profileBirdManager; }
  ScrollSnapRect& SnapRect() const { return *_snapRect; }
  Node& FirstMeetingObj() const { return *_firstMeetingObj; }
  Rig& BirdPreview() const { return *_birdAva; }
  /// The card whose page is open; null on the grid.
  ItemSkinBird* OpenCard() const { return _data.Get(); }

  void ShowProfileBird(ItemSkinBird& data);
  void CloseSkinBird();
  void ShowSkinBird(const std::string& name, const std::string& birdName);
  void SetBirdItem(int index, const std::string& name);
  void ShowLevel(const ItemBirdInfor& bird);
  void ShowVFX(bool value);

  /// Dresses a rig in a skin that it has; a skin that it lacks is logged and changes nothing.
  static void ChangeSkin(Rig& birdAnim, const std::string& ssSkinChange);
  /// The idle clip for a skin. Plain skins take turns among four, never the same twice running.
  std::string GetAnimRamdom(const std::string& name);

  void UpdateButtonSpinText();
  void UpdateButtonSpinNoti();
  void ClearData();

  /// Shows on the open page a skin that the record has just given, if that bird's page is open.
  void OnSkinGiven(int birdId, int skinIndex);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstActive() override;

  void ShowProfile(ItemSkinBird& skinBird);
  void ShowPage(bool bird);
  void ShowBirdBalances();
  void GachaBirdSkin();
  void ClaimCoinValue();
  void ShowPopupAttention();

  std::vector<Ref<Node>> _birdContent;
  Template _birdPrefabs;
  Ref<Node> _bg1;
  Ref<Node> _bg2;
  Ref<Node> _select2;
  Ref<Label> _nameTxt;
  Ref<Label> _titleTxt;
  Ref<Label> _profileTxt;
  Ref<Rig> _birdAva;
  Ref<Label> _birdName;
  Ref<Label> _birdName1;
  Ref<ProfileBirdManager> _profileBirdManager;
  Ref<ItemSkinBird> _data;
  Ref<Node> _firstMeetingObj;
  Ref<ScrollSnapRect> _snapRect;
  std::vector<std::string> _anim;
  int _idRandom = -1;
  Ref<Label> _textButtonSpin;
  Ref<Node> _buttonHandPointer;
  Ref<Node> _buttonSpinNoti;
  Ref<Node> _vfx;
  Ref<Node> _themeDefaultObj;
  Ref<Node> _themeMoonFestivalObj;
};

}  // namespace roost

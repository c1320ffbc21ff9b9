#pragma once

#include <string>
#include <vector>

#include "home/collection/item_bird_infor.h"
#include "platform/scene/component.h"

namespace roost {

class Button;
class Canvas;
class Label;
class Rig;

/// A bird's card in the collection's grid. Locked, it shows the level at which the bird joins;
/// joined, the bird in the skin it wears, a dot until its page is first opened, and a mark for each
/// skin owned. It holds the bird's id only, and reads the record afresh, which a load may replace.
class ItemSkinBird : public Component {
 public:
  int indexs = 0;

  void Init(const ItemBirdInfor& bird, int index);
  const ItemBirdInfor& Data() const { return _data; }
  Rig& Bird() const { return *_bird; }
  Node& NotiObj() const { return *_notiObj; }
  Button& GetButtonShow() const { return *_showSkin; }
  Button& ShowLevel() const { return *_showLevelUnlock; }

  bool isUnlocked() const;
  bool isClicked() const;
  std::string skinName() const;

  void ShowInfor();
  void NotUnlockedBird(const ItemBirdInfor& bird);
  /// Marks are shown, and never hidden again.
  void SetUpShowSkinBought();
  /// Dresses the bird in the skin it wears.
  void ChangeSkin();
  /// Lifts the card above the home screen's tutorial overlays, or lets it down.
  void SetUp(bool value);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Node> _mask;
  Ref<Node> _birdss;
  Ref<Node> _shard;
  Ref<Button> _showSkin;
  Ref<Rig> _bird;
  Ref<Button> _showLevelUnlock;
  Ref<Label> _levelUnlockTxt;
  Ref<Node> _notiObj;
  Ref<Canvas> _canvas;
  std::vector<Ref<Node>> _ownedOutfitObj;
  ItemBirdInfor _data;
};

}  // namespace roost

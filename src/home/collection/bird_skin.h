#pragma once

#include <string>

#include "home/collection/bird_data.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Button;
class Canvas;
class Image;
class Label;
class Rig;

/// One skin on a bird's shelf, with its buttons to preview, buy, put on and take off. It holds the
/// bird's id and the skin's index, and reads the skin from the record afresh each time.
class BirdSkin : public Component {
 public:
  /// The display copy: the bird's rig, and the skin's index and rig name.
  BirdData bird;
  /// The skin's stored English name, which the skin analytics events carry.
  std::string Name;
  std::string SkinName;
  int Shard = 0;

  void Init(BirdData birdSkinData, int birdId, int shard, std::string name, std::string skinName);

  int BirdId() const { return _birdId; }
  int SkinIndex() const { return bird.id; }
  /// The skin's name in the player's language.
  std::string ShownName() const;
  /// The skin in the record; a blank one, whose changes are dropped, when the record lacks it.
  SkinData& skinData() const;

  Rig& BirdAnim() const { return *_birdAnim; }
  Button& ShowSkinBtn() const { return *_showSkinBtn; }
  Button& BuySkin() const { return *_buySkin; }
  Button& ApplySkin() const { return *_applySkin; }
  Button& UnEquid() const { return *_unequid; }

  void Apply();
  void Unequid();
  void RestartSelect();
  /// Hides the buy button, once the skin is bought.
  void OffMask();
  void SetRibbon();
  void CheckTutorial();
  void DisplayCanvas(bool value);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void ShowWorn(bool worn);
  /// The seasonal skins are sold in their season's packs, which this shelf cannot open.
  bool IsSoldHere() const { return SkinIndex() < kSeasonalSkin; }

  Ref<Rig> _birdAnim;
  Ref<Button> _showSkinBtn;
  Ref<Button> _buySkin;
  Ref<Button> _applySkin;
  Ref<Button> _unequid;
  Picture _blueButtonSpr;
  Ref<Image> _unlockButtonImg;
  Ref<Canvas> _canvas;
  Ref<Label> _skinName;
  Ref<Image> _layer;
  Picture _ribbonRed;
  Picture _ribbonPurple;
  int _birdId = 0;
};

}  // namespace roost

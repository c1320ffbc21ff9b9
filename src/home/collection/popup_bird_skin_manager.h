#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class BirdSkin;
class IAPPacks;
class Label;
class Rig;

/// Sells one Glam or Unique skin of a bird, for crowns or, for the dearer ones, in the store. The
/// skin is the player's in the frame that pays for it; the popup then shows it on the shelf.
class PopupBirdSkinManager : public SingletonPopup<PopupBirdSkinManager> {
 public:
  void Show(BirdSkin& skin, int index);
  void ShowSample() override;

  /// Shows a skin that the store has just given.
  void BuyWithIAP();
  bool IsSelling(int birdId, int skinIndex) const;

  static int GetSkinCost(int skinIndex);
  static int crownAmount();

 private:
  void Bind(Binder& bind) override;

  void Init();
  void SetValue();
  void BuyWithShard();
  void BuyWithStore();
  void HandleBuy();
  void Close();
  void OnClickNoThank();
  /// Every way out hides the banner first.
  void HideThen(Action then);

  Ref<Rig> _birdAnim;
  Ref<Label> _skinNameTxt;
  Ref<Label> _collectPiece;
  Ref<Node> _priceObj;
  Ref<IAPPacks> _iapPacks;
  int index = 0;
  int uniqueSkinPrice = 4;
  Ref<BirdSkin> skin;
  int _skinIndex = 0;
};

}  // namespace roost

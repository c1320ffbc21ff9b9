#pragma once

#include "framework/analytics_types.h"
#include "framework/popups/singleton_popup.h"

namespace roost {

class ItemSkinBird;
class Label;

/// Greets a bird that the player meets for the first time with a few coins, or twice the base
/// reward after a video. Either way the bird is met from then on.
class PopupAttention : public SingletonPopup<PopupAttention> {
 public:
  void Show(ItemSkinBird& data);
  void ShowSample() override;

  static int baseCoinValue();
  /// What the plain claim pays: a fifth of the base reward, rounded down.
  static int ClaimAmount();
  static int VideoAmount();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void Init(ItemSkinBird* data);
  void JustClaim();
  void WatchAds();
  void Close() { Hide(); }
  void PayAndHide(int coins, CoinLocation source);

  Ref<Label> _text;
  Ref<ItemSkinBird> _data;
};

}  // namespace roost

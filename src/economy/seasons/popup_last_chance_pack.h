#pragma once

#include "framework/popups/singleton_popup.h"
#include "platform/core/ref.h"

namespace roost {

class IAPPurchase;
class Label;

/// The last days of Christmas: 75 candy and 15 minutes of endless lives, for money. It can be
/// bought only in the last-chance stretch.
class PopupLastChancePack : public SingletonPopup<PopupLastChancePack> {
 public:
  static constexpr int kCandy = 75;

  void Close() { Hide(); }
  /// The buy button: the store's sheet in the stretch, else a toast that says when.
  void OnClickBuy();
  /// Grants the pack, which the store has reported as bought, whether or not the popup is open. The
  /// candy was paid for, and so arrives also when the store reports it after Christmas.
  static void GetReward();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { SetupPack(); }
  /// Says that the pack is on sale, or that it will be.
  void SetupPack();

  Ref<Label> _lastChange;
  Ref<Label> _pack;
  Ref<IAPPurchase> _iapPack;
};

}  // namespace roost

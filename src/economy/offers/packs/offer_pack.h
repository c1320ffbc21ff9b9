#pragma once

#include <string>

#include "framework/popups/singleton_popup.h"
#include "platform/layout/binder.h"

namespace roost {

/// What all the offer packs do, given their popup and their product's row of the catalogue.
namespace OfferPackSteps {

void Show(BasePopup& popup, const std::string& productID);
void Close(BasePopup& popup, const std::string& productID);
void Grant(BasePopup& popup, const std::string& productID);

}  // namespace OfferPackSteps

/// A popup that sells the one product that its layout names.
template <class T>
class OfferPack : public SingletonPopup<T> {
 public:
  void Show() { OfferPackSteps::Show(*this, _productID); }
  void Close() { OfferPackSteps::Close(*this, _productID); }
  /// Grants the pack, which the store has reported as bought. Never a button's handler.
  void OnClickBuy() { OfferPackSteps::Grant(*this, _productID); }

 private:
  void Bind(Binder& bind) override {
    bind.Field("productID", _productID);
    bind.Handler("Close", [this] { Close(); });
  }

  std::string _productID;
};

}  // namespace roost

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// A button that shows a product's price and buys it through `IAPController`.
class IAPPurchase : public Component {
 public:
  void Purchase();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  std::string _productID;
  Ref<Label> _txtPrice;
};

}  // namespace roost

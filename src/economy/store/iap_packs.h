#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// A button that shows a product's price and buys it through `IAPManager`.
class IAPPacks : public Component {
 public:
  /// Raised by every purchase on this path, for whoever wants to know to clear.
  static inline bool isCheckPack = false;

  void OnBuyClick();
  /// Chooses the product before the button is first shown.
  void SetPackId(std::string packId) { _packId = std::move(packId); }
  const std::string& PackId() const { return _packId; }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  std::string _packId;
  Ref<Label> _priceText;
};

}  // namespace roost

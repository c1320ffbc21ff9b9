#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace roost {

/// Shows what a product holds, so that a layout cannot promise anything but what is granted. The
/// labels beneath it are named after the members of `Goods`, and each one's parent is its cell.
class PackContents : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  /// Hides the cell of something that the product does not hold.
  void Fill(std::string_view name, int amount, std::string text);
  void FillCount(std::string_view name, int amount);

  std::string _productID;
};

}  // namespace roost

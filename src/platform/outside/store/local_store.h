#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The sheet on which the player agrees to a purchase, or doesn't. It says that no money is
/// charged.
class LocalStore : public Component {
 public:
  /// Without a `title` the sheet keeps its own general one.
  static void Open(const std::string& title, const std::string& price,
                   std::function<void(bool accepted)> onAnswered);

  void Buy() { Answer(true); }
  void Cancel() { Answer(false); }

 protected:
  void Bind(Binder& bind) override;

 private:
  void Answer(bool accepted);

  Ref<Label> _product;
  Ref<Label> _price;
  std::function<void(bool)> _onAnswered;
};

}  // namespace roost

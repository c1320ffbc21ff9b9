#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// A floating amount, such as "+50", that ends by itself. Its layout is "framework/value_toast".
class MyToast : public Component {
 public:
  /// Centres it on its parent.
  void SetPosition();

  /// For one from the pool, to which it returns.
  void ShowMess(const std::string& value);
  /// For a fresh copy, which stays behind, inactive.
  void ShowMessHome(const std::string& value);

 private:
  void Bind(Binder& bind) override;
  void Show(const std::string& value, Action end);

  Ref<Label> _tvMess;
  float _delayTime = 2;
};

}  // namespace roost

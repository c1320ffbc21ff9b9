#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// Shows a text with one number in it and, if the layout names one, an inline picture after it.
class LocalizeText : public Component {
 protected:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

 private:
  Ref<Label> _contentTxt;
  std::string _key;
  int _value = 0;
  std::optional<int> _sprite;
};

}  // namespace roost

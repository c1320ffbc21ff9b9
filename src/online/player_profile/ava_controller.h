#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace roost {

/// One avatar offered by the plain profile's editor.
class AvaController : public Component {
 public:
  void Init(std::string name);
  const std::string& Name() const { return _name; }
  Button& ButtonAvatar() const { return *_btnAvatar; }

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _ava;
  Ref<Button> _btnAvatar;
  std::string _name;
};

}  // namespace roost

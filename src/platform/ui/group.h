#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Fades, or shuts off from taps, a node and all beneath it.
class Group final : public Component {
 public:
  float alpha = 1;
  /// When false, taps are swallowed.
  bool interactable = true;
  /// When false, taps pass through.
  bool blocksTaps = true;

  void Restyle(Appearance& look) const override;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace roost

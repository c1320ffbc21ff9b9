#pragma once

#include "platform/layout/template.h"

namespace roost {

/// Shows a small effect at every tap, above everything else. The first one made is the one that
/// stays.
class TouchEffectManager : public Component {
 public:
  /// Made from the layout "TouchEffectManager" when there is none.
  static TouchEffectManager& Instance();

  /// Makes an effect ahead of the first tap.
  void Init();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFrame() override;

  static inline Ref<TouchEffectManager> _instance;

  Template _touchEff;
};

}  // namespace roost

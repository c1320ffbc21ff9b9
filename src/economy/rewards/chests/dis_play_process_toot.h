#pragma once

#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {

/// The worm bar and its label.
class DisPlayProcessToot : public Component {
 public:
  int ValueMax = 0;

  /// Writes the label.
  void SetValueMin(int value);
  Slider& Processbar() const { return *_processbar; }

 private:
  void Bind(Binder& bind) override;

  Ref<Slider> _processbar;
  Ref<Label> _processText;
};

}  // namespace roost

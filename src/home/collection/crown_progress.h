#pragma once

#include <optional>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace roost {

class Label;
class Slider;

/// The bar of shard tokens towards the next crown, on the skin spin: it shows what a duplicate
/// has earned, and trades a full bar for a crown.
class CrownProgress : public Component {
 public:
  /// Shows the bar. For a duplicate, `earned` pays the tokens that the spin put on record, and the
  /// bar keeps showing the count from before them until `UpdateSliderValue`.
  void Open(bool duplicate, const std::function<void()>& earned = {});
  void UpdateSliderValue();
  void AddCrown();
  bool IsFull() const;
  int TokenStep() const { return _tokenStep; }

 private:
  void Bind(Binder& bind) override;

  void ShowCount(int tokens);

  int _tokenStep = 10;
  int _maxToken = 100;
  Ref<Node> _container;
  Ref<Slider> _bar;
  Ref<Label> _label;
  Tween _tween;
};

}  // namespace roost

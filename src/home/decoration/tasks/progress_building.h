#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;
class Slider;

/// The bar of the current chapter's tasks. A chest at its end may tell what completing them gives.
class ProgressBuilding : public Component {
 public:
  void InitValueProgress(int maxProgress);
  /// Moves the bar to the record's progress: at once, or gradually and then its label too.
  void CallProgress();
  void RunProgress();

  void OnClickChest();
  /// Shows or hides the tooltip; the next tap on the chest shows it.
  void SetActiveButton(bool value);

 private:
  void Bind(Binder& bind) override;
  float Fraction() const;

  Ref<Slider> _slider;
  Ref<Label> _progressTxt;
  Ref<Node> _notiReward;
  bool _isBag = false;
  int _maxProgress = 0;
};

}  // namespace roost

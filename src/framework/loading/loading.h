#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace roost {

class Label;
class Slider;

/// The first screen. It fills a bar while the data and the services start, does the bookkeeping of
/// a new day, and goes on to the home screen or, for a new player, straight to the first level.
class Loading : public Component {
 protected:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

 private:
  Steps LoadSequence();
  Steps FillBar();

  Ref<Label> _loadingPercent;
  Ref<Label> _versionBuild;
  Ref<Node> _logo;
  Ref<Slider> _slider;
  Ref<Image> _background;
  std::vector<Picture> _backgrounds;
};

}  // namespace roost

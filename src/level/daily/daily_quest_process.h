#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Slider;

/// Marks one of the day's quests as ahead, current or done.
class ProcessIcon : public Component {
 public:
  /// `index` is the current quest's.
  void Set(int index);

 private:
  void Bind(Binder& bind) override;

  int _id = 0;
  Ref<Image> _iconImage;
  std::vector<Picture> _icons;
};

/// The bar that shows how far the player is through the day's quests.
class DailyQuestProcess : public Component {
 public:
  void Setup(int index);
  /// Slides out at the top.
  void Hide();

 private:
  void Bind(Binder& bind) override;

  Ref<Slider> _processBar;
  std::vector<Ref<ProcessIcon>> _processIcons;
  float _shownY = -96;
  float _hiddenY = 200;
};

}  // namespace roost

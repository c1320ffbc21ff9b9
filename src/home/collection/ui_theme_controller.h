#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;

/// Gives a screen its light or its dark background, by the player's setting when the screen opens.
class UIThemeController : public Component {
 public:
  /// 0 is light and 1 dark; any other value is held to the pictures that there are.
  void DisplayTheme(int value);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Image> _background;
  std::vector<Picture> _themes;
};

}  // namespace roost

#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/render/picture.h"

namespace roost {

class Image;
class Label;

/// The banner that says why a level is lost. `Noti` holds it, so it is no popup of the stack.
class PopupOutOfMove : public Component {
 public:
  /// `value` is 0 for out of moves, 1 for out of time and 2 for a board with no move left.
  /// `callback` runs once the banner has left, unless it is switched off before.
  void ShowOutoMove(int value, Action callback);

 private:
  void Bind(Binder& bind) override;
  void OnDeactivate() override { _slide.Kill(); }

  Ref<Node> _currentRectTrans;
  Ref<Image> _notiTextImg;
  Ref<Label> _notiText;
  std::vector<Picture> _notiTextSprs;
  std::vector<std::string> _notiTextKeys;
  float _duration = 0.5;
  Tween _slide;
};

}  // namespace roost

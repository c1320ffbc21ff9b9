#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class AnimBase;
class Button;
class Image;

namespace connect {
class Node;
}

/// One cell of the tile game: a framed bird picture that the player pairs with its twin.
class Tile : public Component {
 public:
  /// The picture number of its pair; -1 for none.
  int Id = -1;
  /// A one-shot clip of the frame is playing, and the tile takes no taps meanwhile.
  bool isPlayAnim = false;
  /// The cell it stands on.
  connect::Node* node = nullptr;

  Button& TileButton() const { return *_button; }
  Picture Avar() const;
  void SetAvar(Picture picture);
  /// Takes the tile off the board: nothing of it shows, and it takes no taps.
  void TurnOff();
  bool IsOff() const;

  void SetAnimChoose();
  void SetAnimUnChoose();
  void SetAnim1ChossedWrong();
  void SetAnim2ChossedWrong();
  void SetAnim1ChossedTrue();
  void SetAnim2ChossedTrue();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  /// Plays a clip of the frame once; `then` is the clip to loop after it, or -1.
  void PlayOnce(int index, int then);

  Ref<Button> _button;
  Ref<Image> _image;
  Ref<Image> _avarImg;
  Ref<AnimBase> _frameAnim;
};

}  // namespace roost

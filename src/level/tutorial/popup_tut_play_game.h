#pragma once

#include <string_view>
#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;
class Rig;

/// How to play, acted out by two birds who fly over to join their kind.
class PopupTutPlayGame : public SingletonPopup<PopupTutPlayGame> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void Close();

 private:
  void Bind(Binder& bind) override;
  Steps PopInMessage();
  Steps Demonstrate();
  void FlyOver();
  void PlayOnBirds(std::string_view clip, bool loop);

  std::vector<Ref<Rig>> _birds;
  /// Where each bird lands.
  std::vector<Ref<Node>> _post;
  Ref<Node> _handLeft;
  Ref<Node> _handRight;
  Ref<Node> _button;
  Ref<Node> _noti;
  Ref<Node> _close;
  Ref<Node> _txtObj;
  Ref<Label> _text;
};

}  // namespace roost

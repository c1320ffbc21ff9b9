#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"
#include "platform/animation/tween.h"

namespace roost {

class Label;

/// The banner at the start of a level that holds save-the-birds birds: which bird the event asks
/// for, and how many of it the level holds. It slides in from the left and stays until closed.
class PopupLevelTarget : public SingletonPopup<PopupLevelTarget> {
 public:
  void Open(int way, int amount);
  void ShowSample() override { Open(0, kSampleBirds); }

  void Close();
  void OnClose();

 private:
  static constexpr int kSampleBirds = 12;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  Steps SlideIn();

  Ref<Node> container;
  Ref<Node> buttonClose;
  /// By bird id.
  std::vector<Ref<Node>> birds;
  Ref<Label> textAmount;
  int _way = 0;
  /// Where the layout puts the banner, off the screen to the left.
  float _startX = 0;
  StepsHandle _slideIn;
  bool _closing = false;
};

}  // namespace roost

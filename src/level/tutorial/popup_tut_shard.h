#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Explains shards. At home it leads a player who has never seen the bird collection there.
class PopupTutShard : public SingletonPopup<PopupTutShard> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void Close() { OnHide({}); }
  void OpenMyBird();

 private:
  void Bind(Binder& bind) override;
  void OnHide(Action callback);

  Ref<Node> _buttonClose;
  Ref<Node> _buttonGoToMyBird;
  Ref<Node> _handPointer;
};

}  // namespace roost

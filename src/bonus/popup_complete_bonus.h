#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class AnimBase;

/// The banner that celebrates a won bonus game. When it has played it goes by itself, an
/// advertisement may follow, and then the pay-out.
class PopupCompleteBonus : public SingletonPopup<PopupCompleteBonus> {
 public:
  void Show(int value);
  void ShowSample() override { Show(250); }
  void Close();

  int TotalCoin = 0;

 private:
  void Bind(Binder& bind) override;

  Ref<AnimBase> _anim;
  std::vector<Ref<AnimBase>> _animBases;
  std::vector<Ref<Node>> _fireworks;
};

}  // namespace roost

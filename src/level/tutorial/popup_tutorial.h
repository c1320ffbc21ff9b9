#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"
#include "level/tutorial/explainer_popup.h"

namespace roost {

/// Shows one page of the rules. Page 0 is about the move budget.
class PopupTutorial : public SingletonPopup<PopupTutorial, ExplainerPopup> {
 public:
  void Open(int tutorialIndex);
  void ShowSample() override { Open(0); }

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Node>> _tutorials;
};

}  // namespace roost

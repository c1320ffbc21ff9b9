/*
 * Turns on the requested page, then shows the popup around it.
 */
#include "level/tutorial/popup_tutorial.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutorial);

void PopupTutorial::Bind(Binder& bind) {
  // Keeps the "Close" handler, which this override would otherwise drop.
  ExplainerPopup::Bind(bind);
  bind.Field("tutorials", _tutorials);
}

void PopupTutorial::Open(int tutorialIndex) {
  if (tutorialIndex < 0 || tutorialIndex >= std::ssize(_tutorials)) {
    // A bad index, such as -1, is logged and page 0 is opened instead.
    Log::Error(Format("There is no tutorial page {0}", tutorialIndex));
    tutorialIndex = 0;
  }
  _tutorials[tutorialIndex]->SetActive(true);
  Show();
}

}  // namespace roost

/*
 * Shows one page and undoes on closing what opening changed: in a level the banner returns and the
 * level is released, elsewhere the three balances are shown again.
 */
#include "home/story/popup_show_story.h"

#include <algorithm>

#include "framework/action_event.h"
#include "home/story/story_controller.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

void DisplayBalances(bool shown) {
  ActionEvent::OnDisplayBalanceCrown(shown);
  ActionEvent::OnDisplayBalanceToken(shown);
  ActionEvent::OnDisplayBalanceCoin(shown);
}

}  // namespace

ROOST_COMPONENT(PopupShowStory);

void PopupShowStory::Bind(Binder& bind) {
  bind.Field("story", _stories);
  bind.Handler("Close", &PopupShowStory::Close);
}

void PopupShowStory::Open(int index, bool isInGame) {
  // With 8 pages, index 9 becomes 7 and -1 becomes 0. There must be at least one page, or the
  // upper bound falls below the lower.
  const int page = std::clamp(index, 0, static_cast<int>(_stories.size()) - 1);
  if (page != index) Log::Error(Format("The story has no page {0}", index));

  _isInGame = isInGame;
  if (isInGame) IAAManager::HideBanner(true, true);
  _stories[page]->SetActive(true);
  Show([isInGame] {
    if (!isInGame) DisplayBalances(false);
  });
}

void PopupShowStory::Close() {
  // The flag is copied, so the callback does not depend on what _isInGame holds later.
  Hide([isInGame = _isInGame] {
    if (isInGame) {
      IAAManager::ShowBanner(true);
      StoryController::ReleaseLevel();
    } else {
      DisplayBalances(true);
      ActionEvent::OnMoveBalance(0);
    }
  });
}

}  // namespace roost

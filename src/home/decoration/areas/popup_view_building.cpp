/*
 * Fills a scroll list with one card for each row of the chapter table, in the table's order. A
 * click on a card's view button opens the area screen with that card's index. An event from the
 * home screen's scenery marks a card as completed.
 */
#include "home/decoration/areas/popup_view_building.h"

#include "data/config/const.h"
#include "framework/action_event.h"
#include "framework/screens/manager.h"
#include "home/decoration/areas/item_view.h"
#include "home/decoration/chapters/chapter_data.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace roost {
namespace {

constexpr float kBlinkTime = 0.1F;

}  // namespace

ROOST_COMPONENT(PopupViewBuilding);

void PopupViewBuilding::Bind(Binder& bind) {
  bind.Field("scroll", _scroll);
  bind.Field("itemView", _itemView);
  bind.Handler("ShowBalance", &PopupViewBuilding::ShowBalance);
}

void PopupViewBuilding::OnFirstActive() {
  Node& content = _scroll->Content();
  for (int i = 0; i < ChapterDataSO::Instance().Count(); ++i) {
    auto& card = _itemView.Instantiate<ItemView>(content);
    card.Init(i);
    // `i` is captured by value, so each button keeps its own index after the loop ends.
    card.View().onClick.Add(this, "OnClickView", [this, i] { OnClickView(i); });
    _items.emplace_back(card);
  }
  ActionEvent::OnActiveBalanceG(false);
  // Subscribed after the loop, since `SetUpView` indexes the cards made there.
  ActionEvent::OnShowViewBuilding.Subscribe(this, &PopupViewBuilding::SetUpView);
  // The layout's own child is the list's footer.
  content.Child(0).BringToFront();
}

void PopupViewBuilding::OnClickView(int index) { Manager::Add(Const::SCENE_BUILDING, index); }

void PopupViewBuilding::SetUpView(int value) {
  _items[ChapterDataSO::Instance().Clamp(value)]->SetUpComplete();
}

void PopupViewBuilding::ShowBalance() {
  // Scaling to zero hides the list while its node stays active.
  _scroll->GetNode().SetScale(0);
  Tweens::Delay(this, kBlinkTime, [this] { _scroll->GetNode().SetScale(1); });
}

}  // namespace roost

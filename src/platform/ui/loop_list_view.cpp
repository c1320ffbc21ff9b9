/*
 * Keeps nodes only for the indices in or near view and recycles the rest through a pool of
 * inactive ones. Refill() does the work, at each layout step and after a change of count: it
 * releases what is out of range, then calls the item function for each index that lacks a node.
 * That function borrows a node through NewListViewItem(), and Refill() places it if the same node
 * is returned.
 */
#include "platform/ui/loop_list_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/format.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(LoopListView);

void LoopListView::Bind(Binder& bind) {
  bind.Field("templates", _templates);
  bind.Field("itemHeight", _itemHeight);
  bind.Field("spacing", _spacing);
  bind.Field("padding", _padding);
}

ScrollView& LoopListView::Scroll() const {
  // Looked up at each use: a list on a tab not yet shown has had no step of its own run.
  auto* scroll = GetNode().Get<ScrollView>();
  if (!scroll) throw std::logic_error("A list needs a ScrollView on its node");
  return *scroll;
}

// The function is stored first because SetListItemCount() already calls it to fill the view.
void LoopListView::InitListView(int count, ItemFunction item) {
  _item = std::move(item);
  SetListItemCount(count);
  MovePanelToTop();
}

void LoopListView::SetListItemCount(int count) {
  _count = std::max(count, 0);
  Node& content = Scroll().Content();
  // The last item has no spacing after it: 3 items of 200 with spacing 20 and padding 10 make 10 +
  // 660 - 20 = 650.
  const float length = _count == 0 ? 0 : _padding + Step() * static_cast<float>(_count) - _spacing;
  content.SetSize({content.Size().x, length});
  Refill(true);
}

void LoopListView::MovePanelToTop() {
  Scroll().StopMovement();
  Scroll().ScrollToTop();
  Refill(false);
}

const Template& LoopListView::TemplateNamed(const std::string& name) const {
  const auto found = std::ranges::find(_templates, name, &Template::Name);
  if (found == _templates.end()) throw std::out_of_range(Format("The list has no item {0}", name));
  return *found;
}

Node& LoopListView::NewListViewItem(const std::string& templateName) {
  // A second request within one call of the item function puts the first node back among the
  // spares.
  if (_lent) Release(*_lent);
  const auto spare = std::ranges::find(_spare, templateName, &Shown::templateName);
  if (spare != _spare.end()) {
    _lent = std::move(*spare);
    _spare.erase(spare);
    _lent->node->SetActive(true);
  } else {
    _lent = Shown{0, templateName, TemplateNamed(templateName).Instantiate(Scroll().Content())};
  }
  return *_lent->node;
}

void LoopListView::Release(Shown& shown) {
  if (!shown.node) return;
  shown.node->SetActive(false);
  _spare.push_back(std::move(shown));
}

void LoopListView::OnLayout() { Refill(false); }

void LoopListView::Refill(bool all) {
  const Node& content = Scroll().Content();
  // The content hangs from the top of the view; scrolling down raises it.
  const float top = std::max(content.anchoredPosition.y - _padding, 0.0F);
  const float view = Scroll().GetNode().Size().y;
  // With a step of 220, a top of 500 and a view of 500, the range is 2 to 5. Item 5 starts at
  // 1100, just below the view. An empty list gives a last index of -1, so nothing is asked for.
  const int first = static_cast<int>(std::floor(top / Step()));
  const int last = std::min(_count - 1, static_cast<int>(std::ceil((top + view) / Step())));

  // Releasing comes before asking, so that the nodes just freed can serve the new indices.
  std::erase_if(_shown, [&](Shown& shown) {
    const bool keep = !all && shown.node && shown.index >= first && shown.index <= last;
    if (!keep) Release(shown);
    return !keep;
  });
  if (!_item) return;
  for (int index = first; index <= last; ++index) {
    if (std::ranges::count(_shown, index, &Shown::index) > 0) continue;
    Node* item = _item(*this, index);
    if (!_lent) continue;
    Shown made = *std::exchange(_lent, std::nullopt);
    // For null or a different node, the borrowed one goes back to the spares and the index stays
    // vacant; the next refill asks again.
    if (item != made.node.Get()) {
      Release(made);
      continue;
    }
    item->anchorMin = item->anchorMax = item->pivot = {0.5F, 1};
    item->anchoredPosition = {0, -_padding - Step() * static_cast<float>(index)};
    made.index = index;
    _shown.push_back(std::move(made));
  }
}

std::vector<std::pair<int, Node*>> LoopListView::ShownItems() const {
  std::vector<std::pair<int, Node*>> items;
  for (const Shown& shown : _shown) {
    if (shown.node) items.emplace_back(shown.index, shown.node.Get());
  }
  // Items are stored in the order they came into sight, which differs from index order after
  // scrolling up.
  std::ranges::sort(items);
  return items;
}

}  // namespace roost

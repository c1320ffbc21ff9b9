#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/layout/template.h"
#include "platform/ui/scroll_view.h"

namespace roost {

/// A long vertical list on the `ScrollView` of its node, of which only the items in sight exist:
/// an item that scrolls out is handed to the next one that scrolls in. Every item is `itemHeight`
/// tall and made from one of `templates`, so a list of thousands costs what a screenful does.
class LoopListView : public Component {
 public:
  /// Gives the item for `index`, taken from `NewListViewItem`, or null for none.
  using ItemFunction = std::function<Node*(LoopListView& view, int index)>;

  /// Starts the list with `count` items at the top. Each item in sight asks `item` again whenever
  /// it comes into sight, so the function reads the data as it is then.
  void InitListView(int count, ItemFunction item);
  bool IsInited() const { return static_cast<bool>(_item); }

  /// An item made from the template of that name, the last part of its path. One that has
  /// scrolled out is reused, as it was left, so the caller sets every field.
  Node& NewListViewItem(const std::string& templateName);

  /// Changes the number of items and asks for every item in sight again.
  void SetListItemCount(int count);
  int ItemCount() const { return _count; }
  void MovePanelToTop();

  /// The items in sight, by index.
  std::vector<std::pair<int, Node*>> ShownItems() const;

 private:
  struct Shown {
    int index;
    std::string templateName;
    Ref<Node> node;
  };

  void Bind(Binder& bind) override;
  void OnLayout() override;

  ScrollView& Scroll() const;
  const Template& TemplateNamed(const std::string& name) const;
  void Refill(bool all);
  void Release(Shown& shown);
  float Step() const { return _itemHeight + _spacing; }

  std::vector<Template> _templates;
  float _itemHeight = 200;
  float _spacing = 0;
  /// Room above the first item.
  float _padding = 0;

  ItemFunction _item;
  int _count = 0;
  std::vector<Shown> _shown;
  /// Items out of sight, kept for reuse.
  std::vector<Shown> _spare;
  /// What `NewListViewItem` gave during the current call of the item function.
  std::optional<Shown> _lent;
};

}  // namespace roost

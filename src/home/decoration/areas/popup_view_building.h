#pragma once

#include <vector>

#include "framework/singleton.h"
#include "platform/layout/template.h"

namespace roost {

class ItemView;
class ScrollView;

/// The area list behind the home screen's Building tab, with a card for each chapter. Despite its
/// name it is a panel.
class PopupViewBuilding : public SingletonComponent<PopupViewBuilding> {
 public:
  void OnClickView(int index);
  /// Gives that chapter's card its completed state.
  void SetUpView(int value);
  /// Blinks the list off for a moment.
  void ShowBalance();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<ScrollView> _scroll;
  Template _itemView;
  std::vector<Ref<ItemView>> _items;
};

}  // namespace roost

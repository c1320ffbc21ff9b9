#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

/// One page of the story, before a milestone level or from the collection.
class PopupShowStory : public SingletonPopup<PopupShowStory> {
 public:
  /// A page that does not exist is logged, and the nearest one shown.
  void Open(int index, bool isInGame);
  void Close();

  void ShowSample() override { Open(0, false); }

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Node>> _stories;
  bool _isInGame = false;
};

}  // namespace roost

#pragma once

#include <array>

#include "framework/popups/singleton_popup.h"

namespace roost {

/// Opens the three community pages, and pays once for each. A page without an address has no
/// button.
class PopupJoinCommunity : public SingletonPopup<PopupJoinCommunity> {
 public:
  static bool HasAnyPage();

  void Close(Action callback) { Hide(std::move(callback)); }
  void CloseToSetting();

  /// Shows every page, whatever its address.
  void ShowSample() override;

 private:
  struct Row {
    Ref<Node> button;
    /// Shown while the reward is due.
    Ref<Node> badge;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Visit(std::size_t index);

  std::array<Row, 3> _rows;
};

}  // namespace roost

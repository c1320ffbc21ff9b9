#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// After a bird race level was given up: try the level again, or leave it, with the streak lost
/// either way.
class PopupTryAgianBirdRace : public SingletonPopup<PopupTryAgianBirdRace> {
 public:
  /// `isClose`: a plain close changes nothing more. `isClick`: the main button retries, rather
  /// than quits.
  void Show(bool isClose, bool isClick);
  void ShowSample() override { Show(false, true); }
  void OnClick();
  void Close();

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _title;
  Ref<Label> _describe;
  Ref<Label> _button;
  Ref<Node> _immortalObj;
  Ref<Node> _icon;
  bool isClose = false;
  bool isClick = false;
};

}  // namespace roost

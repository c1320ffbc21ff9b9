#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;
class ProcessBullSeye;

/// Gives up a lost level of the bird race. With a streak worth keeping it first shows what the
/// next win would score, then the ladder, then the warning, before it lets go.
class PopupLoseBirdRace : public SingletonPopup<PopupLoseBirdRace> {
 public:
  void OnClickGiveUp();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void GiveUp();

  Ref<Node> _scoresObj;
  Ref<Node> _processObj;
  Ref<Node> _popupLose;
  Ref<Label> _process;
  Ref<ProcessBullSeye> _processBullSeye;
  int _click = 1;
};

}  // namespace roost

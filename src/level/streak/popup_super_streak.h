#pragma once

#include "framework/popups/singleton_popup.h"
#include "platform/layout/template.h"

namespace roost {

class Label;
class ProcessSuperStreak;

/// Before a level: the streak so far and the boosters to pick. After a loss it ends the streak.
class PopupSuperStreak : public SingletonPopup<PopupSuperStreak> {
 public:
  void Show(bool isLose);
  void Close();
  void OnClickNoti();
  void OnClickPlay();

  void ShowSample() override { BasePopup::Show(); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void ShowTutorials();

  Ref<Label> _textBtn;
  Ref<Label> _textLv;
  Ref<Label> _notiUnlock;
  Ref<ProcessSuperStreak> _processSuperStreak;
  Ref<Node> _noti;
  Ref<Node> _levelUnlockObj;
  Template _sSTemplate;
  Template _introduceSSTemplate;
  bool _isLose = false;
};

}  // namespace roost

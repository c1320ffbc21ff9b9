#pragma once

#include <string>

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;
class NextAreaOffer;
class ProgressBuilding;
class ScrollView;
class TaskBuildingItem;

/// Where stars are spent: the tasks of the current chapter. With all of them done it offers the
/// next chapter, or says that more are to come. It also leads the player through the first three.
class PopupTaskDecor : public SingletonPopup<PopupTaskDecor> {
 public:
  /// With `autoShowHand` a hand soon points at the next task.
  void Show(bool autoShowHand);
  void ShowSample() override { Show(false); }

  void Close();
  void NextChapter();
  void ReturnChapter();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { CheckProccess(); }

  void CheckProccess();
  void SpawmTask();
  void UnrollList(float height);
  void HandleShowTutBuilding();
  static bool CanPayNextTask();

  void OnClickTask(TaskBuildingItem& task);
  void SpendStars(int cost);
  Steps SpawnStar(Ref<TaskBuildingItem> task);
  void FinishTask(TaskBuildingItem& task);
  void ShowNoti();

  void ChangeChapter(int by);
  /// Hides the popup and its banner, lets the home screen take taps again, and runs `then`.
  void Leave(Action then);

  Ref<Label> _titleTxt;
  Ref<Node> _starHolder;
  Ref<Label> _starTxt;
  Ref<Node> _starStart;
  Ref<Node> _closeButton;

  Ref<Node> _taskView;
  Ref<ScrollView> _scroll;
  Ref<ProgressBuilding> _progress;
  Ref<Node> _hand;
  Ref<Node> _tutorialText;

  Ref<NextAreaOffer> _unlockView;
  Ref<Node> _comingSoonView;
  Ref<Label> _comingSoonTxt;

  Template _row;
  Template _star;
  /// The folder of the tasks' pictures.
  std::string _atlas;
  int _starMax = 6;
  /// False from the moment a task is paid.
  bool _isCanClickUpdate = true;
};

}  // namespace roost

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class Button;
class Group;
class Image;
class Label;

/// What a row of the task list shows.
struct TaskItemData {
  int index = 0;
  std::string nameChapter;
  std::string nameImg;
  /// A text key.
  std::string desCribe;
  int StarToUpgrade = 0;
};

/// One row of the task list. Only the next task can be done; the others show a lock. The next one's
/// price shows whether the stars are there: either button takes the tap.
class TaskBuildingItem : public Component {
 public:
  /// `atlas` is the folder that holds the tasks' pictures.
  void InitTaskData(TaskItemData data, const std::string& atlas);
  /// Fades the row out.
  void OnCompleteTask(Action callback);

  const TaskItemData& Data() const { return _data; }
  Button& CompleteTask() const { return *_completeTask; }
  /// The next task's button while the stars fall short.
  Button& ShortTask() const { return *_shortTask; }
  Button& Lock() const { return *_lock; }
  /// Where the flying stars land.
  Node& StarTrans() const { return *_starTrans; }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  TaskItemData _data;
  Ref<Group> _group;
  Ref<Image> _icon;
  Ref<Label> _describeTxt;
  std::vector<Ref<Label>> _costTxt;
  Ref<Button> _completeTask;
  Ref<Button> _shortTask;
  Ref<Button> _lock;
  Ref<Node> _starTrans;
};

}  // namespace roost

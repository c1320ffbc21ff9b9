#pragma once

#include <string>

#include "framework/singleton.h"
#include "platform/render/picture.h"

namespace roost {

class ClipPlayer;
class Image;
class Label;
class ProgressBuilding;

/// The home screen's scenery: it puts up the current chapter's building, and keeps the task
/// button's label, bar and dots true.
class BuildingManger : public SingletonComponent<BuildingManger> {
 public:
  /// Set while the area view is open: a building that starts now belongs to that view.
  static inline bool isShow = false;

  void SetBG(Picture picture);
  /// Counts the current area as complete, and brings on its chest.
  void CompleteArea();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  void OnDestroy() override;

  void Init();
  void BringChest();
  void ShowNotiTask();
  void SetNewArea();
  void ChangeText();

  Ref<Image> _bgImg;
  Ref<Label> _areaTxt;
  Ref<ProgressBuilding> _areaProgress;
  Ref<ClipPlayer> _taskAnim;
  Ref<Node> _notiTask;
  Ref<Node> _notiArea;
  std::string _newAreaClip = "Pulse";
};

}  // namespace roost

#pragma once

#include "data/config/const.h"
#include "framework/screens/controller.h"

namespace roost {

class Label;

/// The area view: a screen over the home screen that shows one chapter finished. Its data is the
/// chapter's index.
class BuildingController : public Controller {
 public:
  std::string SceneName() const override { return Const::SCENE_BUILDING; }
  void OnActive(const std::any& data) override;
  void OnHidden() override;

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  int _index = 0;
  Ref<Node> _transParent;
  Ref<Label> _areaNameTxt;
};

}  // namespace roost

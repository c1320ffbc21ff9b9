#pragma once

#include "framework/screens/controller.h"

namespace roost {

/// The balloon race's screen, stacked over the home screen, whose balance bars it hides.
class SkywardController : public Controller {
 public:
  static constexpr char SKYWARD_SCENE_NAME[] = "Skyward";

  std::string SceneName() const override { return SKYWARD_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnHidden() override;
};

}  // namespace roost

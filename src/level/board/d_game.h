#pragma once

#include "framework/screens/controller.h"

namespace roost {

/// The controller of the level screen.
class DGame : public Controller {
 public:
  std::string SceneName() const override { return "Game"; }
  void OnActive(const std::any& data) override;
  void OnShown() override;
  void OnKeyBack() override {}
};

}  // namespace roost

#pragma once

#include "framework/screens/controller.h"
#include "platform/core/event.h"

namespace roost {

/// The golden pass screen, stacked over the home screen. It hides the balance bars while it is up
/// and tells `OnClose` once it has gone.
class GoldenPassController : public Controller {
 public:
  static constexpr char kSceneName[] = "GoldenPass";
  static inline Event<> OnClose;

  std::string SceneName() const override { return kSceneName; }
  void OnActive(const std::any& data) override;
  void OnHidden() override;
};

}  // namespace roost

#pragma once

#include <vector>

#include "framework/screens/controller.h"
#include "platform/layout/template.h"

namespace roost {

/// The "Story" screen, which shows the first page by itself.
class DStory : public Controller {
 public:
  std::string SceneName() const override { return "Story"; }
  void OnActive(const std::any& data) override;
  void OnShown() override;

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  std::vector<Template> _stories;
  Ref<Node> _animationHolder;
};

}  // namespace roost

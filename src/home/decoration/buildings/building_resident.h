#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class Rig;

/// A bird that moves into a building once the thing that it perches on has been built.
class BuildingResident : public Component {
 public:
  /// Is there or not, as the stage says.
  void ShowAt(int stage) { SetActive(stage >= _fromStage); }
  /// Cheers the stage that has just been built, dropping in first if it is the bird's own.
  void Greet(int stage);

 private:
  void Bind(Binder& bind) override;
  void Cheer();

  Ref<Rig> _bird;
  int _fromStage = 0;
  /// The clip with which it passes its time.
  std::string _habit = "Breathe";
};

}  // namespace roost

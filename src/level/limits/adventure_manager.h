#pragma once

#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "level/limits/limit_modes.h"

namespace roost {

enum class AdventureMode { None, Sort_All_Bird, Sort_Any_Bird, Secet_Bird };

/// One kind of adventure, and the budget under which the player took it on.
struct AdventureBase {
  /// Works out a budget of that kind for the level played next.
  void Accept(MODELIMIT mode);

  AdventureMode ModeType = AdventureMode::None;
  std::unique_ptr<LimitModeBase> LimitMode = nullptr;
  int ProcessValue = 0;
};

/// Holds the kinds of adventure, and which of them is chosen.
class AdventureManager : public SingletonComponent<AdventureManager> {
 public:
  std::vector<AdventureBase> AllModeAdventure;
  /// Null until one is chosen.
  AdventureBase* CurrentMode = nullptr;

  void InitAllModeAdventure();
  /// `type` is a place in `AllModeAdventure`.
  void ChangeMode(int type);
  /// With an adventure chosen, gives its progress and runs `callBack`.
  void AcceptAdventure(int& value, const Action& callBack) const;
};

}  // namespace roost

#pragma once

#include <optional>
#include <vector>

#include "framework/game_types.h"
#include "framework/singleton.h"
#include "platform/animation/tween.h"

namespace roost {

/// Suggests boosters by making their buttons throb, and brings a lost level count back from the
/// leaderboard.
class UIController : public SingletonComponent<UIController> {
 public:
  /// The player has done nothing since the present wait for an idle suggestion began.
  bool CanShowSuggestBooster = false;

  void SuggestRuleBreaker() { Suggest(BoosterType::RuleBreaker); }
  void SuggestBranch();
  void SuggestUndo() { Suggest(BoosterType::Undo); }
  /// Starts suggesting the hint or the extra branch whenever the player has been idle for a while.
  void SuggestRandomBooster();

  /// Ends the running suggestion, and starts the idle wait afresh.
  void Reset();
  void OnPauseSussgestBooster() { Reset(); }

  void RestoreData();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { CanShowSuggestBooster = true; }

  void Suggest(BoosterType type);
  Steps SuggestWhileIdle();
  Steps Restore();

  /// In the order of `BoosterType`.
  std::vector<Ref<Node>> _boosterTrans;
  int _timeWait = 15;
  float _duration = 0.3;
  /// The seconds waited.
  int _cd = 0;
  Tween _tween;
  std::optional<BoosterType> _suggesting;
  StepsHandle _idleSuggestion;
};

}  // namespace roost

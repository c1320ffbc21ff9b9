#pragma once

#include <optional>
#include <vector>

#include "framework/game_types.h"
#include "framework/singleton.h"
#include "platform/animation/tween.h"
#include "platform/layout/template.h"

namespace roost {

struct Achiviement;

/// Suggests boosters by making their buttons throb, shows the banner of an achievement reached in
/// play, and brings a lost level count back from the leaderboard.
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
  /// Shows the banner of a tier just reached, or queues it on the banner that is up.
  void InitAchievements(const Achiviement& entry);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { CanShowSuggestBooster = true; }

  void Suggest(BoosterType type);
  Steps SuggestWhileIdle();
  Steps Restore();

  /// In the order of `BoosterType`.
  std::vector<Ref<Node>> _boosterTrans;
  Template _achievementBanner;
  int _timeWait = 15;
  float _duration = 0.3;
  /// The seconds waited.
  int _cd = 0;
  Tween _tween;
  std::optional<BoosterType> _suggesting;
  StepsHandle _idleSuggestion;
};

}  // namespace roost

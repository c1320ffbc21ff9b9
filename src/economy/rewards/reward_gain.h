#pragma once

#include <array>
#include <vector>

#include "economy/balances/owed_rewards.h"
#include "economy/rewards/home_targets.h"
#include "economy/rewards/icons/live_reward_controller.h"
#include "economy/rewards/reward_queue.h"
#include "framework/analytics_types.h"
#include "platform/layout/template.h"

namespace roost {

class IconEventBase;

/// Shows on the home screen the rewards that were won anywhere. It pays its two queues out when the
/// screen opens and on `ActionEvent::OnCallRewardGain`. The first pay-out of a visit ends in the
/// automatic offer; the later ones, which an offer's own grant may start, offer nothing more.
///
/// The pay-out credits coins, stars, shards, tokens, crowns, ad tickets and candy. Everything else
/// it only shows, so credit that before queueing it.
///
/// Queueing a reward puts it on record as owed, in the frame that queues it; the pay-out takes it
/// off the record in the frame that credits it, or that puts it on record for its flight. So a
/// reward queued in a level waits through a kill for the next home screen, which shows and pays it.
class RewardGain : public Component {
 public:
  static constexpr RewardQueue<Debt> RewardGainQueue{"reward_queue"};
  static constexpr RewardQueue<EventReward> EventRewardGainQueue{"event_reward_queue"};

  static void AddRewardCollect(LevelReward levelReward) {
    RewardGainQueue.push_back({0, levelReward});
  }
  /// For goods that were paid for, and are on record already. If they are settled before their
  /// turn, only the icon flies.
  static void AddRewardCollect(const Debt& debt) { RewardGainQueue.push_back(debt); }
  static void AddEventRewardCollect(EventReward levelReward) {
    EventRewardGainQueue.push_back(levelReward);
  }

  /// Credits a reward at once, with no icon.
  static void UpdateValueRewardsGain(REWARDGAINTYPE type, int value, CoinLocation coinLocation,
                                     BoosterLocation boosterLocation);

  /// Blocks input and starts the pay-out.
  void SpwanRewardLevelGain();
  void SpwanEventReward(Action callBack) { Run(WaitSpwanEventReward(std::move(callBack))); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { SpwanRewardLevelGain(); }

  Steps WaitSpawnRewardLevelGain();
  Steps WaitSpwanEventReward(Action callBack);

  void GetReward(const Debt& reward);
  /// Shows one event's progress on its home icon; an event whose icon is absent shows nothing.
  void GetRewardEvent(EventReward eventReward);
  void SpawnIcon(LevelReward reward);
  void SpawnIconLive(LiveType type, int value);
  void SpwanStar(const Debt& star);
  Vec2 PositionOf(HomeTarget target) const;

  Ref<Node> _rewardTrans;
  HomeTargets _targets;
  Template _iconTemplate;
  /// By `REWARDGAINTYPE`.
  std::vector<Picture> _iconList;
  Template _starRewardTemplate;
  Template _rewardLive;
  Template _valueShardTemplate;
  std::array<Ref<IconEventBase>, 4> _iconEvents;
  bool _hasOffered = false;
};

}  // namespace roost

#include "economy/rewards/reward_queue.h"

#include <type_traits>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

// The kinds are kept as plain numbers, so that one the pay-out does not know is skipped by it,
// rather than making the whole queue unreadable.

struct StoredLevelReward {
  /// That of the debt on record, or 0 when the pay-out credits the goods itself.
  int debt = 0;
  int type = 0;
  int value = 0;
  JSON_MEMBERS(debt, type, value)

  static StoredLevelReward Of(const Debt& reward) {
    return {reward.id, static_cast<int>(reward.goods.type), reward.goods.value};
  }
  Debt Get() const { return {debt, {static_cast<REWARDGAINTYPE>(type), value}}; }
};

struct StoredEventReward {
  int type = 0;
  int value = 0;
  JSON_MEMBERS(type, value)

  static StoredEventReward Of(const EventReward& reward) {
    return {static_cast<int>(reward.type), reward.value};
  }
  EventReward Get() const { return {static_cast<REWARDEVENT>(type), value}; }
};

/// No level reward is negative. An event reward is only as the balloon race's loss, the balloon
/// that its home icon shows floating away.
bool IsDamaged(const StoredLevelReward& stored) { return stored.value < 0; }
bool IsDamaged(const StoredEventReward& stored) {
  const bool balloonLost =
      stored.type == static_cast<int>(REWARDEVENT::Baloon_Race) && stored.value == -1;
  return stored.value < 0 && !balloonLost;
}

template <class Reward>
using Stored =
    std::conditional_t<std::is_same_v<Reward, Debt>, StoredLevelReward, StoredEventReward>;

template <class Reward>
struct StoredList {
  std::vector<Stored<Reward>> rewards;
  JSON_MEMBERS(rewards)
};

}  // namespace

template <class Reward>
std::vector<Reward> RewardQueue<Reward>::Items() const {
  std::vector<Reward> items;
  for (const auto& stored :
       LoadRecord<StoredList<Reward>>(_key).value_or(StoredList<Reward>{}).rewards) {
    if (IsDamaged(stored)) {
      Log::Error(Format("A reward of {0} in \"{1}\" is dropped", stored.value, _key));
      continue;
    }
    items.push_back(stored.Get());
  }
  return items;
}

template <class Reward>
void RewardQueue<Reward>::Assign(const std::vector<Reward>& rewards) const {
  StoredList<Reward> list;
  for (const Reward& reward : rewards) list.rewards.push_back(Stored<Reward>::Of(reward));
  SaveRecord(_key, list);
}

template <class Reward>
void RewardQueue<Reward>::push_back(const Reward& reward) const {
  std::vector<Reward> items = Items();
  items.push_back(reward);
  Assign(items);
}

template <class Reward>
std::optional<Reward> RewardQueue<Reward>::TakeOldest() const {
  std::vector<Reward> items = Items();
  if (items.empty()) return std::nullopt;
  const Reward oldest = items.front();
  items.erase(items.begin());
  Assign(items);
  return oldest;
}

template <class Reward>
bool RewardQueue<Reward>::empty() const {
  return Items().empty();
}

template class RewardQueue<Debt>;
template class RewardQueue<EventReward>;

}  // namespace roost

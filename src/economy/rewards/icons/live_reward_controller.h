#pragma once

#include "economy/rewards/icons/shard_reward_controller.h"
#include "platform/ui/label.h"

namespace roost {

enum class LiveType { Number, Time, Infinite };

/// The reward icon for lives: so many of them, so many minutes without limit, or no limit at all.
class LiveRewardController : public ShardRewardController {
 public:
  void UpdateType(LiveType type, int value);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _liveNumber;
  Ref<Node> _liveTime;
  Ref<Node> _liveInfinite;
  Ref<Label> _textNumber;
};

}  // namespace roost

#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Group;
class Image;
class Label;
struct GameReward;

/// The box that the day's last quest earns: it drops in, opens, and offers its reward.
class QuestGift : public Component {
 public:
  void ShowGiftAnimation(const GameReward& reward);
  void HideButtons();

 private:
  void Bind(Binder& bind) override;
  Steps Open();

  Ref<Node> _giftRect;
  Ref<Node> _lid;
  Ref<Group> _rewardDisplay;
  Ref<Image> _rewardIcon;
  /// By the reward's type.
  std::vector<Picture> _rewardIcons;
  Ref<Label> _rewardValue;
  float _rewardY = 248;
  Ref<Group> _giftButtonDisplay;
  SoundClip _rewardedClip;
};

}  // namespace roost

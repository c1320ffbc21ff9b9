#pragma once

#include <string>
#include <vector>

#include "events/gifts/gift_type.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;
class Slider;

/// The look of one task or achievement: its words, its progress, its reward, and the button that
/// fits its state. The rows of the quest book, the banner in play and the home widget all wear it.
class QuestIcon : public Component {
 public:
  int Min() const { return _min; }
  int Max() const { return _max; }
  void SetMin(int min) { _min = min; }
  /// Shows the progress against it.
  void SetMax(int max);
  /// A text whose `{0}` is the target.
  void SetContentQuest(std::string content);
  void SetValue(int value);
  void SetName(const std::string& name);

  /// The reward's picture, and the go button or the claim button; `callback` runs when `isMax`.
  void ShowDisPlay(GiftType giftType, bool isUnlock, bool isMax, const Action& callback = {});
  /// The claimed look, or back.
  void SetValueCanvasGr(bool claimed);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> t_content;
  Ref<Label> t_process;
  Ref<Label> t_rewardText;
  Ref<Label> t_name;
  Ref<Image> i_iconReward;
  Ref<Slider> i_fill;
  Ref<Node> _confirmButtonObj;
  Ref<Node> _claimButtonObj;
  Ref<Node> _maskObj;
  std::vector<Picture> _icons;
  std::string _contentQuest;
  int _min = 0;
  int _max = 0;
  int _value = 0;
};

}  // namespace roost

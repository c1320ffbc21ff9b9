/*
 * Writes a task's or achievement's values to whichever labels, bar and buttons its layout has. The
 * setters depend on order: `SetMin`, then `SetMax`, then `SetContentQuest`. `ShowDisPlay` chooses
 * the button, and `SetValueCanvasGr` lays the claimed look over that choice, so it comes after.
 */
#include "events/quest_book/quest_icon.h"

#include "events/counters/counter_progress.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {

ROOST_COMPONENT(QuestIcon);

void QuestIcon::Bind(Binder& bind) {
  bind.Field("content", t_content);
  bind.Field("process", t_process);
  // The parts bound behind `Has` may stay null and are tested before each use; the others are used
  // untested, so a layout must supply them.
  if (bind.Has("rewardText")) bind.Field("rewardText", t_rewardText);
  if (bind.Has("name")) bind.Field("name", t_name);
  if (bind.Has("iconReward")) bind.Field("iconReward", i_iconReward);
  bind.Field("fill", i_fill);
  if (bind.Has("confirmButtonObj")) bind.Field("confirmButtonObj", _confirmButtonObj);
  if (bind.Has("claimButtonObj")) bind.Field("claimButtonObj", _claimButtonObj);
  if (bind.Has("maskObj")) bind.Field("maskObj", _maskObj);
  bind.Field("icons", _icons);
}

void QuestIcon::SetMax(int max) {
  _max = max;
  t_process->SetText(CountText("{0}/{1}", _min, _max));
  // 30 of 50 fills 0.6, where integer division would give 0. A maximum of 0 leaves the bar empty
  // instead of dividing by it.
  i_fill->SetValue(_max > 0 ? static_cast<float>(_min) / static_cast<float>(_max) : 0);
}

void QuestIcon::SetContentQuest(std::string content) {
  _contentQuest = std::move(content);
  t_content->SetText(Format(_contentQuest, _max));
}

void QuestIcon::SetValue(int value) {
  _value = value;
  if (t_rewardText) t_rewardText->SetText(Format("X{0}", _value));
}

void QuestIcon::SetName(const std::string& name) {
  if (t_name) t_name->SetText(name);
}

void QuestIcon::ShowDisPlay(GiftType giftType, bool isUnlock, bool isMax, const Action& callback) {
  const auto kind = static_cast<int>(giftType);
  // A kind with no picture in `_icons` leaves the present one in place.
  if (i_iconReward && kind >= 0 && kind < std::ssize(_icons))
    i_iconReward->SetPicture(_icons[kind]);
  if (_confirmButtonObj) _confirmButtonObj->SetActive(!isUnlock);
  if (_claimButtonObj) _claimButtonObj->SetActive(isUnlock);
  // Last, so that a callback that sets the claimed look overrides the buttons chosen above.
  if (callback && isMax) callback();
}

void QuestIcon::SetValueCanvasGr(bool claimed) {
  if (_maskObj) _maskObj->SetActive(claimed);
  if (!_claimButtonObj) return;
  Node& button = *_claimButtonObj;
  if (button.ChildCount() > 0) button.Child(0).SetActive(!claimed);
  if (button.ChildCount() > 1) button.Child(1).SetActive(claimed);
  // The claimed look is a child of the claim button, so that button must be on. Going back to
  // unclaimed leaves both buttons as they are, for `ShowDisPlay` to choose.
  if (claimed) {
    button.SetActive(true);
    if (_confirmButtonObj) _confirmButtonObj->SetActive(false);
  }
}

}  // namespace roost

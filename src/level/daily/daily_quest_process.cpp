/*
 * Draws the strip with the day's progress: Setup puts the bar at its shown height, fills it for
 * the current quest's index and hands the same index to the icons, and Hide slides the node away.
 */
#include "level/daily/daily_quest_process.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace roost {
namespace {

constexpr float kHideTime = 0.5;

enum Stage { kAhead, kCurrent, kDone };

}  // namespace

ROOST_COMPONENT(ProcessIcon);
ROOST_COMPONENT(DailyQuestProcess);

void ProcessIcon::Bind(Binder& bind) {
  bind.Field("quest", _id);
  bind.Field("iconImage", _iconImage);
  bind.Field("icons", _icons);
}

void ProcessIcon::Set(int index) {
  // With index 1, the icon whose id is 0 is done, id 1 is current and id 2 is ahead. The pictures
  // must be stored in the order of Stage.
  _iconImage->SetPicture(_icons.at(index < _id ? kAhead : index == _id ? kCurrent : kDone));
}

void DailyQuestProcess::Bind(Binder& bind) {
  bind.Field("processBar", _processBar);
  bind.Field("processIcon", _processIcons);
  bind.Field("shownY", _shownY);
  bind.Field("hiddenY", _hiddenY);
}

void DailyQuestProcess::Setup(int index) {
  GetNode().anchoredPosition = {0, _shownY};
  // Three icons leave two gaps, so index 1 fills half the bar and index 2 all of it; the division
  // needs at least two icons.
  _processBar->SetValue(static_cast<float>(index) / static_cast<float>(_processIcons.size() - 1));
  for (const Ref<ProcessIcon>& icon : _processIcons) icon->Set(index);
}

void DailyQuestProcess::Hide() {
  Tweens::AnchorPosY(GetNode(), _hiddenY, kHideTime).SetEase(Ease::InBack);
}

}  // namespace roost

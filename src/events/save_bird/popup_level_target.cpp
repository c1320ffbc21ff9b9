/*
 * Slides a banner in to show which bird the event asks for and how many the level holds, and
 * slides it out again when it is closed. Open puts the banner back at its start before it runs
 * SlideIn. Close sends it on in the same direction, and OnClose hides the popup when that tween
 * ends.
 */
#include "events/save_bird/popup_level_target.h"

#include "data/sound/sound_manager.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

// Added to x on the way in and again on the way out: a banner laid out at -1200 rests at 0 and
// leaves toward 1200.
constexpr float kSlide = 1200;
constexpr float kSlideTime = 0.4F;
constexpr float kPauseBeforeSlide = 0.1F;

}  // namespace

ROOST_COMPONENT(PopupLevelTarget);

void PopupLevelTarget::Bind(Binder& bind) {
  bind.Field("container", container);
  bind.Field("buttonClose", buttonClose);
  bind.Field("birds", birds);
  bind.Field("textAmount", textAmount);
  bind.Handler("Close", &PopupLevelTarget::Close);
}

// Read before a slide has moved the container, so that Open can return to it.
void PopupLevelTarget::OnCreate() { _startX = container->anchoredPosition.x; }

void PopupLevelTarget::Open(int way, int amount) {
  SoundManager::Instance().PlaySfxRewind("Banner_in");
  _way = way;
  textAmount->SetText(Format("X{0}", amount));
  _slideIn.Stop();
  container->SetActive(false);
  container->anchoredPosition.x = _startX;
  buttonClose->SetActive(false);
  _slideIn = Run(SlideIn());
  Show();
}

Steps PopupLevelTarget::SlideIn() {
  const int type = EventSaveBirdDataManager::SaveBirdTargetType.Get();
  for (int id = 0; id < std::ssize(birds); ++id) birds[id]->SetActive(id == type);
  co_await Seconds(kPauseBeforeSlide);
  container->SetActive(true);
  // The callback holds its own reference to the button and tests it, so it does not need the popup
  // to be there when the slide ends.
  const Ref<Node> button = buttonClose;
  Tweens::AnchorPosX(container, _startX + kSlide, kSlideTime)
      .SetEase(Ease::OutBack)
      .OnComplete([button] {
        if (button) button->SetActive(true);
      });
}

void PopupLevelTarget::Close() {
  SoundManager::Instance().PlayUIButtonClick();
  // A second tap would otherwise start another tween from a position that is still moving.
  if (std::exchange(_closing, true)) return;
  buttonClose->SetActive(false);
  Tweens::AnchorPosX(container, container->anchoredPosition.x + kSlide, kSlideTime)
      .SetEase(Ease::InBack)
      .OnComplete(Owned([this] { OnClose(); }));
}

void PopupLevelTarget::OnClose() {
  SoundManager::Instance().PlaySfxRewind("Banner_out");
  _slideIn.Stop();
  container->SetActive(false);
  Hide();
}

}  // namespace roost

/*
 * Draws the chapter record's progress as a bar and a "done/total" label, and toggles a tooltip
 * where the layout has one. InitValueProgress has to come first, because it stores the total that
 * both bar movers divide by. The movers read the record when they are called, so it must be
 * updated before them.
 */
#include "home/decoration/tasks/progress_building.h"

#include "home/decoration/chapters/chapter_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {
namespace {

constexpr float kRunTime = 0.5;

int TasksDone() { return ChapterManager::userDataGameChapter.progressBuilding; }

}  // namespace

ROOST_COMPONENT(ProgressBuilding);

void ProgressBuilding::Bind(Binder& bind) {
  bind.Field("slider", _slider);
  bind.Field("progressTxt", _progressTxt);
  // Without a tooltip the two handlers stay unbound, so no tap reaches the unset reference.
  if (!bind.Has("tooltip")) return;
  bind.Field("tooltip", _notiReward);
  bind.Handler("OnClickChest", &ProgressBuilding::OnClickChest);
  bind.Handler("SetActiveButton", &ProgressBuilding::SetActiveButton);
}

void ProgressBuilding::InitValueProgress(int maxProgress) {
  _maxProgress = maxProgress;
  _progressTxt->SetText(Format("{0}/{1}", TasksDone(), maxProgress));
}

float ProgressBuilding::Fraction() const {
  // 3 of 12 gives 0.25; the casts avoid integer division, and a total of 0 counts as full.
  return _maxProgress > 0 ? static_cast<float>(TasksDone()) / static_cast<float>(_maxProgress) : 1;
}

void ProgressBuilding::CallProgress() { _slider->SetValue(Fraction()); }

void ProgressBuilding::RunProgress() {
  Tweens::Value(_slider->Value(), Fraction(), kRunTime,
                [this](float value) { _slider->SetValue(value); })
      .SetEase(Ease::Linear)
      .SetOwner(this)
      .OnComplete([this] { InitValueProgress(_maxProgress); });
}

void ProgressBuilding::OnClickChest() {
  _isBag = !_isBag;
  _notiReward->SetActive(_isBag);
}

void ProgressBuilding::SetActiveButton(bool value) {
  _isBag = false;
  _notiReward->SetActive(value);
}

}  // namespace roost

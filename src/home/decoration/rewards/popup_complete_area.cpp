/*
 * Plays the celebration as a chain in which each step starts the next. Show starts the banner
 * animation; its "SFX" event triggers Cheer and its end triggers SendBirdOff, which closes the
 * popup after a pause. Once hidden, it starts the building's final animation and then runs the
 * callback given to Show.
 */
#include "home/decoration/rewards/popup_complete_area.h"

#include "data/hub/data_manager.h"
#include "data/sound/sound_manager.h"
#include "framework/skeletal/anim_base.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/profile_data_so.h"
#include "home/decoration/buildings/building_chapter.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kBirdExitTime = 0.5;
constexpr float kPauseBeforeClose = 1;

}  // namespace

ROOST_COMPONENT(PopupCompleteArea);

void PopupCompleteArea::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Optional("animBases", _animBases);
  bind.Field("text", _text);
  bind.Field("firework", _fireworks);
  bind.Field("birdAnim", _birdAnim);
  bind.Field("birdCanvas", _birdCanvas);
}

void PopupCompleteArea::Show(Action onComplete) {
  _onComplete = std::move(onComplete);
  BasePopup::Show();
  SetAnim();
}

void PopupCompleteArea::OnFirstActive() {
  DataManager::IsShowingBuilding = true;
  // birdWinIndex is a row of the profile table, while the skin manager wants the id found in that
  // row. The record must still be on the completed chapter here, or another chapter's bird would
  // appear.
  const int bird = ProfileDataSO::Instance().Row(ChapterManager::CurrentChapter().birdWinIndex).id;
  _birdAnim->SetRig(BirdSkinManager::GetSkeleton(bird));
  AnimBase::ChangeSkinUI(*_birdAnim, BirdSkinManager::GetSkinName(bird, true, false));
  _birdAnim->Play("win", true);
}

void PopupCompleteArea::SetAnim() {
  for (const Ref<Node>& firework : _fireworks) firework->SetActive(true);
  for (const Ref<AnimBase>& extra : _animBases) {
    extra->SetActive(true);
    extra->SetAnimationUI(0, false);
  }
  _anim->SetActive(true);
  // Plays once, without looping: a looping animation would suit neither the single cheer nor the
  // exit that follows its end.
  _anim->SetAnimationUI(0, false, 1, [this] { SendBirdOff(); }, "SFX", [this] { Cheer(); });
}

void PopupCompleteArea::Cheer() {
  _text->SetActive(true);
  SoundManager::Instance().PlaySfxRewind("Level complete");
  SoundManager::Instance().PlaySfxRewind("firework");
}

void PopupCompleteArea::SendBirdOff() {
  Tweens::Fade(_birdCanvas, 0, kBirdExitTime).SetEase(Ease::Linear);
  // Moves the bird left by the popup's own width, so the distance suits any screen: at a width of
  // 1080 it heads for x = -1080.
  Tweens::AnchorPosX(_birdCanvas->GetNode(), -GetNode().Size().x, kBirdExitTime);
  // Counted from the start of the exit, which takes 0.5 s, so the popup stays for another half
  // second without the bird.
  After(kPauseBeforeClose, [this] { Close(); });
}

void PopupCompleteArea::Close() {
  Hide([this] {
    if (auto* building = BuildingChapter::Find()) building->PlayAnimFinal();
    Call(_onComplete);
  });
}

}  // namespace roost

/*
 * Plays a timed demonstration once the popup has been shown. Show sets the first text and the
 * close button, then starts two coroutines side by side: one pops the message in, the other leads
 * through hands, birds and texts. Clips and tweens are started without being awaited, so the order
 * on screen rests on the time constants, and changing one shifts the beats after it.
 */
#include "level/tutorial/popup_tut_play_game.h"

#include "data/hub/data_manager.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kFirstCloseDelay = 1.25;
constexpr float kMessageDelay = 0.35;
constexpr float kMessagePopTime = 0.65;

// The beats of the demonstration, in order.
constexpr float kHandDelay = 0.1;
constexpr float kTapTime = 2.5;
constexpr float kTakeOffTime = 0.8;
constexpr float kHoverTime = 2.4;
constexpr float kFlightTime = 1.5;
constexpr float kRestAfterFlight = 0.4;
constexpr float kButtonDelay = 0.5;
constexpr float kCheerDelay = 0.8;

}  // namespace

ROOST_COMPONENT(PopupTutPlayGame);

void PopupTutPlayGame::Bind(Binder& bind) {
  bind.Field("birds", _birds);
  bind.Field("post", _post);
  // FlyOver reads _post at each bird's index, so a shorter list would be read past its end.
  if (_post.size() != _birds.size()) bind.Fail("every bird needs a post");
  bind.Field("handLeft", _handLeft);
  bind.Field("handRight", _handRight);
  bind.Field("button", _button);
  bind.Field("noti", _noti);
  bind.Field("close", _close);
  bind.Field("txtObj", _txtObj);
  bind.Field("text", _text);
  bind.Handler("Close", &PopupTutPlayGame::Close);
}

void PopupTutPlayGame::Show() {
  _text->SetKey("tut_1");
  // Until isShowTutHowTo is set, the close button is held back for 1.25 seconds; after that it is
  // there from the start.
  _close->SetActive(DataManager::UserTutorialData.isShowTutHowTo);
  Tweens::Delay(this, kFirstCloseDelay, [this] { _close->SetActive(true); });
  BasePopup::Show([this] {
    Run(PopInMessage());
    Run(Demonstrate());
  });
}

void PopupTutPlayGame::Close() {
  Hide();
  // Called on closing and not on showing, so opening the popup alone does not count as having seen
  // it.
  DataManager::SetTutHowToPlay();
}

Steps PopupTutPlayGame::PopInMessage() {
  co_await Seconds(kMessageDelay);
  _txtObj->SetActive(true);
  Tweens::Scale(_txtObj, 1, kMessagePopTime).SetEase(Ease::OutBounce);
}

Steps PopupTutPlayGame::Demonstrate() {
  co_await Seconds(kHandDelay);
  _handLeft->SetActive(true);
  co_await Seconds(kTapTime);
  _handLeft->SetActive(false);
  PlayOnBirds("F_in", false);

  co_await Seconds(kTakeOffTime);
  _noti->SetActive(true);
  _text->SetKey("tut_2");
  PlayOnBirds("F_loop", true);

  co_await RealSeconds(kHoverTime);
  _text->SetKey("tut_3");
  _noti->SetActive(false);
  _handRight->SetActive(true);
  FlyOver();

  // FlyOver has only started the flight, so this waits out its 1.5 seconds and 0.4 more for the
  // landing clip before "idle" replaces it.
  co_await Seconds(kFlightTime + kRestAfterFlight);
  _handRight->SetActive(false);
  PlayOnBirds("idle", true);
  // This timer runs beside the coroutine: the button appears 0.5 seconds from here, and the cheer
  // starts 0.3 seconds after it.
  After(kCheerDelay, [this] { PlayOnBirds("win", true); });
  co_await Seconds(kButtonDelay);
  _txtObj->SetActive(false);
  _button->SetActive(true);
}

void PopupTutPlayGame::FlyOver() {
  for (std::size_t i = 0; i < _birds.size(); ++i) {
    // Copied into the callback, which runs long after the loop has ended.
    const Ref<Rig> bird = _birds[i];
    Tweens::Move(bird->GetNode(), _post[i]->WorldPosition(), kFlightTime).OnComplete([bird] {
      bird->GetNode().scale.x *= -1;
      bird->Play("F_out");
    });
  }
}

void PopupTutPlayGame::PlayOnBirds(std::string_view clip, bool loop) {
  for (const Ref<Rig>& bird : _birds) bird->Play(clip, loop);
}

}  // namespace roost

#include "services/review/popup_call_to_rate.h"

#include "data/config/preference_keys.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/storage/prefs.h"
#include "services/review/iar_action_event.h"

namespace roost {
namespace {

/// Five stars, and only five, lead to the platform's review.
constexpr int kStarsForReview = 5;

constexpr float kRevealSeconds = 0.5;
constexpr float kPulseScale = 1.1F;
constexpr float kPulseSeconds = 0.35F;

}  // namespace

ROOST_COMPONENT(PopupCallToRate);

void PopupCallToRate::Bind(Binder& bind) {
  bind.Field("rTButtonRate", _rTButtonRate);
  bind.Field("objButtonRate", _objButtonRate);
  bind.Field("objTextCTA", _objTextCTA);
  bind.Handler("Close", &PopupCallToRate::Close);
  bind.Handler("Rate", &PopupCallToRate::Rate);
}

void PopupCallToRate::Open(Action callback) {
  _callback = std::move(callback);
  Show();
}

void PopupCallToRate::Close() { Hide(_callback); }

void PopupCallToRate::Rate() {
  const int stars = CurrentStar;
  Hide([stars, callback = _callback] {
    if (stars >= kStarsForReview && IARActionEvent::EvtCallInAppReviews.HasHandlers())
      IARActionEvent::EvtCallInAppReviews();
    Prefs::SetInt(Const::GAME_RATE_COMPLETED, 1);
    Prefs::SetInt(Const::GAME_RATE_VALUE, stars);
    Call(callback);
  });
}

void PopupCallToRate::ShowButtonRate() {
  if (_objTextCTA->IsActiveSelf()) _objTextCTA->SetActive(false);
  // Every star that lights asks for the button; the first asks for it, the rest find it shown or
  // on its way. Marking it before the tween starts keeps one pulse, not one a star.
  if (_objButtonRate->IsActiveSelf() || _revealing) return;
  _revealing = true;
  Tweens::Scale(_rTButtonRate, 1, kRevealSeconds)
      .SetEase(Ease::OutBack)
      .OnStart([button = _objButtonRate] {
        if (button) button->SetActive(true);
      })
      .OnComplete([button = _rTButtonRate] {
        Tweens::Scale(button, kPulseScale, kPulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, LoopType::Yoyo);
      });
}

}  // namespace roost

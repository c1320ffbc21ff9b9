/*
 * Passes a tap on one star to the whole prompt and redraws the stars. OnClick stores the choice in
 * the popup first and then raises its event, to which each star subscribes in OnCreate.
 */
#include "services/review/rate_star.h"

#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "services/review/popup_call_to_rate.h"

namespace roost {

ROOST_COMPONENT(RateStar);

void RateStar::Bind(Binder& bind) {
  bind.Field("starID", _starID);
  bind.Field("starStatus", _starStatus);
  bind.Field("objStarActive", _objStarActive);
  bind.Field("objStarInactive", _objStarInactive);
  bind.Handler("OnClick", &RateStar::OnClick);
}

void RateStar::OnCreate() {
  _popup = GetNode().FindInParents<PopupCallToRate>();
  if (!_popup) {
    Log::Error("A rate star outside the rate prompt");
    return;
  }
  _popup->EvtUpdateRateStarStatus.Subscribe(this, &RateStar::UpdateStarDisplay);
}

void RateStar::OnClick(int currentStarID) {
  if (!_popup) return;
  _popup->CurrentStar = currentStarID;
  if (_starStatus != RateStarStatus::ACTIVE) _popup->EvtUpdateRateStarStatus(currentStarID);
}

void RateStar::UpdateStarDisplay(int currentStarID) {
  // With 3 chosen, stars 1 to 3 light and 4 and 5 go dark. Numbers must start at 1, as 0 >= 0
  // would light a star in the opening call with 0.
  const bool isLit = currentStarID >= _starID;
  _objStarActive->SetActive(isLit);
  _objStarInactive->SetActive(!isLit);
  if (currentStarID > 0 && _popup) _popup->ShowButtonRate();
}

}  // namespace roost

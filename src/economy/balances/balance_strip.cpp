/*
 * Sets the scale afresh at each layout: a row 500 wide in a room of 400 gets 0.8, a narrower one
 * 1.
 */
#include "economy/balances/balance_strip.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(BalanceStrip);

void BalanceStrip::Bind(Binder& bind) { bind.Field("bars", _bars); }

void BalanceStrip::OnLayout() {
  const float room = GetNode().Size().x;
  const float needed = _bars->Size().x;
  _bars->SetScale(needed > room ? room / needed : 1);
}

}  // namespace roost

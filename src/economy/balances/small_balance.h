#pragma once

#include "economy/balances/counting_label.h"
#include "framework/action_event.h"
#include "framework/singleton.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"

namespace roost {

/// Whether a tap on a balance may open something: not in a level, nor under a home tutorial or the
/// skin spin.
bool CanOpenFromBalance();

/// One of the small counters beside the coins. `T` names its balance with the static `Stored` and
/// `Store`, and the event that shows its bar with `OnDisplay`. Changing the balance works on any
/// screen, and never checks it: that is the caller's business.
template <class T>
class SmallBalance : public SingletonComponent<T> {
 public:
  /// Slides the balance bars in afresh.
  static void ShowBalance(bool /*value*/ = true) { ActionEvent::OnMoveBalance(0); }

  void DisplayBalance(bool value) { _balance->SetActive(value); }
  Node& BalanceTrans() const { return *_balance; }

 protected:
  /// Gives the label's count, which is empty on a screen without this counter.
  static Tween Change(int amount) {
    const int before = T::Stored();
    T::Store(SaturatingAdd(before, amount));
    SmallBalance* counter = T::Find();
    return counter ? counter->_amount.CountFrom(before) : Tween();
  }

  void BindBase(Binder& bind) override {
    bind.Field("textAmount", _amount.label);
    bind.Field("balance", _balance);
  }

  void OnCreate() override {
    SingletonComponent<T>::OnCreate();
    _amount.Refresh();
    T::OnDisplay.Subscribe(this, &SmallBalance::DisplayBalance);
  }

  CountingLabel _amount{T::Stored};

 private:
  Ref<Node> _balance;
};

}  // namespace roost

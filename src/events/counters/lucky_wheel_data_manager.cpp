/*
 * Keeps the win streak that earns a spin, driven by the `LuckyWheelConst` events. Writing the
 * streak runs `OnStreakSet`, which tells the icon's text and dot to refresh.
 */
#include "events/counters/lucky_wheel_data_manager.h"

#include "events/counters/counter_progress.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kTargets[] = {3, 5, 5, 10, 10, 10, 15};

}  // namespace

ROOST_COMPONENT(LuckyWheelDataManager);

void LuckyWheelDataManager::OnCreate() {
  LuckyWheelConst::OnLuckyWheelItemEarned.Subscribe(this, UpdateLuckyWheelItem);
  LuckyWheelConst::OnLuckyWheelReset.Subscribe(this, ResetLuckyWheel);
}

void LuckyWheelDataManager::OnStreakSet() {
  LuckyWheelConst::OnLuckyWheelProgressUpdated();
  LuckyWheelConst::OnNotiLuckyWheelUpdated();
}

// No spins claimed asks for 3 wins, one or two for 5, six or more for 15.
int LuckyWheelDataManager::GetTarget() { return TargetAfter(LuckyWheelCount.Get(), kTargets); }

void LuckyWheelDataManager::UpdateLuckyWheelItem(int value) {
  LuckyWheelNewAmount.Add(1);
  LuckyWheelCurrentAmount.Add(value);
}

void LuckyWheelDataManager::ResetLuckyWheel() {
  // Cleared before the streak, whose write notifies listeners, so they find both at zero.
  LuckyWheelNewAmount.Set(0);
  LuckyWheelCurrentAmount.Set(0);
}

}  // namespace roost

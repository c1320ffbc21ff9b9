/*
 * Keeps a row of wave dots, spawned one at a time from a template and lit by zero-based index. A
 * dot must be spawned before its wave can be activated.
 */
#include "level/hud/process_wave_controller.h"

#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ItemProcessWave);
ROOST_COMPONENT(ProcessWaveController);

void ItemProcessWave::Bind(Binder& bind) { bind.Field("activeObj", _activeObj); }

void ProcessWaveController::Bind(Binder& bind) { bind.Field("itemTemplate", _itemTemplate); }

void ProcessWaveController::SpwanItem() {
  _items.emplace_back(_itemTemplate.Instantiate<ItemProcessWave>(GetNode()));
}

// An index outside the row is logged and ignored. With three dots, 0 to 2 are valid. std::ssize is
// signed, so the comparison with an int holds for negative values too.
void ProcessWaveController::ActiveWave(int value) {
  if (value < 0 || value >= std::ssize(_items)) return Log::Error("ActiveWave: no such wave");
  _items[value]->SwitchOn();
}

}  // namespace roost

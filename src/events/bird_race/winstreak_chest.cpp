#include "events/bird_race/winstreak_chest.h"

#include "framework/toasts/display_icon.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(WinstreakChest);

void WinstreakChest::Bind(Binder& bind) {
  bind.Field("bubble", _bubble);
  bind.Field("cell", _cells);
}

void WinstreakChest::InitData(const RewardVipPassList& rewards) {
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    DisplayIcon& cell = *_cells[i];
    cell.SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    cell.SetType(rewards[i].Type);
    cell.SetValue(rewards[i].Value);
  }
}

}  // namespace roost

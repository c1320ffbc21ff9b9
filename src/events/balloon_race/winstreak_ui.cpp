/*
 * Dresses a stretch in two separate passes: `UiManager` picks the scenery from the row number, and
 * `ActiveMile` switches the milestone between lit and unlit. Neither touches what the other sets,
 * so they may run in either order.
 */
#include "events/balloon_race/winstreak_ui.h"

#include <algorithm>

#include "platform/layout/binder.h"
#include "platform/ui/image.h"

namespace roost {
namespace {

/// Stretches from this one on wear the thickest branch, and from the next the foliage.
constexpr int kThickBranchFrom = 6;
constexpr int kFoliageAfter = 10;

/// The picture at `index`, or the last one when the list is shorter.
Picture PictureAt(const std::vector<Picture>& pictures, int index) {
  // An empty list has no last picture, and the clamp below would get an upper bound under its
  // lower one.
  if (pictures.empty()) return {};
  return pictures[static_cast<std::size_t>(std::clamp<int>(index, 0, pictures.size() - 1))];
}

// Row 0 gives branch 0, rows 1 and 2 give 1, rows 3 to 5 give 2, and the rest give 3.
int BranchOf(int i) {
  if (i == 0) return 0;
  if (i <= 2) return 1;
  return i < kThickBranchFrom ? 2 : 3;
}

}  // namespace

ROOST_COMPONENT(WinstreakUI);

void WinstreakUI::Bind(Binder& bind) {
  bind.Field("house", house);
  bind.Field("branch", branch);
  bind.Field("green", green);
  bind.Field("green_end", green_end);
  bind.Field("leaf_sm", leaf_sm);
  bind.Field("leaf_big", leaf_big);
  bind.Field("foliage", foliage);
  bind.Field("boder", boder);
  bind.Field("mile", mile);
  bind.Field("houseTreasures", houseTreasures);
  bind.Field("branchTreasures", branchTreasures);
  bind.Field("tree", _tree);
  bind.Field("ProcessUI", ProcessUI);
}

void WinstreakUI::UiManager(int i) {
  // Row 0 shows the first tree part alone; other rows show all parts but the first.
  for (std::size_t t = 0; t < _tree.size(); ++t) _tree[t]->SetActive((t == 0) == (i == 0));
  house->SetPicture(PictureAt(houseTreasures, i));
  branch->SetPicture(PictureAt(branchTreasures, BranchOf(i)));
  // Row 3 gets the big leaf, row 4 the small one, row 6 both and row 5 neither.
  leaf_big->SetActive(i > 1 && i % 3 == 0);
  leaf_sm->SetActive(i > 1 && i % 2 == 0);
  foliage->SetActive(i > kFoliageAfter);
}

void WinstreakUI::ActiveMile(bool on) {
  green->SetActive(on);
  green_end->SetActive(on);
  boder->SetPicture(PictureAt(ProcessUI, on ? 0 : 2));
  mile->SetPicture(PictureAt(ProcessUI, on ? 1 : 3));
}

}  // namespace roost

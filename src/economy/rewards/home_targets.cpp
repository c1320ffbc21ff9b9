/*
 * Binds the reward targets by id and looks them up by enum value.
 */
#include "economy/rewards/home_targets.h"

#include "platform/layout/binder.h"

namespace roost {

void HomeTargets::Bind(Binder& bind) {
  // The order must match `HomeTarget`, whose value is the index: `SaveBird` is 3, so it finds
  // `saveBirdTarget`.
  constexpr std::array kIds{"buttonPlayTarget", "mybirdTrans", "viewBuildingTrans",
                            "saveBirdTarget", "liveTarget"};
  for (std::size_t i = 0; i < kIds.size(); ++i) bind.Optional(kIds[i], _nodes.at(i));
}

Node& HomeTargets::Find(HomeTarget target, Node& otherwise) const {
  const Ref<Node>& node = _nodes.at(static_cast<std::size_t>(target));
  return node ? *node : otherwise;
}

}  // namespace roost

#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace roost {

class Rig;

/// Plays a gift box's three clips, which the layout names in the order closed, opening, open:
/// `<AnimGiftController anims="Idle Open Opened"/>` on or above the box's rig. Each call replaces
/// whatever was playing.
class AnimGiftController : public Component {
 public:
  /// The opening once, then the open clip once; `callBack` runs when that ends.
  void UpdateAnim(Action callBack = {});
  void UpdateAnimWeekly(Action callBack = {}) { UpdateAnim(std::move(callBack)); }
  /// The open clip, looping; `callBack` runs at the end of every loop.
  void UpdateAnimOpen(Action callBack = {});
  /// The closed clip.
  void ResetGift(bool loop);

 private:
  enum Clip { kClosed, kOpening, kOpen };

  void Bind(Binder& bind) override;
  const std::string& Name(Clip clip) const;

  std::vector<std::string> _anims;
  Ref<Rig> _rig;
};

}  // namespace roost

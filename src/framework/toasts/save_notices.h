#pragma once

#include <deque>
#include <optional>

#include "platform/scene/component.h"
#include "platform/storage/save_notice.h"

namespace roost {

/// Tells the player, in the toast, what the preference store reports about saving their progress.
/// While progress cannot be saved it says so again now and then, so that a player who missed it
/// does not quit in the belief that it is safe.
class SaveNotices : public Component {
 private:
  void OnFrame() override;
  void Note(SaveNotice notice);

  std::deque<SaveNotice> _waiting;
  std::optional<SaveNotice> _trouble;
  double _nextReminder = 0;
};

}  // namespace roost

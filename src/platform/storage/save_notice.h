#pragma once

namespace roost {

/// What the player is told about the saving of their progress.
enum class SaveNotice {
  /// Part of the saved progress was found damaged at the start, and set aside.
  Damaged,
  /// Progress cannot be saved until there is room on the disk; it is tried again.
  NoRoom,
  /// Progress cannot be saved for another reason; it is tried again.
  Failing,
  /// Progress is saved again after failing.
  Saving,
};

}  // namespace roost

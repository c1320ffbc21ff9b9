#pragma once

namespace roost {

/// The game that the bonus screen shows; the data that comes with the screen "BonusMode".
enum class BonusMode {
  NONE,
  CONNECT,
  CARD,
  TRIPLEMATCH,
};

}  // namespace roost

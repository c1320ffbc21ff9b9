#pragma once

namespace roost {

/// Which progress bar of the win popup has filled.
enum class GIFTCOMPLETE { COIN, WORM };

}  // namespace roost

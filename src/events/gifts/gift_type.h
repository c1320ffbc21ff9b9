#pragma once

namespace roost {

/// What a gift, a daily task or an achievement gives: coins, an undo, a hint or an extra branch.
enum class GiftType { COINS, BACK, HINT, BRANK };

}  // namespace roost

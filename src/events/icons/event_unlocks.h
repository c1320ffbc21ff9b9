#pragma once

namespace roost::EventUnlocks {

/// Opens the first live event whose level the player has reached and that has not been
/// announced yet: sets its flag and shows the announcement. False when none is due.
bool AnnounceNext();

}  // namespace roost::EventUnlocks

#pragma once

#include "data/config/const.h"
#include "platform/storage/stored_value.h"

/// The checks that run once at every start, from the loading screen. Each acts when its stored
/// instant is missing or past, and only once however long ago that was.
namespace roost::DailyService {

/// When the day and the two events' cycles end.
inline constexpr StoredDate kEndOfDay{Const::TODAY_TIME_RESET};
inline constexpr StoredDate kEndOfSaveBird{Const::TIME_RESET_EVENT_SAVE_BIRD};
inline constexpr StoredDate kEndOfSkinChest{Const::TIME_RESET_EVENT_SKIN_CHEST};

/// Refills the day's allowances and clears the daily challenge's counts.
void HandleDailyServiceTime();
/// Each begins its event's next cycle.
void HandleEventSaveBirdResetTime();
void HandleEventSkinChestResetTime();

}  // namespace roost::DailyService

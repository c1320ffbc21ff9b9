#include "level/board/play_timer.h"

#include "data/player/player_data.h"
#include "services/analytics/global_event_manager.h"

namespace roost {

void PlayTimer::Restart() { *this = {}; }

void PlayTimer::Report() {
  // The wall clock may have been set back.
  const int seconds = std::max(_secondsCounted, (DateTime::Now() - _start).WholeSeconds());
  GlobalEventManager::Instance().TimePlay = seconds;
  PlayerData::CountTotalTimePlay.Add(seconds - _secondsCounted);
  _secondsCounted = seconds;
}

}  // namespace roost

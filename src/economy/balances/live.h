#pragma once

#include <string>

#include "framework/singleton.h"
#include "platform/core/date_time.h"

namespace roost {

/// The player's lives, reached as `DataManager::Live()`. One comes back every quarter of an hour,
/// also while the game is closed. A spell of infinite lives runs on top of that: the count is then
/// neither spent nor shown, but still refills.
class Live : public SingletonComponent<Live> {
 public:
  /// The levels below this one cost nothing.
  static constexpr int kFirstPaidLevel = 4;
  static constexpr int kMinutesPerLife = 15;

  int MaxLive() const { return _maxLive; }
  int CurrentLive() const { return _currentLive; }
  bool IsFullLive() const { return _currentLive >= _maxLive; }
  bool IsInfinityLive() const;
  /// Whether the player has what it takes to start a level.
  bool CanPlay() const { return IsInfinityLive() || _currentLive > 0; }

  /// Spends the life that a level costs.
  void UseLive();
  /// Adds lives unless they are full. Pass no more than are missing.
  void UpdateNumLive(int lives);
  /// Sets the maximum and fills up to it.
  void UpdateMaxLiveNumber(int maxLive);
  /// Starts a spell of infinite lives, or lengthens the running one.
  void UseInFinityLive(int minutes);

  /// These write the screen's lives bar, if it has one: the count, and the timer.
  void UpdateLive() const;
  void UpdateLiveUI() const { UpdateLive(); }
  void UpdateLiveTimer() const;

  /// The time until the next life, and until infinite lives end.
  std::string RealTimeLive() const;
  std::string RealTimeInfinity() const;

  /// Takes over what is stored, and catches up with the time that has passed.
  void Load();
  void Save() const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  /// Brings the lives and the bar up to the time.
  void CatchUp();
  void RestoreLive();
  void ResetInfinityLive();

  int _maxLive = 8;
  int _currentLive = 0;
  DateTime _nextLiveTime;
  /// When lives last came back.
  DateTime _lastLiveTime;
  DateTime _nextInfinityTime;
  DateTime _lastInfinityTime;
  /// What the bar shows changes by the second, so a tenth of one is soon enough to catch up on
  /// its own; what the player does catches up at once.
  WallClockPace _catchingUp{0.1};
};

}  // namespace roost

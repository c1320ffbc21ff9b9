#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;
class Slider;

/// The combo meter over a bonus game. Each correct move adds a fixed sum to the running count and
/// raises the combo level while it comes within the combo window of the last one; the win pays the
/// running count times one more than the level.
class BonusComboController : public Component {
 public:
  /// A correct move: refills the window and raises the level, up to the highest.
  void UpdateCombo();
  /// A correct move: adds its coins to the running count, and shows it.
  void UpdateText();
  /// Freezes the meter, fixes what the win pays and puts it on record as owed. Only the first call
  /// counts.
  void CheckWin();

  void StartComboTimer();
  int InitCoin();
  int InitCoinReWard();

  int TotalCoin() const { return _totalCoin; }
  int CoinReward() const { return _runningCoins; }
  int ComboLevel() const { return _comboLevel; }
  bool IsWin() const { return _isWin; }
  float CurrentTimeCombo() const { return _currentTimeCombo; }
  /// Stores the time left, and shows it with the level's badge.
  void SetCurrentTimeCombo(float seconds);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void OnFrame() override;
  void GetIcon(int value);

  Ref<Slider> _fillCombo;
  Ref<Label> _coinText;
  std::vector<Picture> _iconsCombo;
  Ref<Image> _icon;
  int _maxCombo = 4;
  float _durationCombo = 5;
  int _coinReward = 5;

  int _totalCoin = 0;
  /// The running count of this game.
  int _runningCoins = 0;
  int _comboLevel = 0;
  float _currentTimeCombo = 0;
  bool _isWin = false;
};

}  // namespace roost

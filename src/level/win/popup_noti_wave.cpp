/*
 * Slides in a banner of praise and closes it when the slide is over. Show stores what Close needs,
 * because the next wave and the caller's callback wait until the banner has been hidden.
 */
#include "level/win/popup_noti_wave.h"

#include <array>

#include "data/sound/sound_manager.h"
#include "framework/widgets/anim_mini.h"
#include "level/board/game_manager.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// One for each wave; a longer level starts over.
constexpr std::array kQuotes{"txt_excellent", "txt_good_job", "txt_spectacular", "txt_marvelous"};

}  // namespace

ROOST_COMPONENT(PopupNotiWave);

void PopupNotiWave::Bind(Binder& bind) {
  bind.Field("stateObj", _stateObj);
  bind.Field("txtWaveNumber", _txtWaveNumber);
  bind.Field("textWinAtFirstTry", _textWinAtFirstTry);
}

void PopupNotiWave::Show(StateWave state, float delayTime, Action callback) {
  BasePopup::Show();
  SoundManager::Instance().BannerIn();

  const int wave = GameManager::Instance().WaveNumber;
  // Wave 5 gives 5 % 4 = 1, so txt_good_job; all these labels get the same quote.
  for (const Ref<Label>& praise : _txtWaveNumber) praise->SetKey(kQuotes[wave % kQuotes.size()]);
  _textWinAtFirstTry->SetKey(Random::Pick(kQuotes));

  _stateWave = state;
  _delayTime = delayTime;
  _callback = std::move(callback);
  // The order of the enum is the order of the panels, and a state without a panel fails in at().
  AnimMini& panel = *_stateObj.at(static_cast<int>(state));
  panel.SetActive(true);
  panel.OnMoveHorizontal([this] { Close(); });
}

void PopupNotiWave::Close() {
  Hide([this] {
    SoundManager::Instance().BannerOut();
    GameManager* game = GameManager::Find();
    // With the board gone, the caller's callback is dropped as well as the next wave.
    if (!game) return;
    if (_stateWave == StateWave::CompleteWave) game->InitNextWay(_delayTime);
    Call(_callback);
  });
}

}  // namespace roost

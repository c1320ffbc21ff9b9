/*
 * Counts an offer down frame by frame and ends it in one of three ways. At zero it opens
 * PopupLoseManager, closing it early passes through an advert to play on, and the video adds a
 * branch before play goes on. The ways to play on share PlayOn, which clears the loss and brings
 * back the replay button.
 */
#include "level/lose/popup_move_out.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "level/board/game_manager.h"
#include "level/hud/ui_manager.h"
#include "level/lose/popup_lose_manager.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/frame_pace.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr float kYellowSeconds = 7;
constexpr float kRedSeconds = 4;

void ClearLoss() {
  if (GameManager* game = GameManager::Find()) game->SetIsLose(false);
}

void PlayOn() {
  ClearLoss();
  if (UIManager* ui = UIManager::Find()) ui->ShowReplayButton();
}

}  // namespace

ROOST_COMPONENT(PopupMoveOut);

void PopupMoveOut::Bind(Binder& bind) {
  bind.Field("fill", _fill);
  bind.Field("timeTxt", _timeTxt);
  bind.Field("dials", _dials);
  bind.Field("time", _time);
  bind.Handler("Close", &PopupMoveOut::Close);
  bind.Handler("WatchToKeepPlaying", &PopupMoveOut::WatchToKeepPlaying);
}

// Every showing restarts the countdown from the bound length, so time left over from an earlier
// offer never carries on.
void PopupMoveOut::Show() {
  _cd = _time;
  PlayerData::IsTheFirstTimeLose.Set(true);
  BasePopup::Show();
}

void PopupMoveOut::OnFrame() {
  if (!IsShowed()) return;
  FramePace::Hurry();
  // Clamped at zero, so a long frame can neither give a negative fill nor miss the end test below.
  _cd = std::max(_cd - Time::Delta(), 0.0F);
  _fill->SetFillAmount(_cd / _time);
  // The two comparisons add up to the index: 10 seconds left gives 0, 6 gives 1 and 3 gives 2. The
  // list therefore needs three pictures, in that order.
  _fill->SetPicture(_dials.at((_cd <= kYellowSeconds) + (_cd <= kRedSeconds)));
  // The cast drops the fraction, so the label already reads 0 during the last second.
  _timeTxt->SetText(Format("{0}", static_cast<int>(_cd)));
  if (_cd > 0) return;
  Hide([] { PopupLoseManager::Instance().Show(); });
  ClearLoss();
}

void PopupMoveOut::Close() {
  Hide([] { IAAManager::ShowInter(PlayOn, AdLocation::GameLose); });
}

void PopupMoveOut::WatchToKeepPlaying() {
  const auto addBranch = [this] {
    Hide();
    GameManager::Instance().UseBranchWithAds();
    PlayOn();
  };
  RewardedVideo::Play(*this, AdLocation::KeepPlaying, addBranch, ClearLoss);
}

}  // namespace roost

// The part of UIManager that slides things in from the sides.

#include <algorithm>

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "level/board/game_manager.h"
#include "level/branch/tube.h"
#include "level/hud/attention_pulse.h"
#include "level/hud/hud_rules.h"
#include "level/hud/side_tab.h"
#include "level/hud/ui_manager.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// The first level with the growing branch's offer, and with the last-moves label.
constexpr int kFirstLevelWithTabs = 4;
// Only fills in the label's text; when the label appears is up to the caller of
// HandleLabelLastMoves.
constexpr int kLastMoves = 5;
constexpr float kLastMovesPulseTime = 0.3;

bool HasTabs() { return PlayerData::HighestLevel.Get() >= kFirstLevelWithTabs; }

}  // namespace

// Can run after every change to a locked branch, because a tab that is already in ignores another
// SlideIn and its callback does not run again. The cage offer shows while at least one branch
// still has moves left before it unlocks.
void UIManager::UpdateOffers() {
  if (PlayerData::HighestLevel.Get() < AppConfig::Instance().LevelShowButtons) return;
  const GameManager& game = GameManager::Instance();
  HandleButtonRemoveCage(std::ranges::any_of(
      game.Branches, [](const Ref<Tube>& branch) { return branch->MovesToUnlock() > 0; }));
  HandleButtonAddBranch(true);
  // The capacity may differ from wave to wave.
  HandleTextButtonAddBranch(game.BoosterBranch.Get());
}

// The offer becomes clickable, and is counted, only when its slide in has finished. On the way out
// it is the reverse: clicks are refused at once, before the slide begins.
void UIManager::HandleButtonRemoveCage(bool show) {
  if (show) {
    return _buttonRemoveCage->SlideIn([] {
      PlayerData::CountTotalAdVideoCTC.Add(1);
      GameManager::Instance().CanClickOnRemoveCage = true;
    });
  }
  // Nobody should pay for cages that have opened while the offer is still leaving.
  GameManager::Instance().CanClickOnRemoveCage = false;
  // Once the cage offer has left, the branch offer may follow, but only if the board can take a
  // branch and that offer is not clickable already. If the tab was not in, the callback does not
  // run.
  _buttonRemoveCage->SlideOut([this] {
    const GameManager& game = GameManager::Instance();
    if (!game.CanAddBranch() || game.CanClickOnAddBranch) return;
    SoundManager::Instance().PlaySfxNoRewind("PopupClaimGift");
    HandleButtonAddBranch(true);
  });
}

// Below the first level with tabs this returns early and leaves the lock in place; from then on
// either value of `show` removes it.
void UIManager::HandleButtonAddBranch(bool show) {
  if (!HasTabs()) return;
  _addBranchLock->SetActive(false);
  if (!show) return _buttonAddBranch->SlideOut();
  _buttonAddBranch->SlideIn([] {
    PlayerData::CountTotalAdVideoCTC.Add(1);
    GameManager::Instance().CanClickOnAddBranch = true;
  });
}

void UIManager::HandleTextButtonAddBranch(const Tube* boosterBranch) {
  if (PlayerData::HighestLevel.Get() < GameManager::kBranchLevel) return;
  // No growing branch is passed on as an empty optional, which keeps it distinct from a branch of
  // some size.
  const auto slots = boosterBranch ? std::optional(boosterBranch->Slot) : std::nullopt;
  _textButtonAddBranch->SetText(
      HudRules::NextBranchSize(slots, GameManager::Instance().BranchMaxSlot()));
}

// The level is tested first, so a call below that level does not use up the one showing. The label
// then slides in, pulses and slides out, each step started by the end of the one before.
void UIManager::HandleLabelLastMoves() {
  if (!HasTabs() || std::exchange(_lastMoveShowed, true)) return;
  SoundManager::Instance().PlaySfxRewind("PopupClaimGift");
  _textLastMoves->SetText(GameLanguage::Get("txt_last_moves", kLastMoves));
  _labelLastMoves->SlideIn([label = _labelLastMoves] {
    AttentionPulse(label->GetNode(), kLastMovesPulseTime).OnComplete([label] {
      // Has no effect if the label was already sent out because the moves ran out or the level was
      // won.
      label->SlideOut();
    });
  });
}

// Compares with IsIn first, because SideTab would ignore a repeated slide but the banner sound
// would still play.
void UIManager::ShowButtonSkipTutorial(bool show) {
  if (show == _buttonSkipTutorial->IsIn()) return;
  if (show) {
    SoundManager::Instance().BannerIn();
    _buttonSkipTutorial->SlideIn();
  } else {
    SoundManager::Instance().BannerOut();
    _buttonSkipTutorial->SlideOut();
  }
}

}  // namespace roost

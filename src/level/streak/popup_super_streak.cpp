/*
 * Shows the win streak before a level and, after a loss, plays its end. Show fixes the mode in
 * _isLose, which decides the button's text, whether tutorials appear and where closing leads.
 * Opening after a loss already resets the stored wins and the perk, so the popup changes player
 * data without a click. Scene loads and follow-up popups start from the callback given to Hide.
 */
#include "level/streak/popup_super_streak.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "economy/offers/lives/popup_more_lives.h"
#include "framework/screens/manager.h"
#include "level/streak/booster_super_streak_item.h"
#include "level/streak/popup_noti_super_streak.h"
#include "level/streak/process_super_streak.h"
#include "level/tutorial/attention_controller.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupSuperStreak);

void PopupSuperStreak::Bind(Binder& bind) {
  bind.Field("text_btn", _textBtn);
  bind.Field("text_lv", _textLv);
  bind.Field("notiUnlock", _notiUnlock);
  bind.Field("processSuperStreak", _processSuperStreak);
  bind.Field("noti", _noti);
  bind.Field("levelUnlockObj", _levelUnlockObj);
  bind.Field("sSTemplate", _sSTemplate);
  bind.Field("introduceSSTemplate", _introduceSSTemplate);
  bind.Handler("Close", &PopupSuperStreak::Close);
  bind.Handler("OnClickNoti", &PopupSuperStreak::OnClickNoti);
  bind.Handler("OnClickPlay", &PopupSuperStreak::OnClickPlay);
}

void PopupSuperStreak::Show(bool isLose) {
  // Stored before BasePopup::Show, because the callback and OnFirstActive read it.
  _isLose = isLose;
  BasePopup::Show([this] {
    if (!_isLose) ShowTutorials();
  });
}

void PopupSuperStreak::OnFirstActive() {
  const int level = PlayerData::HighestLevel.Get();
  _textLv->SetText(GameLanguage::Get("txt_level", level));
  _notiUnlock->SetText(
      GameLanguage::Get("txt_super_streak_unlock", DataManager::levelSuperStreack));
  _textBtn->SetKey(_isLose ? "txt_retry" : "txt_play");

  const bool counts = level >= DataManager::levelSuperStreack;
  _levelUnlockObj->SetActive(!counts);
  _processSuperStreak->SetActive(counts);
  // The bar is first set to the old streak, so that after a loss ResetProcess below has filled
  // segments to empty.
  if (counts) _processSuperStreak->SetProcess(PlayerData::NumberOfConsecutiveWins.Get());

  if (!_isLose) return;
  _noti->SetActive(false);
  DataManager::ResetNumberConsecutiveWins();
  _processSuperStreak->ResetProcess();
}

void PopupSuperStreak::ShowTutorials() {
  const int level = PlayerData::HighestLevel.Get();
  const auto& seen = DataManager::UserTutorialData;
  // This tutorial is marked as seen at once; the introduction below is marked only when its button
  // is clicked, so it returns on later openings until then.
  if (level >= BoosterSuperStreakItem::kUnlockLevel && !seen.isShowTutSuperStreack) {
    _sSTemplate.Instantiate(GetNode());
    DataManager::SetTutSS();
  }
  if (level >= DataManager::levelSuperStreack && !seen.isShowTutIntroduceSS) {
    auto& callOut = _introduceSSTemplate.Instantiate<AttentionController>(GetNode());
    callOut.Button().onClick.Add(this, "OnClickNoti", [this, &callOut] {
      callOut.Hide();
      DataManager::SetTutIntroduceSS();
      OnClickNoti();
    });
  }
}

void PopupSuperStreak::Close() {
  Hide([this] { _isLose ? Manager::Load("Home") : DataManager::ClearSuperStreak(); });
}

void PopupSuperStreak::OnClickNoti() {
  if (!_isLose) Hide([] { PopupNotiSuperStreak::Instance().Show(false); });
}

void PopupSuperStreak::OnClickPlay() {
  Hide([this] {
    // Lives are checked only in Hide's callback; when CanPlay refuses, the popup for more lives is
    // told the same mode.
    if (DataManager::Live().CanPlay()) return Manager::Load("Game");
    PopupMoreLives::Instance().Show(_isLose);
  });
}

}  // namespace roost

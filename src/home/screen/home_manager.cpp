/*
 * Runs the arrival at the home screen and answers its buttons. On first activation it checks the
 * network, prepares ads, logs in, announces the game mode that fits the player's level and may
 * open a welcome-back gift. The play button later reads the mode from GlobalSetting and starts a
 * scene or an intro popup, or offers lives when none are left. The online events ask for a login
 * first, and moves to another tab go through the bottom bar's events.
 */
#include "home/screen/home_manager.h"

#include "bonus/bonus_intros.h"
#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "data/settings/popup_setting.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/live.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "economy/offers/lives/popup_extra_lives.h"
#include "economy/offers/lives/popup_live_pack.h"
#include "economy/offers/lives/popup_live_refill.h"
#include "economy/offers/packs/offer_packs.h"
#include "economy/rewards/free_coins/popup_coin_reward.h"
#include "economy/seasons/popup_pack_event.h"
#include "events/achievements/achiviement.h"
#include "events/balloon_race/skyward_controller.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_bull_seye.h"
#include "events/bird_race/popup_play_bull_seye.h"
#include "events/golden_pass/golden_pass_controller.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/golden_pass/popup_start_golden_pass.h"
#include "events/notice/popup_noti_event.h"
#include "events/quest_book/popup_quest.h"
#include "events/quest_book/tab_archievement.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/popups/popup_internet_required.h"
#include "framework/screens/manager.h"
#include "framework/toasts/noti.h"
#include "home/screen/button_home_system.h"
#include "home/screen/ui_home_controller.h"
#include "home/screen/ui_home_manager.h"
#include "level/intros/mode_cards.h"
#include "level/intros/popup_hidden_birds.h"
#include "level/rules/progression.h"
#include "online/backend/play_fab_manager.h"
#include "online/card/popup_edit_profile.h"
#include "online/card/popup_profile.h"
#include "online/profile/profile_player_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/tracking_manager.h"

namespace roost {
namespace {

constexpr double kWelcomeBackHours = 48;
// Only fills in the message; the actual gate is AppConfig::UnlockCoinReward, so the two have to
// agree.
constexpr int kCoinRewardLevel = 10;

// Inclusive: level 10 gets no special offer, level 11 can.
constexpr int kLastLevelWithoutSpecials = 10;
/// A special offer comes once in so many arrivals.
constexpr int kSpecialOdds = 5;
// Inclusive as well, and it must hold together with the play time below.
constexpr int kLastLevelWithFreeLives = 100;
constexpr int kPlaySecondsForFreeLives = 600;
// Has to be exceeded: 5 undos are not plenty, 6 are.
constexpr int kPlentyOfUndos = 5;

void PrepareAds() {
  IAAManager::LoadBanner();
  IAAManager::LoadAppOpen();
  IAAManager::LoadInter();
  IAAManager::LoadVideo();
  IAAManager::HideBanner(true, true);
}

// With AdsMoreLive at 1 or more the refill popup opens. Otherwise the draw of 0 or 1 gives the two
// gifts an even chance.
void OfferLives() {
  if (PlayerData::AdsMoreLive.Get() >= 1) {
    PopupLiveRefill::Instance().Open();
  } else if (Random::Range(0, 2) == 1) {
    PopupGiftAway::Instance().Open(EnumGiftAwayType::FullLives, AdLocation::GiftFullLives);
  } else {
    PopupGiftAway::Instance().Open(EnumGiftAwayType::InfiniteLives, AdLocation::GiftInfiniteLives);
  }
}

}  // namespace

ROOST_COMPONENT(HomeManager);

void HomeManager::Bind(Binder& bind) {
  bind.Handler("OnPlayGame", &HomeManager::OnPlayGame);
  bind.Handler("PlayOnChallengeMode", &HomeManager::PlayOnChallengeMode);
  bind.Handler("ClickOnCoinReward", &HomeManager::ClickOnCoinReward);
  bind.Handler("OnClickBrilliance", &HomeManager::OnClickBrilliance);
  bind.Handler("OnClickMyBird", &HomeManager::OnClickMyBird);
  bind.Handler("OpenShop", CurrencyController::OnclickBuyCoin);
  bind.Handler("OpenTestButton", [] {});
  bind.Handler("OnCLickSetting", [] { PopupSetting::Instance().Show(); });
  bind.Handler("OnClickExtraLives", [] { PopupExtraLives::Instance().Show(); });
  bind.Handler("OnShowSellPack", [] { PopupPack::Instance().Show(); });
  bind.Handler("OpenAdventure", [] { PopupEventAdventure::Instance().Show(); });
  bind.Handler("OnClickLevelBonus", &HomeManager::OnClickLevelBonus);
  // The holder may be missing from the layout, hence the test in OnFirstActive.
  bind.Optional("levelBonusHolder", _levelBonusHolder);
  bind.Handler("OnClickProfilePlayer", &HomeManager::OnClickProfilePlayer);
  bind.Handler("OnClickNearestQuest", &HomeManager::OnClickNearestQuest);
  bind.Handler("OnClickVipPass", &HomeManager::OnClickVipPass);
  bind.Handler("OnClickBirdRace", &HomeManager::OnClickBirdRace);
  bind.Handler("OnClickPopupSkyward", &HomeManager::OnClickPopupSkyward);
  // The home screen shows no notice button: its coins would be free at every showing.
  bind.Handler("OnClickNotiEvent", [] { PopupNotiEvent::Instance().Show(); });
  bind.Handler("OnShowEventPack", [] { PopupPackEvent::Instance().Show(); });
}

void HomeManager::OnClickProfilePlayer() {
  if (UIHomeManager::Instance().IsTutorialShown) return;
  // Until a profile has been saved, the tap leads to the editor instead of the card.
  if (!UserData::Performance.IsProfileSaved) return Popup_EditProfile::Instance().Show();
  Popup_Profile::Instance().Show(ProfilePlayerManager::Instance().userProfile, true);
}

void HomeManager::OnClickNearestQuest() {
  if (UIHomeManager::Instance().IsTutorialUp()) return;
  // The controller or its nearest achievement may be missing, and then the tap does nothing.
  const UiHomeController* home = GetNode().FindInChildren<UiHomeController>();
  const Achiviement* nearest = home ? home->NearestAchievement() : nullptr;
  if (!nearest) return;
  // Copied before the switch, so that the entry doesn't depend on the pointer staying valid while
  // the events below run other code.
  const Achiviement entry = *nearest;
  // Tab first, then panel, the same pair that SwitchTo sends. The quest panel is thus open before
  // the book is told to change its own tab and find the entry.
  ActionEvent::OnExitAllPopup(ButtonType::Quest);
  ActionEvent::OnChangePopup(ButtonType::Quest);
  PopupQuest& book = PopupQuest::Instance();
  book.OnClickChangeTab(TABPOPUP::Achievement);
  book.GetTabArchievement().GetAchievementItem(entry);
}

void HomeManager::OnFirstActive() {
  // A missing connection opens the popup but doesn't stop the steps that follow.
  if (!GlobalSetting::NetworkRequirement()) PopupInternetRequired::Instance().Open();
  // An equality: the refresh is asked for at that one level, not from it on.
  if (PlayerData::HighestLevel.Get() == Live::kFirstPaidLevel) DataManager::Live().UpdateLiveUI();
  GlobalSetting::CurrentPopup = POPUP::HOME;
  PrepareAds();
  PlayFabManager::Instance().Login();
  InitModeGame();
  HandlePackWelcomeBack();
  // A filled coin chest above the first levels earns one bonus game.
  if (_levelBonusHolder) _levelBonusHolder->SetActive(PlayerData::IsLevelBonus.Get());
}

// Chooses between two modes only. Bonus and challenge play are not set from the level here.
void HomeManager::InitModeGame() {
  ActionEvent::OnChangeLimitMode(LIMITMODE::MOVE);
  const bool hidden = Rules::IsBlindLevel(PlayerData::HighestLevel.Get());
  ActionEvent::OnChangeModeGame(hidden ? MODEGAME::HIDDEN_BIRD : MODEGAME::CLASSIC);
}

void HomeManager::HandlePackWelcomeBack() {
  const std::optional<DateTime> lastPlay = DateTime::Parse(UserData::Performance.LastTimePlay);
  // A last play time that can't be parsed gives no gift. An absence of 47 hours is too short;
  // exactly 48 is enough.
  if (!lastPlay || (DateTime::Now() - *lastPlay).TotalHours() < kWelcomeBackHours) return;
  PopupGiftAway::Instance().Open(EnumGiftAwayType::PackWelcomeBack, AdLocation::GiftPackWelcomeBack,
                                 true);
}

void HomeManager::OnPlayGame() {
  // Counted before the checks, so taps that a tutorial blocks or that end in an offer of lives are
  // tracked too.
  TrackingManager::ButtonClick("HomePlay");
  if (UIHomeManager::Instance().IsTutorialUp()) return;
  DataManager::Live().CanPlay() ? CheckModeGame() : OfferLives();
}

// Hidden-bird levels and bonus games go through an intro popup, while a classic level loads the
// game scene straight away.
void HomeManager::CheckModeGame() {
  if (GlobalSetting::ModeGame == MODEGAME::BONUS_MODE) {
    GetBonusMode(PlayerData::IndexModeGame.Get());
  } else if (GlobalSetting::ModeGame == MODEGAME::CLASSIC) {
    Manager::Load(Const::SCENE_GAME);
  } else if (GlobalSetting::ModeGame == MODEGAME::HIDDEN_BIRD) {
    PopupHiddenBirds::Instance().Show();
  }
}

// The saved index selects games 1 to 3; another value leaves a warning in the log and opens
// nothing.
void HomeManager::GetBonusMode(int index) {
  switch (index) {
    case 1:
      return PopupPairsOfCard::Instance().Show();
    case 2:
      return PopupBirdConnect::Instance().Show();
    case 3:
      return PopupTripleMath::Instance().Show();
    default:
      Log::Warning(Format("there is no bonus game {0}", index));
  }
}

// Goes by the saved index alone, without asking for the current mode or for a life.
void HomeManager::OnClickLevelBonus() { GetBonusMode(PlayerData::IndexModeGame.Get()); }

// Checks neither lives nor tutorials, since ChallengeButton keeps the button dead in those cases.
// The mode is announced before the load, so that it is already out when the game scene is
// requested.
void HomeManager::PlayOnChallengeMode() {
  ActionEvent::OnChangeModeGame(MODEGAME::CHALLENGE);
  Manager::Load(Const::SCENE_GAME);
}

void HomeManager::ClickOnCoinReward() {
  // The connection is tested first, so an offline player below the level is told about the
  // internet and not about the level.
  if (!GlobalSetting::NetworkRequirement()) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_no_internet"));
  } else if (AppConfig::UnlockCoinReward()) {
    PopupCoinReward::Instance().Open();
  } else {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_unlock_bird_at_level", kCoinRewardLevel));
  }
}

// An ended pass shows its close first; one that owes no chest has already given way to the next.
void HomeManager::OnClickVipPass() {
  if (!PlayFabManager::Instance().isLogin) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_login_require"));
    return;
  }
  // An ended pass opens on its screen, where its reached stages can still be claimed; leaving it
  // shows the end.
  GoldenPassDataManager::CheckOverTime();
  // Read after CheckOverTime, so that whatever it does to an expired pass already counts for this
  // tap.
  if (GoldenPassDataManager::UserDataGoldenPass.isStarted) {
    Manager::Add(GoldenPassController::kSceneName);
  } else {
    PopupStartGoldenPass::Instance().Show();
  }
}

void HomeManager::OnClickBirdRace() {
  if (!PlayFabManager::Instance().isLogin) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_login_require"));
    return;
  }
  // The introduction comes first, until isShowPopup is set. After that the play popup opens only
  // while DartsLevels is 0 or less; at 1 or more the tap opens nothing.
  const UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  if (!race.isShowPopup) {
    PopupBullSeye::Instance().Show();
  } else if (race.DartsLevels <= 0) {
    PopupPlayBullSeye::Instance().Show();
  }
}

void HomeManager::OnClickPopupSkyward() {
  if (!PlayFabManager::Instance().isLogin) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_login_require"));
    return;
  }
  Manager::Add(SkywardController::SKYWARD_SCENE_NAME);
}

// SwitchTo opens the tab even when it is locked, unlike a tap on the bar.
void HomeManager::OnClickBrilliance() { ButtonHomeSystem::SwitchTo(ButtonType::Rank); }

void HomeManager::OnClickMyBird() { ButtonHomeSystem::SwitchTo(ButtonType::Collection); }

void HomeManager::ShowSpecialPopup() {
  const int level = PlayerData::HighestLevel.Get();
  // The first opening and the early levels leave before the draw.
  if (GlobalSetting::FirstOpen || level <= kLastLevelWithoutSpecials) return;
  // Draws 0 to 4 and goes on only with 0, one arrival in five.
  if (Random::Range(0, kSpecialOdds) > 0) return;

  if (!DataManager::Live().CanPlay()) {
    // At level 100 with 600 seconds played the pack is free; level 101, or 599 seconds, gets the
    // extra one.
    const bool isFree = level <= kLastLevelWithFreeLives &&
                        PlayerData::CountTotalTimePlay.Get() >= kPlaySecondsForFreeLives;
    PopupLivePack::Instance().Open(isFree ? LivePackType::Free : LivePackType::Extra);
  } else if (PlayerData::HintNumber.Get() > 0 || PlayerData::RedoNumber.Get() > kPlentyOfUndos) {
    // Reached with a life left and at least one hint or 6 undos. With no hints and 5 undos the
    // other pack opens.
    PopupBillyPack::Instance().Show();
  } else {
    PopupPreparationisKey::Instance().Show();
  }
}

void HomeManager::DisplayPopupSpecial() {
  const UserTutorialData& seen = DataManager::UserTutorialData;
  // Both tutorial steps must be behind the player, or nothing opens.
  if (!seen.isSHowTutContinueGamePlay || !seen.isBuilding1) return;
  // The stockpile popup needs a level that is both not normal and flagged as tried hard. Either
  // one missing hands over to the sale event, and this method then plays no sound.
  if (GlobalSetting::TagLevelType == TAGLEVEL::NORMAL || !GlobalSetting::isLevelTryHard) {
    return ActionEvent::OnDisplayPopupSale();
  }
  SoundManager::Instance().HandlePopupOpen();
  PopupBranchStockpile::Instance().Show();
}

}  // namespace roost

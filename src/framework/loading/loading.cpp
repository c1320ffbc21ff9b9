#include "framework/loading/loading.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "data/sound/sound_manager.h"
#include "events/daily_service.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "platform/animation/tweens.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/scene/screens.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

constexpr float kLogoRise = 32;
constexpr float kLogoRiseTime = 1;
constexpr float kLogoDelay = 0.1F;

constexpr int kFull = 100;
/// The count runs on past a full bar, so that the player sees it full.
constexpr int kLastStep = 110;
constexpr float kStepTime = 0.01F;
constexpr int kEarliestPause = 75;
constexpr int kLatestPause = 89;
constexpr float kPauseTime = 1;

constexpr double kServicePatience = 10;
constexpr float kSettleTime = 0.5F;

/// The game can be played without any outside service, so none may hold it up for long.
Steps WaitForService(const char* name, const bool* ready) {
  const double deadline = Time::RealNow() + kServicePatience;
  co_await Until([=] { return *ready || Time::RealNow() >= deadline; });
  if (!*ready) Log::Warning(Format("Going on without waiting any longer for {0}", name));
  co_await Seconds(kSettleTime);
}

bool IsDataLoaded() {
  return AppConfig::LevelDataLoaded && AppConfig::QuestDataLoaded &&
         AppConfig::AchievementDataLoaded;
}

void CountLoginDays() {
  if (const std::optional<DateTime> firstOpen = PlayerData::FirstTimeOpen.Find()) {
    const int days = (DateTime::Today() - firstOpen->Date()).Days();
    if (days > PlayerData::GameLoginDay.Get()) PlayerData::GameLoginDay.Set(days);
  } else {
    PlayerData::FirstTimeOpen.Set(DateTime::Now());
    PlayerData::GameLoginDay.Set(0);
  }
}

void LoadFirstScreen() {
  if (PlayerData::HighestLevel.Get() > 1) return Screens::Load(Const::SCENE_HOME);
  GlobalSetting::TagLevelType = DataManager::GetLevelDifficultyTag(0);
  ActionEvent::OnChangeLimitMode(LIMITMODE::MOVE);
  Screens::Load(Const::SCENE_GAME);
}

}  // namespace

ROOST_COMPONENT(Loading);

void Loading::Bind(Binder& bind) {
  bind.Field("loadingPercent", _loadingPercent);
  bind.Field("versionBuild", _versionBuild);
  bind.Field("logo", _logo);
  bind.Field("slider", _slider);
  bind.Field("background", _background);
  bind.Field("backgrounds", _backgrounds);
  if (_backgrounds.empty()) bind.Fail("Loading needs at least one of \"backgrounds\"");
}

void Loading::OnFirstActive() {
  _background->SetPicture(Random::Pick(_backgrounds));
  _versionBuild->SetText(Format("{0} {1} - {2} {3}", GameLanguage::Get("txt_version"),
                                Device::AppVersion(), GameLanguage::Get("txt_build_number"),
                                GlobalSetting::Instance().BuildNumber));
  Tweens::LocalMoveY(_logo, _logo->LocalPosition().y + kLogoRise, kLogoRiseTime)
      .SetDelay(kLogoDelay)
      .SetLoops(-1, LoopType::Yoyo);
  SoundManager::Instance().PlayHomeMusic();
  Run(LoadSequence());
}

Steps Loading::LoadSequence() {
  co_await FillBar();
  _loadingPercent->SetText(GameLanguage::Get("txt_loading_configs"));
  co_await WaitForService("the remote configuration", &AppConfig::FirebaseLoaded);
  _loadingPercent->SetText(GameLanguage::Get("txt_loading_data"));
  co_await Until(IsDataLoaded);
  co_await WaitForService("the ad network", &IAAManager::CanLoadAds);

  CountLoginDays();
  DailyService::HandleDailyServiceTime();
  DailyService::HandleEventSaveBirdResetTime();
  DailyService::HandleEventSkinChestResetTime();
  UserData::ResetPlayInSession(true);
  LoadFirstScreen();
}

Steps Loading::FillBar() {
  const int pauseAt = Random::Range(kEarliestPause, kLatestPause + 1);
  for (int percent = 1; percent <= kLastStep; ++percent) {
    _slider->SetValue(static_cast<float>(percent) / kFull);
    if (percent == pauseAt) {
      co_await RealSeconds(kPauseTime);
      SoundManager::Instance().PlayGameMusic();
      co_await NextFrame();
    }
    _loadingPercent->SetText(Format("{0}%", std::min(percent, kFull)));
    co_await Seconds(kStepTime);
  }
}

}  // namespace roost

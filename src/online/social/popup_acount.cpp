#include "online/social/popup_acount.h"

#include "data/language/game_language.h"
#include "data/player/cloud_restore.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "home/screen/ui_home_manager.h"
#include "online/backend/play_fab_manager.h"
#include "online/social/facebook_login_manager.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// The server's progress is looked for at once and then every half second, four times in all;
/// then on while its answer is on the way, up to a bound far beyond a slow network's.
constexpr int kChecks = 3;
constexpr int kLongestChecks = 20;
constexpr float kCheckInterval = 0.5F;

std::string Coins(int coins) { return coins > 0 ? Format("{0:#,#}", coins) : "0"; }

void ClickSound() { SoundManager::Instance().PlayUIButtonClick(); }

}  // namespace

ROOST_COMPONENT(PopupAcount);

void PopupAcount::Bind(Binder& bind) {
  bind.Field("loadingObj", _loadingObj);
  bind.Field("tableInforObj", _tableInforObj);
  bind.Field("totalScoreDevice_text", _totalScoreDevice_text);
  bind.Field("highLevelDevice_Text", _highLevelDevice_Text);
  bind.Field("totalCoinDevice_Text", _totalCoinDevice_Text);
  bind.Field("processDevice", _processDevice);
  bind.Field("totalScoreServer_Text", _totalScoreServer_Text);
  bind.Field("highLevelServer_Text", _highLevelServer_Text);
  bind.Field("totalCoinServer_Text", _totalCoinServer_Text);
  bind.Field("processServer", _processServer);
  bind.Handler("AcceptGetData", &PopupAcount::AcceptGetData);
  bind.Handler("DontAcceptGetData", &PopupAcount::DontAcceptGetData);
}

void PopupAcount::ShowSample() {
  _isSample = true;
  CloudRestore::HighLevelData = 48;
  CloudRestore::TotalCoinData = 12'500;
  CloudRestore::BirdShardServer = 7;
  Show();
}

Steps PopupAcount::WaitLoadData() {
  FacebookLoginManager& social = FacebookLoginManager::Instance();
  for (int check = 0; !CloudRestore::isGetDataPlayFabComplete(); ++check) {
    const bool answered = _isSample || social.PreviewAnswer().has_value();
    if (check >= kLongestChecks || (check >= kChecks && answered)) break;
    co_await Seconds(kCheckInterval);
  }
  if (CloudRestore::isGetDataPlayFabComplete()) {
    _loadingObj->SetActive(false);
    _tableInforObj->SetActive(true);
    InitData();
    co_return;
  }
  if (_isSample) co_return;
  if (social.PreviewAnswer() == true) {
    // The server answered, and holds no progress: the device's is all there is.
    PlayFabManager::Instance().DontAcceptGetData();
    co_return Hide();
  }
  // Without an answer nobody knows what the server holds, so nothing may be written over it.
  Hide();
  social.Fail("Social login: the server's progress did not come");
}

void PopupAcount::InitData() {
  _totalScoreDevice_text->SetLiteral(std::to_string(PlayerData::BirdShards));
  _highLevelDevice_Text->SetLiteral(GameLanguage::Get("txt_level", PlayerData::HighestLevel.Get()));
  _totalCoinDevice_Text->SetLiteral(Coins(PlayerData::TotalCoin.Get()));
  _processDevice->SetProcessHome();
  _totalScoreServer_Text->SetLiteral(std::to_string(CloudRestore::BirdShardServer));
  _highLevelServer_Text->SetLiteral(GameLanguage::Get("txt_level", CloudRestore::HighLevelData));
  _totalCoinServer_Text->SetLiteral(Coins(CloudRestore::TotalCoinData));
  _processServer->SetProcessLogin();
}

void PopupAcount::AcceptGetData() {
  ClickSound();
  // The home screen comes again once the server's progress is on the device.
  PlayFabManager::Instance().AcceptGetData([] {
    if (UIHomeManager* home = UIHomeManager::Find()) home->LoadScene();
  });
  Hide();
}

void PopupAcount::DontAcceptGetData() {
  ClickSound();
  PlayFabManager::Instance().DontAcceptGetData();
  Hide();
}

}  // namespace roost

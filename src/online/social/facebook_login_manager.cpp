#include "online/social/facebook_login_manager.h"

#include "data/language/game_language.h"
#include "data/player/cloud_restore.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/profile_player_manager.h"
#include "online/social/popup_acount.h"
#include "online/social/social_config.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/outside/backend/backend.h"

namespace roost {
namespace {

/// A button login waits at least this long for the name, in steps of a tenth of a second.
constexpr int kShortestNameSteps = 11;
constexpr double kNameStep = 0.1;
constexpr char kDefaultName[] = "Player";

/// Whether the profile editor would take `name`: a name it would refuse is lost at the next
/// launch, and a "#" would shift every packed field.
bool FitsTheProfile(const std::string& name) {
  const int length = static_cast<int>(name.size());
  return length >= ProfilePlayerManager::kShortestName &&
         length <= ProfilePlayerManager::kLongestName &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == ' '; });
}

}  // namespace

ROOST_COMPONENT(FacebookLoginManager);

void FacebookLoginManager::CheckLogin() {
  // Offline the backend would refuse, and a refusal would end a session that is still good.
  if (!Social::IsLoggedIn() || _loggingIn || !PlayFabManager::isConnectInternet()) return;
  _isLoginFaceFirst = true;
  _loggingIn = true;
  Social::GetPicture([] {}, Owned([this](const std::string& error) { Fail(error); }));
  Social::GetName(Owned([this](const std::string& name) { userName = name; }), [](auto&) {});
  SendBackendLogin(false);
}

void FacebookLoginManager::OnclickLoginFaceBook() {
  if (_loggingIn) return;
  _loggingIn = true;
  userName.clear();
  Social::LogIn(Owned([this](const Social::LoginResult& result) { OnFacebookLoggedIn(result); }));
}

void FacebookLoginManager::OnFacebookLoggedIn(const Social::LoginResult& result) {
  if (!result.error.empty()) {
    // A cancel or a failure sends nothing further: there is no session to go on with.
    SetMessage("Social login: " + result.error, !result.cancelled);
    _loggingIn = false;
    isLoginComple = false;
    return OnFaceBookLoginComplete();
  }
  Social::GetPicture([] {}, Owned([this](const std::string& error) { Fail(error); }));
  Social::GetName(Owned([this](const std::string& name) { OnNameReceived(name); }), [](auto&) {});
  _nameWait = Run(LoginFB());
}

void FacebookLoginManager::OnNameReceived(const std::string& name) {
  userName = name;
  Log::Info("name - " + name);
  if (!FitsTheProfile(name)) return;
  std::string& packed = ProfilePlayerManager::Instance().userProfile.playerName;
  const std::size_t hash = packed.find('#');
  // The backend session is still the device's: the name goes up with the social login, to the
  // social account.
  packed = name + (hash == std::string::npos ? "" : packed.substr(hash));
}

Steps FacebookLoginManager::LoginFB() {
  const int longest = static_cast<int>(kLongestNameWait / kNameStep);
  for (int step = 0; step < kShortestNameSteps || (userName.empty() && step < longest); ++step) {
    co_await RealSeconds(kNameStep);
  }
  if (userName.empty()) {
    Fail("Social login: the name never came");
    co_return;
  }
  SendBackendLogin(true);
}

void FacebookLoginManager::SendBackendLogin(bool byButton) {
  Backend::LoginWithSocial(
      Social::AccessToken(), SocialConfig::Instance().titleId,
      Owned([this, byButton](const SocialLogin& login) { OnAuthComplete(login, byButton); }),
      Owned([this](const std::string& error) { OnAuthFailed(error); }));
}

void FacebookLoginManager::OnAuthComplete(const SocialLogin& login, bool byButton) {
  // A login that has failed meanwhile stays failed: the backend forgot it after this answer.
  if (!std::exchange(_loggingIn, false)) return;
  isLoginComple = true;
  isLogin = true;
  PlayFabManager& client = PlayFabManager::Instance();
  client.OnSocialLogin(login.playerId);
  if (byButton) {
    ProfilePlayerManager::Instance().userProfile.playFabID = login.playerId;
    client.SaveMyDisplayName();
  }
  OnFaceBookLoginComplete();
  // A choice that a kill interrupted is asked again; its profile went up with the first asking.
  if (login.profile && client.IsChoiceDue()) return AskForChoice();
  if (login.profile && _isLoginFaceFirst) return;
  if (login.profile) {
    PlayFabManager::ChoiceDue.Set(login.playerId);
    AskForChoice();
    _isLoginFaceFirst = true;
  } else {
    client.DontAcceptGetData();
  }
  PlayfabProfileCallback();
}

void FacebookLoginManager::AskForChoice() {
  _previewAnswer.reset();
  PlayFabManager::Instance().GetDataPlayFab(
      Owned([this](bool replied) { _previewAnswer = replied; }));
  PopupAcount::Instance().Show();
}

void FacebookLoginManager::OnAuthFailed(const std::string& error) {
  if (_loggingIn) Fail("Social login refused: " + error);
}

void FacebookLoginManager::Fail(const std::string& message) {
  SetMessage(message, true);
  _nameWait.Stop();
  const bool wasLoggingIn = std::exchange(_loggingIn, false);
  const bool wasLoggedIn = isLogin;
  LogOut();
  isLoginComple = false;
  if (wasLoggingIn || wasLoggedIn) OnFaceBookLoginComplete();
}

void FacebookLoginManager::LogOut() {
  const bool social = isLogin || Social::IsLoggedIn();
  Social::LogOut();
  isLogin = false;
  // The next login may be to another account, whose progress the device's must not replace
  // unasked; the next login to this one asks again.
  _isLoginFaceFirst = false;
  PlayFabManager::ChoiceDue.Set("");
  if (!social) return;
  PlayFabManager& client = PlayFabManager::Instance();
  client.ForgetLogin();
  client.Login();
}

void FacebookLoginManager::PlayfabProfileCallback() {
  Backend::UpdateDisplayName(userName, Owned([this] {
                               if (userName.empty()) userName = kDefaultName;
                             }),
                             Owned([this](const std::string& error) {
                               Social::LogOut();
                               SetMessage("Social name not sent: " + error, true);
                             }));
  const std::string& base = SocialConfig::Instance().pictureBase;
  if (base.empty()) return;
  Backend::UpdateAvatarUrl(
      base + Social::UserId() + "/picture", [] { Log::Info("Social picture sent"); },
      [](const std::string& error) { Log::Info("Social picture not sent: " + error); });
}

std::string FacebookLoginManager::ShowText() const {
  return GameLanguage::Get(isLoginComple ? "txt_login_complete" : "txt_login_failed");
}

void FacebookLoginManager::SetMessage(const std::string& message, bool error) {
  _message = message;
  error ? Log::Error(message) : Log::Info(message);
}

}  // namespace roost

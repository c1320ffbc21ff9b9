#pragma once

#include <optional>
#include <string>

#include "framework/singleton.h"
#include "platform/outside/backend/backend_types.h"
#include "platform/outside/social/social.h"

namespace roost {

/// Logs the player in with the social network and makes the backend account the one of that
/// social identity. The first button login that finds progress on the server lets the player keep
/// the device's or the server's, in `PopupAcount`.
class FacebookLoginManager : public SingletonComponent<FacebookLoginManager> {
 public:
  /// How long a button login waits for the social name before it gives up: longer than a slow
  /// network takes to answer.
  static constexpr double kLongestNameWait = 10;

  /// Raised after every social login, whether or not it succeeded.
  Event<> OnFaceBookLoginComplete;
  /// The social name, once it has come.
  std::string userName;
  /// The last backend login with the social identity succeeded.
  bool isLoginComple = false;
  /// The backend session is the social identity's.
  static inline bool isLogin = false;

  /// Logs in again with a session kept from an earlier run; nothing without one, or offline.
  void CheckLogin();
  void InitUserFB() { CheckLogin(); }
  /// Asks the player to log in. A login that is still running is left to finish.
  void OnclickLoginFaceBook();
  /// Ends the social session and the backend's, and goes back to the device's account.
  void LogOut();
  std::string ShowText() const;
  void SetMessage(const std::string& message, bool error);

  /// Whether the server's progress has come for the choice: true with a reply, false on an error;
  /// nothing while it is on its way.
  std::optional<bool> PreviewAnswer() const { return _previewAnswer; }

  /// The social login did not hold: everything is logged out, and the player told.
  void Fail(const std::string& message);

 private:
  void OnFirstActive() override { CheckLogin(); }

  void OnFacebookLoggedIn(const Social::LoginResult& result);
  void OnNameReceived(const std::string& name);
  Steps LoginFB();
  void SendBackendLogin(bool byButton);
  void OnAuthComplete(const SocialLogin& login, bool byButton);
  void OnAuthFailed(const std::string& error);
  /// Shows the device's progress beside the server's, once that has come.
  void AskForChoice();
  void PlayfabProfileCallback();

  std::string _message;
  bool _isLoginFaceFirst = false;
  /// One login at a time.
  bool _loggingIn = false;
  std::optional<bool> _previewAnswer;
  StepsHandle _nameWait;
};

}  // namespace roost

#pragma once

#include <functional>
#include <string>

#include "framework/singleton.h"
#include "online/boards/leaderboards.h"
#include "platform/outside/backend/backend_types.h"
#include "platform/storage/stored_value.h"

namespace roost {

/// What became of a display name.
enum class NameResult { Refused, Accepted, NotSent };

/// The game's client of the backend: it logs the device in, copies progress to the cloud and reads
/// it back. Nothing waits for a reply, nothing is retried or queued, and an error is only logged.
/// Unless said otherwise, a request is skipped while `CanSend` is false.
class PlayFabManager : public SingletonComponent<PlayFabManager>, public Leaderboards {
 public:
  static constexpr int kLoginLevel = 19;

  /// The social account whose player has still to choose between the device's progress and the
  /// account's; empty when no choice is due. It outlasts a kill, so that the choice is asked again.
  static constexpr StoredText ChoiceDue{"social_choice_due"};
  /// The account of this install's device login. A social login leaves it behind, with the
  /// player's old rows on the boards.
  static constexpr StoredText DeviceAccount{"device_account"};

  /// The player's id on the backend; empty until a login.
  std::string myID;
  /// The device login has succeeded in this run.
  bool isLogin = false;

  static bool isConnectInternet();
  /// Logged in and online.
  static bool CanSend();
  /// `CanSend`, and no choice is due for this account: the player's progress may go up.
  static bool CanUpload();
  static void OnError(const std::string& message);

  /// Does nothing below `fromLevel`, offline, or once logged in. With a social session kept from
  /// an earlier run it logs in with that, in place of the device.
  void Login(int fromLevel = kLoginLevel);
  /// The session is the social account that still waits for the player's choice.
  bool IsChoiceDue() const { return !myID.empty() && ChoiceDue.Get() == myID; }
  /// The account that this install used before its social login: its rows are the player's own.
  bool IsLeftBehind(const std::string& playerId) const {
    return !playerId.empty() && playerId != myID && playerId == DeviceAccount.Get();
  }
  /// The backend session is now the social identity's; a device login still due is ignored.
  void OnSocialLogin(const std::string& playerId);
  /// Forgets the login, here and at the backend.
  void ForgetLogin();

  /// Publishes the packed name of the player's profile.
  void SaveMyDisplayName(const std::function<void(NameResult)>& callback = {});
  /// Publishes `myName`, logged in or not.
  void SubmitName();
  /// Gives the account's creation date, or on an error `UserDataProfile::kUnknownDate`.
  void FirstDayCreate(const std::function<void(const std::string&)>& action);

  // Uploads, each of the values as they are now, and each skipped unless `CanUpload`.
  void SaveAllAppearance();
  /// The level and the boosters.
  void SaveAppearance();
  void SaveRemoveAds();
  void SaveTutTorial();
  void SaveSkinBird();
  void SaveThemeAsset();
  void SaveSkinAsset();
  void SaveProcessGift();
  void SaveProcessGiftMax();
  void SaveTotalScore();
  void SaveCoin();
  void SaveBirdShard();

  /// Replaces the device's progress by the cloud copy, then runs `onRestored`. Sent whatever
  /// `CanSend` says.
  void GetAppearance(Action onRestored = {});
  /// Reads the cloud copy into the preview fields of `CloudRestore`, then tells `onAnswer` whether
  /// the backend replied. Likewise always sent.
  void GetDataPlayFab(std::function<void(bool replied)> onAnswer = {});

  /// The player has chosen the server's progress; `onRestored` runs once it is on the device, and
  /// the choice is no longer due from then.
  void AcceptGetData(Action onRestored = {});
  /// The player has chosen the device's, which goes up at once.
  void DontAcceptGetData();

 private:
  void OnFirstActive() override { Login(); }
  void OnSuccess(const AccountProfile& account);
};

}  // namespace roost

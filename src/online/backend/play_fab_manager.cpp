/*
 * Keeps the login state and sends the player's progress, name and scores to the backend. A device
 * or social login sets isLogin and myID, and CanSend tests the former. Progress saves name their
 * keys and go through Upload, which applies the stricter CanUpload. When the cloud copy and the
 * device compete, GetDataPlayFab fetches a preview, and AcceptGetData or DontAcceptGetData settles
 * the choice in favour of the cloud or the device.
 */
#include "online/backend/play_fab_manager.h"

#include "data/player/cloud_restore.h"
#include "data/player/player_data.h"
#include "framework/global_setting.h"
#include "online/backend/cloud_copy.h"
#include "online/profile/profile_player_manager.h"
#include "online/social/facebook_login_manager.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/outside/backend/backend.h"
#include "platform/outside/social/social.h"

namespace roost {
namespace {

constexpr char kDataSent[] = "Successful user data send!";

// A save that may not go out is dropped, not queued. The values are read during this call, so
// callers store the new value first. sentMessage is kept as a bare pointer until the answer comes,
// so pass a literal.
void Upload(std::initializer_list<std::string_view> keys, const char* sentMessage = kDataSent) {
  if (!PlayFabManager::CanUpload()) return;
  Backend::UpdateUserData(
      CloudCopy::Collect(keys), [sentMessage] { Log::Info(sentMessage); }, PlayFabManager::OnError);
}

}  // namespace

ROOST_COMPONENT(PlayFabManager);

bool PlayFabManager::isConnectInternet() { return GlobalSetting::NetworkRequirement(); }

// Exists() comes first because the result of Find() is dereferenced next.
bool PlayFabManager::CanSend() { return Exists() && Find()->isLogin && isConnectInternet(); }

// While the player has yet to choose between the cloud copy and the device's progress, an upload
// would overwrite what is being chosen.
bool PlayFabManager::CanUpload() { return CanSend() && !Find()->IsChoiceDue(); }

void PlayFabManager::OnError(const std::string& message) { Log::Info(message); }

void PlayFabManager::Login(int fromLevel) {
  if (isLogin || PlayerData::HighestLevel.Get() < fromLevel || !isConnectInternet()) return;
  if (Social::IsLoggedIn()) {
    if (FacebookLoginManager* social = FacebookLoginManager::Find()) social->CheckLogin();
    return;
  }
  Backend::LoginWithDevice(Owned([this](const AccountProfile& account) { OnSuccess(account); }),
                           OnError);
}

void PlayFabManager::OnSuccess(const AccountProfile& account) {
  // A device login that answers after a social one must not take its place.
  if (FacebookLoginManager::isLogin) return;
  Log::Info("Login Success");
  isLogin = true;
  myID = account.playerId;
  // Only a device login is recorded here; OnSocialLogin leaves DeviceAccount as it was.
  DeviceAccount.Set(myID);
}

void PlayFabManager::OnSocialLogin(const std::string& playerId) {
  isLogin = true;
  myID = playerId;
}

void PlayFabManager::ForgetLogin() {
  Backend::ForgetCredentials();
  // With the flag down CanSend refuses, and Login may try again.
  isLogin = false;
  myID.clear();
}

void PlayFabManager::SaveMyDisplayName(const std::function<void(NameResult)>& callback) {
  // Here the callback gets its answer within this call; Accepted or Refused come with the
  // backend's reply.
  if (!CanSend()) return Call(callback, NameResult::NotSent);
  Backend::UpdateDisplayName(
      ProfilePlayerManager::Instance().userProfile.playerName,
      [callback] { Call(callback, NameResult::Accepted); },
      [callback](const std::string& message) {
        OnError(message);
        Call(callback, NameResult::Refused);
      });
}

void PlayFabManager::SubmitName() {
  Backend::UpdateDisplayName(myName, [] { Log::Info("Name submitted successfully"); }, OnError);
}

void PlayFabManager::FirstDayCreate(const std::function<void(const std::string&)>& action) {
  // In this case action is not called, so a caller must not wait for it; a failed request does
  // answer, with kUnknownDate.
  if (!CanSend()) return;
  Backend::GetProfile(
      [action](const AccountProfile& account) {
        Call(action, UserDataProfile::DateText(account.created));
      },
      [action](const std::string& message) {
        Call(action, UserDataProfile::kUnknownDate);
        OnError(message);
      });
}

void PlayFabManager::SaveAllAppearance() {
  using namespace Const;
  Upload({KEY_LEVEL, KEY_TOTAL_SCORE_DATA, KEY_COIN, KEY_BRANCH_NUMBER, KEY_HINT_NUMBER,
          KEY_BACK_NUMBER, REMOVE_ADS, KEY_BIRD_SHARDS, KEY_PROCESS_GIFT_CURRENT_VALUE,
          KEY_PROCESS_GIFT_VALUE_MAX});
}

void PlayFabManager::SaveAppearance() {
  using namespace Const;
  Upload({KEY_LEVEL, KEY_BRANCH_NUMBER, KEY_HINT_NUMBER, KEY_BACK_NUMBER});
}

void PlayFabManager::SaveTutTorial() {
  using namespace Const;
  // All four flags go up together, whichever one changed.
  Upload({KEY_TUT_BACKED, KEY_TUT_ADD_BRANCH, KEY_TUT_HINT_FIRST, KEY_TUT_HINT_SECOND},
         "Successfull user tutorial send!");
}

void PlayFabManager::SaveRemoveAds() { Upload({Const::REMOVE_ADS}); }
void PlayFabManager::SaveSkinBird() { Upload({CloudCopy::kSkins}); }
void PlayFabManager::SaveThemeAsset() { Upload({CloudCopy::kThemes}); }
void PlayFabManager::SaveSkinAsset() { Upload({CloudCopy::kBirdAssets}); }

void PlayFabManager::SaveProcessGift() {
  Upload({Const::KEY_PROCESS_GIFT_CURRENT_VALUE}, "Successfull user process current send!");
}

void PlayFabManager::SaveProcessGiftMax() {
  Upload({Const::KEY_PROCESS_GIFT_VALUE_MAX}, "Successfull user process max send!");
}

void PlayFabManager::SaveTotalScore() {
  Upload({Const::KEY_TOTAL_SCORE_DATA}, "Successfull user total score send!");
}

void PlayFabManager::SaveCoin() { Upload({Const::KEY_COIN}, "Succesful user data coin send!"); }

void PlayFabManager::SaveBirdShard() {
  Upload({Const::KEY_BIRD_SHARDS}, "Succesful user data shard send!");
}

void PlayFabManager::GetAppearance(Action onRestored) {
  Backend::GetUserData(
      [onRestored](const CloudData& data) {
        // The data is restored first, then the choice is settled, then the caller is told. If the
        // request fails, the choice stays due and onRestored is not called.
        CloudCopy::OnDataRecieved(data);
        // In the frame of the restore, so that a kill leaves either the choice due or it made.
        ChoiceDue.Set("");
        Call(onRestored);
      },
      OnError);
}

void PlayFabManager::GetDataPlayFab(std::function<void(bool)> onAnswer) {
  // An earlier preview must not stand for this one.
  CloudRestore::HighLevelData = CloudRestore::TotalScoreData = 0;
  Backend::GetUserData(
      [onAnswer](const CloudData& data) {
        CloudCopy::OnDataPlayFab(data);
        // Here true means just that an answer came. If the copy held no level, HighLevelData is
        // still the 0 set before the request.
        Call(onAnswer, true);
      },
      [onAnswer](const std::string& message) {
        OnError(message);
        Call(onAnswer, false);
      });
}

void PlayFabManager::AcceptGetData(Action onRestored) {
  LoadDataLeaderboard();
  GetAppearance(std::move(onRestored));
}

void PlayFabManager::DontAcceptGetData() {
  // Settled before the saves below, since Upload drops them while a choice is due.
  ChoiceDue.Set("");
  isLoadDataLeaderBoard = true;
  SendDatatLeaderBoardTotal(PlayerData::TotalScore.Get());
  SendDatatLeaderBoardWeekly(PlayerData::WeeklyScore.Get());
  SenDataLeadBoard(Const::KEY_LEADER_BOARD_HIGH_LEVEL, PlayerData::HighestLevel.Get());
  SenDataLeadBoard(Const::KEY_LEADER_BOARD_HIGH_LEVEL_WEEKLY, PlayerData::HighlesLevelWeekly.Get());
  // These three replace the cloud's progress with the device's; themes and bird assets are not
  // sent.
  SaveAllAppearance();
  SaveTutTorial();
  SaveSkinBird();
}

}  // namespace roost

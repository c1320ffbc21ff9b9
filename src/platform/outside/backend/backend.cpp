/*
 * Logs account requests and applies them to a local store once the service layer answers. The open
 * store and the logged-in player are shared by all requests: a login opens the one and sets the
 * other, and requests that need a login run only while a player is set. Each piece of work changes
 * or reads the store first and returns an action that informs the caller, which keeps store
 * failures apart from whatever the caller's callbacks do.
 */
#include "platform/outside/backend/backend.h"

#include <optional>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/outside/backend/account_store.h"
#include "platform/outside/backend/device_id.h"
#include "platform/outside/service_log.h"
#include "platform/outside/social/social.h"
#include "platform/storage/damaged_file.h"
#include "platform/storage/data_folder.h"

namespace roost::Backend {
namespace {

constexpr char kNotLoggedIn[] = "The backend refuses requests without a login";

std::string chosenFile;
// The path `store` was last opened from, compared at each login to notice that another file is
// wanted.
std::string openFile;
std::optional<AccountStore> store;
/// Empty without a login.
std::string player;

/// A file that is damaged, in its header or in any table, is kept aside, and a new one made in its
/// place.
void OpenStore(const std::string& file) {
  try {
    store.emplace(file);
  } catch (const DatabaseError& error) {
    // Errors other than damage are passed on, so that a file which may still be good is not
    // replaced by an empty one. A database in memory has no file to set aside.
    if (!error.isDamage || file == ":memory:") throw;
    const std::string aside = DamagedFile::SetAside(file);
    Log::Warning(
        Format("The backend's file {0} is damaged: {1}. It is kept as {2}, and a new one "
               "is made.",
               file, error.what(), aside));
    store.emplace(file);
  }
}

/// Opened at the first request, so that a player who never logs in has no file.
AccountStore& Store() {
  const std::string file = chosenFile.empty() ? DataFolder::File("backend.db") : chosenFile;
  if (!store || file != openFile) {
    // The old login goes first, since its id belongs to the old file. If opening then fails,
    // `store` stays empty and the next login tries again.
    player.clear();
    store.reset();
    // Without any path the accounts live in memory and vanish when the store is closed.
    OpenStore(file.empty() ? ":memory:" : file);
    openFile = file;
  }
  return *store;
}

/// Applies a request, and gives what tells the caller its result.
using Work = std::function<Action()>;

void Send(std::string_view call, Json::Object args, Work work, OnError onError) {
  ServiceLog::Record(Service::Backend, call, std::move(args));
  Outside::Answer(Service::Backend, [work, onError](bool reached) {
    if (!reached) return Call(onError, "The backend cannot be reached");
    Action answer;
    try {
      answer = work();
    } catch (const std::runtime_error& error) {
      // The database, or the disk beneath it while a damaged file is set aside.
      return Call(onError, std::string("The backend failed: ") + error.what());
    }
    // Called outside the `try`, so that an exception from the caller's own callback is not
    // reported as a backend failure, which would be a second answer to one request.
    Call(answer);
  });
}

void SendLoggedIn(std::string_view call, Json::Object args, Work work, OnError onError) {
  // The login is checked when the request is applied, not when it is sent, so a request sent
  // straight after a login can pass. A player is set only while a store is open, which is why the
  // work behind this check may use `store` directly.
  const auto checked = [work, onError]() -> Action {
    if (!player.empty()) return work();
    return [onError] { Call(onError, kNotLoggedIn); };
  };
  Send(call, std::move(args), checked, onError);
}

template <class Result>
Action Deliver(const OnResult<Result>& onResult, Result result) {
  return [onResult, result] { Call(onResult, result); };
}

}  // namespace

// Acts at once instead of waiting its turn: requests still unanswered will meet the new file, and
// those that need a login are refused unless one succeeds first.
void UseFile(std::string path) {
  chosenFile = std::move(path);
  store.reset();
  player.clear();
}

void LoginWithDevice(OnResult<AccountProfile> onResult, OnError onError) {
  const auto login = [=] {
    // Uses `Store()`, not `store`, because a login is what opens the file.
    player = Store().FindOrCreate(DeviceId::Digest());
    return Deliver(onResult, Store().Profile(player));
  };
  Send("LoginWithDevice", {}, login, onError);
}

void LoginWithSocial(std::string token, std::string titleId, OnResult<SocialLogin> onResult,
                     OnError onError) {
  const auto login = [=]() -> Action {
    const std::string identity = Social::IdentityOf(token);
    if (identity.empty())
      return [onError] { Call(onError, "The social network refused the token"); };
    // The prefix keeps social identities apart from device digests, which share the same unique
    // column.
    const std::string credential = "social:" + identity;
    // Asked before `FindOrCreate`, after which every identity would be known.
    const bool known = Store().Find(credential).has_value();
    player = Store().FindOrCreate(credential);
    SocialLogin answer{.playerId = player};
    if (known) answer.profile = Store().Profile(player);
    return Deliver(onResult, answer);
  };
  // The token is a credential, so the log names only the title.
  Send("LoginWithSocial", {{"titleId", titleId}}, login, onError);
}

void ForgetCredentials() {
  // Sent like any other request, so those sent before it are still applied for the player.
  Send("ForgetCredentials", {},
       []() -> Action {
         player.clear();
         return {};
       },
       {});
}

void GetProfile(OnResult<AccountProfile> onResult, OnError onError) {
  // The capture copies arguments only. `player` and `store` are read when the work runs, so the
  // request acts for whoever is logged in by then.
  const auto read = [=] { return Deliver(onResult, store->Profile(player)); };
  SendLoggedIn("GetProfile", {}, read, onError);
}

void UpdateDisplayName(std::string name, Action onDone, OnError onError) {
  const auto write = [=]() -> Action {
    // A taken name is an ordinary result, not an exception, so the work itself chooses the
    // callback.
    if (store->SetDisplayName(player, name)) return onDone;
    return [onError] { Call(onError, "Another player has that name"); };
  };
  SendLoggedIn("UpdateDisplayName", {{"name", name}}, write, onError);
}

void UpdateAvatarUrl(std::string url, Action onDone, OnError onError) {
  const auto write = [=] {
    store->SetAvatarUrl(player, url);
    return onDone;
  };
  SendLoggedIn("UpdateAvatarUrl", {{"url", url}}, write, onError);
}

void GetAccountInfo(OnResult<AccountProfile> onResult, OnError onError) {
  const auto read = [=] { return Deliver(onResult, store->Profile(player)); };
  SendLoggedIn("GetAccountInfo", {}, read, onError);
}

void UpdateUserData(CloudData data, Action onDone, OnError onError) {
  Json::Array keys;
  // The log gets the keys but not the values.
  for (const auto& [key, value] : data) keys.emplace_back(key);
  const auto write = [=] {
    store->SetData(player, data);
    return onDone;
  };
  SendLoggedIn("UpdateUserData", {{"keys", keys}}, write, onError);
}

void GetUserData(OnResult<CloudData> onResult, OnError onError) {
  const auto read = [=] { return Deliver(onResult, store->Data(player)); };
  SendLoggedIn("GetUserData", {}, read, onError);
}

void GetUserDataOf(std::string playerId, OnResult<CloudData> onResult, OnError onError) {
  // Goes through the public filter even when the id is the player's own.
  const auto read = [=] { return Deliver(onResult, store->PublicData(playerId)); };
  SendLoggedIn("GetUserDataOf", {{"player", playerId}}, read, onError);
}

void UpdateStatistic(std::string statistic, int value, Action onDone, OnError onError) {
  const auto write = [=] {
    store->SetStatistic(player, statistic, value);
    return onDone;
  };
  SendLoggedIn("UpdateStatistic", {{"statistic", statistic}, {"value", value}}, write, onError);
}

void GetBoard(std::string statistic, BoardScope scope, int start, int maxRows,
              OnResult<std::vector<BoardEntry>> onResult, OnError onError) {
  const auto read = [=] {
    return Deliver(onResult, store->Board(player, statistic, scope, start, maxRows));
  };
  SendLoggedIn("GetBoard", {{"statistic", statistic}, {"start", start}, {"maxRows", maxRows}}, read,
               onError);
}

void GetOwnBoardEntry(std::string statistic, BoardScope scope, OnResult<BoardEntry> onResult,
                      OnError onError) {
  const auto read = [=] { return Deliver(onResult, store->OwnEntry(player, statistic, scope)); };
  SendLoggedIn("GetOwnBoardEntry", {{"statistic", statistic}}, read, onError);
}

}  // namespace roost::Backend

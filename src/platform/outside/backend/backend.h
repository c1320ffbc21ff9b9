#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/outside/backend/backend_types.h"

/// Accounts, each player's data, statistics and the boards that rank them. Requests are applied in
/// the order sent, and each ends in exactly one of its two callbacks, on a later frame. All but the
/// login are refused until a login has succeeded.
namespace roost::Backend {

template <class Result>
using OnResult = std::function<void(const Result&)>;
using OnError = std::function<void(const std::string& message)>;

/// Keeps the accounts in `path`, which several games may share, and ends any login. By default, and
/// with an empty path, they are in the data folder.
void UseFile(std::string path);

/// Logs in as this install, and creates its account if there is none.
void LoginWithDevice(OnResult<AccountProfile> onResult, OnError onError);

/// Logs in as the social identity that holds `token`, and creates its account if there is none.
/// `titleId` names the game at the backend.
void LoginWithSocial(std::string token, std::string titleId, OnResult<SocialLogin> onResult,
                     OnError onError);
/// Ends the login: every later request fails until the next.
void ForgetCredentials();

void GetProfile(OnResult<AccountProfile> onResult, OnError onError);
/// Refused when another account holds exactly that name.
void UpdateDisplayName(std::string name, Action onDone, OnError onError);

void UpdateAvatarUrl(std::string url, Action onDone, OnError onError);
/// The player's own account, picture address included.
void GetAccountInfo(OnResult<AccountProfile> onResult, OnError onError);

/// Replaces the given keys and leaves the others.
void UpdateUserData(CloudData data, Action onDone, OnError onError);
void GetUserData(OnResult<CloudData> onResult, OnError onError);
/// Of another player's data, only the keys that config/backend.json calls public.
void GetUserDataOf(std::string playerId, OnResult<CloudData> onResult, OnError onError);

/// The latest value counts, also when it is lower.
void UpdateStatistic(std::string statistic, int value, Action onDone, OnError onError);

/// Up to `maxRows` rows from position `start`, highest value first; of equal values, the earliest.
void GetBoard(std::string statistic, BoardScope scope, int start, int maxRows,
              OnResult<std::vector<BoardEntry>> onResult, OnError onError);
/// The player's own row. One who has submitted nothing comes last, with 0.
void GetOwnBoardEntry(std::string statistic, BoardScope scope, OnResult<BoardEntry> onResult,
                      OnError onError);

}  // namespace roost::Backend

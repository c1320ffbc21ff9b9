#pragma once

#include <functional>
#include <string>

#include "platform/core/event.h"

/// The social network through which a player may log in. Its session outlasts the run, in an
/// owner-only file of the data folder. Each query answers on a later frame, with exactly one of its
/// two callbacks. The access token is a credential: it is never logged or shown.
namespace roost::Social {

using OnError = std::function<void(const std::string& message)>;

/// What the player's login came to: an error text, empty on success.
struct LoginResult {
  std::string error;
  bool cancelled = false;
};

/// A session was kept from an earlier login and not logged out.
bool IsLoggedIn();
/// Asks the player to log in, on the network's own sheet.
void LogIn(std::function<void(const LoginResult&)> onResult);
/// Ends the session and deletes what was kept of it.
void LogOut();

/// Empty without a session.
std::string AccessToken();
/// The network's id of the player; empty without a session.
std::string UserId();

/// Who holds `token`: the same person for the same name on any install. Empty for a token that is
/// not the current session's.
std::string IdentityOf(const std::string& token);

void GetName(std::function<void(const std::string& name)> onName, OnError onError);
/// Fails unless logged in.
void GetPicture(Action onDone, OnError onError);

}  // namespace roost::Social

/*
 * Keeps one login session, a random token and the typed name, in memory and in a file of the data
 * folder. Readers go through `Current`, which loads the file on first use. `LogIn` asks for a name
 * on the sheet, makes and keeps a session, and then answers through `Outside::Answer`; `LogOut`
 * clears both copies.
 */
#include "platform/outside/social/social.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "platform/core/log.h"
#include "platform/outside/service.h"
#include "platform/outside/service_log.h"
#include "platform/outside/social/local_social_login.h"
#include "platform/storage/data_folder.h"

namespace roost::Social {
namespace {

constexpr std::size_t kTokenDigits = 32;
constexpr char kNotLoggedIn[] = "Not logged in to the social network";

// An empty token means that nobody is logged in.
struct Session {
  std::string token;
  std::string name;
};

/// Only what this run has; a game without a data folder forgets its session with the run.
Session current;
bool loaded = false;

std::string SessionFile() { return DataFolder::File("social_session"); }

std::string Digest(const std::string& text) {
  // GLib allocates the text; `g_autofree` frees it once the returned string has been built.
  g_autofree gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.c_str(), -1);
  return digest;
}

/// Not from `Random`: a token must not be the same for two games with one seed.
std::string DrawToken() {
  std::random_device entropy;
  std::string token;
  while (token.size() < kTokenDigits) token += "0123456789abcdef"[entropy() % 16];
  return token;
}

Session& Current() {
  // `loaded` is set whatever is found, so the file is read at most once in a run.
  if (std::exchange(loaded, true) || SessionFile().empty()) return current;
  std::ifstream file(SessionFile());
  Session read;
  // A cut-off file fails one of these checks and leaves the player logged out.
  if (std::getline(file, read.token) && std::getline(file, read.name) &&
      read.token.size() == kTokenDigits && !read.name.empty()) {
    current = read;
  }
  return current;
}

void Keep(const Session& session) {
  const std::string path = SessionFile();
  if (path.empty()) return;
  const std::string text = session.token + "\n" + session.name + "\n";
  // The file is created readable and writable by its owner alone, as it holds the token, and child
  // programs do not inherit the descriptor.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A partial write counts as a failure.
  const bool kept = file >= 0 && write(file, text.data(), text.size()) == std::ssize(text);
  if (file >= 0) close(file);
  if (!kept) Log::Error("Cannot keep the social session, so it lasts for this run only");
}

}  // namespace

bool IsLoggedIn() { return !Current().token.empty(); }

void LogIn(std::function<void(const LoginResult&)> onResult) {
  ServiceLog::Record(Service::Social, "LogIn", {});
  // Asked before the sheet opens, so that the player does not type a name for a login that cannot
  // work.
  if (!Outside::IsWorking(Service::Social)) {
    return Outside::Answer(Service::Social, [onResult](bool) {
      Call(onResult, LoginResult{.error = "The social network cannot be reached"});
    });
  }
  LocalSocialLogin::Open([onResult](const std::string& name) {
    if (name.empty()) return Call(onResult, LoginResult{.error = "Cancelled", .cancelled = true});
    current = {DrawToken(), name};
    // Otherwise the first `Current` could still read an older file over this session.
    loaded = true;
    Keep(current);
    Outside::Answer(Service::Social, [onResult](bool reached) {
      Call(onResult, reached ? LoginResult{} : LoginResult{.error = "The login did not finish"});
    });
  });
}

void LogOut() {
  ServiceLog::Record(Service::Social, "LogOut", {});
  current = {};
  // Keeps the session gone even if the file cannot be removed.
  loaded = true;
  if (!SessionFile().empty()) std::remove(SessionFile().c_str());
}

std::string AccessToken() { return Current().token; }

// Made from the name alone, so the same name has the same id after each login, while the token
// changes. 16 of the 64 hex digits are kept.
std::string UserId() { return IsLoggedIn() ? Digest("name:" + Current().name).substr(0, 16) : ""; }

// Knows the current token only; one from an earlier login gives an empty id.
std::string IdentityOf(const std::string& token) {
  return !token.empty() && token == Current().token ? UserId() : "";
}

void GetName(std::function<void(const std::string&)> onName, OnError onError) {
  ServiceLog::Record(Service::Social, "GetName", {});
  Outside::Answer(Service::Social, [onName, onError](bool reached) {
    // The login is checked when the answer comes, so a logout in between ends in `onError`.
    if (!reached || !IsLoggedIn()) return Call(onError, kNotLoggedIn);
    Call(onName, Current().name);
  });
}

void GetPicture(Action onDone, OnError onError) {
  ServiceLog::Record(Service::Social, "GetPicture", {});
  Outside::Answer(Service::Social, [onDone, onError](bool reached) {
    if (!reached || !IsLoggedIn()) return Call(onError, kNotLoggedIn);
    Call(onDone);
  });
}

}  // namespace roost::Social

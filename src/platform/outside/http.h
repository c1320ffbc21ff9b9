#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace roost {

/// What a server answered. When none did, the status is 0 and the rest is empty.
struct HttpResponse {
  int status = 0;
  /// By their names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;

  bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Requests over http and https; any other address fails, and so does everything while offline.
namespace Http {

/// Returns at once. `onAnswer` runs exactly once, at the start of a later frame.
void Get(const std::string& address, std::function<void(const HttpResponse&)> onAnswer);

/// Blocks until the answer or the time limit: for tools, never for the game.
HttpResponse GetAndWait(const std::string& address);

/// Percent-encodes `text`, so that it stays one segment or value of an address.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace roost

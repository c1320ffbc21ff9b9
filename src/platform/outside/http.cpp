/*
 * Makes GET requests through libcurl's multi interface, which lets a request advance in steps
 * instead of blocking. Both entry points drive a `Transfer` the same way: `Poll` until it reports
 * the end, then `TakeResponse` once. `Get` polls from a callback that posts itself again, while
 * `GetAndWait` sleeps in `WaitForActivity` between polls. A transfer that fails, whether offline,
 * timed out or oversized, ends as the default response, so callers learn that it failed but not
 * why.
 */
#include "platform/outside/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"
#include "platform/engine.h"
#include "platform/outside/network.h"

namespace roost::Http {
namespace {

// Covers the whole transfer, redirects included. It is a `long`, like the next one, because
// `curl_easy_setopt` is variadic and would not convert an `int`.
constexpr long kTimeLimitSeconds = 20;
constexpr long kMaxRedirects = 5;
// 16 << 20 is 16,777,216 bytes; a body of exactly that size still passes.
constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr int kWaitMilliseconds = 100;

/// The client library's functions. It is opened by the first request, not before the game starts,
/// as it brings a few dozen libraries of its own; without it every request fails.
struct Curl {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_nextheader) easyNextheader;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_cleanup) multiCleanup;

  /// Null when the library or one of its functions is missing.
  static const Curl* Load() {
    // Both statics are set up once, so a failed load is remembered, warned of once and not tried
    // again. `library` lives as long as `found`, whose pointers lead into it.
    static const SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4"});
    static const std::optional<Curl> found = [] {
      auto table =
          library.FindAll<Curl>(std::pair{&Curl::easyInit, "curl_easy_init"},
                                std::pair{&Curl::easySetopt, "curl_easy_setopt"},
                                std::pair{&Curl::easyGetinfo, "curl_easy_getinfo"},
                                std::pair{&Curl::easyNextheader, "curl_easy_nextheader"},
                                std::pair{&Curl::easyCleanup, "curl_easy_cleanup"},
                                std::pair{&Curl::multiInit, "curl_multi_init"},
                                std::pair{&Curl::multiAddHandle, "curl_multi_add_handle"},
                                std::pair{&Curl::multiPerform, "curl_multi_perform"},
                                std::pair{&Curl::multiPoll, "curl_multi_poll"},
                                std::pair{&Curl::multiInfoRead, "curl_multi_info_read"},
                                std::pair{&Curl::multiRemoveHandle, "curl_multi_remove_handle"},
                                std::pair{&Curl::multiCleanup, "curl_multi_cleanup"});
      if (!table) Log::Warning("Without its network library the game stays offline");
      return table;
    }();
    return found ? &*found : nullptr;
  }
};

/// One request, which advances only when polled. Offline, it has ended as soon as it is made.
class Transfer {
 public:
  // Reachability is asked first, so an offline request does not load the library. Whatever cannot
  // be made stays null, and the request then counts as ended with an empty response.
  explicit Transfer(const std::string& address)
      : _curl(Network::IsReachable() ? Curl::Load() : nullptr) {
    if (!_curl) return;
    _request = _curl->easyInit();
    _runner = _curl->multiInit();
    if (!_request || !_runner) return;
    _curl->easySetopt(_request, CURLOPT_URL, address.c_str());
    _curl->easySetopt(_request, CURLOPT_PROTOCOLS_STR, "http,https");
    _curl->easySetopt(_request, CURLOPT_FOLLOWLOCATION, 1L);
    _curl->easySetopt(_request, CURLOPT_MAXREDIRS, kMaxRedirects);
    _curl->easySetopt(_request, CURLOPT_TIMEOUT, kTimeLimitSeconds);
    _curl->easySetopt(_request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a stalled name look-up would wait for it, inside a frame.
    _curl->easySetopt(_request, CURLOPT_QUICK_EXIT, 1L);
    _curl->easySetopt(_request, CURLOPT_WRITEFUNCTION, Receive);
    _curl->easySetopt(_request, CURLOPT_WRITEDATA, &_body);
    _curl->multiAddHandle(_runner, _request);
  }

  // The request has to leave the runner before either is freed. On an unfinished request this
  // abandons it.
  ~Transfer() {
    if (!_curl) return;
    if (_runner && _request) _curl->multiRemoveHandle(_runner, _request);
    if (_request) _curl->easyCleanup(_request);
    if (_runner) _curl->multiCleanup(_runner);
  }

  // libcurl holds the address of `_body`, so a transfer must stay where it was made.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Does what can be done without waiting. True once the request has ended.
  bool Poll() {
    if (!_runner) return true;
    int running = 0;
    // An error of the runner counts as the end too; `TakeResponse` then finds no successful
    // outcome.
    return _curl->multiPerform(_runner, &running) != CURLM_OK || running == 0;
  }

  void WaitForActivity() {
    if (_runner) _curl->multiPoll(_runner, nullptr, 0, kWaitMilliseconds, nullptr);
  }

  // To be called once, after `Poll` has returned true: it uses up the runner's message and moves
  // the body out.
  HttpResponse TakeResponse() {
    if (!_runner || !_request) return {};
    int queued = 0;
    const CURLMsg* outcome = _curl->multiInfoRead(_runner, &queued);
    // This catches failed transfers, not refusals by the server: a 404 is `CURLE_OK` here and
    // comes back with its status, headers and body.
    if (!outcome || outcome->data.result != CURLE_OK) return {};

    long status = 0;
    _curl->easyGetinfo(_request, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
    // -1 picks the last request of a redirect chain, so the headers of the redirects themselves
    // are left out. Passing the previous header asks for the next.
    for (curl_header* header = nullptr;
         (header = _curl->easyNextheader(_request, CURLH_HEADER, -1, header));) {
      std::string name = header->name;
      std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
      // A header sent twice keeps its last value.
      response.headers[name] = header->value;
    }
    return response;
  }

 private:
  // libcurl passes 1 as the second argument, so `count` is already in bytes. Returning the error
  // ends the transfer.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  const Curl* _curl;
  CURL* _request = nullptr;
  CURLM* _runner = nullptr;
  std::string _body;
};

// Polls once each time the posted callback runs. The callback owns the transfer, so dropping it
// unrun also abandons the request.
void PollNextFrame(std::shared_ptr<Transfer> transfer,
                   std::function<void(const HttpResponse&)> onAnswer) {
  Engine::Post([transfer = std::move(transfer), onAnswer = std::move(onAnswer)] {
    if (!transfer->Poll()) return PollNextFrame(transfer, onAnswer);
    Call(onAnswer, transfer->TakeResponse());
  });
}

}  // namespace

void Get(const std::string& address, std::function<void(const HttpResponse&)> onAnswer) {
  PollNextFrame(std::make_shared<Transfer>(address), std::move(onAnswer));
}

HttpResponse GetAndWait(const std::string& address) {
  Transfer transfer(address);
  while (!transfer.Poll()) transfer.WaitForActivity();
  return transfer.TakeResponse();
}

std::string Escape(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string escaped;
  // Unsigned, so that the shift stays within 0 to 15 for bytes above 127: é in UTF-8 is C3 A9 and
  // becomes %C3%A9.
  for (const unsigned char c : text) {
    // The characters that an address never needs escaped, whatever the locale.
    const bool unreserved =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        std::string_view("-._~").find(static_cast<char>(c)) != std::string_view::npos;
    if (unreserved) {
      escaped += static_cast<char>(c);
    } else {
      escaped += {'%', kHexDigits[c >> 4], kHexDigits[c & 0xf]};
    }
  }
  return escaped;
}

}  // namespace roost::Http

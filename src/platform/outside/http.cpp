#include "platform/outside/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/engine.h"
#include "platform/outside/network.h"

namespace roost::Http {
namespace {

constexpr long kTimeLimitSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr int kWaitMilliseconds = 100;

/// One request, which advances only when polled.
class Transfer {
 public:
  explicit Transfer(const std::string& address) {
    if (!Network::IsReachable()) return;
    curl_easy_setopt(_request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(_request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_request, CURLOPT_TIMEOUT, kTimeLimitSeconds);
    curl_easy_setopt(_request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a stalled name look-up would wait for it, inside a frame.
    curl_easy_setopt(_request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_request, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(_request, CURLOPT_WRITEDATA, &_body);
    curl_multi_add_handle(_runner, _request);
  }

  ~Transfer() {
    curl_multi_remove_handle(_runner, _request);
    curl_easy_cleanup(_request);
    curl_multi_cleanup(_runner);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Does what can be done without waiting. True once the request has ended.
  bool Poll() {
    int running = 0;
    return curl_multi_perform(_runner, &running) != CURLM_OK || running == 0;
  }

  void WaitForActivity() { curl_multi_poll(_runner, nullptr, 0, kWaitMilliseconds, nullptr); }

  HttpResponse TakeResponse() {
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(_runner, &queued);
    if (!outcome || outcome->data.result != CURLE_OK) return {};

    long status = 0;
    curl_easy_getinfo(_request, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(_request, CURLH_HEADER, -1, header));) {
      std::string name = header->name;
      std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
      response.headers[name] = header->value;
    }
    return response;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  CURL* _request = curl_easy_init();
  CURLM* _runner = curl_multi_init();
  std::string _body;
};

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
  const std::string terminated(text);
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace roost::Http

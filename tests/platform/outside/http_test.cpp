/*
 * Runs real HTTP requests against a loopback server that replies with fixed bytes, and checks the
 * parsed answer, the failures and the escaping of addresses. Requests are answered from the
 * engine's frames, so each goes through a helper that keeps running frames until the callback has
 * come.
 */
#include "platform/outside/http.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine.h"
#include "platform/outside/network.h"
#include "support/loopback_server.h"

namespace roost {
namespace {

HttpResponse Fetch(const std::string& address) {
  std::optional<HttpResponse> answer;
  Http::Get(address, [&](const HttpResponse& response) { answer = response; });
  // Get must not call back before it returns. The loop below ends only on an answer, so failures
  // have to call back too.
  EXPECT_FALSE(answer);
  while (!answer) Engine::RunFrame(0);
  return *answer;
}

TEST(Http, AnswersOnALaterFrame) {
  LoopbackServer server("HTTP/1.0 200 OK\r\nX-Bird: Victor\r\n\r\ntweet");
  HttpResponse response = Fetch(server.Address());
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.headers["x-bird"], "Victor");
  EXPECT_EQ(response.body, "tweet");
}

TEST(Http, FailsOnOtherSchemesCutAnswersAndWhileOffline) {
  EXPECT_EQ(Fetch("file:///etc/passwd").body, "");
  LoopbackServer redirect("HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n");
  EXPECT_EQ(Fetch(redirect.Address()).status, 0);
  // The header promises 9 bytes and 2 arrive, so the 200 already received must not count.
  LoopbackServer cut("HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\ntw");
  EXPECT_EQ(Fetch(cut.Address()).status, 0);

  Network::SetReachable(false);
  LoopbackServer unreached("HTTP/1.0 200 OK\r\n\r\n");
  EXPECT_EQ(Fetch(unreached.Address()).status, 0);
  EXPECT_EQ(unreached.Stop(), "");
}

TEST(Http, EscapesAllButTheCharactersThatAnAddressLeavesAlone) {
  EXPECT_EQ(Http::Escape("Az09-._~"), "Az09-._~");
  EXPECT_EQ(Http::Escape("a b/c?d=e&f#g%"), "a%20b%2Fc%3Fd%3De%26f%23g%25");
  EXPECT_EQ(Http::Escape("\xc3\xa9"), "%C3%A9");
  // The explicit length of 2 keeps the NUL; a plain C string would end before it and test nothing.
  EXPECT_EQ(Http::Escape(std::string_view("\0\n", 2)), "%00%0A");
  EXPECT_EQ(Http::Escape(""), "");
}

}  // namespace
}  // namespace roost

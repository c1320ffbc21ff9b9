/*
 * Listens on a free loopback port and lets a thread take one client, read its request and send the
 * prepared answer. The thread writes the request, so it may be read only through Stop, which joins
 * the thread first.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace roost {

/// Answers one HTTP request with the given bytes.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer) {
    // Keeps HTTP clients that honour this variable from going through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    bind(_listener, reinterpret_cast<sockaddr*>(&local), size);
    // The port was left at 0, so the system chose one at bind, and this reads it back for the
    // address.
    getsockname(_listener, reinterpret_cast<sockaddr*>(&local), &size);
    listen(_listener, 1);
    _address = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    _thread = std::thread([this, answer = std::move(answer)] { Serve(answer); });
  }

  ~LoopbackServer() {
    Stop();
    close(_listener);
  }

  const std::string& Address() const { return _address; }

  /// Returns the request that came, if one did.
  const std::string& Stop() {
    // Wakes a thread still blocked in accept when no client came; otherwise the join would never
    // return.
    shutdown(_listener, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    return _request;
  }

 private:
  void Serve(const std::string& answer) {
    const int client = accept(_listener, nullptr, nullptr);
    if (client < 0) return;
    // Stops at the blank line that ends the headers, so a request body is not collected.
    for (char byte = 0; !_request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) {
      _request += byte;
    }
    // With MSG_NOSIGNAL, a client that has already hung up causes an error here and not a SIGPIPE
    // that ends the test.
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }

  int _listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string _address;
  std::string _request;
  std::thread _thread;
};

}  // namespace roost

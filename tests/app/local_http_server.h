#pragma once

// A small HTTP server of the test's own on 127.0.0.1, on a port the system
// picks, answering each path with a scripted reply. Each connection is
// served on a thread of its own, so that a stalled reply does not hold the
// others up; the threads end and are joined when the server goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
 public:
  // What to send for a request: the whole reply, and whether to hold the
  // connection open afterwards (a stalled transfer) until the server goes.
  struct Reply {
    std::string bytes;
    bool stall = false;
  };
  // Given the request's path and its header block (lower-case names).
  using Script = std::function<Reply(const std::string& path, const std::string& headers)>;

  explicit LocalHttpServer(Script script) : script_(std::move(script)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The header blocks of the requests for `path` so far.
  std::vector<std::string> Requests(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_[path];
  }
  // Waits (up to `seconds`) until `path` has been asked for and answered.
  bool WaitForRequest(const std::string& path, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!requests_[path].empty()) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      connections_.emplace_back([this, client] { Serve(client); });
    }
  }

  void Serve(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 50) <= 0) continue;
      const ssize_t got = ::read(client, buffer, sizeof buffer);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t space = request.find(' ');
    const std::string path =
        space == std::string::npos ? "" : request.substr(space + 1, request.find(' ', space + 1) - space - 1);
    std::string headers = request.substr(0, request.find("\r\n\r\n"));
    for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Reply reply = script_(path, headers);
    std::size_t sent = 0;
    while (sent < reply.bytes.size()) {
      const ssize_t put = ::send(client, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
      if (put <= 0) break;
      sent += static_cast<std::size_t>(put);
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      requests_[path].push_back(headers);
    }
    while (reply.stall && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::close(client);
  }

  Script script_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // written by the acceptor only; joined after it
  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> requests_;  // guarded by mutex_
};

/*
 * Lets tests talk to a real HTTP server while the game runs frame by frame. LocalServer answers on
 * a thread of its own, and a mutex guards the handlers and visit counts that it shares with the
 * test's thread. The Await helpers keep the session's frames going until an answer has had its
 * effect, and throw Stuck when it does not come.
 */
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "core/dialogs.h"
#include "core/main.h"
#include "player/session.h"

namespace game {

// A real server on a free loopback port. A path answers as Serve last said, or else with 404.
class LocalServer {
 public:
  using Handler = httplib::Server::Handler;

  LocalServer() {
    const auto route = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      ++visits_[request.path];
      // Indexing an unknown path adds an empty handler, which gives the 404 below. The handler is
      // copied, so a later Serve cannot replace it while it runs.
      const Handler handler = handlers_[request.path];
      // The handler runs without the lock, so it may itself call Serve or Visits, which take the
      // same mutex.
      lock.unlock();
      // The status is set before the handler runs, so a handler may still put its own in place, as
      // the one with a fixed status and body does.
      response.status = handler ? 200 : 404;
      if (handler) handler(request, response);
    };
    server_.Get(".*", route).Post(".*", route).set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Stopping makes listen_after_bind return. The thread is the last member and so is destroyed
  // first, which joins it while the server and the maps still exist.
  ~LocalServer() { server_.stop(); }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
  void Serve(const std::string& path, Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
  }
  void Serve(const std::string& path, int status, std::string body) {
    Serve(path, [status, body](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.body = body;
    });
  }
  int Visits(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return visits_[path];
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, int> visits_;
  httplib::Server server_;
  int port_;
  std::jthread thread_;
};

// Runs frames until the condition holds. The limit is on the real clock, by which the network goes.
inline void AwaitNetwork(Session& session, std::string_view what, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) throw Stuck(fmt::format("waited in vain for {}", what));
    // The pause leaves the network real time between frames, which could otherwise race far ahead
    // of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    session.Frame();
  }
}

inline void AwaitLog(Session& session, const LogCapture& log, std::string_view text) {
  AwaitNetwork(session, text, [&] { return log.Contains(text); });
}

inline std::string TopDialog() { return Dialogs::Modals.empty() ? "" : Dialogs::Modals.back()->Owner()->Name; }

}  // namespace game

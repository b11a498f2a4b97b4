#include "platform/net/loopback_listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/storage/encoding.h"

namespace platform {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kPath[] = "/login";
// A browser opens spare connections, each of which holds a thread until it times out.
constexpr int kThreads = 4;
constexpr int kPatienceSeconds = 2;

// Runs the task on a thread that is waited for only when the program ends, so that no frame waits for a slow visitor.
void RunAside(std::function<void()> task) {
  static std::vector<std::future<void>> running;
  std::erase_if(running,
                [](const auto& old) { return old.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  running.push_back(std::async(std::launch::async, std::move(task)));
}

}  // namespace

struct LoopbackListener::Server {
  httplib::Server Http;
  std::atomic<bool> Ended = false;
  std::mutex Mutex;
  std::optional<Query> Visit;
};

LoopbackListener::LoopbackListener(std::string state, std::string farewell) : server_(std::make_shared<Server>()) {
  httplib::Server& http = server_->Http;
  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // The library's own options would let another program share the port.
  http.set_socket_options([](socket_t) {});
  http.set_keep_alive_max_count(1).set_keep_alive_timeout(kPatienceSeconds).set_read_timeout(kPatienceSeconds);
  http.set_payload_max_length(0);
  // Digests are compared, so that the time taken tells a guesser nothing.
  http.Get(kPath, [server = server_.get(), expected = Sha256(state), farewell = std::move(farewell)](
                      const httplib::Request& request, httplib::Response& response) {
    if (Sha256(request.get_param_value("state")) != expected) {
      response.status = 400;
      return;
    }
    const std::lock_guard lock(server->Mutex);
    if (!server->Visit) server->Visit.emplace(request.params.begin(), request.params.end());
    response.set_content(farewell, "text/plain; charset=utf-8");
  });

  const int port = http.bind_to_any_port(kHost);
  if (port <= 0) return;
  address_ = fmt::format("http://{}:{}{}", kHost, port, kPath);
  RunAside([server = server_] {
    server->Http.listen_after_bind();
    server->Ended = true;
  });
  // A server can be stopped only once it runs.
  while (!http.is_running() && !server_->Ended) std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() { server_->Http.stop(); }

std::optional<LoopbackListener::Query> LoopbackListener::Visit() const {
  const std::lock_guard lock(server_->Mutex);
  return server_->Visit;
}

}  // namespace platform

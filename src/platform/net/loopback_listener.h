#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Waits on a free port of this computer for the browser to come back from a login. It takes the first visit whose
// "state" parameter is the expected one and turns all others away. Nothing here waits for the browser.
class LoopbackListener {
 public:
  using Query = std::map<std::string, std::string>;

  // `farewell` is the plain text that the browser shows afterwards.
  LoopbackListener(std::string state, std::string farewell);
  ~LoopbackListener();

  // Empty when no port could be had.
  const std::string& Address() const { return address_; }
  // The parameters of the visit, once it has come.
  std::optional<Query> Visit() const;

 private:
  struct Server;
  std::shared_ptr<Server> server_;
  std::string address_;
};

}  // namespace platform

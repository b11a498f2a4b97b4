#pragma once

#include <memory>
#include <string>

#include "platform/base/error.h"
#include "platform/host/host.h"

namespace platform {

class Engine;

struct WindowSettings {
  std::string Title;
  // Names the data folder, the keyring's entries and the desktop entry.
  std::string ApplicationId;
  // The sprite that is the window's icon, if any: one of the pictures.
  std::string Icon;
  glm::ivec2 Size{1366, 768};
};

// The real world: a resizable window with its mouse, touches and keys, the speakers, the network and the keyring.
class WindowHost : public Host {
 public:
  // Null when there is no usable display or GL; `error` then tells the player why.
  static std::unique_ptr<WindowHost> Open(const WindowSettings& settings, Error& error);

  // Runs and draws frames, sixty a second, until the game quits or the window is closed. While the window is hidden it
  // sleeps. The engine must run on this host, and be destroyed before it.
  virtual void Run(Engine& engine) = 0;
};

}  // namespace platform

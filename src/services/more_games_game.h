#pragma once

#include <string>

#include "core/prelude.h"
#include "services/links.h"

namespace game {

// One of the maker's desktop games, for a panel that lists them.
class MoreGamesGame : public Component {
 public:
  std::string LinkWindows;
  std::string LinkMac;

  void OpenGame() { OpenConfiguredLink(CurrentPlatform() == PlatformKind::Mac ? LinkMac : LinkWindows); }
};

}  // namespace game

#pragma once

#include "core/prelude.h"

namespace game {

// The game's own pointer, which stands in for the system's while the option is on. After a change of scene it waits
// for the mouse to move.
class GameCursor : public Component {
 public:
  Ref<platform::Image> Image;

  void OnStart() override;
  void OnUpdate() override;

 private:
  int lastScene_ = -1;
  bool mouseMoved_ = false;
};

}  // namespace game

#include "scenes/start.h"

#include "platform/scene/scenes.h"
#include "scenes/core/core_scenes.h"

namespace game {

void StartGame(const GameConfig& config) {
  scenes::RegisterCore(config);
  platform::LoadScene("start");
}

}  // namespace game

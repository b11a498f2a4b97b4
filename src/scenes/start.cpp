#include "scenes/start.h"

#include "platform/scene/scenes.h"
#include "scenes/board/board_scenes.h"
#include "scenes/core/core_scenes.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/editor/editor_scenes.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/level/level_scenes.h"
#include "scenes/progression/progression_scenes.h"
#include "scenes/services/services_scenes.h"
#include "scenes/tokens/tokens_scenes.h"

namespace game {

void StartGame(const GameConfig& config) {
  scenes::RegisterCore(config);
  scenes::RegisterBoard();
  scenes::RegisterTokens();
  scenes::RegisterLevel();
  scenes::RegisterEditor();
  scenes::RegisterFarm();
  scenes::RegisterProgression();
  scenes::RegisterEconomy();
  scenes::RegisterServices();
  platform::LoadScene("start");
}

}  // namespace game

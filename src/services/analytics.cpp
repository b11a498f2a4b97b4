#include "services/analytics.h"

#include "core/prelude.h"

namespace game::Analytics {

void CustomEvent(std::string_view name, const Values& values) {
  std::string line = fmt::format("Analytics: {}", name);
  for (const auto& [key, value] : values) line += fmt::format(", {} = {}", key, value);
  LogInfo("{}", line);
}

void LevelComplete(int level, int movements, float score) {
  CustomEvent("Level Complete", {{"Level", std::to_string(level)},
                                 {"Movements", std::to_string(movements)},
                                 {"Score", fmt::format("{:.0f}", score)}});
}

}  // namespace game::Analytics

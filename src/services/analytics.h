#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Events worth counting. They go to the log, and never leave this computer.
namespace game::Analytics {

using Values = std::vector<std::pair<std::string_view, std::string>>;

void CustomEvent(std::string_view name, const Values& values);
void LevelComplete(int level, int movements, float score);

}  // namespace game::Analytics

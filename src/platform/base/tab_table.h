#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

using TabRow = std::vector<std::string>;

// Splits a tab-separated text into rows of at least one cell. It skips a byte-order mark, empty lines and lines that
// start with '#', and takes either kind of line end. In a cell, \n is a line break, \t a tab and \\ a backslash.
std::vector<TabRow> ParseTabTable(std::string_view text);

}  // namespace platform

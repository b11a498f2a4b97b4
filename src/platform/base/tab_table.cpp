/*
 * Cuts a text into lines and each kept line into unescaped cells, in a single pass without
 * reporting errors.
 */
#include "platform/base/tab_table.h"

#include <algorithm>

namespace platform {
namespace {

TabRow ParseRow(std::string_view line) {
  constexpr std::string_view kEscapes = "nt\\";
  constexpr std::string_view kMeanings = "\n\t\\";
  // Starting with one cell makes a trailing tab count: "a\t" gives "a" and an empty cell.
  TabRow row(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      row.emplace_back();
    } else if (line[i] == '\\' && i + 1 < line.size() && kEscapes.find(line[i + 1]) != std::string_view::npos) {
      // The letter's place in kEscapes picks the meaning at the same place in kMeanings. An
      // unknown pair such as \q, or a backslash at the end, is kept as written.
      row.back() += kMeanings[kEscapes.find(line[++i])];
    } else {
      row.back() += line[i];
    }
  }
  return row;
}

}  // namespace

std::vector<TabRow> ParseTabTable(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<TabRow> rows;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may have no '\n', so the step past it is capped at what is left.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty() && !line.starts_with('#')) rows.push_back(ParseRow(line));
  }
  return rows;
}

}  // namespace platform

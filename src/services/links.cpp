/*
 * Decides which links may be opened and which names may become part of a path. Both checks look
 * only at the text; neither asks whether the target exists.
 */
#include "services/links.h"

#include <algorithm>

#include "core/form_error.h"
#include "core/main.h"

namespace game {
namespace {

// The parameter is unsigned because a byte of a UTF-8 letter, 0x80 or more, could be negative as a
// plain char and would then count as a control character.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7f; }

}  // namespace

void ShowNotSetUp() { Main::main->formNotice->Show("notsetup_title", "notsetup"); }

void OpenConfiguredLink(const std::string& link) { link.empty() ? ShowNotSetUp() : OpenLink(link); }

void OpenDownloadedLink(const std::string& link) {
  // An empty link passes on purpose, so that OpenConfiguredLink can show its notice.
  if (link.empty() || IsWebOrStoreLink(link)) return OpenConfiguredLink(link);
  LogWarning("A link is not opened, since it leads neither to the web nor to a store");
}

bool IsWebOrStoreLink(std::string_view link) {
  static constexpr std::string_view kSchemes[] = {"https://",       "http://",   "itms://", "itms-apps://",
                                                  "macappstore://", "market://", "amzn://", "ms-windows-store://"};
  return std::ranges::none_of(link, IsControl) &&
         std::ranges::any_of(kSchemes, [link](std::string_view scheme) { return link.starts_with(scheme); });
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::size_t kLongestName = 120;
  // The length counts bytes, not letters. The rule for the first character turns away ".." as well
  // as hidden files; a dot further on is allowed.
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
         name.find_first_of("/\\:") == std::string_view::npos && std::ranges::none_of(name, IsControl);
}

}  // namespace game

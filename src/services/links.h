#pragma once

#include <string>
#include <string_view>

namespace game {

// Tells the player that this build has no address for what was asked for.
void ShowNotSetUp();
// Opens a link of the configuration's, or says that there is none.
void OpenConfiguredLink(const std::string& link);
// The same for a link that came from a server, which may lead only to the web or to a store.
void OpenDownloadedLink(const std::string& link);

bool IsWebOrStoreLink(std::string_view link);
// The name can be added to a folder or an address without leading anywhere else.
bool IsPlainFileName(std::string_view name);

}  // namespace game

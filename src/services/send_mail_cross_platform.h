#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/net/http.h"

namespace game::SendMailCrossPlatform {

// A space becomes "%20": mail programs would show a "+" as it is.
inline std::string MyEscapeURL(std::string_view text) { return UrlEscape(text); }

// Opens a new message in the player's mail program.
inline void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  OpenLink(fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

}  // namespace game::SendMailCrossPlatform

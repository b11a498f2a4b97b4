/*
 * Builds the store addresses for each edition from the configuration. An empty string stands for
 * "no page", and callers test for it before they open anything or leave the notice to
 * OpenConfiguredLink. MajorVersion supplies the system version that picks between the two iOS
 * forms.
 */
#include "services/store_links.h"

#include <algorithm>
#include <charconv>

#include "core/game_config.h"
#include "core/prelude.h"

namespace game {
namespace {

using enum Publisher;

// The pattern with its settings filled in, provided that all of them are set.
template <typename... Settings>
std::string Link(fmt::format_string<const Settings&...> pattern, const Settings&... settings) {
  // The fold is true as soon as one setting is empty, so an address with a gap in it is never
  // returned.
  return (settings.empty() || ...) ? "" : fmt::format(pattern, settings...);
}

}  // namespace

std::string RatingLink(const GameConfig& config, int iOSVersion) {
  switch (config.Publisher) {
    case iOSFree:
    case iOSFull: {
      const std::string& app = config.Publisher == iOSFree ? config.iOSAppIDFree : config.iOSAppIDFull;
      // A system whose version could not be read counts as 0 and gets the older form below.
      if (iOSVersion >= 7) return Link("itms-apps://{}/app/id{}", config.iOSStoreHost, app);
      return Link("itms-apps://{}/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id={}",
                  config.iOSStoreHost, app);
    }
    case GoogleAndroidFree:
    case GoogleAndroidFull: return Link("market://details?id={}", config.ApplicationID);
    case AmazonAndroidFree:
    case AmazonAndroidFull: return Link("amzn://apps/android?p={}", config.ApplicationID);
    default: return "";
  }
}

// These cases have to match those in RatingLink. An edition listed only there would open nothing
// from RateControl::RateNow, and one listed only here would bring up the notice.
bool HasRatingPage(Publisher edition) {
  switch (edition) {
    case iOSFree:
    case iOSFull:
    case GoogleAndroidFree:
    case GoogleAndroidFull:
    case AmazonAndroidFree:
    case AmazonAndroidFull: return true;
    default: return false;
  }
}

std::string MoreGamesLink(const GameConfig& config) {
  switch (config.Publisher) {
    // This page and the web site in the default case are returned as configured, so they are empty
    // when not set.
    case MacAppStore: return config.MacStorePage;
    case WindowsStore: return "ms-windows-store://search/?query=Quillmoss Games";
    case GoogleAndroidFree:
    case GoogleAndroidFull: return "market://search?q=pub:Quillmoss Games";
    case iOSFree:
    case iOSFull:
      return Link("itms://{}/WebObjects/MZStore.woa/wa/viewArtist?artistId={}", config.iOSStoreHost,
                  config.iOSArtistID);
    case AmazonAndroidFree:
    case AmazonAndroidFull: return Link("amzn://apps/android?p={}&showAll=1", config.ApplicationID);
    default: return config.WebSite;
  }
}

int MajorVersion(std::string_view system) {
  // Without a digit the search gives npos, which the minimum turns into the full length, so the
  // text becomes empty.
  system.remove_prefix(std::min(system.find_first_of("0123456789"), system.size()));
  int major = 0;
  // Reading stops at the first character that is no digit: "iOS 9.3.5" was cut to "9.3.5" and
  // gives 9. If there is no number, or it is too large for an int, major stays 0.
  std::from_chars(system.data(), system.data() + system.size(), major);
  return major;
}

}  // namespace game

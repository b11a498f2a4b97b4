/*
 * Reads the build's settings from JSON in two layers, the shipped asset and then an optional file
 * over it. Both go into a local copy, which replaces the caller's only when every step has
 * succeeded. The field lists tie each value to its key, and the config's list also rejects an
 * edition or language that has no entry in its table.
 */
#include "core/game_config.h"

#include <utility>

#include "platform/base/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"

namespace game {
namespace {

// GameConfig::Fields rejects an edition whose name is empty, so a new enumerator needs a row here
// before a configuration can use it.
constexpr std::pair<Publisher, std::string_view> kPublisherNames[] = {
    {Publisher::Default, "Default"},
    {Publisher::Corvane, "Corvane"},
    {Publisher::Plimsart, "Plimsart"},
    {Publisher::Vud, "Vud"},
    {Publisher::Brel, "Brel"},
    {Publisher::Tessick, "Tessick"},
    {Publisher::Orbenfell, "Orbenfell"},
    {Publisher::Caskmire, "Caskmire"},
    {Publisher::Vorlane, "Vorlane"},
    {Publisher::Drumlet, "Drumlet"},
    {Publisher::QuillmossGames, "QuillmossGames"},
    {Publisher::MacAppStore, "MacAppStore"},
    {Publisher::MacAppStoreFull, "MacAppStoreFull"},
    {Publisher::WindowsStore, "WindowsStore"},
    {Publisher::WindowsStoreFull, "WindowsStoreFull"},
    {Publisher::GoogleAndroidFree, "GoogleAndroidFree"},
    {Publisher::GoogleAndroidFull, "GoogleAndroidFull"},
    {Publisher::iOSFree, "iOSFree"},
    {Publisher::iOSFull, "iOSFull"},
    {Publisher::AmazonAndroidFree, "AmazonAndroidFree"},
    {Publisher::AmazonAndroidFull, "AmazonAndroidFull"},
    {Publisher::Steam, "Steam"},
    {Publisher::CorvaneSurvey, "CorvaneSurvey"},
};

// An absent text means that the file couldn't be read. The JSON is applied to the config as it
// stands, which is what lets a second call work over the result of the first.
Error ReadOver(GameConfig& config, std::string_view fileName, const std::optional<std::string>& text) {
  if (!text) return fmt::format("Cannot read the configuration {}", fileName);
  if (const Error error = FromJson(*text, config)) return fmt::format("Bad configuration {}: {}", fileName, *error);
  return {};
}

}  // namespace

std::string_view PublisherName(Publisher publisher) {
  for (const auto& [value, name] : kPublisherNames) {
    if (value == publisher) return name;
  }
  return "";
}

// A Build of 0 is left out: 1, 2, 0 gives "1.2", and 1, 2, 3 gives "1.2.3".
std::string GameVersion::GameVersionAsText() const {
  return Build > 0 ? fmt::format("{}.{}.{}", Major, Minor, Build) : fmt::format("{}.{}", Major, Minor);
}

// A Major of 0 marks a beta, so the default version 0, 1, 0 gives "0.1 Beta".
std::string GameVersion::GameVersionAsTextWithBetaLabel() const {
  return GameVersionAsText() + (Major > 0 ? "" : " Beta");
}

void GameVersion::Fields(Archive& a) {
  a("Major", Major);
  a("Minor", Minor);
  a("Build", Build);
}

void GameConfig::Fields(Archive& a) {
  a("Publisher", Publisher);
  a("GameLanguage", GameLanguage);
  a("CheatMode", CheatMode);
  a("LogLevelsInfo", LogLevelsInfo);
  a("LogUploadUrl", LogUploadUrl);
  a("LogViewerUrl", LogViewerUrl);
  a("LevelEditor", LevelEditor);
  a("ExternalTranslation", ExternalTranslation);
  a("GameVersion", GameVersion);
  a("VersionDate", VersionDate);
  a("iOSAppIDFree", iOSAppIDFree);
  a("iOSAppIDFull", iOSAppIDFull);
  a("AdvertGameIDiOS", AdvertGameIDiOS);
  a("AdvertGameID", AdvertGameID);
  a("WebSite", WebSite);
  a("SocialPage", SocialPage);
  a("NewsPage", NewsPage);
  a("Email", Email);
  a("ApplicationID", ApplicationID);
  a("iOSStoreHost", iOSStoreHost);
  a("iOSArtistID", iOSArtistID);
  a("MacStorePage", MacStorePage);
  a("SocialAuthorizeUrl", SocialAuthorizeUrl);
  a("SocialTokenUrl", SocialTokenUrl);
  a("SocialUserUrl", SocialUserUrl);
  a("SocialClientID", SocialClientID);
  a("BackendUrl", BackendUrl);
  a("BackendTitleID", BackendTitleID);
  a("CrossPromotionUrl", CrossPromotionUrl);
  a("MoreGamesUrl", MoreGamesUrl);
  // The checks need the values that the lines above have read, so they stay last.
  if (PublisherName(Publisher).empty()) a.Fail("unknown Publisher");
  // AutoDetect passes, as its code is "lang"; a number outside the enum has an empty code and
  // fails.
  if (GameUtils::AsLanguageCode(GameLanguage).empty()) a.Fail("unknown GameLanguage");
}

Error LoadConfig(const std::string& overrideFile, GameConfig& config) {
  GameConfig loaded;
  Error error = ReadOver(loaded, "config.json", ReadAsset("config.json"));
  // An override that is named but can't be read is an error, not a quiet return to the shipped
  // settings.
  if (!error && !overrideFile.empty()) error = ReadOver(loaded, overrideFile, ReadFile(overrideFile));
  if (!error) config = std::move(loaded);
  return error;
}

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "core/game_date.h"
#include "core/game_language.h"
#include "platform/base/error.h"

namespace game {

inline constexpr std::string_view kProductName = "Vessa's Farm";

// The edition: the store or portal that a build is made for.
enum class Publisher {
  Default = 0,
  Corvane = 1,
  Plimsart = 3,
  Vud = 9,
  Brel = 4,
  Tessick = 5,
  Orbenfell = 6,
  Caskmire = 10,
  Vorlane = 11,
  Drumlet = 12,
  QuillmossGames = 8,
  MacAppStore = 2,
  MacAppStoreFull = 20,
  WindowsStore = 7,
  WindowsStoreFull = 22,
  GoogleAndroidFree = 13,
  GoogleAndroidFull = 14,
  iOSFree = 15,
  iOSFull = 16,
  AmazonAndroidFree = 17,
  AmazonAndroidFull = 18,
  Steam = 19,
  CorvaneSurvey = 100,
};

// Such as "QuillmossGames"; "" for a value that is no edition.
std::string_view PublisherName(Publisher publisher);

struct GameVersion {
  int Major = 0;
  int Minor = 1;
  int Build = 0;

  std::string GameVersionAsText() const;
  std::string GameVersionAsTextWithBetaLabel() const;

  void Fields(Archive& a);
};

// All that differs between builds of the game. An address that is empty switches its feature off.
struct GameConfig {
  game::Publisher Publisher = game::Publisher::Default;
  game::GameLanguage GameLanguage = game::GameLanguage::AutoDetect;
  bool CheatMode = false;
  // Writes a play-test record of every won level, and sends it to the first of these databases. The editor's viewer
  // reads the second.
  bool LogLevelsInfo = true;
  std::string LogUploadUrl;
  std::string LogViewerUrl;
  // Shows the editor's button, and keeps level files in the save folder.
  bool LevelEditor = false;
  // Takes the texts from a table in the streaming-assets folder.
  bool ExternalTranslation = false;
  game::GameVersion GameVersion;
  GameDate VersionDate;
  std::string iOSAppIDFree;
  std::string iOSAppIDFull;
  // The game as the advertising service knows it.
  std::string AdvertGameIDiOS;
  std::string AdvertGameID;

  // The maker's web site, and its page on the social network.
  std::string WebSite;
  std::string SocialPage;
  std::string NewsPage;
  std::string Email;
  // The game and its maker as the stores know them.
  std::string ApplicationID;
  std::string iOSStoreHost;
  std::string iOSArtistID;
  std::string MacStorePage;

  // The social login, and the back end that keeps the cloud copy.
  std::string SocialAuthorizeUrl;
  std::string SocialTokenUrl;
  std::string SocialUserUrl;
  std::string SocialClientID;
  std::string BackendUrl;
  std::string BackendTitleID;
  // The folders, each ending in "/", of the list of games and of the main menu's banner.
  std::string CrossPromotionUrl;
  std::string MoreGamesUrl;

  void Fields(Archive& a);
};

// Reads the shipped config.json and then, unless its name is empty, another file over it. A failure changes nothing.
[[nodiscard]] Error LoadConfig(const std::string& overrideFile, GameConfig& config);

}  // namespace game

/*
 * Runs the scene of the maker's games and the main menu's banner against a local server. The
 * fixture serves a small sound picture under several names and one broken file, and the tests
 * publish lists that refer to them. A download fills a cache on disk that a later visit shows, so
 * most tests visit the scene more than once. The cases cover the built-in list, damaged or
 * hostile-looking entries, failed downloads, empty lists and the order in which banners take
 * turns.
 */
#include "platform/render/bitmap.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "services/crosspromotion_avatar.h"
#include "services/crosspromotion_games.h"
#include "services/more_games_banner.h"
#include "services/online.h"
#include "services/promotion_files.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Promotion : public testing::Test {
 protected:
  Promotion() {
    // The size of 8 by 4 comes back later as the size of the banner's sprite, which proves that
    // the downloaded picture is the one shown.
    const auto file = session_.DataFolder() / "sample.png";
    EXPECT_TRUE(WritePng(Bitmap(8, 4, Pixel(255)), file));
    for (const char* path : {"/iconsbanners/icon.png", "/iconsbanners/wide art.png", "/art.png"})
      server_.Serve(path, 200, *ReadFile(file));
    // The answer succeeds but its body is no picture, so the status alone cannot reveal the
    // damage.
    server_.Serve("/iconsbanners/broken.png", 200, "<html>");
  }

  // Text given as `more` goes in before "Platforms" and must end with its own comma. An empty
  // `platform` leaves an entry without a platform or a link.
  static std::string Game(std::string_view name, std::string_view more = "", std::string_view icon = "icon",
                          std::string_view platform = R"("GamePlatform": 8, "Link": "https://games.example/a")") {
    return fmt::format(
        R"({{"Name": "{}", "AvatarImageName": "{}", "BannerImageName": "wide art", {} "Platforms": [{{{}}}]}})", name,
        icon, more, platform);
  }

  void Publish(const std::vector<std::string>& games) {
    std::string list;
    for (const std::string& game : games) list += (list.empty() ? "" : ",") + game;
    server_.Serve("/games.txt", 200, R"({"Games": [)" + list + "]}");
  }

  // Visits the scene until the log has the line that ends the download.
  std::vector<std::string> Download(std::string_view lastLine = "Update Completed") {
    // The capture starts before the visit so that it holds the lines logged on entering the scene,
    // and the warnings returned belong to this download alone.
    const LogCapture log;
    session_.GoTo("crosspromotion");
    AwaitLog(session_, log, lastLine);
    return log.Warnings();
  }

  crosspromotion_games& Visit() {
    session_.GoTo("crosspromotion");
    session_.Wait(4);
    return *crosspromotion_games::instance;
  }

  CrossPromotion& ShowBanner(const std::string& list) {
    server_.Serve("/moregames.txt", 200, list);
    Main::main->Config.MoreGamesUrl = server_.Url("/");
    session_.GoTo("mainmenu");
    return *FindComponent<CrossPromotion>();
  }

  const std::vector<std::string>& Opened() { return session_.Host().OpenedLinks; }

  // The server is declared before the session, so it is there when the session's configuration
  // asks for its address, and it outlives the session at the end.
  LocalServer server_;
  LogCapture log_;
  Session session_{{.Configure = [this](GameConfig& config) {
    config.CrossPromotionUrl = server_.Url("/");
    config.Email = "hello@games.example";
  }}};
};

TEST_F(Promotion, TheBuiltInListIsReachedFromTheExtrasAndIsWhole) {
  Main::main->Config.CrossPromotionUrl = "";
  // Its games lead to the maker's web site.
  Main::main->Config.WebSite = "https://maker.example/";
  session_.GoTo("mainmenu");
  session_.Tap("btExtras");
  session_.Tap("btOurGames");
  session_.Await("the list", [] { return crosspromotion_games::instance.Get() != nullptr; });
  session_.Wait(4);
  const crosspromotion_games& list = *crosspromotion_games::instance;
  ASSERT_EQ(list.Avatars.size(), 4);
  EXPECT_EQ(list.GamesArea->Size().x, 946);
  EXPECT_THAT(log_.Warnings(), IsEmpty());
  EXPECT_TRUE(session_.Find("btPlayNow"));

  session_.Tap("Snowdrift Post/btGame");
  EXPECT_TRUE(session_.Find("btMoreInfo"));
  EXPECT_FALSE(session_.Find("btPlayNow") || session_.Find("btPlayFree"));
  session_.Tap("btEmail");
  EXPECT_THAT(Opened(), ElementsAre("mailto:hello@games.example?subject=Vessa%27s%20Farm&body="));
  // The reference is tested for null below, since the tile may be gone together with its scene.
  const Ref<crosspromotion_avatar> tile = list.Avatars.front();
  ASSERT_TRUE(tile->BannerSprite);
  session_.Tap("btClose");
  // The strip fades out before the scene goes, and its tiles let go of their pictures.
  session_.Await("the strip to go", [&] { return !tile || !tile->Owner()->ActiveInScene(); });
  // The tile must still exist at this point. Otherwise the next line could not tell released
  // pictures from a destroyed tile.
  ASSERT_TRUE(tile);
  EXPECT_FALSE(tile->BannerSprite || tile->GameImage || list.Banner->Sprite);
  session_.Await("the menu", [] { return ActiveSceneName() == "mainmenu"; });
}

TEST_F(Promotion, ADownloadKeepsOnlySoundPicturesAndIsShownAtTheNextVisit) {
  Publish({Game("A"), Game("B", "", "broken"), Game("C", "", "../../escape"), Game("D", "", "missing"), Game("E"),
           Game("Trap", "", "icon", R"("GamePlatform": 8, "Link": "file:///etc/passwd")"),
           Game("Fresh", R"("New": true, "DiscountPorcentage": 30,)"), Game("Elsewhere", "", "icon", "")});
  EXPECT_EQ(Download().size(), 3);
  EXPECT_TRUE(crosspromotion_games::instance->CrossFromGameNotInternet);
  // Only icon.png and wide art.png are sound. The broken, missing and escaping names leave no file
  // behind.
  EXPECT_EQ(ListFiles(promotion::CacheFolder() + "/iconsbanners").size(), 2);
  // Several games name the same icon, yet it is fetched once.
  EXPECT_EQ(server_.Visits("/iconsbanners/icon.png"), 1);
  EXPECT_EQ(server_.Visits("/iconsbanners/../../escape.png"), 0);

  const crosspromotion_games& list = Visit();
  // Eight games were published. Elsewhere has an empty platform entry and drops out, which leaves
  // seven, including those whose icon could not be kept.
  ASSERT_EQ(list.Avatars.size(), 7);
  EXPECT_EQ(list.GamesArea->Size().x, 1260);
  // Fresh was published seventh, but it is the one marked as new and comes first.
  EXPECT_EQ(list.GamesArea->Children().front()->Name, "Fresh");
  EXPECT_EQ(list.CurrentAvatar->Game.Name, "Fresh");
  EXPECT_EQ(list.Banner->Sprite->Size, Vec2(8, 4));
  // Once round the strip, trying every link.
  for (int game = 0; game < 7; ++game) {
    session_.Tap("btPlayFree");
    session_.Tap("btNext");
    EXPECT_TRUE(session_.CanReach(list.CurrentAvatar->Owner()));
  }
  EXPECT_EQ(list.CurrentAvatar->Game.Name, "Fresh");
  // Seven games were tapped and six links opened. Trap is listed, but its file link opens nothing.
  EXPECT_EQ(Opened(), std::vector<std::string>(6, "https://games.example/a"));
}

TEST_F(Promotion, AFailedDownloadKeepsTheCacheAndDamageFallsBackToTheBuiltInList) {
  Publish({Game("A")});
  Download();
  server_.Serve("/games.txt", 500, "");
  EXPECT_EQ(Download("HTTP status 500").size(), 1);
  server_.Serve("/games.txt", 200, "");
  EXPECT_EQ(Download("Empty File").size(), 1);
  // The failed downloads left the cache from the first one in use, so this visit shows the cached
  // list.
  EXPECT_FALSE(crosspromotion_games::instance->CrossFromGameNotInternet);

  const std::string banner = promotion::PictureIn(promotion::CacheFolder(), "wide art");
  // WriteFile returns an error, so a false result means that the damaged file was written.
  ASSERT_FALSE(WriteFile(banner, "half a picture"));
  session_.GoTo("crosspromotion");
  // A cached banner that cannot be read sends the player back to the menu. The file is deleted and
  // the cache loses its mark of being complete.
  session_.Await("the menu", [] { return ActiveSceneName() == "mainmenu"; });
  EXPECT_FALSE(FileExists(banner));
  EXPECT_FALSE(promotion::IsCacheComplete());

  // The mark is set again by hand so that the damaged list is what the next visit meets. The four
  // games it then shows are as many as the built-in list has.
  promotion::SetCacheComplete(true);
  ASSERT_FALSE(WriteFile(promotion::ListIn(promotion::CacheFolder()), "{"));
  EXPECT_EQ(Visit().Avatars.size(), 4);
}

TEST_F(Promotion, WithoutGamesTheButtonsDoNothing) {
  Main::main->Config.Publisher = Publisher::Corvane;
  crosspromotion_games& list = Visit();
  session_.Tap("btNext");
  session_.Tap("btPrevious");
  list.PlayItFree();
  EXPECT_FALSE(list.CurrentAvatar);

  CrossPromotion& banner = ShowBanner("");
  banner.NextGame();
  banner.Click();
  EXPECT_FALSE(banner.Ready);
  EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(Promotion, TheBannerShowsItsSoundLinesInTurn) {
  // Three of these lines are sound: the first, the one with an extra field and the market link.
  // Four give a warning each, for a missing link, a path out of the folder, a target that is no
  // link and a picture that the server lacks. The blank line gives none.
  CrossPromotion& banner = ShowBanner(
      "art.png;https://a.example\r\nart.png\n../art.png;https://x.example\nart.png;/bin/sh\ngone.png;https://"
      "x.example\n"
      "art.png;https://b.example;more\n\nart.png;market://c\n");
  AwaitNetwork(session_, "the banner", [&] { return banner.Ready; });
  EXPECT_EQ(log_.Warnings().size(), 4);
  // Waiting for the first banner fixes where the taps below begin.
  session_.Await("a change", [&] { return banner.ActiveGame == 0; });
  // Three banners and four taps, with one change in each pause, bring the first link round again.
  for (int turn = 0; turn < 4; ++turn) {
    session_.Tap("btBanner");
    session_.Wait(5);
  }
  EXPECT_THAT(Opened(), ElementsAre("https://a.example", "https://b.example", "market://c", "https://a.example"));
}

}  // namespace
}  // namespace game

/*
 * Checks that a game moves between devices through the player's account, and that neither copy is
 * overwritten before the player has chosen. Sessions talk to a local account server; a test either
 * logs in through the simulated browser or plants a remembered login, then waits for dialogs, log
 * lines or uploads. To show that something does not happen, a test lets the network run for a
 * while and looks afterwards. The last test leaves the account server out and checks that the
 * default configuration offers no service and sends nothing.
 */
#include <regex>

#include "core/main_menu.h"
#include "platform/storage/files.h"
#include "platform/storage/lzf.h"
#include "platform/text/text.h"
#include "services/account_server.h"
#include "services/cloud_save_data.h"
#include "services/cloud_save_manager.h"
#include "services/form_cloud_save.h"
#include "services/play_fab_utils.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class CloudSave : public testing::Test {
 protected:
  // Runs after each test of the fixture, so whatever was logged on the way, errors included, is
  // searched for the token and the ticket.
  ~CloudSave() override { ExpectNoSecretIn(testing::PrintToString(log_.Lines())); }

  static void ExpectNoSecretIn(const std::string& text) { EXPECT_THAT(text, Not(HasSubstr("secret-t"))); }

  static std::string BeginLogin(Session& session) {
    session.Tap("btFacebook");
    // The simulated host records links instead of opening them; the last one belongs to this
    // login.
    return session.Host().OpenedLinks.at(session.Host().OpenedLinks.size() - 1);
  }

  static void LogIn(Session& session) {
    // A failed assertion leaves only this helper, and the calling test carries on.
    ASSERT_EQ(AccountServer::Browse(BeginLogin(session)), 200);
    // The confirmation of a successful login uses the error form as well.
    AwaitNetwork(session, "the confirmation", [] { return TopDialog() == "formError"; });
    session.Tap("formError/btOk");
    session.Wait(1);
  }

  // As if the player had logged in in an earlier run.
  static void RememberLogin() {
    // Skips the browser: with an id and a token in the record the game connects by itself.
    PlayerData().FacebookUserID = "4711";
    PlayerData().StoreAccessToken(AccountServer::kToken);
  }

  static void AwaitChoice(Session& session) {
    AwaitNetwork(session, "the choice", [] { return TopDialog() == "formCloudSave"; });
  }

  // Time for whatever is under way on the loopback to arrive.
  static void Linger(Session& session) {
    // Counts calls of the condition and ends at the 201st, whatever has arrived by then.
    AwaitNetwork(session, "a while", [frames = 0]() mutable { return ++frames > 200; });
  }

  // A missing or damaged copy gives a default record, so callers can wait for a value without
  // checking for a copy first.
  PlayerSaveData Cloud() { return CloudSaveData::Decode(server_.Copy()).value_or(PlayerSaveData()); }

  void AwaitCloudGold(Session& session, int gold) {
    AwaitNetwork(session, "the upload", [&] { return Cloud().Gold == gold; });
  }

  // Declared in the fixture, so that it outlives the sessions the tests create.
  AccountServer server_;
  LogCapture log_;
};

TEST_F(CloudSave, AGameTravelsBetweenDevicesAndEachChoiceHolds) {
  std::string firstGame;
  {
    Session first(server_.Device(1));
    first.GoTo("mainmenu");
    firstGame = PlayerData().GUID;
    PlayerData().Gold = 111;
    PlayerData().XPLevel = 7;
    LogIn(first);
    Linger(first);
    // The account is still empty, so there is nothing to choose between and no dialog appears.
    EXPECT_EQ(TopDialog(), "");
    EXPECT_FALSE(first.Find("btFacebook"));
    first.Tap("btPlay");
    AwaitCloudGold(first, 111);
    // Compares the whole record, so a field that was lost on the way would show.
    EXPECT_EQ(ToJson(Cloud()), ToJson(PlayerData()));

    std::smatch packed;
    const std::string copy = server_.Copy();
    // The copy must be an object with this one field; the captured text is unpacked below to look
    // for secrets inside it.
    ASSERT_TRUE(std::regex_match(copy, packed, std::regex(R"re(\{"savedata":"([^"]+)"\})re")));
    ExpectNoSecretIn(LzfDecompress(Base64Decode(packed.str(1)).value()).value());

    // Its own copy is no conflict in the next run.
    first.Restart();
    first.GoTo("mainmenu");
    Linger(first);
    EXPECT_TRUE(PlayFabUtils::Connected);
    EXPECT_EQ(TopDialog(), "");
  }
  {
    Session second(server_.Device(2));
    second.GoTo("mainmenu");
    LogIn(second);
    AwaitChoice(second);
    const formCloudSave& form = *Main::main->CloudSaveManager->formCloudSave;
    // This device has not saved a game yet, but the player is asked all the same.
    EXPECT_EQ(form.localSave->Value(), "No save data found");
    EXPECT_FALSE(form.localLevelXPLevel->IsLive());
    // The minutes are left open, since they depend on how long the first session ran.
    EXPECT_THAT(form.cloudSave->Value(), testing::StartsWith("6/1/2025 12:"));
    EXPECT_EQ(form.cloudLevelXPLevel->Value(), "7");

    second.Settle();
    Main::main->LastSaveTickCount = 0;
    second.Tap("btUseCloud");
    EXPECT_EQ(PlayerData().GUID, firstGame);
    // The login belongs to the device: taking over the other game must not take this one's token
    // away.
    EXPECT_EQ(PlayerData().FacebookToken, AccountServer::kToken);
    // Read right after the tap, so the chosen game must be on the disk by then.
    const std::string saved = LzfDecompress(ReadFile(second.DataFolder() / "gamesave.sav").value()).value();
    EXPECT_THAT(saved, HasSubstr(firstGame));
    ExpectNoSecretIn(saved + ReadFile(second.DataFolder() / "preferences.json").value());
    Linger(second);
    EXPECT_EQ(TopDialog(), "");
  }
  Session third(server_.Device(3));
  third.GoTo("mainmenu");
  PlayerData().Gold = 333;
  LogIn(third);
  AwaitChoice(third);
  // Even a forced save stays local while the question is open.
  Main::main->SaveNow();
  Linger(third);
  EXPECT_EQ(Cloud().Gold, 111) << "nothing goes up before the choice";
  third.Tap("btUseLocal");
  AwaitCloudGold(third, 333);
  // The local game has replaced the cloud's, identity included.
  EXPECT_NE(Cloud().GUID, firstGame);
  EXPECT_EQ(log_.Errors().size(), 0);
}

TEST_F(CloudSave, ALateAnswerWaitsForTheMenuAndANewerCopySurvivesSavesMadeMeanwhile) {
  Session session(server_.Device());
  session.GoTo("mainmenu");
  Main::main->SaveNow();
  PlayerSaveData newer = PlayerData();
  // One step newer than the local save, so the two are in conflict.
  newer.SaveDateTime += 1;
  newer.Gold = 500;
  // A copy that came with a token of its own.
  const std::string json =
      std::regex_replace(ToJson(newer), std::regex(R"("FacebookToken":"")"), R"("FacebookToken":"foreign")");
  // The same wrapping that the game uses: compressed, then Base64, then a record with one field.
  server_.SetCopy(ToJson(CloudSaveData{Base64Encode(LzfCompress(json))}));

  server_.HoldReads(true);
  RememberLogin();
  // The request has reached the server and is held there, so the player can leave the menu before
  // the answer comes.
  AwaitNetwork(session, "the check", [&] { return server_.Http().Visits(AccountServer::kRead) == 1; });
  session.Tap("btPlay");
  session.Await("the intro", [] { return !MainMenu::instance; });
  server_.HoldReads(false);
  Linger(session);
  // The answer arrived outside the menu, where the choice must not interrupt the game.
  EXPECT_EQ(TopDialog(), "");
  Main::main->SaveNow();

  session.GoTo("mainmenu");
  AwaitChoice(session);
  // The save made in the meantime was held back as well; an upload would have destroyed the newer
  // copy.
  EXPECT_EQ(server_.Http().Visits(AccountServer::kWrite), 0);
  session.Tap("btUseCloud");
  EXPECT_EQ(PlayerData().Gold, 500);
  // The foreign token inside the copy must not replace the one of this login.
  EXPECT_EQ(PlayerData().FacebookToken, AccountServer::kToken);
}

TEST_F(CloudSave, BadAnswersChangeNothingHereAndOnlyAClearOneAllowsUploads) {
  const auto holding = [](const char* copy) {
    // The doubled braces are the format's way to write single ones. The copy is inserted as it is,
    // so its quotes must come escaped.
    return fmt::format(R"({{"data": {{"Data": {{"Save": {{"Value": "{}"}}}}}}}})", copy);
  };
  const struct {
    int status;
    std::string body;
    const char* line;
    bool uploads;
  } cases[] = {
      {500, "", "HTTP status 500", false},
      {400, fmt::format(R"({{"error": "Bad", "errorMessage": "ticket {}"}})", AccountServer::kTicket),
       "Bad: ticket ***", false},
      {200, "{}", "malformed", false},
      {200, std::string(5 << 20, ' '), "too long", false},
      {200, holding(R"({\"savedata\": \"not base64\"})"), "damaged", true},
      {200, holding(R"({\"savedata\": \"/////w==\"})"), "damaged", true},
  };
  for (const auto& [status, body, line, uploads] : cases) {
    SCOPED_TRACE(line);
    // Clears what an earlier case may have uploaded, since the check below relies on an empty
    // start.
    server_.SetCopy("");
    server_.Http().Serve(AccountServer::kRead, status, body);
    // A capture for each case, so that a line from an earlier one cannot end the wait.
    const LogCapture log;
    Session session(server_.Device());
    session.GoTo("mainmenu");
    PlayerData().Gold = 42;
    RememberLogin();
    AwaitLog(session, log, line);
    Main::main->SaveNow();
    uploads ? AwaitCloudGold(session, 42) : Linger(session);
    EXPECT_EQ(server_.Copy().empty(), !uploads);
    EXPECT_EQ(TopDialog(), "");
    EXPECT_EQ(PlayerData().Gold, 42);
  }
}

TEST_F(CloudSave, AnOutageIsTriedAgainOnceASecondButARejectedTokenIsForgotten) {
  server_.Http().Serve(AccountServer::kLogin, 503, R"({"error": "ServiceUnavailable"})");
  Session session(server_.Device());
  session.GoTo("mainmenu");
  RememberLogin();
  const double start = session.PlayedSeconds();
  AwaitNetwork(session, "three attempts", [&] { return log_.Errors().size() == 3; });
  // Three failures take at least three played seconds, so a retry does not follow in the very next
  // frame.
  EXPECT_GE(session.PlayedSeconds() - start, 3);
  // A fourth attempt may have begun by the time the third failure is noticed.
  EXPECT_LE(server_.Http().Visits(AccountServer::kLogin), 4);
  // An outage says nothing about the token, so the game stays logged in and offers no new login.
  EXPECT_FALSE(session.Find("btFacebook"));

  server_.Http().Serve(AccountServer::kLogin, 400,
                       fmt::format(R"({{"error": "Expired", "errorMessage": "{}"}})", AccountServer::kToken));
  AwaitNetwork(session, "the login button", [&] { return session.Find("btFacebook") != nullptr; });
  // The token must be gone from the saved game too, not just from memory.
  session.Restart();
  EXPECT_EQ(PlayerData().FacebookToken, "");
}

TEST_F(CloudSave, AResetEndsTheSessionSoThatTheNewGameDoesNotReplaceTheOld) {
  Session session(server_.Device());
  session.GoTo("mainmenu");
  PlayerData().Gold = 77;
  RememberLogin();
  AwaitNetwork(session, "an upload", [&] {
    // Saves again on each call, because saves made before the connection stands are not uploaded.
    Main::main->Save();
    return Cloud().Gold == 77;
  });

  MainMenu::instance->ResetSaveGame();
  EXPECT_FALSE(PlayFabUtils::Connected);
  session.Wait(1);
  LogIn(session);
  // The new game has no claim on the account yet, so this save must not reach the copy of the old
  // one.
  Main::main->SaveNow();
  AwaitChoice(session);
  EXPECT_EQ(Cloud().Gold, 77);
}

TEST_F(CloudSave, TheLoginIgnoresAForgedReturnAndCanBeCancelled) {
  Session session(server_.Device());
  session.GoTo("mainmenu");
  const std::string link = BeginLogin(session);
  std::smatch port;
  // The return address is escaped inside the link, so the colon before the port reads %3A.
  ASSERT_TRUE(std::regex_search(link, port, std::regex("127.0.0.1%3A([0-9]+)")));
  // The code is the right one and only the state is wrong, so the state alone must lead to the
  // refusal.
  const std::string forged = fmt::format("http://127.0.0.1:{}/login?code=a%2Bcode&state=guess", port.str(1));
  EXPECT_EQ(AccountServer::Browse(forged), 400);
  Linger(session);
  // The false return did not end the login, which still waits for the real one.
  EXPECT_EQ(TopDialog(), "formLogin");
  EXPECT_EQ(server_.Http().Visits("/token"), 0);

  session.Tap("formLogin/btCancel");
  session.Wait(1);
  EXPECT_EQ(TopDialog(), "");
  EXPECT_TRUE(log_.Contains("User cancelled login"));
  // The authorize page still answers and redirects, but nobody listens at the return address any
  // more.
  EXPECT_EQ(AccountServer::Browse(link), 0) << "the port is closed";

  // The browser part succeeds this time, and the failure comes from an unreadable token answer.
  server_.Http().Serve("/token", 200, "[[[");
  AccountServer::Browse(BeginLogin(session));
  AwaitLog(session, log_, "holds no token");
  EXPECT_EQ(TopDialog(), "");
  EXPECT_FALSE(PlayerData().TemDadosFacebook());
}

TEST(ShippedServices, NoControlLeadsNowhereAndNothingIsSent) {
  // It reads files, such as the built-in list of the maker's games, and fails whatever would leave the machine.
  struct Tripwire : Http {
    explicit Tripwire(std::shared_ptr<Http> files) : Files(std::move(files)) {}
    std::shared_ptr<HttpResponse> Send(HttpRequest request) override {
      if (request.Url.starts_with("file://")) return Files->Send(std::move(request));
      // Fails the test but lets it run on, so that each further request is reported as well.
      ADD_FAILURE() << request.Url;
      return std::make_shared<HttpResponse>();
    }
    void Poll() override { Files->Poll(); }
    std::shared_ptr<Http> Files;
  };
  const LogCapture log;
  // The argument is evaluated before the assignment, so the wrapper holds the host's former
  // client.
  Session session({.PrepareHost = [](SimulatedHost& host) { host.Client = std::make_shared<Tripwire>(host.Client); }});
  session.GoTo("mainmenu");
  session.Tap("btExtras");
  for (const char* button : {"btFacebook", "btMoreGames", "formExtras/btMoreGames", "formExtras/btOurGames"})
    EXPECT_FALSE(session.Find(button)) << button;
  // Shows that the dialog is really open; without it the missing buttons above would prove
  // nothing.
  EXPECT_TRUE(session.Find("formExtras/btCredits"));

  // The scene of the maker's games, which nothing offers, has no link either, for any game.
  session.GoTo("crosspromotion");
  session.Wait(4);
  for (int game = 0; game < 4; ++game) {
    for (const char* button : {"btEmail", "btFacebook", "btTwitter", "btPlayFree", "btMoreInfo"})
      EXPECT_FALSE(session.Find(button)) << button;
    session.Tap("btNext");
  }

  // Nor for a game that was saved by a build with services, or that has lost its login since.
  session.GoTo("mainmenu");
  // A complete login in the record must not wake the services when none are configured.
  PlayerData().FacebookUserID = "4711";
  PlayerData().StoreAccessToken("token");
  session.Wait(2);
  Main::main->SaveNow();
  // Now a token remains without its id, which must not bring the login button back.
  PlayerData().FacebookUserID.clear();
  session.Wait(2);
  EXPECT_FALSE(session.Find("btFacebook"));
  EXPECT_THAT(session.Host().OpenedLinks, testing::IsEmpty());
  // Analytics events end up in the log, while the wrapper above would have reported one that was
  // sent.
  EXPECT_TRUE(log.Contains("Analytics: Game Started, Publisher = QuillmossGames"));
}

}  // namespace
}  // namespace game

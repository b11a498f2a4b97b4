/*
 * Provides the walk that the routes run in, the table of those routes, and two searches for badly
 * fitting texts. A Walk is a session with every link configured and a chosen language; it hands
 * each stop to the visitor and lets the tool watch look after each frame. The searches go over the
 * live texts under the world's root and name each by its path.
 */
#include "tour/tour.h"

#include "core/game_config.h"
#include "platform/scene/scenes.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "tour/routes.h"

namespace game::tour {
namespace {

constexpr Leg kLegs[] = {
    {"front", FrontScreens}, {"start", FirstDay},     {"story", StoryLines},   {"farm", Farms},
    {"chores", Chores},      {"edges", ItemsAtEdges}, {"trade", Trade},        {"book", BookAndOrders},
    {"help", LevelHelp},     {"level", LevelDialogs}, {"boards", Backgrounds}, {"effects", BoardEffects},
    {"editor", Editor},
};

// A build that sets every link and service, so that each control that leads out of the game is on the walk too. None
// of them is followed.
SessionOptions WithEveryLink(SessionOptions options) {
  // The caller's own Configure is moved into the new one and runs last, so its values win over
  // these. It may be empty, hence the test before the call.
  options.Configure = [configure = std::move(options.Configure)](GameConfig& config) {
    config.WebSite = "https://maker.example/";
    config.SocialPage = "https://social.example/maker";
    config.NewsPage = "https://news.example/maker";
    config.Email = "hello@maker.example";
    config.SocialAuthorizeUrl = "https://login.example/authorize";
    config.SocialTokenUrl = "https://login.example/token";
    config.SocialUserUrl = "https://login.example/me";
    config.SocialClientID = "farm";
    config.BackendUrl = "https://backend.example";
    config.BackendTitleID = "F4";
    if (configure) configure(config);
  };
  return options;
}

}  // namespace

// The root has no parent and adds no name, so a Menu in a Farm under the root gives "/Farm/Menu",
// and the root itself gives an empty path.
std::string PathOf(const Object* object) {
  return object->Parent() ? PathOf(object->Parent()) + "/" + object->Name : "";
}

Walk::Walk(SessionOptions options, std::string language, Visitor visit)
    : Session(WithEveryLink(std::move(options))), visit_(std::move(visit)) {
  Languages().Choose(language);
  // The hook keeps this pointer, so a Walk has to stay where it was made.
  AfterEachFrame = [this] { watch_.Look(*this); };
}

void Walk::Stop(const std::string& name, float afterSeconds) {
  Wait(afterSeconds);
  visit_(*this, name);
}

// The second wait counts from the first stop: 0.5 + 4.5 makes five seconds. A name of
// "first-bucket" gives a second stop "first-bucket-later".
void Walk::StopAtSelection(const std::string& name) {
  Stop(name, 0.5f);
  Stop(name + "-later", 4.5f);
}

void Walk::Peek(std::string_view button, const std::string& name) {
  Tap(button);
  Stop(name);
  CloseDialog();
}

void Walk::CloseDialog() {
  Settle();
  Key("Escape");
  Wait(0.6f);
}

std::span<const Leg> Legs() { return kLegs; }

std::vector<std::string> OverflowingTexts() {
  std::vector<std::string> found;
  for (const Text* text : WorldRoot()->GetAllInChildren<Text>()) {
    if (text->IsLive() && text->Overflows()) found.push_back(PathOf(text->Owner()) + ": " + text->Value());
  }
  return found;
}

std::vector<std::string> ShrunkenTexts() {
  std::vector<std::string> found;
  for (const Text* text : WorldRoot()->GetAllInChildren<Text>()) {
    if (!text->IsLive() || text->Value().empty()) continue;
    const float size = text->DrawnFontSize();
    // The limit is the smaller of the text's own size and 16, with a little room for rounding. A
    // 24 unit text drawn at 15 is listed and one drawn at 18 is not; a 12 unit text drawn at 12
    // passes too.
    if (size < std::min(text->FontSize, kSmallestReadable) - 0.01f)
      found.push_back(
          fmt::format("{}: {:.1f} of {:.0f} units: {}", PathOf(text->Owner()), size, text->FontSize, text->Value()));
  }
  return found;
}

}  // namespace game::tour

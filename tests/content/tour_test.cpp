#include "tour/tour.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"

namespace game::tour {
namespace {

const std::vector<std::string>& AllLanguages() {
  static const std::vector<std::string> names = [] {
    Preferences preferences;
    return Localization(preferences).Languages();
  }();
  return names;
}

struct Case {
  tour::Leg Leg;
  std::string Language;
  glm::ivec2 Size;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Leg& leg : Legs()) {
    for (const std::string& language : AllLanguages()) {
      for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1366, 768}, {2560, 1080}})
        cases.push_back({leg, language, size});
    }
  }
  return cases;
}

class LongTour : public testing::TestWithParam<Case> {};

// Each language takes the whole walk, since many texts are put together from numbers and names when their screen
// opens, and so does each shape of screen, since what lies where changes with it.
TEST_P(LongTour, EveryTextFitsItsBoxAndStaysReadable) {
  const auto& [leg, language, size] = GetParam();
  const LogCapture log;
  Walk walk({.Size = size}, language, [](Walk& session, const std::string& stop) {
    for (const std::string& text : OverflowingTexts()) ADD_FAILURE() << stop << ": too long: " << text;
    for (const std::string& text : ShrunkenTexts()) ADD_FAILURE() << stop << ": too small: " << text;
    for (const std::string& text : CoveredTexts(session)) ADD_FAILURE() << stop << ": covered: " << text;
    for (const std::string& part : HiddenMenuParts(session)) ADD_FAILURE() << stop << ": hidden: " << part;
    for (const std::string& part : MisplacedTools(session)) ADD_FAILURE() << stop << ": misplaced: " << part;
    for (const std::string& tool : session.MovingTools()) ADD_FAILURE() << stop << ": moving: " << tool;
  });
  ASSERT_EQ(Languages().CurrentLanguage(), language);
  leg.Route(walk);
  // A missing term, sprite or sound is one or the other.
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, LongTour, testing::ValuesIn(Cases()), [](const auto& info) {
  return fmt::format("{}_{}_{}x{}", info.param.Leg.Name, info.param.Language, info.param.Size.x, info.param.Size.y);
});

}  // namespace
}  // namespace game::tour

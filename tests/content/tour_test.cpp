#include "tour/tour.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/text/localization.h"

namespace game::tour {
namespace {

class LongTour : public testing::TestWithParam<Leg> {};

// Most texts follow a change of language in place. The rest are put together when their screen opens, so the walk is
// made in a language of long words.
TEST_P(LongTour, EveryTextFitsItsBoxInEveryLanguage) {
  const LogCapture log;
  Walk walk({.Size = {1024, 768}}, "German", [](Session&, const std::string& stop) {
    for (const std::string& language : Languages().Languages()) {
      Languages().SetLanguage(language);
      for (const std::string& text : OverflowingTexts()) ADD_FAILURE() << stop << " in " << language << ": " << text;
    }
    Languages().SetLanguage("German");
  });
  GetParam().Route(walk);
  // A missing term, sprite or sound is one or the other.
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, LongTour, testing::ValuesIn(Legs().begin(), Legs().end()),
                         [](const auto& leg) { return std::string(leg.param.Name); });

}  // namespace
}  // namespace game::tour

/*
 * Checks that lines go to the innermost capture alive and that an error is counted even when it is
 * captured.
 */
#include "platform/base/log.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Log, TheNewestCaptureTakesLinesAndOnlyErrorsAreCounted) {
  const int errorsBefore = LoggedErrorCount();
  LogCapture outer;
  LogInfo("day {}", 3);
  {
    LogCapture inner;
    // Braces in an argument must come out unchanged and not be read as another field.
    LogError("no {}", "{water}");
    EXPECT_THAT(inner.Errors(), ElementsAre("no {water}"));
  }
  LogWarning("dry");
  EXPECT_THAT(outer.Lines(), ElementsAre("day 3", "dry"));
  EXPECT_THAT(outer.Warnings(), ElementsAre("dry"));
  EXPECT_EQ(LoggedErrorCount(), errorsBefore + 1);
}

}  // namespace
}  // namespace platform

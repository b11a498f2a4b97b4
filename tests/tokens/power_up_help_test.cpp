#include <gtest/gtest.h>

#include <utility>

#include "platform/render/screenshot.h"
#include "platform/ui/canvas.h"
#include "support/played_board.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"

namespace game {
namespace {

// Every cell of the largest field, so that its lowest row lies right above the power-up bar. Only the last row holds
// a move.
Rows FullField() {
  Rows rows;
  for (int row = 0; row < 9; ++row) rows.emplace_back(row % 2 == 0 ? "abababababab" : "cdcdcdcdcdcd");
  rows.back() = "ababababefee";
  return rows;
}

// The share of the pixels in the box that the bubble changes, with all else standing still.
float ShareShown(CanvasGroup& bubble, const Box& box) {
  const Bitmap with = CaptureScreen().value();
  const float alpha = std::exchange(bubble.Alpha, 0);
  const Bitmap without = CaptureScreen().value();
  bubble.Alpha = alpha;
  int changed = 0, all = 0;
  for (int y = static_cast<int>(box.Min.y); y < static_cast<int>(box.Max.y); ++y) {
    for (int x = static_cast<int>(box.Min.x); x < static_cast<int>(box.Max.x); ++x, ++all) {
      const int row = with.Height - 1 - y;
      changed += with.At(x, row) != without.At(x, row) ? 1 : 0;
    }
  }
  return static_cast<float>(changed) / static_cast<float>(std::max(all, 1));
}

TEST(PowerUpHelp, TheBubbleShowsWholeInFrontOfTheBoardAndClearOfTheBar) {
  const std::pair<LevelPowerUps, const char*> aimed[] = {{LevelPowerUps::Shovel, "btShovel"},
                                                         {LevelPowerUps::Lightning, "btLightning"}};
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1366, 768), glm::ivec2(2560, 1080)}) {
    PlayedBoard board(FullField(), {}, {.Size = size});
    LevelPowerUpBar& bar = *LevelPowerUpBar::instance;
    board.Game.Wait(1);
    for (const auto& [kind, button] : aimed) {
      const std::string where = fmt::format("{} at {}x{}", button, size.x, size.y);
      bar.GetPowerUp(kind)->ShowUnlock();
      board.Game.Tap(button);
      board.Game.Wait(1.2f);
      const Box bubble = board.Game.BoxOf(bar.Help->Owner());
      EXPECT_EQ(bubble.Intersection({Vec2(0), Vec2(size)}), bubble) << where << ": off the screen";
      for (const LevelPowerUp* other : bar.LevelPowerUpList) {
        EXPECT_TRUE(bubble.Intersection(board.Game.BoxOf(other->Owner())).Empty())
            << where << ": on " << other->Owner()->Name;
      }
      // Within its rounded corners.
      const float inset = 12.0f * static_cast<float>(size.y) / kCanvasHeight;
      EXPECT_GT(ShareShown(*bar.Help, {bubble.Min + inset, bubble.Max - inset}), 0.99f) << where << ": hidden";
    }
  }
}

}  // namespace
}  // namespace game

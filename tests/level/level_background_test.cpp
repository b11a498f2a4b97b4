#include <gtest/gtest.h>

#include "board/board.h"
#include "board/board_save_load.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm.h"
#include "level/level_ui.h"
#include "platform/render/sprite_renderer.h"
#include "player/session.h"

namespace game {
namespace {

// Its left and right edges in the background camera's units, which put the middle of the screen at 0.
Vec2 Across(const SpriteRenderer& picture) {
  const float width = picture.Sprite->Size.x * picture.Owner()->WorldScale().x;
  const float left = picture.Owner()->Position().x - picture.Sprite->Pivot.x * width;
  return {left, left + width};
}

// The scarecrows and the snowman stand by the right edge of a screen, where the board leaves room on a wide one.
TEST(LevelBackground, ThePropsStandWholeOnEveryScreenShapeAndByTheRightEdgeOfA4To3One) {
  constexpr struct {
    int Level, Background;
    const char* Prop;
  } kLevels[] = {{31, 1, "background_1_scarecrow"}, {37, 3, "background_3_scarecrow"}, {55, 9, "background_9_snowman"}};
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1366, 768), glm::ivec2(2560, 1080)}) {
    Session game({.Size = size});
    game.GoTo("farm");
    PlayerData().ShowHelp = false;
    const float halfWidth = 384.0f * static_cast<float>(size.x) / static_cast<float>(size.y);
    for (const auto& [level, background, prop] : kLevels) {
      Dialogs::CloseModals();
      ASSERT_TRUE(BoardSaveLoad::Instance().Load(level, false, true));
      Farm::instance->PlayLevel(BoardSaveLoad::Instance());
      game.Await("the level", [] { return LevelUI::instance && LevelUI::instance->Playing; });
      ASSERT_EQ(Board::board->Info->Background, background);

      const Vec2 across = Across(*game.Find(prop)->Get<SpriteRenderer>());
      EXPECT_GE(across.x, -halfWidth) << prop << " at " << size.x;
      EXPECT_LE(across.y, halfWidth) << prop << " at " << size.x;
      if (size.x == 1024) {
        EXPECT_GT(across.y, halfWidth - 30) << prop;
      }
      Farm::instance->LevelInterface->BackToFarm();
      game.Await("the farm", [] { return !LevelUI::instance->Owner()->ActiveSelf(); });
    }
    EXPECT_EQ(game.Errors(), 0);
  }
}

}  // namespace
}  // namespace game

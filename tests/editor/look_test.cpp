#include <gmock/gmock.h>

#include "board/board_tab.h"
#include "editor/editor_session.h"
#include "platform/base/assets.h"
#include "platform/render/sprite_renderer.h"

namespace game {
namespace {

// The sprites that the cell draws now, by name.
std::vector<std::string> Drawn(BoardTab& cell) {
  std::vector<std::string> names;
  for (const SpriteRenderer* layer : cell.Owner()->GetAllInChildren<SpriteRenderer>()) {
    if (layer->Owner()->ActiveInScene() && layer->Sprite && layer->Color.a > 0) names.push_back(layer->Sprite->Name);
  }
  return names;
}

TEST(EditorLook, EveryPlaceWhereACellCanBePaintedIsMarkedAndNothingElseIs) {
  EditorSession editor;
  const auto open = [](int level) {
    const auto file = BoardSaveLoad::SavedPath(level, false);
    EXPECT_FALSE(WriteFile(file, ReadAsset("levels/" + file.filename().string()).value()));
    EXPECT_TRUE(BoardEditor::instance->Open(level, false));
  };
  const auto hole = [&editor] {
    editor.Tap("btTab");
    editor.Click({6, 5}, MouseButton::Right);
  };
  const std::pair<std::string_view, std::function<void()>> boards[] = {
      {"a new level with a hole", hole},
      {"level 1", [&] { open(1); }},
      {"level 2", [&] { open(2); }},
  };
  for (const auto& [board, make] : boards) {
    make();
    editor.Wait(0.2f);
    int marked = 0;
    for (BoardTab* cell : Board::board->Tabs) {
      const std::vector<std::string> drawn = Drawn(*cell);
      const bool paintable = !cell->Visible() && cell->CanBeEdited();
      marked += paintable;
      EXPECT_EQ(std::ranges::count(drawn, "tab_grid"), paintable ? 1 : 0)
          << board << ", cell " << cell->Coluna << "," << cell->Linha;
      if (!cell->Border1().empty()) {
        EXPECT_THAT(drawn, testing::Contains(cell->Border1())) << board << ": a frame piece stays";
      }
    }
    EXPECT_GT(marked, 0) << board;
  }
}

}  // namespace
}  // namespace game

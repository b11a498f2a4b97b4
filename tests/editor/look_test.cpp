/*
 * Checks what the level editor shows on the screen: the grid mark on hidden cells that can be
 * painted, and the spacing of the header as its buttons hide. Both tests drive an EditorSession
 * and read the outcome from the scene, either as the sprite names that Drawn collects or as boxes
 * on the screen. Each walks through a table of named states within one session, so a state starts
 * from what the former one left behind.
 */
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
    // A layer counts only if it is active, has a sprite and is not fully transparent. Names may
    // repeat, which lets a caller notice a mark that is drawn twice.
    if (layer->Owner()->ActiveInScene() && layer->Sprite && layer->Color.a > 0) names.push_back(layer->Sprite->Name);
  }
  return names;
}

TEST(EditorLook, EveryPlaceWhereACellCanBePaintedIsMarkedAndNothingElseIs) {
  EditorSession editor;
  const auto open = [](int level) {
    const auto file = BoardSaveLoad::SavedPath(level, false);
    // The shipped level is first copied to the path of the saved one, so that the editor opens
    // known content there.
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
      // A hidden cell that can still be edited is the only kind that needs the mark, since nothing
      // else shows that it is there.
      const bool paintable = !cell->Visible() && cell->CanBeEdited();
      marked += paintable;
      EXPECT_EQ(std::ranges::count(drawn, "tab_grid"), paintable ? 1 : 0)
          << board << ", cell " << cell->Coluna << "," << cell->Linha;
      if (!cell->Border1().empty()) {
        EXPECT_THAT(drawn, testing::Contains(cell->Border1())) << board << ": a frame piece stays";
      }
    }
    // Without this, a board on which no cell is paintable would pass without showing that the mark
    // is ever drawn.
    EXPECT_GT(marked, 0) << board;
  }
}

// Buttons that are hidden leave no gap: each two that are shown side by side lie as far apart as the widest space that
// is between them when all are shown, so that the groups of the header stay apart.
TEST(EditorLook, TheHeaderClosesUpOverTheButtonsThatAreHidden) {
  EditorSession editor;
  // The whole header has to show while the gaps are measured. Level 2 has a level before it, so
  // the button for the prior level is there, unlike on level 1.
  editor.SaveAs(2);
  const BoardEditor& controls = *BoardEditor::instance;
  const std::vector<const Object*> header = {
      editor.Find("btMenu"),
      controls.btNew,
      editor.Find("btLoad"),
      controls.btSave,
      editor.Find("btSaveAs"),
      controls.btPrior,
      controls.labelLevelName->Owner(),
      controls.btNext,
      controls.labelSize->Owner(),
  };
  std::vector<float> whole;
  for (std::size_t at = 1; at < header.size(); ++at) {
    // Entry at - 1 holds the gap before item at, so nine items give eight gaps.
    whole.push_back(editor.BoxOf(header[at]).Min.x - editor.BoxOf(header[at - 1]).Max.x);
  }
  const std::pair<std::string_view, std::function<void()>> states[] = {
      {"level 1, which has no level before it", [&] { editor.SaveAs(1); }},
      {"a new level", [&] { editor.Use({"btNew"}); }},
      {"a new level that opens the load dialog", [&] { editor.Use({"btLoad"}); }},
  };
  for (const auto& [state, reach] : states) {
    reach();
    const Object* left = header.front();
    float widest = 0;
    for (std::size_t at = 1; at < header.size(); ++at) {
      // The gaps passed over are not added up. With gaps of 10, 30 and 10 and both items between
      // them hidden, the expected space is 30, not 50.
      widest = std::max(widest, whole[at - 1]);
      if (!header[at]->ActiveInScene()) continue;
      EXPECT_NEAR(editor.BoxOf(header[at]).Min.x - editor.BoxOf(left).Max.x, widest, 0.5f)
          << state << ", before the header's item " << at;
      left = header[at];
      widest = 0;
    }
  }
}

}  // namespace
}  // namespace game

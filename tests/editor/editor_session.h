/*
 * Starts a session in the level editor and gives tests short ways to paint cells, use controls and
 * read the board, the notice or a saved file. Actions go through simulated input, while the
 * readers look at the current board and editor directly, so these must exist.
 */
#pragma once

#include <gtest/gtest.h>

#include "board/board_save_load.h"
#include "editor/board_editor.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/text/text.h"
#include "support/played_board.h"

namespace game {

// The game in its editor, which has found no level file and so shows a new level.
class EditorSession : public Session {
 public:
  explicit EditorSession(const std::function<void(GameConfig&)>& configure = {})
      : Session({.Size = {1024, 768}, .Configure = [configure](GameConfig& config) {
                   config.LevelEditor = true;
                   // Runs last, so a test can override what is set above.
                   if (configure) configure(config);
                 }}) {
    GoTo("editor");
  }

  static BoardTab& At(Cell cell) { return *Board::board->BoardTabinColunaLinha(cell.x, cell.y); }
  static BoardInfo& Info() { return *Board::board->Info; }
  static std::string Notice() { return BoardEditor::instance->labelLevelSaved->Value(); }
  static LevelFile Stored(int level, bool water = false) {
    LevelFile file;
    // A missing file is read as empty text. An error reported by the reader fails the test, but
    // the level is still returned.
    EXPECT_EQ(file.Read(ReadFile(BoardSaveLoad::SavedPath(level, water)).value_or("")), std::nullopt);
    return file;
  }

  void Click(Cell cell, MouseButton button = MouseButton::Left) {
    MoveTo(board_hand::PointOf(cell));
    Wait(0.05f);
    Tap(board_hand::PointOf(cell), button);
    Wait(0.05f);
  }
  void Paint(std::string_view tool, Cell cell) {
    Tap(tool);
    // The tool stays chosen, so further clicks paint with it.
    Click(cell);
  }
  // Taps each in turn, and lets whatever it opens or closes come to rest.
  void Use(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      Tap(control);
      Wait(1);
    }
  }
  void SaveAs(int level) { Use({"btSaveAs", fmt::format("Buttons/{}", level)}); }
  void HoldKey(std::string key, bool held = true) {
    // A key stays down until it is sent again with false.
    Host().Send({.What = held ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .Text = std::move(key)});
  }
};

}  // namespace game

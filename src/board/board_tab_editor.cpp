/*
 * Lets the level editor change the focused cell by keyboard and shows its settings as marks.
 * OnUpdate calls both methods in editor mode only: the keys act on the focused cell, while the
 * marks are refreshed on each cell.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "tokens/token.h"

namespace game {
namespace {

// The keys that put a cell behind no lock, and behind each of the four.
constexpr std::string_view kLockKeys[] = {"Q", "1", "2", "3", "4"};

bool AnyPressed(std::initializer_list<std::string_view> keys) { return std::ranges::any_of(keys, input::KeyPressed); }

void ShowNumber(Text* label, int number, bool shown) {
  label->Owner()->SetActive(shown);
  if (shown) label->Set(std::to_string(number));
}

}  // namespace

void BoardTab::ReadEditorKeys() {
  // The index in kLockKeys is the lock number, so "Q" at index 0 removes the lock. If several keys
  // are held, the highest number wins.
  for (int number = 0; number < std::ssize(kLockKeys); ++number) {
    if (input::KeyHeld(kLockKeys[number])) Locked = number;
  }
  if (Token && input::KeyPressed("F")) Token->TokenFixo = !Token->TokenFixo;
  const int change = AnyPressed({"+", "Keypad +", "Up"}) - AnyPressed({"-", "Keypad -", "Down"});
  for (int* portal : {&PortalIN, &PortalOUT}) {
    // A portal at 0 that is lowered becomes -1, which is no portal, and these keys cannot bring it
    // back.
    if (*portal >= 0) *portal += change;
  }
}

void BoardTab::UpdateEditorMarks() {
  spriteFocused->Owner()->SetActive(Board->TabFocused == this);
  labelNoSpawnEditor->Owner()->SetActive(NoSpawn);
  labelEmptyEditor->Owner()->SetActive(Emptyatstart);
  ShowNumber(EditorLabel, Locked, Locked > 0);
  ShowNumber(PortalInLabel, PortalIN, PortalIN >= 0);
  ShowNumber(PortalOUTLabel, PortalOUT, PortalOUT >= 0);
}

}  // namespace game

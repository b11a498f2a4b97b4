/*
 * Turns mouse and touch state into calls on the token under the pointer. CheckFingers chooses the
 * path: on mobile each of the first two fingers has its own selection slot, while the mouse uses
 * TokenTouch1 alone. JustSelectedToken links a press with its release, so that the release which
 * ends a selecting press does not also undo the selection.
 */
#include "board/board.h"
#include "board/board_tab.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "tokens/token.h"

namespace game {

Token* Board::TokenAtScreen(Vec2 screenPoint) const {
  const BoardTab* cell = TabAtScreen(screenPoint);
  return cell ? BoardTokenInColunaLinha(cell->Coluna, cell->Linha) : nullptr;
}

void Board::FocusTabUnderPointer() {
  // Focus is null outside the window or over the interface, so a cell hidden by a panel is not
  // focused.
  TabFocused = input::MouseInWindow() && !PointerOverInterface() ? TabAtScreen(input::MousePosition()) : nullptr;
}

void Board::CheckFingers() {
  if (!IsMobilePlatform()) return CheckFingersPC();
  const int fingers = input::TouchCount();
  // Cleared once no finger is left, because the Ended phase, which still counts as a touch, reads
  // it.
  if (fingers == 0) JustSelectedToken = false;
  if (fingers >= 1) CheckTouch(0, TokenTouch1);
  if (fingers >= 2) CheckTouch(1, TokenTouch2);
}

void Board::CheckTouch(int finger, LifeRef<Token>& slot) {
  // The finger must be below TouchCount(), which CheckFingers tests before it calls.
  const Touch& touch = input::Touches()[finger];
  Token* token = TokenAtScreen(touch.Position);
  if (!token) return;
  switch (touch.Phase) {
    case TouchPhase::Began: token->OnTokenTouch(slot); break;
    case TouchPhase::Moved:
      TokenMouseOver = token;
      if (token != slot) token->OnTokenTouchEnter(slot);
      break;
    case TouchPhase::Ended:
      token->OnTokenRelease();
      if (!JustSelectedToken && token == slot) slot = nullptr;
      break;
    case TouchPhase::Stationary: break;
  }
}

void Board::CheckFingersPC() {
  const Vec2 pointer = input::MousePosition();
  Token* token = TokenAtScreen(pointer);
  if (input::MouseReleased()) {
    if (token) token->OnTokenRelease();
    // First click: the press selects and sets JustSelectedToken, so this is skipped. Second click
    // on the same token: the press finds it already in TokenTouch1, the flag stays false, and this
    // branch runs.
    if (token && !JustSelectedToken && token == TokenTouch1) {
      // A second click sets a power-up off, and lets anything else go.
      token->OnTokenTouch(TokenTouch1);
      TokenTouch1 = nullptr;
    }
    JustSelectedToken = false;
  } else if (input::MousePressed()) {
    if (!token) return;
    if (token != TokenTouch1) {
      JustSelectedToken = true;
      token->OnTokenTouch(TokenTouch1);
    }
    TokenMouseOver = token;
    lastMousePosition_ = pointer;
  } else if (pointer != lastMousePosition_ && token != TokenMouseOver) {
    TokenMouseOver = token;
    if (token && input::MouseHeld()) token->OnTokenTouchEnter(TokenTouch1);
  }
}

}  // namespace game

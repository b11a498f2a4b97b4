/*
 * Swaps the system's pointer for a drawn image, hiding one whenever the other is on. The image
 * needs the player's option, the mouse inside the window and a sideways movement since the last
 * change of scene.
 */
#include "core/game_cursor.h"

#include "core/main.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

namespace game {

void GameCursor::OnStart() {
  Image->SetEnabled(false);
  if (IsMobilePlatform()) Owner()->SetActive(false);
}

void GameCursor::OnUpdate() {
  // The new index is stored as the old one is compared, so a change of scene resets the flag in
  // one frame only.
  if (std::exchange(lastScene_, ActiveSceneIndex()) != ActiveSceneIndex()) mouseMoved_ = false;
  // The first frame only learns where the mouse is.
  if (input::MouseDelta().x != 0 && FrameCount() > 1) mouseMoved_ = true;

  const Main& main = *Main::main;
  const bool shown = main.SaveData.CustomCursor && mouseMoved_ && input::MouseInWindow();
  Image->SetEnabled(shown);
  CurrentHost().SetCursorVisible(!shown);
  // Without a converted position the image stays where it was.
  if (const auto at = ScreenToLocal(main.CanvasCursor, input::MousePosition(), main.InterfaceCamera))
    Owner()->SetLocalPosition(Vec3(*at, 0));
}

}  // namespace game

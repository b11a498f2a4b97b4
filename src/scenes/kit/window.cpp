/*
 * Builds dialogs in two layers: Modal makes the inactive root with its Dialog and backdrop, and
 * Window puts a framed panel, a ribbon and a wired close button on top.
 */
#include "scenes/kit/window.h"

#include <utility>

namespace game::kit {

Dialog* Modal(Object* parent, std::string name) {
  Object* root = parent->AddChild(std::move(name))->SetActive(false)->Stretch();
  root->Add<CanvasGroup>();
  auto* dialog = root->Add<Dialog>();
  // It reaches beyond the screen, which it must cover while the dialog grows and slides.
  auto* black = root->AddChild("Black")->Stretch({-300, -1100})->Add<Image>(Rgb(0x140c04, 0));
  black->BlocksPointer = true;
  dialog->Black = black;
  return dialog;
}

WindowParts Window(Object* parent, std::string name, std::string_view titleTerm, Vec2 size) {
  Dialog* dialog = Modal(parent, std::move(name));
  Object* panel = Panel(dialog->Owner(), "panel", {0, -10}, size)->Owner();
  // The ribbon stays between 280 and 480 wide: a window 460 wide gets 290, one 740 wide gets 480
  // instead of 570.
  Text* title = Ribbon(panel, titleTerm, {0, size.y / 2 - 12}, glm::clamp(size.x - 170, 280.0f, 480.0f));
  Button* close = CloseButton(panel, size / 2.0f - Vec2(18));
  close->OnClick.Add(dialog, &Dialog::CloseDialog);
  dialog->EscapeButton = close;
  return {dialog->Owner(), dialog, panel, title, close};
}

}  // namespace game::kit

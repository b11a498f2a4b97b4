/*
 * Builds the palette's rows from its sprites on creation, and slides the palette as a whole.
 */
#include "editor/editor_level_items.h"

#include "editor/editor_level_item.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"

namespace game {

void EditorLevelItems::OnCreate() {
  instance = this;
  // Taken before any slide. Both directions aim at a place computed from it, so a slide cut short
  // does not shift the later ones.
  restingX_ = Owner()->AnchoredPosition().x;
  for (const Sprite* sprite : Sprites) {
    auto* row = Instantiate(kRowTemplate, {.Parent = Content})->Get<EditorLevelItem>();
    row->Owner()->Name = "btLevelItem";
    row->Image->Sprite = sprite;
    // Lets a tool tell the rows apart.
    row->Image->Owner()->Name = sprite->Name;
    LevelItems.emplace_back(row);
  }
}

EditorLevelItem* EditorLevelItems::RowOf(std::string_view sprite) const {
  for (EditorLevelItem* row : LevelItems) {
    if (row->Image->Sprite->Name == sprite) return row;
  }
  return nullptr;
}

void EditorLevelItems::Slide(bool in) {
  // Records the new state and leaves if it is the old one, so repeated calls don't restart the
  // tween.
  if (std::exchange(Visible, in) == in) return;
  tween::Kill(Owner());
  tween::AnchoredMoveX(Owner(), restingX_ + (in ? kSlide : 0), 0.5f).SetEase(in ? Ease::OutBack : Ease::InBack);
}

}  // namespace game

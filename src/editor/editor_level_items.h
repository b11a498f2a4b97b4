#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace game {

class EditorLevelItem;

// The palette of level items. It rests off the screen, to the left of where it is shown.
class EditorLevelItems : public Component {
 public:
  inline static Ref<EditorLevelItems> instance;
  static constexpr char kRowTemplate[] = "Prefabs/btLevelItem";
  static constexpr float kSlide = 500;

  std::vector<const Sprite*> Sprites;
  Ref<Object> Content;
  bool Visible = false;
  // One row for each of the sprites.
  std::vector<Ref<EditorLevelItem>> LevelItems;

  // Null for what is no level item.
  EditorLevelItem* RowOf(std::string_view sprite) const;
  void Show() { Slide(true); }
  void Hide() { Slide(false); }

  void OnCreate() override;

 private:
  void Slide(bool in);

  float restingX_ = 0;
};

}  // namespace game

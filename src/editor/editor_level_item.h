#pragma once

#include "core/prelude.h"

namespace game {

struct BoardAnimalItem;

// One row of the level-item palette: how many of the item lie on the board, and how many are to appear in play.
class EditorLevelItem : public Component {
 public:
  Ref<platform::Image> Image;
  Ref<Text> labelLevel, labelToAppear;

  // The edited level's record of the item.
  BoardAnimalItem& Item() const;
  // Writes the number on the board into that record.
  void Count() const;
  // What the level's orders leave of it. It is negative when they ask for too many.
  int QtdeAvailable() const;

  // Chooses the item for painting.
  void Click();
  void Plus();
  void Minus();

  void OnFixedUpdate() override;
};

}  // namespace game

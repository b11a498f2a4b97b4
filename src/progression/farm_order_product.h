#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/ui/pointer.h"

namespace game {

struct BoardAnimalItem;
struct BoardObjective;
class StoreItem;

// One good that an order asks for, with what the storage holds of it.
class FarmOrderProduct : public Component, public HoverHandler {
 public:
  Ref<platform::Image> Image;
  Ref<platform::Image> Check;
  Ref<Text> labelQtde;
  // None for a row that asks nothing of the storage.
  const StoreItem* Good = nullptr;
  int QtdeStored = 0;
  int Qtde = 0;

  // The catalogue entry behind a level's sprite, or null.
  static const StoreItem* GoodOf(std::string sprite);

  // Both add to what the row needs, and tell whether the storage covers it. The good must be in the catalogue.
  bool SetObjective(const BoardObjective& goal);
  bool SetLevelItem(const BoardAnimalItem& item);
  // Something that is found in the level itself.
  void SetExtraObjective(const BoardObjective& goal, const std::string& sprite);
  void Hide();

  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;

 private:
  bool Need(const std::string& sprite, int qtde);
};

}  // namespace game

#pragma once

#include <string_view>

#include "core/prelude.h"

namespace game {

// A change of the balance that rises from where it happened and vanishes.
class SpendPopup : public Component {
 public:
  Ref<Text> label;
  // It belongs to the farm's pool, not the board's.
  bool Farm = false;

 protected:
  static Object* Take(std::string_view templateName, Vec3 position, bool farm);
  void Rise(std::string_view text, float maxScale);

  virtual void Some();
};

}  // namespace game

#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class OrderIcon;

// The notice board on the farm. It shows the next orders as notes, and pays those that have been won.
class OrderBoard : public Component {
 public:
  std::vector<Ref<OrderIcon>> OrderIcons;
  Ref<platform::ParticleSystem> ParticleSystem;

  // Orders that wait for their pay get a note first, and then the lowest open ones. Notes hang in order of number.
  void UpdateOrders();

  void OnEnable() override;

 private:
  Routine OrderBoardParticleSystem();
};

}  // namespace game

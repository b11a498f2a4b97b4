#pragma once

#include <optional>

#include "core/prelude.h"

namespace game {

class ArrowHelp;

// Keeps the arrow below it beside its target, wherever the window's shape, the camera or a sliding panel puts that, and
// out of sight while the target is covered. Its object has a canvas group and lies on a screen canvas.
class ArrowAnchor : public Component {
 public:
  // Something of the interface, or of the farm.
  Ref<Object> Target;
  Ref<ArrowHelp> Arrow;
  // The point of the target's frame that the arrow's tip touches.
  Vec2 Side = anchor::kTop;
  // For a thing of the farm, its frame around its position. Without it, the frame holds all of its sprites.
  std::optional<Box> Extent;

  static ArrowAnchor* Of(const ArrowHelp* arrow);

  bool TargetIsOnFarm() const;
  // In interface units from the centre of the screen. There must be a target.
  Box TargetFrame() const;

  void OnLateUpdate() override;

 private:
  bool TargetIsInSight() const;
};

}  // namespace game

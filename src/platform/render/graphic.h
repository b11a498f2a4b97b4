#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class Painter;

// The base of every component that draws.
//
// A camera draws the live graphics on its layers by rising sorting order, then from far to near, then in the order of
// the tree. A sorting group or a canvas takes one place in that order for all that is below it. Within a group the same
// rule holds; within a canvas distance does not count, so that later objects cover earlier ones.
class Graphic : public Component {
 public:
  static constexpr bool kShapesDrawing = true;

  platform::Color Color = kWhite;
  int SortingOrder = 0;
  // It adds light instead of covering.
  bool Additive = false;
  // On a canvas, its object's rectangle takes the pointer and hides what lies behind from it.
  bool BlocksPointer = false;
  // Its picture seldom changes, as a backdrop's does. What a camera's first still graphics draw is kept, and painted
  // again only when it changes, so that on most frames they cost one opaque copy instead of all their layers.
  bool Still = false;
  // It lies flat under whatever stands there, so it sorts among the graphics around its sorting group instead of within
  // it. That lets the ground of many items join the backdrop.
  bool OnGround = false;

  // Called between frames, once for each camera that sees it, and only when somebody is looking.
  virtual void Draw(Painter& /*painter*/) const {}
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/render/graphic.h"

namespace platform {

// A flickering bolt through a list of objects: a white core in a glow of its colour. Objects that are gone are skipped.
class LightningBolt : public Graphic {
 public:
  LightningBolt() { Color = Rgb(0x6EC8FF); }

  std::vector<Ref<Object>> Path;
  // Of the glow, in world units.
  float Width = 30;

  void Draw(Painter& painter) const override;
};

}  // namespace platform

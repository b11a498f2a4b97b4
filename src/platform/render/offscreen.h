#pragma once

#include <memory>

#include "platform/render/draw_list.h"

namespace platform {

namespace gl {
class Renderer;
}

// A screen in memory, drawn by the same GL code as a window but with no display. For one thread, in a process that has
// no window.
class Offscreen {
 public:
  // The process's only one, opened when first asked for; null where GL cannot be had.
  static Offscreen* Get();

  // Hands the picture to the GL once the one before is complete, so that the next frame is worked out while it is
  // drawn, as in a window.
  void Draw(const DrawList& list);
  // What was drawn last, once it is complete.
  Bitmap Read() const;

 private:
  Offscreen();

  std::unique_ptr<gl::Renderer> renderer_;
  unsigned framebuffer_ = 0;
  unsigned colorBuffer_ = 0;
  unsigned depthBuffer_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace platform

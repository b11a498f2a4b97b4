#pragma once

#include <vector>

#include "platform/render/graphic.h"
#include "platform/render/material.h"

namespace platform {

// Draws triangles, given in its object's space. Without a shader they show the main texture, or just their colours.
class MeshRenderer : public Graphic {
 public:
  std::vector<Vec3> Vertices;
  // One for each vertex, or none.
  std::vector<Vec2> Uvs;
  std::vector<platform::Color> Colors;
  // Three vertex numbers to a triangle.
  std::vector<int> Triangles;
  platform::Material Material;

  void Draw(Painter& painter) const override;
};

}  // namespace platform

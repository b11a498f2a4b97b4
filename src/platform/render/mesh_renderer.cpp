/*
 * Takes each vertex through its object's space to pixels and hands every triangle to the painter
 * as a quad.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/scene/object.h"

namespace platform {

void MeshRenderer::Draw(Painter& painter) const {
  // A negative number becomes a huge one when converted to size_t, so this rejects it too. One bad
  // number leaves the whole mesh undrawn.
  if (std::ranges::any_of(Triangles, [this](std::size_t index) { return index >= Vertices.size(); })) return;
  const auto corner = [&](std::size_t index) {
    return Vertex{painter.ToPixels(Owner()->ToWorld(Vertices[index])), index < Uvs.size() ? Uvs[index] : Vec2(0),
                  painter.Premultiplied(Color * (index < Colors.size() ? Colors[index] : kWhite))};
  };
  const DrawState state{Material.MainTexture.get(), Material.Shader.empty() ? nullptr : &Material};
  for (std::size_t first = 0; first + 2 < Triangles.size(); first += 3) {
    // Giving the last corner twice folds the quad into a triangle. One or two numbers left over at
    // the end are ignored.
    const Vertex last = corner(Triangles[first + 2]);
    painter.DrawQuad(state, {corner(Triangles[first]), corner(Triangles[first + 1]), last, last});
  }
}

}  // namespace platform

#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace platform {

// A shader, by name, and what it is given. Properties that the shader does not know are ignored.
//
// "Unlit/WaterShader" ripples the main texture by two scrolling maps, "_DispMap1" and "_DispMap2". Its floats are
// "_ReflDistort", "_WaterSpeed1", "_WaterSpeed2", "_xPositionOffset", "_transparency", "_distPerspectiveLink" (0 makes
// the ripples grow away from the water line) and "_WaterHeight" (the v at which the water begins; it lies at higher v);
// its colour is "_WaterTint".
struct Material {
  std::string Shader;
  std::shared_ptr<const Texture> MainTexture;
  // These repeat beyond their edges.
  std::map<std::string, std::shared_ptr<const Texture>> Textures;
  // Samples those textures without smoothing.
  bool PointFiltering = false;
  std::map<std::string, float> Floats;
  std::map<std::string, glm::vec4> Colors;
};

}  // namespace platform

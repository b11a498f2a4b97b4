#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scenes.h"

namespace platform {

// A template is a named way to build an object, such as "Token" or "Prefabs/formOptions".
void RegisterTemplate(std::string name, Builder build);
bool HasTemplate(std::string_view name);
std::vector<std::string> TemplateNames();

// Where a copy goes. What is not given stays as the template built it.
struct Placement {
  // In the world.
  std::optional<Vec3> Position = {};
  std::optional<Vec3> Rotation = {};
  // The active scene's root, or the pool's object, when null. The copy takes its layer unless the template sets one.
  Object* Parent = nullptr;
};

// Builds a copy and places it before its components are created. An unknown name is logged and gives null.
Object* Instantiate(std::string_view name, const Placement& placement = {});

namespace detail {
// The template's builder; an unknown name is logged and gives null.
const Builder* FindTemplate(std::string_view name);
void Place(Object* object, const Placement& placement);
}  // namespace detail

}  // namespace platform

/*
 * Maps names to builders and makes placed copies from them. Instantiate builds a fresh object each
 * time, while pools use FindTemplate and Place to do the same in steps of their own.
 */
#include "platform/scene/templates.h"

#include <map>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/per_run.h"

namespace platform {
namespace {

auto& templates = PerRun<std::map<std::string, Builder, std::less<>>>();

}  // namespace

// Registering a name again replaces its builder.
void RegisterTemplate(std::string name, Builder build) { templates[std::move(name)] = std::move(build); }

bool HasTemplate(std::string_view name) { return templates.contains(name); }

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names;
  names.reserve(templates.size());
  for (const auto& entry : templates) names.push_back(entry.first);
  return names;
}

const Builder* detail::FindTemplate(std::string_view name) {
  const auto found = templates.find(name);
  // Points into the map, whose elements stay put when other templates are added.
  if (found != templates.end()) return &found->second;
  LogError("There is no template \"{}\"", name);
  return nullptr;
}

void detail::Place(Object* object, const Placement& placement) {
  if (placement.Position) object->SetPosition(*placement.Position);
  if (placement.Rotation) object->SetRotation(*placement.Rotation);
}

Object* Instantiate(std::string_view name, const Placement& placement) {
  const Builder* build = detail::FindTemplate(name);
  if (!build) return nullptr;
  Object* parent = placement.Parent ? placement.Parent : SceneRoot();
  return parent->Build(std::string(name), [&](Object* root) {
    (*build)(root);
    // Runs after the builder, so that a given position or rotation wins over the template's.
    detail::Place(root, placement);
  });
}

}  // namespace platform

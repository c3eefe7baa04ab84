/*
 * Keeps builders by name in a service of the current world and runs them to create placed, named
 * objects. Instantiate looks up the builder, runs it between BeginBuild and EndBuild, and sets
 * name, parent and pose before the build ends.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Templates& Templates::Get() {
  World& world = World::Current();
  if (auto* t = world.Service<Templates>()) return *t;
  return world.SetService(std::make_unique<Templates>());
}

void Templates::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool Templates::Exists(std::string_view name) {
  const auto& b = Get().builders_;
  return b.find(name) != b.end();
}

std::vector<std::string> Templates::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

GameObject* Templates::Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                   GameObject* parent) {
  Templates& t = Get();
  auto it = t.builders_.find(name);
  if (it == t.builders_.end()) {
    Log::Error(Str("template '", name, "' does not exist"));
    return nullptr;
  }
  World& world = World::Current();
  world.BeginBuild();
  // Run from a copy, since the builder may register a template under its own name and replace the
  // stored function.
  Builder build = it->second;
  GameObject* root = build();
  if (root) {
    root->name = std::string(name) + "(Clone)";
    // The parent comes before the pose, so position and rotation hold in world space whatever the
    // parent's own pose.
    if (parent) root->transform().SetParent(&parent->transform(), false);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
  } else {
    Log::Error(Str("template '", name, "' built nothing"));
  }
  world.EndBuild();
  return root;
}

}  // namespace engine

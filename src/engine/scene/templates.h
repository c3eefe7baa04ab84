#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"

namespace engine {

class GameObject;
class World;

// Object templates by name (a unit, a pick-up, an effect): a builder makes the object tree.
// A world service; the static calls use the current world.
class Templates {
 public:
  // Builds the root object (named after the template) with its children and components.
  using Builder = std::function<GameObject*()>;

  static Templates& Get();

  void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  std::vector<std::string> Names() const;

  // Creates an instance named name + "(Clone)" at a world position and rotation, optionally under
  // a parent; nullptr with a log line when no template has that name.
  static GameObject* Instantiate(std::string_view name, Vector3 position = Vector3::zero(),
                                 Quaternion rotation = Quaternion::identity(), GameObject* parent = nullptr);

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine

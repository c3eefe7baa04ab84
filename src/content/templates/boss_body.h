#pragma once

#include <string_view>

#include "engine/render/figure_renderer.h"

class EnemyAI;
namespace engine {
class GameObject;
}

namespace content {

// A boss is an enemy body made larger, heavier and easy to tell apart.
struct BossLook {
  float scale;
  float mass;
  engine::FigureCostume costume;
};

// Turns the enemy body at root into the boss named `boss` (its template name), shown as shownName:
// a boss flag, no picking up of weapons, no blocking, its size, weight and costume.
EnemyAI* MakeBossBody(engine::GameObject& root, std::string_view boss, const char* shownName, const BossLook& look);

// A box part of a boss's weapon, under the weapon bone.
struct WeaponPart {
  const char* name;
  engine::Vector3 at, size;
  engine::Color color;
};
void AddWeaponParts(engine::GameObject& bone, std::initializer_list<WeaponPart> parts);

}  // namespace content

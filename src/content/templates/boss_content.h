#pragma once

#include <string_view>

#include "engine/render/figure_renderer.h"

namespace engine {
class GameObject;
}
class EnemyAI;

namespace content {

// Registers the boss templates ("Enemies/" + each of kBossNames) and the pieces they bring into a
// fight. Each boss is an enemy body of its own look, size and blows, carrying its boss script and its
// entrance. Needs the enemy templates registered first.
void RegisterBossTemplates();

// A boss is an enemy body made larger, heavier and easy to tell apart.
struct BossLook {
  float scale;
  float mass;
  engine::FigureCostume costume;
};

// Turns the enemy body at root into the boss `boss` shown as shownName, with that look.
EnemyAI* MakeBossBody(engine::GameObject& root, std::string_view boss, const char* shownName, const BossLook& look);

// The bomber boss and its bombs (bomber_boss_content.cpp).
void RegisterBomberBossTemplates();

}  // namespace content

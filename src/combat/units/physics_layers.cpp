/*
 * Fills the engine's layer names and collision pairs from the constants in the header.
 */
#include "combat/units/physics_layers.h"

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

void PhysicsLayers::Register() {
  engine::LayerMask::SetLayerName(kDefault, "Default");
  engine::LayerMask::SetLayerName(kEnemy, "Enemy");
  engine::LayerMask::SetLayerName(kHero, "Player");
  engine::LayerMask::SetLayerName(kItem, "Item");
  engine::LayerMask::SetLayerName(kEnvironment, "Environment");
  // Fighters walk through pick-ups; the floor still holds them.
  engine::Physics::IgnoreLayerCollision(kPickUp, kEnemy);
  engine::Physics::IgnoreLayerCollision(kPickUp, kHero);
  // Leaves kCollectable colliding with kHero and kEnvironment only; the loop also passes
  // kCollectable itself, so two collectables do not collide either.
  for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer)
    if (layer != kHero && layer != kEnvironment) engine::Physics::IgnoreLayerCollision(kCollectable, layer);
}

/*
 * Records each hit, credits the hero who dealt it and refills the health once it is used up, so
 * the target can be hit without end.
 */
#include "content/sandbox/sandbox_target.h"

#include "combat/units/health_system.h"
#include "combat/units/hero_unit.h"
#include "engine/core/game_object.h"

void SandboxTarget::Hit(DamageObject& d) {
  damageTaken.push_back(d.damage);
  if (d.inflictor)
    if (auto* hero = d.inflictor->GetComponent<HeroUnit>()) hero->CountThisHit();
  if (auto* health = GetComponent<HealthSystem>()) {
    health->SubstractHealth(d.damage);
    if (health->isDead()) health->AddHealth(health->MaxHp);
  }
}

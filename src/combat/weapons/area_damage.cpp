#include "combat/weapons/area_damage.h"

#include <algorithm>

#include "combat/units/damage_object.h"
#include "combat/units/health_system.h"
#include "combat/hero/player_combat.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

void AreaDamage::RegisterMethods(engine::MethodTable& m) { m.Add("Disable", &AreaDamage::Disable); }

void AreaDamage::Awake() { SpawnAreaDamage(areaDamageValue); }

void AreaDamage::SpawnAreaDamage(int damage) {
  areaDamageValue = damage;
  struck_.clear();
  Invoke("Disable", kLifeTime);
}

void AreaDamage::Disable() { transform().SetPosition({10000, 10000, 10000}); }

void AreaDamage::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Info(engine::Str("area damage ", other.tag()));
  if (!other.CompareTag("Player")) return;
  engine::Log::Info(engine::Str("area damage ", areaDamageValue));
  engine::GameObject& hero = other.gameObject();
  if (std::find(struck_.begin(), struck_.end(), engine::Handle<engine::GameObject>(&hero)) != struck_.end())
    return;
  struck_.emplace_back(&hero);
  Strike(hero);
}

// The zone's damage lands once: through the hero's hit when it takes it, else straight off the
// hit points, so a blocked or refused hit still hurts and an accepted one does not hurt twice.
void AreaDamage::Strike(engine::GameObject& hero) {
  auto* combat = hero.GetComponent<PlayerCombat>();
  auto* health = hero.GetComponent<HealthSystem>();
  const int before = health ? health->CurrentHp : 0;
  if (combat) {
    DamageObject d(areaDamageValue, &gameObject());
    d.knockDown = true;
    combat->knocked = false;
    combat->Hit(d);
  }
  if (health && health->CurrentHp == before) health->SubstractHealth(areaDamageValue);
}

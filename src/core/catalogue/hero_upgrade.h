#pragma once

#include <string>

#include "core/catalogue/hero_info.h"
#include "core/catalogue/portrait.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"

class PlayerCombat;
class HealthSystem;

// On a hero template: the hero's record and portrait. When the hero starts, its current stats are
// read from the saved levels and applied to the hero half a second later.
class HeroUpgrade : public engine::Component {
 public:
  std::string description;
  HeroInfo myHeroInfo;
  engine::Handle<PlayerCombat> player;
  engine::Handle<HealthSystem> health;
  Portrait avatar;

  static void RegisterMethods(engine::MethodTable& methods);
  void Start() override;
  // Hit points := the saved health level's, full; every punch and kick attack, the ground, grab and
  // jump attacks and the weapon damage := the saved levels' powers.
  void UpdatePlayerStats();
};

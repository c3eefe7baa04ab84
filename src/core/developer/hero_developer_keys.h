#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class PlayerCombat;

// The hero's developer keys, beside its PlayerCombat and live while the hero's developerMode is on:
// A kills every active enemy, speeds the hero up and turns god mode on; R revives; W arms the hero
// with the listed weapon kDeveloperWeapon; B boosts; D drops the held weapon; 9 starts or ends the
// hero's walk on by itself; F fires a test gun shot; S heals to full.
class HeroDeveloperKeys : public engine::Component {
 public:
  static constexpr size_t kDeveloperWeapon = 2;  // index of the listed weapon that key W hands out

  engine::Handle<PlayerCombat> hero;  // set by the hero's template

  void Update() override;
  // F and S act after the hero's own frame, as its last word on its weapon and health.
  void LateUpdate() override;

 private:
  // Arms the hero with the weapon of the catalogue's pick-up at index; nothing when there is none.
  void EquipListedWeapon(PlayerCombat& combat, size_t index);
  void FireTestGun(PlayerCombat& combat);
};

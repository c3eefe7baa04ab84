#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/catalogue_def.h"

class PlayerCombat;

namespace content {

// Controller of every hero, in data/animation.
inline constexpr const char* kHeroController = "hero.json";

// Registers a full fighting template for every hero of the catalogue (under the hero card's
// template name), the projectile templates the heroes and enemies launch, and the hub template
// "InputManager". Returns the problems found loading the controller, empty when all went well.
std::vector<std::string> RegisterHeroTemplates(const CatalogueDef& catalogue,
                                               const std::filesystem::path& dataDir);
// The hero's punch and kick chains and single attacks, with the given damages.
void GiveHeroAttacks(PlayerCombat& combat, int punchDamage, int kickDamage);

}  // namespace content

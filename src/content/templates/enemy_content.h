#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Registers every enemy template ("Enemies/" + each of kEnemyNames) with its controller from
// data/animation, and the enemies' own projectile templates (axe, crate, timed grenade, suicide
// bomb). Returns the errors of loading the controller, when nothing is registered, or of reading the
// names file, when the enemies go without names.
std::vector<std::string> RegisterEnemyTemplates(const std::filesystem::path& dataDir);

}  // namespace content

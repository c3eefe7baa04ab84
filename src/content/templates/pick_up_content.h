#pragma once

#include "core/catalogue/catalogue_def.h"

namespace content {

// Registers, for every pick-up of the weapon tables, its template (a lit primitive with a body, a
// solid box to rest on, a trigger, and a WeaponPickup handing out a fresh copy of its record) and
// its hand model template ("Weapon" + model; a smashable crate's first child plays "smashCrate").
void RegisterPickUpTemplates(const WeaponsDef& weapons);

}  // namespace content

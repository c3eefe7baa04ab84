#pragma once

#include "core/catalogue/catalogue_def.h"
#include "engine/core/data_reader.h"

// Reads one pick-up of weapons.json's "pickUps": {"weapon", "model", "shape", "size", "colour",
// "uses", "wear", "attack": {...}, ...}.
bool ReadPickUp(engine::DataReader& r, PickUpDef& out);
// Checks the pick-ups against the weapon names: every pick-up template a weapon names has an
// entry, every entry's weapon names it back, and every weapon model is some pick-up's model.
void CheckPickUps(engine::DataReader& r, const WeaponsDef& weapons);

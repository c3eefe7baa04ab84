#pragma once

#include "core/catalogue/catalogue_def.h"
#include "engine/core/data_reader.h"

// Reads one pick-up of weapons.json's "pickUps": {"weapon", "model", "shape", "size", "colour",
// "uses", "wear", "attack": {...}, ...}.
bool ReadPickUp(engine::DataReader& r, PickUpDef& out);
// Reads a look's "shape" (box, cylinder or sphere), "size" (every edge above 0) and "colour".
void ReadLookFields(engine::DataReader& r, WeaponLook& out);
// Checks the pick-ups against the weapon names: every pick-up template a weapon names has an
// entry, every entry's weapon names it back, and every weapon model is some pick-up's model.
void CheckPickUps(engine::DataReader& r, const WeaponsDef& weapons);

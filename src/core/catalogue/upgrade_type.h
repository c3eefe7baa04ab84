#pragma once

// The stat on whose garage bars an accessory shows its bonus.
enum class EUpgradeType { None = 0, Punch = 1, Kick = 2, HP = 3, Weapon = 4 };

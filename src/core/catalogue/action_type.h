#pragma once

// A hero's fighting style, shown on the hero card.
enum class EActionType { None = 0, Puncher = 1, Kicker = 2, Tanker = 3, AllRounder = 4 };

#pragma once

#include <string>

// Difficulty of a level; the value names are part of saved keys and event names.
enum class ELevelType { EASY = 0, MEDIUM = 1, HARD = 2, INSANE = 3 };

// "EASY", "MEDIUM", "HARD" or "INSANE".
const char* LevelTypeName(ELevelType type);
// A stored difficulty; anything outside 0..3 reads as EASY.
ELevelType LevelTypeFromStored(int stored);

/*
 * Maps difficulties to fixed names and stored integers back to difficulties; both directions fall
 * back to EASY for a value they don't know.
 */
#include "core/saves/level_type.h"

const char* LevelTypeName(ELevelType type) {
  switch (type) {
    case ELevelType::EASY:
      return "EASY";
    case ELevelType::MEDIUM:
      return "MEDIUM";
    case ELevelType::HARD:
      return "HARD";
    case ELevelType::INSANE:
      return "INSANE";
  }
  return "EASY";
}

ELevelType LevelTypeFromStored(int stored) {
  return stored >= 0 && stored <= 3 ? static_cast<ELevelType>(stored) : ELevelType::EASY;
}

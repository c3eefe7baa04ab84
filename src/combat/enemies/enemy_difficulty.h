#pragma once

#include <vector>

#include "combat/units/damage_object.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class EnemyAI;

// Health, defend chance (percent) and attack list of each of the five difficulty levels.
struct Difficulty {
  int noviceHealth = 50, noviceDefendChance = 0;
  std::vector<DamageObject> novice;
  int easyHealth = 100, easyDefendChance = 0;
  std::vector<DamageObject> easy;
  int moderateHealth = 150, moderateDefendChance = 10;
  std::vector<DamageObject> moderate;
  int hardHealth = 200, hardDefendChance = 20;
  std::vector<DamageObject> hard;
  int insaneHealth = 300, insaneDefendChance = 30;
  std::vector<DamageObject> insane;

  // The levels of an enemy with a base health, defend chance and attack chain: 50, 100, 150, 200 and
  // 300 % of the health, the defend chance raised by 0, 0, 10, 20 and 30 points (at most 100).
  static Difficulty FromBase(int health, int defendChance, const std::vector<DamageObject>& attacks);
};

// Applies one difficulty level to its enemy before the enemy starts; the health system's own start
// then scales the hit points by the game difficulty's multiplier.
class EnemyDifficulty : public engine::Component {
 public:
  enum class AllDifficulty { NOVICE = 0, EASY = 1, MODERATE = 2, HARD = 3, INSANE = 4 };

  AllDifficulty currentDifficulty = AllDifficulty::EASY;
  Difficulty difficultyLevels;
  bool useCombo = false;
  engine::Handle<EnemyAI> myAI;

  // Sets the attack list, hit points and defend chance of currentDifficulty.
  void Apply();
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The score constants of the fight, on the level controller's object.
class ScoreManager : public engine::Component {
 public:
  // One level's scoring record; kept for the level data, which never fills it.
  struct ScoreInfo {
    std::string levelName;
    int enemyType = 0;
    int chapterNum = 0;
    int levelNum = 0;
    int hitScoreAdd = 0;
    int damageScoreSubstract = 0;
  };

  static inline engine::Handle<ScoreManager> instance;
  static constexpr int enemyKillScore0Hits = 100;  // a kill
  static constexpr int enemyKillScore1Hits = 75;
  static constexpr int enemyKillScore2Hits = 50;
  static constexpr int enemyKillScore3Hits = 25;   // lost for a hit the hero takes
  static constexpr int scorePerHit = 10;           // a hit the hero lands

  std::vector<ScoreInfo> levelScoreData;
  std::string gameDataFileName = "LevelData.json";

  void Awake() override { instance = this; }
};

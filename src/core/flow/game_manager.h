#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class HeroUnit;

// The controller of the level in play: one per level scene. Prepares the level when it starts,
// keeps the score and the live star estimate, and settles the level as won or lost.
class GameManager : public engine::Component {
 public:
  static inline engine::Handle<GameManager> instance;

  engine::Handle<HeroUnit> player;  // the hero; set by the hero when it is created

  int thisChapterNumber = 0;  // 0 is the tutorial chapter
  int thisLevelNumber = 1;
  int chapterToUnlockOnWin = 0;
  int levelToUnlockOnWin = 2;
  int maxNumberOfCoinRewards = 0;
  int score = 0;
  int coinsCollected = 0;
  int coinsSpawned = 0;
  int coinsSpawnedTest = 0;
  int gemsCollected = 0;
  int maxPossibleScore = 0;
  int star3Score = 0, star2Score = 0, star1Score = 0;
  bool gameOver = false;
  bool gameStarted = false;
  int dialogCounter = 0;
  int lastStarsCount = 3;
  int currentStarCount = 3;
  float lastScore = 3.0f;
  float currentScore = 3.0f;
  int reviveCount = 0;
  int numberOfEnemiesOnScreen = 0;
  bool lastEnemyKilled = false;
  bool showHitEffect = false;
  int enemyCountTotal = 0;

  void Awake() override;
  // Removes the loading screen, then prepares the level.
  void Start() override;
  // In developer mode, key W reloads the level through the level load sequence.
  void Update() override;

  // Settles a won level: best score, stars, the next level's unlock and the completion.
  // Does nothing once the level is over, so a level is never both won and lost.
  void WinLevel();
  // Counts a lost attempt; the second counted loss asks for the upgrade hint.
  // Does nothing once the level is over.
  void LoseLevel();
  // Clamps the score to the maximum and refreshes the live star estimate.
  void CalculateRealtimeScore();
  // Adds count enemies to the maximum possible score (100 each).
  void CalculateMaximumPossibleScoreForLevel(int count);

  // Stars a final score earns: 3 from 66 % of the maximum, 2 from 33 %, else 1 (exact integer bands).
  static int StarsForScore(int score, int maxPossibleScore);
  // Live estimate from the share of the maximum not yet reached.
  static int StarsForRemainingShare(float remaining);
  // "Chapter0{c}_lvl0{l}_start_{difficulty}", or "tutorial_0{l}_start" in chapter 0.
  static std::string StartEventName(int chapter, int level);
  // "Chapter0{c}_lvl0{l}_complete_{difficulty}" in every chapter.
  static std::string CompleteEventName(int chapter, int level);
};

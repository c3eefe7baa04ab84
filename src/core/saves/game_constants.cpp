/*
 * Builds the text keys under which progress is saved and reads or writes the values behind them.
 * Calls without a difficulty use the saved current one, so the same chapter and level numbers
 * reach different values once LevelType changes. The multipliers are a copy instead:
 * UpdateGameDifficulty must run again after a difficulty change for them to follow.
 */
#include "core/saves/game_constants.h"

#include "engine/core/game_object.h"
#include "engine/os/os.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"

namespace {
ELevelType Current() { return GameConstants::LevelType.Get(); }

// Chapter 2, level 3 gives "2_3_" and the difficulty name. The separators keep pairs apart:
// without them chapter 1 level 12 and chapter 11 level 2 would both start with "112".
std::string LevelKey(int chapterNum, int levelNum, ELevelType levelType) {
  return std::to_string(chapterNum) + "_" + std::to_string(levelNum) + "_" + LevelTypeName(levelType);
}

std::string ChapterKey(int chapterNum, ELevelType levelType) {
  return std::to_string(chapterNum) + "_" + LevelTypeName(levelType);
}
}  // namespace

void GameConstants::Awake() {
  // A second component removes its own object and returns before it can take over instance or
  // become persistent. Waking again as the held instance passes the check.
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

// These texts are the names of values already saved on a device, so changing a prefix, the order
// or a separator makes earlier progress read as its default.
std::string GameConstants::LevelUnlockedKey(int chapterNum, int levelNum, ELevelType levelType) {
  return "LevelUnlocked" + LevelKey(chapterNum, levelNum, levelType);
}
std::string GameConstants::LevelCompleteKey(int chapterNum, int levelNum, ELevelType levelType) {
  return "LevelComplete" + LevelKey(chapterNum, levelNum, levelType);
}
std::string GameConstants::ChapterUnlockedKey(int chapterNum, ELevelType levelType) {
  return "ChapterUnlocked" + ChapterKey(chapterNum, levelType);
}
// Differs from ChapterRewardKey only by "State" in the prefix; the two flags are stored and set
// independently.
std::string GameConstants::ChapterRewardStateKey(int chapterNum, ELevelType levelType) {
  return "LevelRewardUnlockedState" + ChapterKey(chapterNum, levelType);
}
std::string GameConstants::ChapterRewardKey(int chapterNum, ELevelType levelType) {
  return "LevelRewardUnlocked" + ChapterKey(chapterNum, levelType);
}
// Also the stem for the star and lose-count keys, which append "Star" and "LoseCount" to it.
std::string GameConstants::LevelScoreKey(int chapterNum, int levelNum, ELevelType levelType) {
  return "Chapter_" + std::to_string(chapterNum) + "_Level_" + std::to_string(levelNum) + "_" +
         LevelTypeName(levelType);
}
// Reads chapter and difficulty on each call, so the level chosen is remembered separately for
// every pair of them.
std::string GameConstants::CurrentLevelKey() {
  return "Chapter_" + std::to_string(CurrentChapter.Get()) + "_LevelType_" + LevelTypeName(Current());
}

bool GameConstants::GetLevelUnlocked(int c, int l) { return GetLevelUnlocked(c, l, Current()); }
bool GameConstants::GetLevelUnlocked(int c, int l, ELevelType t) {
  return ReadSavedBool(LevelUnlockedKey(c, l, t), false);
}
void GameConstants::SetLevelUnlocked(int c, int l) { SetLevelUnlocked(c, l, Current()); }
// Takes no value: the flag can only be turned on here, as with the other level and chapter flags
// below.
void GameConstants::SetLevelUnlocked(int c, int l, ELevelType t) {
  WriteSavedBool(LevelUnlockedKey(c, l, t), true, SaveMode::AtOnce);
}

bool GameConstants::GetLevelComplete(int c, int l) { return GetLevelComplete(c, l, Current()); }
bool GameConstants::GetLevelComplete(int c, int l, ELevelType t) {
  return ReadSavedBool(LevelCompleteKey(c, l, t), false);
}
void GameConstants::SetLevelComplete(int c, int l) { SetLevelComplete(c, l, Current()); }
void GameConstants::SetLevelComplete(int c, int l, ELevelType t) {
  WriteSavedBool(LevelCompleteKey(c, l, t), true, SaveMode::AtOnce);
}

bool GameConstants::GetChapterUnlocked(int c) { return GetChapterUnlocked(c, Current()); }
bool GameConstants::GetChapterUnlocked(int c, ELevelType t) {
  return ReadSavedBool(ChapterUnlockedKey(c, t), false);
}
void GameConstants::SetChapterUnlocked(int c) { SetChapterUnlocked(c, Current()); }
void GameConstants::SetChapterUnlocked(int c, ELevelType t) {
  WriteSavedBool(ChapterUnlockedKey(c, t), true, SaveMode::AtOnce);
}

bool GameConstants::GetChapterRewardState(int c, ELevelType t) {
  return ReadSavedBool(ChapterRewardStateKey(c, t), false);
}
void GameConstants::SetChapterRewardState(int c, ELevelType t) {
  WriteSavedBool(ChapterRewardStateKey(c, t), true, SaveMode::AtOnce);
}
bool GameConstants::GetChapterReward(int c, ELevelType t) {
  return ReadSavedBool(ChapterRewardKey(c, t), false);
}
void GameConstants::SetChapterReward(int c, ELevelType t) {
  WriteSavedBool(ChapterRewardKey(c, t), true, SaveMode::AtOnce);
}

int GameConstants::GetLevelScore(int c, int l) {
  return engine::Settings().GetInt(LevelScoreKey(c, l, Current()), 0);
}
// Overwrites the old score without comparing, so a caller that wants to keep the best must check
// first.
void GameConstants::SetLevelScore(int c, int l, int score) {
  engine::Settings().SetInt(LevelScoreKey(c, l, Current()), score);
  engine::Settings().Save();
}
int GameConstants::GetLevelStar(int c, int l) {
  return engine::Settings().GetInt(LevelScoreKey(c, l, Current()) + "Star", 0);
}
// Unlike SetLevelScore, this doesn't call Save itself, and neither does SetLevelLoseCount.
void GameConstants::SetLevelStar(int c, int l, int star) {
  engine::Settings().SetInt(LevelScoreKey(c, l, Current()) + "Star", star);
}
int GameConstants::GetLevelLoseCount(int c, int l) {
  return engine::Settings().GetInt(LevelScoreKey(c, l, Current()) + "LoseCount", 0);
}
void GameConstants::SetLevelLoseCount(int c, int l, int count) {
  engine::Settings().SetInt(LevelScoreKey(c, l, Current()) + "LoseCount", count);
}

void GameConstants::UpdateGameDifficulty() {
  struct Row {
    int health, punch, kick, weapon;
  };
  // Rows are picked by the numeric value of ELevelType, so their order must match the enum, with
  // values from 0 to 3. A value of 2 picks the hard row and sets all four multipliers to 4.
  static constexpr Row rows[] = {
      {easyHeathMultiplier, easyPunchMultiplier, easyKickMultiplier, easyWeaponMultiplier},
      {mediumHeathMultiplier, mediumPunchMultiplier, mediumKickMultiplier, mediumWeaponMultiplier},
      {hardHeathMultiplier, hardPunchMultiplier, hardKickMultiplier, hardWeaponMultiplier},
      {insaneHeathMultiplier, insanePunchMultiplier, insaneKickMultiplier, insaneWeaponMultiplier},
  };
  const Row& row = rows[static_cast<int>(Current())];
  curHealthMultiplier = row.health;
  curPunchMultiplier = row.punch;
  curKickMultiplier = row.kick;
  curWeaponMultiplier = row.weapon;
}

// The limit itself is not low-end: 2099 MB gives true, 2100 MB gives false.
bool GameConstants::isLowEndDevice() {
  const engine::Os* os = engine::Os::Current();
  return os && os->SystemMemoryMb() < lowEndMemoryMb;
}

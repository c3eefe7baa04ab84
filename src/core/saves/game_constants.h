#pragma once

#include <string>

#include "core/catalogue/card_type.h"
#include "core/saves/level_type.h"
#include "core/saves/saved_reward_queue.h"
#include "core/saves/saved_value.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"
#include "garage/reward_data.h"

// The game's facade over the settings store and the game-wide state screens hand to each other:
// one accessor per saved value (key, default, save at once or not), the hand-off statics (fresh in
// every world, as at each launch), the fight's tuning constants and the difficulty table.
class GameConstants : public engine::Component {
 public:
  // Screen ids: the screen a rewarded video pays, the garage view that is open, where the garage
  // was reached from.
  enum class AllScreens {
    CHAPTERSELECT = 0,
    LEVELSELECT = 1,
    GARAGE = 2,
    GARAGE_ACCESSORIES_SELECT = 3,
    GARAGE_CHARACTER_SELECT = 4,
    DAILYLOGIN = 5,
    MYSTERYBOX = 6,
    GAMEWON = 7,
    REVIVE = 8,
    NONE = 9
  };

  // The one live component; later ones destroy their own object.
  static inline engine::Handle<GameConstants> instance;
  void Awake() override;

  // Saved game-wide values.
  static constexpr SavedInt coins{"Coins", 25};
  static constexpr SavedInt gems{"gems", 20};
  static constexpr SavedLevelType LevelType{"ELevelType"};
  static constexpr SavedBool GameRated{"GameRated1", false};
  static constexpr SavedInt ChapterUnlockState{"ChapterUnlockState", -1};
  // The game only ever clears these two flags: any write stores 0, without an explicit save.
  static constexpr SavedBool tutorialInProgress{"tutorialInProgress", false, SaveMode::Later,
                                                SavedBool::Writes::AlwaysFalse};
  static constexpr SavedBool tutorialGarageUpgradeHandInProgress{
      "tutorialGarageUpgradeHandInProgress", false, SaveMode::Later, SavedBool::Writes::AlwaysFalse};
  // Any write stores 1 and saves at once.
  static constexpr SavedBool UpdatedMysteryBoxTime{"UpdatedMysteryBoxTime", false, SaveMode::AtOnce,
                                                   SavedBool::Writes::AlwaysTrue};
  static constexpr SavedString selectedHero{"selectedHero", ""};
  static constexpr SavedInt CurrentModelType{"currentModelType", 0};
  static constexpr SavedInt CurrentModelNumber{"currentModelNumber", 0};
  static constexpr SavedInt CurrentAccessoryType{"currentAccessoryType", 0};
  static constexpr SavedInt CurrentAccessoryNumber{"currentAccessoryNumber", 0};
  static constexpr SavedFloat SFXVolume{"SFXVolume", 1.0f};
  static constexpr SavedFloat MusicVolume{"MusicVolume", 1.0f};
  static constexpr SavedInt CurrentChapter{"CurrentChapter", 0};
  // Key of CurrentLevel: "Chapter_" {saved current chapter} "_LevelType_" {current difficulty}.
  static std::string CurrentLevelKey();
  // Level chosen in the saved current chapter on the current difficulty; the key follows both.
  static constexpr SavedInt CurrentLevel{&CurrentLevelKey, 1};
  static constexpr SavedInt BoostCount{"Boost", 3};
  static constexpr SavedInt WeaponCount{"Weapon", 3};
  static constexpr SavedString LastSavedSceneName{"LastSavedSceneName", "Level_0_1"};
  static constexpr SavedInt GameLaunchCounterReal{"GameLaunchCounterReal", 0};
  static constexpr SavedInt GameLaunchCounterAfterTutorial{"GameLaunchCounterAfterTutorial", 1};
  static constexpr SavedString Language{"Language", "English"};

  // Per-level and per-chapter values; without a difficulty the current one is used.
  static bool GetLevelUnlocked(int chapterNum, int levelNum);
  static bool GetLevelUnlocked(int chapterNum, int levelNum, ELevelType levelType);
  static void SetLevelUnlocked(int chapterNum, int levelNum);
  static void SetLevelUnlocked(int chapterNum, int levelNum, ELevelType levelType);
  static bool GetLevelComplete(int chapterNum, int levelNum);
  static bool GetLevelComplete(int chapterNum, int levelNum, ELevelType levelType);
  static void SetLevelComplete(int chapterNum, int levelNum);
  static void SetLevelComplete(int chapterNum, int levelNum, ELevelType levelType);
  static bool GetChapterUnlocked(int chapterNum);
  static bool GetChapterUnlocked(int chapterNum, ELevelType levelType);
  static void SetChapterUnlocked(int chapterNum);
  static void SetChapterUnlocked(int chapterNum, ELevelType levelType);
  static bool GetChapterRewardState(int chapterNum, ELevelType levelType);
  static void SetChapterRewardState(int chapterNum, ELevelType levelType);
  static bool GetChapterReward(int chapterNum, ELevelType levelType);
  static void SetChapterReward(int chapterNum, ELevelType levelType);
  static int GetLevelScore(int chapterNum, int levelNum);
  static void SetLevelScore(int chapterNum, int levelNum, int score);
  static int GetLevelStar(int chapterNum, int levelNum);
  static void SetLevelStar(int chapterNum, int levelNum, int star);
  static int GetLevelLoseCount(int chapterNum, int levelNum);
  static void SetLevelLoseCount(int chapterNum, int levelNum, int count);

  // Key texts, exposed for the records that keep their own values and for tests.
  static std::string LevelUnlockedKey(int chapterNum, int levelNum, ELevelType levelType);
  static std::string LevelCompleteKey(int chapterNum, int levelNum, ELevelType levelType);
  static std::string ChapterUnlockedKey(int chapterNum, ELevelType levelType);
  static std::string ChapterRewardStateKey(int chapterNum, ELevelType levelType);
  static std::string ChapterRewardKey(int chapterNum, ELevelType levelType);
  static std::string LevelScoreKey(int chapterNum, int levelNum, ELevelType levelType);

  // Copies the current difficulty's row into the four current multipliers.
  static void UpdateGameDifficulty();
  // Memory below which the device counts as low-end, in MB.
  static constexpr int lowEndMemoryMb = 2100;
  // True when the machine has less memory than lowEndMemoryMb; without an OS service it is not low-end.
  static bool isLowEndDevice();

  // Difficulty multipliers in play; they start at the EASY row so no enemy is ever made with 0 hit points.
  static inline engine::PerWorld<int> curHealthMultiplier{1};
  static inline engine::PerWorld<int> curPunchMultiplier{1};
  static inline engine::PerWorld<int> curKickMultiplier{1};
  static inline engine::PerWorld<int> curWeaponMultiplier{1};
  static constexpr int easyHeathMultiplier = 1, easyPunchMultiplier = 1, easyKickMultiplier = 1,
                       easyWeaponMultiplier = 1;
  static constexpr int mediumHeathMultiplier = 2, mediumPunchMultiplier = 2, mediumKickMultiplier = 2,
                       mediumWeaponMultiplier = 2;
  static constexpr int hardHeathMultiplier = 4, hardPunchMultiplier = 4, hardKickMultiplier = 4,
                       hardWeaponMultiplier = 4;
  static constexpr int insaneHeathMultiplier = 8, insanePunchMultiplier = 8, insaneKickMultiplier = 8,
                       insaneWeaponMultiplier = 8;

  // Hand-off statics.
  static inline engine::PerWorld<std::string> someSceneToTheReward{"ChapterSelect"};
  static inline engine::PerWorld<bool> showButtons{false};
  static inline engine::PerWorld<std::string> someSceneToTheStore{""};
  static inline engine::PerWorld<std::string> storeType{"coins"};
  static inline engine::PerWorld<int> TempModelNumber{-1};
  static inline engine::PerWorld<ECardType> TempModelType{ECardType::None};
  static inline engine::PerWorld<bool> watchingAdForWeapon{false};
  static inline engine::PerWorld<bool> watchingAdForRage{false};
  static inline engine::PerWorld<bool> levelCompleted{false};
  static inline engine::PerWorld<int> lastPlayedLevel{0};
  static inline engine::PerWorld<int> lastPlayedLevelStarCount{0};
  static inline engine::PerWorld<AllScreens> comingFromScreen{AllScreens::CHAPTERSELECT};
  static inline engine::PerWorld<AllScreens> selectedScreen{AllScreens::CHAPTERSELECT};
  static inline engine::PerWorld<AllScreens> currentScene{AllScreens::NONE};
  static inline engine::PerWorld<bool> gotStartUpBoost{false};
  // The pending-reward queue, head first, kept in the store (written through Credit).
  static constexpr SavedRewardQueue RewardData{"PendingRewards"};

  // Tuning of the fight and the level-start panel.
  static constexpr int numberOfHitsForBoost = 20;
  static constexpr float rageDepletionRate = 0.003f;
  static constexpr float boostUpTimeInSec = 10.0f;
  static constexpr int boostPowerUpMultiplier = 2;
  static constexpr int gemsCostForRage = 3;
  static constexpr int gemsCostForWeapon = 1;
  static constexpr int levelToLoseForUpgradePopup = 2;
};

/*
 * Runs one level from its preparation to its result. Counted enemies raise the maximum score, and
 * CalculateRealtimeScore measures the current score against it to drive the star display. WinLevel
 * and LoseLevel both end the level through gameOver, which Update reads to keep the in-game
 * controls hidden. Results are stored through GameConstants, while the hub, audio and ads are used
 * only when they exist.
 */
#include "core/flow/game_manager.h"

#include <algorithm>
#include <string>

#include "combat/pickups/collectable_coin.h"
#include "core/audio/audio_manager.h"
#include "core/catalogue/inventory.h"
#include "core/developer/developer_mode.h"
#include "core/flow/level_load.h"
#include "core/flow/loading.h"
#include "core/flow/score_manager.h"
#include "core/online/ads_manager.h"
#include "core/online/events_helper.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"

void GameManager::Awake() {
  instance = this;
  gameObject().AddComponent<ScoreManager>();
}

void GameManager::Start() {
  // The loading screen survives scene loads, so it would stay over the level if it were not
  // destroyed here.
  if (Loading* loading = Loading::instance.Get()) engine::Destroy(&loading->gameObject());
  // The level's pool of coins, coin bundles, hit effects and broken crates.
  if (const Inventory* catalogue = Inventory::instance.Get())
    engine::Templates::Instantiate(catalogue->objectPool);
  GameConstants::UpdateGameDifficulty();
  EventsHelper::LogEventOnce(StartEventName(thisChapterNumber, thisLevelNumber));
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayMusic(AudioManager::AllMusics::INGAME);
  if (AdsManager* ads = AdsManager::instance.Get()) ads->RequestRewardedAd();
}

void GameManager::Update() {
  if (UIManager* hub = UIManager::instance.Get(); hub && gameOver) {
    hub->ShowInGameControls(false);
    if (hub->joysticCanvas) hub->joysticCanvas->SetActive(false);
  }
  if (DeveloperMode::enabled() && engine::Input::GetKeyDown(engine::Key::W))
    StartCoroutine(LevelLoad::Run(thisChapterNumber, thisLevelNumber), "Reload");
}

namespace {
void NormalMusicSpeed() {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->UpdateMusicSpeed(1);
}
}  // namespace

int GameManager::StarsForScore(int finalScore, int maximum) {
  // Widened so that the products cannot overflow: a 32-bit score above about 21.4 million would
  // not survive the multiplication by 100.
  const long long s = finalScore, m = maximum;
  // With a maximum of 1000, 660 earns 3 stars, 659 and 330 earn 2, and 329 earns 1. A maximum of 0
  // with a score of 0 earns 3, since 0 >= 0.
  if (s * 100 >= m * 66) return 3;
  return s * 100 >= m * 33 ? 2 : 1;
}

int GameManager::StarsForRemainingShare(float remaining) {
  // A smaller share is better: 700 of 1000 points leaves 0.3 for 3 stars, 500 leaves 0.5 for 2,
  // 100 leaves 0.9 for 1, and no points leaves 1.0 for 0. Unlike StarsForScore, this estimate can
  // therefore be 0.
  if (remaining < 0.33f) return 3;
  if (remaining < 0.66f) return 2;
  return remaining < 1.0f ? 1 : 0;
}

std::string GameManager::StartEventName(int chapter, int level) {
  if (chapter == 0) return "tutorial_0" + std::to_string(level) + "_start";
  // The zeros are literal text, not padding: level 5 gives "_lvl05" and level 10 gives "_lvl010".
  return "Chapter0" + std::to_string(chapter) + "_lvl0" + std::to_string(level) + "_start_" +
         LevelTypeName(GameConstants::LevelType.Get());
}

std::string GameManager::CompleteEventName(int chapter, int level) {
  return "Chapter0" + std::to_string(chapter) + "_lvl0" + std::to_string(level) + "_complete_" +
         LevelTypeName(GameConstants::LevelType.Get());
}

void GameManager::CalculateMaximumPossibleScoreForLevel(int count) {
  // Counts add up over calls: 3 enemies and then 2 more make a maximum of 500.
  enemyCountTotal += count;
  maxPossibleScore = enemyCountTotal * 100;
}

void GameManager::CalculateRealtimeScore() {
  // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined when
  // its bounds are reversed.
  score = std::clamp(score, 0, std::max(0, maxPossibleScore));
  // Before any enemy is counted there is no share to speak of; the estimate stays as it is.
  if (maxPossibleScore <= 0) return;
  const float remaining = 1.0f - static_cast<float>(score) / static_cast<float>(maxPossibleScore);
  UIGame* hud = UIManager::instance ? UIManager::instance->GameUI() : nullptr;
  if (hud) hud->UpdateStarsOverlay(remaining);
  currentStarCount = StarsForRemainingShare(remaining);
  // lastScore and lastStarsCount still hold the previous call's values here; updating them earlier
  // would leave the HUD nothing to compare with.
  if (hud) {
    if (remaining <= 0 || remaining >= lastScore) hud->StarsAnimation(currentStarCount, true);
    hud->StarsAnimation(currentStarCount, remaining <= lastScore);
    hud->UpdateDirectStars(currentStarCount, lastStarsCount);
  }
  lastStarsCount = StarsForRemainingShare(remaining);
  // Stores the share still missing, not the score. Its initial 3.0 lies above any possible share,
  // so the first call counts as an improvement.
  lastScore = remaining;
}

void GameManager::WinLevel() {
  if (gameOver) return;
  // Set before the remaining steps, so a repeated call returns at once and the result is settled a
  // single time.
  gameOver = true;
  NormalMusicSpeed();
  CollectableCoin::CollectAll();
  if (UIManager* hub = UIManager::instance.Get()) {
    hub->UpdateCoins();
    hub->UpdateGems();
    hub->UpdateWinScreen();
  }
  if (GameConstants::GetLevelScore(thisChapterNumber, thisLevelNumber) < score)
    GameConstants::SetLevelScore(thisChapterNumber, thisLevelNumber, score);
  const int earned = StarsForScore(score, maxPossibleScore);
  // Fewer than 3 stars are stored only when they beat the saved number: 2 replaces 1, but 1 does
  // not replace 2.
  if (earned == 3 || GameConstants::GetLevelStar(thisChapterNumber, thisLevelNumber) < earned)
    GameConstants::SetLevelStar(thisChapterNumber, thisLevelNumber, earned);
  // The returning stars always come from this level, even when a weaker result stored nothing.
  GameConstants::lastPlayedLevelStarCount = GameConstants::GetLevelStar(thisChapterNumber, thisLevelNumber);
  engine::Log::Info("game win");
  // A tutorial win leaves this flag as it was.
  if (thisChapterNumber != 0) GameConstants::levelCompleted = true;
  GameConstants::SetLevelUnlocked(chapterToUnlockOnWin, levelToUnlockOnWin);
  GameConstants::SetLevelComplete(thisChapterNumber, thisLevelNumber);
  EventsHelper::LogEventOnce(CompleteEventName(thisChapterNumber, thisLevelNumber));
}

void GameManager::LoseLevel() {
  if (gameOver) return;
  NormalMusicSpeed();
  engine::Log::Info("level lose called");
  int count = GameConstants::GetLevelLoseCount(thisChapterNumber, thisLevelNumber) + 1;
  GameConstants::SetLevelLoseCount(thisChapterNumber, thisLevelNumber, count);
  if (count >= GameConstants::levelToLoseForUpgradePopup) {
    engine::Log::Info("Showing upgrade popup");
    // Starting again from 0 means the popup needs a full run of losses before it returns.
    GameConstants::SetLevelLoseCount(thisChapterNumber, thisLevelNumber, 0);
    if (UIManager* hub = UIManager::instance.Get()) hub->UpdateLoseScreen();
  }
  gameOver = true;
}

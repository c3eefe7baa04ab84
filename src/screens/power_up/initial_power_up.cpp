/*
 * Offers a weapon or a boost before a level begins and turns the player's choice into the start of
 * play. Enabling the panel first lets a waiting story dialog go ahead; otherwise it slows time and
 * schedules StartGame. Once an item is taken from stock, bought or earned by a video, or the
 * shortage page is left, StartGame puts back the time scale, HUD, controls, enemies and held
 * dialogs. GameStarted follows after a short delay and marks the level as started. Stock, gems and
 * the video flags live in GameConstants, not in the panel.
 */
#include "screens/power_up/initial_power_up.h"

#include <algorithm>

#include <string>

#include "combat/enemies/enemy_ai.h"
#include "combat/hero/player_combat.h"
#include "combat/weapons/weapon_pickup.h"
#include "core/audio/audio_manager.h"
#include "core/catalogue/inventory.h"
#include "core/flow/game_manager.h"
#include "core/online/ads_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/story/dialog_trigger.h"

namespace {
// An empty handle is skipped without a log entry, so a layout may leave labels out.
void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (engine::UiText* t = text.Get()) t->SetText(value);
}
void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}
void ShowHud(bool show) {
  if (UIManager* hub = UIManager::instance.Get())
    if (UIGame* hud = hub->GameUI()) hud->ToggleGameObject(show);
}
void ShowControls(bool show) {
  if (UIManager* hub = UIManager::instance.Get()) hub->ShowInGameControls(show);
}
}  // namespace

// Invoke and CancelInvoke name StartGame and GameStarted by string, so a name changed here has to
// change in those calls as well.
void InitialPowerUp::RegisterMethods(engine::MethodTable& m) {
  m.Add("UseWeapon", &InitialPowerUp::UseWeapon);
  m.Add("UseBoost", &InitialPowerUp::UseBoost);
  m.Add("BuyWeaponWithGems", &InitialPowerUp::BuyWeaponWithGems);
  m.Add("BuyRageWithGems", &InitialPowerUp::BuyRageWithGems);
  m.Add("WatchAdForWeapon", &InitialPowerUp::WatchAdForWeapon);
  m.Add("WatchAdForRage", &InitialPowerUp::WatchAdForRage);
  m.Add("AdSuccessForWeapon", &InitialPowerUp::AdSuccessForWeapon);
  m.Add("AdSuccessForRage", &InitialPowerUp::AdSuccessForRage);
  m.Add("ExitNotEnough", &InitialPowerUp::ExitNotEnough);
  m.Add("StartGame", &InitialPowerUp::StartGame);
  m.Add("GameStarted", &InitialPowerUp::GameStarted);
  m.Add("UpdateCoinGem", &InitialPowerUp::UpdateCoinGem);
}

void InitialPowerUp::Awake() {
  using Target = AdsManager::RewardTarget;
  AdsManager::RegisterRewardHandler(Target::PowerUpWeapon, *this, [this] { AdSuccessForWeapon(); });
  AdsManager::RegisterRewardHandler(Target::PowerUpRage, *this, [this] { AdSuccessForRage(); });
}

void InitialPowerUp::OnEnable() {
  // The interface coming back from the store finds the shortage page as it was left.
  if (store_.underWay()) return;
  if (HoldBackDialogs()) return;
  Show(coinGemObject, false);
  Show(notEnoughWeapon, false);
  Show(notEnoughRage, false);
  Show(weaponButton, true);
  Show(rageButton, true);
  WriteLabels();
  GameManager* level = GameManager::instance.Get();
  if (!level) return engine::Log::Error("power-up panel: no level controller");
  // Chapter 0 leaves before slow motion and the timer are set up, and raises gameStarted directly
  // instead of waiting for GameStarted.
  if (level->thisChapterNumber == 0) {
    gameObject().SetActive(false);
    level->gameStarted = true;
    return;
  }
  level->gameStarted = false;
  ShowControls(false);
  engine::Time::SetTimeScale(kSlowMotion);
  // The delay counts game seconds: at a scale of 0.6, 1 game second lasts about 1.67 real seconds,
  // which is the time the player has to choose.
  Invoke("StartGame", kAutoStartSeconds);
}

bool InitialPowerUp::HoldBackDialogs() {
  // Triggers held back by an earlier enable stay in the list, so play starting lets them fire too.
  for (DialogTrigger* trigger : engine::World::Current().FindObjectsOfType<DialogTrigger>()) {
    // The panel can be enabled more than once in a level, so a trigger already in the list is not
    // added again.
    const bool known = std::any_of(allDialogs.begin(), allDialogs.end(),
                                   [trigger](const auto& held) { return held.Get() == trigger; });
    if (!known) allDialogs.emplace_back(trigger);
  }
  for (const engine::Handle<DialogTrigger>& held : allDialogs) {
    DialogTrigger* trigger = held.Get();
    // A dialog read through before its trigger hid itself is over: it holds nothing back.
    if (!trigger || !trigger->gameObject().activeInHierarchy() || trigger->Played()) continue;
    // This test comes before the trigger is switched off, so the dialog that goes first keeps its
    // trigger active. With a plain trigger A listed before an overlay trigger B, A is switched
    // off, B stays on and the panel closes itself; on a later enable B has played and is passed
    // over.
    if (trigger->createBlackOverlayBeforeStory) {
      // Enemies stay idle through the dialog until StartGame turns their AI on again.
      ActivateAllEnemies(false);
      gameObject().SetActive(false);
      return true;
    }
    trigger->gameObject().SetActive(false);
  }
  return false;
}

void InitialPowerUp::Start() {
  if (AudioManager* audio = AudioManager::instance.Get()) {
    audio->PlayMusic(AudioManager::AllMusics::MAINMENU);
    audio->PlayMusic(AudioManager::AllMusics::INGAME);
  }
}

void InitialPowerUp::WriteLabels() {
  UpdateCoinGem();
  SetText(weaponCountText, "x" + std::to_string(GameConstants::WeaponCount.Get()));
  SetText(boostCountText, "x" + std::to_string(GameConstants::BoostCount.Get()));
  SetText(rageCostText, std::to_string(GameConstants::gemsCostForRage));
  SetText(weaponCostText, std::to_string(GameConstants::gemsCostForWeapon));
}

void InitialPowerUp::UpdateCoinGem() {
  for (const auto* text : {&coinTextElement1, &coinTextElement2})
    SetText(*text, std::to_string(GameConstants::coins.Get()));
  for (const auto* text : {&gemsTextElement1, &gemsTextElement2})
    SetText(*text, std::to_string(GameConstants::gems.Get()));
}

void InitialPowerUp::UseWeapon() {
  if (GameConstants::WeaponCount <= 0) return ShowShortage(notEnoughWeapon.Get());
  // Play starts whether or not a weapon was given: from a stock of 3, success leaves 2 and failure
  // leaves 3.
  if (GetWeapon()) GameConstants::WeaponCount -= 1;
  StartGame();
}

void InitialPowerUp::UseBoost() {
  if (GameConstants::BoostCount <= 0) return ShowShortage(notEnoughRage.Get());
  // GetBoost only raises a flag and cannot fail, so the stock is lowered without waiting for a
  // result, unlike in UseWeapon.
  GameConstants::BoostCount -= 1;
  GetBoost();
  StartGame();
}

void InitialPowerUp::ShowShortage(engine::GameObject* page) {
  ShowHud(false);
  Show(coinGemObject, true);
  // Time stands still from here on, so leaving the page has to go through StartGame, which sets
  // the scale back to 1.
  engine::Time::SetTimeScale(0);
  CancelInvoke("StartGame");
  Show(weaponButton, false);
  Show(rageButton, false);
  if (page) page->SetActive(true);
}

bool InitialPowerUp::GetWeapon() {
  const Inventory* inventory = Inventory::instance.Get();
  PlayerCombat* hero = engine::World::Current().FindObjectOfType<PlayerCombat>();
  if (!inventory || inventory->allWeapons.empty() || !hero) {
    engine::Log::Error("power-up panel: no hero or no weapon to give; nothing is taken for it");
    return false;
  }
  // The upper bound is exclusive: with 5 weapons the pick runs from 0 to 4. An empty list was
  // turned away above because it has no valid index.
  const int pick = engine::Random::Range(0, static_cast<int>(inventory->allWeapons.size()));
  const std::string& name = inventory->allWeapons[static_cast<size_t>(pick)];
  // The weapon comes from a copy of its pick-up beside the hero; the copy goes again at once.
  engine::GameObject* copy =
      engine::Templates::Instantiate(name, hero->transform().position() + engine::Vector3{-0.2f, 0, 0});
  // A failed copy, a copy without a WeaponPickup and a pick-up without a weapon all end with given
  // false, so callers take nothing from the player.
  WeaponPickup* pickUp = copy ? copy->GetComponent<WeaponPickup>() : nullptr;
  const bool given = pickUp && pickUp->weapon;
  if (given) pickUp->GiveWeaponToPlayer(hero->gameObject());
  if (copy) engine::Destroy(copy);
  if (!given)
    engine::Log::Error(engine::Str("power-up panel: \"", name, "\" gave no weapon; nothing is taken for it"));
  return given;
}

void InitialPowerUp::GetBoost() { GameConstants::gotStartUpBoost = true; }

void InitialPowerUp::BuyWeaponWithGems() {
  // Gems equal to the price are enough: at a price of 5, 5 gems buy the weapon and leave 0, while
  // 4 lead to the store and play does not start yet.
  if (GameConstants::gems < GameConstants::gemsCostForWeapon) {
    store_.Begin("gems", "win", nullptr);
    return;
  }
  if (GetWeapon()) GameConstants::gems -= GameConstants::gemsCostForWeapon;
  StartGame();
}

void InitialPowerUp::BuyRageWithGems() {
  if (GameConstants::gems < GameConstants::gemsCostForRage) {
    store_.Begin("gems", "win", nullptr);
    return;
  }
  GameConstants::gems -= GameConstants::gemsCostForRage;
  GetBoost();
  StartGame();
}

// Raising one flag lowers the other, so at most one item is marked as awaited. When no video
// starts the flag drops again and the shortage page stays open for another choice.
void InitialPowerUp::WatchAdForWeapon() {
  GameConstants::watchingAdForWeapon = true;
  GameConstants::watchingAdForRage = false;
  AdsManager* ads = AdsManager::instance.Get();
  if (ads && ads->showRewardedAdVideo()) return;
  engine::Log::Warning("power-up panel: no video to show");
  GameConstants::watchingAdForWeapon = false;
}

void InitialPowerUp::WatchAdForRage() {
  GameConstants::watchingAdForRage = true;
  GameConstants::watchingAdForWeapon = false;
  AdsManager* ads = AdsManager::instance.Get();
  if (ads && ads->showRewardedAdVideo()) return;
  engine::Log::Warning("power-up panel: no video to show");
  GameConstants::watchingAdForRage = false;
}

void InitialPowerUp::AdSuccessForWeapon() {
  GameConstants::watchingAdForWeapon = false;
  // The result is not needed here: no stock or gems were spent, and play starts even when no
  // weapon could be given.
  GetWeapon();
  StartGame();
}

void InitialPowerUp::AdSuccessForRage() {
  GameConstants::watchingAdForRage = false;
  GetBoost();
  StartGame();
}

void InitialPowerUp::ExitNotEnough() { StartGame(); }

// Reached from the timer, a button or a granted item, so it has to work from slow motion as well
// as from stopped time.
void InitialPowerUp::StartGame() {
  // This also counts game time. The scale becomes 1 further down, so the 0.5 seconds pass in real
  // time; at a scale of 0 the call would never come due.
  Invoke("GameStarted", kGameStartedDelay);
  ActivateAllEnemies(true);
  // A choice made before the timer ran out leaves its call pending, and that call would start play
  // a second time.
  CancelInvoke("StartGame");
  engine::Time::SetTimeScale(1);
  gameObject().SetActive(false);
  Show(coinGemObject, false);
  ShowHud(true);
  ShowControls(true);
  // The list also holds triggers from earlier enables; those destroyed since then give a null
  // handle and are skipped.
  for (const engine::Handle<DialogTrigger>& held : allDialogs)
    if (DialogTrigger* trigger = held.Get()) trigger->gameObject().SetActive(true);
}

void InitialPowerUp::GameStarted() {
  if (GameManager* level = GameManager::instance.Get()) level->gameStarted = true;
}

void InitialPowerUp::ActivateAllEnemies(bool activate) {
  // Only enemies found at this moment are switched; one spawned later keeps the enableAI value it
  // comes with.
  for (EnemyAI* enemy : engine::World::Current().FindObjectsOfType<EnemyAI>()) enemy->enableAI = activate;
}

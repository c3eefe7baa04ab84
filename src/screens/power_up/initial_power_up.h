#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "screens/level_end/store_detour.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class DialogTrigger;

// The level-start power-up panel: the level opens in slow motion (time scale 0.6) with an offer of a
// weapon or a rage boost from the saved stock; play starts by itself after one second of game time.
// With an empty stock a shortage page stops time and offers the item for gems or a rewarded video.
// The tutorial chapter skips the panel. Enabling the panel starts the offer.
class InitialPowerUp : public engine::Component {
 public:
  static constexpr float kSlowMotion = 0.6f;
  static constexpr float kAutoStartSeconds = 1;     // game seconds
  static constexpr float kGameStartedDelay = 0.5f;  // game seconds from the start to gameStarted

  engine::Handle<engine::UiText> coinTextElement1, coinTextElement2, gemsTextElement1, gemsTextElement2;
  engine::Handle<engine::GameObject> coinGemObject;  // the totals, shown on the shortage pages
  engine::Handle<engine::UiText> weaponCountText, boostCountText;
  engine::Handle<engine::GameObject> rageButton, weaponButton;
  engine::Handle<engine::GameObject> notEnoughWeapon, notEnoughRage;
  engine::Handle<engine::UiText> rageCostText, weaponCostText;
  // The story triggers the panel held back when it was enabled; play starting lets them fire again.
  std::vector<engine::Handle<DialogTrigger>> allDialogs;

  static void RegisterMethods(engine::MethodTable& m);
  // Registers for the rewarded video's weapon and rage rewards.
  void Awake() override;
  // The offer: slow motion and the auto start, or, in the tutorial chapter, play at once. A
  // level-start story dialog goes first: the panel then waits, off, for the dialog's end.
  void OnEnable() override;
  // Once per level: the in-level music from its beginning.
  void Start() override;

  // Takes an offer from the stock; an empty stock opens the shortage page. The stock is lowered only
  // when the item was really given.
  void UseWeapon();
  void UseBoost();
  // Pays with gems, or goes to the store when the gems do not reach the price.
  void BuyWeaponWithGems();
  void BuyRageWithGems();
  // Asks for a rewarded video for the item (clearing any flag left by an earlier request).
  void WatchAdForWeapon();
  void WatchAdForRage();
  // The video paid out: grants the item.
  void AdSuccessForWeapon();
  void AdSuccessForRage();
  // Leaves the shortage page without an item.
  void ExitNotEnough();
  // Starts play: enemies on, time scale 1, the HUD and controls shown, the panel closed.
  void StartGame();
  // The level controller's gameStarted := true.
  void GameStarted();
  // Writes the saved coins and gems into the panel's totals.
  void UpdateCoinGem();
  // Switches the AI of every enemy in the scene.
  void ActivateAllEnemies(bool activate);

 private:
  // Holds back the scene's story triggers; true when a level-start dialog is to play first.
  bool HoldBackDialogs();
  void ShowShortage(engine::GameObject* page);
  // Gives the hero a random weapon of the catalogue; false (logged) when there is no hero or weapon.
  bool GetWeapon();
  void GetBoost();
  void WriteLabels();

  StoreDetour store_;
};

/*
 * Keeps one catalogue object alive across scenes, draws locked accessories, marks cards as seen
 * and settles what a breaking crate leaves behind. Reward places the debris and plays the sound
 * before it rolls for loot, so both happen even where no loot is allowed. The weapon share of the
 * roll goes to DropWeapon, which picks a kind and finds its template through pickUpNames.
 */
#include "core/catalogue/inventory.h"

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/object_pool.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"

void Inventory::Awake() {
  // A second catalogue destroys its own object and returns before touching instance, so the handle
  // keeps pointing at the first one.
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void Inventory::Start() {
  engine::Screen::SetTargetFrameRate(30);
  // Multiplying before dividing matters in integer arithmetic: 1920 * 8 / 10 is 1536, while 8 / 10
  // on its own would be 0.
  engine::Screen::SetResolution(engine::Screen::width() * 8 / 10, engine::Screen::height() * 8 / 10);
}

// Rebuilds the candidate list on each call and clears the last reward first, so a failed draw
// leaves no stale card behind. Drawing does not unlock the card; until something else does, it can
// be drawn again.
std::shared_ptr<const ::AccessoryData> Inventory::DrawLocked(ECardType type) {
  tempAccessoryData.clear();
  rewardAccessoryData = nullptr;
  for (const auto& card : accessoryData.Of(type))
    if (!card->AccessoryUnlocked()) tempAccessoryData.push_back(card);
  if (tempAccessoryData.empty()) return nullptr;
  // The upper bound has to be exclusive: with 3 locked cards the index is 0, 1 or 2.
  randomValue = engine::Random::Range(0, static_cast<int>(tempAccessoryData.size()));
  rewardAccessoryData = tempAccessoryData[static_cast<size_t>(randomValue)];
  return rewardAccessoryData;
}

std::shared_ptr<const ::AccessoryData> Inventory::GetRandomLockedCommonAccessory() {
  return DrawLocked(ECardType::Common);
}
std::shared_ptr<const ::AccessoryData> Inventory::GetRandomLockedEpicAccessory() {
  return DrawLocked(ECardType::Epic);
}
std::shared_ptr<const ::AccessoryData> Inventory::GetRandomLockedRareAccessory() {
  return DrawLocked(ECardType::Rare);
}

// A true flag means "seen", which is why turning the badges off writes true. Locked cards are
// skipped and keep their flag as it is.
void Inventory::TurnOffAllModelNotification() {
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare})
    for (const auto& card : modelData.Of(type))
      if (card->ModelUnlocked()) card->SetModelNotification(true);
}

void Inventory::TurnOffAllAccessoryNotification() {
  for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare})
    for (const auto& card : accessoryData.Of(type))
      if (card->AccessoryUnlocked()) card->SetAccessoryNotificaton(true);
}

std::string Inventory::GetPickUpNameFromCurrentWeapon(std::string_view weaponName) const {
  // The map's transparent comparator allows a lookup by string_view without building a
  // std::string.
  auto it = pickUpNames.find(weaponName);
  return it == pickUpNames.end() ? std::string() : it->second;
}

// Leaves obj itself in place; hiding or removing the crate is up to the caller.
engine::GameObject* Inventory::Reward(engine::GameObject* obj) {
  if (!obj) return nullptr;
  const engine::Vector3 at = obj->transform().position();
  engine::GameObject* debris = BrokenCrateAt(at, obj->transform().rotation());
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::WOODCRATE_DESTROY);
  // Crates only break in levels; without a level controller there is no chapter to drop loot in.
  if (!GameManager::instance || GameManager::instance->thisChapterNumber == 0) return debris;
  // The thresholds are cumulative over a roll of 0 to 99: 0-29 life, 30-59 coins, 60-89 weapon,
  // 90-99 gems. A roll of 60 fails the second test and drops a weapon.
  const int r = engine::Random::Range(0, 100);
  if (r < 30) {
    engine::Templates::Instantiate(life, at + engine::Vector3::up());
    engine::Log::Info("Dropped life");
  } else if (r < 60) {
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* coinObject =
          ObjectPool::instance ? ObjectPool::instance->InstantiateCoinFromPool() : nullptr;
      // A coin the pool cannot supply is skipped, so fewer than five may appear, and none at all
      // without a pool.
      if (!coinObject) continue;
      coinObject->transform().SetPosition(at);
      engine::Log::Info("Dropped coin");
    }
  } else if (r < 90) {
    DropWeapon(*obj);
  } else {
    for (int i = 0; i < 2; ++i) {
      if (engine::Templates::Instantiate(gem, at)) engine::Log::Info("Dropped gem");
    }
  }
  return debris;
}

// The template is used only when there is no pool; if a pool exists but returns nothing, there is
// no debris and the result is null.
engine::GameObject* Inventory::BrokenCrateAt(engine::Vector3 at, engine::Quaternion rotation) const {
  // The level's pool holds broken crates that clear themselves away; reused, they never pile up.
  engine::GameObject* debris = ObjectPool::instance
                                   ? ObjectPool::instance->InstantiateFromPool("DestroyedCrate")
                                   : engine::Templates::Instantiate(destroyedCrate);
  if (debris) {
    debris->transform().SetPosition(at);
    debris->transform().SetRotation(rotation);
  }
  return debris;
}

void Inventory::DropWeapon(engine::GameObject& crate) {
  // Firearms stay out of crates until chapter 2 level 6 has a star on the current difficulty.
  const bool gunsLocked = GameConstants::GetLevelStar(2, 6) <= 0;
  auto isGun = [](std::string_view kind) {
    return kind == "Gun" || kind == "Revolver" || kind == "WW2_Pistol";
  };
  std::string_view kind;
  do {
    // Starting at 1 leaves out "None", and 15 is the table's size. A rejected kind is drawn again,
    // so the permitted kinds keep equal odds.
    kind = crateWeaponKinds[static_cast<size_t>(engine::Random::Range(1, 15))];
  } while (gunsLocked && isGun(kind));
  const std::string pickUp = GetPickUpNameFromCurrentWeapon(kind);
  // A kind without a mapping, or with a name that matches no template, costs the player the drop:
  // nothing else is rolled in its place.
  if (pickUp.empty() || !engine::Templates::Exists(pickUp)) {
    engine::Log::Warning(engine::Str("no pick-up template for weapon ", kind, "; crate drops no weapon"));
    return;
  }
  engine::GameObject* dropped = engine::Templates::Instantiate(pickUp, crate.transform().position());
  if (dropped) engine::Log::Info("Dropped weapon " + dropped->name);
}

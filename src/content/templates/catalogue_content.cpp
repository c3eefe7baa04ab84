/*
 * Turns a catalogue into shared data assets and object templates, then builds the inventory object
 * from those assets. Heroes and accessories are registered under the prefab names on their cards,
 * and their builders run when a template is instantiated. Registration has to come before
 * CreateInventory, which passes over an asset that does not load and leaves that part of the
 * inventory unfilled.
 */
#include "content/templates/catalogue_content.h"

#include <memory>

#include "combat/units/physics_layers.h"
#include "content/data/catalogue_loader.h"
#include "content/templates/loot_content.h"
#include "content/templates/pick_up_content.h"
#include "content/templates/primitive_part.h"
#include "core/developer/coin_developer_key.h"
#include "core/catalogue/hero_customise.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/catalogue/inventory.h"
#include "core/catalogue/item.h"
#include "core/flow/object_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/templates.h"

namespace content {
namespace {

// The root, with a chain of joints down to the head anchor, deep enough for accessories that
// climb four levels up from it.
engine::GameObject* BuildHero(const HeroDef& def) {
  engine::GameObject* root = engine::GameObject::Create(def.card.modelPrefab);
  root->tag = "Player";
  root->layer = PhysicsLayers::kHero;
  engine::GameObject* joint = root;
  // Each joint becomes the parent of the next, so the heights add up: the head anchor ends 1.0 +
  // 0.3 + 0.4 + 0.15 = 1.85 above the root. Four levels up from it is the root itself, so removing
  // a joint would shorten that climb.
  const std::pair<const char*, float> joints[] = {
      {"Hips", 1.0f}, {"Spine", 0.3f}, {"Neck", 0.4f}, {kHeadParentName, 0.15f}};
  for (const auto& [name, height] : joints) {
    joint = engine::GameObject::Create(name, joint);
    joint->transform().SetLocalPosition({0, height, 0});
  }
  auto* upgrade = root->AddComponent<HeroUpgrade>();
  upgrade->description = def.description;
  upgrade->myHeroInfo = def.info;
  upgrade->avatar = def.avatar;
  // After the loop, joint is the last one made, the head anchor; a joint added to the end of the
  // list would take its place.
  root->AddComponent<HeroCustomise>()->headParent = joint;
  return root;
}

engine::GameObject* BuildAccessory(const AccessoryDef& def) {
  engine::GameObject* root = engine::GameObject::Create(def.card.accessoryPrefab);
  auto* item = root->AddComponent<Item>();
  item->itemInfo.equipArea = def.equipArea;
  item->itemInfo.unlockCost = def.card.accessoryCost;
  for (const AccessoryPart& part : def.parts)
    AddPrimitivePart(*root, PrimitiveKindOf(part.look.shape), part.look.size, part.look.colour, part.at, part.turn);
  return root;
}

void RegisterPool() {
  engine::Templates::Get().Register(kObjectPoolTemplate, [] {
    engine::GameObject* root = engine::GameObject::Create(kObjectPoolTemplate);
    auto* pool = root->AddComponent<ObjectPool>();
    pool->objPrefab = kCoinTemplate;
    pool->enemyCoinObject = kEnemyCoinTemplate;
    pool->objPrefabHitEffect = kHitEffectTemplate;
    pool->destroyedCrate = kDestroyedCrateTemplate;
    pool->suicideBomb = kSuicideBombTemplate;
    root->AddComponent<CoinDeveloperKey>();
    return root;
  });
  // The enemies' content replaces this bare bomb with the real one.
  engine::Templates::Get().Register(kSuicideBombTemplate,
                                    [] { return engine::GameObject::Create(kSuicideBombTemplate); });
  RegisterLootTemplates();
}

}  // namespace

std::vector<std::string> RegisterCatalogue(const std::filesystem::path& dataDir) {
  auto loaded = LoadCatalogue(dataDir);
  // A failed load registers nothing, and the returned errors are the caller's only sign of it.
  if (loaded.ok()) RegisterCatalogue(*loaded.value);
  return loaded.errors;
}

void RegisterCatalogue(const CatalogueDef& catalogue) {
  engine::Assets::Register(kHeroCardsAsset, std::make_shared<const ModelDataHandler>(HeroCards(catalogue)));
  engine::Assets::Register(kAccessoryCardsAsset,
                           std::make_shared<const AccessoryDataHandler>(AccessoryCards(catalogue)));
  engine::Assets::Register(kCardColoursAsset, std::make_shared<const UIGarageDataHandler>(catalogue.colours));
  engine::Assets::Register(kWeaponsAsset, std::make_shared<const WeaponsDef>(catalogue.weapons));

  engine::Templates& templates = engine::Templates::Get();
  // The builders capture each definition by value because they outlive the catalogue: in the
  // overload above it is a local that is gone once registration returns.
  for (const HeroDef& hero : catalogue.heroes)
    templates.Register(hero.card.modelPrefab, [hero] { return BuildHero(hero); });
  for (const AccessoryDef& accessory : catalogue.accessories)
    templates.Register(accessory.card.accessoryPrefab, [accessory] { return BuildAccessory(accessory); });
  RegisterPickUpTemplates(catalogue.weapons);
  RegisterPool();
}

// The inventory is filled between BeginBuild and EndBuild. No early return lies between them, and
// one added later would leave the pair unmatched.
engine::GameObject* CreateInventory() {
  engine::World::Current().BeginBuild();
  engine::GameObject* object = engine::GameObject::Create("Inventory");
  auto* inventory = object->AddComponent<Inventory>();
  if (auto cards = engine::Assets::Load<ModelDataHandler>(kHeroCardsAsset)) inventory->modelData = *cards;
  if (auto cards = engine::Assets::Load<AccessoryDataHandler>(kAccessoryCardsAsset))
    inventory->accessoryData = *cards;
  if (auto colours = engine::Assets::Load<UIGarageDataHandler>(kCardColoursAsset))
    inventory->garageData = *colours;
  // A weapon model with no pick-up name is skipped, so positions in allWeapons can differ from
  // those in weaponModels. With models A, B and C and no pick-up for B, the one for C lands at
  // index 1.
  if (auto weapons = engine::Assets::Load<WeaponsDef>(kWeaponsAsset)) {
    // The weapons to hand out are their pick-ups, in the order of the weapon models.
    for (const std::string& weapon : weapons->weaponModels)
      if (auto pickUp = weapons->pickUpNames.find(weapon); pickUp != weapons->pickUpNames.end())
        inventory->allWeapons.push_back(pickUp->second);
    // The whole table goes in, including names whose weapon is not among the models.
    inventory->pickUpNames.insert(weapons->pickUpNames.begin(), weapons->pickUpNames.end());
  }
  // These names depend on no asset, so they are set even when every load above comes back empty.
  inventory->hitEffects = {kHitEffectTemplate};
  inventory->coin = kCoinTemplate;
  inventory->life = kLifeTemplate;
  inventory->gem = kGemTemplate;
  inventory->destroyedCrate = kDestroyedCrateTemplate;
  inventory->objectPool = kObjectPoolTemplate;
  engine::World::Current().EndBuild();
  return object;
}

}  // namespace content

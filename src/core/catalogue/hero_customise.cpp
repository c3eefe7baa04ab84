/*
 * Dresses a hero when it starts, taking the costume from its HeroUpgrade and the accessory from
 * the saved card type and number.
 */
#include "core/catalogue/hero_customise.h"

#include "core/saves/game_constants.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/catalogue/inventory.h"
#include "engine/scene/templates.h"
#include "garage/garage.h"

void HeroCustomise::Start() {
  // Must come first, because ChangeCostume reads the hero's costume through it and does nothing
  // without it.
  myUpgrade = GetComponent<HeroUpgrade>();
  if (!Garage::instance) EquipSelectedItem();
  ChangeCostume();
}

void HeroCustomise::ChangeCostume() {
  if (!myUpgrade) return;
  if (const Costume* costume = myUpgrade->myHeroInfo.CurrentCostumeOption()) wornCostume = *costume;
}

void HeroCustomise::EquipSelectedItem() {
  currentAccessoryNumber = GameConstants::CurrentAccessoryNumber.Get();
  currentAccessoryType = static_cast<ECardType>(GameConstants::CurrentAccessoryType.Get());
  // An accessory already set on the component is kept; the saved choice only fills an empty slot.
  if (!accessoryData && Inventory::instance)
    accessoryData = Inventory::instance->AccessoryData().Find(currentAccessoryType, currentAccessoryNumber);
  if (!accessoryData || !headParent) return;
  accessoryModel = AttachToHead(*accessoryData, *headParent);
}

engine::GameObject* HeroCustomise::AttachToHead(const AccessoryData& data, engine::GameObject& head) {
  engine::Transform& anchor = head.transform();
  engine::GameObject* model =
      engine::Templates::Instantiate(data.accessoryPrefab, anchor.position(), anchor.rotation(), &head);
  if (!model) return nullptr;
  // The model keeps its own scale in the world rather than taking on the anchor's.
  const engine::Vector3 scale = model->transform().localScale();
  // Without a parent, local scale equals world scale, so the model's own scale is set there and
  // kept on reattaching. Under an anchor scaled by 2, a model of scale 1 ends with local scale
  // 0.5.
  model->transform().SetParent(nullptr, true);
  model->transform().SetLocalScale(scale);
  model->transform().SetParent(&anchor, true);
  return model;
}

#include "core/catalogue/hero_customise.h"

#include "core/saves/game_constants.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/catalogue/inventory.h"
#include "engine/scene/templates.h"

void HeroCustomise::Start() {
  myUpgrade = GetComponent<HeroUpgrade>();
  EquipSelectedItem();
  ChangeCostume();
}

void HeroCustomise::ChangeCostume() {
  if (!myUpgrade) return;
  if (const Costume* costume = myUpgrade->myHeroInfo.CurrentCostumeOption()) wornCostume = *costume;
}

void HeroCustomise::EquipSelectedItem() {
  currentAccessoryNumber = GameConstants::CurrentAccessoryNumber.Get();
  currentAccessoryType = static_cast<ECardType>(GameConstants::CurrentAccessoryType.Get());
  if (!accessoryData && Inventory::instance)
    accessoryData = Inventory::instance->AccessoryData().Find(currentAccessoryType, currentAccessoryNumber);
  if (!accessoryData || !headParent) return;
  engine::Transform& anchor = headParent->transform();
  engine::GameObject* model = engine::Templates::Instantiate(
      accessoryData->accessoryPrefab, anchor.position(), anchor.rotation(), headParent.Get());
  if (!model) return;
  // The model keeps its own scale in the world rather than taking on the anchor's.
  const engine::Vector3 scale = model->transform().localScale();
  model->transform().SetParent(nullptr, true);
  model->transform().SetLocalScale(scale);
  model->transform().SetParent(&anchor, true);
  accessoryModel = model;
}

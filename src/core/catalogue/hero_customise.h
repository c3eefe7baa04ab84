#pragma once

#include <memory>

#include "core/catalogue/accessory_data.h"
#include "core/catalogue/card_type.h"
#include "core/catalogue/costume.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class HeroUpgrade;

// On a hero template: dresses the hero in its saved costume and, outside the garage (which dresses
// the hero it shows itself), the accessory chosen there.
class HeroCustomise : public engine::Component {
 public:
  engine::Handle<engine::GameObject> headParent;  // anchor of the worn accessory
  // The costume the body is drawn in.
  Costume wornCostume;
  engine::Handle<HeroUpgrade> myUpgrade;
  int currentAccessoryNumber = 0;
  ECardType currentAccessoryType = ECardType::None;
  std::shared_ptr<const AccessoryData> accessoryData;  // the worn accessory, or none
  engine::Handle<engine::GameObject> accessoryModel;   // its model under headParent

  void Start() override;
  // Puts on the costume at the saved index (clamped to the hero's options).
  void ChangeCostume();
  // Attaches the saved accessory to headParent; a None type or an index outside its list attaches
  // nothing.
  void EquipSelectedItem();
  // Attaches a model of the accessory to head, keeping the model's own scale in the world; the model,
  // or nullptr when the template is missing.
  static engine::GameObject* AttachToHead(const AccessoryData& data, engine::GameObject& head);
};

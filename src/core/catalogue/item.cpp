/*
 * Cleans the clone suffix out of an accessory model's name, then moves an OTHERS model from its
 * anchor to a higher ancestor.
 */
#include "core/catalogue/item.h"

#include <string_view>

#include "engine/core/game_object.h"

void Item::Awake() {
  constexpr std::string_view kClone = "(Clone)";
  std::string name = gameObject().name;
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  itemInfo.ItemName = name;
}

void Item::Start() {
  if (itemInfo.equipArea != ItemInfo::EquipArea::OTHERS) return;
  engine::Transform& self = transform();
  engine::Transform* target = self.parent();
  if (!target) return;
  // The parent counts as the first ancestor, so three steps reach the fourth; a shorter chain
  // stops at its root.
  for (int up = 1; up < 4 && target->parent(); ++up) target = target->parent();
  self.SetParent(nullptr, true);
  // The scale is reset while the model has no parent, so no ancestor's scale affects it.
  self.SetLocalScale(engine::Vector3::one());
  self.SetParent(target, true);
  self.SetLocalPosition(kOthersPosition);
  self.SetLocalEulerAngles(kOthersRotation);
}

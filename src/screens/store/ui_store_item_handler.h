#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "garage/store_type.h"

class UIStoreHandler;
struct UIStoreData;

// One entry of the store: picture, title, count, description and price button. A coin pack's price
// button asks the store to confirm the purchase, or opens the gems tab when the gems are short.
class UIStoreItemHandler : public engine::Component {
 public:
  engine::Handle<engine::UiText> titleTextElement;
  engine::Handle<engine::UiImage> storeItemImageElement;
  engine::Handle<engine::UiText> storeItemCountTextElement;
  engine::Handle<engine::UiText> storeItemTextElement;
  engine::Handle<engine::UiText> priceTextElement;
  engine::Handle<engine::GameObject> priceButtonGameObject;
  engine::Handle<engine::GameObject> childGameObject;  // the visual root that pops in
  engine::Handle<engine::GameObject> bestValueGameObject;
  EStoreType entryType = EStoreType::None;
  int rewardValue = 0;  // coins given
  int cost = 0;         // gems asked
  engine::Handle<UIStoreHandler> storeHandler;

  static void RegisterMethods(engine::MethodTable& m);
  // Belongs to the store from now on, and shows.
  void Init(UIStoreHandler& store);
  // Shows the entry's texts, picture, count (hidden for 0 or less), price and badge.
  void UpdateItemData(const UIStoreData& storeData);
  // Pops the visual root in from scale 0 after time seconds.
  void OnEnterAnimation(float time);
  void OnPriceButtonClick();
  // The gems tab when the gems are short, otherwise the confirmation.
  void BuyStoreItemCoins();
  // Pays cost in gems for rewardValue coins, in one credit; the gems tab when they are short.
  void BuyStoreCoins();
};

/*
 * Fills one store entry from its data and carries its coin purchase from the press to the exchange
 * of gems for coins. UpdateItemData keeps its own copies of the price, type and amount, and the
 * buying methods read those, so it has to run before a press can lead anywhere. OnPriceButtonClick
 * lets coin entries through to BuyStoreItemCoins, which compares the gems and asks the store to
 * confirm; BuyStoreCoins is the separate step that makes the exchange.
 */
#include "screens/store/ui_store_item_handler.h"

#include <string>

#include "core/saves/game_constants.h"
#include "engine/tween/tweens.h"
#include "garage/rewards/credit.h"
#include "screens/effects/ui_pops.h"
#include "screens/language/localization_dont_destroy.h"
#include "screens/store/store_data.h"
#include "screens/store/ui_store_handler.h"

namespace {

void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (engine::UiText* t = text.Get()) t->SetText(value);
}

}  // namespace

void UIStoreItemHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnPriceButtonClick", &UIStoreItemHandler::OnPriceButtonClick);
}

void UIStoreItemHandler::Init(UIStoreHandler& store) {
  storeHandler = &store;
  gameObject().SetActive(true);
}

void UIStoreItemHandler::UpdateItemData(const UIStoreData& storeData) {
  SetText(titleTextElement, LocalizationDontDestroy::Translate("store/" + storeData.storeTitle));
  if (engine::UiImage* image = storeItemImageElement.Get()) image->SetPicture(storeData.storeItemSprite);
  SetText(storeItemCountTextElement, std::to_string(storeData.amount));
  if (engine::UiText* count = storeItemCountTextElement.Get())
    count->gameObject().SetActive(storeData.amount > 0);
  SetText(storeItemTextElement, LocalizationDontDestroy::Translate("store/" + storeData.storeItemText));
  SetText(priceTextElement, std::to_string(storeData.cost));
  cost = storeData.cost;
  entryType = storeData.storeType;
  rewardValue = storeData.amount;
  UiPops::Show(bestValueGameObject, storeData.isBestValue);
}

void UIStoreItemHandler::OnEnterAnimation(float time) {
  engine::GameObject* child = childGameObject.Get();
  if (!child) return;
  engine::Tweens& tweens = engine::Tweens::Current();
  // A pop still running from an earlier call would go on writing the scale, so it is ended before
  // the scale is reset.
  tweens.Kill(child);
  // Set at once, so the entry stays out of sight during the delay: with time 0.2 it reaches full
  // size 0.5 s from now.
  child->transform().SetLocalScale({0, 0, 0});
  tweens.Scale(child, 1, 0.3f).SetDelay(time).SetEase(engine::Ease::OutBack);
}

void UIStoreItemHandler::OnPriceButtonClick() {
  if (entryType != EStoreType::Coins) return;
  UiPops::Press(priceButtonGameObject);
  UIStoreHandler* store = storeHandler.Get();
  if (store) store->PlayButtonClick();
  BuyStoreItemCoins();
}

void UIStoreItemHandler::BuyStoreItemCoins() {
  UIStoreHandler* store = storeHandler.Get();
  if (!store) return;
  // An exact match is enough: 50 gems against a cost of 50 go on to the confirmation.
  if (GameConstants::gems.Get() < cost)
    store->OnEnableGemUIGameObject();
  else
    store->ActiveCoinConfirmPanel(*this);
}

void UIStoreItemHandler::BuyStoreCoins() {
  UIStoreHandler* store = storeHandler.Get();
  // The balance was compared before the confirmation was shown, so here the result of the commit
  // decides.
  if (!Credit().Spend(GameConstants::gems, cost).Add(GameConstants::coins, rewardValue).Commit()) {
    if (store) {
      store->OnEnableGemUIGameObject();
      store->PlayButtonClick();
    }
    return;
  }
  if (store) store->OnCoinsBought();
}

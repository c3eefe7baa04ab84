/*
 * Fills two tabs of entry objects from the catalogue, shows one tab at a time and leads a coin
 * purchase through a confirmation. The confirmation remembers its entry in coinItemHandler; yes
 * hands control back to that entry, which does the buying, and no just forgets it. OnCoinsBought
 * then refreshes the balances and plays the effects. The balance texts are read from the saved
 * values each time and never tracked here.
 */
#include "screens/store/ui_store_handler.h"

#include <string>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "garage/garage.h"
#include "screens/effects/ui_particle.h"
#include "screens/effects/ui_pops.h"
#include "screens/store/ui_store_item_handler.h"

namespace {

void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (engine::UiText* t = text.Get()) t->SetText(value);
}

void PopTab(const engine::Handle<engine::GameObject>& button) {
  engine::GameObject* o = button.Get();
  if (!o) return;
  engine::Tweens& tweens = engine::Tweens::Current();
  // Ends a pop still running from an earlier press before the scale is set back to 0.8, so two
  // tweens don't pull at the same button.
  tweens.Kill(o);
  o->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  tweens.Scale(o, 1, 0.3f).SetEase(engine::Ease::OutBack);
}

}  // namespace

void UIStoreHandler::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnEnableCoinUIGameObject", &UIStoreHandler::OnEnableCoinUIGameObject);
  m.Add("OnEnableGemUIGameObject", &UIStoreHandler::OnEnableGemUIGameObject);
  m.Add("OnClickCoinConfirmPanelYesButton", &UIStoreHandler::OnClickCoinConfirmPanelYesButton);
  m.Add("OnClickCoinConfirmPanelNoButton", &UIStoreHandler::OnClickCoinConfirmPanelNoButton);
  m.Add("OnClickBackButton", &UIStoreHandler::OnClickBackButton);
}

// Set in Awake, so the handle is in place before this component's Start runs.
void UIStoreHandler::Awake() { instance = this; }

void UIStoreHandler::Start() {
  UiPops::Show(coinConfirmPanel, false);
  engine::SceneManager::SetActiveScene("Store");
  // Without a catalogue the entries stay as they are, and a tab is opened all the same.
  if (storeDataHandler) {
    Fill(storeDataHandler->coinsData, coinStoreItems);
    Fill(storeDataHandler->gemsData, gemStoreItems);
  }
  // Any text that contains "coins" opens the coins tab; everything else opens the gems tab.
  OpenTab(GameConstants::storeType.Get().find("coins") != std::string::npos);
}

void UIStoreHandler::Fill(const std::vector<UIStoreData>& data,
                          const std::vector<engine::Handle<UIStoreItemHandler>>& items) {
  // Pairs data and objects by index. Six packs with four objects log 2 and show the first four;
  // the sizes are unsigned, so the subtraction is only valid behind this check.
  if (items.size() < data.size())
    engine::Log::Error(engine::Str("store: ", data.size() - items.size(),
                                   " entries have no entry object and are not shown"));
  for (std::size_t i = 0; i < data.size() && i < items.size(); ++i)
    if (UIStoreItemHandler* item = items[i].Get()) {
      // The entry gets to know its store before it receives its data.
      item->Init(*this);
      item->UpdateItemData(data[i]);
    }
}

void UIStoreHandler::OnEnableCoinUIGameObject() { OpenTab(true); }

void UIStoreHandler::OnEnableGemUIGameObject() { OpenTab(false); }

// Also runs when the tab is already open, which returns the content to its origin and replays the
// entrance.
void UIStoreHandler::OpenTab(bool coins) {
  for (auto* content : {&coinContentRectTransorm, &gemContentRectTransform})
    if (engine::RectTransform* rect = content->Get()) rect->anchoredPosition = {0, 0};
  UiPops::Show(coinUIGameObject, coins);
  UiPops::Show(gemUIGameObject, !coins);
  PopTab(coins ? coinButton : gemButton);
  for (const auto& [button, open] : {std::pair{&coinButton, coins}, std::pair{&gemButton, !coins}})
    if (engine::GameObject* o = button->Get())
      if (auto* image = o->GetComponent<engine::UiImage>())
        image->SetColor(open ? openTabColor : otherTabColor);
  // Restarts the stagger for each opening: visible entries enter at 0, 0.05, 0.1 s and so on.
  // Inactive ones are passed over without using up a step.
  delay = 0;
  for (const auto& entry : coins ? coinStoreItems : gemStoreItems)
    if (UIStoreItemHandler* item = entry.Get(); item && item->gameObject().activeSelf()) {
      item->OnEnterAnimation(delay);
      delay += delayValue;
    }
  UpdateCoinsAndGems();
}

void UIStoreHandler::ActiveCoinConfirmPanel(UIStoreItemHandler& entry) {
  // Replaces any entry still waiting, so yes applies to the pack shown last.
  coinItemHandler = &entry;
  SetText(coinConfirmAmountText, std::to_string(entry.rewardValue));
  SetText(coinConfirmCostText, std::to_string(entry.cost));
  UiPops::Show(coinConfirmPanel, true);
}

void UIStoreHandler::OnClickCoinConfirmPanelYesButton() {
  // Fetched before the handle is cleared; null when nothing is waiting or the entry is gone, and
  // then only the panel closes.
  UIStoreItemHandler* entry = coinItemHandler.Get();
  // The confirmation closes before the purchase, so a second yes finds nothing to buy.
  coinItemHandler = nullptr;
  UiPops::Show(coinConfirmPanel, false);
  if (entry) entry->BuyStoreCoins();
}

void UIStoreHandler::OnClickCoinConfirmPanelNoButton() {
  PlayButtonClick();
  // Forgetting the entry is what cancels: a later yes has nothing to buy.
  coinItemHandler = nullptr;
  UiPops::Show(coinConfirmPanel, false);
}

void UIStoreHandler::OnCoinsBought() {
  UpdateCoinsAndGems();
  if (UIParticle* particles = coinParticles.Get()) particles->OnEnterAnimation(1, ERewardType::Coins);
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::COIN_COLLECT);
}

void UIStoreHandler::OnClickBackButton() {
  // Further presses during the unload are ignored, so the scene is unloaded once.
  if (closing_) return;
  closing_ = true;
  PlayButtonClick();
  UiPops::Press(backButton);
  engine::SceneManager::UnloadScene(gameObject());
  if (Garage* garage = Garage::instance.Get()) garage->ToggleGarageCanvas(true);
  // Reset on leaving, so this visit's value does not linger into the next one.
  GameConstants::someSceneToTheStore = "";
}

void UIStoreHandler::UpdateCoinsAndGems() {
  SetText(coinsText, std::to_string(GameConstants::coins.Get()));
  SetText(gemsText, std::to_string(GameConstants::gems.Get()));
}

void UIStoreHandler::PlayButtonClick() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayOneShot(AudioManager::AllSounds::UIBUTTON);
}

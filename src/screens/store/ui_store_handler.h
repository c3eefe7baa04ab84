#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "screens/store/store_data.h"

class UIParticle;
class UIStoreItemHandler;

// The store of the scene "Store", opened over the screen that needs coins or gems. The coins tab
// sells coin packs for gems, each through a confirmation; the gems tab shows the gem packs, which
// are not for sale. Back unloads the store and shows the garage again when there is one; a
// screen of the level under it sees the scene go.
class UIStoreHandler : public engine::Component {
 public:
  static inline engine::Handle<UIStoreHandler> instance;

  std::shared_ptr<const StoreDataHandler> storeDataHandler;
  engine::Handle<engine::GameObject> coinUIGameObject;
  engine::Handle<engine::GameObject> gemUIGameObject;
  engine::Handle<engine::RectTransform> coinContentRectTransorm;
  engine::Handle<engine::RectTransform> gemContentRectTransform;
  engine::Handle<engine::GameObject> coinButton;
  engine::Handle<engine::GameObject> gemButton;
  engine::Handle<engine::GameObject> backButton;
  engine::Handle<engine::GameObject> coinConfirmPanel;
  engine::Handle<engine::UiText> coinConfirmAmountText;  // coins the pack gives
  engine::Handle<engine::UiText> coinConfirmCostText;    // gems it costs
  std::vector<engine::Handle<UIStoreItemHandler>> coinStoreItems;
  std::vector<engine::Handle<UIStoreItemHandler>> gemStoreItems;
  engine::Handle<engine::UiText> coinsText;
  engine::Handle<engine::UiText> gemsText;
  engine::Handle<UIParticle> coinParticles;
  // The coin pack awaiting confirmation; empty while no confirmation is up.
  engine::Handle<UIStoreItemHandler> coinItemHandler;
  float delay = 0;
  float delayValue = 0.05f;
  // Tints of the open tab's button and of the other one.
  engine::Color openTabColor{0.93f, 0.55f, 0.15f, 1}, otherTabColor{0.22f, 0.46f, 0.86f, 1};

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  // Fills both tabs from the catalogue (entries without an entry object are left out, logged), then
  // opens the tab the opener asked for.
  void Start() override;
  void OnEnableCoinUIGameObject();
  void OnEnableGemUIGameObject();
  // Buys the pack awaiting confirmation, once, and closes the confirmation.
  void OnClickCoinConfirmPanelYesButton();
  void OnClickCoinConfirmPanelNoButton();
  void OnClickBackButton();
  void UpdateCoinsAndGems();
  // Asks to confirm the purchase of entry.
  void ActiveCoinConfirmPanel(UIStoreItemHandler& entry);
  // After a purchase: the balances, the coin fly-in and its sound.
  void OnCoinsBought();
  void PlayButtonClick();

 private:
  void OpenTab(bool coins);
  void Fill(const std::vector<UIStoreData>& data,
            const std::vector<engine::Handle<UIStoreItemHandler>>& items);
  bool closing_ = false;
};

/*
 * Builds the store screen: a title, two balances, a coin tab and a gem tab with one card per
 * catalogue entry, a purchase confirmation and a burst of flying coins. The builder loads the
 * catalogue, puts a UIStoreHandler on the root object and passes references to the handler's
 * fields into the helpers, which fill them. Order matters in two places: the gem tab must exist
 * before its note is attached, and the balances before the coin flight, which aims at the coin
 * amount. Clicks return to the handlers by method name.
 */
#include "content/scenes/store_scene.h"

#include <string>

#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "core/flow/android_back_button.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/effects/ui_particle.h"
#include "screens/store/ui_store_handler.h"
#include "screens/store/ui_store_item_handler.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kDark{0.12f, 0.14f, 0.2f, 0.96f}, kEntry{0.2f, 0.24f, 0.34f, 1}, kBlue{0.22f, 0.46f, 0.86f, 1};
const Color kGreen{0.2f, 0.7f, 0.3f, 1}, kRed{0.8f, 0.25f, 0.2f, 1}, kGold{1.0f, 0.82f, 0.2f, 1};
const Color kGrey{0.35f, 0.37f, 0.42f, 1};

GameObject* Part(const std::string& name, GameObject* parent, const char* picture, Color tint, Vector2 at,
                 Vector2 size) {
  return &MakeDecoration(name, parent, picture, tint, at, size)->gameObject();
}

// Starts at "0", so a figure shows before a handler writes the real one. The dark outline keeps it
// readable on any plate.
engine::UiText* Number(const std::string& name, GameObject* parent, float size, Vector2 at, Vector2 box) {
  engine::UiText* label = MakeLabel(name, parent, "0", size, at, box);
  label->outlineColor = {0, 0, 0, 0.8f};
  return label;
}

// One entry card; a coin pack gets a price button, a gem pack a "not for sale" plate.
UIStoreItemHandler* BuildEntry(GameObject* content, const std::string& name, float x, bool forSale) {
  // The holder carries the entry's handler while the visible parts hang from the card below it, so
  // the card can be hidden without switching off the handler's object.
  GameObject* holder = &MakeElement(name, content, {x, -40}, {360, 540})->gameObject();
  auto* entry = holder->AddComponent<UIStoreItemHandler>();
  GameObject* card = Part("Card", holder, "panel", kEntry, {}, {360, 540});
  entry->childGameObject = card;
  engine::UiText* title = MakeLabel("Title", card, "", 40, {0, 225}, {340, 70});
  title->outlineColor = {0, 0, 0, 0.7f};
  entry->titleTextElement = title;
  entry->storeItemImageElement =
      Part("Picture", card, "coin", Color::white(), {0, 90}, {170, 170})->GetComponent<engine::UiImage>();
  entry->storeItemCountTextElement = Number("Count", card, 54, {0, -20}, {340, 70});
  engine::UiText* text = MakeLabel("Text", card, "", 26, {0, -90}, {320, 70});
  text->SetColor({0.85f, 0.88f, 0.95f, 1});
  entry->storeItemTextElement = text;
  // Only a coin pack gets priceTextElement and priceButtonGameObject. For a gem pack both stay
  // unset, so code that walks the entries must allow for that.
  if (forSale) {
    engine::Button* price = MakeButton("PriceButton", card, "", {0, -200}, {300, 100});
    price->GetComponent<engine::UiImage>()->SetColor(kGreen);
    // The click goes to the holder, so each card's own handler answers for its own entry.
    price->onClick.AddCall(holder, "OnPriceButtonClick");
    engine::UiText* caption = price->gameObject().GetComponentInChildren<engine::UiText>();
    // Moves the price right to make room for the gem icon at x = -80.
    caption->rectTransform()->anchoredPosition = {30, 0};
    caption->outlineColor = {0, 0, 0, 0.6f};
    entry->priceTextElement = caption;
    Part("GemIcon", &price->gameObject(), "gem", Color::white(), {-80, 0}, {60, 60});
    entry->priceButtonGameObject = &price->gameObject();
  } else {
    GameObject* plate = Part("NotForSale", card, "panel", kGrey, {0, -200}, {300, 100});
    MakeTermLabel("Text", plate, "store/notForSale", "Not for sale", 32, {}, {290, 90});
  }
  // The card's top edge is at y = 270, so a badge centred at 280 and 60 high straddles it, and it
  // sticks out 30 past the right edge.
  GameObject* badge = Part("BestValue", card, "panel", kGold, {110, 280}, {200, 60});
  MakeTermLabel("Text", badge, "store/bestValue", "Best value", 28, {}, {190, 56})
      ->SetColor({0.2f, 0.1f, 0, 1});
  entry->bestValueGameObject = badge;
  // Entries start hidden and stay so until something switches the holder on, which keeps blank
  // titles and zero counts off the screen.
  holder->SetActive(false);
  return entry;
}

// Builds one tab and reports through its reference parameters: items gets one handler per data row
// in the same order, so items[i] belongs to data[i] when the list starts empty, and contentRect
// gets the object that holds the cards.
GameObject* BuildTab(GameObject* panel, const std::string& name, const std::vector<UIStoreData>& data,
                     bool forSale, std::vector<engine::Handle<UIStoreItemHandler>>& items,
                     engine::Handle<engine::RectTransform>& contentRect) {
  GameObject* tab = &MakeElement(name, panel, {0, -40}, {1700, 700})->gameObject();
  engine::RectTransform* content = MakeElement("Content", tab, {0, 0}, {1700, 700});
  contentRect = content;
  const float spacing = 400;
  // Centres the row: three entries give -400, 0, 400 and four give -600, -200, 200, 600. Four
  // cards span 1560 of the 1700 width, while five would span 1960. With no data the unsigned
  // size() - 1 wraps round, but the loop doesn't run and the value goes unused.
  const float first = -spacing * static_cast<float>(data.size() - 1) / 2;
  for (std::size_t i = 0; i < data.size(); ++i)
    items.push_back(BuildEntry(&content->gameObject(), "Entry" + std::to_string(i),
                               first + spacing * static_cast<float>(i), forSale));
  return tab;
}

void BuildBalance(GameObject* panel, const char* picture, float x, engine::Handle<engine::UiText>& text) {
  // The picture name also names the plate, giving "coinBalance" and "gemBalance".
  GameObject* plate = Part(std::string(picture) + "Balance", panel, "panel", kEntry, {x, 400}, {260, 90});
  Part("Icon", plate, picture, Color::white(), {-90, 0}, {70, 70});
  text = Number("Amount", plate, 48, {30, 0}, {170, 80});
}

void BuildConfirmPanel(UIStoreHandler& store, GameObject* root) {
  // Gets its own backdrop under root, and is built after the store panel so that it covers it.
  GameObject* shade = MakeBackdrop(root);
  shade->name = "CoinConfirmPanel";
  GameObject* panel = Part("Panel", shade, "panel", kDark, {}, {960, 520});
  MakeTermLabel("Question", panel, "store/confirmQuestion", "Buy these coins?", 56, {0, 170}, {900, 90});
  Part("CoinIcon", panel, "coin", Color::white(), {-300, 40}, {90, 90});
  store.coinConfirmAmountText = Number("Amount", panel, 60, {-140, 40}, {240, 90});
  Part("GemIcon", panel, "gem", Color::white(), {100, 40}, {90, 90});
  store.coinConfirmCostText = Number("Cost", panel, 60, {240, 40}, {200, 90});
  MakeTermButton("YesButton", panel, "store/yes", "Yes", {-200, -150}, {320, 110}, kGreen)
      ->onClick.AddCall(root, "OnClickCoinConfirmPanelYesButton");
  // Both answers go to root, where the store handler sits, and not to the confirmation panel
  // itself.
  MakeTermButton("NoButton", panel, "store/no", "No", {200, -150}, {320, 110}, kRed)
      ->onClick.AddCall(root, "OnClickCoinConfirmPanelNoButton");
  store.coinConfirmPanel = shade;
}

void BuildCoinFlight(UIStoreHandler& store, GameObject* root) {
  GameObject* burst = &MakeElement("CoinParticles", root, {0, 0}, {10, 10})->gameObject();
  auto* particles = burst->AddComponent<UIParticle>();
  // Six coins start stacked at the centre of the burst; the list keeps their RectTransforms so
  // that they can be moved.
  for (int i = 0; i < 6; ++i)
    particles->particles.emplace_back(
        Part("Coin" + std::to_string(i), burst, "coin", Color::white(), {}, {70, 70})
            ->GetComponent<engine::RectTransform>());
  // The coins' goal is the coin balance text, so BuildBalance has to run first. Without that text
  // the goal is left unset and the burst is still built.
  if (engine::UiText* target = store.coinsText.Get())
    particles->endPositionRectTransform = target->rectTransform();
  // Hidden once complete, so no coins lie on the store before a flight begins.
  burst->SetActive(false);
  store.coinParticles = particles;
}

void BuildStore() {
  auto catalogue = engine::Assets::Load<StoreDataHandler>(StoreDataHandler::kAssetName);
  // A missing catalogue is logged and the build goes on; the handler then holds an empty
  // storeDataHandler and the tabs get no entries.
  if (!catalogue) engine::Log::Error("Store: the store's catalogue did not load; the store is empty");
  GameObject* canvas = MakeWidthFittedCanvas("Store", 30);
  GameObject* root = &MakeFullScreen("StoreScreen", canvas)->gameObject();
  MakeBackdrop(root);
  auto* store = root->AddComponent<UIStoreHandler>();
  store->storeDataHandler = catalogue;
  GameObject* panel = Part("StorePanel", root, "panel", kDark, {}, {1840, 1000});
  MakeTermLabel("Title", panel, "store/title", "Store", 72, {0, 400}, {600, 100});
  // Passes the handler's field by reference, so the amount label is stored there directly.
  BuildBalance(panel, "coin", 480, store->coinsText);
  BuildBalance(panel, "gem", 760, store->gemsText);
  engine::Button* coins =
      MakeTermButton("CoinsTab", panel, "store/coins", "Coins", {-220, 290}, {400, 100}, kBlue);
  coins->onClick.AddCall(root, "OnEnableCoinUIGameObject");
  store->coinButton = &coins->gameObject();
  engine::Button* gems =
      MakeTermButton("GemsTab", panel, "store/gems", "Gems", {220, 290}, {400, 100}, kBlue);
  gems->onClick.AddCall(root, "OnEnableGemUIGameObject");
  store->gemButton = &gems->gameObject();
  // Stands in when the catalogue is missing, so the tabs can be built without a null check at each
  // use. Being static, it outlives the reference bound to it.
  static const StoreDataHandler kEmpty;
  const StoreDataHandler& data = catalogue ? *catalogue : kEmpty;
  // Both tabs fill the same rectangle and are left active here; their buttons call the handler to
  // choose one.
  store->coinUIGameObject = BuildTab(panel, "CoinsContent", data.coinsData, true, store->coinStoreItems,
                                     store->coinContentRectTransorm);
  store->gemUIGameObject = BuildTab(panel, "GemsContent", data.gemsData, false, store->gemStoreItems,
                                    store->gemContentRectTransform);
  // Parented to the gem tab, so it shows and hides with it. The field is dereferenced here, which
  // is why the tab is built first.
  MakeTermLabel("GemsNote", &*store->gemUIGameObject, "store/gemsNote",
                "Win gems from chests, daily rewards and medals.", 36, {0, -340}, {1600, 60});
  engine::Button* back = MakeIconButton("BackButton", panel, "arrow/left", {-820, 400}, 110, kBlue);
  back->onClick.AddCall(root, "OnClickBackButton");
  back->gameObject().AddComponent<AndroidBackButton>();
  store->backButton = &back->gameObject();
  // These two come last so that the question and the flying coins lie over the panel and its tabs.
  BuildConfirmPanel(*store, root);
  BuildCoinFlight(*store, root);
}

}  // namespace

void RegisterStoreScene() { engine::SceneManager::Get().RegisterBuilder("Store", BuildStore); }

}  // namespace content

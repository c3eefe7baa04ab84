/*
 * Builds the garage's interface piece by piece: the top bar, the upgrade rows, the fighter and
 * accessory panels, the costume buttons and the quit dialog. Each function creates its objects
 * under the parent it is given, stores in Garage the ones that must change later, and binds its
 * buttons to methods on root by name. The functions do not use one another's results, but root has
 * to carry the named methods. Controls that replace one another are built at the same spot, and
 * choosing which one shows is mostly left to Garage.
 */
#include "content/scenes/garage_panels.h"

#include <string>

#include "content/scenes/mystery_box_scene.h"
#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "garage/garage.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vector2;

const Color kBlue{0.22f, 0.46f, 0.86f, 1}, kGreen{0.2f, 0.7f, 0.3f, 1}, kRed{0.75f, 0.2f, 0.2f, 1};
const Color kGold{0.95f, 0.7f, 0.15f, 1}, kRound{0.25f, 0.3f, 0.45f, 1}, kDark{0.12f, 0.14f, 0.22f, 0.92f};
// Partly transparent, for the bar that lies beneath the current value in an upgrade row.
const Color kNextBar{0.55f, 0.85f, 0.45f, 0.55f};

// Returns the button it was given, so that binding can be wrapped around creation in a single
// expression. The method is found by its text, which has to follow any renaming.
engine::Button* Call(engine::Button* button, GameObject* root, const char* method) {
  button->onClick.AddCall(root, method);
  return button;
}

// After anchoring, positions count from the top left corner: x grows to the right and a negative y
// goes down. In TopRight x is negative as well, so the quit button at -80 is centred 80 in from
// the right edge.
GameObject* TopLeft(engine::Button* button) {
  Anchor(button->GetComponent<engine::RectTransform>(), {0, 1});
  return &button->gameObject();
}

GameObject* TopRight(engine::Button* button) {
  Anchor(button->GetComponent<engine::RectTransform>(), {1, 1});
  return &button->gameObject();
}

// A balance: the currency's picture, the amount and the button that opens its store page.
engine::UiText* MakeBalance(const char* name, GameObject* ui, const char* picture, float x, GameObject* root,
                            const char* method) {
  // The box is 250 wide and anchored to the top right. With x = -880 the coins span -1005 to -755,
  // and with x = -610 the gems span -735 to -485, 20 apart. The mystery box button begins at -475,
  // so widening a balance means moving its neighbours.
  GameObject* box = MakePicture(name, ui, "panel", kDark, {x, -75}, {250, 90});
  Anchor(box->GetComponent<engine::RectTransform>(), {1, 1});
  MakePicture("Picture", box, picture, Color::white(), {-90, 0}, {64, 64});
  engine::UiText* amount = MakeLabel("Amount", box, "0", 44, {5, 0}, {130, 70});
  Call(MakeIconButton(std::string(name) + "Plus", box, "icon/plus", {95, 0}, 64, kGreen), root, method);
  return amount;
}

}  // namespace

void BuildTopBar(Garage& garage, GameObject* ui, GameObject* root) {
  garage.backButton = TopLeft(Call(MakeIconButton("BackButton", ui, "arrow/left", {80, -75}, 110, kRound), root,
                                   "BackToChapterSelectButton"));
  // This tab and the accessories tab below share one position and size, so only one of them can be
  // of use at a time. Both are left active here.
  garage.characterButton = TopLeft(Call(
      MakeTermButton("CharactersTab", ui, "mainMenu/characters", "Fighters", {380, -75}, {380, 100}, kBlue),
      root, "OnClickCharacterButton"));
  garage.accessoryButton = TopLeft(Call(
      MakeTermButton("AccessoriesTab", ui, "mainMenu/accessories", "Accessories", {380, -75}, {380, 100}, kBlue),
      root, "OnClickAccessoryButton"));
  GameObject* badge = MakePicture("AccessoriesBadge", garage.accessoryButton.Get(), "circle", kGold, {175, 40}, {44, 44});
  // The badge overlaps the tab's upper right corner. Without this its picture could take the taps
  // meant for the tab.
  badge->GetComponent<engine::UiImage>()->raycastTarget = false;
  MakeLabel("Mark", badge, "!", 34, {}, {44, 44});
  garage.notificationAccessoryButton = badge;
  garage.coinBalance = MakeBalance("CoinBalance", ui, "coin", -880, root, "OpenStoreCoins");
  garage.gemsBalance = MakeBalance("GemBalance", ui, "gem", -610, root, "OpenStoreGems");
  AddMysteryBoxBadge(TopRight(Call(MakeIconButton("MysteryBoxButton", ui, "star", {-420, -75}, 110, kGold), root,
                                   "OnClickMysteryBoxButton")));
  TopRight(Call(MakeIconButton("SettingsButton", ui, "icon/settings", {-290, -75}, 110, kRound), root,
                "OnClickSettingButtons"));
  TopRight(Call(MakeIconButton("QuitButton", ui, "icon/close", {-80, -75}, 110, kRed), root, "ShowQuitGameObject"));
}

void BuildUpgradesPanel(Garage& garage, GameObject* ui, GameObject* root) {
  GameObject* panel = MakePicture("UpgradesPanel", ui, "panel", kDark, {400, 200}, {1000, 440});
  garage.upgradesPanel = panel;
  struct Row {
    const char* name;
    const char* term;
    const char* english;
    const char* method;
  };
  // The order is fixed: row i fills garage.statRows[i], so health is 0, punch 1, kick 2 and weapon
  // 3. Swapping two rows here would show one stat's bars beside another's label.
  const Row rows[] = {{"Health", "garage/health", "Health", "UpgradeHeroHealth"},
                      {"Punch", "garage/punch", "Punch", "UpgradeHeroPunch"},
                      {"Kick", "garage/kick", "Kick", "UpgradeHeroKick"},
                      {"Weapon", "garage/weapon", "Weapon", "UpgradeHeroWeapon"}};
  for (size_t i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    GarageStatRow& stat = garage.statRows[i];
    // Rows are 105 apart, giving y = 160, 55, -50 and -155. The last button, 86 high, ends at
    // -198, inside the panel's lower edge at -220.
    const float y = 160 - 105 * static_cast<float>(i);
    MakeTermLabel(std::string(r.name) + "Label", panel, r.term, r.english, 40, {-360, y}, {240, 70})->alignment =
        engine::TextAnchor::MiddleLeft;
    GameObject* bars = &MakeElement(std::string(r.name) + "Bars", panel, {-20, y}, {400, 44})->gameObject();
    stat.barGroup = bars;
    // Two bars of the same size lie on one spot. This one is made first and so comes beneath the
    // current value; where it reaches further, the surplus shows past the current bar's end.
    engine::Slider* next = MakeValueBar(std::string(r.name) + "Next", bars, {}, {400, 44}, kNextBar);
    stat.sliderUpgrade = next;
    engine::Slider* current = MakeValueBar(std::string(r.name) + "Current", bars, {}, {400, 44}, Color::white());
    // The upper bar's own background is made transparent, otherwise it would hide the bar beneath
    // along its whole length. Its fill keeps its colour.
    current->GetComponent<engine::UiImage>()->SetColor({0, 0, 0, 0});
    stat.sliderCurrent = current;
    stat.fillImage = current->fillRect->GetComponent<engine::UiImage>();
    stat.valueText = MakeLabel(std::string(r.name) + "Value", bars, "0", 34, {0, 0}, {200, 44});
    GameObject* increment = &MakeElement(std::string(r.name) + "Increment", panel, {245, y}, {110, 60})->gameObject();
    stat.incrementGroup = increment;
    stat.incrementText = MakeLabel(std::string(r.name) + "IncrementText", increment, "", 36, {}, {110, 60});
    stat.incrementText->SetColor(kGreen);
    engine::Button* upgrade = MakeButton(std::string(r.name) + "UpgradeButton", panel, "", {395, y}, {190, 86});
    upgrade->GetComponent<engine::UiImage>()->SetColor(kGreen);
    Call(upgrade, root, r.method);
    // The coin lies on the button, so it is taken out of hit testing and a tap on it still counts
    // as a tap on the button.
    MakePicture("Coin", &upgrade->gameObject(), "coin", Color::white(), {-60, 0}, {46, 46})
        ->GetComponent<engine::UiImage>()
        ->raycastTarget = false;
    stat.costText = MakeLabel(std::string(r.name) + "Cost", &upgrade->gameObject(), "0", 34, {22, 0}, {130, 60});
    stat.upgradeButton = &upgrade->gameObject();
  }
  // These two colours are only handed to the garage; the panel does not use them itself.
  garage.darkGreenColor = {0.15f, 0.6f, 0.3f, 1};
  garage.orangeColor = {0.95f, 0.55f, 0.1f, 1};
}

void BuildCharactersPanel(Garage& garage, GameObject* ui, GameObject* root) {
  GameObject* panel = &MakeElement("CharactersPanel", ui, {400, -120}, {1000, 160})->gameObject();
  garage.charactersPanel = panel;
  // Play, equip, unlock and the red button further down all stand at (250, 0) with the same size,
  // as alternatives for the one action the selected fighter allows.
  garage.chapterSelectPlayButton =
      &Call(MakeTermButton("PlayButton", panel, "menu/play", "Play", {250, 0}, {420, 130}, kGreen), root,
            "OnClickChapterSelectButton")
           ->gameObject();
  garage.equipHeroButton =
      &Call(MakeTermButton("EquipHeroButton", panel, "garage/equip", "Equip", {250, 0}, {420, 130}, kBlue), root,
            "EquipHero")
           ->gameObject();
  engine::Button* unlock = Call(MakeButton("UnlockHeroButton", panel, "", {250, 0}, {420, 130}), root, "UnlockHero");
  unlock->GetComponent<engine::UiImage>()->SetColor(kGold);
  garage.unlockHeroButton = unlock;
  MakePicture("Coin", &unlock->gameObject(), "coin", Color::white(), {-120, 0}, {64, 64})
      ->GetComponent<engine::UiImage>()
      ->raycastTarget = false;
  garage.characterUnlockCost = MakeLabel("UnlockCost", &unlock->gameObject(), "0", 50, {30, 0}, {220, 80});
  // Shown over the unlock button when the coins fall short; a tap leads to the coin store.
  engine::Button* shortOfCoins =
      Call(MakeTermButton("UnlockHeroShortButton", panel, "garage/needCoins", "Get coins", {250, 0}, {420, 130}, kRed),
           root, "UnlockHero");
  garage.unlockHeroDeactivedButton = &shortOfCoins->gameObject();
  // The label starts switched off. The garage keeps the text component, and its object is reached
  // through it.
  engine::UiText* reward = MakeTermLabel("UnlockRewardText", panel, "", "", 40, {-200, 0}, {560, 130});
  reward->gameObject().SetActive(false);
  garage.unlockAtChapterTextElement = reward;
  // This replaces the whole list with the unlock button alone. The red button and the reward label
  // are not in it and have to be switched through their own fields.
  garage.objectsToShowIfCharacterIsLocked = {&unlock->gameObject()};
}

void BuildCustomisePanel(Garage& garage, GameObject* ui, GameObject* root) {
  GameObject* panel = &MakeElement("CustomisePanel", ui, {400, -120}, {1000, 160})->gameObject();
  garage.customisePanel = panel;
  garage.itemName = MakeLabel("ItemName", panel, "", 50, {-250, 0}, {460, 90});
  garage.buttonEquip =
      &Call(MakeTermButton("EquipAccessoryButton", panel, "garage/equip", "Equip", {250, 0}, {420, 130}, kBlue), root,
            "OnClickAccessoryEquipButton")
           ->gameObject();
  garage.buttonUnequip =
      &Call(MakeTermButton("UnequipAccessoryButton", panel, "garage/unequip", "Take off", {250, 0}, {420, 130}, kRound),
            root, "OnClickAccessoryUnEquipButton")
           ->gameObject();
  // The container takes the place of the equip and unequip buttons. Both unlock buttons, both
  // currency pictures and the price hang under it, so hiding it clears them together.
  GameObject* cost = &MakeElement("AccessoryCost", panel, {250, 0}, {420, 130})->gameObject();
  garage.accessoryCostContainerGameObject = cost;
  // The gold and the red button differ in name and colour only: both call the same method, which
  // therefore has to deal with a balance that is too low.
  const auto unlockButton = [&](const char* name, Color colour) {
    engine::Button* b = Call(MakeButton(name, cost, "", {}, {420, 130}), root, "OnClickAccessoryUnlockButton");
    b->GetComponent<engine::UiImage>()->SetColor(colour);
    return &b->gameObject();
  };
  garage.accessoryUnlockButtonGameObject = unlockButton("UnlockAccessoryButton", kGold);
  garage.accessoryUnlockRedButtonGameObject = unlockButton("UnlockAccessoryShortButton", kRed);
  // The pictures and the price are made after the buttons so that they lie on top of either one,
  // and the pictures let taps through. The picture's name also serves as the object's name.
  const auto icon = [&](const char* picture) {
    GameObject* o = MakePicture(picture, cost, picture, Color::white(), {-120, 0}, {64, 64});
    o->GetComponent<engine::UiImage>()->raycastTarget = false;
    return o;
  };
  garage.itemCoinImageObject = icon("coin");
  garage.itemGemImageObject = icon("gem");
  garage.accessoryCostTextElement = MakeLabel("AccessoryPrice", cost, "0", 50, {30, 0}, {220, 80});
}

void BuildCostumeButtons(Garage& garage, GameObject& frame, GameObject* root) {
  // Centres at x = -120, 0 and 120 leave gaps of 30 between buttons 90 wide.
  for (int i = 0; i < 3; ++i) {
    engine::Button* button = MakeIconButton("CostumeButton" + std::to_string(i + 1), &frame, "white",
                                            {-120 + 120 * static_cast<float>(i), -255}, 90, Color::white());
    // The icon is the tick shown on the costume worn.
    GameObject* tick = &button->transform().GetChild(0)->gameObject();
    tick->GetComponent<engine::UiImage>()->SetPicture("icon/check");
    // The index passed along is 0 to 2, while the object names run from 1 to 3: CostumeButton1
    // asks for costume 0.
    button->onClick.AddCall(root, "ChangeCostume", i);
    // Appended in index order, so a button's place in the list matches the costume it asks for.
    // That holds as long as the list is empty on entry and this runs once per garage.
    garage.allCostumeButtons.push_back(button);
  }
}

void BuildQuitDialog(Garage& garage, GameObject* canvas, GameObject* root) {
  // The dialog hangs under the canvas and not under ui, so hiding ui does not hide the question.
  // The backdrop is made before the panel so that it lies behind it.
  GameObject* dialog = &MakeFullScreen("QuitDialog", canvas)->gameObject();
  MakeBackdrop(dialog);
  GameObject* panel = MakePicture("QuitPanel", dialog, "panel", kDark, {}, {1000, 460});
  MakeTermLabel("QuitQuestion", panel, "garage/quitQuestion", "Quit the game?", 60, {0, 90}, {900, 140});
  Call(MakeTermButton("QuitYesButton", panel, "garage/yes", "Yes", {-220, -110}, {340, 120}, kRed), root,
       "QuitGameYes");
  Call(MakeTermButton("QuitNoButton", panel, "garage/no", "No", {220, -110}, {340, 120}, kGreen), root, "QuitGameNo");
  // The field refers to the full-screen dialog, not to the panel in it, so the backdrop appears
  // and goes with the question.
  dialog->SetActive(false);
  garage.quitGameObject = dialog;
}

}  // namespace content

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/catalogue/accessory_data.h"
#include "core/catalogue/card_type.h"
#include "core/catalogue/model_data.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"
#include "garage/garage_stat_row.h"

class HeroButton;
class HeroUpgrade;
class ItemButton;

namespace engine {
class Button;
class Camera;
class RectTransform;
class UiText;
}  // namespace engine

// The garage of the scene "Garage": the hero cards, the shown hero turned by dragging, unlocking and
// equipping heroes, the characters view (stat bars, upgrades, costumes), the customise view
// (accessory cards), the two scrolling card strips and the ways out to the other screens.
class Garage : public engine::Component {
 public:
  // The live garage; screens over it reach it here and do nothing when it is absent.
  static inline engine::Handle<Garage> instance;
  // True while the start sequence runs: handlers and cards play no sounds then.
  static inline engine::PerWorld<bool> firstTime{true};

  static constexpr float kCardWidth = 320;
  static constexpr float kPortraitSpacing = 6;  // between the portraits' heroes, in world units
  static constexpr int kPortraitPixels = 160;
  static constexpr const char* kPortraitCamera = "PortraitCamera";  // child of a portrait's hero
  static constexpr engine::Color kPortraitBackdrop{0.85f, 0.9f, 0.95f, 1};

  // Shown hero.
  engine::Handle<engine::GameObject> spanwPoint;
  engine::Handle<engine::Camera> heroCamera;       // draws the shown hero into heroView
  engine::Handle<engine::RectTransform> heroView;  // where the player sees and turns the hero
  // Far from the shown hero: each card's hero stands there in front of the camera of its portrait.
  engine::Handle<engine::GameObject> portraitStage;
  std::vector<engine::Handle<engine::GameObject>> portraitHeroes;
  engine::Handle<engine::GameObject> currentHero;
  engine::Handle<HeroUpgrade> currentHeroUpgrade;

  // Hero cards.
  std::string heroButtonPrefab;
  engine::Handle<engine::RectTransform> heroButtonsContainer;
  std::vector<engine::Handle<HeroButton>> heroButtonList;
  int heroCount = 0;
  std::shared_ptr<const ModelData> currentModelData, selectedModelData;
  int currentModelNumber = 0;
  ECardType currentModelType = ECardType::None;
  int currentModelButtonIndex = 0;
  int selectedModelButtonIndex = 0;
  int rewardButtonIndex = -1;

  // Texts.
  engine::Handle<engine::UiText> heroName, characterUnlockCost, unlockAtChapterTextElement;
  engine::Handle<engine::UiText> coinBalance, coinBalanceOther, gemsBalance, gemsBalanceOther;

  // Controls and groups.
  engine::Handle<engine::GameObject> equipHeroButton, chapterSelectPlayButton;
  engine::Handle<engine::Button> unlockHeroButton;
  engine::Handle<engine::GameObject> unlockHeroDeactivedButton;
  engine::Handle<engine::GameObject> characterButton, accessoryButton;
  std::vector<engine::Handle<engine::GameObject>> objectsToHideIfCharacterIsLocked;
  std::vector<engine::Handle<engine::GameObject>> objectsToShowIfCharacterIsLocked;
  std::vector<engine::Handle<engine::GameObject>> objectsToHideOnCharacterSelection;

  // Panels and strips.
  engine::Handle<engine::GameObject> mainPanel, charactersPanel, upgradesPanel, customisePanel;
  engine::Handle<engine::RectTransform> playerScrollRect, customiseScrollRect;
  engine::Handle<engine::RectTransform> currentCanvasRectElement;
  engine::Handle<engine::GameObject> blackPanelCanvas;

  // Stat bars, in the order health, punch, kick, weapon.
  std::array<GarageStatRow, 4> statRows;
  engine::Color darkGreenColor = engine::Color::white(), orangeColor = engine::Color::white();
  std::array<float, 4> accessoryBonus{};  // the bonus of the accessory worn or previewed, per stat
  float delayValue = 0.05f;
  bool upgradeButtonEnable = false;
  std::vector<engine::Handle<engine::Button>> allCostumeButtons;

  // Accessories.
  std::string itemButtonPrefab;
  engine::Handle<engine::RectTransform> itemHeadButtonsContainer;
  std::vector<engine::Handle<ItemButton>> accessoryButtons;
  int accessoryCount = 0;
  std::shared_ptr<const AccessoryData> currentAccessoryData, selectedAccessoryData;
  int currentButtonIndex = 0;
  int currentAccessoryNumber = 0;
  ECardType currentAccessoryType = ECardType::None;
  engine::Handle<engine::GameObject> currentItem;
  engine::Handle<engine::UiText> itemName, accessoryCostTextElement;
  engine::Handle<engine::GameObject> buttonEquip, buttonUnequip;
  engine::Handle<engine::GameObject> accessoryUnlockButtonGameObject, accessoryUnlockRedButtonGameObject;
  engine::Handle<engine::GameObject> accessoryCostContainerGameObject, itemCoinImageObject, itemGemImageObject;
  engine::Handle<engine::GameObject> notificationAccessoryButton;

  // Card strips.
  engine::Handle<engine::RectTransform> characterScrollRectContainer, customiseScrollRectContainer;
  int leftSideButtonIndex = 0, rightSideButtonIndex = 0;
  int notificationCharacterButtonIndex = -1, notificationAccessoryButtonIndex = -1;
  engine::Handle<engine::GameObject> arrowLeft, arrowRight, arrowNotificationLeft, arrowNotificationRight;
  bool arrowTweenActive = false;
  bool unlockInProcess = false;
  bool characterPanelActive = false, accessoryPanelActive = false;

  // Exits and turning the hero.
  engine::Handle<engine::GameObject> quitGameObject, backButton;
  float range = 3;  // half-size of the box around the hero in which a drag turns it
  // Height of that box's centre above the hero's feet: about the middle of a figure 1.8 units tall.
  float turnBoxHeight = 1;
  bool dragActive = false;
  engine::Vector2 startMousePositon, currentMousePositon, lastMousePositon, someRotation, screenToWorldPosition;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Balances refreshed; the hero and the interface shown or hidden; shown on the characters view,
  // that view is laid out afresh.
  void ToggleGarageCanvas(bool em);
  // Balances refreshed; the hero and the interface shown or hidden.
  void ToggleGarageCanvasForDailyLogin(bool em);
  // The four balance texts show the saved coins and gems.
  void UpdateCoinsAndGemsBalance();
  void OnClickCharacterButton();
  void OnClickAccessoryButton();
  // Buys the shown hero for coins (or opens the coin store when short) and equips it.
  void UnlockHero();
  // Saves the shown hero as the one who plays.
  void EquipHero();
  void OpenStoreCoins();
  void OpenStoreGems();
  // Shows the hero of currentModelData: a fresh model when create, and its panels either way.
  void DisplayHero(bool create);
  // Shows another card's hero; nothing when it is already shown.
  void DisplayHeroInstant(std::shared_ptr<const ModelData> modelData, int buttonIndex, int modelIndex);
  void UpdateUnlockButtons();
  // Every card's lock refreshed.
  void UpdateHeroButton();
  // The card at buttonIndex looks chosen, every other one not.
  void UpdateHeroButton(int buttonIndex);
  void PlayButtonEffect();

  // Upgrades, bars and costumes.
  void UpgradeHeroHealth();
  void UpgradeHeroPunch();
  void UpgradeHeroKick();
  void UpgradeHeroWeapon();
  // Redraws the four stat bars and their labels; at once when create, else tweened.
  void UpdatePlayerDataBars(bool create);
  void ShowHideAllUpgradeButtons(bool show);
  void SwitchToUpgrades();
  void OnEnterUpgradesButtonAnimation();
  void UpdateHeroCostumeButtons();
  // Dresses the shown hero in costume index, saved at once.
  void ChangeCostume(int index);

  // Accessories.
  void PopulateItemButtons();
  void DisplayItem(int buttonIndex, int accessoryNumber, std::shared_ptr<const AccessoryData> data);
  // The customise panel for the shown accessory: its name, price, and equip or unlock buttons.
  void AccessoryButtonEnable();
  void OnClickAccessoryEquipButton();
  void OnClickAccessoryUnEquipButton();
  void OnClickNoneAccessoryButton();
  void OnClickAccessoryUnlockButton();
  // Puts the equipped accessory on the shown hero.
  void UpdateEquipedItem();
  // Previews the shown accessory's bonus on the next-value bars.
  void UpdatePlayerDataBarsForAccessory();
  void ToggleEquipButton(bool equip);
  void UpdateAccessoryButtons();
  void ToggleExclamationAccessoryButtonIcon(bool em);

  // Card strips.
  void ScrollCharacterPanel(float positionX);
  void ScrollCharacterPanelWithoutTween(float positionX);
  void ScrollAccessoryPanel(float positionX);
  void ScrollAccessoryPanelWithoutTween(float positionX);
  void OnClickRightArrowButton();
  void OnClickLeftArrowButton();
  void SetArrowLeft(bool value);
  void SetArrowRight(bool value);
  void SetArrowNotificationLeft(bool value);
  void SetArrowNotificationRight(bool value);
  // Width of the garage's interface, the strips' visible width.
  float VisibleWidth() const;

  // Exits.
  void OnClickChapterSelectButton();
  void BackToChapterSelectButton();
  void OnClickSettingButtons();
  void OnClickMysteryBoxButton();
  void ShowQuitGameObject();
  // Saves every setting and quits the game.
  void QuitGameYes();
  void QuitGameNo();

 private:
  void BuildHeroButtons();
  void ShowUnlockedHero();
  void ShowLockedHero();
  void Back();
  void SwitchToCharacters();
  void SwitchToCustomise();
  void SlideIn(engine::RectTransform* strip, bool heroStrip);
  void SlideOut(engine::RectTransform* strip);
  void OpenStore(const char* type);
  void UpgradeStat(int stat);
  void AttachAccessory(const AccessoryData& data);
  void DestroyAccessoryModel();
  void ClearAccessoryBonus();
  void RecomputeAccessoryBonus();
  void ShowHeroModelAndInterface(bool show);
  void Scroll(engine::RectTransform* content, float positionX, bool animated, bool heroStrip);
  void ArrowTap(bool right);
  void FallBackToFirstUnlockedHero();
  void MakePortrait(HeroButton& card, const ModelData& model);
  void TurnHero();
  engine::Routine DisableHeroComponent();

  engine::RoutineHandle disableRoutine_;
};

/*
 * Builds the "MainMenu" and "Settings" scenes entirely in code. In each, one component on a root
 * object (MainMenu, UISettingHandler) receives references to the widgets, and the buttons call
 * back to that root by method name; the hero pick has its own component and target in the same
 * way. Those names are plain strings the compiler does not check, so renaming a handler means
 * changing its string here too. Parts that should not show at first are built like the rest and
 * then set inactive.
 */
#include "content/scenes/main_menu_scene.h"

#include <string>

#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "core/flow/android_back_button.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/main_menu/main_menu.h"
#include "screens/main_menu/ui_game_character_selection.h"
#include "screens/settings/ui_setting_handler.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;

const Color kBlue{0.22f, 0.46f, 0.86f, 1}, kGreen{0.2f, 0.7f, 0.3f, 1}, kRound{0.25f, 0.3f, 0.45f, 1};
const Color kDark{0.14f, 0.16f, 0.24f, 0.97f};

// The language screen over the current one, once.
void OpenLanguageScreen() {
  // A second tap while the language screen is open finds the scene and does nothing, so the screen
  // is not stacked twice. Additive loading keeps the current scene beneath it.
  if (!engine::SceneManager::GetSceneByName("Language").valid())
    engine::SceneManager::LoadScene("Language", engine::LoadSceneMode::Additive);
}

// A wide menu button that calls method on root when clicked. The target is root rather than parent
// because the component with the handlers sits on root, while the button hangs from a group inside
// it.
Handle<GameObject> MenuButton(const char* name, GameObject* parent, const char* term, const char* english,
                              engine::Vector2 at, Color colour, GameObject* root, const char* method) {
  engine::Button* button = MakeTermButton(name, parent, term, english, at, {520, 120}, colour);
  button->onClick.AddCall(root, method);
  return &button->gameObject();
}

void BuildMenuGroup(MainMenu& menu, GameObject* root) {
  // Two buttons are stacked in the centre, with two rows of two below. The pairs sit at x = -290
  // and 290; being 520 wide, they span -550 to -30 and 30 to 550, which leaves a gap of 60. Rows
  // are 150 apart for a height of 120, so a new row needs another step of 150.
  GameObject* group = &MakeElement("MenuGroup", root, {}, {1920, 1080})->gameObject();
  menu.menuGroup = group;
  menu.continueButton = MenuButton("ContinueButton", group, "mainMenu/continue", "Continue", {0, 220}, kGreen,
                                   root, "OnClickContinueButton");
  menu.chapterSelectButton = MenuButton("ChapterSelectButton", group, "menu/play", "Play", {0, 70}, kGreen,
                                        root, "OnClickChapterSelectButton");
  menu.charactersButton = MenuButton("CharactersButton", group, "mainMenu/characters", "Fighters",
                                     {-290, -80}, kBlue, root, "OnClickCharactersButton");
  menu.accessoriesButton = MenuButton("AccessoriesButton", group, "mainMenu/accessories", "Accessories",
                                      {290, -80}, kBlue, root, "OnClickAccessoriesButton");
  menu.settingsButton = MenuButton("SettingsButton", group, "menu/settings", "Settings", {-290, -230}, kBlue,
                                   root, "OnClickSettingsButton");
  menu.shareButton = MenuButton("ShareButton", group, "mainMenu/share", "Share", {290, -230}, kBlue, root,
                                "OnClickShareButton");
}

// The parts of one card that UIGameCharacterSelection needs, gathered so that MakeHeroCard can
// return them together.
struct HeroCard {
  Handle<GameObject> card, confirm, overlay;
};

// Builds one fighter's card, a button that calls method on pick, where the selection component
// sits. hero serves twice: as the name shown and as the end of the picture's name, so "Mark" needs
// a picture called "portrait/Mark". The portrait takes no clicks, so a tap on it reaches the
// card's button.
HeroCard MakeHeroCard(const char* name, const char* hero, GameObject* pick, float x, const char* method) {
  engine::Button* button = MakeButton(name, pick, "", {x, -100}, {440, 560});
  button->GetComponent<engine::UiImage>()->SetColor(kDark);
  button->onClick.AddCall(pick, method);
  GameObject* card = &button->gameObject();
  MakePicture("Portrait", card, std::string("portrait/") + hero, Color::white(), {0, 50}, {320, 320})
      ->GetComponent<engine::UiImage>()
      ->raycastTarget = false;
  MakeLabel("Name", card, hero, 60, {0, -200}, {400, 90});
  GameObject* confirm = MakePicture("Confirm", card, "icon/check", kGreen, {160, 220}, {90, 90});
  confirm->SetActive(false);
  // As large as the card and added last, so that when shown it darkens the portrait, the name and
  // the check mark alike.
  GameObject* overlay = MakePicture("Overlay", card, "panel", {0, 0, 0, 0.6f}, {}, {440, 560});
  overlay->SetActive(false);
  return {card, confirm, overlay};
}

// Builds the fighter choice as a full-screen group, hidden at the end and handed to the menu as
// heroPickGroup. The cards are 440 wide at x = -300 and 300, which leaves 160 between them.
void BuildHeroPick(MainMenu& menu, GameObject* root) {
  GameObject* pick = &MakeFullScreen("HeroPick", root)->gameObject();
  auto* selection = pick->AddComponent<UIGameCharacterSelection>();
  MakeTermLabel("Title", pick, "mainMenu/pickHero", "Choose your fighter", 64, {0, 280}, {1600, 100});
  const HeroCard mark = MakeHeroCard("Hero1Button", "Mark", pick, -300, "OnClickCharacter1Button");
  const HeroCard skylar = MakeHeroCard("Hero2Button", "Skylar", pick, 300, "OnClickCharacter2Button");
  // Number 1 is the left card and number 2 the right one; these fields must agree with the click
  // methods given to the cards above, or a tap would mark the other fighter.
  selection->character1Card = mark.card;
  selection->character1Confirm = mark.confirm;
  selection->character1Overlay = mark.overlay;
  selection->character2Card = skylar.card;
  selection->character2Confirm = skylar.confirm;
  selection->character2Overlay = skylar.overlay;
  // A new player who closed the language screen still finds it, in the language in use.
  MakeTermButton("LanguageButton", pick, "menu/language", "Language", {760, 440}, {320, 100}, kRound)
      ->onClick.AddListener(OpenLanguageScreen);
  pick->SetActive(false);
  menu.heroPickGroup = pick;
}

void BuildMainMenu() {
  // Sort order 10 puts this canvas below the settings canvas at 20, so the settings can open over
  // the menu.
  GameObject* root = MakeWidthFittedCanvas("MainMenu", 10);
  auto* menu = root->AddComponent<MainMenu>();
  GameObject* title = &MakeLabel("GameTitle", root, "BRAWLMOOR", 110, {0, 420}, {1600, 160})->gameObject();
  title->SetActive(false);
  menu->gameTitle = title;
  BuildMenuGroup(*menu, root);
  BuildHeroPick(*menu, root);
}

// Builds a round icon button with a caption and a red bar across it. It gives back two objects:
// the bar as the result and the button through the last parameter, so one call fills both fields
// of the settings handler. The bar is left visible here. It takes no clicks, because it lies over
// the button and would otherwise catch the taps meant for it.
GameObject* MakeSwitch(const char* name, GameObject* parent, const char* icon, const char* term,
                       const char* english, float x, GameObject* root, const char* method,
                       Handle<GameObject>& button) {
  engine::Button* control = MakeIconButton(name, parent, icon, {x, 170}, 150, kRound);
  control->onClick.AddCall(root, method);
  MakeTermLabel("Caption", &control->gameObject(), term, english, 34, {0, -110}, {300, 50});
  button = &control->gameObject();
  GameObject* slash =
      MakePicture("Off", &control->gameObject(), "white", {0.9f, 0.15f, 0.15f, 1}, {}, {150, 14});
  slash->transform().SetLocalEulerAngles({0, 0, 45});
  slash->GetComponent<engine::UiImage>()->raycastTarget = false;
  return slash;
}

// A hidden message box whose OK button calls method on root. It hangs from root and is made after
// the settings panel, so it appears over the panel.
GameObject* MakeNote(const char* name, GameObject* root, const char* term, const char* english,
                     const char* method) {
  GameObject* note = MakePicture(name, root, "panel", kDark, {}, {1000, 420});
  MakeTermLabel("Text", note, term, english, 48, {0, 70}, {900, 180});
  MakeTermButton("OkButton", note, "settings/ok", "OK", {0, -120}, {300, 110}, kGreen)
      ->onClick.AddCall(root, method);
  note->SetActive(false);
  return note;
}

void BuildSettings() {
  GameObject* canvas = MakeWidthFittedCanvas("Settings", 20);
  GameObject* root = &MakeFullScreen("SettingsScreen", canvas)->gameObject();
  MakeBackdrop(root);
  auto* settings = root->AddComponent<UISettingHandler>();
  GameObject* panel = MakePicture("SettingsPanel", root, "panel", kDark, {}, {1300, 860});
  settings->settingsPanel = panel;
  MakeTermLabel("Title", panel, "menu/settings", "Settings", 76, {0, 350}, {1100, 110});
  settings->sfxSlash = MakeSwitch("SoundButton", panel, "icon/sound", "settings/sound", "Sound", -180, root,
                                  "OnClickSfxButton", settings->sfxButton);
  settings->musicSlash = MakeSwitch("MusicButton", panel, "icon/music", "settings/music", "Music", 180, root,
                                    "OnClickMusicButton", settings->musicButton);
  // Makes one button of the two-column grid and stores it in field, which is taken by reference so
  // that the handler's own member is filled. Columns at x = -260 and 260 leave 40 between buttons
  // 480 wide; rows are 130 apart.
  auto row = [&](const char* name, const char* term, const char* english, float x, float y,
                 const char* method, Handle<GameObject>& field) {
    engine::Button* b = MakeTermButton(name, panel, term, english, {x, y}, {480, 110}, kBlue);
    b->onClick.AddCall(root, method);
    field = &b->gameObject();
  };
  row("LanguageButton", "menu/language", "Language", -260, -40, "OnClickLanguagesButton",
      settings->languageButton);
  row("RateButton", "settings/rate", "Rate us", 260, -40, "OnClickRateButton", settings->rateButton);
  row("FeedbackButton", "settings/feedback", "Feedback", -260, -170, "feedback", settings->feedbackButton);
  row("LikeButton", "settings/like", "Follow us", 260, -170, "likeus", settings->likeButton);
  row("SettingsShareButton", "mainMenu/share", "Share", -260, -300, "OnClickShareButton",
      settings->shareButton);
  row("CloseButton", "menu/back", "Back", 260, -300, "OnClickCloseButton", settings->closeButton);
  // Must come after the row call above, which is what fills closeButton.
  settings->closeButton->AddComponent<AndroidBackButton>();
  settings->thanksPopUp = MakeNote("ThanksPopUp", root, "settings/thanks", "Thank you for your feedback!",
                                   "OkayOnThanksFeedback");
  settings->rateNote =
      MakeNote("RateNote", root, "settings/rated", "Thank you for rating us!", "OkayOnRateNote");
}

}  // namespace

// Only the builders are registered here; the objects are made when a scene is built.
void RegisterMainMenuScenes() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes.RegisterBuilder("MainMenu", BuildMainMenu);
  scenes.RegisterBuilder("Settings", BuildSettings);
}

}  // namespace content

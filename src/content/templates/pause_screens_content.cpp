/*
 * Assembles the pause screen and the tutorial skip dialog in code: a full-screen root carrying the
 * screen's script, a backdrop, a panel, and buttons whose objects are stored in the script's
 * fields. Most clicks are bound by method name to the script on the root, while the skip dialog's
 * two answers go straight to the HUD. Both screens share the sound and music switches, whose click
 * calls are added only after the switch is built. The skip dialog is returned hidden; the pause
 * screen's root is left active, with its help text and confirmations hidden.
 */
#include "content/templates/pause_screens_content.h"

#include <string>

#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_game.h"
#include "screens/pause/ui_pause.h"
#include "screens/pause/ui_skip.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kPanel{0.14f, 0.16f, 0.24f, 0.97f};
const Color kBlue{0.22f, 0.46f, 0.86f, 1}, kGreen{0.2f, 0.7f, 0.3f, 1}, kRed{0.8f, 0.25f, 0.2f, 1};
const Color kRound{0.25f, 0.3f, 0.45f, 1};

// The Sliced type stretches the middle of the picture and keeps its corners, so one picture serves
// panels of different sizes.
GameObject* MakePanel(const std::string& name, GameObject& parent, Vector2 size) {
  GameObject* panel = MakePicture(name, &parent, "panel", kPanel, {}, size);
  panel->GetComponent<engine::UiImage>()->type = engine::UiImage::Type::Sliced;
  return panel;
}

// A round switch with a picture and the red slash shown while it is off; the slash.
GameObject* MakeSoundSwitch(const std::string& name, GameObject& parent, const char* icon,
                            const char* captionTerm, const char* caption, Vector2 at,
                            engine::Handle<GameObject>& button) {
  // The click is not bound here: the caller does that through the button handle, as each screen
  // has its own script.
  engine::Button* control = MakeIconButton(name, &parent, icon, at, 120, kRound);
  MakeTermLabel("Caption", &control->gameObject(), captionTerm, caption, 30, {0, -86}, {240, 40});
  button = &control->gameObject();
  GameObject* slash =
      MakePicture("Off", &control->gameObject(), "white", {0.9f, 0.15f, 0.15f, 1}, {}, {120, 12});
  // The bar is a 120 by 12 strip, as long as the button is wide, turned 45 degrees to cross the
  // icon.
  slash->transform().SetLocalEulerAngles({0, 0, 45});
  // The slash lies over the button, so without this it would catch clicks meant for the switch.
  slash->GetComponent<engine::UiImage>()->raycastTarget = false;
  return slash;
}

// Yes carries out the action, and No calls the method that opened the popup, this time with false,
// to close it. For the restart popup these are OnClickRestartButton and
// ShowAreYouSureRestart(false). Methods are given as strings, so the compiler will not notice if
// one is renamed in UIPause.
GameObject* MakeConfirmation(const std::string& name, GameObject& root, const char* questionTerm,
                             const char* question, UIPause& pause, const char* yesMethod,
                             const char* backMethod) {
  GameObject* popup = MakePanel(name, root, {1000, 460});
  MakeTermLabel("Question", popup, questionTerm, question, 52, {0, 90}, {900, 180});
  MakeTermButton("Yes", popup, "pause/yes", "YES", {-200, -120}, {320, 110}, kRed)
      ->onClick.AddCall(&pause.gameObject(), yesMethod);
  MakeTermButton("No", popup, "pause/no", "NO", {200, -120}, {320, 110}, kBlue)
      ->onClick.AddCall(&pause.gameObject(), backMethod, false);
  // Hidden from the start; the pause script gets the popup through the returned pointer.
  popup->SetActive(false);
  return popup;
}

}  // namespace

UIPause* BuildPauseScreen(GameObject& canvas) {
  GameObject* root = &MakeFullScreen("PauseScreen", &canvas)->gameObject();
  auto* pause = root->AddComponent<UIPause>();
  MakeBackdrop(root);
  GameObject* panel = MakePanel("PausePanel", *root, {1100, 860});
  pause->pauseScreen = panel;
  MakeTermLabel("Title", panel, "pause/title", "PAUSED", 80, {0, 330}, {1000, 120});
  // Makes one entry of the main column and stores its object in the given field of the script.
  // When arg is set, the method is called with true, as the methods that show a confirmation need;
  // otherwise it is called without an argument.
  auto button = [&](const char* name, const char* term, const char* english, float y, Color colour,
                    const char* method, engine::Handle<GameObject>& field, bool arg) {
    engine::Button* b = MakeTermButton(name, panel, term, english, {0, y}, {560, 110}, colour);
    if (arg)
      b->onClick.AddCall(root, method, true);
    else
      b->onClick.AddCall(root, method);
    field = &b->gameObject();
  };
  // The column steps down by 130 (180, 50, -80) with buttons 110 high, which leaves gaps of 20.
  button("ResumeButton", "pause/resume", "RESUME", 180, kGreen, "OnClickCloseButton",
         pause->closeButtonGameObject, false);
  // Restart only opens its confirmation; the restart itself hangs on that popup's Yes button. Main
  // menu works the same way.
  button("RestartButton", "pause/restart", "RESTART", 50, kBlue, "ShowAreYouSureRestart",
         pause->restartButtonGameObject, true);
  button("MainMenuButton", "pause/mainMenu", "MAIN MENU", -80, kBlue, "ShowAreYouSureQuit",
         pause->mainMenuButtonGameObject, true);
  pause->sfxButtonSlashGameObject = MakeSoundSwitch("SoundButton", *panel, "icon/sound", "pause/sound",
                                                    "SOUND", {-250, -250}, pause->sfxButtonGameObject);
  pause->musicButtonSlashGameObject = MakeSoundSwitch("MusicButton", *panel, "icon/music", "pause/music",
                                                      "MUSIC", {-80, -250}, pause->musicButtonGameObject);
  // These lines read the handles that MakeSoundSwitch filled in above, so they must come after
  // both switches are made.
  pause->sfxButtonGameObject->GetComponent<engine::Button>()->onClick.AddCall(root, "OnClickSfxButton");
  pause->musicButtonGameObject->GetComponent<engine::Button>()->onClick.AddCall(root, "OnClickMusicButton");
  engine::Button* help = MakeIconButton("HelpButton", panel, "icon/help", {250, -250}, 120, kRound);
  help->onClick.AddCall(root, "OnClickQuestionMarkButton");
  pause->questionButtonGameObject = &help->gameObject();
  // The help text hangs on the root, not on the panel, so hiding the panel alone does not hide it.
  pause->helpPanel = &MakeTermLabel("Help", root, "pause/help", "", 34, {0, -520}, {1700, 110})->gameObject();
  pause->helpPanel->SetActive(false);
  pause->areYouSureRestartPopup =
      MakeConfirmation("AreYouSureRestart", *root, "pause/sureRestart", "Restart this level?", *pause,
                       "OnClickRestartButton", "ShowAreYouSureRestart");
  pause->areYouSureQuitPopup =
      MakeConfirmation("AreYouSureQuit", *root, "pause/sureQuit", "Leave this level?", *pause,
                       "OnClickMainMenuButton", "ShowAreYouSureQuit");
  return pause;
}

UISkip* BuildSkipScreen(GameObject& canvas, UIGame& game) {
  GameObject* root = &MakeFullScreen("SkipScreen", &canvas)->gameObject();
  auto* skip = root->AddComponent<UISkip>();
  MakeBackdrop(root);
  GameObject* panel = MakePanel("SkipPanel", *root, {1100, 700});
  MakeTermLabel("Question", panel, "skip/question", "Skip the tutorial?", 64, {0, 220}, {1000, 160});
  engine::Button* yes = MakeTermButton("YesButton", panel, "pause/yes", "YES", {-220, 20}, {360, 120}, kRed);
  // The HUD is hidden while the dialog is up, so its answers are called directly, not sent to it.
  const engine::Handle<UIGame> hud = &game;
  // The handle is captured by value and tested at the click, so an answer given after the HUD is
  // gone does nothing.
  yes->onClick.AddListener([hud] {
    if (hud) hud->OnClickSkipYesButton();
  });
  skip->skipYesButtonGameObject = &yes->gameObject();
  engine::Button* no = MakeTermButton("NoButton", panel, "pause/no", "NO", {220, 20}, {360, 120}, kGreen);
  no->onClick.AddListener([hud] {
    if (hud) hud->OnClickSkipNoButton();
  });
  skip->skipNoButtonGameObject = &no->gameObject();
  skip->sfxButtonSlashGameObject = MakeSoundSwitch("SoundButton", *panel, "icon/sound", "pause/sound",
                                                   "SOUND", {-100, -200}, skip->sfxButtonGameObject);
  skip->musicButtonSlashGameObject = MakeSoundSwitch("MusicButton", *panel, "icon/music", "pause/music",
                                                     "MUSIC", {100, -200}, skip->musicButtonGameObject);
  // As on the pause screen, the handles are set only once MakeSoundSwitch has run. These calls go
  // to the dialog's own root, which is active whenever its buttons can be clicked.
  skip->sfxButtonGameObject->GetComponent<engine::Button>()->onClick.AddCall(root, "OnClickSfxButton");
  skip->musicButtonGameObject->GetComponent<engine::Button>()->onClick.AddCall(root, "OnClickMusicButton");
  // The HUD gets the root, so it can show and hide the whole dialog, backdrop included.
  game.skipGameObject = root;
  root->SetActive(false);
  return skip;
}

}  // namespace content

/*
 * Builds the revive, win and lose screens and the level-start power-up panel under a canvas the
 * caller gives. Each builder makes a full-screen root, puts the screen's component on it, adds a
 * panel of labels and buttons, and stores in the component the parts it works with later. Buttons
 * call the screen by method name through that root, so the strings here must match the component's
 * methods. The win and lose builders also fill fields of the hub. The lose screen names pictures
 * that RegisterEndScreenPictures paints, so both must use the same names.
 */
#include "content/templates/end_screens_content.h"

#include <memory>
#include <string>

#include "content/templates/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/picture_painter.h"
#include "engine/ui/pictures.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/button_pulse.h"
#include "screens/level_end/button_shortcut.h"
#include "screens/level_end/ui_lose.h"
#include "screens/level_end/ui_win.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/revive/ui_revive.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Key;
using engine::UiText;
using engine::Vector2;

constexpr Color kPanel{0.13f, 0.15f, 0.23f, 0.96f};
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kBlue{0.22f, 0.46f, 0.86f, 1};
constexpr Color kGreen{0.2f, 0.68f, 0.3f, 1};
constexpr Color kOrange{0.93f, 0.55f, 0.15f, 1};
constexpr Color kGold{1, 0.8f, 0.2f, 1};
constexpr Color kBar{0.08f, 0.08f, 0.1f, 0.9f};

// A text that shows a translation term and follows language changes; the term stands in until a
// translation service fills it.
UiText* TermLabel(const std::string& name, GameObject* parent, const std::string& term, float size,
                  Vector2 at, Vector2 box) {
  UiText* label = MakeLabel(name, parent, term, size, at, box);
  label->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(term);
  return label;
}

// Has no LocalizedText, unlike TermLabel, because a number is not a term to translate. It reads
// "0" until the owner of the label writes a value, and the dark outline keeps the digits legible
// over icons and coloured buttons.
UiText* NumberLabel(const std::string& name, GameObject* parent, float size, Vector2 at, Vector2 box) {
  UiText* label = MakeLabel(name, parent, "0", size, at, box);
  label->outlineColor = Color{0, 0, 0, 0.8f};
  return label;
}

// A button with a term for its caption, bound to a method of the screen, pressed also by key.
engine::Button* TermButton(const std::string& name, GameObject* parent, const std::string& term, Vector2 at,
                           Vector2 box, Color color, GameObject& screen, const char* method, Key key) {
  // The caption starts empty; the term set below supplies its text.
  engine::Button* button = MakeButton(name, parent, "", at, box);
  GameObject& object = button->gameObject();
  object.GetComponent<engine::UiImage>()->SetColor(color);
  // The panel is built hidden, so the caption is looked for among hidden objects too.
  if (auto* caption = object.GetComponentInChildren<UiText>(true)) {
    caption->fontSize = 40;
    caption->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(term);
  }
  button->onClick.AddCall(&screen, method);
  // Key::None means the button answers to presses alone, and no shortcut component is added.
  if (key != Key::None) object.AddComponent<ButtonShortcut>()->key = key;
  return button;
}

// The interface's button shape in one colour, so a colour swap is a picture swap.
void PaintButton(engine::PicturePainter& p, Color colour) {
  // The darker shape is painted first and the face covers most of it. The shade spans 34 - 29 = 5
  // to 34 + 29 = 63 and the face 30 - 28 = 2 to 30 + 28 = 58, so a dark strip 5 deep stays visible
  // along one edge. Reversing the two fills would hide much of the face.
  p.Fill(engine::PicturePainter::Box({32, 34}, {31, 29}, 14), Color::Lerp(colour, Color::black(), 0.3f));
  p.Fill(engine::PicturePainter::Box({32, 30}, {31, 28}, 14), colour);
}

// A button with its colour in its picture, drawn untinted.
engine::Button* PictureButton(const std::string& name, GameObject* parent, const std::string& term,
                              Vector2 at, Vector2 box, const char* picture, GameObject& screen,
                              const char* method, Key key) {
  // White as the tint leaves the picture's own colours as painted. With a coloured tint, a later
  // picture swap would still be mixed with the old colour.
  engine::Button* button = TermButton(name, parent, term, at, box, Color::white(), screen, method, key);
  button->GetComponent<engine::UiImage>()->SetPicture(picture);
  return button;
}

// The upgrade hint's animation: a bounce of the button every second while it plays.
std::shared_ptr<const engine::AnimatorController> HintPulse() {
  // The controller is built on the first call and shared by later ones, so build errors are logged
  // once and not for each lose screen.
  static const auto controller = [] {
    engine::AnimatorControllerDef def;
    def.name = "UpgradeHint";
    // The clip lasts one second, loops, and carries a single event named "Pulse" at time 0, so the
    // event comes round once a second. The state below refers to the clip by its name, so the two
    // must stay the same.
    def.clips.push_back({"Pulse", 1, true, {{0, "Pulse", {}}}});
    def.states.push_back({"Pulse", "Pulse", 1, {}, {}, {}});
    auto built = engine::AnimatorController::Build(std::move(def), "upgrade hint");
    for (const auto& error : built.errors) engine::Log::Error(error);
    return built.controller;
  }();
  return controller;
}

GameObject* Screen(const char* name, GameObject& canvas, bool shaded) {
  GameObject* root = &MakeFullScreen(name, &canvas)->gameObject();
  // Without shade the root has no image at all, so it only lays out its children and leaves the
  // view behind it undimmed.
  if (shaded) root->AddComponent<engine::UiImage>()->SetColor(kShade);
  return root;
}

GameObject* Panel(GameObject* screen, Vector2 at, Vector2 box) {
  return MakePicture("Panel", screen, "panel", kPanel, at, box);
}

// A coin or gem total: its icon and number; pressing it runs the screen's method (the store).
UiText* Total(const std::string& name, GameObject* parent, const char* icon, Vector2 at, GameObject& screen,
              const char* method, engine::Handle<GameObject>* buttonOut = nullptr) {
  GameObject* box = MakePicture(name, parent, "button", Color{0, 0, 0, 0.45f}, at, {300, 80});
  MakePicture("Icon", box, icon, Color::white(), {-110, 0}, {60, 60});
  // The icon spans -140 to -80 and the number's box 30 - 110 = -80 to 140, so they meet without
  // overlapping inside the 300 wide box.
  UiText* number = NumberLabel("Amount", box, 40, {30, 0}, {220, 70});
  // A null method gives a plain display with no button component, as the power-up panel uses it.
  if (method) box->AddComponent<engine::Button>()->onClick.AddCall(&screen, method);
  // Written only when the caller wants to reach the whole box later, as the win screen does; other
  // callers leave the argument out.
  if (buttonOut) *buttonOut = box;
  return number;
}

// Nests a stretched fill inside a stretched area, and the slider then sizes the fill by its value.
// The fill has to exist before it can be handed to the slider.
engine::Slider* CountdownBar(GameObject* parent, Vector2 at) {
  GameObject* bar = MakePicture("ReviveSlider", parent, "bar", kBar, at, {760, 44});
  engine::RectTransform* area = MakeFullScreen("Fill Area", bar);
  engine::RectTransform* fill = MakeFullScreen("Fill", &area->gameObject());
  auto* look = fill->gameObject().AddComponent<engine::UiImage>();
  look->SetPicture("bar");
  look->SetColor(kOrange);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  // The bar only shows the time left; the player must not be able to drag it.
  slider->SetInteractable(false);
  return slider;
}

}  // namespace

void RegisterEndScreenPictures() {
  // The border covers the deepest rounded corner: the face ends at 58 of 64 and curves over 14,
  // which makes 6 + 14 = 20. A smaller border would let the curve be stretched along with the
  // middle of a wide button.
  constexpr float kBorder = 20;
  engine::Pictures::Register(
      "buttonBlue", 64, [](engine::PicturePainter& p) { PaintButton(p, kBlue); }, kBorder);
  engine::Pictures::Register(
      "buttonGreen", 64, [](engine::PicturePainter& p) { PaintButton(p, kGreen); }, kBorder);
  engine::Pictures::Register(
      "buttonOrange", 64, [](engine::PicturePainter& p) { PaintButton(p, kOrange); }, kBorder);
}

UIRevive* BuildReviveScreen(GameObject& canvas) {
  GameObject* screen = Screen("ReviveScreen", canvas, true);
  auto* revive = screen->AddComponent<UIRevive>();
  // Called while the screen is being built, so it is already listening by the time the hub hides
  // it.
  revive->ListenForDeath();
  GameObject* panel = Panel(screen, {0, -20}, {1000, 680});
  TermLabel("Title", panel, "revive/title", 76, {0, 230}, {900, 110});
  TermLabel("Hint", panel, "revive/hint", 38, {0, 130}, {900, 70});
  revive->reviveSlider = CountdownBar(panel, {0, 40});
  engine::Button* watch = TermButton("WatchAdButton", panel, "revive/watchVideo", {0, -120}, {620, 130},
                                     kGreen, *screen, "OnClickWatchAdButton", Key::Enter);
  MakePicture("VideoIcon", &watch->gameObject(), "icon/video", Color::white(), {-250, 0}, {70, 70});
  revive->watchAdButtonGameObject = &watch->gameObject();
  GameObject* spend = MakePicture("SpendGemsButton", panel, "button", kBlue, {0, -260}, {420, 100});
  MakePicture("GemIcon", spend, "gem", Color::white(), {-140, 0}, {60, 60});
  revive->spendGemsButtonTextElement = NumberLabel("Price", spend, 44, {30, 0}, {240, 90});
  revive->spendGemsButtonGameObject = spend;
  // Three gem prices, each double the one before. The price label above still reads "0" until one
  // of them is written to it.
  revive->spendGemData = {10, 20, 40};
  // The totals hang on the screen and not on the panel, so their offsets count from the middle of
  // the screen. Boxes 300 wide with centres 330 apart leave a gap of 30.
  revive->coinTextElement1 = Total("Coins", screen, "coin", {-500, 460}, *screen, "OnClickCoinsButton");
  revive->gemsTextElement1 = Total("Gems", screen, "gem", {-170, 460}, *screen, "OnClickGemsButton");
  return revive;
}

namespace {

// Fills one spot of the panel in two ways: three stars for a usual win, and a medal with a caption
// for the tutorial. Both groups are centred at height 230 and are left active here, so one of them
// has to be hidden before the screen is seen.
void WinStars(UIWin& win, GameObject* panel) {
  GameObject* group = &MakeElement("Stars", panel, {0, 230}, {600, 180})->gameObject();
  win.starGameObject = group;
  for (int i = 0; i < 3; ++i) {
    // Spaces the stars 190 apart with the middle one raised: i = 0 gives (-190, -10), i = 1 gives
    // (0, 20) and i = 2 gives (190, -10).
    const Vector2 at{static_cast<float>(i - 1) * 190, i == 1 ? 20.0f : -10.0f};
    // The grey slot is made before the gold star at the same place, so it lies underneath and
    // shows whenever that star is hidden.
    MakePicture("StarSlot", group, "star/empty", Color{0.4f, 0.4f, 0.45f, 1}, at, {160, 160});
    // Stars are appended from left to right, so an index into the list is also the star's place in
    // the row.
    win.starsGameObject.push_back(MakePicture("Star", group, "star", kGold, at, {160, 160}));
  }
  GameObject* badge = &MakeElement("TutorialBadge", panel, {0, 230}, {800, 180})->gameObject();
  MakePicture("Medal", badge, "medal/gold", Color::white(), {0, 20}, {130, 130});
  TermLabel("Done", badge, "win/tutorialDone", 44, {0, -75}, {800, 60});
  win.tutorialGameObject = badge;
}

void WinGains(UIWin& win, GameObject* panel) {
  // Right alignment pushes the caption against the number beside it: its box is centred at -150
  // and 300 wide, so the text ends at 0.
  TermLabel("ScoreLabel", panel, "win/score", 40, {-150, 90}, {300, 60})->alignment =
      engine::TextAnchor::MiddleRight;
  win.scoreTextElement = NumberLabel("Score", panel, 56, {120, 90}, {300, 70});
  MakePicture("CoinIcon", panel, "coin", Color::white(), {-230, -10}, {70, 70});
  win.levelCoinTextElement = NumberLabel("LevelCoins", panel, 48, {-110, -10}, {180, 70});
  MakePicture("GemIcon", panel, "gem", Color::white(), {90, -10}, {70, 70});
  win.levelGemsTextElement = NumberLabel("LevelGems", panel, 48, {210, -10}, {180, 70});
}

}  // namespace

// Unlike the revive and lose builders, this one starts no death listener. The component is added
// before WinStars and WinGains run, since both store their parts in it.
UIWin* BuildWinScreen(GameObject& canvas, UIManager& hub) {
  GameObject* screen = Screen("WinScreen", canvas, true);
  auto* win = screen->AddComponent<UIWin>();
  GameObject* panel = Panel(screen, {0, -30}, {1300, 860});
  TermLabel("Title", panel, "win/title", 80, {0, 360}, {1200, 110});
  WinStars(*win, panel);
  WinGains(*win, panel);
  engine::Button* ad = TermButton("DoubleAdsButton", panel, "win/double", {0, -140}, {560, 110}, kOrange,
                                  *screen, "OnClickAdButton", Key::V);
  MakePicture("VideoIcon", &ad->gameObject(), "icon/video", Color::white(), {-225, 0}, {64, 64});
  win->adButtonGameObject = &ad->gameObject();
  // The screen and the hub hold the same button, so a change made through one is seen by the
  // other.
  hub.doubleAdsButton = &ad->gameObject();
  const Vector2 button{360, 120};
  win->chapterButtonGameObject = &TermButton("ChapterButton", panel, "end/chapters", {-420, -320}, button,
                                             kBlue, *screen, "OnClickChapterSelectButton", Key::Escape)
                                      ->gameObject();
  // The one button in this row without a key: Escape goes to the chapters and Enter to the next
  // level.
  win->upgradeButtonGameObject = &TermButton("UpgradeButton", panel, "end/upgrade", {0, -320}, button, kBlue,
                                             *screen, "OnClickUpgradeButton", Key::None)
                                      ->gameObject();
  win->nextButtonGameObject = &TermButton("NextButton", panel, "win/next", {420, -320}, button, kGreen,
                                          *screen, "OnClickNextButton", Key::Enter)
                                   ->gameObject();
  // Passes the coin box's handle as well, so the screen can reach the whole button and not just
  // its number.
  win->coinTextElement1 =
      Total("Coins", screen, "coin", {-500, 470}, *screen, "OnClickCoinButton", &win->coinButton);
  win->gemsTextElement1 =
      Total("Gems", screen, "gem", {-170, 470}, *screen, "OnClickGemButton", &win->gemsButton);
  return win;
}

// Besides the screen's own fields, this fills the hub's message text, retry image and upgrade
// animator, through which the hub changes the screen's look. These are parts of this very screen,
// so building another one would point the hub at the new parts.
UILose* BuildLoseScreen(GameObject& canvas, UIManager& hub) {
  GameObject* screen = Screen("LoseScreen", canvas, true);
  auto* lose = screen->AddComponent<UILose>();
  lose->ListenForDeath();
  GameObject* panel = Panel(screen, {0, 0}, {1200, 760});
  TermLabel("Title", panel, "lose/title", 80, {0, 270}, {1100, 110});
  UiText* message = TermLabel("Message", panel, "lose/message", 44, {0, 120}, {1000, 160});
  hub.loseMessageText = message;
  // Uses a painted picture where the win screen uses tints, because the hub changes this button's
  // colour by swapping its picture.
  engine::Button* retry = PictureButton("RetryButton", panel, "lose/retry", {0, -60}, {480, 140},
                                        "buttonGreen", *screen, "OnClickRetryButton", Key::Enter);
  lose->retryButtonGameObject = &retry->gameObject();
  // The hub gets the image itself and not the object, as the picture is what it swaps.
  hub.retryButton = retry->GetComponent<engine::UiImage>();
  lose->mainMenuButtonGameObject =
      &TermButton("MainMenuButton", panel, "end/chapters", {-260, -240}, {400, 120}, kBlue, *screen,
                  "OnClickMainMenuButton", Key::Escape)
           ->gameObject();
  engine::Button* upgrade = PictureButton("UpgradeButton", panel, "end/upgrade", {260, -240}, {400, 120},
                                          "buttonBlue", *screen, "OnClickUpgradeButton", Key::None);
  lose->upgradeButtonGameObject = &upgrade->gameObject();
  // Still until the hub's upgrade-hint look switches it on.
  upgrade->gameObject().AddComponent<ButtonPulse>();
  // Sits on the same object as ButtonPulse, whose name the clip's event shares. The controller
  // comes from the shared HintPulse.
  auto* hint = upgrade->gameObject().AddComponent<engine::Animator>(HintPulse());
  // While the animator is disabled its clip does not advance, so no event fires and the button
  // stays still.
  hint->SetEnabled(false);
  hub.upgradeButton = hint;
  return lose;
}

namespace {

// A shortage page: the item's name, its gem price, and buy, video and leave buttons.
GameObject* ShortagePage(const char* name, GameObject* panel, const char* title, GameObject& screen,
                         const char* buy, const char* watch, engine::Handle<UiText>& costOut) {
  // Over the whole panel, hiding the offers' title.
  GameObject* page = MakePicture(name, panel, "panel", kPanel, {}, {});
  // The empty position and size given above do not matter, because stretching fits the page to the
  // panel.
  page->GetComponent<engine::RectTransform>()->Stretch();
  TermLabel("Title", page, title, 54, {0, 150}, {1000, 80});
  // Both shortage pages bind Enter, V and Escape to their own buttons, so they rely on not being
  // open at the same time.
  engine::Button* buyButton =
      TermButton("BuyButton", page, "powerup/buy", {-250, 10}, {420, 120}, kBlue, screen, buy, Key::Enter);
  MakePicture("GemIcon", &buyButton->gameObject(), "gem", Color::white(), {-150, 0}, {56, 56});
  // The price is a child of the buy button and moves with it. The handle goes back through
  // costOut, since the return value is the page.
  costOut = NumberLabel("Cost", &buyButton->gameObject(), 40, {150, 0}, {90, 70});
  engine::Button* video = TermButton("WatchButton", page, "powerup/watchVideo", {250, 10}, {420, 120},
                                     kOrange, screen, watch, Key::V);
  MakePicture("VideoIcon", &video->gameObject(), "icon/video", Color::white(), {-165, 0}, {56, 56});
  // Both pages leave through the same method, while buying and watching differ from page to page
  // and are passed in.
  TermButton("ExitButton", page, "powerup/noThanks", {0, -140}, {400, 100}, Color{0.4f, 0.4f, 0.45f, 1},
             screen, "ExitNotEnough", Key::Escape);
  // Closed until the screen finds the stock too short; the returned page is the handle for opening
  // it.
  page->SetActive(false);
  return page;
}

// An offer: the button that takes it, showing the item and the stock left, with its name below.
GameObject* Offer(const char* name, GameObject* panel, const char* term, const char* icon, Vector2 at,
                  GameObject& screen, const char* method, Key key, engine::Handle<UiText>& countOut) {
  // The button gets no caption of its own, as the item's icon and count fill it. The name goes
  // underneath: 150 high, the button ends at -75, and the label at -110 starts at -80.
  engine::Button* button = MakeButton(name, panel, "", at, {440, 150});
  button->GetComponent<engine::UiImage>()->SetColor(kBlue);
  button->onClick.AddCall(&screen, method);
  // Unlike TermButton, this adds the shortcut without checking for Key::None, so an offer is
  // expected to have a real key.
  button->gameObject().AddComponent<ButtonShortcut>()->key = key;
  MakePicture("Icon", &button->gameObject(), icon, Color::white(), {-60, 0}, {90, 90});
  countOut = NumberLabel("Count", &button->gameObject(), 48, {70, 0}, {140, 80});
  TermLabel("Name", &button->gameObject(), term, 38, {0, -110}, {440, 60});
  return &button->gameObject();
}

}  // namespace

InitialPowerUp* BuildPowerUpPanel(GameObject& canvas) {
  GameObject* screen = Screen("PowerUpPanel", canvas, false);
  // Switched off before InitialPowerUp is added, so the component first becomes active when the
  // hub shows the panel, with its fields filled by then. Activating the panel earlier would start
  // the offer too soon.
  screen->SetActive(false);
  auto* panelUp = screen->AddComponent<InitialPowerUp>();
  GameObject* panel = Panel(screen, {0, -240}, {1160, 480});
  TermLabel("Title", panel, "powerup/title", 56, {0, 170}, {1000, 80});
  panelUp->weaponButton = Offer("WeaponButton", panel, "powerup/weapon", "icon/plus", {-250, 30}, *screen,
                                "UseWeapon", Key::Digit1, panelUp->weaponCountText);
  panelUp->rageButton = Offer("RageButton", panel, "powerup/rage", "star", {250, 30}, *screen, "UseBoost",
                              Key::Digit2, panelUp->boostCountText);
  // The pages are made after the title and the offers, so they are later children of the panel and
  // draw over them. Creating them first would leave the offers showing on top.
  panelUp->notEnoughWeapon = ShortagePage("NotEnoughWeapon", panel, "powerup/noWeapons", *screen,
                                          "BuyWeaponWithGems", "WatchAdForWeapon", panelUp->weaponCostText);
  panelUp->notEnoughRage = ShortagePage("NotEnoughRage", panel, "powerup/noRage", *screen, "BuyRageWithGems",
                                        "WatchAdForRage", panelUp->rageCostText);
  // Both totals share one parent, so the screen can show or hide them together through
  // coinGemObject. They are display only here, hence the null methods.
  GameObject* totals = &MakeElement("CoinGem", screen, {0, 460}, {700, 90})->gameObject();
  panelUp->coinTextElement1 = Total("Coins", totals, "coin", {-170, 0}, *screen, nullptr);
  panelUp->gemsTextElement1 = Total("Gems", totals, "gem", {170, 0}, *screen, nullptr);
  panelUp->coinGemObject = totals;
  return panelUp;
}

}  // namespace content

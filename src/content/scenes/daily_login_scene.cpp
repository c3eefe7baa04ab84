/*
 * Builds the daily-login screen hidden and connects its three layers: the reward cycle, the screen
 * handler and the visible tree. The two handlers sit on the canvas, while all that is drawn hangs
 * under a root object that is switched off at the end, so the handlers' own object stays active
 * while the screen is closed. The day data goes from the asset into RewardHandler, which reaches
 * the screen through UIRewardHandler. Buttons call back by method name on the canvas.
 */
#include "content/scenes/daily_login_scene.h"

#include <string>

#include "content/scenes/overlay_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/daily_login/reward_handler.h"
#include "screens/daily_login/ui_daily_login_handler.h"
#include "screens/daily_login/ui_some_day_object.h"

namespace content {
namespace {

using engine::Color;
constexpr Color kGold{1, 0.85f, 0.2f, 1};
constexpr Color kTile{0.24f, 0.27f, 0.38f, 1};
// Seven tiles fill the strip; the move past the seventh day is five tiles, so the tiles land where others stood.
constexpr float kTileSpacing = -UIDailyLoginHandler::kLaterDaysX / 5;
// The strip's width is built from this size. The highlight frame is 14 wider than a tile, so an
// end tile's frame reaches 98 + 7 = 105 from its centre, and the strip's edge lies 98 + 8 = 106
// from it. The eighth tile's near edge is one spacing minus 98 from that same centre, so it stays
// out of sight while the spacing is at least 204.
constexpr engine::Vector2 kTileSize{196, 300};
// Exactly seven tiles wide, with room for the highlight's frame: no neighbour peeks in at either end.
constexpr engine::Vector2 kStripSize{6 * kTileSpacing + kTileSize.x + 16, 320};

// The coin is the picture it starts with. The caller gets the image component, not the object, so
// that the picture can be changed later.
engine::UiImage* PictureIn(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
  return MakePicture(name, parent, "coin", Color::white(), at, size)->GetComponent<engine::UiImage>();
}

UISomeDayObject* MakeDayTile(engine::GameObject* strip, int day) {
  // Day counts from 0, and index 3 stands in the middle: index 0 is at -3 spacings, index 6 at +3.
  // Index 7 lands at +4, outside the strip. Moving the container by kLaterDaysX, which is minus
  // five spacings, brings index 5 to -3, where index 0 stood.
  const engine::Vector2 at{(static_cast<float>(day) - 3) * kTileSpacing, 0};
  engine::GameObject* tile = &MakeElement("Day" + std::to_string(day + 1), strip, at, kTileSize)->gameObject();
  auto* object = tile->AddComponent<UISomeDayObject>();
  object->selectedColor = kGold;
  // Every picture and text of the day hangs under the body, not the tile, so the body can be
  // changed as a whole while the tile with its component keeps its place in the strip.
  engine::GameObject* body = MakePicture("Body", tile, "panel", kTile, {}, kTileSize);
  object->body = body;
  engine::GameObject* frame = MakePicture("Highlight", body, "panel/outline", kGold, {}, {kTileSize.x + 14, kTileSize.y + 14});
  object->highlight = frame;
  object->dayTextElement1 = MakeLabel("DayText", body, "", 34, {0, 118}, {184, 50});
  object->boxImageElement = PictureIn(body, "Picture", {0, 26}, {110, 110});
  object->plusObject = &MakeLabel("Plus", body, "+", 34, {34, -22}, {30, 40})->gameObject();
  object->otherBoxImageElement = PictureIn(body, "OtherPicture", {66, -22}, {62, 62});
  object->currencyTextElement1 = MakeLabel("Amount", body, "", 38, {0, -68}, {184, 46});
  object->currencyName1 = MakeLabel("Name", body, "", 26, {0, -100}, {188, 36});
  object->currencyName22 = MakeLabel("OtherName", body, "", 22, {0, -128}, {188, 30});
  engine::GameObject* tick = MakePicture("Claimed", body, "mark/tick", Color::white(), {66, 64}, {60, 60});
  object->confirmObject = tick;
  tick->SetActive(false);
  return object;
}

void MakeBalances(engine::GameObject* panel, UIDailyLoginHandler* screen) {
  MakePicture("CoinIcon", panel, "coin", Color::white(), {330, 410}, {60, 60});
  screen->coinTextElement1 = MakeLabel("Coins", panel, "", 38, {430, 410}, {140, 60});
  MakePicture("GemIcon", panel, "gem", Color::white(), {540, 410}, {60, 60});
  screen->gemTextElement1 = MakeLabel("Gems", panel, "", 38, {640, 410}, {140, 60});
}

void MakeRewardPanel(engine::GameObject* panel, UIDailyLoginHandler* screen) {
  engine::UiText* title = MakeLabel("RewardTitle", panel, "", 46, {0, -80}, {900, 60});
  title->SetColor(kGold);
  // The localising component goes on the label's own object. Unlike the button captions below, it
  // gets no term here.
  screen->rewardTitleElement = title->gameObject().AddComponent<engine::LocalizedText>();
  screen->rewardImageElement1 = PictureIn(panel, "RewardImage1", {-150, -190}, {130, 130});
  screen->currencyObject = &MakeElement("RewardAmount", panel, {10, -190}, {240, 70})->gameObject();
  // The field is read back through Get() because the label needs a plain object pointer as its
  // parent.
  screen->currencyTextElement = MakeLabel("Text", screen->currencyObject.Get(), "", 46, {}, {240, 70});
  screen->plusObject = &MakeLabel("Plus", panel, "+", 56, {150, -190}, {50, 70})->gameObject();
  screen->rewardImageElement2 = PictureIn(panel, "RewardImage2", {250, -190}, {110, 110});
}

void MakeControls(engine::GameObject* canvas, engine::GameObject* panel, UIDailyLoginHandler* screen) {
  // The buttons and the timer take the same place at y = -360, each in an element of its own, so
  // one can replace the other. The buttons start shown and the timer hidden.
  engine::GameObject* buttons = &MakeElement("Buttons", panel, {0, -360}, {1000, 130})->gameObject();
  screen->buttonObject = buttons;
  engine::Button* claim = MakeButton("ClaimButton", buttons, "", {-220, 0}, {380, 110});
  // The caption is set through a term on the button's text child, so MakeButton has to create that
  // child even when it is given no caption.
  claim->GetComponentInChildren<engine::UiText>()->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(
      "dailyLogin/claim");
  // The target is the canvas, because UIDailyLoginHandler sits there and not on the panel.
  claim->onClick.AddCall(canvas, "OnClickClaimButton");
  screen->claimButton = claim;
  engine::Button* watch = MakeButton("WatchVideoButton", buttons, "", {220, 0}, {380, 110});
  watch->GetComponent<engine::UiImage>()->SetColor({0.2f, 0.65f, 0.3f, 1});
  watch->GetComponentInChildren<engine::UiText>()->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(
      "dailyLogin/watchVideo");
  watch->onClick.AddCall(canvas, "OnClickVideoAdButton");
  screen->watchAdButton = watch;
  engine::GameObject* timer = &MakeElement("Timer", panel, {0, -360}, {1000, 110})->gameObject();
  MakeTermLabel("Label", timer, "dailyLogin/nextIn", 40, {-170, 0}, {560, 80});
  screen->timerTextElement = MakeLabel("Time", timer, "", 56, {250, 0}, {300, 80});
  screen->timerObject = timer;
  timer->SetActive(false);
  engine::Button* close = MakeButton("CloseButton", panel, "X", {770, 410}, {90, 90});
  close->GetComponent<engine::UiImage>()->SetColor({0.75f, 0.2f, 0.2f, 1});
  close->onClick.AddCall(canvas, "DisableDailyLogging");
}

void BuildDailyLogin() {
  engine::GameObject* canvas = MakeWidthFittedCanvas("DailyLogin", 25);
  auto* screen = canvas->AddComponent<UIDailyLoginHandler>();
  auto* cycle = canvas->AddComponent<RewardHandler>();
  cycle->UIRewardHandler = screen;
  // When the asset is missing, the cycle keeps the day list it was constructed with and the rest
  // of the tree is still built, so the handlers' references are filled in either case.
  if (auto days = engine::Assets::Load<DailyLoginDays>(DailyLoginDays::kAssetName))
    cycle->myRewardData = days->days;
  else
    engine::Log::Error("daily login: no day strip registered; the screen stays closed");
  AddTimeHandler(canvas, true);

  engine::GameObject* root = &MakeFullScreen("Screen", canvas)->gameObject();
  screen->mainPanel = root;
  MakeFullScreen("Shade", root)->gameObject().AddComponent<engine::UiImage>()->SetColor({0, 0, 0, 0.65f});
  engine::GameObject* panel = MakePicture("Panel", root, "panel", Color{0.14f, 0.16f, 0.24f, 1}, {}, {1720, 960});
  MakeTermLabel("Title", panel, "dailyLogin/title", 64, {-350, 410}, {900, 90});
  MakeBalances(panel, screen);
  engine::GameObject* strip = &MakeElement("Strip", panel, {0, 150}, kStripSize)->gameObject();
  // The mask stays with the strip while the tiles hang under a separate container. Moving the
  // container slides the tiles beneath a fixed window; moving the strip would take the window
  // along.
  strip->AddComponent<engine::RectMask2D>();
  engine::RectTransform* days = MakeElement("Days", strip, {}, kStripSize);
  screen->scrollRectContainer = days;
  // Tiles are made for the largest number of days, whatever the asset holds, and in order, so a
  // tile's place in the list is its day index.
  for (int day = 0; day < DailyLoginDays::kMaxDays; ++day)
    screen->someDayObjectList.push_back(MakeDayTile(&days->gameObject(), day));
  MakeRewardPanel(panel, screen);
  MakeControls(canvas, panel, screen);
  screen->notificationAdScrollRect = MakeSlideNotice("NoVideoNotice", root, "dailyLogin/noVideo");
  // Done once the tree is complete. The root is also mainPanel, so switching that one object shows
  // the shade, the panel and the notice together.
  root->SetActive(false);
}

}  // namespace

void RegisterDailyLoginScene() { engine::SceneManager::Get().RegisterBuilder("DailyLogin", BuildDailyLogin); }

}  // namespace content

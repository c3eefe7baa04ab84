/*
 * Builds the chapter-select button that opens the medals and the panel behind it, then hands both
 * to the screen handler. A holder object carries the UIMedalHandler and receives the clicks made
 * inside the panel, while a separate shade object under it holds the visible parts. One column is
 * added per medal and its parts are appended to parallel lists on the handler, so the columns have
 * to be built in rising index order. The shade is switched off at the end, so the panel starts
 * closed.
 */
#include "content/scenes/medal_panel.h"

#include <string>

#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "core/saves/level_type.h"
#include "engine/core/game_object.h"
#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/chapter_select/ui_medal_handler.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kDark{0.12f, 0.14f, 0.2f, 0.97f}, kSlot{0.2f, 0.23f, 0.32f, 1}, kBlue{0.22f, 0.46f, 0.86f, 1};
const Color kGreen{0.2f, 0.7f, 0.3f, 1}, kGold{1.0f, 0.82f, 0.2f, 1};
// Indexed by column number. The methods are named by strings, so renaming one in the handler
// raises no compile error here.
constexpr const char* kClickMethods[UIMedalHandler::kMedals] = {
    "OnLevel1RewardButtonClick", "OnLevel2RewardButtonClick", "OnLevel3RewardButtonClick",
    "OnLevel4RewardButtonClick"};

void BuildMedalColumn(UIMedalHandler& medals, GameObject* panel, GameObject* holder, int i) {
  // Centres lie 340 apart around the panel's middle: i = 0, 1, 2, 3 gives x = -510, -170, 170,
  // 510. With columns 320 wide the gaps are 20; a fifth column would land at 850, outside the
  // 1480-wide panel.
  const float x = -510.0f + 340.0f * static_cast<float>(i);
  GameObject* column = &MakeElement("Medal" + std::to_string(i), panel, {x, 0}, {320, 600})->gameObject();
  MakeTermLabel("DifficultyName", column,
                std::string("chapterSelect/") + LevelTypeName(LevelTypeFromStored(i)),
                LevelTypeName(LevelTypeFromStored(i)), 44, {0, 220}, {320, 70});
  // The six lists filled in this function get one element per call, so index i stands for the same
  // column in all of them. The slot is made before the medal picture so that the picture lies over
  // it.
  medals.medalEmptySlots.push_back(MakeDecoration("EmptySlot", column, "circle", kSlot, {0, 90}, {180, 180}));
  medals.medalSlots.push_back(MakeDecoration("MedalImage", column,
                                             UIMedalHandler::kMedalPictures[static_cast<std::size_t>(i)],
                                             Color::white(), {0, 90}, {160, 160}));
  engine::Button* reward = MakeButton("RewardButton", column, "", {0, -130}, {280, 220});
  reward->GetComponent<engine::UiImage>()->SetColor(kBlue);
  reward->onClick.AddCall(holder, kClickMethods[i]);
  GameObject* button = &reward->gameObject();
  if (i == 0) MakeDecoration("Gift", button, "arrow/right", Color::white(), {0, 30}, {100, 100});
  if (i == 1 || i == 2)
    MakeDecoration("Gift", button, "chest", i == 1 ? Color{0.82f, 0.85f, 0.92f, 1} : kGold, {0, 30},
                   {130, 130});
  if (i == 3)
    medals.characterImageElement =
        MakeDecoration("Gift", button, "chest", Color::white(), {0, 30}, {130, 130});
  // The button was made with an empty caption; that caption becomes the reward text, moved to y =
  // -70 to clear the picture above it.
  engine::UiText* gift = button->GetComponentInChildren<engine::UiText>();
  gift->rectTransform()->anchoredPosition = {0, -70};
  gift->rectTransform()->sizeDelta = {270, 60};
  gift->fontSize = 34;
  gift->outlineColor = {0, 0, 0, 0.7f};
  medals.medalRewardTextElements.push_back(gift);
  medals.medalReward.push_back(button);
  // The lock and the check mark share one corner of the button, and both are left switched on
  // here.
  medals.medalRewardLockObject.push_back(
      MakeDecoration("Lock", button, "lock", Color::white(), {110, 85}, {70, 70}));
  medals.medalRewardConfirmObject.push_back(
      &MakeDecoration("Claimed", button, "icon/check", kGreen, {110, 85}, {70, 70})->gameObject());
}

}  // namespace

void BuildMedalPanel(UIChaperSelectHandler& screen, GameObject* root) {
  engine::Button* open =
      MakeTermButton("MedalsButton", root, "medals/title", "Chapter medals", {420, 470}, {420, 96}, kGold);
  open->gameObject().GetComponentInChildren<engine::UiText>()->rectTransform()->anchoredPosition = {30, 0};
  MakeDecoration("Icon", &open->gameObject(), "medal/gold", Color::white(), {-160, 0}, {70, 70});
  open->onClick.AddCall(root, "OnClickMedalButton");
  screen.medalButton = &open->gameObject();

  // The handler sits on the holder rather than on the shade, so hiding the shade leaves the click
  // receiver active.
  GameObject* holder = &MakeFullScreen("Medals", root)->gameObject();
  auto* medals = holder->AddComponent<UIMedalHandler>();
  medals->medalData = engine::Assets::Load<MedalDataHandler>(MedalDataHandler::kAssetName);
  GameObject* shade = MakeBackdrop(holder);
  shade->name = "MedalPanel";
  medals->panel = shade;
  GameObject* panel = &MakeDecoration("Panel", shade, "panel", kDark, {0, -20}, {1480, 840})->gameObject();
  MakeTermLabel("Title", panel, "medals/title", "Chapter medals", 64, {0, 350}, {900, 90});
  engine::UiText* count = MakeLabel("Count", panel, "0/4", 54, {560, 350}, {220, 80});
  count->outlineColor = {0, 0, 0, 0.7f};
  medals->medalCountTextElement = count;
  for (int i = 0; i < UIMedalHandler::kMedals; ++i) BuildMedalColumn(*medals, panel, holder, i);
  engine::Button* close =
      MakeTermButton("MedalBackButton", panel, "medals/close", "Close", {0, -340}, {360, 100}, kBlue);
  close->onClick.AddCall(holder, "OnBackButtonClick");
  medals->backButton = &close->gameObject();
  shade->SetActive(false);
  screen.medalHandler = medals;
}

}  // namespace content

/*
 * Builds the chapter-select screen as a tree of UI objects and hands the parts to
 * UIChaperSelectHandler, which sits on the screen's root. The chapter asset decides how many
 * chapter and level tiles there are; the tiles' texts are left empty here. Taps come back by
 * method name: a tile's button calls a method on the tile itself, while the arrows, play, skip and
 * back call methods on the root. The root and its handler therefore have to exist before the
 * helpers run, and the scene manager receives the whole builder as one function.
 */
#include "content/scenes/chapter_select_scene.h"

#include <algorithm>
#include <string>

#include "content/scenes/medal_panel.h"
#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "core/developer/developer_mode.h"
#include "core/flow/android_back_button.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/chapter_select/chapter_data_handler.h"
#include "screens/chapter_select/ui_chaper_select_handler.h"
#include "screens/chapter_select/ui_chapter_handler.h"
#include "screens/chapter_select/ui_level_handler.h"
#include "screens/chapter_select/ui_level_lock_handler.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kBlue{0.22f, 0.46f, 0.86f, 1}, kGreen{0.2f, 0.7f, 0.3f, 1}, kRed{0.8f, 0.25f, 0.2f, 1};
const Color kGrey{0.35f, 0.37f, 0.42f, 1}, kGold{1.0f, 0.82f, 0.2f, 1}, kDark{0.12f, 0.14f, 0.2f, 0.95f};

// Gives back the object instead of the component MakeDecoration returns, so a caller can store it
// straight in a handler's field or look up another component on it.
GameObject* Part(const std::string& name, GameObject* parent, const char* picture, Color tint, Vector2 at,
                 Vector2 size) {
  return &MakeDecoration(name, parent, picture, tint, at, size)->gameObject();
}

// The tile carries its own UIChapterHandler. Both backgrounds, the selection frame, the lock and
// the check mark all exist from the start, and nothing is hidden here, so which of them shows is
// up to the handler.
void BuildChapterTile(UIChaperSelectHandler& screen, GameObject* row, int index) {
  // Centres are 300 apart for tiles 270 wide, which leaves gaps of 30. Index 0 stands at -750 and
  // index 5 at 750, so six tiles fill the 1920-wide row evenly; index 6 would be centred at 1050,
  // past the row's end at 960.
  engine::Button* button =
      MakeButton("Chapter" + std::to_string(index), row, "", {-750.0f + 300.0f * index, 0}, {270, 160});
  GameObject* tile = &button->gameObject();
  button->GetComponent<engine::UiImage>()->SetColor(kDark);
  auto* handler = tile->AddComponent<UIChapterHandler>();
  handler->scaledPart = tile;
  handler->unlockBackground = Part("Unlocked", tile, "panel", kBlue, {}, {270, 160});
  handler->lockBackground = Part("Locked", tile, "panel", kGrey, {}, {270, 160});
  handler->selectBackground = Part("Selected", tile, "panel/outline", kGold, {}, {290, 180});
  handler->topBar = Part("TopBar", tile, "white", kGold, {0, 72}, {250, 10});
  handler->chapterNameText = MakeLabel("Name", tile, "", 38, {0, 30}, {260, 60});
  handler->chapterStarText = MakeLabel("Stars", tile, "", 32, {20, -40}, {180, 50});
  Part("StarIcon", tile, "star", kGold, {-80, -40}, {44, 44});
  handler->lockIcon = Part("Lock", tile, "lock", Color::white(), {100, -40}, {50, 50});
  handler->checkMark = Part("Check", tile, "icon/check", kGreen, {100, 40}, {50, 50});
  // The method is looked up by this text on the tile, where the handler sits. Renaming the method
  // means changing the text too, as the compiler does not compare them.
  button->onClick.AddCall(tile, "SelectChapter");
  // Tiles are appended in chapter order, so a tile's place in this list equals its chapter index.
  screen.chapterUIHandler.push_back(handler);
}

void BuildLevelTile(UIChaperSelectHandler& screen, GameObject* container, int index) {
  // Five columns 260 apart, in two rows. Index 7 gives column 7 % 5 = 2, so x = -520 + 520 = 0, in
  // the lower row at y = -140. The grid has ten places, for indexes 0 to 9.
  const Vector2 at{-520.0f + 260.0f * static_cast<float>(index % 5), index < 5 ? 110.0f : -140.0f};
  engine::Button* button = MakeButton("Level" + std::to_string(index + 1), container, "", at, {220, 220});
  GameObject* tile = &button->gameObject();
  // The button's own picture is made transparent, because the backgrounds added below give the
  // tile its look.
  button->GetComponent<engine::UiImage>()->SetColor({0, 0, 0, 0});
  auto* handler = tile->AddComponent<UILevelHandler>();
  handler->scaledPart = tile;
  handler->unlockBackground = Part("Unlocked", tile, "panel", kBlue, {}, {220, 220});
  handler->lockBackground = Part("Locked", tile, "panel", kGrey, {}, {220, 220});
  handler->selectBackground = Part("Selected", tile, "panel/outline", kGold, {}, {240, 240});
  handler->levelNumberText = MakeLabel("Number", tile, "", 80, {0, -30}, {200, 110});
  handler->lockIcon = Part("Lock", tile, "lock", Color::white(), {70, 70}, {56, 56});
  handler->confirmObject = Part("Check", tile, "icon/check", kGreen, {70, -70}, {56, 56});
  // An empty star and a gold one are made at the same spot, the gold one second, so stars[s] and
  // starSlots[s] belong together. The middle pair sits 15 higher than its neighbours: (-60, 55),
  // (0, 70), (60, 55).
  for (int s = 0; s < 3; ++s) {
    const Vector2 starAt{-60.0f + 60.0f * static_cast<float>(s), s == 1 ? 70.0f : 55.0f};
    handler->starSlots.push_back(
        Part("StarSlot" + std::to_string(s), tile, "star/empty", Color::white(), starAt, {54, 54}));
    handler->stars.push_back(Part("Star" + std::to_string(s), tile, "star", kGold, starAt, {54, 54}));
  }
  button->onClick.AddCall(tile, "SelectLevel");
  screen.levelUIHandler.push_back(handler);
}

void BuildLockPanel(UIChaperSelectHandler& screen, GameObject* root) {
  GameObject* panel = MakePicture("LockPanel", root, "panel", kDark, {0, -20}, {1200, 520});
  auto* lock = panel->AddComponent<UILevelLockHandler>();
  lock->panel = panel;
  lock->lockIcon = Part("Lock", panel, "lock", Color::white(), {0, 170}, {110, 110});
  lock->lockObjectChapterTextElement = MakeLabel("Title", panel, "", 60, {0, 60}, {1100, 90});
  // The instruction and the collect line each get an element of their own, so that switching the
  // element takes everything in it along: for the collect line that is the text and the star
  // beside it.
  lock->lockTextObjectTutorial = &MakeElement("Instruction", panel, {0, -40}, {1100, 80})->gameObject();
  lock->someTextElement = MakeLabel("Text", &*lock->lockTextObjectTutorial, "", 40, {}, {1100, 80});
  lock->lockTextObjectStar = &MakeElement("CollectLine", panel, {0, -140}, {1100, 80})->gameObject();
  lock->lockObjectStarCountTextElement = MakeLabel("Text", &*lock->lockTextObjectStar, "", 44, {}, {900, 80});
  Part("Star", &*lock->lockTextObjectStar, "star", kGold, {-330, 0}, {60, 60});
  lock->commingSoon = &MakeElement("ComingSoon", panel, {}, {1100, 480})->gameObject();
  lock->comingSoonTextElement = MakeLabel("Text", &*lock->commingSoon, "", 64, {}, {1100, 400});
  // The coming-soon text spans the area of the lock lines, so it starts hidden while they stay
  // active. The panel itself is hidden too: showing it brings up the lock lines alone until
  // commingSoon is switched on.
  lock->commingSoon->SetActive(false);
  panel->SetActive(false);
  screen.levelLockHandler = lock;
}

void BuildBottomBar(UIChaperSelectHandler& screen, GameObject* root) {
  GameObject* group = &MakeElement("PlayAndDifficulty", root, {0, -430}, {1920, 180})->gameObject();
  // The selector and the play button hang under one group, so the whole bar can be switched with
  // one object, or the selector alone through levelTypeSelector.
  screen.playAndLevelTypeGroup = group;
  GameObject* selector = &MakeElement("Difficulty", group, {-480, 0}, {700, 140})->gameObject();
  screen.levelTypeSelector = selector;
  engine::Button* previous = MakeIconButton("Previous", selector, "arrow/left", {-260, 0}, 110, kBlue);
  previous->onClick.AddCall(root, "OnClickLevelTypePreviousButton");
  screen.previousLevelTypeButton = &previous->gameObject();
  engine::Button* next = MakeIconButton("Next", selector, "arrow/right", {260, 0}, 110, kBlue);
  next->onClick.AddCall(root, "OnClickLevelTypeNextButton");
  screen.nextLevelTypeButton = &next->gameObject();
  Part("LabelBack", selector, "panel", kDark, {}, {380, 110});
  screen.levelTypeText = MakeLabel("Label", selector, "", 48, {}, {380, 110});
  engine::Button* play =
      MakeTermButton("PlayButton", group, "menu/play", "Play", {560, 0}, {420, 140}, kGreen);
  play->onClick.AddCall(root, "OnClickPlayButton");
  screen.playButton = &play->gameObject();
  // Both marks are made at the same spot on the play button and both are left active; choosing
  // between them is the screen's part.
  screen.playButtonEnabled =
      Part("Enabled", &play->gameObject(), "icon/play", Color::white(), {-150, 0}, {70, 70});
  screen.playButtonDisabled =
      Part("Disabled", &play->gameObject(), "lock", Color::white(), {-150, 0}, {70, 70});
}

void BuildSkipOffer(UIChaperSelectHandler& screen, GameObject* root) {
  engine::Button* skip =
      MakeTermButton("SkipButton", root, "chapterSelect/skip", "Skip tutorial", {0, -430}, {420, 120}, kRed);
  skip->onClick.AddCall(root, "OnClickSkipButton");
  screen.skipButton = &skip->gameObject();
  GameObject* group = MakePicture("SkipGroup", root, "panel", kDark, {0, -380}, {1100, 260});
  MakeTermLabel("Question", group, "chapterSelect/skipQuestion", "Skip the tutorial?", 48, {0, 70},
                {1000, 80});
  engine::Button* yes =
      MakeTermButton("Yes", group, "chapterSelect/yes", "Yes", {-200, -50}, {320, 110}, kRed);
  yes->onClick.AddCall(root, "OnClickSkipYesButton");
  screen.skipYesButton = &yes->gameObject();
  engine::Button* no = MakeTermButton("No", group, "chapterSelect/no", "No", {200, -50}, {320, 110}, kBlue);
  no->onClick.AddCall(root, "OnClickSkipNoButton");
  screen.skipNoButton = &no->gameObject();
  // The question panel spans y from -510 to -250 and so covers the skip button at -430. It starts
  // hidden, leaving the button free to be tapped first.
  group->SetActive(false);
  screen.skipGroup = group;
}

void BuildChapterSelect() {
  auto chapters = engine::Assets::Load<ChapterDataHandler>(ChapterDataHandler::kAssetName);
  // Without the asset there is nothing to count tiles from. Returning before the canvas is made
  // leaves no half-built screen whose handler has no data.
  if (!chapters) {
    engine::Log::Error("ChapterSelect: the chapter asset did not load; the screen stays empty");
    return;
  }
  GameObject* canvas = MakeWidthFittedCanvas("ChapterSelect", 10);
  GameObject* root = &MakeFullScreen("ChapterSelectScreen", canvas)->gameObject();
  auto* screen = root->AddComponent<UIChaperSelectHandler>();
  screen->myChapterData = chapters;
  screen->backgroundImage = MakeFullScreen("Background", root)->gameObject().AddComponent<engine::UiImage>();
  GameObject* row = &MakeElement("Chapters", root, {0, 330}, {1920, 180})->gameObject();
  for (std::size_t i = 0; i < chapters->ChapterData.size(); ++i)
    BuildChapterTile(*screen, row, static_cast<int>(i));
  engine::RectTransform* container = MakeElement("Levels", root, {0, 0}, {1400, 520});
  screen->levelContainer = container;
  // One set of level tiles serves all chapters, so it has to be as large as the longest one:
  // chapters of 5, 8 and 10 levels give ten tiles. With no chapters the count stays 0 and no level
  // tile is made.
  int longest = 0;
  for (std::size_t c = 0; c < chapters->ChapterData.size(); ++c)
    longest = std::max(longest, chapters->LevelCount(static_cast<int>(c)));
  for (int i = 0; i < longest; ++i) BuildLevelTile(*screen, &container->gameObject(), i);
  BuildLockPanel(*screen, root);
  BuildBottomBar(*screen, root);
  BuildSkipOffer(*screen, root);
  engine::Button* back = MakeIconButton("BackButton", root, "arrow/left", {-860, 470}, 110, kBlue);
  back->onClick.AddCall(root, "OnClickBackButton");
  back->gameObject().AddComponent<AndroidBackButton>();
  screen->backButton = &back->gameObject();
  if (DeveloperMode::compiledIn)
    MakeButton("ResetSaves", root, "RESET SAVES", {790, 470}, {300, 80})
        ->onClick.AddCall(root, "ResetPlayerfabs");
  GameObject* flying = &MakeElement("ReturningStars", root, {}, {10, 10})->gameObject();
  screen->starAnimationObject = flying;
  // The three stars start stacked at the centre of their holder. The list keeps their
  // RectTransforms, so each can be moved on its own.
  for (int s = 0; s < 3; ++s) {
    GameObject* star = Part("FlyingStar" + std::to_string(s), flying, "star", kGold, {}, {120, 120});
    screen->starAnimationContainerElements.push_back(star->GetComponent<engine::RectTransform>());
  }
  BuildMedalPanel(*screen, root);
  // The mask and the black panel are made last, which places them after the tiles, the buttons and
  // the medal panel among the root's children. The mask is a fully transparent full-screen
  // picture; the black panel is opaque and, at 4000 square, reaches far beyond the 1920-wide rows.
  GameObject* mask = &MakeFullScreen("BlockMask", root)->gameObject();
  mask->AddComponent<engine::UiImage>()->SetColor({0, 0, 0, 0});
  screen->blockMask = mask;
  screen->blackPanel = MakePicture("BlackPanel", root, "white", {0, 0, 0, 1}, {}, {4000, 4000});
}

}  // namespace

void RegisterChapterSelectScene() {
  engine::SceneManager::Get().RegisterBuilder("ChapterSelect", BuildChapterSelect);
}

}  // namespace content

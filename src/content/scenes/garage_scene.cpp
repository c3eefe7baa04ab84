/*
 * Builds the garage scene: a Garage component on the root, an interface canvas, and a 3D stage
 * whose camera draws the hero into a picture inside that canvas. BuildGarage hands the same Garage
 * to each builder, which stores in it the objects it will need at run time. Buttons hold no
 * pointer to Garage; they call its methods by name on the root. The hero view has to be built
 * first, because the stage needs its PortraitView and the costume buttons need its frame.
 */
#include "content/scenes/garage_scene.h"

#include <string>

#include "combat/units/physics_layers.h"
#include "content/scenes/garage_panels.h"
#include "content/templates/garage_cards_content.h"
#include "content/templates/garage_pictures.h"
#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "garage/garage.h"
#include "screens/story/portrait_view.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The stage lies far from the menus' origin; the hero stands on its floor in front of its camera.
const Vector3 kStage{0, -400, 0};
// The same 580 x 620 as the HeroView element in canvas units. Change both together, or the hero is
// stretched.
constexpr int kViewPixelsWide = 580, kViewPixelsHigh = 620;
const Color kStageBack{0.16f, 0.2f, 0.32f, 1};

// The hero's stand: the floor, the spawn point, and the camera that draws the hero into the view.
void BuildStage(Garage& garage, GameObject& root, PortraitView& view) {
  GameObject* stage = GameObject::Create("GarageStage", &root);
  stage->transform().SetPosition(kStage);
  GameObject* floor = GameObject::Create("GarageFloor", stage);
  floor->layer = PhysicsLayers::kEnvironment;
  // The box is 1 high, so a centre at -0.5 puts its top at the stage's own height, which is where
  // the spawn point is.
  floor->transform().SetLocalPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
  GameObject* spawn = GameObject::Create("GarageSpawnPoint", stage);
  garage.spanwPoint = spawn;
  GameObject* portraits = GameObject::Create("PortraitStage", stage);
  portraits->transform().SetLocalPosition({0, 0, 40});
  GameObject* portraitFloor = GameObject::Create("PortraitFloor", portraits);
  portraitFloor->layer = PhysicsLayers::kEnvironment;
  // Portraits stand 40 units along z from the hero. Their floor is 80 deep around z 30, so it
  // spans 30 to 110 in stage units and stays clear of the hero's floor, which ends at 10.
  portraitFloor->transform().SetLocalPosition({0, -0.5f, 30});
  portraitFloor->AddComponent<engine::BoxCollider>()->size = {10, 1, 80};
  garage.portraitStage = portraits;
  GameObject* eye = GameObject::Create("GarageCamera", stage);
  eye->transform().SetLocalPosition({-4.2f, 1.3f, 0});
  // LookAt takes a world point, hence kStage is added here, while the position above is local to
  // the stage.
  eye->transform().LookAt(kStage + Vector3{0, 0.95f, 0});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 34;
  camera->backgroundColor = kStageBack;
  camera->targetTexture = engine::RenderTexture::Create(kViewPixelsWide, kViewPixelsHigh);
  // This shared texture is the only link between stage and interface: the camera draws into it and
  // the view shows it.
  view.texture = camera->targetTexture;
  garage.heroCamera = camera;
}

// Returns the view and not its frame; BuildGarage reads the PortraitView from it and reaches the
// frame as its parent.
GameObject* BuildHeroView(Garage& garage, GameObject* ui) {
  GameObject* frame = MakePicture("HeroViewFrame", ui, "panel", {0.85f, 0.8f, 0.62f, 1}, {-540, 75}, {600, 640});
  auto* view = MakeElement("HeroView", frame, {}, {580, 620})->gameObject().AddComponent<PortraitView>();
  garage.heroView = view->GetComponent<engine::RectTransform>();
  engine::UiText* name = MakeTermLabel("HeroName", frame, "", "", 60, {0, 260}, {560, 90});
  garage.heroName = name;
  return &view->gameObject();
}

// A strip of cards at the bottom of the screen: a clipping view over the content the cards sit in.
engine::RectTransform* MakeStrip(const char* name, GameObject* ui, engine::Handle<engine::RectTransform>& content) {
  // Anchored and pivoted at the bottom edge, a strip 280 high at y -300 has its top at -20, so it
  // starts just below the screen. Zero width plus the side anchors makes it as wide as its parent.
  engine::RectTransform* strip = MakeElement(name, ui, {0, -300}, {0, 280});
  strip->anchorMin = {0, 0};
  strip->anchorMax = {1, 0};
  strip->pivot = {0.5f, 0};
  strip->gameObject().AddComponent<engine::UiImage>()->SetColor({0.05f, 0.06f, 0.1f, 0.75f});
  strip->GetComponent<engine::UiImage>()->raycastTarget = false;
  engine::RectTransform* view = MakeFullScreen("Viewport", &strip->gameObject());
  view->gameObject().AddComponent<engine::RectMask2D>();
  // The content starts with no width. Its pivot is on the left edge, so widening it extends it to
  // the right and leaves the first card in place.
  engine::RectTransform* cards = MakeElement("Content", &view->gameObject(), {}, {0, 0});
  cards->anchorMin = {0, 0};
  cards->anchorMax = {0, 1};
  cards->pivot = {0, 0.5f};
  content = cards;
  return strip;
}

void BuildStrips(Garage& garage, GameObject* ui, GameObject* root) {
  garage.playerScrollRect = MakeStrip("HeroStrip", ui, garage.characterScrollRectContainer);
  // Both fields hold the same content object, so cards put into the buttons container move with
  // the scrolled one. The accessory strip does likewise.
  garage.heroButtonsContainer = garage.characterScrollRectContainer;
  garage.heroButtonPrefab = kHeroCardTemplate;
  garage.customiseScrollRect = MakeStrip("AccessoryStrip", ui, garage.customiseScrollRectContainer);
  garage.itemHeadButtonsContainer = garage.customiseScrollRectContainer;
  garage.itemButtonPrefab = kItemCardTemplate;
  // The accessory strip's first slot takes the accessory off.
  GameObject* content = &garage.customiseScrollRectContainer->gameObject();
  engine::Button* none = MakeTermButton("NoneAccessoryButton", content, "garage/none", "None",
                                        {Garage::kCardWidth / 2, 0}, {300, 270}, {0.3f, 0.32f, 0.4f, 1});
  none->onClick.AddCall(root, "OnClickNoneAccessoryButton");
  // Makes one arrow, hidden at first, and returns its object for the garage to switch. The anchor
  // is a bottom corner, so x counts inwards from that side: 60 on the left, -60 on the right.
  const auto arrow = [&](const char* name, const char* picture, Vector2 anchor, float x, Color colour,
                         const char* method) {
    engine::Button* button = MakeIconButton(name, ui, picture, {x, 140}, 110, colour);
    Anchor(button->GetComponent<engine::RectTransform>(), anchor);
    button->onClick.AddCall(root, method);
    button->gameObject().SetActive(false);
    return &button->gameObject();
  };
  const Color page{0.2f, 0.24f, 0.36f, 0.95f}, unseen{0.95f, 0.7f, 0.1f, 1};
  garage.arrowLeft = arrow("ArrowLeft", "arrow/left", {0, 0}, 60, page, "OnClickLeftArrowButton");
  garage.arrowRight = arrow("ArrowRight", "arrow/right", {1, 0}, -60, page, "OnClickRightArrowButton");
  // These lie exactly over the plain arrows and call the same methods; only the colour differs.
  garage.arrowNotificationLeft =
      arrow("ArrowNotificationLeft", "arrow/left", {0, 0}, 60, unseen, "OnClickLeftArrowButton");
  garage.arrowNotificationRight =
      arrow("ArrowNotificationRight", "arrow/right", {1, 0}, -60, unseen, "OnClickRightArrowButton");
}

void BuildGarage() {
  GameObject* root = GameObject::Create("Garage");
  auto* garage = root->AddComponent<Garage>();
  GameObject* canvas = MakeWidthFittedCanvas("GarageCanvas", 10);
  engine::RectTransform* ui = MakeFullScreen("GarageInterface", canvas);
  garage->currentCanvasRectElement = ui;
  GameObject* view = BuildHeroView(*garage, &ui->gameObject());
  BuildStage(*garage, *root, *view->GetComponent<PortraitView>());
  BuildTopBar(*garage, &ui->gameObject(), root);
  BuildUpgradesPanel(*garage, &ui->gameObject(), root);
  BuildCharactersPanel(*garage, &ui->gameObject(), root);
  BuildCustomisePanel(*garage, &ui->gameObject(), root);
  BuildCostumeButtons(*garage, view->transform().parent()->gameObject(), root);
  BuildStrips(*garage, &ui->gameObject(), root);
  // Its parent is the canvas, not the interface element, so the dialog is independent of whatever
  // happens to that element.
  BuildQuitDialog(*garage, canvas, root);
}

}  // namespace

void RegisterGarageScene() {
  // The strips refer to their cards by template name, so the templates are registered along with
  // the scene. Nothing is built until the scene manager runs the builder.
  RegisterGarageCardTemplates();
  RegisterGaragePictures();
  engine::SceneManager::Get().RegisterBuilder("Garage", BuildGarage);
}

}  // namespace content

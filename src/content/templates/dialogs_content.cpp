/*
 * Builds the story dialog as one object tree: a portrait stage in the world, with a camera per
 * speaker, and a canvas that shows those pictures around the spoken line. The DialogManager is
 * made first, because the helpers write stands and frames straight into its fields. Stands come
 * before frames, since each frame shows the texture its stand's camera draws into. Taps call
 * ShowDialog by name on the root, where the manager sits.
 */
#include "content/templates/dialogs_content.h"

#include "combat/units/physics_layers.h"
#include "content/templates/hud_parts.h"
#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/story/dialog_manager.h"
#include "screens/story/dialog_trigger.h"
#include "screens/story/portrait_view.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kDialogSortOrder = 18;  // over the HUD, under the pause and end screens
constexpr int kPortraitPixels = 320;
constexpr float kStripHeight = 380;
// The name plate is the widest part of a frame: 420 wide around a centre 250 from the screen's
// edge, it reaches 250 + 210 = 460, just where the line begins.
constexpr float kFrameSpace = 460;  // kept free for a frame at each side of the line
const Color kStrip{0.05f, 0.06f, 0.1f, 0.88f};
const Color kFrame{0.85f, 0.8f, 0.62f, 1};
const Color kHeroName{0.45f, 0.8f, 1, 1}, kEnemyName{1, 0.55f, 0.35f, 1};
// The stage lies far under the street, out of the level cameras' sight; one stand per speaker.
const Vector3 kStage{0, -200, 0};

// A speaker's stand with the camera that draws its portrait; the camera's picture.
std::shared_ptr<engine::RenderTexture> MakeStand(const char* name, GameObject& stage, float x, float yaw,
                                                 engine::Handle<GameObject>& stand) {
  GameObject* spot = GameObject::Create(name, &stage);
  spot->transform().SetLocalPosition({x, 0, 0});
  spot->transform().SetLocalEulerAngles({0, yaw, 0});
  stand = spot;
  // The camera hangs under the stage and not under the stand, so the stand's yaw turns the speaker
  // without swinging the camera around it.
  GameObject* eye = GameObject::Create(std::string(name) + "Camera", &stage);
  eye->transform().SetLocalPosition({x, 1.45f, -2.2f});
  // Positions here are local to the stage but LookAt takes a world point, hence the added kStage.
  // The stage must already be at that place when a stand is made.
  eye->transform().LookAt(kStage + Vector3{x, 1.25f, 0});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 38;
  // Draws this one layer alone, so a speaker's figure has to be on it to appear in the portrait.
  camera->cullingMask = 1u << PhysicsLayers::kPortrait;
  camera->backgroundColor = kFrame;
  camera->targetTexture = engine::RenderTexture::Create(kPortraitPixels, kPortraitPixels);
  return camera->targetTexture;
}

// A speaker's frame at a bottom corner (anchor), the portrait over a name plate; the name's text.
engine::UiText* MakeFrame(const char* name, GameObject& parent, Vector2 anchor, Vector2 at, Color nameColour,
                          std::shared_ptr<engine::RenderTexture> picture, engine::Handle<GameObject>& frame) {
  GameObject* holder = MakePicture(name, &parent, "white", kFrame, at, {340, 340});
  Anchor(holder->GetComponent<engine::RectTransform>(), anchor);
  // Frames lie over the tap area; letting the pointer through keeps taps on them moving the dialog
  // on.
  holder->GetComponent<engine::UiImage>()->raycastTarget = false;
  frame = holder;
  GameObject* view = &MakeElement("Portrait", holder, {0, 0}, {320, 320})->gameObject();
  auto* portrait = view->AddComponent<PortraitView>();
  portrait->texture = std::move(picture);
  portrait->raycastTarget = false;
  engine::UiText* label = MakeLabel("Name", holder, "", 44, {0, -200}, {420, 60});
  label->SetColor(nameColour);
  label->outlineColor = {0, 0, 0, 0.8f};
  label->raycastTarget = false;
  label->gameObject().AddComponent<engine::LocalizedText>();
  return label;
}

GameObject* BuildDialogs() {
  GameObject* root = GameObject::Create(DialogTrigger::kDialogsTemplate);
  auto* manager = root->AddComponent<DialogManager>();
  GameObject* stage = GameObject::Create("PortraitStage", root);
  stage->transform().SetPosition(kStage);
  auto heroPicture = MakeStand("PlayerSpawnPoint", *stage, 0, 235, manager->playerSpawnPoint);
  // Yaws of 125 and 235 are 55 degrees to either side of 180, which would face the camera, so hero
  // and enemies turn to opposite sides. Stands 10 apart stay out of each other's narrow views.
  auto enemyPicture = MakeStand("EnemySpawnPoint", *stage, 10, 125, manager->enemySpawnPoint);
  auto enemy2Picture = MakeStand("Enemy2SpawnPoint", *stage, 20, 125, manager->enemy2SpawnPoint);

  GameObject* canvas = MakeCanvas("DialogCanvas", kDialogSortOrder);
  canvas->transform().SetParent(&root->transform(), false);
  // The whole screen takes the tap that moves the conversation on.
  GameObject* tap = &MakeFullScreen("DialogTapArea", canvas)->gameObject();
  tap->AddComponent<engine::UiImage>()->SetColor(Color::clear());
  tap->AddComponent<engine::Button>()->onClick.AddCall(root, "ShowDialog");
  // The strip and the line span the bottom of any screen shape; the frames keep to its corners.
  GameObject* strip =
      MakePicture("DialogStrip", tap, "white", kStrip, {0, kStripHeight / 2}, {0, kStripHeight});
  strip->GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 0});
  strip->GetComponent<engine::UiImage>()->raycastTarget = false;
  manager->character1NameText =
      MakeFrame("PlayerFrame", *tap, {0, 0}, {250, 255}, kHeroName, heroPicture, manager->player1Holder);
  manager->character2NameText =
      MakeFrame("EnemyFrame", *tap, {1, 0}, {-250, 255}, kEnemyName, enemyPicture, manager->enemyHolder);
  // Takes the same corner and offset as the first enemy's frame, so the two would overlap if shown
  // together.
  manager->character3NameText =
      MakeFrame("Enemy2Frame", *tap, {1, 0}, {-250, 255}, kEnemyName, enemy2Picture, manager->enemy2Holder);
  // With anchors stretched across the screen, the width is a difference from the screen's own: on
  // a canvas 1920 wide, 1920 - 2 * 460 leaves 1000 for the line.
  engine::UiText* line = MakeLabel("DialogText", tap, "", 46, {0, kStripHeight / 2}, {-2 * kFrameSpace, 320});
  line->rectTransform()->SetAnchors({0, 0}, {1, 0});
  line->outlineColor = {0, 0, 0, 0.7f};
  line->raycastTarget = false;
  line->gameObject().AddComponent<engine::LocalizedText>();
  manager->dialogText = line;
  GameObject* action = MakePicture("ActionPanel", tap, "white", kStrip, {0, 120}, {1300, 150});
  action->GetComponent<engine::UiImage>()->raycastTarget = false;
  engine::UiText* actionText = MakeLabel("ActionText", action, "", 44, {0, 0}, {1240, 140});
  actionText->SetColor({1, 0.9f, 0.55f, 1});
  actionText->raycastTarget = false;
  actionText->gameObject().AddComponent<engine::LocalizedText>();
  manager->actionDialogText = actionText;
  manager->actionPanel = action;
  action->SetActive(false);
  return root;
}

}  // namespace

void RegisterDialogsTemplate() {
  engine::Templates::Get().Register(DialogTrigger::kDialogsTemplate, BuildDialogs);
}

}  // namespace content

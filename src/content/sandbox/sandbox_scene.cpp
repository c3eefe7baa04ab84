/*
 * Builds a showcase scene of props and animated figures and draws a separate interface over it.
 * BuildSandbox creates a SandboxPanel, and AddCameras stores the portrait camera's texture in it.
 * DrawSandboxInterface later finds that component in the current world, so the panel is the only
 * link between scene and interface, and its absence means there is nothing to draw. The figures
 * need no outside control: a PoseCycler on each one advances its pose on every update.
 */
#include "content/sandbox/sandbox_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "combat/units/figure_moves.h"
#include "combat/units/physics_layers.h"
#include "content/sandbox/sandbox_languages.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// One entry of the pose cycle. The length must be above zero, as PoseCycler divides by it.
struct PoseStep {
  FigureMove move;
  float seconds;
};

constexpr std::array<PoseStep, 12> kPoseSteps = {{{FigureMove::Idle, 1.5f},
                                                  {FigureMove::Walk, 1.0f},
                                                  {FigureMove::Run, 0.6f},
                                                  {FigureMove::Jump, 0.8f},
                                                  {FigureMove::Punch, 0.5f},
                                                  {FigureMove::Kick, 0.6f},
                                                  {FigureMove::Hit, 0.5f},
                                                  {FigureMove::KnockedDown, 1.2f},
                                                  {FigureMove::Grab, 1.0f},
                                                  {FigureMove::Throw, 0.7f},
                                                  {FigureMove::WeaponSwing, 0.7f},
                                                  {FigureMove::Death, 1.5f}}};

// Moves a figure through every pose in turn, each for its length, as an animator would.
class PoseCycler : public engine::Component {
 public:
  // Index into kPoseSteps, which must stay below its size; AddFigure wraps the starting value for
  // that reason.
  size_t step = 0;
  // Seconds spent in the current step, not since the start.
  float elapsed = 0;

  void Update() override {
    auto* figure = GetComponent<engine::FigureRenderer>();
    if (!figure) return;
    elapsed += engine::Time::DeltaTime();
    // Subtracting the length instead of resetting to zero carries the surplus over, and the loop
    // lets one long frame pass several steps. From the start of Idle, 2.9 seconds use up Idle
    // (1.5) and Walk (1.0) and leave 0.4 in Run.
    while (elapsed >= kPoseSteps[step].seconds) {
      elapsed -= kPoseSteps[step].seconds;
      step = (step + 1) % kPoseSteps.size();
    }
    figure->pose = FigureMoves::Name(kPoseSteps[step].move);
    // The loop has left elapsed below the step's length, so this runs from 0 to just under 1; 0.4
    // seconds into Run gives about 0.67.
    figure->poseTime = elapsed / kPoseSteps[step].seconds;
  }
};

// Holds what the sandbox's interface shows.
class SandboxPanel : public engine::Component {
 public:
  // Shared with the portrait camera, which draws into the same texture that the interface shows.
  std::shared_ptr<engine::RenderTexture> portrait;
  engine::ImageRef badge;
  int extraQuads = 0;
};

// The first entry is empty and keeps the default costume. AddFigure's callers pick an entry by
// index, and the portrait figure uses the second.
constexpr std::array<engine::FigureCostume, 4> kCostumes = {{
    {},
    {{0.55f, 0.38f, 0.26f, 1},
     {0.12f, 0.55f, 0.85f, 1},
     {0.1f, 0.1f, 0.12f, 1},
     {0.9f, 0.9f, 0.9f, 1},
     {0.05f, 0.05f, 0.05f, 1}},
    {{0.98f, 0.84f, 0.72f, 1},
     {0.95f, 0.75f, 0.1f, 1},
     {0.35f, 0.2f, 0.1f, 1},
     {0.2f, 0.2f, 0.2f, 1},
     {0.85f, 0.6f, 0.2f, 1}},
    {{0.8f, 0.6f, 0.45f, 1},
     {0.2f, 0.65f, 0.3f, 1},
     {0.3f, 0.3f, 0.3f, 1},
     {0.5f, 0.1f, 0.1f, 1},
     {0.4f, 0.4f, 0.42f, 1}},
}};

GameObject* AddMesh(std::string name, engine::PrimitiveKind kind, Vector3 position, Vector3 size,
                    Color color) {
  GameObject* object = GameObject::Create(std::move(name));
  object->transform().SetPosition(position);
  auto* mesh = object->AddComponent<engine::MeshRenderer>();
  mesh->mesh = kind;
  mesh->size = size;
  mesh->sharedMaterial = engine::Material::Create(color);
  return object;
}

// Wraps firstStep, so a caller may pass a plain running number: figure 14 starts at step 2, the
// run.
GameObject* AddFigure(std::string name, Vector3 position, float yaw, const engine::FigureCostume& costume,
                      size_t firstStep) {
  GameObject* object = GameObject::Create(std::move(name));
  object->transform().SetPosition(position);
  object->transform().SetEulerAngles({0, yaw, 0});
  object->AddComponent<engine::FigureRenderer>()->costume = costume;
  object->AddComponent<PoseCycler>()->step = firstStep % kPoseSteps.size();
  return object;
}

void AddCameras(SandboxPanel& panel) {
  GameObject* main = GameObject::Create("Main Camera");
  main->tag = engine::Camera::kMainCameraTag;
  main->transform().SetPosition({0, 2.8f, -8});
  main->transform().LookAt({0, 1.1f, 1.5f});
  auto* camera = main->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  // Keeps the portrait figure out of the main view even if the camera is turned towards it.
  camera->cullingMask &= ~(1u << PhysicsLayers::kPortrait);

  // The portrait figure stands far from the stage, seen only by the portrait camera.
  GameObject* sitter = AddFigure("Portrait Figure", {200, 0, 0}, 180, kCostumes[1], 0);
  sitter->layer = PhysicsLayers::kPortrait;
  GameObject* portrait = GameObject::Create("Portrait Camera");
  portrait->transform().SetPosition({200, 1.55f, -1.6f});
  portrait->transform().LookAt({200, 1.45f, 0});
  auto* portraitCamera = portrait->AddComponent<engine::Camera>();
  portraitCamera->fieldOfView = 35;
  // Assigned outright, unlike the main camera's mask, so this camera sees the portrait layer and
  // nothing else.
  portraitCamera->cullingMask = 1u << PhysicsLayers::kPortrait;
  portraitCamera->backgroundColor = {0.85f, 0.8f, 0.62f, 1};
  // The same 192 by 192 as the quad that shows it, so the picture is drawn without scaling.
  portraitCamera->targetTexture = engine::RenderTexture::Create(192, 192);
  panel.portrait = portraitCamera->targetTexture;
}

engine::ImageRef MakeBadge() {
  auto image = std::make_shared<engine::Image>(16, 16, Color::white());
  // Makes a chequered pattern of 4 pixel squares, coloured where the square's column and row add
  // up to an odd number. Pixel (5, 2) is in square (1, 0) and gets coloured; (5, 6) is in (1, 1)
  // and stays white.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if ((x / 4 + y / 4) % 2) image->SetPixel(x, y, {0.9f, 0.15f, 0.5f, 1});
  return image;
}

// The panel is created before the cameras because AddCameras fills in its portrait texture.
void BuildSandbox(const SandboxOptions& options) {
  GameObject* hud = GameObject::Create("Sandbox Panel");
  auto* panel = hud->AddComponent<SandboxPanel>();
  panel->extraQuads = options.extraHudQuads;
  panel->badge = MakeBadge();
  AddCameras(*panel);

  AddMesh("Floor", engine::PrimitiveKind::Plane, {0, 0, 6}, {40, 1, 24}, {0.45f, 0.5f, 0.42f, 1});
  AddMesh("Crate", engine::PrimitiveKind::Box, {-5.5f, 0.5f, 2}, {1, 1, 1}, {0.62f, 0.42f, 0.22f, 1});
  AddMesh("Barrel", engine::PrimitiveKind::Cylinder, {5.5f, 0.6f, 2}, {0.8f, 1.2f, 0.8f},
          {0.25f, 0.35f, 0.6f, 1});
  AddMesh("Ball", engine::PrimitiveKind::Sphere, {-4.2f, 0.3f, 0.5f}, {0.6f, 0.6f, 0.6f},
          {0.9f, 0.85f, 0.2f, 1});
  AddMesh("Post", engine::PrimitiveKind::Capsule, {4.2f, 0.8f, 4}, {0.4f, 1.6f, 0.4f},
          {0.7f, 0.7f, 0.72f, 1});

  constexpr int kPerRow = 10;
  for (int i = 0; i < options.figures; ++i) {
    const int row = i / kPerRow, column = i % kPerRow;
    // The last row may be short, and counting its figures lets it be centred like a full one.
    const int inRow = std::min(kPerRow, options.figures - row * kPerRow);
    // Centres the row on x = 0 and shifts odd rows by half a gap, so figures stand between those
    // in front. Of 13 figures, number 12 is in row 1, column 2 of 3: (2 - 1) * 1.6 + 0.8 = 2.4.
    const float x = (column - (inRow - 1) * 0.5f) * 1.6f + (row % 2) * 0.8f;
    const float yaw = 180 + (column % 2 ? 35.0f : -35.0f);
    // Costumes repeat after four figures and starting poses after twelve, so neighbours differ in
    // both.
    AddFigure(engine::Str("Figure ", i), {x, 0, row * 1.8f}, yaw, kCostumes[i % kCostumes.size()],
              static_cast<size_t>(i));
  }
  AddLanguagePanel();
}

void AddQuad(engine::DrawList2D& list, engine::Rect rect, Color color) {
  engine::DrawQuad2D q;
  q.rect = rect;
  q.color = color;
  list.Add(q);
}

}  // namespace

// Captures the options by value, since the builder runs later, when the caller's object may be
// gone.
void RegisterSandboxScene(const SandboxOptions& options) {
  engine::SceneManager::Get().RegisterBuilder(kSandboxScene, [options] { BuildSandbox(options); });
}

// Meant to be called for every frame: the quads are added afresh from the current time, and
// nothing is stored between calls. Later quads lie over earlier ones, so backgrounds are added
// first.
void DrawSandboxInterface(engine::DrawList2D& list) {
  const engine::World* world = engine::World::CurrentOrNull();
  const SandboxPanel* panel = world ? world->FindObjectOfType<SandboxPanel>() : nullptr;
  if (!panel) return;
  const float width = static_cast<float>(engine::Screen::width());
  const double t = engine::Time::RealTime();
  AddQuad(list, {0, 0, width, 56}, {0.08f, 0.08f, 0.12f, 0.75f});

  engine::DrawQuad2D frame;
  // Larger than the portrait by 6 pixels on each side, which leaves a light border around it.
  frame.rect = {16, 8, 204, 204};
  frame.color = {0.95f, 0.95f, 0.95f, 1};
  list.Add(frame);
  engine::DrawQuad2D portrait;
  portrait.rect = {22, 14, 192, 192};
  // Falls back to 0 while the panel holds no texture.
  portrait.renderTexture = panel->portrait ? panel->portrait->id : 0;
  list.Add(portrait);

  AddQuad(list, {236, 18, 320, 22}, {0.25f, 0.05f, 0.05f, 1});
  engine::DrawQuad2D health;
  health.rect = {236, 18, 320, 22};
  health.color = {0.9f, 0.15f, 0.12f, 1};
  health.fill = engine::QuadFill::Horizontal;
  // Swings between 0.2 and 1, so the bar is never quite empty; at t = 0 it stands at 0.6.
  health.fillAmount = static_cast<float>(0.6 + 0.4 * std::sin(t));
  list.Add(health);

  engine::DrawQuad2D timer;
  timer.rect = {width - 80, 6, 44, 44};
  timer.color = {1, 0.85f, 0.2f, 1};
  timer.fill = engine::QuadFill::Radial360;
  // Keeps the fraction of the division, so the dial fills over ten seconds and starts again: t =
  // 23 gives 0.3.
  timer.fillAmount = static_cast<float>(t / 10.0 - std::floor(t / 10.0));
  list.Add(timer);

  engine::DrawQuad2D badge;
  badge.rect = {width - 140, 10, 36, 36};
  badge.image = panel->badge;
  // A full turn takes 360 / 45 = 8 seconds.
  badge.rotationDeg = static_cast<float>(t * 45.0);
  list.Add(badge);

  const int perRow = 40;
  for (int i = 0; i < panel->extraQuads; ++i) {
    // Quads of 12 pixels on a 16 pixel grid leave gaps of 4. Number 45 lands in column 5 of row 1,
    // at x = 680, y = 86.
    const float x = 600 + (i % perRow) * 16.0f, y = 70 + (i / perRow) * 16.0f;
    AddQuad(list, {x, y, 12, 12},
            Color::Lerp({0.2f, 0.6f, 1, 0.8f}, {1, 0.4f, 0.2f, 0.8f}, (i % 17) / 16.0f));
  }
}

}  // namespace app

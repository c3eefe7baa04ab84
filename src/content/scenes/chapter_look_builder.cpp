#include "content/scenes/chapter_look_builder.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "screens/chapter_select/chapter_data_handler.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveKind;
using engine::Vector3;

// The span of x the scenery covers: the floor and a screen's width past each end.
struct Stretch {
  float from = 0;  // larger x, where the street starts
  float to = 0;    // smaller x
};

// A drawn part of the scenery: no collider, nobody walks into it.
void Piece(GameObject& parent, PrimitiveKind kind, Vector3 center, Vector3 size, Color color,
           engine::MaterialLook look = engine::MaterialLook::Lit) {
  GameObject* piece = GameObject::Create("Scenery", &parent);
  piece->transform().SetPosition(center);
  auto* renderer = piece->AddComponent<engine::MeshRenderer>();
  renderer->mesh = kind;
  renderer->size = size;
  renderer->SetMaterial(engine::Material::Create(color, look));
}

// The colour a little lighter or darker, by step, so that a row of like pieces does not read as one.
Color Shade(Color color, int step) {
  constexpr std::array<float, 4> kFactors{1.0f, 0.82f, 1.12f, 0.92f};
  const float f = kFactors[static_cast<size_t>(step) % kFactors.size()];
  return {std::fmin(color.r * f, 1.0f), std::fmin(color.g * f, 1.0f), std::fmin(color.b * f, 1.0f), color.a};
}

// The number of the piece at x along the level, the same wherever the level starts.
int Step(float x) { return static_cast<int>(std::floor(std::fabs(x))); }

// Blocks of flats across the pavement, two windows to a floor.
void RaiseStreet(GameObject& root, const Stretch& s, const ChapterLook& look, float back) {
  for (float x = s.from; x > s.to; x -= 8) {
    const int step = Step(x);
    const float height = 8 + static_cast<float>(step % 4) * 2.5f;
    const float z = back - 5;
    Piece(root, PrimitiveKind::Box, {x - 3.5f, height / 2 - 1, z}, {7.4f, height, 6}, Shade(look.sceneryColor, step));
    for (float y = 4.5f; y < height - 1.5f; y += 2.6f)
      for (float across : {-1.6f, 1.6f})
        Piece(root, PrimitiveKind::Box, {x - 3.5f + across, y, z + 3.05f}, {1.4f, 1.1f, 0.1f}, look.accentColor);
  }
}

// Open water behind the quay with stacked containers along it and a crane every few stacks.
void RaiseHarbour(GameObject& root, const Stretch& s, const ChapterLook& look, float back) {
  const float length = s.from - s.to;
  Piece(root, PrimitiveKind::Box, {(s.from + s.to) / 2, -1.2f, back - 40}, {length + 80, 1, 70}, look.sceneryColor);
  const std::array<Color, 4> containers{look.accentColor, Color{0.7f, 0.2f, 0.15f, 1}, Color{0.15f, 0.35f, 0.6f, 1},
                                        Color{0.2f, 0.5f, 0.3f, 1}};
  for (float x = s.from; x > s.to; x -= 6.5f) {
    const int step = Step(x);
    const int tiers = 1 + step % 3;
    for (int t = 0; t < tiers; ++t)
      Piece(root, PrimitiveKind::Box, {x - 3, 1.3f + 2.6f * static_cast<float>(t), back - 2.2f}, {6, 2.5f, 2.4f},
            containers[static_cast<size_t>(step + t) % containers.size()]);
  }
  for (float x = s.from - 10; x > s.to; x -= 34) {
    const Color steel = Shade(look.accentColor, 1);
    for (float leg : {-2.0f, 2.0f})
      Piece(root, PrimitiveKind::Box, {x + leg, 8, back - 9}, {0.6f, 18, 0.6f}, steel);
    Piece(root, PrimitiveKind::Box, {x, 17, back - 6}, {6, 0.9f, 14}, steel);
  }
}

// Sheds with tall chimneys behind the yard, and a run of pipes along its back.
void RaiseFactory(GameObject& root, const Stretch& s, const ChapterLook& look, float back) {
  for (float x = s.from; x > s.to; x -= 14) {
    const int step = Step(x);
    Piece(root, PrimitiveKind::Box, {x - 7, 3.5f, back - 6}, {13.6f, 9, 8}, Shade(look.sceneryColor, step));
    Piece(root, PrimitiveKind::Box, {x - 7, 7.2f, back - 1.9f}, {11, 0.35f, 0.1f}, look.accentColor,
          engine::MaterialLook::SelfLit);
    if (step % 2 == 0) {
      const float height = 16 + static_cast<float>(step % 3) * 3;
      Piece(root, PrimitiveKind::Cylinder, {x - 3, height / 2, back - 12}, {1.8f, height, 1.8f},
            Shade(look.sceneryColor, step + 1));
      Piece(root, PrimitiveKind::Cylinder, {x - 3, height - 1.2f, back - 12}, {1.9f, 1, 1.9f}, look.accentColor);
    }
  }
  for (float y : {4.6f, 5.4f})
    Piece(root, PrimitiveKind::Box, {(s.from + s.to) / 2, y, back - 0.6f}, {s.from - s.to, 0.35f, 0.35f},
          Shade(look.wallColor, 2));
}

// The roof the fight is on looks out over a night city: towers far below and beyond with lit windows,
// water tanks and masts on the roof's back edge.
void RaiseRooftops(GameObject& root, const Stretch& s, const ChapterLook& look, float back) {
  for (float x = s.from; x > s.to - 20; x -= 9) {
    const int step = Step(x);
    const float top = 4 + static_cast<float>(step % 5) * 3;
    const float z = back - 18 - static_cast<float>(step % 3) * 6;
    constexpr float kStreetBelow = -30;
    Piece(root, PrimitiveKind::Box, {x - 4, (top + kStreetBelow) / 2, z}, {7, top - kStreetBelow, 7},
          Shade(look.sceneryColor, step));
    for (float y = top - 2; y > top - 14; y -= 3)
      Piece(root, PrimitiveKind::Box, {x - 4, y, z + 3.55f}, {5.4f, 0.8f, 0.1f}, look.accentColor,
            engine::MaterialLook::SelfLit);
  }
  for (float x = s.from - 6; x > s.to; x -= 23) {
    Piece(root, PrimitiveKind::Cylinder, {x, 5.2f, back - 1.8f}, {2.4f, 2.6f, 2.4f}, Shade(look.wallColor, 1));
    for (float leg : {-0.8f, 0.8f})
      Piece(root, PrimitiveKind::Box, {x + leg, 2.6f, back - 1.8f}, {0.2f, 2.6f, 0.2f}, Shade(look.wallColor, 3));
    Piece(root, PrimitiveKind::Box, {x - 6, 6, back - 1}, {0.12f, 8, 0.12f}, Shade(look.wallColor, 3));
    Piece(root, PrimitiveKind::Sphere, {x - 6, 10, back - 1}, {0.35f, 0.35f, 0.35f}, {1, 0.2f, 0.15f, 1},
          engine::MaterialLook::SelfLit);
  }
}

}  // namespace

std::optional<ChapterLook> FindChapterLook(const LevelDef& level) {
  const auto chapters = engine::Assets::Load<ChapterDataHandler>(ChapterDataHandler::kAssetName);
  if (!chapters) {
    engine::Log::Warning(engine::Str(level.SceneName(), ": no chapter asset; the level keeps its own colours"));
    return std::nullopt;
  }
  const auto chapter = static_cast<size_t>(level.chapter);
  if (level.chapter < 0 || chapter >= chapters->ChapterData.size() || !chapters->ChapterData[chapter].look) {
    engine::Log::Warning(engine::Str(level.SceneName(), ": chapter ", level.chapter,
                                     " has no look in the chapter asset; the level keeps its own colours"));
    return std::nullopt;
  }
  return chapters->ChapterData[chapter].look;
}

LevelDef PaintedInLook(const LevelDef& level, const ChapterLook& look) {
  LevelDef painted = level;
  painted.floor.color = look.floorColor;
  for (SolidDef& wall : painted.walls) wall.color = look.wallColor;
  if (painted.bossArena)
    for (SolidDef& wall : painted.bossArena->walls) wall.color = look.wallColor;
  return painted;
}

void DressLevel(const LevelDef& level, const ChapterLook& look) {
  GameObject* root = GameObject::Create("ChapterScenery");
  root->AddComponent<ChapterLighting>()->lighting = {{0.35f, -0.8f, 0.45f}, look.lightColor, look.ambientColor};
  if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = look.skyColor;
  constexpr float kPastTheEnds = 24;
  const Stretch stretch{level.floor.box.max().x + kPastTheEnds, level.floor.box.min().x - kPastTheEnds};
  const float back = level.floor.box.min().z - 1;  // behind the wall along the back of the street
  switch (look.setting) {
    case ChapterSetting::street: RaiseStreet(*root, stretch, look, back); break;
    case ChapterSetting::harbour: RaiseHarbour(*root, stretch, look, back); break;
    case ChapterSetting::factory: RaiseFactory(*root, stretch, look, back); break;
    case ChapterSetting::rooftops: RaiseRooftops(*root, stretch, look, back); break;
  }
  engine::Log::Info(engine::Str(level.SceneName(), ": dressed as chapter ", level.chapter, "'s ",
                                ChapterSettingName(look.setting)));
}

void ChapterLighting::Start() { engine::RenderSettings::Current() = lighting; }

void ChapterLighting::OnDestroy() {
  engine::RenderSettings& current = engine::RenderSettings::Current();
  const bool stillOurs = current.lightColor == lighting.lightColor && current.ambientColor == lighting.ambientColor;
  if (stillOurs) current = engine::RenderSettings{};
}

}  // namespace content

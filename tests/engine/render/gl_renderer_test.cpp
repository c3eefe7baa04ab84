/*
 * Renders real frames into an offscreen EGL surface and checks the pixels read back. The fixture
 * opens the surface, creates the renderer on it and offers Draw, which collects the world's frame,
 * draws it with an interface list and captures the image. Tests find the pixel to look at by
 * projecting a world point through the main camera and then compare colours there. Two vertical
 * directions meet here: screen points count up from the bottom, while interface rects and image
 * rows count down from the top.
 */
#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/egl_offscreen_surface.h"
#include "engine/render/figure_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_file.h"
#include "engine/render/render_texture.h"
#include "support/test_world.h"

using engine::Color;
using engine::DrawList2D;
using engine::DrawQuad2D;
using engine::Image;
using engine::Vector3;

namespace {

// Sums the differences of red, green and blue, so it ranges from 0 to 3 for colours within 0 to 1.
// Alpha is left out.
float ColorDistance(Color a, Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class GlRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    surface_ = engine::EglOffscreenSurface::Open(&error);
    // A machine without such a display skips the test, but once a surface is open, failing to
    // create a renderer on it is an error.
    if (!surface_) GTEST_SKIP() << "no EGL surfaceless display here: " << error;
    renderer_ = engine::GlRenderer::Create(*surface_, &error);
    ASSERT_NE(renderer_, nullptr) << error;
  }

  // Draws the world's current state (no frame is run) and reads it back.
  Image Draw(const DrawList2D& interface = {}) {
    renderer_->Draw(engine::CollectFrame(t_.world()), interface);
    return renderer_->Capture();
  }

  // The pixel under a screen point of the main camera (origin bottom left).
  static Color PixelAt(const Image& image, Vector3 screen) {
    // Fractions are cut off and the row is flipped: in a 720 row image, screen y = 0 is row 719
    // and y = 704 is row 15. The image must have the screen's size, as no scaling is done here.
    return image.GetPixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  }

  // Members are destroyed in reverse order, so the renderer goes before the surface it was created
  // on, and both go before the world. Keep this order when adding members.
  testing_support::TestWorld t_;
  std::unique_ptr<engine::EglOffscreenSurface> surface_;
  std::unique_ptr<engine::GlRenderer> renderer_;
};

// Layer drawn only by the portrait camera.
constexpr int kPortraitLayer = 21;

// The size goes into the renderer and not into the transform's scale, and the mesh gets a material
// of its own, so recolouring one prop leaves the others as they are.
engine::GameObject* AddMesh(std::string name, engine::PrimitiveKind kind, Vector3 position, Vector3 size,
                            Color color) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name));
  object->transform().SetPosition(position);
  auto* mesh = object->AddComponent<engine::MeshRenderer>();
  mesh->mesh = kind;
  mesh->size = size;
  mesh->sharedMaterial = engine::Material::Create(color);
  return object;
}

engine::GameObject* AddFigure(std::string name, Vector3 position, float yaw,
                              const engine::FigureCostume& costume) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name));
  object->transform().SetPosition(position);
  object->transform().SetEulerAngles({0, yaw, 0});
  object->AddComponent<engine::FigureRenderer>()->costume = costume;
  return object;
}

// A stage of engine objects: a lit floor, props, a row of figures and the main camera, and far off a
// blue-shirted sitter seen only by a portrait camera that draws into a texture. Returns the texture.
std::shared_ptr<engine::RenderTexture> BuildStage() {
  engine::GameObject* main = engine::GameObject::Create("Main Camera");
  main->tag = engine::Camera::kMainCameraTag;
  main->transform().SetPosition({0, 2.8f, -8});
  main->transform().LookAt({0, 1.1f, 1.5f});
  auto* camera = main->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  // Keeps the portrait figure out of the main picture even if it came into view.
  camera->cullingMask &= ~(1u << kPortraitLayer);

  AddMesh("Floor", engine::PrimitiveKind::Plane, {0, 0, 6}, {40, 1, 24}, {0.45f, 0.5f, 0.42f, 1});
  AddMesh("Crate", engine::PrimitiveKind::Box, {-5.5f, 0.5f, 2}, {1, 1, 1}, {0.62f, 0.42f, 0.22f, 1});
  AddMesh("Barrel", engine::PrimitiveKind::Cylinder, {5.5f, 0.6f, 2}, {0.8f, 1.2f, 0.8f},
          {0.25f, 0.35f, 0.6f, 1});
  AddMesh("Ball", engine::PrimitiveKind::Sphere, {-4.2f, 0.3f, 0.5f}, {0.6f, 0.6f, 0.6f},
          {0.9f, 0.85f, 0.2f, 1});
  AddMesh("Post", engine::PrimitiveKind::Capsule, {4.2f, 0.8f, 4}, {0.4f, 1.6f, 0.4f},
          {0.7f, 0.7f, 0.72f, 1});

  engine::FigureCostume sitter;
  sitter.skin = {0.55f, 0.38f, 0.26f, 1};
  // The strong blue over weak red of this shirt, against skin with more red than blue, is what the
  // portrait checks use to tell chest from head. Changing these colours can break them.
  sitter.shirt = {0.12f, 0.55f, 0.85f, 1};
  sitter.trousers = {0.1f, 0.1f, 0.12f, 1};
  sitter.shoes = {0.9f, 0.9f, 0.9f, 1};
  sitter.hair = {0.05f, 0.05f, 0.05f, 1};
  // Spreads six figures from x = -4 to x = 4 in steps of 1.6. Even ones wear the default costume
  // at a yaw of 145 degrees, odd ones the sitter's at 215, so neighbours differ in both.
  for (int i = 0; i < 6; ++i)
    AddFigure(engine::Str("Figure ", i), {(i - 2.5f) * 1.6f, 0, 0}, 180 + (i % 2 ? 35.0f : -35.0f),
              i % 2 ? sitter : engine::FigureCostume{});

  AddFigure("Portrait Figure", {200, 0, 0}, 180, sitter)->layer = kPortraitLayer;
  engine::GameObject* portrait = engine::GameObject::Create("Portrait Camera");
  portrait->transform().SetPosition({200, 1.55f, -1.6f});
  portrait->transform().LookAt({200, 1.45f, 0});
  auto* portraitCamera = portrait->AddComponent<engine::Camera>();
  portraitCamera->fieldOfView = 35;
  portraitCamera->cullingMask = 1u << kPortraitLayer;
  portraitCamera->backgroundColor = {0.85f, 0.8f, 0.62f, 1};
  // The same 192 by 192 as the panel's picture quad, so the portrait is shown pixel for pixel.
  portraitCamera->targetTexture = engine::RenderTexture::Create(192, 192);
  return portraitCamera->targetTexture;
}

void AddQuad(DrawList2D& list, engine::Rect rect, Color color) {
  DrawQuad2D q;
  q.rect = rect;
  q.color = color;
  list.Add(q);
}

// A top bar, a health bar and a framed panel showing the portrait texture.
DrawList2D StageInterface(const engine::RenderTexture& portrait) {
  DrawList2D list;
  AddQuad(list, {0, 0, 1280, 56}, {0.08f, 0.08f, 0.12f, 0.75f});
  // The frame is 204 wide from x = 16 and the picture 192 wide from x = 22, which leaves a border
  // of 6 pixels on the four sides. The frame must be added first, because later quads cover
  // earlier ones.
  AddQuad(list, {16, 8, 204, 204}, {0.95f, 0.95f, 0.95f, 1});
  DrawQuad2D picture;
  picture.rect = {22, 14, 192, 192};
  // The quad refers to the texture by its id, so the texture has to stay alive until the list has
  // been drawn.
  picture.renderTexture = portrait.id;
  list.Add(picture);
  // The dark quad is the empty part of the health bar. The red quad over it has the same rect but
  // is filled to 0.6, which is 192 of its 320 pixels.
  AddQuad(list, {236, 18, 320, 22}, {0.25f, 0.05f, 0.05f, 1});
  DrawQuad2D health;
  health.rect = {236, 18, 320, 22};
  health.color = {0.9f, 0.15f, 0.12f, 1};
  health.fill = engine::QuadFill::Horizontal;
  health.fillAmount = 0.6f;
  list.Add(health);
  return list;
}

TEST_F(GlRendererTest, DrawsAStageWithItsLitFloorFiguresAndPortrait) {
  const std::shared_ptr<engine::RenderTexture> portrait = BuildStage();
  t_.Step(20);
  const DrawList2D interface = StageInterface(*portrait);
  const Image shot = Draw(interface);
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);

  std::set<int> colours;
  // Looks at one pixel in seven and keeps the top four bits of each channel, packed into a 12 bit
  // number. Small shading steps thus fall together, and 20 different values mean a picture with
  // real variety.
  for (size_t i = 0; i < shot.rgba.size(); i += 4 * 7)
    colours.insert((shot.rgba[i] >> 4) << 8 | (shot.rgba[i + 1] >> 4) << 4 | (shot.rgba[i + 2] >> 4));
  EXPECT_GE(colours.size(), 20u) << "a picture, not a blank frame";

  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto* floor = engine::GameObject::Find("Floor")->GetComponent<engine::MeshRenderer>();
  const engine::RenderSettings& light = engine::RenderSettings::Current();
  // The light direction is the way the light travels, so it is negated before it meets the floor's
  // upward normal. The clamp gives 0 for a light shining from below.
  const float diffuse = std::fmax(0.0f, Vector3::Dot(Vector3::up(), -light.lightDirection.normalized()));
  const Color base = floor->sharedMaterial->color;
  // Repeats the expected shading on the CPU: colour times ambient plus sunlight scaled by the
  // angle, capped at 1 as the frame buffer would cap it.
  auto lit = [&](float c, float ambient, float sun) {
    return std::fmin(1.0f, c * (ambient + sun * diffuse));
  };
  const Color expected{lit(base.r, light.ambientColor.r, light.lightColor.r),
                       lit(base.g, light.ambientColor.g, light.lightColor.g),
                       lit(base.b, light.ambientColor.b, light.lightColor.b)};
  EXPECT_LT(ColorDistance(PixelAt(shot, camera->WorldToScreenPoint({-2, 0, -2})), expected), 0.03f)
      << "the floor is lit from above";

  auto* figure = engine::GameObject::Find("Figure 0")->GetComponent<engine::FigureRenderer>();
  // A point 1.25 above the figure's feet, projected by the same camera that draws it.
  const Vector3 chest = camera->WorldToScreenPoint(figure->transform().position() + Vector3{0, 1.25f, 0});
  const Color withFigure = PixelAt(shot, chest);
  // Hides the figure and draws again with no world step and the same interface, so a change at
  // this pixel can come from the figure alone.
  figure->visible = false;
  const Color without = PixelAt(Draw(interface), chest);
  EXPECT_GT(ColorDistance(withFigure, without), 0.2f) << "the figure is drawn where the camera projects it";

  // The portrait panel shows the portrait camera's picture: head up top, shirt below, on its backdrop.
  const Color backdrop = PixelAt(shot, {24, 720 - 16.0f, 0});
  EXPECT_LT(ColorDistance(backdrop, {0.85f, 0.8f, 0.62f}), 0.03f);
  // x = 118 is the picture's middle, 22 + 96. Screen y = 720 - 190 is image row 189, near the
  // lower end of the picture's rows 14 to 205; the head is sampled at row 49. A picture drawn
  // upside down would put the blue shirt at the head's place.
  const Color chestInPortrait = PixelAt(shot, {118, 720 - 190.0f, 0});
  EXPECT_GT(chestInPortrait.b, chestInPortrait.r + 0.2f) << "the blue-shirted sitter";
  const Color headInPortrait = PixelAt(shot, {118, 720 - 50.0f, 0});
  EXPECT_LT(headInPortrait.b, headInPortrait.r + 0.05f) << "the picture is upright";
}

TEST_F(GlRendererTest, AQuadWithNoOpacityLeavesEveryPixelAsItWas) {
  const std::shared_ptr<engine::RenderTexture> portrait = BuildStage();
  t_.Step(20);
  const DrawList2D interface = StageInterface(*portrait);
  const Image plain = Draw(interface);
  // Works on a copy of the list and adds the veil last, over everything else, so the alpha is the
  // one difference from the plain frame.
  auto veiled = [&](float alpha) {
    DrawList2D list = interface;
    AddQuad(list, {0, 0, 1280, 720}, {1, 1, 1, alpha});
    return Draw(list).rgba;
  };
  EXPECT_EQ(veiled(0), plain.rgba) << "an invisible screen-wide panel";
  // Without this check the one above would also pass if the veil were not drawn at all.
  EXPECT_NE(veiled(0.05f), plain.rgba) << "a faint veil still shows";
}

TEST_F(GlRendererTest, ACameraWithATextureIsShownTheSameWhetherItDrawsBeforeOrAfterTheMainCamera) {
  const std::shared_ptr<engine::RenderTexture> portrait = BuildStage();
  t_.Step(20);
  const DrawList2D interface = StageInterface(*portrait);
  engine::Camera* portraitCamera = engine::GameObject::Find("Portrait Camera")->GetComponent<engine::Camera>();
  // Depth sets the order of the cameras: -1 puts the portrait ahead of the main camera, 1 puts it
  // after. The panel must show this frame's portrait either way, so the interface has to be drawn
  // once both are done.
  portraitCamera->depth = -1;
  const Image before = Draw(interface);
  portraitCamera->depth = 1;
  const Image after = Draw(interface);
  EXPECT_EQ(after.rgba, before.rgba);
  // Two frames that both lacked the portrait would be equal too, so the backdrop is looked for as
  // well.
  const Color backdrop = PixelAt(after, {24, 720 - 16.0f, 0});
  EXPECT_LT(ColorDistance(backdrop, {0.85f, 0.8f, 0.62f}), 0.03f) << "the portrait is in the frame";
}

TEST_F(GlRendererTest, SelfLitSurfacesShineBrighterThanLitOnes) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = engine::Camera::kMainCameraTag;
  cameraObject->transform().SetPosition({0, 0, -6});
  const auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* lit = engine::GameObject::Create("lit")->AddComponent<engine::MeshRenderer>();
  auto* glowing = engine::GameObject::Create("glowing")->AddComponent<engine::MeshRenderer>();
  lit->transform().SetPosition({-1, 0, 0});
  glowing->transform().SetPosition({1, 0, 0});
  // Both boxes start from the same colour, which leaves the shader as the one thing that can make
  // them differ.
  for (auto* r : {lit, glowing}) r->sharedMaterial = engine::Material::Create({0.4f, 0.3f, 0.2f, 1});
  glowing->material().SetShader("SelfLit");
  const Image shot = Draw();
  // z = -0.5 is the face of the unit box turned to the camera at z = -6.
  const Color a = PixelAt(shot, camera->WorldToScreenPoint({-1, 0, -0.5f}));
  const Color b = PixelAt(shot, camera->WorldToScreenPoint({1, 0, -0.5f}));
  EXPECT_GT(b.r, a.r + 0.2f);
  EXPECT_GT(b.g, a.g + 0.15f);
}

TEST_F(GlRendererTest, DrawsCapsulesWithRoundEndsAtAnyLength) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = engine::Camera::kMainCameraTag;
  cameraObject->transform().SetPosition({0, 0, -20});
  const auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* capsule = engine::GameObject::Create("post")->AddComponent<engine::MeshRenderer>();
  capsule->mesh = engine::PrimitiveKind::Capsule;
  // Height 4 and diameter 1 put the tip at y = 2 and the start of the round end at 1.5. At x = 0.4
  // a half sphere of radius 0.5 rises by sqrt(0.25 - 0.16) = 0.3, so the outline ends near 1.8:
  // 1.5 is covered there and 1.9 is not.
  capsule->size = {1, 4, 1};
  // Self-lit white keeps the covered pixels bright whichever way the surface faces, so a simple
  // threshold on red tells shape from background.
  capsule->sharedMaterial = engine::Material::Create(Color::white(), engine::MaterialLook::SelfLit);
  const Image shot = Draw();
  auto covered = [&](float x, float y) {
    return PixelAt(shot, camera->WorldToScreenPoint({x, y, -0.5f})).r > 0.9f;
  };
  EXPECT_TRUE(covered(0, 1.9f));
  EXPECT_FALSE(covered(0, 2.1f)) << "as tall as its height";
  EXPECT_TRUE(covered(0.4f, 1.5f)) << "the end is a half sphere of the diameter, not a stretched one";
  EXPECT_FALSE(covered(0.4f, 1.9f));
  EXPECT_TRUE(covered(-0.4f, -1.0f));
  EXPECT_FALSE(covered(0.6f, 0));
}

TEST_F(GlRendererTest, DrawsTheInterfaceInListOrderWithClipsImagesAndScaling) {
  engine::Screen::SetSize(1280, 720);
  // Interface rects stay in 1280 by 720 screen pixels while the frame buffer is 320 by 180. The
  // white quad from x = 320 to 960 thus lands on columns 80 to 240, and the clip's right edge at
  // 400 lands on column 100.
  engine::Screen::SetResolution(320, 180);
  auto picture = std::make_shared<Image>(2, 1, Color::red());
  picture->SetPixel(1, 0, Color::blue());
  DrawList2D ui;
  DrawQuad2D back;
  back.rect = {0, 0, 640, 360};
  back.color = Color::green();
  ui.Add(back);
  DrawQuad2D over = back;
  over.rect = {320, 0, 640, 360};
  over.color = Color::white();
  ui.Add(over);
  DrawQuad2D clipped;
  clipped.rect = {0, 400, 1280, 200};
  clipped.color = Color::yellow();
  clipped.clipped = true;
  clipped.clip = {0, 400, 400, 200};
  ui.Add(clipped);
  DrawQuad2D textured;
  textured.rect = {800, 600, 400, 80};
  textured.image = picture;
  ui.Add(textured);

  Image shot = Draw(ui);
  ASSERT_EQ(shot.width, 320) << "the frame buffer has the game's resolution";
  ASSERT_EQ(shot.height, 180);
  // Screen pixels are scaled by a quarter onto the frame buffer.
  EXPECT_EQ(shot.GetPixel(40, 45), Color::green());
  EXPECT_EQ(shot.GetPixel(120, 45), Color::white()) << "a later quad covers an earlier one";
  EXPECT_EQ(shot.GetPixel(200, 45), Color::white());
  // Column 260 is screen x = 1040, past both quads. The test makes no camera, so what the
  // interface leaves uncovered is black.
  EXPECT_EQ(shot.GetPixel(260, 45), Color::black());
  EXPECT_LT(ColorDistance(shot.GetPixel(50, 125), Color::yellow()), 0.02f) << "inside the clip";
  EXPECT_EQ(shot.GetPixel(150, 125), Color::black()) << "outside the clip";
  // The picture covers columns 200 to 300, one texel to each half. The samples sit near its outer
  // ends, well away from the change of colour at 250.
  EXPECT_EQ(shot.GetPixel(205, 160), Color::red());
  EXPECT_EQ(shot.GetPixel(295, 160), Color::blue());

  picture->SetPixel(0, 0, Color::green());
  // The raised version marks the picture as changed; the quad still points to the same Image
  // object.
  ++picture->version;
  shot = Draw(ui);
  EXPECT_EQ(shot.GetPixel(205, 160), Color::green()) << "a changed image is uploaded again";
}

TEST_F(GlRendererTest, WritesScreenshotsAsPngFiles) {
  DrawList2D ui;
  DrawQuad2D q;
  q.rect = {0, 0, 100, 100};
  ui.Add(q);
  const Image shot = Draw(ui);
  const auto path = std::filesystem::temp_directory_path() / "brawler_render_test_shot.png";
  ASSERT_TRUE(engine::WritePng(shot, path.string()));
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
  // The file is removed before the checks, so a failed one does not leave it behind.
  std::filesystem::remove(path);
  // Makes sure the reads below, which go up to byte 23, stay inside the data.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
  // PNG stores numbers with the highest byte first. After the 8 byte signature and the 8 bytes of
  // chunk length and type, the width starts at byte 16 and the height at 20. A width of 1280 is
  // stored as 0, 0, 5, 0, and 5 << 8 gives 1280.
  auto be32 = [&](size_t at) {
    return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
  };
  EXPECT_EQ(be32(16), 1280);
  EXPECT_EQ(be32(20), 720);
  EXPECT_FALSE(engine::WritePng(Image{}, path.string())) << "an empty capture is not written";
}

}  // namespace

namespace {

// Surfaces opened in one process can share an EGL display, and terminating the display for one
// would take it from the other. This test needs two surfaces, so it opens them itself and does not
// use the fixture.
TEST(EglOffscreenSurfaces, CloseWithoutEndingOtherSurfacesOnTheSameDisplay) {
  testing_support::TestWorld t;
  std::string error;
  auto first = engine::EglOffscreenSurface::Open(&error);
  if (!first) GTEST_SKIP() << "no EGL surfaceless display here: " << error;
  auto second = engine::EglOffscreenSurface::Open(&error);
  ASSERT_NE(second, nullptr) << error;
  // Closing comes before the renderer is created, so the second surface must still support the
  // whole path of setup, drawing and reading back.
  first.reset();
  auto renderer = engine::GlRenderer::Create(*second, &error);
  ASSERT_NE(renderer, nullptr) << error;
  DrawList2D ui;
  DrawQuad2D q;
  q.rect = {0, 0, 1280, 720};
  q.color = Color::red();
  ui.Add(q);
  renderer->Draw(engine::CollectFrame(t.world()), ui);
  EXPECT_EQ(renderer->Capture().GetPixel(5, 5), Color::red());
}

}  // namespace

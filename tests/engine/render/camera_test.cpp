/*
 * Builds small worlds of tagged or plain cameras and boxes, then checks projection, the choice of
 * the main camera and what a collected frame contains. The projection tests ask a camera directly,
 * with the screen size or a texture set beforehand. The later ones place objects and call
 * CollectFrame, which returns the sorted parts of each view and also records on the renderers
 * which camera saw them. Because isVisible and WasSeenBy read that record, a change to the scene
 * shows up in them after the next CollectFrame.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/dummy_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_frame.h"
#include "support/test_world.h"

using engine::Camera;
using engine::GameObject;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// Places and aims the object before the Camera is added. With main set to true the object also
// gets the tag that Camera::main() looks for; the name alone has no part in the tests. Pass false
// for cameras that must not be picked as the main one.
Camera* MakeCamera(Vector3 position, Vector3 lookAt, float fov, bool main = true) {
  GameObject* object = GameObject::Create(main ? "Main Camera" : "Camera");
  if (main) object->tag = Camera::kMainCameraTag;
  object->transform().SetPosition(position);
  object->transform().LookAt(lookAt);
  Camera* camera = object->AddComponent<Camera>();
  camera->fieldOfView = fov;
  return camera;
}

engine::MeshRenderer* MakeBox(Vector3 position, int layer = 0) {
  GameObject* object = GameObject::Create("Box");
  object->layer = layer;
  object->transform().SetPosition(position);
  return object->AddComponent<engine::MeshRenderer>();
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CameraProjection, ScreenToWorldAndBackRoundTrips) {
  TestWorld t;
  engine::Screen::SetSize(1280, 720);
  struct Case {
    Vector3 position, lookAt;
    float fov;
    // x and y are pixels from the bottom left, z is the distance ahead of the camera in world
    // units.
    Vector3 screen;
  };
  // The cases cover the screen centre, the top left corner, a point by the bottom right corner and
  // a steep downward view with a point just half a unit away, over fields of view from 35 to 90
  // degrees.
  const Case cases[] = {
      {{0, 3, -10}, {0, 1, 0}, 60, {640, 360, 10}},
      {{0, 3, -10}, {0, 1, 0}, 60, {0, 720, 4}},
      {{5, 1, 2}, {-3, 0, 8}, 35, {1279, 1, 25}},
      {{-2, 6, 0}, {-2, 0, 1}, 90, {300, 500, 0.5f}},
  };
  for (const Case& c : cases) {
    Camera* camera = MakeCamera(c.position, c.lookAt, c.fov);
    const Vector3 world = camera->ScreenToWorldPoint(c.screen);
    // One tolerance serves two units here: 0.02 of a pixel for x and y, 0.02 world units for the
    // depth in z.
    ExpectNear(camera->WorldToScreenPoint(world), c.screen, 0.02f);
    // The camera goes and the world takes a step before the next case, so that main cameras do not
    // pile up from case to case.
    engine::Destroy(&camera->gameObject());
    t.Step();
  }
}

// The camera sits 10 units in front of the origin at height 1, so screen point (400, 300) at depth
// 10 is (0, 1, 0). With a 60 degree field of view the top edge at that depth lies 10 * tan(30°),
// about 5.77, above the view axis.
TEST(CameraProjection, PutsTheViewCentreAheadAndScreenYUpwards) {
  TestWorld t;
  engine::Screen::SetSize(800, 600);
  Camera* camera = MakeCamera({0, 1, -10}, {0, 1, 0}, 60);
  ExpectNear(camera->ScreenToWorldPoint({400, 300, 10}), {0, 1, 0}, 1e-4f);
  // The screen's origin is its bottom left: the top edge is above the camera, the right edge to its right.
  EXPECT_GT(camera->ScreenToWorldPoint({400, 600, 10}).y, 1.0f);
  EXPECT_GT(camera->ScreenToWorldPoint({800, 300, 10}).x, 0.0f);
  // Half the vertical field of view reaches the top edge.
  EXPECT_NEAR(camera->ScreenToWorldPoint({400, 600, 10}).y - 1.0f, 10 * std::tan(30 * engine::Mathf::Deg2Rad),
              1e-3f);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 1, 0}).z, 10.0f, 1e-4f);
}

TEST(CameraProjection, TextureCamerasMeasureTheirTexture) {
  TestWorld t;
  // Half of 200 by 100 puts the looked-at point at pixel (50 up, 100 across), and the depth is the
  // 5 units to the origin. The screen size is left alone, since the texture alone must decide
  // these numbers.
  Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0}, 40, false);
  camera->targetTexture = engine::RenderTexture::Create(200, 100);
  EXPECT_EQ(camera->pixelWidth(), 200);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {100, 50, 5}, 1e-3f);
}

TEST(MainCamera, IsTheFirstEnabledCameraTaggedMainCamera) {
  TestWorld t;
  EXPECT_EQ(Camera::main(), nullptr);
  // The untagged camera is made first, so returning simply the oldest camera would fail the next
  // check.
  MakeCamera({0, 0, 0}, {0, 0, 1}, 60, false);
  Camera* first = MakeCamera({1, 0, 0}, {1, 0, 1}, 60);
  Camera* second = MakeCamera({2, 0, 0}, {2, 0, 1}, 60);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Two ways of dropping out are covered: disabling the component above, and deactivating the
  // whole object here.
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(RendererVisibility, ReportsWhatEachCameraDrewInTheLastFrame) {
  TestWorld t;
  Camera* main = MakeCamera({0, 1, -10}, {0, 1, 0}, 60);
  // The two masks split the layers: bit 21 is cleared for the main camera and is the sole bit set
  // for the portrait camera. A box is therefore drawn by at most one of them.
  main->cullingMask &= ~(1u << 21);
  Camera* portrait = MakeCamera({100, 1, -3}, {100, 1, 0}, 30, false);
  portrait->cullingMask = 1u << 21;
  portrait->targetTexture = engine::RenderTexture::Create(64, 64);

  auto* inFront = MakeBox({0, 1, 0});
  auto* behind = MakeBox({0, 1, -20});
  auto* offToTheSide = MakeBox({40, 1, 0});
  auto* hidden = MakeBox({1, 1, 0});
  hidden->visible = false;
  auto* onPortraitLayer = MakeBox({100, 1, 0}, 21);
  auto* portraitLayerOnStage = MakeBox({0, 1, 2}, 21);
  // The centre at x = 20 is out of view, but a width of 30 makes the box span x = 5 to 35. At
  // depth 10 the view reaches more than 5 units sideways, so its near end shows. Culling by the
  // centre point would lose it.
  auto* straddlingTheEdge = MakeBox({0, 1, 0});
  straddlingTheEdge->size = {30, 1, 1};
  straddlingTheEdge->transform().SetPosition({20, 1, 0});

  EXPECT_FALSE(inFront->isVisible()) << "nothing is visible before a frame is drawn";
  engine::CollectFrame(t.world());
  EXPECT_TRUE(inFront->isVisible());
  EXPECT_TRUE(inFront->WasSeenBy(*main));
  EXPECT_FALSE(inFront->WasSeenBy(*portrait));
  EXPECT_FALSE(behind->isVisible());
  EXPECT_FALSE(offToTheSide->isVisible());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_TRUE(onPortraitLayer->WasSeenBy(*portrait));
  EXPECT_FALSE(onPortraitLayer->WasSeenBy(*main));
  EXPECT_FALSE(portraitLayerOnStage->isVisible()) << "the main camera culls the portrait layer";
  EXPECT_TRUE(straddlingTheEdge->isVisible());

  // The box moves behind the main camera at z = -10, and the portrait camera stops drawing. The
  // second CollectFrame has to clear both earlier sightings, not just add new ones.
  inFront->transform().SetPosition({0, 1, -30});
  portrait->SetEnabled(false);
  engine::CollectFrame(t.world());
  EXPECT_FALSE(inFront->isVisible()) << "visibility is that of the last frame";
  EXPECT_FALSE(onPortraitLayer->isVisible()) << "a camera that no longer draws saw nothing";
}

TEST(RenderFrameCollection, SortsPartsByKindAndDetailAndBlendedOnesBackToFront) {
  TestWorld t;
  MakeCamera({0, 0, -10}, {0, 0, 0}, 60);
  MakeBox({0, 0, 0});
  auto* capsule = MakeBox({1, 0, 0});
  capsule->mesh = engine::PrimitiveKind::Capsule;
  auto* close = MakeBox({0, 0, -8});
  close->mesh = engine::PrimitiveKind::Sphere;
  // Glass at z = -2 is 8 units from the camera and glass at z = 3 is 13 units away. The nearer one
  // is created first, so creation order would give the wrong drawing order. An alpha of 0.5 is
  // what moves them to the transparent list.
  auto* nearGlass = MakeBox({0, 0, -2});
  nearGlass->material().color.a = 0.5f;
  auto* farGlass = MakeBox({0, 0, 3});
  farGlass->mesh = engine::PrimitiveKind::Sphere;
  farGlass->material().color.a = 0.5f;

  const engine::RenderFrame frame = engine::CollectFrame(t.world());
  ASSERT_EQ(frame.views.size(), 1u);
  const engine::CameraView& view = frame.views[0];
  using engine::MeshDetail;
  using engine::PrimitiveKind;
  // A unit box 10 m away spans about 110 pixels of 720; the sphere 2 m away about 600.
  EXPECT_EQ(view.Opaque(MeshDetail::Coarse, PrimitiveKind::Box).size(), 1u);
  EXPECT_EQ(view.Opaque(MeshDetail::Coarse, PrimitiveKind::Capsule).size(), 1u);
  EXPECT_EQ(view.Opaque(MeshDetail::Fine, PrimitiveKind::Sphere).size(), 1u);
  // Three opaque parts and two transparent ones.
  EXPECT_EQ(view.partCount(), 5);
  ASSERT_EQ(view.transparent.size(), 2u);
  EXPECT_EQ(view.transparent[0].kind, PrimitiveKind::Sphere) << "the farther part is drawn first";
  EXPECT_EQ(view.transparent[1].kind, PrimitiveKind::Box);
}

TEST(RenderFrameCollection, WithoutPartsForARendererThatDrawsNothingStillRecordsWhatEachCameraSaw) {
  TestWorld t;
  MakeCamera({0, 0, -10}, {0, 0, 0}, 60);
  auto* inFront = MakeBox({0, 0, 0});
  auto* behind = MakeBox({0, 0, -20});
  EXPECT_FALSE(engine::DummyRenderer().drawsAnything());
  // Passing false leaves the part lists empty, yet the view is still listed and the culling still
  // runs, so game code that asks about visibility gets the same answers without a drawing device.
  const engine::RenderFrame frame = engine::CollectFrame(t.world(), false);
  ASSERT_EQ(frame.views.size(), 1u);
  EXPECT_EQ(frame.views[0].partCount(), 0);
  EXPECT_TRUE(inFront->isVisible());
  EXPECT_FALSE(behind->isVisible());
  EXPECT_EQ(engine::CollectFrame(t.world()).views[0].partCount(), 1) << "with parts, the one in view";
}

TEST(DummyRenderer, DrawsNothingAndNeverFails) {
  TestWorld t;
  MakeCamera({0, 0, -10}, {0, 0, 0}, 60);
  auto* box = MakeBox({0, 0, 0});
  engine::DummyRenderer renderer;
  engine::DrawList2D interface;
  // A default quad makes the interface list non-empty, so Draw is given both a world part and an
  // interface quad to ignore.
  interface.Add({});
  for (int frame = 0; frame < 3; ++frame) {
    t.Step();
    renderer.Draw(engine::CollectFrame(t.world()), interface);
    renderer.Present();
  }
  const engine::Image image = renderer.Capture();
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(image.rgba.empty());
  EXPECT_TRUE(t.log().lines().empty());
  EXPECT_TRUE(box->isVisible()) << "visibility does not depend on the drawing device";
}

}  // namespace

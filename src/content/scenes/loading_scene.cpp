/*
 * Registers a builder for the loading screen, whose Loading component receives the background
 * image, the bar, the sprites and the animator. Registration itself paints nothing: the street
 * pictures and the pulse controller are made when the scene is first built and kept in function
 * statics, so later builds reuse them. The background gets no picture here, as Loading is given
 * both the image and the sprites to show in it.
 */
#include "content/scenes/loading_scene.h"

#include <memory>
#include <vector>

#include "content/templates/ui_parts.h"
#include "core/flow/loading.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/picture_painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace content {
namespace {

using engine::Color;
using engine::PicturePainter;
using engine::Vector2;

constexpr int kPictureWidth = 480, kPictureHeight = 270;

// A street at dusk under a sky of the given colours, with a moon or a sun and a row of buildings.
engine::Sprite PaintLoadingPicture(const char* name, Color sky, Color ground, Color light, float lightX) {
  PicturePainter painter(kPictureWidth, kPictureHeight, sky);
  const Vector2 centre{kPictureWidth / 2.0f, kPictureHeight / 2.0f};
  // Each shape is painted only over its own rectangle.
  auto fillBox = [&painter](Vector2 middle, Vector2 half, float corner, Color colour) {
    painter.Fill(PicturePainter::Box(middle, half, corner), colour, middle - half, middle + half);
  };
  const Vector2 moon{lightX, 70}, moonHalf{34, 34};
  painter.Fill(PicturePainter::Circle(moon, moonHalf.x), light, moon - moonHalf, moon + moonHalf);
  // Eight buildings, 48 wide and 60 apart, whose heights look uneven but are the same on each run:
  // 60, 97, 134, 81 and so on, up to 139. Each stands on y = 210, where the ground strip begins,
  // since y grows downward. Painted after the light, they can hide part of it, as the third one
  // does with the sun at x = 120.
  for (int i = 0; i < 8; ++i) {
    const float height = 60.0f + static_cast<float>((i * 37) % 90);
    const float x = 30.0f + static_cast<float>(i) * 60.0f;
    fillBox({x, kPictureHeight - 60 - height / 2}, {24, height / 2}, 3, Color::Lerp(ground, sky, 0.35f));
  }
  fillBox({centre.x, kPictureHeight - 30.0f}, {centre.x, 30}, 0, ground);
  engine::Sprite sprite;
  sprite.name = name;
  // The painter's image is moved from here, so the painter must not be used after this line.
  sprite.image = std::make_shared<const engine::Image>(std::move(painter.image()));
  return sprite;
}

const std::vector<engine::Sprite>& LoadingPictures() {
  static const std::vector<engine::Sprite> pictures = {
      PaintLoadingPicture("loading/night", {0.08f, 0.1f, 0.25f, 1}, {0.05f, 0.05f, 0.08f, 1},
                          {0.95f, 0.95f, 0.8f, 1}, 380),
      PaintLoadingPicture("loading/dusk", {0.85f, 0.4f, 0.25f, 1}, {0.2f, 0.1f, 0.12f, 1},
                          {1, 0.85f, 0.3f, 1}, 120),
      PaintLoadingPicture("loading/smog", {0.35f, 0.45f, 0.4f, 1}, {0.12f, 0.14f, 0.12f, 1},
                          {0.8f, 0.9f, 0.6f, 1}, 250),
  };
  return pictures;
}

// A slow pulse of the screen, started once the start-up has put the screen up.
std::shared_ptr<const engine::AnimatorController> PulseController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    engine::AnimatorControllerDef def;
    def.name = "Loading";
    def.clips.push_back({"Pulse", 1.2f, true, {}});
    def.states.push_back({"Pulse", "Pulse", 1, {}, {}, {}});
    auto built = engine::AnimatorController::Build(std::move(def), "loading screen");
    // This runs inside the static's initialiser, so errors are logged on the first call only, and
    // the controller from that one build is what later calls return.
    for (const auto& error : built.errors) engine::Log::Error(error);
    return built.controller;
  }();
  return controller;
}

engine::Slider* MakeBar(engine::GameObject* parent) {
  engine::GameObject* bar =
      MakePicture("LoadingSlider", parent, "bar", Color{0.1f, 0.1f, 0.1f, 0.8f}, {0, -420}, {1200, 40});
  engine::RectTransform* area = MakeFullScreen("Fill Area", bar);
  // The fill has no size of its own; the slider gets hold of it through fillRect.
  engine::GameObject* fill =
      MakePicture("Fill", &area->gameObject(), "bar", Color{1, 0.75f, 0.1f, 1}, {}, {});
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  // The bar only shows progress, so the player must not be able to drag it.
  slider->SetInteractable(false);
  return slider;
}

}  // namespace

void RegisterLoadingScene() {
  engine::SceneManager::Get().RegisterBuilder(Loading::kSceneName, [] {
    engine::GameObject* canvas = MakeCanvas(Loading::kSceneName, 100);
    engine::GameObject* background = &MakeFullScreen("BgImage", canvas)->gameObject();
    auto* bgImage = background->AddComponent<engine::UiImage>();
    MakeLabel("Title", canvas, "LOADING...", 56, {0, -360}, {800, 80});
    auto* loading = canvas->AddComponent<Loading>();
    loading->bgImage = bgImage;
    loading->loadingSlider = MakeBar(canvas);
    loading->allLoadingSprites = LoadingPictures();
    auto* animator = canvas->AddComponent<engine::Animator>(PulseController());
    // Switched off here, so the pulse stays still until something enables the animator, which
    // Loading can reach through loadingAnimator.
    animator->SetEnabled(false);
    loading->loadingAnimator = animator;
  });
}

}  // namespace content

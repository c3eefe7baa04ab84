#include "core/online/windowed_video_presenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

using engine::Vector2;

namespace {
constexpr engine::Color kBackdrop{0.04f, 0.04f, 0.07f, 0.94f};
constexpr engine::Color kCloseFace{0.75f, 0.2f, 0.2f, 1};

// One point serves as both anchors and the pivot, so position is the offset from that point of the
// parent to the same point of the element. The close button's {1, 1} with {-40, -40} puts its top
// right corner 40 units in from the panel's.
engine::RectTransform* Element(const char* name, engine::GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::UiText* Label(engine::RectTransform* rect, std::string text, float fontSize) {
  auto* label = rect->gameObject().AddComponent<engine::UiText>();
  label->SetText(std::move(text));
  label->fontSize = fontSize;
  // Text takes no pointers, so the "X" label doesn't block the button under it.
  label->raycastTarget = false;
  return label;
}
}  // namespace

// An empty callback is refused because playing() could not tell such a video from none.
bool WindowedVideoPresenter::Play(std::string_view network, float seconds, Done done) {
  if (playing() || !done) return false;
  done_ = std::move(done);
  // A negative length counts as 0; the panel still appears and ends as watched on the next
  // Advance.
  remaining_ = std::max(0.0f, seconds);
  Build(network);
  return true;
}

void WindowedVideoPresenter::Build(std::string_view network) {
  engine::GameObject* root = engine::GameObject::Create("RewardedVideo");
  // Keeps the panel alive when the scene changes during the video.
  engine::SceneManager::DontDestroyOnLoad(*root);
  root->AddComponent<engine::Canvas>()->sortOrder = kSortOrder;
  panel_ = root;

  auto* backdrop = engine::GameObject::Create("Backdrop", root)->AddComponent<engine::RectTransform>();
  backdrop->Stretch();
  backdrop->gameObject().AddComponent<engine::UiImage>()->SetColor(
      kBackdrop);  // takes every pointer below it

  Label(Element("Title", root, {0.5f, 1}, {0, -120}, {1600, 120}), engine::Str("Rewarded video: ", network),
        64);
  countdown_ = Label(Element("Countdown", root, {0.5f, 0.5f}, {}, {800, 200}), "", 120);
  ShowRemaining();

  engine::RectTransform* closeRect = Element("Close", root, {1, 1}, {-40, -40}, {120, 120});
  closeRect->gameObject().AddComponent<engine::UiImage>()->SetColor(kCloseFace);
  auto* button = closeRect->gameObject().AddComponent<engine::Button>();
  button->onClick.AddListener([this] { Close(); });
  close_ = button;
  Label(Element("X", &closeRect->gameObject(), {0.5f, 0.5f}, {}, {120, 120}), "X", 72);
}

void WindowedVideoPresenter::Advance(float realSeconds) {
  if (!playing()) return;
  // A panel removed from under the video closes it, as its button would.
  if (!panel_) return End(false);
  remaining_ -= realSeconds;
  if (remaining_ <= 0) return End(true);
  ShowRemaining();
}

// Rounds up, so 4.2 seconds left reads 5 and the last fraction of a second still reads 1.
void WindowedVideoPresenter::ShowRemaining() {
  if (engine::UiText* text = countdown_.Get())
    text->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
}

void WindowedVideoPresenter::End(bool watchedToEnd) {
  if (!playing()) return;
  if (engine::GameObject* root = panel_.Get()) engine::Destroy(root);
  panel_.Reset();
  countdown_.Reset();
  close_.Reset();
  // Cleared first: done may start the next video.
  Done done = std::move(done_);
  // Moving from a callable need not leave it empty, and playing() must be false before the
  // callback runs.
  done_ = nullptr;
  remaining_ = 0;
  done(watchedToEnd);
}

std::unique_ptr<engine::VideoPresenter> MakeWindowedVideoPresenter() {
  return std::make_unique<WindowedVideoPresenter>();
}

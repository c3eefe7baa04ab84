/*
 * Lets the first back button that updates after a key press act on behalf of all enabled ones.
 * OnEnable and OnDisable maintain the shared list, Topmost picks the winner from it, and
 * handledFrame_ turns the other instances away.
 */
#include "core/flow/android_back_button.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void AndroidBackButton::OnEnable() { live_->push_back(this); }

void AndroidBackButton::OnDisable() {
  std::erase_if(*live_, [this](const engine::Handle<AndroidBackButton>& h) { return !h || h.Get() == this; });
}

int AndroidBackButton::SortOrder() const {
  const auto* rect = GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
  return canvas ? canvas->sortOrder : 0;
}

AndroidBackButton* AndroidBackButton::Topmost() {
  AndroidBackButton* top = nullptr;
  for (const engine::Handle<AndroidBackButton>& h : *live_) {
    AndroidBackButton* candidate = h.Get();
    // The >= lets a later entry win a tie: of the orders 0, 5, 5 the third is chosen.
    if (candidate && (!top || candidate->SortOrder() >= top->SortOrder())) top = candidate;
  }
  return top;
}

void AndroidBackButton::Update() {
  if (!engine::Input::GetBackKeyDown() || handledFrame_.Get() == engine::Time::FrameCount()) return;
  // Marked before Press, so a back button enabled by that press cannot act on the same key press.
  handledFrame_ = engine::Time::FrameCount();
  if (AndroidBackButton* top = Topmost())
    if (engine::Button* b = top->button.Get()) b->Press();
}

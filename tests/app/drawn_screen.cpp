/*
 * Measures the texts a screen has drawn and clicks its buttons for tests. ReadDrawnTexts adds up
 * the layouts below a root and describes the texts whose glyphs outgrow their rectangle, using
 * InkSize and Overflow. It reads layouts as they stand, so the screen must have been laid out
 * before. ClickWithMouse queues its input for coming frames, so its effect shows only after the
 * game has run on.
 */
#include "app/drawn_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace app_testing {
namespace {

// Glyphs may touch the rectangle's edge; rounding of the pixel scale gives a pixel either way.
constexpr float kOverflowTolerancePx = 2;

// The screen-pixel size of what the text's glyphs cover, as last laid out.
engine::Vector2 InkSize(const engine::TextLayout& layout) {
  float left = 0, right = 0, top = 0, bottom = 0;
  // The first drawn glyph sets the bounds. Starting from 0 would count the empty space before it:
  // glyphs from 10 to 30 are 20 wide, not 30.
  bool any = false;
  for (const engine::PlacedGlyph& g : layout.glyphs) {
    // Glyphs without an atlas are left out; a text with no others measures 0 x 0 and so fits.
    if (!g.atlas) continue;
    left = any ? std::min(left, g.rect.x) : g.rect.x;
    right = any ? std::max(right, g.rect.xMax()) : g.rect.xMax();
    top = any ? std::min(top, g.rect.y) : g.rect.y;
    bottom = any ? std::max(bottom, g.rect.yMax()) : g.rect.yMax();
    any = true;
  }
  return {right - left, bottom - top};
}

// The text's description when its glyphs reach past its rectangle on screen; empty when they fit.
std::string Overflow(const engine::UiText& text) {
  const engine::RectTransform* rect = text.GetComponent<engine::RectTransform>();
  // With no rectangle or no UI system there is nothing to compare with, and the text counts as
  // fitting.
  if (!rect || !engine::UiSystem::Current()) return {};
  const engine::Rect box = engine::UiSystem::Current()->ScreenRect(*rect);
  const engine::Vector2 ink = InkSize(text.layout());
  // Both directions must fit within the tolerance: in a box 100 wide, ink of 102 passes and 103 is
  // reported.
  if (ink.x <= box.width + kOverflowTolerancePx && ink.y <= box.height + kOverflowTolerancePx) return {};
  auto px = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return text.gameObject().name + " \"" + text.text() + "\": ink " + px(ink.x) + " x " + px(ink.y) +
         " in rectangle " + px(box.width) + " x " + px(box.height);
}

}  // namespace

DrawnTexts ReadDrawnTexts(const engine::GameObject& root) {
  DrawnTexts drawn;
  for (const engine::UiText* text : root.GetComponentsInChildren<engine::UiText>()) {
    drawn.missingGlyphs += text->layout().missingGlyphs;
    drawn.lines += static_cast<int>(text->layout().lines.size());
    for (const engine::LaidOutLine& line : text->layout().lines) drawn.rightToLeftLines += line.rightToLeft;
    if (std::string overflow = Overflow(*text); !overflow.empty()) drawn.overflowing.push_back(std::move(overflow));
  }
  return drawn;
}

void ClickWithMouse(engine::World& world, const engine::Button& button) {
  const engine::Rect rect =
      engine::UiSystem::Current()->ScreenRect(*button.GetComponent<engine::RectTransform>());
  const engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
  // The cast is unchecked, so the world's input source must be a ScriptedInput, as it is under a
  // scripted run.
  auto& input = static_cast<engine::ScriptedInput&>(world.Service<engine::InputSystem>()->source());
  // Press and release fall on separate frames: after 200 sampled frames, down comes at 201 and up
  // at 202.
  const int64_t next = input.framesSampled() + 1;
  input.Touch(next, 0, engine::PointerPhase::Down, middle)
      .Touch(next + 1, 0, engine::PointerPhase::Up, middle);
}

}  // namespace app_testing

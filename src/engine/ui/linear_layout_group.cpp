/*
 * Lines children up along a main axis, x or y by vertical_, with one code path for both. Apply
 * first works out each child's size and its slot, the main-axis length reserved for it, then walks
 * the slots and calls Place. Two passes are needed because the start position depends on the total
 * of the slots.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {
namespace {

float& Along(Vector2& v, bool y) { return y ? v.y : v.x; }

}  // namespace

void LinearLayoutGroup::Apply() {
  RectTransform* self = GetComponent<RectTransform>();
  const std::vector<RectTransform*> children = Children();
  if (!self || children.empty()) return;
  const Rect r = self->rect();
  const Vector2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  const bool v = vertical_;
  const bool controlMain = v ? childControlHeight : childControlWidth;
  const bool controlCross = v ? childControlWidth : childControlHeight;
  const bool expandMain = v ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = v ? childForceExpandWidth : childForceExpandHeight;
  const float n = static_cast<float>(children.size());
  Vector2 innerCopy = inner;
  const float innerMain = Along(innerCopy, v), innerCross = Along(innerCopy, !v);
  // Equal part of the length left after the gaps: 320 with 3 children and spacing 10 gives 100.
  const float share = (innerMain - spacing * (n - 1)) / n;

  std::vector<Vector2> sizes;
  std::vector<float> slots;
  float total = spacing * (n - 1);
  for (RectTransform* c : children) {
    Vector2 s = c->size();
    if (controlMain && expandMain) Along(s, v) = std::max(0.0f, share);
    if (controlCross && expandCross) Along(s, !v) = innerCross;
    // A child longer than its share keeps its length, so total can then exceed innerMain.
    const float slot = expandMain ? std::max(Along(s, v), share) : Along(s, v);
    sizes.push_back(s);
    slots.push_back(slot);
    total += slot;
  }
  const float alignMain = v ? AlignY() : AlignX(), alignCross = v ? AlignX() : AlignY();
  const float startMain = (v ? padding.top : padding.left) + (innerMain - total) * alignMain;
  const float startCross = v ? padding.left : padding.top;
  float at = startMain;
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 s = sizes[i];
    // The slack inside a slot follows the same alignment: 60 in a slot of 100, centred, starts 20
    // in.
    const float main = at + (slots[i] - Along(s, v)) * alignMain;
    const float cross = startCross + (innerCross - Along(s, !v)) * alignCross;
    if (v)
      Place(*children[i], cross, main, s);
    else
      Place(*children[i], main, cross, s);
    at += slots[i] + spacing;
  }
}

}  // namespace engine

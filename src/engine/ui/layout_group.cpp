/*
 * Collects a layout group's active children and places a child by its top-left offset.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> list;
  for (Transform* t : transform().children())
    if (t->gameObject().activeSelf())
      if (auto* rt = t->gameObject().GetComponent<RectTransform>()) list.push_back(rt);
  return list;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // The pivot is what gets positioned, and y points up: 100 by 40 with a centred pivot at (10, 20)
  // gives (60, -40).
  child.anchoredPosition = {x + size.x * child.pivot.x, -(y + size.y * (1 - child.pivot.y))};
}

}  // namespace engine

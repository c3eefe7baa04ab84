#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace testing_support {

inline void ExpectNear(engine::Rect got, engine::Rect want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01) << what;
  EXPECT_NEAR(got.y, want.y, 0.01) << what;
  EXPECT_NEAR(got.width, want.width, 0.01) << what;
  EXPECT_NEAR(got.height, want.height, 0.01) << what;
}

// A world with the interface service and a 1280 x 720 screen; canvases map one unit to one pixel.
struct UiWorld {
  TestWorld t;
  engine::UiSystem& ui = engine::UiSystem::Install(t.world());

  engine::GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* c = o->AddComponent<engine::Canvas>();
    c->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    c->sortOrder = sortOrder;
    return o;
  }
  // An element with the given anchors (both at `anchor`), pivot, position and size.
  engine::RectTransform* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                 engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
  }
  // A centred element with an image that takes the pointer.
  engine::RectTransform* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                               engine::Vector2 size) {
    engine::RectTransform* rt = Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    rt->gameObject().AddComponent<engine::UiImage>();
    return rt;
  }
};

}  // namespace testing_support

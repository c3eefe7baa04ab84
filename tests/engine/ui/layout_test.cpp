/*
 * Checks where rectangles end up on screen: by anchors, pivot and scale, by the canvas's scale
 * factor, after a change of parent, and under row, column and grid layout groups. Elements are
 * placed in canvas units with y upwards, and the expected rectangles are pixels with y downwards
 * from the top left. Layout groups place their children during a rebuild, so those tests call
 * Rebuild or step the world before they measure.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/linear_layout_group.h"
#include "ui_fixture.h"

using engine::Rect;
using engine::Vector2;
using testing_support::UiWorld;

namespace {

using testing_support::ExpectNear;

TEST(RectLayout, PlacesNestedElementsByAnchorsPivotPositionAndSize) {
  UiWorld w;
  engine::GameObject* canvas = w.MakeCanvas("canvas");
  // A 400 x 200 panel in the middle of the 1280 x 720 screen: pixels 440..840 by 260..460.
  engine::RectTransform* panel = w.Element("panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
  ExpectNear(w.ui.ScreenRect(*panel), {440, 260, 400, 200}, "panel");
  // With the panel at 440..840 by 260..460, the first case has its left edge at 440 + 10 and its
  // bottom at 460 - 20 = 440, so its top is at 400. Where the anchors are apart, the size is added
  // to the span between them: 400 - 20 = 380 wide in the stretched case.
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect screen;
  } cases[] = {
      {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {450, 400, 50, 40}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}, {450, 270, 380, 180}},
      {"top right inset", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {805, 265, 30, 30}},
      {"bar across the top", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 30}, {440, 260, 400, 30}},
      {"moved up by its y", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {20, 20}, {630, 300, 20, 20}},
  };
  for (const Case& c : cases) {
    engine::RectTransform* e = w.Element(c.name, &panel->gameObject(), {}, c.pivot, c.position, c.size);
    e->SetAnchors(c.anchorMin, c.anchorMax);
    ExpectNear(w.ui.ScreenRect(*e), c.screen, c.name);
  }
  // A grandchild follows its parent, and its parent's scale.
  engine::RectTransform* inner = w.Element("inner", &panel->gameObject(), {0, 0}, {0, 0}, {10, 20}, {50, 40});
  // The inner element's top right corner is at 500, 400, and the centre pivot puts the dot 5 to
  // each side of it.
  engine::RectTransform* dot = w.Element("dot", &inner->gameObject(), {1, 1}, {0.5f, 0.5f}, {}, {10, 10});
  ExpectNear(w.ui.ScreenRect(*dot), {495, 395, 10, 10}, "grandchild at its parent's top right");
  // The dot's centre is 140 left of and 40 below the panel's centre at 640, 360. Doubled, that is
  // 360, 440, and the dot itself becomes 20 wide.
  panel->transform().SetLocalScale({2, 2, 1});
  ExpectNear(w.ui.ScreenRect(*dot), {350, 430, 20, 20}, "scaled twice about the panel's centre");
}

// Match 0 takes the width ratio and 1 the height ratio. A blend is geometric: ratios 1 and 0.5 at
// match 0.5 give the square root of 0.5, about 0.707, and not the mean 0.75.
TEST(RectLayout, CanvasScalesWithTheScreenByWidthHeightOrABlend) {
  struct Case {
    int width, height;
    float match, factor;
  } cases[] = {
      {1280, 720, 0.0f, 2 / 3.0f}, {1280, 720, 1.0f, 2 / 3.0f}, {1920, 540, 0.0f, 1.0f},
      {1920, 540, 1.0f, 0.5f},     {1920, 540, 0.5f, 0.70711f},
  };
  for (const Case& c : cases) {
    UiWorld w;
    // Set after the world is made, which brings its own 1280 x 720 screen.
    engine::Screen::SetSize(c.width, c.height);
    // Not made with MakeCanvas, which would switch the canvas to constant pixel size; this test
    // relies on the default scale mode.
    auto* canvas = engine::GameObject::Create("canvas")->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4) << c.width << "x" << c.height << " match " << c.match;
    engine::RectTransform* full = w.Element("full", &canvas->gameObject(), {}, {0.5f, 0.5f}, {}, {});
    full->Stretch();
    ExpectNear(w.ui.ScreenRect(*full), {0, 0, float(c.width), float(c.height)},
               "a stretched child fills the screen");
  }
}

TEST(RectLayout, ReparentingCanKeepTheElementsPlaceOnScreen) {
  UiWorld w;
  engine::GameObject* canvas = w.MakeCanvas("canvas");
  engine::RectTransform* from = w.Element("from", canvas, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
  engine::RectTransform* to = w.Element("to", canvas, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50});
  engine::RectTransform* icon =
      w.Element("icon", &from->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
  const Rect before = w.ui.ScreenRect(*icon);
  // Keeping the place means rewriting the anchored position: from the new parent's centre at 1180,
  // 100 to the icon at 100, 620 it is -1080, -520. Clearing it below therefore makes the icon
  // jump.
  icon->SetParent(to, true);
  ExpectNear(w.ui.ScreenRect(*icon), before, "kept on screen");
  EXPECT_EQ(icon->transform().parent(), &to->transform());
  icon->anchoredPosition = {};
  ExpectNear(w.ui.ScreenRect(*icon), {1175, 95, 10, 10}, "at the new parent's centre");
}

TEST(LayoutGroups, LineChildrenUpWithPaddingSpacingAndAlignment) {
  UiWorld w;
  engine::GameObject* canvas = w.MakeCanvas("canvas");
  // A 300 x 100 row at the canvas's top left: pixels 0..300 by 0..100.
  engine::RectTransform* row = w.Element("row", canvas, {0, 1}, {0, 1}, {}, {300, 100});
  auto* h = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // Left, right, top, bottom. This leaves 90 units of height, so the 40 high first child sits at 5
  // + 25 = 30.
  h->padding = {10, 10, 5, 5};
  h->spacing = 20;
  h->childAlignment = engine::TextAnchor::MiddleLeft;
  engine::RectTransform* a = w.Element("a", &row->gameObject(), {}, {0.5f, 0.5f}, {}, {40, 40});
  engine::RectTransform* b = w.Element("b", &row->gameObject(), {}, {0.5f, 0.5f}, {}, {60, 20});
  engine::RectTransform* hidden = w.Element("hidden", &row->gameObject(), {}, {0.5f, 0.5f}, {}, {60, 20});
  hidden->gameObject().SetActive(false);
  // Starts at 70 + 60 + 20 = 150, right after b. Its corner pivot differs from the others' and
  // must not shift it.
  engine::RectTransform* c = w.Element("c", &row->gameObject(), {}, {0, 1}, {}, {30, 90});
  w.ui.Rebuild();
  ExpectNear(w.ui.ScreenRect(*a), {10, 30, 40, 40}, "first");
  ExpectNear(w.ui.ScreenRect(*b), {70, 40, 60, 20}, "second, after the spacing");
  ExpectNear(w.ui.ScreenRect(*c), {150, 5, 30, 90}, "inactive children take no place");
  h->padding.left = 50;  // changed at run time, applied at the next rebuild
  h->childControlHeight = h->childForceExpandHeight = true;
  // An ordinary step has to pick up the changed settings, without an explicit Rebuild.
  w.t.Step();
  ExpectNear(w.ui.ScreenRect(*a), {50, 5, 40, 90}, "moved by the new padding and stretched across");

  engine::RectTransform* column = w.Element("column", canvas, {0, 1}, {0, 1}, {400, 0}, {100, 300});
  auto* v = column->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  v->spacing = 10;
  // The stack is pushed to the column's bottom at 300: the last child takes 260..300, and the
  // first ends 10 above it, at 250.
  v->childAlignment = engine::TextAnchor::LowerCenter;
  engine::RectTransform* top = w.Element("top", &column->gameObject(), {}, {0.5f, 0.5f}, {}, {50, 100});
  engine::RectTransform* bottom = w.Element("bottom", &column->gameObject(), {}, {0.5f, 0.5f}, {}, {20, 40});
  w.ui.Rebuild();
  ExpectNear(w.ui.ScreenRect(*top), {425, 150, 50, 100}, "stacked from the bottom");
  ExpectNear(w.ui.ScreenRect(*bottom), {440, 260, 20, 40}, "last at the bottom edge");
}

TEST(LayoutGroups, GridFillsRowsOrColumnsOfEqualCells) {
  UiWorld w;
  engine::GameObject* canvas = w.MakeCanvas("canvas");
  engine::RectTransform* grid = w.Element("grid", canvas, {0, 1}, {0, 1}, {}, {250, 400});
  auto* g = grid->gameObject().AddComponent<engine::GridLayoutGroup>();
  g->cellSize = {60, 40};
  g->spacing = {10, 5};
  g->padding = {20, 0, 10, 0};
  std::vector<engine::RectTransform*> cells;
  // The children's own size of 1 x 1 must give way to the cell size.
  for (int i = 0; i < 5; ++i)
    cells.push_back(w.Element("cell", &grid->gameObject(), {}, {0.5f, 0.5f}, {}, {1, 1}));
  w.ui.Rebuild();
  // 230 free units fit three 60-unit cells with 10 between them.
  ExpectNear(w.ui.ScreenRect(*cells[2]), {160, 10, 60, 40}, "third cell ends the first row");
  ExpectNear(w.ui.ScreenRect(*cells[3]), {20, 55, 60, 40}, "fourth cell starts the second row");
  // Two columns for five cells need three rows. Filled downwards, the third cell is at 10 + 2 * 45
  // = 100 and the fourth opens the next column at 20 + 70 = 90.
  g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  g->startAxis = engine::GridLayoutGroup::Axis::Vertical;
  w.ui.Rebuild();
  ExpectNear(w.ui.ScreenRect(*cells[2]), {20, 100, 60, 40}, "column by column, three rows for two columns");
  ExpectNear(w.ui.ScreenRect(*cells[3]), {90, 10, 60, 40}, "fourth cell starts the second column");
}

}  // namespace

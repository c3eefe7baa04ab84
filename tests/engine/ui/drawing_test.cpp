/*
 * Builds small interface trees in a test world, lays them out and checks the flat list of quads
 * that results: order, rectangles, colours, fills and texture parts. A tree is rebuilt either by a
 * whole frame step or by a direct rebuild, after which the draw list, screen rectangles and
 * pointer hits are expected to agree. Canvas positions have y pointing up and quads have y
 * pointing down from the top left, on a screen whose centre is (640, 360). The last tests cover
 * the named pictures that images draw, built in or registered by the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/ui/linear_layout_group.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_text.h"
#include "fixed_advance_shaper.h"
#include "ui_fixture.h"

using engine::Color;
using engine::DrawQuad2D;
using engine::GameObject;
using engine::UiImage;
using testing_support::UiWorld;

namespace {

// Gives null when the element has no UiImage, so it is meant for elements made with Panel and not
// for bare ones.
UiImage* ImageOf(engine::RectTransform* rt) { return rt->GetComponent<UiImage>(); }

TEST(UiDrawing, DrawsCanvasesBySortOrderAndParentsBeforeChildren) {
  UiWorld w;
  GameObject* top = w.MakeCanvas("top", 1);
  GameObject* bottom = w.MakeCanvas("bottom", 0);
  UiImage* topPanel = ImageOf(w.Panel("topPanel", top, {}, {10, 10}));
  UiImage* parent = ImageOf(w.Panel("parent", bottom, {}, {10, 10}));
  UiImage* child = ImageOf(w.Panel("child", &parent->gameObject(), {}, {10, 10}));
  UiImage* hidden = ImageOf(w.Panel("hidden", bottom, {}, {10, 10}));
  hidden->SetEnabled(false);
  // The colours serve as names: a quad does not say which image it came from, so the order is read
  // from them.
  topPanel->SetColor(Color::red());
  parent->SetColor(Color::green());
  child->SetColor(Color::blue());
  w.t.Step();
  const auto& quads = w.ui.drawList().quads;
  ASSERT_EQ(quads.size(), 3u) << "a disabled image draws nothing";
  EXPECT_EQ(quads[0].color, Color::green());
  EXPECT_EQ(quads[1].color, Color::blue());
  EXPECT_EQ(quads[2].color, Color::red()) << "the higher sort order draws last, on top";
  // Bottom moves from 0 to 2 and so above top, which stays at 1; the red panel is now drawn first.
  bottom->GetComponent<engine::Canvas>()->sortOrder = 2;
  w.t.Step();
  EXPECT_EQ(w.ui.drawList().quads[0].color, Color::red());
}

// The quads keep the order in which the panels were created, so quad i belongs to case i, and the
// faded panel follows at index 3 because the empty one leaves no quad.
TEST(UiDrawing, PassesFillsTransparencyAndTintToTheQuads) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  struct Case {
    UiImage::FillMethod method;
    int origin;
    float amount;
    engine::QuadFill fill;
    bool fromEnd;
  } cases[] = {
      {UiImage::FillMethod::Radial360, 0, 0.25f, engine::QuadFill::Radial360, false},
      {UiImage::FillMethod::Horizontal, 1, 0.5f, engine::QuadFill::Horizontal, true},
      {UiImage::FillMethod::Vertical, 0, 1.5f, engine::QuadFill::Vertical, false},
  };
  for (const Case& c : cases) {
    UiImage* image = ImageOf(w.Panel("fill", canvas, {}, {50, 50}));
    image->type = UiImage::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    // The amount of 1.5 in the third case must arrive at the quad as 1.
    image->SetFillAmount(c.amount);
  }
  UiImage* empty = ImageOf(w.Panel("empty", canvas, {}, {50, 50}));
  empty->type = UiImage::Type::Filled;
  empty->SetFillAmount(0);
  UiImage* faded = ImageOf(w.Panel("faded", canvas, {}, {50, 50}));
  // The alpha replaces the colour's own, giving (1, 0.5, 0.5, 0.5). The tint then multiplies each
  // channel for drawing only: 1 * 0.5, 0.5 * 1, 0.5 * 1 and 0.5 * 0.5 make (0.5, 0.5, 0.5, 0.25),
  // while color() stays free of the tint.
  faded->SetColor({1, 0.5f, 0.5f, 1});
  faded->SetAlpha(0.5f);
  faded->SetTint({0.5f, 1, 1, 0.5f});
  w.ui.Rebuild();
  const auto& quads = w.ui.drawList().quads;
  ASSERT_EQ(quads.size(), 4u) << "an empty fill draws nothing";
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(quads[i].fill, cases[i].fill) << i;
    EXPECT_EQ(quads[i].fillAmount, std::min(1.0f, cases[i].amount)) << i;
    EXPECT_EQ(quads[i].fillFromEnd, cases[i].fromEnd) << i;
  }
  EXPECT_EQ(quads[3].color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
  EXPECT_EQ(faded->color(), (Color{1, 0.5f, 0.5f, 0.5f}));
}

TEST(UiDrawing, TurnsRotatedElementsAndHitsThemWhereTheyAreDrawn) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  engine::RectTransform* bar = w.Panel("bar", canvas, {}, {200, 20});
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  w.ui.Rebuild();
  const DrawQuad2D& q = w.ui.drawList().quads.at(0);
  // The sign flips between the element and its quad, because y points the other way on screen.
  EXPECT_NEAR(q.rotationDeg, -90, 1e-3) << "a counter-clockwise turn";
  // The quad keeps the unturned rectangle, 200 wide, and carries the turn separately.
  EXPECT_NEAR(q.rect.width, 200, 1e-3);
  // Upright, the bar reaches 100 up and down from the centre but only 10 to each side. A point 80
  // above hits and a point 80 to the right misses; lying flat it would be the other way round.
  EXPECT_EQ(w.ui.Raycast({640, 280}), &bar->gameObject());
  EXPECT_EQ(w.ui.Raycast({720, 360}), nullptr);
}

// A framed row of two laid-out items, the second with a stretched badge inside; each has an image.
struct NestedRow {
  // These point at elements of the world passed to the constructor, so they are valid only as long
  // as that world is.
  engine::RectTransform* frame;
  engine::RectTransform* first;
  engine::RectTransform* second;
  engine::RectTransform* badge;

  explicit NestedRow(UiWorld& w) {
    GameObject* canvas = w.MakeCanvas("canvas");
    // Anchor and pivot are both the top left corner, so (100, -50) with y up becomes (100, 50) on
    // screen.
    frame = w.Element("frame", canvas, {0, 1}, {0, 1}, {100, -50}, {600, 400});
    engine::RectTransform* inner = w.Element("inner", &frame->gameObject(), {}, {0.5f, 0.5f}, {}, {-40, -40});
    // With stretched anchors the size is a difference from the parent: 600 x 400 less 40 each way
    // is 560 x 360, a margin of 20 on every side. The row in its top left corner therefore starts
    // at (120, 70).
    inner->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform* row = w.Element("row", &inner->gameObject(), {0, 1}, {0, 1}, {}, {400, 100});
    auto* layout = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10;
    first = w.Element("first", &row->gameObject(), {}, {0.5f, 0.5f}, {}, {80, 60});
    second = w.Element("second", &row->gameObject(), {}, {0.5f, 0.5f}, {}, {120, 60});
    badge = w.Element("badge", &second->gameObject(), {}, {0.5f, 0.5f}, {}, {-20, -20});
    // Stretched in the same way, the badge is 20 smaller than the second item: 100 x 40, set in by
    // 10.
    badge->SetAnchors({0, 0}, {1, 1});
    // The inner box and the row get no image, so they shape the layout without adding quads; four
    // are expected.
    for (engine::RectTransform* rt : {frame, first, second, badge}) rt->gameObject().AddComponent<UiImage>();
  }
};

TEST(UiDrawing, DrawsNestedAndLaidOutElementsWhereTheirScreenRectsSay) {
  UiWorld w;
  NestedRow nested(w);
  w.ui.Rebuild();
  const auto& quads = w.ui.drawList().quads;
  ASSERT_EQ(quads.size(), 4u);
  testing_support::ExpectNear(quads[0].rect, {100, 50, 600, 400}, "the frame, from the top left");
  testing_support::ExpectNear(quads[1].rect, {120, 70, 80, 60}, "the first item, inside the margin");
  // The first item starts at 120 and is 80 wide; with the spacing of 10 the second starts at 210.
  testing_support::ExpectNear(quads[2].rect, {210, 70, 120, 60}, "the second, after the spacing");
  testing_support::ExpectNear(quads[3].rect, {220, 80, 100, 40}, "the badge, stretched inside the second");
  const engine::RectTransform* drawn[] = {nested.frame, nested.first, nested.second, nested.badge};
  // The numbers above pin the layout itself; this pins the rule that an element's screen rectangle
  // is where it is drawn.
  for (size_t i = 0; i < 4; ++i)
    testing_support::ExpectNear(quads[i].rect, w.ui.ScreenRect(*drawn[i]), drawn[i]->name());
}

TEST(UiDrawing, WithDrawingOffLaysOutAndTakesThePointerButDrawsNothing) {
  UiWorld w;
  NestedRow nested(w);
  w.ui.Rebuild();
  w.ui.SetDrawing(false);
  // Checked before the next frame: switching drawing off has to empty the list at once, not at the
  // following rebuild.
  EXPECT_TRUE(w.ui.drawList().quads.empty()) << "the list drawn before is gone";
  nested.first->sizeDelta = {100, 60};  // pushes the second item along at the next layout
  w.t.Step();
  EXPECT_TRUE(w.ui.drawList().quads.empty());
  // The first item is now 100 wide, so the second starts at 120 + 100 + 10 = 230.
  testing_support::ExpectNear(w.ui.ScreenRect(*nested.second), {230, 70, 120, 60}, "laid out all the same");
  // The point lies in both the second item and its badge; the badge, drawn on top, must win.
  EXPECT_EQ(w.ui.Raycast({270, 100}), &nested.badge->gameObject());
  w.ui.SetDrawing(true);
  w.t.Step();
  EXPECT_EQ(w.ui.drawList().quads.size(), 4u);
}

TEST(UiDrawing, SlicesPanelsSoTheirCornersKeepTheirSize) {
  UiWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  UiImage* panel = ImageOf(w.Panel("panel", canvas, {}, {200, 100}));
  panel->SetPicture("panel");
  panel->type = UiImage::Type::Sliced;
  w.ui.Rebuild();
  const auto& quads = w.ui.drawList().quads;
  ASSERT_EQ(quads.size(), 9u);
  // The panel covers x 540 to 740 and y 310 to 410, so a corner of 20 at the bottom left starts at
  // y 390. The middle gets what the corners leave: 200 - 40 by 100 - 40.
  testing_support::ExpectNear(quads[0].rect, {540, 390, 20, 20}, "bottom left corner");
  testing_support::ExpectNear(quads[4].rect, {560, 330, 160, 60}, "stretched middle");
  EXPECT_FLOAT_EQ(quads[0].uv.height, quads[8].uv.height);
}

TEST(UiText, LaysOutThroughTheShaperAtScreenSizeAndAlignsInItsRect) {
  UiWorld w;
  testing_support::FixedAdvanceShaper shaper;
  w.ui.SetTextShaper(&shaper);
  GameObject* canvas = w.MakeCanvas("canvas");
  // Everything measured in canvas units doubles on screen: the label of 100 x 40 covers 200 x 80
  // pixels, from (540, 320) to (740, 400).
  canvas->GetComponent<engine::Canvas>()->constantScale = 2;  // 640 x 360 canvas units
  engine::RectTransform* rt = w.Element("label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40});
  auto* text = rt->gameObject().AddComponent<engine::UiText>();
  text->fontSize = 10;
  text->SetText("abcd");
  struct Case {
    engine::TextAnchor anchor;
    float firstX, firstY;
  } cases[] = {
      {engine::TextAnchor::MiddleCenter, 620, 348},
      {engine::TextAnchor::UpperLeft, 540, 320},
      {engine::TextAnchor::LowerRight, 700, 376},
  };
  for (const Case& c : cases) {
    text->alignment = c.anchor;
    w.ui.Rebuild();
    const auto& quads = w.ui.drawList().quads;
    ASSERT_EQ(quads.size(), 4u);
    testing_support::ExpectNear(quads[0].rect, {c.firstX, c.firstY, 10, 20},
                                "anchor " + std::to_string(int(c.anchor)));
  }
  EXPECT_EQ(shaper.lastStyle.sizePx, 20) << "shaped at the size it has on screen";
  EXPECT_EQ(shaper.lastStyle.wrapWidth, 200);
  const int layouts = shaper.layouts;
  // Nothing changed since the last rebuild, so the text must reuse its layout and the shaper's
  // call count must stay the same.
  w.ui.Rebuild();
  EXPECT_EQ(shaper.layouts, layouts) << "an unchanged text is not shaped again";
  text->outlineColor = Color::black();
  text->SetText("abcdefghijklmnopqrstuvwxyz");
  w.ui.Rebuild();
  // Five quads per letter: four in the outline colour and the glyph itself. The white last quad
  // shows that the glyphs come after the outline.
  EXPECT_EQ(w.ui.drawList().quads.size(), 26u * 5) << "four outline copies under the glyphs";
  EXPECT_EQ(w.ui.drawList().quads.back().color, Color::white());
}

TEST(Pictures, AreDrawnAntialiasedCachedAndNamed) {
  testing_support::TestWorld t;
  const engine::Sprite circle = engine::Pictures::Get("circle");
  ASSERT_TRUE(circle);
  EXPECT_EQ(engine::Pictures::Get("circle").image, circle.image) << "drawn once";
  const engine::Image& img = *circle.image;
  EXPECT_EQ(img.GetPixel(32, 32).a, 1.0f);
  EXPECT_EQ(img.GetPixel(0, 0).a, 0.0f);
  // Counts pixels that are neither clear nor solid; a circle with a hard edge would have none.
  int partial = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (float a = img.GetPixel(x, y).a; a > 0.05f && a < 0.95f) ++partial;
  EXPECT_GE(partial, 40) << "a soft edge all round";
  for (const std::string& name : engine::Pictures::Names()) {
    const engine::Sprite s = engine::Pictures::Get(name);
    ASSERT_TRUE(s) << name;
    int covered = 0;
    for (int y = 0; y < s.image->height; ++y)
      for (int x = 0; x < s.image->width; ++x) covered += s.image->GetPixel(x, y).a > 0.5f;
    // Solid pixels must cover more than a twentieth of the picture, which catches a painter that
    // draws nothing or almost nothing.
    EXPECT_GT(covered, s.image->width * s.image->height / 20) << name << " draws something";
  }
  EXPECT_FALSE(engine::Pictures::Get("dragon"));
  // Asks for the unknown name a second time, so the count of 1 below proves the message is not
  // repeated.
  engine::Pictures::Get("dragon");
  EXPECT_EQ(t.log().Count("'dragon'"), 1);
}

TEST(Pictures, TakeTheGamesPicturesByNameAndByPrefixForTheWorldsLife) {
  using P = engine::PicturePainter;
  {
    testing_support::TestWorld t;
    // Both names are asked for before they exist. A failed lookup must not be remembered, or the
    // registrations below would come too late.
    EXPECT_FALSE(engine::Pictures::Get("badge"));
    EXPECT_FALSE(engine::Pictures::Get("flag/fr"));
    engine::Pictures::Register("badge", 16, [](P& p) { p.Fill(P::Circle({8, 8}, 6), Color::red()); }, 4);
    // One painter serves every name with this prefix and receives the part after it: "fr" for
    // "flag/fr", which it paints blue, and "it" for "flag/it", which it paints green.
    engine::Pictures::RegisterPrefix("flag/", 32, [](P& p, std::string_view country) {
      p.Fill(P::Box({16, 16}, {14, 10}), country == "fr" ? Color::blue() : Color::green());
    });
    const engine::Sprite badge = engine::Pictures::Get("badge");
    ASSERT_TRUE(badge) << "a name asked for too early is drawn once registered";
    EXPECT_EQ(badge.image->width, 16);
    EXPECT_EQ(badge.borderLeft, 4);
    EXPECT_EQ(badge.image->GetPixel(8, 8), Color::red());
    const engine::Sprite fr = engine::Pictures::Get("flag/fr");
    const engine::Sprite it = engine::Pictures::Get("flag/it");
    ASSERT_TRUE(fr && it);
    EXPECT_EQ(fr.name, "flag/fr");
    EXPECT_EQ(fr.image->width, 32);
    EXPECT_EQ(fr.image->GetPixel(16, 16), Color::blue()) << "the rest of the name reaches the painter";
    EXPECT_EQ(it.image->GetPixel(16, 16), Color::green());
    // The rest of the name is empty here, so the painter has nothing to go by and the lookup gives
    // no picture.
    EXPECT_FALSE(engine::Pictures::Get("flag/")) << "a prefix alone names no picture";
    const std::vector<std::string> names = engine::Pictures::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "badge"), names.end());
    EXPECT_TRUE(engine::Pictures::Get("circle")) << "beside the interface's own pictures";
  }
  // Created only after the block above has destroyed the first world, so any registration that
  // outlived its world would show up here.
  testing_support::TestWorld fresh;
  EXPECT_FALSE(engine::Pictures::Get("badge")) << "a new world starts with the interface's pictures alone";
  EXPECT_TRUE(engine::Pictures::Get("circle"));
}

}  // namespace

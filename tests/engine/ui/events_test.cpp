/*
 * Feeds pointer events to the UI system and checks which objects hear of them, in what order, and
 * how buttons, toggles, sliders and scroll views respond. The listeners of one world write into a
 * shared journal, so a test compares a single ordered list of calls. Pointer places are screen
 * pixels with y growing downwards, while anchored positions have y growing upwards. The scroll
 * tests start from a prepared view with one item inside it and one below its bottom edge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::PointerEventData;
using engine::PointerPhase;
using engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::UiWorld;

namespace {

// Notes every pointer call it gets as "name:Call#pointer".
class Listener : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  explicit Listener(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
  void OnPointerUp(const PointerEventData& d) override { Note("Up", d); }
  void OnPointerClick(const PointerEventData& d) override { Note("Click", d); }

 private:
  void Note(const char* what, const PointerEventData& d) {
    journal_->push_back(name() + ":" + what + "#" + std::to_string(d.pointerId));
  }
  // Not owned. Listeners of the same world point at the same vector, which keeps the order of
  // calls across objects.
  std::vector<std::string>* journal_;
};

// Counts calls by method name.
class Shop : public engine::Component {
 public:
  int bought = 0;
  // Makes Buy reachable by its name, which is how the button test binds it, with the amount stored
  // in the binding.
  static void RegisterMethods(engine::MethodTable& m) { m.Add("Buy", &Shop::Buy); }
  // Adds up instead of overwriting, so a call that ran twice would show as 10 and not 5.
  void Buy(int amount) { bought += amount; }
};

struct EventsWorld : UiWorld {
  std::vector<std::string> journal;
  // The image that Panel adds makes the object hittable; the Listener makes it a handler for what
  // hits it.
  GameObject* Target(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    engine::RectTransform* rt = Panel(name, parent, position, size);
    rt->gameObject().AddComponent<Listener>(&journal);
    return &rt->gameObject();
  }
  // Press and release at one place with no world step between, so a listener there notes Down, Up
  // and Click in that order.
  void Tap(Vector2 at, int pointer = 0) {
    ui.HandlePointer({pointer, PointerPhase::Down, at});
    ui.HandlePointer({pointer, PointerPhase::Up, at});
  }
  void Send(int pointer, PointerPhase phase, Vector2 at) { ui.HandlePointer({pointer, phase, at}); }
};

constexpr Vector2 kCentre{640, 360};

// The popup canvas is created first, yet its sort order 5 puts it above the hud. Within it both
// elements cover the centre: back spans x 540..740 and front 590..790, and the later sibling wins.
TEST(PointerRouting, ReachesTheTopmostTargetBySortOrderThenSiblingOrder) {
  EventsWorld w;
  GameObject* popup = w.MakeCanvas("popup", 5);
  GameObject* hud = w.MakeCanvas("hud", 0);
  w.Target("hudPanel", hud, {}, {600, 400});
  GameObject* back = w.Target("back", popup, {}, {200, 200});
  GameObject* front = w.Target("front", popup, {50, 0}, {200, 200});
  w.Tap(kCentre);
  w.Tap({560, 360});  // only the back popup element is there
  w.Tap({360, 360});  // outside both popup elements
  EXPECT_THAT(w.journal,
              ElementsAre("front:Down#0", "front:Up#0", "front:Click#0", "back:Down#0", "back:Up#0",
                          "back:Click#0", "hudPanel:Down#0", "hudPanel:Up#0", "hudPanel:Click#0"));
  w.journal.clear();
  // Stays off for the rest of the test, so once back is inactive too, the second tap falls through
  // to the hud panel.
  front->GetComponent<engine::UiImage>()->raycastTarget = false;
  w.Tap(kCentre);
  back->SetActive(false);
  w.Tap(kCentre);
  EXPECT_THAT(w.journal, ElementsAre("back:Down#0", "back:Up#0", "back:Click#0", "hudPanel:Down#0",
                                     "hudPanel:Up#0", "hudPanel:Click#0"))
      << "a graphic that is no raycast target, and an inactive one, let the pointer through";
}

TEST(PointerRouting, ClicksOnlyWhenDownAndUpLandOnTheSameHandler) {
  EventsWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  GameObject* left = w.Target("left", canvas, {-200, 0}, {100, 100});
  w.Target("right", canvas, {200, 0}, {100, 100});
  // A label inside the left target: the event goes up to the nearest handler.
  w.Panel("label", left, {}, {50, 20});
  // This lands on the label, which spans 415..465 by 350..370 and has no handler of its own, so
  // left gets the press. The release over right still goes to left as its Up; right hears nothing
  // and nobody gets a click.
  w.Send(0, PointerPhase::Down, {440, 360});
  w.Send(0, PointerPhase::Up, {840, 360});
  w.Tap({445, 365});
  w.Send(0, PointerPhase::Down, {440, 360});
  // A cancelled press still gets its Up, so a handler is not left held down, but no Click even
  // though the pointer never left the target.
  w.Send(0, PointerPhase::Cancel, {440, 360});
  EXPECT_THAT(w.journal, ElementsAre("left:Down#0", "left:Up#0", "left:Down#0", "left:Up#0", "left:Click#0",
                                     "left:Down#0", "left:Up#0"));
}

// The two presses overlap in time, so each pointer id needs its own pressed target: lifting finger
// 1 must not end or click what finger 2 holds. The small move of finger 2 stays inside right
// (790..890) and does not cost it the click.
TEST(PointerRouting, FollowsSeveralFingersAtOnce) {
  EventsWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  w.Target("left", canvas, {-200, 0}, {100, 100});
  w.Target("right", canvas, {200, 0}, {100, 100});
  w.Send(1, PointerPhase::Down, {440, 360});
  w.Send(2, PointerPhase::Down, {840, 360});
  w.Send(1, PointerPhase::Up, {440, 360});
  w.Send(2, PointerPhase::Move, {845, 360});
  w.Send(2, PointerPhase::Up, {845, 360});
  EXPECT_THAT(w.journal, ElementsAre("left:Down#1", "right:Down#2", "left:Up#1", "left:Click#1", "right:Up#2",
                                     "right:Click#2"));
  // Released pointers must be forgotten, or the count would grow with each new finger id.
  EXPECT_EQ(w.ui.pointers().activePointers(), 0);
}

TEST(Buttons, RunBoundHandlersShowThePressLookAndRespectInteractable) {
  EventsWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  GameObject* object = &w.Panel("buy", canvas, {}, {200, 80})->gameObject();
  auto* button = object->AddComponent<engine::Button>();
  // The shop is an object of its own, so it can be destroyed later while the button lives on with
  // the call still bound.
  auto* shop = GameObject::Create("shop")->AddComponent<Shop>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->onClick.AddCall(&shop->gameObject(), "Buy", 5);
  // The button tints the image that Panel put on the same object. Tint and colour are separate
  // values, which is why the red set here must survive the press.
  auto* image = object->GetComponent<engine::UiImage>();
  image->SetColor(engine::Color::red());

  w.Send(0, PointerPhase::Down, kCentre);
  EXPECT_EQ(image->tint(), button->pressedColor) << "pressed look while held";
  EXPECT_EQ(image->color(), engine::Color::red()) << "the image's own colour is untouched";
  w.Send(0, PointerPhase::Up, kCentre);
  EXPECT_EQ(image->tint(), button->normalColor);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shop->bought, 5);

  button->SetInteractable(false);
  EXPECT_EQ(image->tint(), button->disabledColor);
  w.Tap(kCentre);
  EXPECT_EQ(clicks, 1) << "a button that is not interactable ignores clicks";
  // The binding is left in place on purpose: the next tap has to skip it and still run the lambda
  // listener.
  engine::Destroy(&shop->gameObject());
  w.t.Step();
  button->SetInteractable(true);
  w.Tap(kCentre);
  EXPECT_EQ(clicks, 2) << "a call bound to a destroyed object reaches nobody";
}

TEST(Toggles, FlipOnClickAndShowTheirCheck) {
  EventsWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  GameObject* object = &w.Panel("music", canvas, {}, {80, 80})->gameObject();
  auto* check = w.Panel("check", object, {}, {40, 40})->GetComponent<engine::UiImage>();
  // The check covers the tapped centre, so it is taken out of hit testing and the tap lands on the
  // toggle's own image.
  check->raycastTarget = false;
  auto* toggle = object->AddComponent<engine::Toggle>();
  toggle->checkGraphic = check;
  std::vector<bool> changes;
  toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  w.Tap(kCentre);
  // One tap turns it off, so a new toggle starts on.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  w.Tap(kCentre);
  EXPECT_TRUE(check->enabled());
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST(Sliders, ClampTheirValueAndFollowThePointer) {
  EventsWorld w;
  GameObject* canvas = w.MakeCanvas("canvas");
  engine::RectTransform* track = w.Panel("volume", canvas, {}, {400, 20});
  auto* fill = w.Element("fill", &track->gameObject(), {0, 0}, {0.5f, 0.5f}, {}, {});
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  slider->fillRect = fill;
  slider->SetMaxValue(10);
  slider->wholeNumbers = true;
  std::vector<float> changes;
  // Subscribed before the first SetValue, so the clamped 10 is the first change noted.
  slider->onValueChanged.Subscribe([&](float v) { changes.push_back(v); });
  slider->SetValue(12);
  EXPECT_EQ(slider->value(), 10) << "clamped to the maximum";
  w.Send(0, PointerPhase::Down, {720, 360});  // 70 % along the 440..840 track
  EXPECT_EQ(slider->value(), 7);
  EXPECT_NEAR(fill->anchorMax.x, 0.7f, 1e-5) << "the fill reaches the value";
  // (500 - 440) / 400 of 10 is 1.5, which whole numbers round to 2. The next move, to 300, is left
  // of the track and gives the minimum, 0; the release there changes nothing and adds no entry.
  w.Send(0, PointerPhase::Move, {500, 365});
  w.Send(0, PointerPhase::Move, {300, 365});
  w.Send(0, PointerPhase::Up, {300, 365});
  EXPECT_EQ(slider->value(), 0);
  EXPECT_THAT(changes, ElementsAre(10, 7, 2, 0));
}

struct ScrollWorld : EventsWorld {
  engine::RectTransform* view;
  engine::RectTransform* content;
  engine::ScrollRect* scroll;
  GameObject* item;
  GameObject* hiddenItem;
  ScrollWorld() {
    GameObject* canvas = MakeCanvas("canvas");
    view = Panel("view", canvas, {}, {200, 200});  // pixels 540..740 by 260..460
    // Hangs from the view's top edge and is 600 high in a view of 200, which leaves 400 units to
    // scroll.
    content = Element("content", &view->gameObject(), {0, 1}, {0.5f, 1}, {}, {0, 600});
    // Element puts both anchors at the left corner; moving the maximum to the right one makes the
    // content as wide as the view.
    content->anchorMax = {1, 1};
    scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Pixels 590..690 by 270..320, inside the view. The one below starts 400 under the content's
    // top, at 660..710, past the view's bottom at 460.
    item = &Element("item", &content->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -10}, {100, 50})->gameObject();
    item->AddComponent<engine::UiImage>();
    item->AddComponent<Listener>(&journal);
    hiddenItem =
        &Element("below", &content->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -400}, {100, 50})->gameObject();
    hiddenItem->AddComponent<engine::UiImage>();
    hiddenItem->AddComponent<Listener>(&journal);
  }
};

TEST(ScrollViews, DragTheContentWithinBoundsAndTakeThePressFromButtons) {
  ScrollWorld w;
  w.Send(0, PointerPhase::Down, {640, 300});
  w.Send(0, PointerPhase::Move, {640, 296});  // under the drag threshold: still a press
  EXPECT_THAT(w.journal, ElementsAre("item:Down#0"));
  w.Send(0, PointerPhase::Move, {640, 270});
  EXPECT_THAT(w.journal, ElementsAre("item:Down#0", "item:Up#0")) << "the drag ends the button's press";
  // The content moves by 100, the way from 270 to 170, and not by the 130 from the press at 300:
  // the distance used up before the drag began is not made good.
  w.Send(0, PointerPhase::Move, {650, 170});
  EXPECT_EQ(w.scroll->contentPosition(), Vector2(0, 100)) << "moved up with the pointer, vertically only";
  w.Send(0, PointerPhase::Move, {640, -500});
  EXPECT_EQ(w.scroll->contentPosition(), Vector2(0, 400))
      << "stops where the content's bottom meets the view's";
  w.Send(0, PointerPhase::Up, {640, -500});
  EXPECT_EQ(w.journal.size(), 2u) << "no click after a drag";
  w.scroll->SetContentPosition({0, -50});
  EXPECT_EQ(w.scroll->contentPosition(), Vector2(0, 0)) << "the top cannot come below the view's top";
}

TEST(ScrollViews, ClipTheContentForHitsAndDrawing) {
  ScrollWorld w;
  w.Tap({640, 685});  // where the lower item lies, outside the view
  EXPECT_THAT(w.journal, IsEmpty());
  // Lifts the lower item by 390 to 270..320, inside the view, and the first item out over the top
  // to -120..-70.
  w.scroll->SetContentPosition({0, 390});
  w.Tap({640, 295});
  EXPECT_THAT(w.journal, ElementsAre("below:Down#0", "below:Up#0", "below:Click#0"));
  w.ui.Rebuild();
  const auto& quads = w.ui.drawList().quads;
  // View and two items; the content has no image. The item scrolled out of sight still has its
  // quad. The count is asserted because the lines below index into the list.
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_FALSE(quads[0].clipped) << "the view itself is not clipped";
  EXPECT_TRUE(quads[1].clipped);
  EXPECT_EQ(quads[1].clip, (engine::Rect{540, 260, 200, 200}));
}

}  // namespace

#pragma once

#include <map>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Turns each pointer's down, move and up into handler calls: down, up and click to the object
// under the pointer at the down, drags (after a threshold) to the nearest draggable object.
// Every pointer id is followed on its own, so several fingers work at once.
class PointerRouter {
 public:
  // Pixels a pointer moves before its drag begins.
  float dragThreshold = 10;

  // Routes one event; hit is the topmost raycast target under the pointer (or nullptr).
  void Route(const PointerEvent& event, GameObject* hit);
  // Pointers currently down.
  int activePointers() const { return static_cast<int>(pointers_.size()); }

  // The nearest object from `from` up through its parents with an enabled component implementing H.
  template <class H>
  static GameObject* FindHandler(GameObject* from);
  // Calls every enabled H component of the object with the data; returns whether any was called.
  template <class H, class F>
  static bool Execute(GameObject* object, F call);

 private:
  struct Pointer {
    Handle<GameObject> press, click, drag;
    Vector2 pressPosition, last;
    bool dragging = false;
    bool eligibleForClick = true;
  };
  void Down(Pointer& p, PointerEventData& data, GameObject* hit);
  void Move(Pointer& p, PointerEventData& data);
  void Up(Pointer& p, PointerEventData& data, GameObject* hit, bool cancelled);

  std::map<int, Pointer> pointers_;
};

template <class H>
GameObject* PointerRouter::FindHandler(GameObject* from) {
  for (GameObject* o = from; o;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    for (H* h : o->GetComponents<H>())
      if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) return o;
  return nullptr;
}

template <class H, class F>
bool PointerRouter::Execute(GameObject* object, F call) {
  if (!object) return false;
  bool any = false;
  for (H* h : object->GetComponents<H>()) {
    auto* c = dynamic_cast<Component*>(h);
    if (!c->isActiveAndEnabled()) continue;
    call(*h);
    any = true;
  }
  return any;
}

}  // namespace engine

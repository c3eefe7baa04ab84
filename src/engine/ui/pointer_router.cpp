/*
 * Turns a raw pointer event and the object under it into handler calls, keeping one Pointer per id
 * from down to release. Down chooses the press, click and drag objects once; Move and Up send to
 * those, whatever lies under the pointer later. An up or cancel ends the entry.
 */
#include "engine/ui/pointer_router.h"

namespace engine {

void PointerRouter::Route(const PointerEvent& event, GameObject* hit) {
  PointerEventData data;
  data.pointerId = event.id;
  data.position = event.position;
  data.hit = hit;
  if (event.phase == PointerPhase::Down) {
    Pointer& p = pointers_[event.id];
    p = Pointer{};
    p.pressPosition = p.last = event.position;
    data.pressPosition = event.position;
    Down(p, data, hit);
    return;
  }
  auto it = pointers_.find(event.id);
  // A move or release without a known down is ignored.
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  data.delta = event.position - p.last;
  data.pressPosition = p.pressPosition;
  data.press = p.press;
  data.dragging = p.dragging;
  p.last = event.position;
  if (event.phase == PointerPhase::Move) return Move(p, data);
  // The entry is gone before the handlers run, so a new press they start with this id is not
  // erased afterwards.
  Pointer ended = p;
  pointers_.erase(it);
  Up(ended, data, hit, event.phase == PointerPhase::Cancel);
}

void PointerRouter::Down(Pointer& p, PointerEventData& data, GameObject* hit) {
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  GameObject* click = FindHandler<IPointerClickHandler>(hit);
  // Without a down handler the click object counts as pressed, so a drag can still end its press.
  p.press = press ? press : click;
  p.click = click;
  p.drag = FindHandler<IDragHandler>(hit);
  data.press = p.press;
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerRouter::Move(Pointer& p, PointerEventData& data) {
  GameObject* drag = p.drag.Get();
  if (!drag) return;
  // Measured from the press, not the last event, so slow movement adds up. The move that crosses
  // the threshold sends both the begin and the first drag.
  if (!p.dragging && Vector2::Distance(data.position, p.pressPosition) >= dragThreshold) {
    p.dragging = data.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // A drag taken by another object (a scroll view behind a button) ends the press.
    if (p.press.Get() != drag) {
      Execute<IPointerUpHandler>(p.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      p.press.Reset();
      p.eligibleForClick = false;
      data.press.Reset();
    }
  }
  if (p.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerRouter::Up(Pointer& p, PointerEventData& data, GameObject* hit, bool cancelled) {
  GameObject* press = p.press.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* click = p.click.Get();
  // The release must lead to the same click object, though the hit may differ: down on a button
  // and up on its plain label still clicks. A cancel sends no click.
  if (!cancelled && p.eligibleForClick && click && FindHandler<IPointerClickHandler>(hit) == click)
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (p.dragging) Execute<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine

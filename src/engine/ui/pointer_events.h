#pragma once

#include "engine/core/handle.h"
#include "engine/core/pointer_event.h"
#include "engine/core/vector2.h"

namespace engine {

class GameObject;

// What a pointer handler is told.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;          // screen pixels, top left origin
  Vector2 delta;             // movement since the previous event of this pointer
  Vector2 pressPosition;     // where the pointer went down
  Handle<GameObject> hit;    // the topmost raycast target under the pointer now, if any
  Handle<GameObject> press;  // the object that took the down
  bool dragging = false;
};

// Interfaces a component implements to receive pointer events; the event goes to the nearest
// object, from the topmost raycast target up through its parents, with an enabled handler.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Told on release, by the object that took the down, wherever the pointer is then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Told when a pointer went down and up on it without a drag taken by another object.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// Makes an object draggable: it gets the drag of a pointer that went down on it or a child.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine

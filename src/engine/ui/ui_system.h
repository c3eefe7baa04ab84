#pragma once

#include <vector>

#include "engine/core/draw_list_2d.h"
#include "engine/core/handle.h"
#include "engine/ui/affine_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Canvas;
class RectTransform;
class TextShaper;
class World;

// The interface service: after LateUpdate it applies the layout groups and draws every active
// canvas, in sort order, into a draw list for the renderer; it routes pointer events to the
// topmost raycast target. Canvases nested inside another canvas draw as part of it.
class UiSystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Adds the service to a world (once) and returns it.
  static UiSystem& Install(World& world);
  // The current world's service, or nullptr.
  static UiSystem* Current();

  // The shaper texts are laid out with; without one, texts draw nothing. Not owned.
  void SetTextShaper(TextShaper* shaper) { shaper_ = shaper; }
  TextShaper* textShaper() const { return shaper_; }

  // Lays out and draws every canvas now (the frame loop does it after LateUpdate).
  void Rebuild();
  // Off: rebuilds still lay the interface out but draw nothing, for a renderer that shows no
  // picture. On by default.
  void SetDrawing(bool drawing) {
    drawing_ = drawing;
    drawList_.Clear();
  }
  // What the last rebuild drew, back to front.
  const DrawList2D& drawList() const { return drawList_; }

  // Routes one pointer event (screen pixels, top left origin) against the interface as it is now.
  void HandlePointer(const PointerEvent& event);
  PointerRouter& pointers() { return router_; }
  // The object of the topmost raycast target at a screen point, or nullptr.
  GameObject* Raycast(Vector2 screen);

  // The map from an element's own space to screen pixels.
  Affine2D LocalToScreen(const RectTransform& rect) const;
  Vector2 ScreenToLocal(const RectTransform& rect, Vector2 screen) const;
  // The element's bounds on screen, in pixels.
  Rect ScreenRect(const RectTransform& rect) const;

 private:
  struct Target {
    Handle<Graphic> graphic;
    Affine2D toScreen;
    Rect rect;
    bool clipped;
    Rect clip;
  };
  struct Clip {
    bool on = false;
    Rect rect;
  };
  std::vector<Canvas*> SortedCanvases() const;
  void Collect(bool draw);
  // Draws and lays out an element whose placement on screen and rect its parent has worked out.
  void Visit(GameObject& object, const Affine2D& toScreen, const Rect& rect, Clip clip, bool draw);

  World& world_;
  int hook_ = 0;
  TextShaper* shaper_ = nullptr;
  bool drawing_ = true;
  DrawList2D drawList_;
  std::vector<Target> targets_;
  PointerRouter router_;
};

}  // namespace engine

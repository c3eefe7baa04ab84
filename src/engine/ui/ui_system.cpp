/*
 * Walks the canvases from back to front, placing each element from its parent's results, and
 * gathers both the draw list and the raycast targets on the way. The frame hook runs this walk
 * with drawing as set; Raycast runs it without drawing, then searches the targets from the front.
 * Both share targets_, which each walk fills anew. Pointer events go through Raycast to the
 * router.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Canvas space (y up, origin bottom left) to screen pixels (y down, origin top left).
Affine2D ScreenFromCanvas(float scale) {
  // Canvas y 0 lands at the screen's height, its bottom edge, and larger y moves up towards 0.
  return {scale, 0, 0, -scale, 0, static_cast<float>(Screen::height())};
}

Canvas* RootCanvas(const GameObject& object) {
  Canvas* root = nullptr;
  // Climbs all the way and keeps the last canvas found, which is the outermost one.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  // The hook captures this object, so the destructor has to remove it.
  hook_ = world_.AddHook(FramePhase::AfterLateUpdate, [this] { Rebuild(); });
}

UiSystem::~UiSystem() { world_.RemoveHook(hook_); }

UiSystem& UiSystem::Install(World& world) {
  if (UiSystem* existing = world.Service<UiSystem>()) return *existing;
  return world.SetService(std::make_unique<UiSystem>(world));
}

UiSystem* UiSystem::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->Service<UiSystem>() : nullptr;
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> canvases;
  // A canvas nested under a disabled outer one is left out too, since its root is still the outer
  // one.
  for (Canvas* c : world_.FindObjectsOfType<Canvas>())
    if (c->enabled() && RootCanvas(c->gameObject()) == c) canvases.push_back(c);
  // Stable, so canvases with equal sortOrder keep the order in which they were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

void UiSystem::Rebuild() { Collect(drawing_); }

void UiSystem::Collect(bool draw) {
  // A walk without drawing leaves the last picture in place for the renderer.
  if (draw) drawList_.Clear();
  targets_.clear();
  for (Canvas* canvas : SortedCanvases()) {
    RectTransform* root = canvas->GetComponent<RectTransform>();
    if (!root) root = canvas->gameObject().AddComponent<RectTransform>();
    Visit(canvas->gameObject(), ScreenFromCanvas(canvas->scaleFactor()) * root->LocalToParent(), root->rect(), {},
          draw);
  }
}

void UiSystem::Visit(GameObject& object, const Affine2D& toScreen, const Rect& rect, Clip clip, bool draw) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  // Components by index, since a draw or a layout may add one; added ones wait for the next pass.
  const auto& components = object.components();
  const size_t componentCount = components.size();
  for (size_t i = 0; i < componentCount; ++i) {
    Graphic* g = ComponentAs<Graphic>(components[i].get());
    if (!g || g->destroyPending() || !g->enabled()) continue;
    if (draw) g->Draw({toScreen, rect, clip.on, clip.rect, shaper_, &drawList_});
    // Targets are added in drawing order, parents before children, so the last one lies on top.
    if (g->raycastTarget) targets_.push_back({g, toScreen, rect, clip.on, clip.rect});
  }
  // Comes after the object's own graphics, so a mask clips its children but not itself. The clip
  // is passed by value, so siblings are unaffected.
  if (RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    // The clip is an upright screen rectangle; a rotated mask clips to its bounding box.
    const Rect bounds = toScreen.Bounds(rect);
    clip.rect = clip.on ? Rect::Intersect(clip.rect, bounds) : bounds;
    clip.on = true;
  }
  // Layouts run before the children's placements are read below, so changes they make count in
  // this same walk.
  for (size_t i = 0; i < componentCount; ++i) {
    LayoutGroup* layout = ComponentAs<LayoutGroup>(components[i].get());
    if (layout && !layout->destroyPending() && layout->enabled()) layout->Apply();
  }
  // Copied: a draw may not change the hierarchy, but a layout's child may be destroyed meanwhile.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    RectTransform* crt = child->gameObject().GetComponent<RectTransform>();
    // A child without a RectTransform is skipped together with everything beneath it.
    if (crt) Visit(child->gameObject(), toScreen * crt->PlacementWithin(rect), crt->RectWithin(rect), clip, draw);
  }
}

GameObject* UiSystem::Raycast(Vector2 screen) {
  // Gathers the targets afresh, so hits follow changes made since the last rebuild; this applies
  // the layouts as well.
  Collect(false);
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
    Graphic* g = it->graphic.Get();
    if (!g || !g->isActiveAndEnabled()) continue;
    if (it->clipped && !it->clip.Contains(screen)) continue;
    // Tests in the element's own space, so a rotated or scaled element is hit by its true shape,
    // edges included.
    const Vector2 local = it->toScreen.Inverse().Apply(screen);
    const Rect& r = it->rect;
    if (local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax())
      return &g->gameObject();
  }
  return nullptr;
}

void UiSystem::HandlePointer(const PointerEvent& event) { router_.Route(event, Raycast(event.position)); }

Affine2D UiSystem::LocalToScreen(const RectTransform& rect) const {
  Canvas* canvas = RootCanvas(rect.gameObject());
  return ScreenFromCanvas(canvas ? canvas->scaleFactor() : 1.0f) * rect.LocalToCanvas();
}

Vector2 UiSystem::ScreenToLocal(const RectTransform& rect, Vector2 screen) const {
  return LocalToScreen(rect).Inverse().Apply(screen);
}

Rect UiSystem::ScreenRect(const RectTransform& rect) const { return LocalToScreen(rect).Bounds(rect.rect()); }

}  // namespace engine

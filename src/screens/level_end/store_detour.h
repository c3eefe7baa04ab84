#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

// A trip from an in-level screen to the store scene and back. The in-level interface is hidden while
// the store is up; once the store scene has gone again, however it was closed, the interface is shown
// again and the screen's return step runs, once. Lives in the screen that makes the trip.
class StoreDetour {
 public:
  // Name of the store scene.
  static constexpr const char* kStoreScene = "Store";

  StoreDetour() = default;
  StoreDetour(const StoreDetour&) = delete;
  StoreDetour& operator=(const StoreDetour&) = delete;
  ~StoreDetour();

  // Sets the store's page and the screen it returns to, hides the in-level interface and adds the
  // store scene on top; onReturn runs after the store has gone. Nothing (logged) without a scene
  // loader, and nothing while a trip is under way.
  void Begin(const std::string& storeType, const std::string& from, std::function<void()> onReturn);
  // From Begin until the return step has started (the interface is shown again while still under way).
  bool underWay() const { return hook_ != 0; }

 private:
  void Watch();
  void End();

  engine::World* world_ = nullptr;
  int hook_ = 0;
  std::function<void()> onReturn_;
};

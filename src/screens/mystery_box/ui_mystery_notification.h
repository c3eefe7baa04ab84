#pragma once

#include <chrono>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class GameObject;
class UiImage;
}  // namespace engine

// The badge on the garage's mystery-box button: an exclamation mark and a shine while a free box is
// due. It asks the time server once each time it is shown (again 5 s after a failed answer) and
// then counts on its own, so an open garage costs one request, not one every few seconds. Its object
// needs a child named "exclamation"; the button and image on its object stay inert until the first
// answer.
class UIMysteryNotification : public engine::Component {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  engine::Handle<engine::GameObject> notificationObject;  // the child "exclamation", found at start
  engine::Handle<engine::GameObject> shineObject;         // the shine shown with it
  engine::Handle<engine::Button> myButton;
  engine::Handle<engine::UiImage> myImage;
  bool useLocalTime = false;  // use the machine's clock instead of the time server
  bool receivedTimeFromInternet = false;

  static void RegisterMethods(engine::MethodTable& m);
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // (Re)starts the time request.
  void EnableInternetTime();
  // Whether the badge shows that a box is due.
  bool due() const { return due_; }

 private:
  engine::Routine Query();
  void ShowDue(bool due);
  DateTime Now() const;

  bool started_ = false;
  bool due_ = false;
  double receivedAt_ = 0;
  DateTime receivedTime_{};
  double nextCheckAt_ = 0;
};

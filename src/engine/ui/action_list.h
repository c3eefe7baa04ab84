#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/message_arg.h"

namespace engine {

// Callbacks bound to a control or effect: functions, or a method name sent to an object (as a
// layout binds them). A call to a destroyed or inactive object reaches nobody.
class ActionList {
 public:
  void AddListener(std::function<void()> listener) { entries_.push_back({std::move(listener), {}, {}, {}}); }
  // Sends method (with an optional argument) to the target object when invoked.
  void AddCall(GameObject* target, std::string method, MessageArg arg = {}) {
    entries_.push_back({nullptr, target, std::move(method), std::move(arg)});
  }
  void RemoveAllListeners() { entries_.clear(); }
  int count() const { return static_cast<int>(entries_.size()); }

  // Runs every entry in the order they were added.
  void Invoke() const {
    const std::vector<Entry> entries = entries_;  // a callback may change the list
    for (const Entry& e : entries) {
      if (e.function)
        e.function();
      else if (GameObject* o = e.target.Get())
        o->SendMessage(e.method, e.arg);
    }
  }

 private:
  struct Entry {
    std::function<void()> function;
    Handle<GameObject> target;
    std::string method;
    MessageArg arg;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine

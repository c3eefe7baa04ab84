#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reset_on_new_world.h"

namespace engine {

// A multicast event. Handlers run in subscription order; a handler added while the event runs
// waits for the next invocation, one removed while it runs is skipped. Static events lose their
// handlers when a new world starts. A handler with an owner is dropped once the owner is destroyed.
template <class... Args>
class Event : public ResetOnNewWorld {
 public:
  using Handler = std::function<void(Args...)>;
  using SubscriptionId = uint64_t;

  SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), {}, false); }
  SubscriptionId Subscribe(const Object* owner, Handler handler) {
    return Add(std::move(handler), owner ? owner->id() : ObjectId{}, owner != nullptr);
  }
  void Unsubscribe(SubscriptionId id) {
    for (auto& e : entries_)
      if (e.id == id) e.handler = nullptr;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.handler = nullptr;
    Compact();
  }
  void ResetForNewWorld() override { Clear(); }

  void Invoke(Args... args) {
    ++depth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!entries_[i].handler) continue;
      if (entries_[i].owned && !ResolveObject(entries_[i].owner)) {
        entries_[i].handler = nullptr;
        continue;
      }
      Handler h = entries_[i].handler;  // a handler may unsubscribe itself while running
      h(args...);
    }
    --depth_;
    Compact();
  }
  int count() const {
    int n = 0;
    for (const auto& e : entries_)
      if (e.handler) ++n;
    return n;
  }

 private:
  struct Entry {
    SubscriptionId id;
    Handler handler;
    ObjectId owner;
    bool owned;
  };
  SubscriptionId Add(Handler handler, ObjectId owner, bool owned) {
    // Handlers of owners destroyed since go now, so an event that is seldom invoked (a language
    // change) does not keep every destroyed subscriber of every level.
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.owned && !ResolveObject(e.owner); });
    entries_.push_back({++nextId_, std::move(handler), owner, owned});
    return nextId_;
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
  }

  std::vector<Entry> entries_;
  SubscriptionId nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine

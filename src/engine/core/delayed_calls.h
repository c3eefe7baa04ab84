#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;

// Calls by method name scheduled on game time: a min-heap of due times with lazy cancellation,
// so scheduling and cancelling cost O(log n).
class DelayedCalls {
 public:
  // Schedules owner's method at time `at`; repeats every `rate` seconds when rate > 0.
  void Schedule(Component& owner, std::string_view method, double at, float rate);
  void Cancel(const Component& owner, std::string_view method);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view method) const;
  // Runs every call due at or before now, in due order (ties in scheduling order).
  void RunDue(double now);
  size_t pendingCount() const { return entries_.size(); }

 private:
  struct Entry {
    Handle<Component> owner;
    std::string method;
    float rate;
  };
  struct Due {
    double at;
    uint64_t id;
    bool operator>(const Due& o) const { return at != o.at ? at > o.at : id > o.id; }
  };
  void Forget(uint64_t id);

  std::priority_queue<Due, std::vector<Due>, std::greater<Due>> heap_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::unordered_map<uint32_t, std::unordered_set<uint64_t>> byOwner_;  // owner slot index -> entry ids
  uint64_t nextId_ = 1;
};

}  // namespace engine

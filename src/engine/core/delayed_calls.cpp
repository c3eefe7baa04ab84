/*
 * Keeps named component method calls until their game time and runs them in due order. A pending
 * call has an entry under its id, that id in a per-owner set, and a due time in the heap.
 * Cancelling removes only the first two; the heap item stays until RunDue reaches it and finds no
 * entry.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

void DelayedCalls::Schedule(Component& owner, std::string_view method, double at, float rate) {
  uint64_t id = nextId_++;
  entries_.emplace(id, Entry{Handle<Component>(&owner), std::string(method), rate});
  byOwner_[owner.id().index].insert(id);
  heap_.push({at, id});
}

void DelayedCalls::Forget(uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  auto owned = byOwner_.find(it->second.owner.id().index);
  if (owned != byOwner_.end()) {
    owned->second.erase(id);
    if (owned->second.empty()) byOwner_.erase(owned);
  }
  entries_.erase(it);
}

void DelayedCalls::Cancel(const Component& owner, std::string_view method) {
  auto owned = byOwner_.find(owner.id().index);
  if (owned == byOwner_.end()) return;
  // Copied because Forget erases from this very set, and drops the set once it is empty.
  std::vector<uint64_t> ids(owned->second.begin(), owned->second.end());
  for (uint64_t id : ids) {
    auto it = entries_.find(id);
    // The sets are keyed by slot index alone, so the full id is compared to leave calls of another
    // owner with the same index untouched.
    if (it != entries_.end() && it->second.owner.id() == owner.id() && it->second.method == method) Forget(id);
  }
}

void DelayedCalls::CancelAll(const Component& owner) {
  auto owned = byOwner_.find(owner.id().index);
  if (owned == byOwner_.end()) return;
  std::vector<uint64_t> ids(owned->second.begin(), owned->second.end());
  for (uint64_t id : ids) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.owner.id() == owner.id()) Forget(id);
  }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view method) const {
  auto owned = byOwner_.find(owner.id().index);
  if (owned == byOwner_.end()) return false;
  for (uint64_t id : owned->second) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.owner.id() == owner.id() && it->second.method == method) return true;
  }
  return false;
}

void DelayedCalls::RunDue(double now) {
  while (!heap_.empty() && heap_.top().at <= now) {
    Due due = heap_.top();
    heap_.pop();
    auto it = entries_.find(due.id);
    if (it == entries_.end()) continue;  // cancelled
    Component* owner = it->second.owner.Get();
    if (!owner) {
      Forget(due.id);
      continue;
    }
    // Copied out because Forget, or the called method itself, may destroy the entry.
    std::string method = it->second.method;
    float rate = it->second.rate;
    // Rescheduling comes before the call, so the method can cancel its own repeat. The next time
    // counts from the due time, not from now: with a call due at 1 and rate 0.5, RunDue(2.1) runs
    // it for 1, 1.5 and 2.
    if (rate > 0) heap_.push({due.at + rate, due.id});
    else Forget(due.id);
    if (const auto* fn = owner->type().methods.Find(method)) (*fn)(*owner, MessageArg{});
  }
}

}  // namespace engine

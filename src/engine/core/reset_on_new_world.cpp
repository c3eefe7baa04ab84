#include "engine/core/reset_on_new_world.h"

namespace engine {

namespace {
// Function-local so that statics registering during static initialisation find it ready.
ResetOnNewWorld*& Head() {
  static ResetOnNewWorld* head = nullptr;
  return head;
}
}  // namespace

ResetOnNewWorld::ResetOnNewWorld() {
  next_ = Head();
  if (next_) next_->prev_ = this;
  Head() = this;
}

ResetOnNewWorld::~ResetOnNewWorld() {
  if (prev_) prev_->next_ = next_;
  else Head() = next_;
  if (next_) next_->prev_ = prev_;
}

void ResetOnNewWorld::ResetAll() {
  for (ResetOnNewWorld* r = Head(); r; r = r->next_) r->ResetForNewWorld();
}

}  // namespace engine

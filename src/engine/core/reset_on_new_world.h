#pragma once

namespace engine {

// Base of game-wide statics that start afresh with every new world (as at each launch).
// Registers itself while alive; the world calls ResetForNewWorld when it starts.
class ResetOnNewWorld {
 public:
  ResetOnNewWorld();
  ResetOnNewWorld(const ResetOnNewWorld&) = delete;
  ResetOnNewWorld& operator=(const ResetOnNewWorld&) = delete;
  virtual ~ResetOnNewWorld();

  virtual void ResetForNewWorld() = 0;
  // Resets every registered static.
  static void ResetAll();

 private:
  ResetOnNewWorld* next_ = nullptr;
  ResetOnNewWorld* prev_ = nullptr;
};

}  // namespace engine

/*
 * Holds the arithmetic behind the level definitions: box containment, the slot and enemy totals of
 * a wave, and scene names.
 */
#include "content/data/level_def.h"

#include <algorithm>

namespace content {

// The faces count as inside, so a point exactly on the edge of the bounds passes.
bool LevelBox::Contains(engine::Vector3 p) const {
  const engine::Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// For axis-aligned boxes the two opposite corners decide for the whole box. A box contains itself.
bool LevelBox::Contains(const LevelBox& inner) const {
  return Contains(inner.min()) && Contains(inner.max());
}

// Ranks may leave gaps, so this is the highest end of a spawner, not a sum: rank 0 with count 3
// and rank 5 with count 2 give 7 slots but 5 enemies. A wave without spawners gives 0.
int WaveDef::slotCount() const {
  int slots = 0;
  for (const SpawnerDef& s : spawners) slots = std::max(slots, s.rank + s.count);
  return slots;
}

// Enemies held back in a boss's summons are not counted, as they belong to no wave.
int WaveDef::enemyCount() const {
  int count = 0;
  for (const SpawnerDef& s : spawners) count += s.count;
  return count;
}

std::string LevelSceneName(int chapter, int level) {
  return "Level_" + std::to_string(chapter) + "_" + std::to_string(level);
}

std::string LevelDef::SceneName() const { return LevelSceneName(chapter, level); }

}  // namespace content

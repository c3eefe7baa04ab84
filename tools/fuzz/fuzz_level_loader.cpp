// Loads the input as a level file against the names the game's data gives levels to refer to.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/data/level_loader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "fuzz_check.h"

namespace {

const content::LevelRefs& GameRefs() {
  // Built on the first input and kept for the whole process, so later inputs do not read the data
  // folder again.
  static const content::LevelRefs refs = [] {
    // The world and the log capture last only while the names are loaded; the names outlive both.
    engine::World world;
    engine::LogCapture quiet;
    return content::LevelRefs::ForData(BRAWLER_DATA_DIR);
  }();
  return refs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  const auto loaded = content::LoadLevelText(text, "fuzz_level.json", GameRefs());
  // Checked both ways: no failure without a reason, and no reason reported beside a success.
  Require(loaded.ok() == loaded.errors.empty(), "a level fails to load exactly when it reports a problem");
  if (!loaded.ok()) return 0;
  Require(content::CheckLevelGeometry(*loaded.value).empty(), "a loaded level has no layout problem");
  // Only the spawners listed in the waves are visited, not those they summon.
  for (const content::WaveDef& wave : loaded.value->waves)
    for (const content::SpawnerDef& spawner : wave.spawners)
      Require(
          spawner.count >= 1 && spawner.rank >= 0 && spawner.positions.size() == std::size_t(spawner.count),
          "every spawner of a loaded level has a position for each of its enemies");
  return 0;
}

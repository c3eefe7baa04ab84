/*
 * Reads the daily login days and registers them as a shared read-only asset; when loading fails
 * nothing is registered and the caller receives the problems.
 */
#include "content/data/daily_login_loader.h"

#include <memory>

#include "engine/core/data_file.h"
#include "engine/scene/assets.h"
#include "screens/daily_login/reward_day_data.h"

namespace content {

std::vector<std::string> RegisterDailyLoginDays(const std::filesystem::path& dataDir) {
  auto loaded = engine::LoadDataFile(dataDir / "daily_login.json", ReadDailyLoginDays);
  if (loaded.ok())
    engine::Assets::Register(DailyLoginDays::kAssetName, std::make_shared<const DailyLoginDays>(*loaded.value));
  return loaded.errors;
}

}  // namespace content

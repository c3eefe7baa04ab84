/*
 * Loads three reward tables from JSON and publishes each that reads well as a shared, read-only
 * asset. A failing table does not hold back the others; messages gather in one list. The medal
 * table is then compared with the hero cards, so that asset has to be registered beforehand.
 */
#include "content/data/rewards_loader.h"

#include <memory>

#include "content/templates/catalogue_content.h"
#include "core/catalogue/model_data_handler.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "screens/chapter_select/medal_data.h"
#include "screens/reward/chest_data.h"
#include "screens/store/store_data.h"

namespace content {
namespace {

// Every medal hero must be a hero card of the catalogue.
void CheckMedalHeroes(const std::filesystem::path& file, const MedalDataHandler& medals,
                      std::vector<std::string>& errors) {
  // Without the hero card asset the search below runs over empty lists, so every medal hero is
  // reported as unknown.
  auto cards = engine::Assets::Load<ModelDataHandler>(kHeroCardsAsset);
  for (const auto& [chapter, hero] : medals.chapterHeroes) {
    bool known = false;
    for (ECardType type : {ECardType::Common, ECardType::Epic, ECardType::Rare})
      for (const auto& card : cards ? cards->Of(type) : ModelDataHandler::List{})
        known = known || card->modelName == hero;
    if (!known)
      errors.push_back(
          engine::Str(file.string(), ": chapterHeroes: chapter ", chapter, ": no hero card \"", hero, "\""));
  }
}

template <class T>
void Register(const std::filesystem::path& file, bool (*read)(engine::DataReader&, T&),
              std::vector<std::string>& errors) {
  // A table that fails to load is not registered, while its messages still reach the caller's
  // list.
  auto loaded = engine::LoadDataFile(file, read);
  if (loaded.ok()) engine::Assets::Register(T::kAssetName, std::make_shared<const T>(*loaded.value));
  for (std::string& e : loaded.errors) errors.push_back(std::move(e));
}

}  // namespace

std::vector<std::string> RegisterRewardTables(const std::filesystem::path& dataDir) {
  std::vector<std::string> errors;
  Register(dataDir / "rewards" / "chests.json", ReadChestData, errors);
  Register(dataDir / "rewards" / "store.json", ReadStoreData, errors);
  const std::filesystem::path medals = dataDir / "rewards" / "medals.json";
  Register(medals, ReadMedalData, errors);
  // The table is read back from the assets, so it is already registered when its heroes are
  // checked; an unknown hero adds a message but does not withdraw it.
  if (auto loaded = engine::Assets::Load<MedalDataHandler>(MedalDataHandler::kAssetName))
    CheckMedalHeroes(medals, *loaded, errors);
  return errors;
}

}  // namespace content

/*
 * Reads the medal gifts: three boxes by fixed key, then a list of chapter and hero pairs that
 * becomes the map HeroOf searches.
 */
#include "screens/chapter_select/medal_data.h"

#include <vector>

#include "engine/core/data_reader.h"

namespace {

struct ChapterHero {
  int chapter = 1;
  std::string hero;
};

bool ReadChapterHero(engine::DataReader& r, ChapterHero& entry) {
  r.Required("chapter", entry.chapter, 1, 100);
  r.Text("hero", entry.hero);
  return r.Finish();
}

// The record's current type only seeds the read; the box is rebuilt from the result with a second
// argument of 0, whatever it held before.
void ReadBox(engine::DataReader& r, std::string_view key, RewardData& box) {
  ERewardType type = box.RewardType();
  r.Enum(key, type,
         {{"WoddenMysteryBox", ERewardType::WoddenMysteryBox},
          {"SilverMysteryBox", ERewardType::SilverMysteryBox},
          {"GoldenMysteryBox", ERewardType::GoldenMysteryBox}},
         engine::Presence::Required);
  box = RewardData(type, 0);
}

}  // namespace

std::string MedalDataHandler::HeroOf(int chapter) const {
  const auto found = chapterHeroes.find(chapter);
  return found == chapterHeroes.end() ? std::string() : found->second;
}

bool ReadMedalData(engine::DataReader& reader, MedalDataHandler& medals) {
  ReadBox(reader, "level2Reward", medals.level2Reward);
  ReadBox(reader, "level3Reward", medals.level3Reward);
  ReadBox(reader, "level4Reward", medals.level4Reward);
  std::vector<ChapterHero> heroes;
  // emplace keeps the first hero of a chapter: with two entries for chapter 3 the second is
  // dropped and reported under its index in the list.
  if (reader.Array("chapterHeroes", heroes, ReadChapterHero))
    for (std::size_t i = 0; i < heroes.size(); ++i)
      if (!medals.chapterHeroes.emplace(heroes[i].chapter, heroes[i].hero).second)
        reader.Error("chapterHeroes", i, "a second hero for the same chapter");
  return reader.Finish();
}

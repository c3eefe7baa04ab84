/*
 * Reads a chapter's look from its data object and turns a setting back into its name, with one
 * table serving both directions so that the two spellings cannot differ.
 */
#include "screens/chapter_select/chapter_look.h"

#include <array>

#include "engine/core/data_reader.h"

namespace {

constexpr std::array<engine::EnumName<ChapterSetting>, 4> kSettings{{
    {"street", ChapterSetting::street},
    {"harbour", ChapterSetting::harbour},
    {"factory", ChapterSetting::factory},
    {"rooftops", ChapterSetting::rooftops},
}};

}  // namespace

std::string_view ChapterSettingName(ChapterSetting setting) {
  for (const auto& [name, value] : kSettings)
    if (value == setting) return name;
  // Reached only by a value missing from kSettings; the first entry's name, "street", is returned
  // for it.
  return kSettings[0].first;
}

bool ReadChapterLook(engine::DataReader& r, ChapterLook& look) {
  r.Enum("setting", look.setting, kSettings, engine::Presence::Required);
  r.Optional("floorColor", look.floorColor);
  r.Optional("wallColor", look.wallColor);
  r.Optional("sceneryColor", look.sceneryColor);
  r.Optional("accentColor", look.accentColor);
  r.Optional("skyColor", look.skyColor);
  r.Optional("lightColor", look.lightColor);
  r.Optional("ambientColor", look.ambientColor);
  return r.Finish();
}

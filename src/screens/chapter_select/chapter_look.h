#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace engine {
class DataReader;
}

// Where a chapter's fights take place; each setting raises its own scenery behind the street.
enum class ChapterSetting { street, harbour, factory, rooftops };

// How every level of a chapter looks: its setting and the colours of its floor, walls, scenery, sky
// and light, so that a glance at a fight tells the chapter.
struct ChapterLook {
  ChapterSetting setting = ChapterSetting::street;
  engine::Color floorColor{0.4f, 0.42f, 0.45f, 1};
  engine::Color wallColor{0.55f, 0.5f, 0.48f, 1};
  engine::Color sceneryColor{0.45f, 0.45f, 0.5f, 1};
  engine::Color accentColor{0.8f, 0.7f, 0.3f, 1};  // windows, stripes, lamps of the scenery
  engine::Color skyColor{0.19f, 0.3f, 0.47f, 1};
  engine::Color lightColor{1, 0.97f, 0.9f, 1};
  engine::Color ambientColor{0.38f, 0.4f, 0.46f, 1};
};

// The setting's name as the chapter asset writes it.
std::string_view ChapterSettingName(ChapterSetting setting);

// Fills a chapter's look from its "look" object; every field but the setting is optional.
bool ReadChapterLook(engine::DataReader& reader, ChapterLook& look);

#pragma once

#include <optional>

#include "content/data/level_def.h"
#include "engine/core/component.h"
#include "engine/render/render_settings.h"
#include "screens/chapter_select/chapter_look.h"

namespace content {

// The look of the level's chapter from the chapter asset. None, with a warning naming the level, when
// the asset is not there or gives the chapter no look: the level then keeps its own colours.
std::optional<ChapterLook> FindChapterLook(const LevelDef& level);

// The level with its floor and its walls (the boss arena's too) in the look's colours; props keep theirs.
LevelDef PaintedInLook(const LevelDef& level, const ChapterLook& look);

// Raises the setting's scenery behind the street along the whole level, gives the main camera the
// look's sky and lights the scene with the look's light while the level stands.
void DressLevel(const LevelDef& level, const ChapterLook& look);

// Lights the scene as its chapter does from its first frame on; once gone, the default light returns unless
// another level has lit the scene since.
class ChapterLighting : public engine::Component {
 public:
  engine::RenderSettings lighting;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace content

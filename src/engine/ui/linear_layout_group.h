#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Lines its children up along one axis with spacing between them.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // With control and force-expand set, children share the free length (main axis) or take all of
  // it (cross axis); with force-expand alone, they keep their size inside equal shares.
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  void Apply() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

// Lines its children up from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Lines its children up from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine

/*
 * Lays the children out on a grid of equal cells. Apply settles the column and row counts first,
 * then sizes the block they cover, aligns it in the padded rectangle and passes each child's cell
 * to Place. Indices turn into cells by division and remainder, so both counts must stay at least
 * 1.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void GridLayoutGroup::Apply() {
  RectTransform* self = GetComponent<RectTransform>();
  const std::vector<RectTransform*> children = Children();
  if (!self || children.empty()) return;
  const Rect r = self->rect();
  const int n = static_cast<int>(children.size());
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  int columns = 1, rows = 1;
  const int fixed = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = fixed;
    rows = (n + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
    columns = (n + rows - 1) / rows;
  } else {
    // k cells need k - 1 gaps, so one spacing is added to the width: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small term keeps an exact fit from rounding down.
    columns =
        std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
    rows = (n + columns - 1) / columns;
  }
  if (startAxis == Axis::Vertical && constraint == Constraint::Flexible) {
    rows = std::max(1, static_cast<int>(std::floor((innerH + spacing.y) / (cellSize.y + spacing.y) + 1e-4f)));
    columns = (n + rows - 1) / rows;
  }
  // A single part-filled row is aligned by its own width: 2 children in 5 columns make a block of
  // 2.
  const int usedColumns = std::min(columns, startAxis == Axis::Horizontal ? n : columns);
  const int usedRows = std::min(rows, startAxis == Axis::Vertical ? n : rows);
  const float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
  const float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
  const float x0 = padding.left + (innerW - blockW) * AlignX();
  const float y0 = padding.top + (innerH - blockH) * AlignY();
  for (int i = 0; i < n; ++i) {
    const int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
    const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
    Place(*children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize);
  }
}

}  // namespace engine

#pragma once

namespace content {

// The pictures of the daily login and the free mystery box: the three reward boxes, the rage boost
// and the claimed-day tick.
void RegisterDailyPictures();

}  // namespace content

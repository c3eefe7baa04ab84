#pragma once

namespace engine {
class GameObject;
}

namespace playtest {

struct PlayerMoves;
struct PlayerView;

// The katana boss from its dash's charge to the dash's end.
bool KatanaBossDashAhead(const engine::GameObject& enemy);

// Steps out of a boss's dash line in depth while the dash is ahead and the hero stands in that line;
// true while it does.
bool DodgeKatanaDash(const PlayerView& view, PlayerMoves& moves);

}  // namespace playtest

#pragma once

#include <array>
#include <string_view>

namespace content {

// The bosses a level may place; like the enemies, their templates are "Enemies/" + name. They are
// never drawn for a random spawner.
inline constexpr std::array<std::string_view, 2> kBossNames = {"Boss_1_6", "Boss_2_4"};

inline constexpr std::string_view kAxeBoss = "Boss_1_6";
inline constexpr std::string_view kBomberBoss = "Boss_2_4";

}  // namespace content

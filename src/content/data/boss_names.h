#pragma once

#include <array>
#include <string_view>

namespace content {

// The bosses a level may place; like the enemies, their templates are "Enemies/" + name. They are
// never drawn for a random spawner.
inline constexpr std::array<std::string_view, 6> kBossNames = {"Boss_1_6", "Boss_2_4", "Boss_2_9",
                                                              "Boss_3_6", "Boss_3_12", "Boss_4_6"};

inline constexpr std::string_view kAxeBoss = "Boss_1_6";
inline constexpr std::string_view kBomberBoss = "Boss_2_4";
inline constexpr std::string_view kMachineGunBoss = "Boss_2_9";
inline constexpr std::string_view kSpinningBoss = "Boss_4_6";
inline constexpr std::string_view kKatanaBoss = "Boss_3_12";
inline constexpr std::string_view kNinjaBoss = "Boss_3_6";

}  // namespace content

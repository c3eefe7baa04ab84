#pragma once

#include <string_view>

// The moves a brawler's figure shows; animation state names map onto them.
enum class FigureMove {
  Idle,
  Walk,
  Run,
  Jump,
  Punch,
  Kick,
  Hit,
  KnockedDown,
  Lying,
  StandUp,
  Grab,
  Throw,
  WeaponSwing,
  Death
};

// The brawler's moves as figure motions: their names, their poses, and which move an animation
// state shows. Register hands every move to the engine's FigurePoses under its name.
class FigureMoves {
 public:
  static constexpr FigureMove kAll[] = {
      FigureMove::Idle,  FigureMove::Walk,    FigureMove::Run,   FigureMove::Jump,
      FigureMove::Punch, FigureMove::Kick,    FigureMove::Hit,   FigureMove::KnockedDown,
      FigureMove::Lying, FigureMove::StandUp, FigureMove::Grab,  FigureMove::Throw,
      FigureMove::WeaponSwing, FigureMove::Death};

  // The move shown for an animation state name: matched by words in it ("Punch1" is Punch,
  // "KnockDown_Up" is KnockedDown, the later knockdown states and "GroundHit" are Lying); unknown
  // names are Idle.
  static FigureMove MoveFor(std::string_view state);
  // The move's name, as registered with FigurePoses ("Punch", "KnockedDown").
  static std::string_view Name(FigureMove move);
  // Gives every move to the current world's FigurePoses; the cycles (idle, walk, run, grab) loop.
  static void Register();
};

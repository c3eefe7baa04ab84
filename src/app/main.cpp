/*
 * Parses the arguments, starts the game and runs it; exits with 2 and the usage text for bad
 * arguments, 1 when the start fails, else 0.
 */
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/game.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  std::string error;
  if (!app::CommandLine::Parse(argc - 1, argv + 1, commandLine, &error)) {
    std::fprintf(stderr, "brawler: %s\n%s\n", error.c_str(), app::CommandLine::Usage());
    return 2;
  }
  auto game = app::Game::Start(commandLine, &error);
  if (!game) {
    std::fprintf(stderr, "brawler: %s\n", error.c_str());
    return 1;
  }
  game->Run();
  return 0;
}

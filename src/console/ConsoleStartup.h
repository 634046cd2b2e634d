#pragma once
// What the console does before its first command and after its last.
#include <string>

#include "console/Console.h"

namespace gs {

// Registers every command, runs the game's start-up; returns a problem text or empty on success.
std::string StartConsoleGame(const ConsoleOptions& options);
void StopConsoleGame();

}  // namespace gs

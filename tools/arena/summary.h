#pragma once
// The table for people that follows an arena run: how each strength placed, how strong it is,
// how long it thinks, and how the games went.

#include <string>
#include <vector>

#include "tools/arena/arena_game.h"

namespace korvani {

std::string Summarize(const std::vector<ArenaGameSetup>& setups,
                      const std::vector<ArenaGameResult>& results, double wall_seconds);

}  // namespace korvani

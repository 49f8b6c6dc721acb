#pragma once
// Plans a run of arena games: which seed and seating each game has.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/arena/arena_game.h"
#include "tools/arena/options.h"

namespace korvani {

// Game i (from 0) uses seed + i. With rotation, every four games seat each strength in every
// seat once, and every 24 games go through all the ways to seat them, so that in doubles each
// strength partners each other one.
ArenaGameSetup PlanGame(const ArenaOptions& options, int64_t index);

// The fixed, seeded games of the behaviour signature: every strength, both modes.
std::vector<ArenaGameSetup> SignatureGames();

// 64-bit FNV-1a of a text.
uint64_t Fnv1a(const std::string& text);

}  // namespace korvani

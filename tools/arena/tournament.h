#pragma once
// Plans and plays a run of arena games, in parallel, with results kept in game order.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/arena/arena_game.h"
#include "tools/arena/options.h"

namespace korvani {

// Game i (from 0) uses seed + i. With rotation, every four games seat each strength in every
// seat once, and every 24 games go through all the ways to seat them, so that in doubles each
// strength partners each other one.
std::vector<ArenaGameSetup> PlanGames(const ArenaOptions& options);

// The fixed, seeded games of the behaviour signature: every strength, both modes.
std::vector<ArenaGameSetup> SignatureGames();

// Plays the games on `jobs` threads; results[i] belongs to setups[i] whatever the thread count.
std::vector<ArenaGameResult> PlayArenaGames(const std::vector<ArenaGameSetup>& setups, int jobs);

// 64-bit FNV-1a of a text.
uint64_t Fnv1a(const std::string& text);

}  // namespace korvani

#pragma once
// The match fields of a Game (everything after its per-level tables) as one value: saved before
// a move is played in place with the turn rule after it, and put back to take both back, where a
// copy of the whole match would cost more than the move (perft).

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "game/game.h"

namespace korvani {

struct MatchFields {
  static_assert(std::is_trivially_copyable_v<Game> && std::is_standard_layout_v<Game>);
  // The match fields follow the per-level tables, to the end of the Game.
  static constexpr std::size_t kOffset = offsetof(Game, GameState);
  static constexpr std::size_t kSize = sizeof(Game) - kOffset;
  unsigned char bytes[kSize];
};

inline MatchFields SaveMatchFields(const Game& game) {
  MatchFields saved;
  std::memcpy(saved.bytes, reinterpret_cast<const unsigned char*>(&game) + MatchFields::kOffset,
              MatchFields::kSize);
  return saved;
}

// Puts the saved match fields back, but for what is known of the levels' derived state, which
// describes the levels as they are now and stays; when MatedBy changes back, which hands pieces
// back, no level's OwnerMap is known to match any more.
inline void RestoreMatchFields(Game& game, const MatchFields& saved) {
  const LevelFlags current = game.OwnerMapCurrent;
  Seat mated_by[kSeatIndices];
  std::memcpy(mated_by, game.MatedBy, sizeof mated_by);
  std::memcpy(reinterpret_cast<unsigned char*>(&game) + MatchFields::kOffset, saved.bytes,
              MatchFields::kSize);
  game.OwnerMapCurrent = current;
  if (std::memcmp(mated_by, game.MatedBy, sizeof mated_by) != 0) ForgetOwnerMaps(game);
}

}  // namespace korvani

#pragma once
// Everything one match needs: the Board levels, the per-level maps and the match fields.
//
// There are no globals: tests, the arena and its parallel games each own their Game.

#include <cstdint>

#include "game/derived_state.h"
#include "game/player_type.h"
#include "game/position.h"
#include "game/random.h"
#include "game/seat.h"
#include "game/square.h"

namespace korvani {

// The match's state: 0 start-up, 10 setup, 20 + the seat to move, 30 over (finished or
// stopped). Stored as a signed byte.
enum GameState : int8_t {
  kStateStartUp = 0,
  kStateSetup = 10,
  kStatePlaying = 20,
  kStateOver = 30,
};

// The state in which the seat is to move.
constexpr GameState TurnState(Seat seat) {
  return static_cast<GameState>(int{kStatePlaying} + seat);
}

// Singles, every seat for itself, or doubles, seats 1 and 3 against 2 and 4.
enum GameMode : int8_t {
  kSingles = 1,
  kDoubles = 2,
};

// The size of an array indexed by place 1st..4th, index 0 unused: a place for every seat.
inline constexpr int kPlaceIndices = kSeats + 1;

// One flag per Board level, read like an array.
struct LevelFlags {
  uint16_t bits = 0;
  static_assert(kLevels <= 16);

  bool operator[](int level) const { return (bits >> level) & 1U; }
  void Set(int level, bool on) {
    bits = static_cast<uint16_t>(on ? bits | (1U << level) : bits & ~(1U << level));
  }
  void ClearAll() { bits = 0; }
};

struct Game {
  // Level 0 the set-up, level 1 the live game, 2..10 working copies. (The match fields follow
  // the per-level tables: game/match_fields.h takes them as one value.)
  Position Board[kLevels];
  // Per-level maps; level L describes Board level L, level 0 of each stays all zero.
  // OwnerMap and Derived are kept current move by move (game/derived_state.h says how).
  Position OwnerMap[kLevels];
  DerivedState Derived[kLevels];
  SquareMap MoveTargets[kLevels];
  SquareMap OwnAttackCount[kLevels];
  SquareMap EnemyAttackCount[kLevels];

  // Match fields, signed bytes as the rules keep them; per-seat arrays are indexed 1..4.
  // (The field names repeat the type names, so the types are named in full.)
  korvani::GameState GameState = kStateStartUp;
  korvani::GameMode GameMode = {};
  Seat Mover = kNoSeat;
  int8_t ClickPhase = 0;
  // The move being entered or chosen: the human's choice of piece or hand kind and its
  // destination, or the computer's best candidate.
  Move ChosenMove;
  int8_t ComputerReady = 0;
  korvani::PlayerType PlayerType[kSeatIndices] = {};
  Seat MatedBy[kSeatIndices] = {};
  Seat Standing[kPlaceIndices] = {};

  // Whether OwnerMap[L] and Derived[L] are what BuildOwnerMap would make of Board[L] under the
  // live MatedBy. BuildOwnerMap sets it, CopyLevel carries it, every move keeps it (PlayInPlace
  // and TakeBack, which ApplyMove and PlayOnNextLevel call), and whatever else writes a level
  // clears it (MarkLevelChanged; ForgetOwnerMaps when MatedBy changes), so the state is current
  // or known stale, never silently stale. One bit a level, in the bytes the match fields leave
  // before the generator.
  LevelFlags OwnerMapCurrent;

  Random random;

  // Every table starts zero, as at process start.
  Game();
  explicit Game(uint64_t seed);

  bool InPlay() const { return GameState > kStatePlaying && GameState <= kStatePlaying + kSeats; }
  Seat SeatToMove() const { return static_cast<Seat>(GameState - kStatePlaying); }
  // Over by the stop button (or the arena's ply cap): the match ended where it stood, and no
  // places were given. A match played to its end has all four.
  bool Stopped() const { return GameState == kStateOver && Standing[3] == kNoSeat; }
  // Over with its places: the match was played to its end.
  bool Finished() const { return GameState == kStateOver && Standing[3] != kNoSeat; }
};

// The seat after `seat` clockwise that is still in play: once more past a mated seat (during
// play at most one seat is out).
Seat NextSeatInPlay(const Game& game, Seat seat);

// The seat before `seat` clockwise that is still in play: one further step back past a mated
// seat.
Seat PreviousSeatInPlay(const Game& game, Seat seat);

// Copies level `from` to level `to` whole: the Board, and its OwnerMap and Derived state with
// what is known of them, so a current state stays current on the copy.
void CopyLevel(Game& game, int from, int to);

// For code that writes Board[level] cell by cell: its OwnerMap is no longer known to match.
inline void MarkLevelChanged(Game& game, int level) { game.OwnerMapCurrent.Set(level, false); }

// After MatedBy changes, which hands pieces over: no level's OwnerMap is known to match.
void ForgetOwnerMaps(Game& game);

}  // namespace korvani

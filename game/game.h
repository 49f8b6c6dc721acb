#pragma once
// Everything one match needs: the Board levels, the per-level maps and the match fields.
//
// There are no globals: tests, the arena and its parallel games each own their Game.

#include <cstdint>

#include "game/position.h"
#include "game/random.h"

namespace korvani {

// GameState values: 10 setup, 20 + seat to move, 30 over (finished or stopped).
inline constexpr int kStateStartUp = 0;
inline constexpr int kStateSetup = 10;
inline constexpr int kStatePlaying = 20;
inline constexpr int kStateOver = 30;

inline constexpr int kSingles = 1;
inline constexpr int kDoubles = 2;

inline constexpr int kHuman = 1;

// OwnerMap value of a FallenKing, which nobody controls.
inline constexpr int kNoOwner = 5;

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
  // Level 0 the set-up, level 1 the live game, 2..10 working copies.
  Position Board[kLevels];
  // Per-level maps; level L describes Board level L, level 0 of each stays all zero.
  Position OwnerMap[kLevels];
  SquareMap MoveTargets[kLevels];
  SquareMap KingZone[kLevels];
  SquareMap OwnAttackCount[kLevels];
  SquareMap EnemyAttackCount[kLevels];

  // Match fields, signed bytes as the rules keep them; per-seat arrays are indexed 1..4.
  int8_t GameState = 0;
  int8_t GameMode = 0;
  int8_t Mover = 0;
  int8_t ClickPhase = 0;
  int8_t MoveFromX = 0;
  int8_t MoveFromY = 0;
  int8_t MoveToX = 0;
  int8_t MoveToY = 0;
  int8_t MovePromote = 0;
  int8_t ComputerReady = 0;
  int8_t PlayerType[5] = {};
  int8_t MatedBy[5] = {};
  int8_t Standing[5] = {};

  // Whether OwnerMap[L] is what BuildOwnerMap would make of Board[L] under the live MatedBy.
  // BuildOwnerMap sets it, CopyLevel and PlayOnNextLevel carry it, and whatever else writes a
  // level clears it (ApplyMove, MarkLevelChanged; ForgetOwnerMaps when MatedBy changes), so a
  // map is current or known stale, never silently stale. One bit a level, in the bytes the
  // match fields leave before the generator, so a Game is no larger than before.
  LevelFlags OwnerMapCurrent;

  Random random;

  // Every table starts zero, as at process start.
  Game();
  explicit Game(uint64_t seed);

  bool InPlay() const { return GameState > kStatePlaying && GameState <= kStatePlaying + 4; }
  int SeatToMove() const { return GameState - kStatePlaying; }
};

// Copies level `from` to level `to` whole: the Board, and its OwnerMap with what is known of
// it, so a current map stays current on the copy.
void CopyLevel(Game& game, int from, int to);

// For code that writes Board[level] cell by cell: its OwnerMap is no longer known to match.
inline void MarkLevelChanged(Game& game, int level) { game.OwnerMapCurrent.Set(level, false); }

// After MatedBy changes, which hands pieces over: no level's OwnerMap is known to match.
void ForgetOwnerMaps(Game& game);

}  // namespace korvani

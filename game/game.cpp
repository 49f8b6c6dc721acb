/*
 * Zeroes a new Game's tables, steps round the seats past a mated one, and copies levels.
 * OwnerMapCurrent ties these together: it tells which levels' OwnerMap and Derived can be relied
 * on, and a copy passes that knowledge on with the data.
 */
#include "game/game.h"

#include <cstring>

namespace korvani {

namespace {

void ZeroTables(Game& game) {
  std::memset(game.Board, 0, sizeof game.Board);
  std::memset(game.OwnerMap, 0, sizeof game.OwnerMap);
  for (DerivedState& derived : game.Derived) derived = DerivedState{};
  std::memset(game.MoveTargets, 0, sizeof game.MoveTargets);
  std::memset(game.OwnAttackCount, 0, sizeof game.OwnAttackCount);
  std::memset(game.EnemyAttackCount, 0, sizeof game.EnemyAttackCount);
  ForgetOwnerMaps(game);
}

}  // namespace

Game::Game() { ZeroTables(*this); }

Game::Game(uint64_t seed) : random(seed) { ZeroTables(*this); }

Seat NextSeatInPlay(const Game& game, Seat seat) {
  Seat next = NextSeat(seat);
  // One skip, not a loop: with two neighbouring seats mated this would return a mated one.
  if (game.MatedBy[next] != kNoSeat) next = NextSeat(next);
  return next;
}

Seat PreviousSeatInPlay(const Game& game, Seat seat) {
  Seat previous = PreviousSeat(seat);
  if (game.MatedBy[previous] != kNoSeat) previous = PreviousSeat(previous);
  return previous;
}

void CopyLevel(Game& game, int from, int to) {
  KORVANI_EXPECTS(from >= 0 && from < kLevels && to >= 1 && to < kLevels);
  game.Board[to].CopyFrom(game.Board[from]);
  game.OwnerMapCurrent.Set(to, game.OwnerMapCurrent[from]);
  // A stale source leaves the target's old maps in place; the flag copied above already marks them
  // stale.
  if (game.OwnerMapCurrent[from]) {
    game.OwnerMap[to].CopyFrom(game.OwnerMap[from]);
    game.Derived[to] = game.Derived[from];
  }
}

void ForgetOwnerMaps(Game& game) { game.OwnerMapCurrent.ClearAll(); }

}  // namespace korvani

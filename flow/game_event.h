#pragma once
// What happened in a match, as the flow tells its host: the first seat drawn, a move or drop
// with what it captured, a check, a mate and its hand-over, a pass and why, the stop and the
// end. The game record (棋譜) is written from these; reporting them decides nothing.

#include <array>
#include <cstdint>
#include <variant>

#include "flow/pass_reason.h"
#include "game/game.h"
#include "game/piece.h"

namespace korvani {

// A hand's counts by kind 1..5; index 0 unused.
using HandCounts = std::array<int8_t, kHandKinds + 1>;

// The match has begun: the seat drawn to move first, the mode, who plays each seat (1..4).
struct GameStarted {
  Seat first = kNoSeat;
  GameMode mode = kSingles;
  std::array<PlayerType, kSeatIndices> players{};

  friend constexpr bool operator==(const GameStarted&, const GameStarted&) = default;
};

// A move or drop has gone live. `piece` is the moving piece's code before the move (for a
// drop, the code it takes on the board), `promotion` its PromotionOption (kCannotPromote for a
// drop), `captured` the code taken off the destination (0 for none) and `captured_from` the
// seat that controlled it.
struct MoveMade {
  Seat mover = kNoSeat;
  Move move;
  int8_t piece = 0;
  int8_t promotion = 0;
  int8_t captured = 0;
  Seat captured_from = kNoSeat;

  friend constexpr bool operator==(const MoveMade&, const MoveMade&) = default;
};

// After a move the seat is in check and not mated.
struct CheckGiven {
  Seat seat = kNoSeat;

  friend constexpr bool operator==(const CheckGiven&, const CheckGiven&) = default;
};

// The victim is mated: its King lies face down, and its hand (the counts of kinds 1..5 it held)
// and its pieces on the board now belong to the mater.
struct SeatMated {
  Seat victim = kNoSeat;
  Seat mater = kNoSeat;
  HandCounts hand{};

  friend constexpr bool operator==(const SeatMated&, const SeatMated&) = default;
};

// The seat to move passes its turn.
struct TurnPassed {
  Seat seat = kNoSeat;
  PassReason reason = PassReason::NoMoveAtAll;

  friend constexpr bool operator==(const TurnPassed&, const TurnPassed&) = default;
};

// 中断: the match ends where it stands, without places.
struct GameStopped {
  friend constexpr bool operator==(const GameStopped&, const GameStopped&) = default;
};

// The match is over: Standing[1..4] in the mode's terms (singles places 1st to 4th; doubles the
// winning pair, then the losing pair).
struct GameFinished {
  GameMode mode = kSingles;
  std::array<Seat, kPlaceIndices> standing{};

  friend constexpr bool operator==(const GameFinished&, const GameFinished&) = default;
};

// 新規: the board is set up again for the next match.
struct BoardReset {
  friend constexpr bool operator==(const BoardReset&, const BoardReset&) = default;
};

using GameEvent = std::variant<GameStarted, MoveMade, CheckGiven, SeatMated, TurnPassed,
                               GameStopped, GameFinished, BoardReset>;

// The move as it is about to be made by `mover` on Board[level], which still holds the position
// before it.
MoveMade DescribeMove(const Game& game, int level, Seat mover, Move move);

}  // namespace korvani

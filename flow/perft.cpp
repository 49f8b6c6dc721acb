#include "flow/perft.h"

#include <memory>

#include "flow/acceptable_moves.h"
#include "flow/silent_host.h"
#include "flow/turns.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/player_type.h"
#include "game/seat.h"

namespace korvani {

PerftCounts& PerftCounts::operator+=(const PerftCounts& other) {
  nodes += other.nodes;
  captures += other.captures;
  promotions += other.promotions;
  drops += other.drops;
  checks += other.checks;
  mates += other.mates;
  ends += other.ends;
  passes += other.passes;
  return *this;
}

namespace {

// The number of seats mated in `after` that were still in play in `before`.
int NewlyMated(const Game& before, const Game& after) {
  int count = 0;
  for (const Seat seat : kAllSeats) {
    if (before.MatedBy[seat] == kNoSeat && after.MatedBy[seat] != kNoSeat) ++count;
  }
  return count;
}

// A count under way: a game per ply, games[p] holding the position after p plies, each child
// played on a copy of its parent's match (its scratch levels are written before they are read).
class PerftWalk {
 public:
  PerftWalk(const Game& start, int depth) : games_(std::make_unique<Game[]>(depth + 1)) {
    for (int ply = 0; ply <= depth; ++ply) {
      games_[ply] = start;
      // The flow passes a person without an acceptable move by itself, inside the turn that
      // begins; perft makes every pass a ply of its own. So its games seat computers, whose
      // turns the flow leaves to them: what is counted is what the move entry accepts, and the
      // player types change nothing else in the rules.
      for (const Seat seat : kAllSeats) games_[ply].PlayerType[seat] = kPinkPlayer;
    }
  }

  // The sequences of `left` plies (1 or more) from the position in games[ply].
  PerftCounts Below(int ply, int left, const PerftDivide* divide) {
    Game& game = games_[ply];
    PerftCounts counts;
    if (!game.InPlay()) return counts;
    const Seat seat = game.SeatToMove();
    // Every move the move entry accepts, each a child.
    const AcceptableMoves moves(game, seat);
    for (const Move move : moves) {
      const PerftCounts below = AfterMove(ply, left, seat, move);
      if (divide != nullptr) (*divide)(PerftPly{false, move}, below);
      counts += below;
    }
    // A seat with no acceptable move passes.
    if (moves.empty()) {
      const PerftCounts below = AfterPass(ply, left);
      if (divide != nullptr) (*divide)(PerftPly{true, Move()}, below);
      counts += below;
    }
    return counts;
  }

 private:
  // The accepted move goes live in the next game, and the turn steps on.
  PerftCounts AfterMove(int ply, int left, Seat seat, Move move) {
    const Game& game = games_[ply];
    Game& child = games_[ply + 1];
    CopyMatch(child, game);
    ApplyMove(child, 1, seat, move);
    child.ChosenMove = move;
    AdvanceTurn(child, host_);
    if (left > 1) return Below(ply + 1, left - 1, nullptr);
    PerftCounts last;
    last.nodes = 1;
    last.captures = game.Board[1].at(move.to) != 0;
    last.promotions = move.promote == 1;
    last.drops = move.IsDrop();
    last.mates = NewlyMated(game, child);
    last.ends = !child.InPlay();
    last.checks = child.InPlay() && InCheck(child, 1, child.SeatToMove());
    return last;
  }

  // The pass: the turn goes to the next seat in play, as a computer seat's pass does.
  PerftCounts AfterPass(int ply, int left) {
    Game& child = games_[ply + 1];
    CopyMatch(child, games_[ply]);
    PassTurn(child, host_);
    if (left > 1) return Below(ply + 1, left - 1, nullptr);
    PerftCounts last;
    last.nodes = 1;
    last.passes = 1;
    return last;
  }

  std::unique_ptr<Game[]> games_;
  SilentHost host_;  // perft plays the flow without a surface: nothing is drawn or asked
};

}  // namespace

PerftCounts Perft(const Game& start, int depth, const PerftDivide& divide) {
  KORVANI_EXPECTS(depth >= 0);
  if (depth == 0) {
    PerftCounts one;
    one.nodes = 1;
    return one;
  }
  PerftWalk walk(start, depth);
  return walk.Below(0, depth, divide ? &divide : nullptr);
}

}  // namespace korvani

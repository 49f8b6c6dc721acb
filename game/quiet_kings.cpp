#include "game/quiet_kings.h"

#include "game/attack.h"
#include "game/check.h"
#include "game/check_info.h"
#include "game/movement.h"
#include "game/piece.h"

namespace korvani {

bool QuietNotesHold(const Game& game, int level, uint8_t quiet) {
  for (const Seat seat : kAllSeats) {
    if (((quiet >> seat) & 1) != 0 && KingAttacked(game, level, seat)) return false;
  }
  return true;
}

QuietKings FindQuietKings(Game& game, int level, Seat mover) {
  QuietKings quiet;
  quiet.mover = mover;
  const DerivedState& derived = game.Derived[level];
  for (const Seat seat : kAllSeats) {
    if (InCheck(game, level, seat)) continue;
    quiet.seats = static_cast<uint8_t>(quiet.seats | (1U << seat));
    const int king = derived.king[seat];
    if (king < 0) {
      quiet.kingless = static_cast<uint8_t>(quiet.kingless | (1U << seat));
      continue;
    }
    const LinesThrough& lines = CheckInfoOf(game, level, seat).lines;
    quiet.king[seat] = static_cast<int8_t>(king);
    quiet.lines[seat] = lines;
    quiet.openings |= lines.blockers;
    if (seat == mover) continue;  // the mover's own pieces never attack its King
    quiet.near_others |= kSquareSets.neighbours[king];
    quiet.lines_of_others |= kSquareSets.lines[king];
    // Only the kinds the mover holds can be dropped.
    for (int kind = Pawn; kind <= Gold; ++kind) {
      if (game.Board[level].at(Square::Hand(mover, kind)) <= 0) continue;
      quiet.drop_checks[kind] |= CheckSquares(lines, PieceCode(Facing(mover), kind), king);
    }
  }
  return quiet;
}

uint8_t QuietKingsNear(const QuietKings& quiet, const Position& before, Move move) {
  const int8_t* board = before.cell;
  const int to = SquareMapIndex(move.to.x, move.to.y);
  // A seat whose King the move moves, drops or takes may find another King afterwards: it is
  // not noted. For every other seat a King moved or dropped is a piece like any other.
  uint8_t changed_kings =
      static_cast<uint8_t>(1U << kCodeTraits.of[board[kSquareSets.cell[to]]].king_of);
  // Seats with no King stay without one, unless one is dropped or moved in.
  uint8_t untouched = quiet.kingless;
  const int moved = move.IsDrop() ? 0 : int{board[PositionIndex(move.from.x, move.from.y)]};
  const int arriving = ArrivingCode(moved, quiet.mover, move);
  if (move.IsDrop()) {
    if (!quiet.drop_checks[move.from.HandKind()].Has(to)) untouched = quiet.seats;
  } else {
    const int from = SquareMapIndex(move.from.x, move.from.y);
    changed_kings = static_cast<uint8_t>(changed_kings | (1U << kCodeTraits.of[moved].king_of));
    if (!quiet.openings.Has(from) && !quiet.near_others.Has(to) &&
        (!kCodeTraits.of[arriving].slides || !quiet.lines_of_others.Has(to))) {
      untouched = quiet.seats;
    }
  }
  changed_kings = static_cast<uint8_t>(changed_kings | (1U << kCodeTraits.of[arriving].king_of));
  // Bit 0 stands for no King at all.
  changed_kings = static_cast<uint8_t>(changed_kings & ~1U);
  untouched = static_cast<uint8_t>(untouched & ~changed_kings);
  const uint8_t asked = static_cast<uint8_t>(quiet.seats & ~changed_kings);
  // Near a quiet King the move is asked about each.
  for (const Seat seat : kAllSeats) {
    if ((untouched & asked) == asked) break;
    if (((asked >> seat) & 1) == 0 || ((untouched >> seat) & 1) != 0) continue;
    const int king = quiet.king[seat];
    const LinesThrough& lines = quiet.lines[seat];
    const bool may_be_attacked = seat == quiet.mover
                                     ? !move.IsDrop() && lines.blockers.Has(IndexOf(move.from))
                                     : MayReachAfter(lines, king, move, arriving);
    if (!may_be_attacked) untouched = static_cast<uint8_t>(untouched | (1U << seat));
  }
  return untouched;
}

}  // namespace korvani

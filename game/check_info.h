#pragma once
// Check information: what every "is it check after this move?" question about a seat's King
// needs, worked out once per position and kept with the level's derived state (CheckInfo, in
// game/derived_state.h): the pieces that give check, the pieces that stand alone between the King
// and a Rook or Dragon, and the King's lines. The questions are then asked of it in a few bit
// tests: where a dropped piece gives check, whether a move of another seat may attack the King,
// where an answer to a check must land, whether a move of the seat's own uncovers its King.
//
// Every attack comes from one of a square's eight neighbours or along one of its four lines (only
// Rooks and Dragons slide, and only along lines, game/rays.h), so a move can attack a square only
// by the piece that arrives, or by the line it opens where it leaves.

#include "game/attack.h"
#include "game/bitboard.h"
#include "game/derived_state.h"
#include "game/game.h"
#include "game/rays.h"
#include "game/square.h"

namespace korvani {

// The lines through square index `square` for the seat, over `occupied`: the level's pieces, or
// fewer when one is taken as lifted.
LinesThrough LinesOf(const DerivedState& derived, Seat seat, int square, Bitboard occupied);

// The squares of all the pieces that reach square index `square` against the seat, on a level
// whose derived state is current: those that make Attacked (game/attack.h) true.
Bitboard Attackers(const Game& game, int level, Seat seat, int square);

// The seat's check information on a level whose derived state is current, made afresh.
CheckInfo MakeCheckInfo(const Game& game, int level, Seat seat);

// The same, kept with the level's derived state: made when first asked, then read from there
// until a move is played or taken back on the level. With the checks built in, what is read is
// compared with a fresh one. A caller that plays moves on the level while it uses the information
// keeps a copy.
inline const CheckInfo& CheckInfoOf(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  DerivedState& derived = game.Derived[level];
  const auto bit = static_cast<uint8_t>(1U << seat);
  if ((derived.check_info_known & bit) == 0) {
    derived.check_info[seat] = MakeCheckInfo(game, level, seat);
    derived.check_info_known = static_cast<uint8_t>(derived.check_info_known | bit);
  }
  KORVANI_EXPECTS(derived.check_info[seat] == MakeCheckInfo(game, level, seat));
  return derived.check_info[seat];
}

// The squares from which a piece of `code` reaches square index `square`, whose lines are
// `lines`: next to it with a step or slide of its pattern towards it, and for a Rook or Dragon the
// lines' reach. The empty ones are where a drop of the code gives check to a King there.
inline Bitboard CheckSquares(const LinesThrough& lines, int code, int square) {
  // The neighbours a step of the code reaches the square from are those a step of the turned code
  // reaches from the square; a Rook's or Dragon's first square along a line is in the lines' reach.
  const Bitboard steps = kStepReach.of[TurnedHalfway(code)][square];
  return kCodeTraits.of[code].slides ? steps | lines.reach : steps;
}

// For square index `square`, which no piece of another owner than the seat reaches: whether a
// piece of another owner may reach it after a move not yet played that is made by none of the
// seat's pieces and does not land on it, leaving `arriving` on its target. Only two things can:
// the piece that arrives, by a step of its pattern towards the square or as a Rook or Dragon on
// its lines with nothing left between; and a line opened where the piece left, when it was one of
// the blockers. `lines_of()` gives the square's lines for the seat, and is asked only for a move
// that leaves one of them or slides onto one. A false answer is certain.
template <typename LinesOfSquare>
bool MayReachAfter(int square, Move move, int arriving, LinesOfSquare&& lines_of) {
  const int to = IndexOf(move.to);
  if (kSquareSets.neighbours[square].Has(to) &&
      ((kReachBack.of[arriving] >> (to - square - kSquareMapStep[0])) & 1) != 0) {
    return true;
  }
  const Bitboard lines = kSquareSets.lines[square];
  const bool leaves_a_line = !move.IsDrop() && lines.Has(IndexOf(move.from));
  const bool slides_onto_a_line = kCodeTraits.of[arriving].slides && lines.Has(to);
  if (!leaves_a_line && !slides_onto_a_line) return false;
  const LinesThrough& through = lines_of();
  return (leaves_a_line && through.blockers.Has(IndexOf(move.from))) ||
         (slides_onto_a_line && through.reach.Has(to));
}
inline bool MayReachAfter(const LinesThrough& lines, int square, Move move, int arriving) {
  return MayReachAfter(square, move, arriving, [&]() -> const LinesThrough& { return lines; });
}

// The squares where a move of the seat that leaves its King on square index `king` can end a
// check there: the one piece giving it and the squares in between, none when two pieces give it,
// every square when none does; and `kings`, the squares holding one of the seat's King codes,
// whose capture would change the King the rules' scan finds.
Bitboard CheckAnswers(const CheckInfo& info, int king, Bitboard kings);

// Whether a move of the seat's own piece from square index `from` to `to`, which leaves its King
// on `king` where it stands and lands among the check's answers, leaves the King attacked: only
// when the piece was a blocker and leaves the line it closed, neither staying on it between the
// King and the piece beyond nor taking that piece.
bool UncoversKing(const DerivedState& derived, const CheckInfo& info, int king, int from, int to);

}  // namespace korvani

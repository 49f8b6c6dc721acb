#pragma once
// The Kings that are not attacked on a level, with what a move of one seat must touch to attack
// one of them, so that after each of many moves from that level the checks the move cannot have
// given are known without an attack test. The search notes them on the level of each candidate.

#include <cstdint>

#include "game/bitboard.h"
#include "game/derived_state.h"
#include "game/game.h"
#include "game/movement.h"

namespace korvani {

struct QuietKings {
  Seat mover = kNoSeat;
  // Bit s: seat s's King is not attacked on the level; in `kingless` the seats that have none.
  uint8_t seats = 0;
  uint8_t kingless = 0;
  // Where a drop of each kind by the mover attacks one of those Kings: next to it with a step of
  // the dropped piece's pattern towards it, or, a Rook, on its line with nothing between.
  Bitboard drop_checks[Gold + 1];
  // Where a board move of the mover may attack one of them: leaving one of `openings` (the
  // blockers of such a King's check information, each the one piece between it and a Rook or
  // Dragon of another owner than the King's), or arriving next to the King of another seat, or a
  // Rook or Dragon arriving on its lines.
  Bitboard openings;
  Bitboard near_others;
  Bitboard lines_of_others;
  // [1..4] the square of each quiet King and the lines through it (its check information's), for
  // the moves that come near one.
  int8_t king[kSeats + 1] = {-1, -1, -1, -1, -1};
  LinesThrough lines[kSeats + 1];
};

// Whether no King of the seats in `quiet` is attacked on the level: the checking builds'
// comparison of the notes with the attack test.
bool QuietNotesHold(const Game& game, int level, uint8_t quiet);

// The quiet Kings of `level`, whose derived state must be current, for moves of `mover`.
QuietKings FindQuietKings(Game& game, int level, Seat mover);

// The quiet Kings of level `before` that the mover's `move`, not yet played there, cannot attack:
// after it they are still not attacked. A seat whose King the move moves, drops or takes may find
// another King afterwards, so it is not among them. Asked of level `before` alone, so a caller
// may know before playing the move that it leaves every seat out of check (kEverySeatBits).
uint8_t QuietKingsNear(const QuietKings& quiet, const Position& before, Move move);
// Whether a drop of the kind onto square index `to` is far from every quiet King: it attacks none
// (a drop only adds a piece, which attacks only where it steps or slides) and moves no King.
inline bool DropFarFromQuietKings(const QuietKings& quiet, int kind, int to) {
  return kind != King && !quiet.drop_checks[kind].Has(to);
}
inline uint8_t UntouchedQuietKings(const QuietKings& quiet, const Position& before, Move move) {
  const int to = IndexOf(move.to);
  // Most candidates are drops of a piece other than a King far from every quiet King.
  if (move.IsDrop()) {
    return DropFarFromQuietKings(quiet, move.from.HandKind(), to)
               ? quiet.seats
               : QuietKingsNear(quiet, before, move);
  }
  // Most board moves, too, neither move nor take a King, leave no opening, land next to no King
  // of another seat nor slide onto its lines.
  const int from = IndexOf(move.from);
  const int moved = before.cell[kSquareSets.cell[from]];
  const int taken = before.cell[kSquareSets.cell[to]];
  if ((kCodeTraits.of[moved].king_of | kCodeTraits.of[taken].king_of) == kNoSeat &&
      !quiet.openings.Has(from) && !quiet.near_others.Has(to) &&
      !(kCodeTraits.of[ArrivingCode(moved, quiet.mover, move)].slides &&
        quiet.lines_of_others.Has(to))) {
    KORVANI_EXPECTS(QuietKingsNear(quiet, before, move) == quiet.seats);
    return quiet.seats;
  }
  return QuietKingsNear(quiet, before, move);
}

// Notes on level `after` that the seats of `untouched` are not in check there, so InCheck
// answers from the note. With the checks built in, every note is compared with the attack test.
inline void NoteUnattacked(Game& game, int after, uint8_t untouched) {
  KORVANI_EXPECTS(QuietNotesHold(game, after, untouched));
  DerivedState& derived = game.Derived[after];
  derived.checks_known = static_cast<uint8_t>(derived.checks_known | untouched);
  derived.checks = static_cast<uint8_t>(derived.checks & ~untouched);
}

// Notes on level `after`, which holds level `before` after the mover's `move`, that each quiet
// King the move cannot have attacked is still not attacked (UntouchedQuietKings).
inline void NoteQuietKings(Game& game, const QuietKings& quiet, int before, int after, Move move) {
  NoteUnattacked(game, after, UntouchedQuietKings(quiet, game.Board[before], move));
}

}  // namespace korvani

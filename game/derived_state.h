#pragma once
// What each Board level keeps derived from its cells, so that the rules and the computer players
// ask "who is where" in a few word operations instead of scanning the board.
//
// What is kept, per level L (Game::OwnerMap[L] and Game::Derived[L]):
//   - OwnerMap[L]: the controller of every cell (0 empty, 1..4 a seat, 5 a FallenKing; a hand
//     cell with a count maps to its row's seat), once mates have handed pieces over.
//   - owned[o]: the same map as one set of squares per owner; occupied, every board piece;
//     sliders, the Rooks and Dragons of every Facing, the only pieces that attack along a line.
//   - kings[s]: the squares holding seat s's upright King code. Nearly always one square; a seat
//     that took a King and dropped it has two. king[s] is the one the rules' scan finds (of the
//     columns holding one the last, the topmost there), -1 for none.
//   - material[s]: Material(s) of the evaluation, board pieces s controls at PieceValue and the
//     pieces in s's own hand at PieceValue + kHandBonus.
//   - checks_known and checks: for each seat, whether its King is known to be attacked on the
//     level as it stands, and if so whether it is. Not built: filled as InCheck answers and as
//     the search notes the checks a candidate cannot have given (game/quiet_kings.h).
//   - check_info: for each seat, the pieces giving check to its King, the pieces standing alone
//     between the King and a line attacker, and the King's lines (game/check_info.h). Not built:
//     made when first asked, as the checks are.
//
// Who keeps it current: BuildOwnerMap builds all of it from Board[L] and the live MatedBy, and
// sets the level's bit in Game::OwnerMapCurrent. CopyLevel carries a current level's state to the
// copy. Every move is played by PlayInPlace (game/movement.h; ApplyMove and PlayOnNextLevel bring
// a stale level up to date first and call it), which patches only what the move changes (its
// source, target and captured piece: bits flipped in the sets, material moved, the King looked
// for again when a King moved, arrived or was taken) and forgets what was known of the checks
// and the check information; TakeBack flips the same bits back and restores what was known of the
// checks (the check information is made again when asked). Everything else that writes a
// level (the hand-over of a mate, the fixtures) marks it stale with MarkLevelChanged, and a
// change of MatedBy, which moves pieces from one owner to another, marks every level stale
// (ForgetOwnerMaps). A stale level is rebuilt by the next RefreshOwnerMap, so the state is current
// or known stale, never silently stale.
//
// How it is checked: with KORVANI_CHECKS, RefreshOwnerMap compares a level taken as current with
// a fresh build (OwnerMapMatchesBoard compares all of the above but the checks and the check
// information), InCheck compares a check it reads from the level with the attack test,
// CheckInfoOf the check information it reads with a fresh one, and each shortcut that answers
// from the kept state without playing a move (the escape and mate probes, the quiet Kings' notes,
// a King's free steps, the computer players' scores of candidates they do not play and the probe
// answers they carry over from the live level, ai/search.h) is compared with playing it. The
// suites hold the same to random play move by move: the owner-map and derived-state suites after
// every PlayInPlace, TakeBack and PlayOnNextLevel, the attack, check-information, quiet-King and
// reach-set suites for every shortcut.
//
// Memory: one fixed DerivedState (488 bytes on x86-64, 240 of them the check information) per
// level; a Game is 10672 bytes there, 6192 before the sets were kept.

#include <cstdint>

#include "game/bitboard.h"
#include "game/piece.h"
#include "game/piece_value.h"
#include "game/seat.h"

namespace korvani {

// OwnerMap value of a FallenKing, which nobody controls.
inline constexpr int kNoOwner = 5;

// How the four lines through a square stand for a seat: the pieces that stand alone between the
// square and a Rook or Dragon of another owner than the seat (moving one opens that line onto the
// square: a pin, or a check uncovered), and the squares along the lines up to and including the
// first piece on each (from where a Rook or Dragon reaches the square, the first piece by taking
// it).
struct LinesThrough {
  Bitboard blockers;
  Bitboard reach;

  constexpr bool operator==(const LinesThrough&) const = default;
};

// What every question of check about a seat's King needs, worked out once per position: the
// pieces of other owners that reach the King (its checkers) and the King's lines. Empty for a seat
// without a King.
struct CheckInfo {
  Bitboard checkers;
  LinesThrough lines;

  constexpr bool operator==(const CheckInfo&) const = default;
};

struct DerivedState {
  // [1..4] the squares each seat controls, [kNoOwner] the FallenKings; [0] stays empty, so that
  // the owner of an empty square selects nothing.
  Bitboard owned[kNoOwner + 1];
  Bitboard occupied;
  Bitboard sliders;
  // [1..4]; [0] stays empty.
  Bitboard kings[kSeats + 1];
  // [1..4], indexed by owner like `owned`; [0] and [kNoOwner] stay 0.
  int32_t material[kNoOwner + 1];
  // [1..4] the square index of RulesKingIndex(kings[s]), -1 for none; [0] stays -1.
  int8_t king[kSeats + 1] = {-1, -1, -1, -1, -1};
  // Bit s of checks_known: whether bit s of checks says if seat s's King is attacked on the level
  // as it stands. Filled by whoever asks (InCheck) or knows (the search, from the live level's
  // checks and the candidate's move); a move forgets it all.
  uint8_t checks_known = 0;
  uint8_t checks = 0;
  // [1..4] the check information of each seat's King on the level as it stands, where bit s of
  // check_info_known says it is; made when first asked (CheckInfoOf, game/check_info.h). A move
  // and its take-back forget it all: the tries made within a move may have made it anew for their
  // own positions, so a caller that tries moves keeps a copy of what it needs.
  CheckInfo check_info[kSeats + 1];
  uint8_t check_info_known = 0;

  constexpr bool operator==(const DerivedState&) const = default;
};

// What the derived state and move making need to know of each board code: its value, whether it
// attacks along whole lines, whose upright King it is (0 for any other code), and the kind it
// enters a hand as when captured.
struct CodeTraits {
  int16_t value;
  bool slides;
  int8_t king_of;
  int8_t hand_kind;
};
struct CodeTraitsTable {
  CodeTraits of[40];
};
constexpr CodeTraitsTable DeriveCodeTraits() {
  CodeTraitsTable t{};
  for (int code = 1; code < 40; ++code) {
    const int kind = KindOf(code);
    if (kind == 0) continue;
    t.of[code].value = static_cast<int16_t>(PieceValue[kind]);
    t.of[code].slides = kind == Rook || kind == Dragon;
    t.of[code].king_of = static_cast<int8_t>(kind == King ? SeatOfFacing(FacingOf(code)) : kNoSeat);
    t.of[code].hand_kind = static_cast<int8_t>(HandKindOf(kind));
  }
  return t;
}
inline constexpr CodeTraitsTable kCodeTraits = DeriveCodeTraits();

// Records whether the seat's King is attacked on the level as it stands.
inline void NoteCheck(DerivedState& derived, Seat seat, bool attacked) {
  const auto bit = static_cast<uint8_t>(1U << seat);
  derived.checks_known = static_cast<uint8_t>(derived.checks_known | bit);
  derived.checks = static_cast<uint8_t>(attacked ? derived.checks | bit : derived.checks & ~bit);
}

// The square index of the King of a set the rules' scan finds (of the columns holding one the
// last, in that column the topmost), or -1 for an empty set.
inline int RulesKingIndex(Bitboard kings) {
  if (kings.Empty()) return -1;
  const int last_column = kings.Highest() / kBoardSize + 1;
  return (kings & kSquareSets.column[last_column]).Lowest();
}

}  // namespace korvani

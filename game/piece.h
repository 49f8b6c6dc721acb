#pragma once
// Piece kinds and the one-byte piece codes: Facing x 10 + kind, 0 for an empty square.

#include <cstdint>

namespace korvani {

enum PieceKind : int {
  Pawn = 1,
  Silver = 2,
  Rook = 3,
  King = 4,
  Gold = 5,
  PromotedPawn = 6,
  PromotedSilver = 7,
  Dragon = 8,
  FallenKing = 9,
};

// The kinds a hand can hold: Pawn .. Gold (a captured King among them).
inline constexpr int kHandKinds = Gold;

// Promotion and the fall of a King add this to the kind.
inline constexpr int kPromotionStep = 5;

constexpr int KindOf(int code) { return code % 10; }
constexpr int FacingOf(int code) { return code / 10; }
constexpr int PieceCode(int facing, int kind) { return facing * 10 + kind; }

// Only a Pawn, a Silver and a Rook promote (to PromotedPawn, PromotedSilver, Dragon).
constexpr bool CanPromote(int kind) { return kind == Pawn || kind == Silver || kind == Rook; }

// The kind a captured piece enters a hand as: promoted pieces return unpromoted.
constexpr int HandKindOf(int kind) { return kind > 5 ? kind - kPromotionStep : kind; }

// Codes that can stand on a board square: 0, 1..9, 11..19, 21..29, 31..39.
constexpr bool IsBoardCode(int code) {
  return code == 0 || (code >= 1 && code <= 39 && KindOf(code) != 0);
}

// The upright King of the seat's own Facing.
constexpr int KingCode(int seat) { return PieceCode(seat - 1, King); }

}  // namespace korvani

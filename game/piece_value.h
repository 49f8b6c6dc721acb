#pragma once
// What a piece is worth to the computer players, by PieceKind; a hand piece is worth 10 more.

namespace korvani {

// Indexed by PieceKind 1..9 (0 unused). A King counts nothing on the board, since losing it is
// scored by the mate terms, and a FallenKing belongs to nobody.
inline constexpr int PieceValue[10] = {0, 10, 50, 120, 0, 60, 70, 65, 160, 0};

// What one piece of a kind in hand adds: it can land anywhere, so it is worth a little more.
inline constexpr int kHandBonus = 10;

// What one piece of a kind 1..5 in hand is worth.
constexpr int HandPieceValue(int kind) { return PieceValue[kind] + kHandBonus; }

}  // namespace korvani

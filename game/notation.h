#pragma once
// The game's words for itself: a position in one line of text, a move in a compact form for
// machines and tests and in the Japanese form players read, and the names of seats and pieces.
// docs/notation.md describes every form with examples.

#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/square.h"

namespace korvani {

// Where reading a text stopped, and what was expected there.
struct NotationError {
  int column = 0;        // 1-based, in characters of the text
  std::string expected;  // e.g. "a seat 1..4 after the piece letter"

  // "column 12: expected a seat 1..4 after the piece letter"
  std::string Describe() const;
};

// The board and hands of Board[level] with the match's seat to move, mated seats and mode:
//   <board> <turn> <hands> <mated> <mode>
// e.g. the opening with the bottom seat to move:
//   ..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2.....P4G4/K2R2P2...P4R4K4/G2P2.....P4G4/
//   S2...P1...S4/...P1R1P1.../..S1G1K1G1S1.. 1 -/-/-/- - singles   (one line)
std::string PositionText(const Game& game, int level = 1);

// One square of the board as the position text writes it: "." empty, "S3" a Silver of the top
// seat's army, "+P1" a と金 of the bottom seat's, "+K2" the left seat's King face down.
std::string PieceText(int code);
std::optional<NotationError> ReadPiece(std::string_view text, int& code);

// The two parts of a position text that a Position alone holds: the board, and the four hands
// ("-/2PS/-/K").
std::string BoardText(const Position& board);
std::string HandsText(const Position& board);

// Reads a position written as PositionText writes it onto Board[level] and the match fields
// it names (GameState, GameMode, MatedBy and, during play, Standing[4] for the mated seat; the
// other places are cleared). PlayerType, ChosenMove and the other levels are left alone; every
// OwnerMap is marked stale. On bad text nothing is changed and the error says where and why.
std::optional<NotationError> ReadPosition(std::string_view text, Game& game, int level = 1);

// The compact form of a move: "57-56" (from column 5 row 7 to column 5 row 6, the game's own
// coordinates: x from the left, y from the top), "57-53+" promoting, "P*56" a Pawn dropped on
// (5, 6). Only promote = 1 promotes, so only it is written.
std::string MoveText(Move move);

// Reads a compact move; a drop comes from the hand of `mover`.
std::optional<NotationError> ReadMove(std::string_view text, Seat mover, Move& move);

// The Japanese form players read, as a shogi record writes it: the destination as seen from the
// bottom seat (column number from the right, full-width, then the row numeral from the top),
// the piece's short name as a record writes it, then 成, 不成 or 打 where they apply, and the
// origin in brackets as a KIF record gives it; "同　" replaces the destination when the move
// goes to the square of the move before (`previous_to`, x = 0 for none). `code` is the moving
// piece's code before the move (for a drop, its kind); `promotion` its PromotionOption.
//   "５六歩(57)", "同　銀(48)", "５三歩成(54)", "５三銀不成(44)", "４七龍(57)", "５五金打"
std::string JapaneseMoveText(int code, Move move, int promotion, Square previous_to = Square());

// The same, read off Board[level] before the move is applied there.
std::string JapaneseMoveText(const Game& game, int level, Move move, Square previous_to = Square());

// The seat's name as the messages give it: "下側", "左側", "上側", "右側".
std::string_view SideName(Seat seat);

// The label a piece kind 1..8 carries on the surface: "歩兵" .. "龍王"; "" for other kinds.
std::string_view PieceLabel(int kind);

// The short name a shogi record gives a piece kind 1..8: "歩", "銀", "飛", "王", "金", and
// promoted "と", "成銀", "龍"; "" for other kinds.
std::string_view RecordPieceName(int kind);

// A board square as a record writes it, seen from the bottom seat: the column from the right,
// full-width, then the row numeral from the top: "５七" for (5, 7).
std::string JapaneseSquareText(Square square);

// A count (0 or more) in full-width digits, as the record writes counts and places: "１２".
std::string JapaneseNumber(int number);

// Who plays a seat, as the help text names them: a person, or a computer by its face's colour:
// "プレイヤー", "桃色", "黄色", "黄緑", "青色".
std::string_view PlayerName(PlayerType type);

}  // namespace korvani

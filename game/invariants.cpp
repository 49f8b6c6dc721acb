/*
 * Tests a match rule by rule and returns the first fault as text. The cells of level 1 come first,
 * then the zeroed level 0 maps, the owner map and the places, and last the round trip through
 * text. The helpers that judge play and text return an empty string for no fault, and the Game
 * under test is only read.
 */
#include "game/invariants.h"

#include <memory>

#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"

namespace korvani {

namespace {

// Captures and hand-overs only move pieces between board and hands, so this sum holds throughout a
// match.
constexpr int kPiecesInPlay = 4 * 9;

bool AllZero(const int8_t* cells, int count) {
  for (int i = 0; i < count; ++i) {
    if (cells[i] != 0) return false;
  }
  return true;
}

std::string At(const std::string& what, int x, int y) {
  return what + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The faults that only play can show: the seat to move, the mated seats and the places.
std::string PlayFault(const Game& game) {
  // SeatToMove is GameState less 20, a usable index only for states 21 to 24, so other states
  // leave here.
  if (!game.InPlay()) return "";
  const int to_move = game.SeatToMove();
  if (game.MatedBy[to_move] != 0) return "the seat to move is mated";
  int mated = 0;
  int first_mated_missing = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    if (game.MatedBy[seat] == 0) continue;
    ++mated;
    // Meaningful for a single mated seat only; two or more are reported before this result is
    // read.
    if (game.Standing[4] != seat) first_mated_missing = seat;
  }
  if (game.GameMode == kDoubles && mated > 0) return "a seat is mated during doubles play";
  if (mated > 1) return "two seats are mated during singles play";
  if (mated == 1 && first_mated_missing != 0) return "Standing[4] is not the mated seat";
  if (mated == 0 && game.Standing[4] != 0) return "Standing[4] is set with no seat mated";
  return "";
}

// Whether the live position's text reads back as the very same position.
std::string ReadsBackAsItself(const Game& game) {
  const std::string text = PositionText(game);
  const auto copy = std::make_unique<Game>(game);
  // Reading writes into a Game, so it is given a copy and the match under test stays as it was.
  if (const auto error = ReadPosition(text, *copy))
    return "the position's text does not read back (" + error->Describe() + "): " + text;
  bool same = copy->Board[1] == game.Board[1] && copy->GameState == game.GameState &&
              copy->GameMode == game.GameMode && PositionText(*copy) == text;
  for (const Seat seat : kAllSeats) same = same && copy->MatedBy[seat] == game.MatedBy[seat];
  return same ? "" : "the position's text reads back as another position: " + text;
}

}  // namespace

std::string CheckInvariants(const Game& game) {
  const Position& live = game.Board[1];
  int pieces = 0;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const int code = live.at(x, y);
      if (!IsBoardCode(code)) return At("invalid piece code " + std::to_string(code), x, y);
      // A board cell counts as one piece whatever its code, while a hand cell below adds its
      // count.
      pieces += code != 0;
    }
    for (int y = kFirstHandRow; y <= kPositionRows; ++y) {
      const int count = live.at(x, y);
      if (count < 0) return At("negative hand count", x, y);
      if (x >= 6 && count != 0) return At("hand column 6..9 not empty", x, y);
      pieces += count;
    }
  }
  if (pieces != kPiecesInPlay) {
    return std::to_string(pieces) + " pieces on board and in hands, not 36";
  }
  if (!AllZero(game.OwnerMap[0].cell, Position::kCells) ||
      !AllZero(game.MoveTargets[0].cell, SquareMap::kCells) ||
      !AllZero(game.OwnAttackCount[0].cell, SquareMap::kCells) ||
      !AllZero(game.EnemyAttackCount[0].cell, SquareMap::kCells)) {
    return "level 0 of a map is not all zero";
  }
  // A stale map is no fault; only one flagged as current has to agree with the board.
  if (game.OwnerMapCurrent[1] && !OwnerMapMatchesBoard(game, 1)) {
    return "the live owner map is taken as current but does not match the board";
  }
  if (game.Finished()) {
    // A finished game ranks every seat once.
    int seen = 0;
    for (int place = 1; place <= 4; ++place) {
      const int seat = game.Standing[place];
      // The range test comes first, so the shift stays within bits 1 to 4. For places 3, 1, 3 the
      // mask is 8, then 10, and the second 3 finds bit 8 set.
      if (seat < 1 || seat > 4 || (seen & (1 << seat)))
        return "the final standing is not every seat once";
      seen |= 1 << seat;
    }
  }
  if (std::string fault = PlayFault(game); !fault.empty()) return fault;
  // A new Game has mode 0, neither singles nor doubles, and is passed without the text round trip.
  if (game.GameMode != kSingles && game.GameMode != kDoubles) return "";
  return ReadsBackAsItself(game);
}

}  // namespace korvani

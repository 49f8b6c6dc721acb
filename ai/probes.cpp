#include "ai/probes.h"

#include <cstdlib>

#include "ai/tries.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

bool CouldGiveCheck(const Game& game, int level, Square from, Square king) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  const int x = from.x;
  const int y = from.y;
  const int king_x = king.x;
  const int king_y = king.y;
  // Drops are always tried: a hand kind can land anywhere.
  if (from.IsHand()) return true;
  // A slider checks from afar.
  const int kind = KindOf(game.Board[level].at(x, y));
  if (kind == Rook || kind == Dragon) return true;
  // Close to the King, or on its column or row, from where a move may uncover a line.
  if (std::abs(king_x - x) <= 2 && std::abs(king_y - y) <= 2) return true;
  return x == king_x || y == king_y;
}

namespace {

// Whether the move, which leaves `code` on its target, can have put the King on `king` in check,
// for a King that was not in check before, that still stands there and whose owner neither moved
// nor lost a piece. Only two things change what reaches the King: the piece that arrived, by a
// step towards it or a slide along its row or column, and a line opened through the square the
// piece left. A false answer is certain; a true one is checked. Asked before the move is
// played, so a try it rules out costs nothing more.
bool MayHaveGivenCheck(int code, Move move, Square king) {
  const int x = move.from.x;
  const int y = move.from.y;
  const int to_x = move.to.x;
  const int to_y = move.to.y;
  const int king_x = king.x;
  const int king_y = king.y;
  const int dx = king_x - to_x;
  const int dy = king_y - to_y;
  if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && MovePattern(code, dx, dy) != 0) return true;
  const int kind = KindOf(code);
  if ((to_x == king_x || to_y == king_y) && (kind == Rook || kind == Dragon)) return true;
  return !move.IsDrop() && (x == king_x || y == king_y);
}

// The code a move leaves on its target, as ApplyMove writes it.
int ArrivingCode(const Position& board, Seat seat, Move move) {
  if (move.IsDrop()) return PieceCode(Facing(seat), move.from.HandKind());
  return board.at(move.from) + (move.promote == 1 ? kPromotionStep : 0);
}

// Whether the move changes a cell that holds or held `code`: the rules' scan for a King of that
// code finds the same square after any other move.
bool TouchesCode(const Position& board, Move move, int arriving, int code) {
  return (!move.IsDrop() && board.at(move.from) == code) || board.at(move.to) == code ||
         arriving == code;
}

}  // namespace

bool CanMateInOne(Game& game, int level, Attacker attacker_role, Victim victim_role) {
  const Seat attacker = attacker_role.seat;
  const Seat victim = victim_role.seat;
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMateInOne) && IsSeat(attacker) &&
                  IsSeat(victim));
  // The victim's king zone, and who owns what.
  const Square king = BuildKingZone(game, level, victim);
  RefreshOwnerMap(game, level);
  // Without an upright King the zone is empty, so no try could land in it.
  if (king.x == 0) return false;
  // Only moves that land in the victim's king zone are played out.
  const ZoneSquares zone = ListKingZone(king);
  const int trial = level + 1;
  const int victim_king = KingCode(victim);
  const int attacker_king = KingCode(attacker);
  const bool victim_was_quiet = game.MatedBy[victim] == kNoSeat && attacker != victim &&
                                !InCheckWithKingAt(game, level, victim, king);
  // The attacker's own King, found on the level once, when first asked.
  bool attacker_king_known = false;
  Square attacker_king_square;
  auto mates = [&](Move move) {
    const Position& board = game.Board[level];
    const int arriving = ArrivingCode(board, attacker, move);
    if (victim_was_quiet && board.at(move.to) != victim_king &&
        !MayHaveGivenCheck(arriving, move, king)) {
      return false;
    }
    const bool victim_king_moved = TouchesCode(board, move, arriving, victim_king);
    const bool attacker_king_moved = TouchesCode(board, move, arriving, attacker_king);
    const PlayedMove played = PlayInPlace(game, trial, attacker, move);
    // The victim's check is asked first: most tries give none, and every test here only
    // reads the trial level, so the order cannot change the answer.
    bool mated = victim_king_moved ? InCheck(game, trial, victim)
                                   : InCheckWithKingAt(game, trial, victim, king);
    if (mated) {
      if (!attacker_king_known) {
        int kx = 0;
        int ky = 0;
        if (FindKingSquare(board, attacker, kx, ky)) attacker_king_square = Square(kx, ky);
        attacker_king_known = true;
      }
      const bool attacker_in_check =
          attacker_king_moved ? InCheck(game, trial, attacker)
                              : InCheckWithKingAt(game, trial, attacker, attacker_king_square);
      mated = !attacker_in_check && !CanEscape(game, trial, victim);
    }
    TakeBack(game, played);
    return mated;
  };
  // Each try is played on the trial level and taken back there.
  CopyLevel(game, level, trial);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[level].at(x, y) != attacker) continue;
      const Square from(x, y);
      if (!CouldGiveCheck(game, level, from, king)) continue;
      if (AnyTry(game, level, from, &zone, mates)) return true;
    }
  }
  return false;
}

bool CheckForcesMate(Game& game, int level, Attacker attacker_role, Victim victim_role) {
  const Seat attacker = attacker_role.seat;
  const Seat victim = victim_role.seat;
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CheckForcesMate) && IsSeat(victim) &&
                  IsSeat(attacker));
  // Answers to a check land in the king zone.
  RefreshOwnerMap(game, level);
  const ZoneSquares zone = ListKingZone(BuildKingZone(game, level, victim));
  // The first reply that escapes and leaves no mate in one holds.
  const int trial = level + 1;
  auto holds = [&](Move move) {
    PlayOnNextLevel(game, level, victim, move);
    return !InCheck(game, trial, victim) &&
           !CanMateInOne(game, trial, Attacker(attacker), Victim(victim));
  };
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[level].at(x, y) != victim) continue;
      if (AnyTry(game, level, Square(x, y), &zone, holds)) return false;
    }
  }
  return true;
}

bool CanMatePreviousSeat(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMatePreviousSeat) && IsSeat(seat));
  // The copy keeps the level's maps as they were for the caller.
  CopyLevel(game, level, level + 1);
  return CanMateInOne(game, level + 1, Attacker(seat), Victim(PreviousSeatInPlay(game, seat)));
}

}  // namespace korvani

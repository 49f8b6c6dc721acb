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

// Whether the move, already played on `board`, can have put the King on `king` in check, for a
// King that was not in check before, that still stands there and whose owner neither moved nor
// lost a piece. Only two things change what reaches the King: the piece that arrived, by a step
// towards it or a slide along its row or column, and a line opened through the square the piece
// left. A false answer is certain; a true one is checked.
bool MayHaveGivenCheck(const Position& board, Move move, Square king) {
  const int x = move.from.x;
  const int y = move.from.y;
  const int to_x = move.to.x;
  const int to_y = move.to.y;
  const int king_x = king.x;
  const int king_y = king.y;
  const int code = board.at(to_x, to_y);
  const int dx = king_x - to_x;
  const int dy = king_y - to_y;
  if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && MovePattern(code, dx, dy) != 0) return true;
  const int kind = KindOf(code);
  if ((to_x == king_x || to_y == king_y) && (kind == Rook || kind == Dragon)) return true;
  return !move.IsDrop() && (x == king_x || y == king_y);
}

}  // namespace

bool CanMateInOne(Game& game, int level, Attacker attacker_role, Victim victim_role) {
  const Seat attacker = attacker_role.seat;
  const Seat victim = victim_role.seat;
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMateInOne) && IsSeat(attacker) &&
                  IsSeat(victim));
  // The victim's king zone, and who owns what.
  const Square king = BuildKingZone(game, level, victim);
  BuildOwnerMap(game, level);
  // Without an upright King the zone is empty, so no try could land in it.
  if (king.x == 0) return false;
  // Only moves that land in the victim's king zone are played out.
  const int trial = level + 1;
  const bool victim_was_quiet =
      game.MatedBy[victim] == kNoSeat && attacker != victim && !InCheck(game, level, victim);
  auto mates = [&](Move move) {
    const bool takes_a_king = game.Board[level].at(move.to) == KingCode(victim);
    game.Board[trial].CopyFrom(game.Board[level]);
    ApplyMove(game, trial, attacker, move);
    if (victim_was_quiet && !takes_a_king && !MayHaveGivenCheck(game.Board[trial], move, king)) {
      return false;
    }
    // The victim's check is asked first: most tries give none, and every test here only
    // reads the trial level, so the order cannot change the answer.
    return InCheck(game, trial, victim) && !InCheck(game, trial, attacker) &&
           !CanEscape(game, trial, victim);
  };
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[level].at(x, y) != attacker) continue;
      const Square from(x, y);
      if (!CouldGiveCheck(game, level, from, king)) continue;
      if (AnyTry(game, level, from, &game.KingZone[level], mates)) return true;
    }
  }
  return false;
}

bool CheckForcesMate(Game& game, int level, Attacker attacker_role, Victim victim_role) {
  const Seat attacker = attacker_role.seat;
  const Seat victim = victim_role.seat;
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CheckForcesMate) && IsSeat(victim) &&
                  IsSeat(attacker));
  // Answers to a check land in the king zone; the King's square is not needed.
  BuildOwnerMap(game, level);
  BuildKingZone(game, level, victim);
  // The first reply that escapes and leaves no mate in one holds.
  const int trial = level + 1;
  auto holds = [&](Move move) {
    game.Board[trial].CopyFrom(game.Board[level]);
    ApplyMove(game, trial, victim, move);
    return !InCheck(game, trial, victim) &&
           !CanMateInOne(game, trial, Attacker(attacker), Victim(victim));
  };
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[level].at(x, y) != victim) continue;
      if (AnyTry(game, level, Square(x, y), &game.KingZone[level], holds)) return false;
    }
  }
  return true;
}

bool CanMatePreviousSeat(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMatePreviousSeat) && IsSeat(seat));
  // The copy keeps the level's maps as they were for the caller.
  game.Board[level + 1].CopyFrom(game.Board[level]);
  return CanMateInOne(game, level + 1, Attacker(seat), Victim(PreviousSeatInPlay(game, seat)));
}

}  // namespace korvani

#include "ai/probes.h"

#include <cstdlib>

#include "ai/tries.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

bool CouldGiveCheck(const Game& game, int level, int x, int y, int king_x, int king_y) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  // 1. Drops are always tried: a hand kind can land anywhere.
  if (y > 9) return true;
  // 2. A slider checks from afar.
  const int kind = KindOf(game.Board[level].at(x, y));
  if (kind == Rook || kind == Dragon) return true;
  // 3.-5. Close to the King, or on its column or row, from where a move may uncover a line.
  if (std::abs(king_x - x) <= 2 && std::abs(king_y - y) <= 2) return true;
  return x == king_x || y == king_y;
}

namespace {

// Whether a move from (x, y) to (to_x, to_y), which leaves `code` on (to_x, to_y), can have put
// the King on (king_x, king_y) in check, for a King that was not in check before, that still
// stands there and whose owner neither moved nor lost a piece. Only two things change what
// reaches the King: the piece that arrived, by a step towards it or a slide along its row or
// column, and a line opened through the square the piece left. A false answer is certain; a
// true one is checked. Asked before the move is played, so a try it rules out costs no copy.
bool MayHaveGivenCheck(int code, int x, int y, int to_x, int to_y, int king_x, int king_y) {
  const int dx = king_x - to_x;
  const int dy = king_y - to_y;
  if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && MovePattern(code, dx, dy) != 0) return true;
  const int kind = KindOf(code);
  if ((to_x == king_x || to_y == king_y) && (kind == Rook || kind == Dragon)) return true;
  return y <= 9 && (x == king_x || y == king_y);
}

}  // namespace

bool CanMateInOne(Game& game, int level, int attacker, int victim) {
  KORVANI_EXPECTS(level >= 1 && level <= 6 && IsSeat(attacker) && IsSeat(victim));
  // 1.-2.
  int king_x = 0;
  int king_y = 0;
  BuildKingZone(game, level, victim, king_x, king_y);
  RefreshOwnerMap(game, level);
  // Without an upright King the zone is empty, so no try could land in it.
  if (king_x == 0) return false;
  // 3. Only moves that land in the victim's king zone are played out.
  const ZoneSquares zone = ListKingZone(king_x, king_y);
  const int trial = level + 1;
  const int king = KingCode(victim);
  const bool victim_was_quiet = game.MatedBy[victim] == 0 && attacker != victim &&
                                !InCheckWithKingAt(game, level, victim, king_x, king_y);
  bool attacker_king_known = false;
  int attacker_king_x = 0;
  int attacker_king_y = 0;
  auto mates = [&](int x, int y, int to_x, int to_y, int promote) {
    const Position& board = game.Board[level];
    const int taken = board.at(to_x, to_y);
    // The code the move leaves on its target, as ApplyMove writes it.
    const int arriving = y >= 10 ? PieceCode(Facing(attacker), x)
                                 : board.at(x, y) + (promote == 1 ? kPromotionStep : 0);
    if (victim_was_quiet && taken != king &&
        !MayHaveGivenCheck(arriving, x, y, to_x, to_y, king_x, king_y)) {
      return false;
    }
    const PlayedMove played = PlayInPlace(game, trial, attacker, x, y, to_x, to_y, promote);
    // The rules' scan finds the victim's King where it found it before, unless the move changed
    // a cell that holds or held the victim's King code.
    const bool king_cell_changed =
        (y <= 9 && board.at(x, y) == king) || taken == king || arriving == king;
    const bool victim_in_check = king_cell_changed
                                     ? InCheck(game, trial, victim)
                                     : InCheckWithKingAt(game, trial, victim, king_x, king_y);
    // The victim's check is asked first: most tries give none, and every test here only
    // reads the trial level, so the order cannot change the answer.
    bool mated = false;
    if (victim_in_check) {
      // The same holds for the attacker's own King, found on the level once, when first asked.
      if (!attacker_king_known) {
        if (!FindKingSquare(board, attacker, attacker_king_x, attacker_king_y)) attacker_king_x = 0;
        attacker_king_known = true;
      }
      const int own_king = KingCode(attacker);
      const bool own_king_cell_changed =
          (y <= 9 && board.at(x, y) == own_king) || taken == own_king || arriving == own_king;
      const bool attacker_in_check =
          own_king_cell_changed
              ? InCheck(game, trial, attacker)
              : InCheckWithKingAt(game, trial, attacker, attacker_king_x, attacker_king_y);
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
      if (!CouldGiveCheck(game, level, x, y, king_x, king_y)) continue;
      if (AnyTry(game, level, x, y, &zone, [&](int to_x, int to_y, int promote) {
            return mates(x, y, to_x, to_y, promote);
          })) {
        return true;
      }
    }
  }
  // 4.
  return false;
}

bool CheckForcesMate(Game& game, int level, int victim, int attacker) {
  KORVANI_EXPECTS(level >= 1 && level <= 5 && IsSeat(victim) && IsSeat(attacker));
  // 1. Answers to a check land in the king zone; its coordinates are not needed.
  RefreshOwnerMap(game, level);
  int king_x = 0;
  int king_y = 0;
  BuildKingZone(game, level, victim, king_x, king_y);
  // 2. The first reply that escapes and leaves no mate in one holds.
  const ZoneSquares zone = ListKingZone(king_x, king_y);
  const int trial = level + 1;
  auto holds = [&](int x, int y, int to_x, int to_y, int promote) {
    PlayOnNextLevel(game, level, victim, x, y, to_x, to_y, promote);
    return !InCheck(game, trial, victim) && !CanMateInOne(game, trial, attacker, victim);
  };
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[level].at(x, y) != victim) continue;
      if (AnyTry(game, level, x, y, &zone, [&](int to_x, int to_y, int promote) {
            return holds(x, y, to_x, to_y, promote);
          })) {
        return false;
      }
    }
  }
  // 3.
  return true;
}

bool CanMatePreviousSeat(Game& game, int level, int seat) {
  KORVANI_EXPECTS(level >= 1 && level <= 5 && IsSeat(seat));
  // 1. One step further back past a seat already out of the game.
  int target = PreviousSeat(seat);
  if (game.MatedBy[target] != 0) target = PreviousSeat(target);
  // 2.-3.
  CopyLevel(game, level, level + 1);
  return CanMateInOne(game, level + 1, seat, target);
}

}  // namespace korvani

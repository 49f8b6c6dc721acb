// The mate-in-one probe passes over tries that cannot have given check; on positions from random
// play, with seats dropping out now and then, it agrees with playing every try out in full.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ai/probes.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"
#include "tests/support/reference_rules.h"

namespace korvani {
namespace {

namespace reference = testing::reference;

// The filter on the sources of a mate in one, plainly: a kind in hand (drops are always tried),
// a Rook or Dragon, a piece in the 5 x 5 block centred on the King, or on its column or row.
bool CouldGiveCheck(const Position& board, Square from, Square king) {
  if (from.IsHand()) return true;
  const int kind = KindOf(board.at(from));
  if (kind == Rook || kind == Dragon) return true;
  return (std::abs(king.x - from.x) <= 2 && std::abs(king.y - from.y) <= 2) || from.x == king.x ||
         from.y == king.y;
}

// Every try of the attacker's pieces that pass CouldGiveCheck, landing in the victim's king
// zone as the plain rules give it, played out on level + 1; `level` holds the live level.
bool FullMateInOne(Game& g, int level, Seat attacker, Seat victim) {
  const reference::State state = reference::FromGame(g);
  const Square king = reference::KingOf(state, victim);
  const std::vector<Square> zone = reference::KingZone(state, victim);
  auto in_zone = [&](int x, int y) {
    return std::find(zone.begin(), zone.end(), Square(x, y)) != zone.end();
  };
  BuildOwnerMap(g, level);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (g.OwnerMap[level].at(x, y) != attacker ||
          !CouldGiveCheck(g.Board[level], Square(x, y), king)) {
        continue;
      }
      GenerateTargets(g, level, Square(x, y));
      for (int tx = 1; tx <= 9; ++tx) {
        for (int ty = 1; ty <= 9; ++ty) {
          if (g.MoveTargets[level].at(tx, ty) != 1 || !in_zone(tx, ty)) continue;
          const Square from(x, y);
          const int option =
              from.IsHand() ? kCannotPromote : PromotionOption(g, level, from, Square(tx, ty));
          for (int promote = 0; promote <= 1; ++promote) {
            if ((promote == 0 && option == kMustPromote) ||
                (promote == 1 && option == kCannotPromote)) {
              continue;
            }
            PlayOnNextLevel(g, level, attacker, Move(Square(x, y), Square(tx, ty), promote));
            if (!InCheck(g, level + 1, attacker) && InCheck(g, level + 1, victim) &&
                !CanEscape(g, level + 1, victim)) {
              return true;
            }
          }
        }
      }
    }
  }
  return false;
}

TEST(MateProbeCrossCheck, AgreesWithPlayingEveryTryOut) {
  int mates = 0;
  int visits = 0;
  // Every third position of the random play, each seat against each other.
  testing::ForRandomPositions(77, 40, 60, [&](Game& g, Seat) {
    if (visits++ % 3 != 0) return;
    for (const Seat attacker : kAllSeats) {
      for (const Seat victim : kAllSeats) {
        if (attacker == victim) continue;
        CopyLevel(g, 1, 2);
        const bool full = FullMateInOne(g, 2, attacker, victim);
        CopyLevel(g, 1, 2);
        ASSERT_EQ(CanMateInOne(g, 2, Attacker(attacker), Victim(victim)), full)
            << attacker << " on " << victim << " in " << PositionText(g);
        mates += full;
      }
    }
  });
  EXPECT_GT(mates, 50);  // enough mates found for the comparison to mean something
}

}  // namespace
}  // namespace korvani

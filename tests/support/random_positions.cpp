/*
 * Plays seeded random games and shows the positions to a callback before the seat in turn moves,
 * and separately lists a seat's moves in one position. The owner map is rebuilt before each visit,
 * because the move or hand-over before it may have changed who controls what.
 */
#include "tests/support/random_positions.h"

#include "game/controlled_cells.h"
#include "game/hand_over.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/seat.h"
#include "tests/support/fixture.h"

namespace korvani::testing {

void ForRandomPositions(uint64_t seed, int games, int plies,
                        const std::function<void(Game&, Seat)>& visit) {
  Random r(seed);
  for (int game_index = 0; game_index < games; ++game_index) {
    Fixture f;
    f.Initial();
    Game& g = f.game();
    Seat seat = static_cast<Seat>(1 + r(4));
    for (int ply = 0; ply < plies; ++ply) {
      // Half the games hand a seat over to the seat before it midway, as a mate does.
      if (ply == plies / 2 && game_index % 2 == 0 && g.MatedBy[NextSeat(seat)] == kNoSeat) {
        HandOver(g, 1, Victim(NextSeat(seat)), Attacker(seat));
      }
      if (g.MatedBy[seat] == kNoSeat) {
        BuildOwnerMap(g, 1);
        visit(g, seat);
        if (!RandomMove(g, r, seat)) break;
      }
      // A mated seat's turn is passed over but still uses up a ply.
      seat = NextSeat(seat);
    }
  }
}

void ForEveryTry(Game& game, int level, Seat seat, const std::function<void(Move)>& visit) {
  AnyControlledCell(game, level, seat, [&](Square from) {
    for (const int index : TargetsOf(game, level, from)) {
      const Square to = SquareOfIndex(index);
      const int option = from.IsHand() ? kCannotPromote : PromotionOption(game, level, from, to);
      if (option != kMustPromote) visit(Move(from, to, 0));
      // A move that may promote is visited twice, plain and then promoted; a forced promotion is
      // visited only here.
      if (option != kCannotPromote) visit(Move(from, to, 1));
    }
    return false;
  });
}

}  // namespace korvani::testing

#pragma once
// The rules a second time, plainly, for the suites to hold the game to: written from the rules'
// own words with none of the game's shortcuts (no owner maps, reach or ray tables, scratch
// levels, in-place tries, zone lists or word tricks). Attacks are found by brute force, every
// piece of every other owner generating its whole reach; the escape from a check, the refusals
// and the turn rule are the rules' steps in the rules' order. Only the movement table
// (MovePattern) and the piece codes are shared with the game. Slow, and obviously so: for small
// depths in the suites.

#include <vector>

#include "flow/perft.h"
#include "game/game.h"
#include "game/position.h"
#include "game/seat.h"
#include "game/square.h"

namespace korvani::testing::reference {

// What the rules look at: the board with its hands, who mated whom, the mode, whose turn it is.
struct State {
  Position board{};
  Seat mated_by[kSeats + 1] = {};
  GameMode mode = kSingles;
  Seat to_move = kNoSeat;  // kNoSeat once the game is over
};

// The live level of a game and its match fields.
State FromGame(const Game& game);

// The seat that controls a cell: 0 nobody (an empty square, an empty hand cell), 5 a FallenKing,
// else the seat of the piece's Facing or the seat that mated it; a hand cell with a count its
// own seat.
int Owner(const State& state, Square cell);

// The squares the piece on a board square, or the kind of a hand cell, may go to.
std::vector<Square> Reach(const State& state, Square from);

// Whether a piece of another owner than `seat` reaches the square.
bool Attacked(const State& state, Seat seat, Square square);

// The seat's upright King as the rules' scan finds it (x 0 for none).
Square KingOf(const State& state, Seat seat);

bool InCheck(const State& state, Seat seat);

// The King's zone, where every answer to a check lands: the 3 x 3 block round the King the scan
// finds (clipped at the edges), its whole row and its whole column, in scan order; none without a
// King.
std::vector<Square> KingZone(const State& state, Seat seat);

// Whether some plain move or drop of the seat onto its King's zone (the 3 x 3 block round the
// King, its row and its column) leaves the King the scan then finds unattacked.
bool CanEscape(const State& state, Seat seat);

// Every move and drop of the seat to move, promoting and not where the rules allow both.
std::vector<Move> Tries(const State& state);

// The move or drop played: the capture to the mover's hand unpromoted, a drop in the mover's
// Facing, promotion when asked.
State Played(const State& state, Seat mover, Move move);

// What the move entry refuses in the move of the seat to move, the first that holds in this
// order: its King attacked after it; in doubles its partner's; a Pawn drop after which some seat
// is mated.
enum class Refusal { kNone, kOwnKingAttacked, kPartnerAttacked, kPawnDropMate };
Refusal RefusalOf(const State& state, Move move);
inline bool Refused(const State& state, Move move) {
  return RefusalOf(state, move) != Refusal::kNone;
}

// After the mover's accepted move: the check jump, mates with the hand-over, the next seat, the
// end of the game.
void StepTurn(State& state, Seat mover);

// perft as flow/perft.h defines it, over these rules.
PerftCounts Perft(const State& state, int depth);

}  // namespace korvani::testing::reference

#pragma once
// What the move entry accepts: the three refusals of a move tried on level 2, and the list of
// every move and drop a seat could enter and have accepted, made once for whoever needs it (the
// pass of a person who has none, the reason a seat passes, perft); and that reason.

#include <array>
#include <optional>

#include "flow/message.h"
#include "flow/pass_reason.h"
#include "game/game.h"
#include "game/piece.h"
#include "game/position.h"
#include "game/square.h"

namespace korvani {

// The refusal of `move`, just played by the mover on level 2, or none when it stands. The three
// tests are taken in this order and the first that holds is the one shown: the mover's King
// attacked; in doubles the partner's King attacked, by anyone; a Pawn drop that leaves some seat
// mated. They use no level above 2.
std::optional<Message> Refusal(Game& game, Seat mover, const Move& move);

// Whether HumanClick would accept the seat's move or drop from the live level (a cell it controls
// to a square that cell reaches, promoted only where PromotionOption allows): the move is played
// on level 2, where it stays for the caller, and no refusal holds there. The live level's derived
// state must be current. Allocates nothing.
bool AcceptsMove(Game& game, Seat seat, Move move);

// The most tries a seat can have on one turn: each of the four Rooks reaches at most 16 squares
// with both promotion answers (a Dragon, 20 squares, has one), each of the 32 other pieces at most
// 8 squares, and only a Pawn (1 square) or a Silver (5) with both answers; and each of the five
// kinds a hand holds may be dropped on each of the 81 squares.
inline constexpr int kMostTries = 4 * 16 * 2 + 32 * 5 * 2 + kHandKinds * kBoardSquares;

// Every move and drop of a seat from the live level that HumanClick would accept, in the order of
// a computer's search (the cells the seat controls, x outer and y inner, a column's hand kind
// after its board squares; their targets the same way; plain before promoted). The live level's
// derived state is brought up to date first. A try whose refusals its check information decides
// (most: those that leave the seat's King where it stands) is judged from it; the others are made
// on level 2, and the checking builds make every try there and compare. A fixed list on the
// caller's stack: allocates nothing.
class AcceptableMoves {
 public:
  AcceptableMoves(Game& game, Seat seat);

  const Move* begin() const { return moves_.data(); }
  const Move* end() const { return moves_.data() + count_; }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // How many tries the seat had before the refusals: none when nothing it controls reaches any
  // square.
  int tries() const { return tries_; }

 private:
  std::array<Move, kMostTries> moves_;
  int count_ = 0;
  int tries_ = 0;
};

// Why the seat passes that has no acceptable move: `moves`, its AcceptableMoves on the live level,
// is empty. Rebuilds OwnerMap[1] when it is stale. Allocates nothing.
PassReason NoAcceptableMoveReason(Game& game, Seat seat, const AcceptableMoves& moves);

// Why a computer seat passes when its search recorded no candidate: it had no acceptable move,
// for one of the reasons above, or none that its strength rated above nothing. Makes the seat's
// AcceptableMoves, with its tries on level 2.
PassReason SearchPassReason(Game& game, Seat seat);

}  // namespace korvani

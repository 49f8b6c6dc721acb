#pragma once
// What the match flow tells the player or asks: values, not texts. The window layer holds the one
// table of their texts; the suites, the arena and the soak look at the values.

#include "flow/pass_reason.h"
#include "game/seat.h"

namespace korvani {

enum class MessageKind {
  // The start announcement: the seat drawn to move first.
  FirstSeat,
  // The three refusals of a human move: it leaves the mover's King attacked; in doubles it leaves
  // the partner's King attacked; it is a Pawn drop that leaves some seat mated.
  InCheck,
  PartnerInCheck,
  PawnDropMate,
  // A person's turn has begun with no move or drop that would pass those three refusals: the
  // seat passes, as a computer seat does when its search finds nothing. The box says why.
  NoAcceptableMove,
};

// A message shown in the plain box.
struct Message {
  MessageKind kind;
  // FirstSeat: the seat that moves first; NoAcceptableMove: the seat that passes; 1..4.
  Seat seat = kNoSeat;
  // NoAcceptableMove: why the seat has no acceptable move.
  PassReason reason = PassReason::NoMoveAtAll;

  friend constexpr bool operator==(const Message&, const Message&) = default;
};

// A question asked in the confirmation box: whether to promote where promotion is optional.
enum class Question { Promote };

}  // namespace korvani

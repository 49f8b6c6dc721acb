#pragma once
// What the match flow tells the player or asks: values, not texts. The window layer holds the one
// table of their texts; the suites, the arena and the soak look at the values.

namespace korvani {

enum class MessageKind {
  // The start announcement: the seat drawn to move first.
  FirstSeat,
  // The three refusals of a human move: it leaves the mover's King attacked; in doubles it leaves
  // the partner's King attacked; it is a Pawn drop that leaves some seat mated.
  InCheck,
  PartnerInCheck,
  PawnDropMate,
};

// A message shown in the plain box.
struct Message {
  MessageKind kind;
  // FirstSeat only: the seat that moves first, 1..4.
  int seat = 0;

  friend constexpr bool operator==(const Message&, const Message&) = default;
};

// A question asked in the confirmation box: whether to promote where promotion is optional.
enum class Question { Promote };

}  // namespace korvani

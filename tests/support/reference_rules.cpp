/*
 * Works out the game's rules by plain scans of a State value, with no maps kept between calls.
 * Owner and Reach read the board; attack, check and escape build on them by playing a move on a
 * copy and looking at the result. Perft drives the whole: it takes the pseudo-legal moves from
 * Tries, leaves out the refused ones and recurses. Played changes only the board and hands, so
 * StepTurn must follow it to settle mates and the turn before the search goes deeper.
 */
#include "tests/support/reference_rules.h"

#include <algorithm>

#include "game/movement.h"
#include "game/piece.h"

namespace korvani::testing::reference {

namespace {

constexpr int kFallenOwner = 5;

bool Inside(int x, int y) { return x >= 1 && x <= 9 && y >= 1 && y <= 9; }

// A square `steps` steps ahead of (x, y) in the direction the seat plays in.
bool AheadInside(Seat seat, int x, int y, int steps) {
  const Step forward = ForwardStep(seat);
  // For the bottom seat, which plays up the board, three steps from row 3 land on row 0, outside,
  // so InZone holds there; from row 4 they land on row 1, inside, so it does not.
  return Inside(x + steps * forward.dx, y + steps * forward.dy);
}

// The seat's last line: no step forward is left from it.
bool OnLastLine(Seat seat, int x, int y) { return !AheadInside(seat, x, y, 1); }

// The seat's promotion zone: the three lines nearest its far edge.
bool InZone(Seat seat, int x, int y) { return !AheadInside(seat, x, y, 3); }

int CountMated(const State& state) {
  int count = 0;
  for (const Seat seat : kAllSeats) count += state.mated_by[seat] != kNoSeat;
  return count;
}

// One skip is enough because two mated seats end the game. With two neighbours mated this would
// return a mated seat, a result StepTurn replaces with kNoSeat.
Seat NextInPlay(const State& state, Seat seat) {
  Seat next = NextSeat(seat);
  if (state.mated_by[next] != kNoSeat) next = NextSeat(next);
  return next;
}

// Drops of a kind: every empty square; a Pawn neither on the seat's last line nor in a line
// along its forward direction that holds an unpromoted Pawn of its Facing off the last line.
std::vector<Square> DropReach(const State& state, Square hand) {
  const Seat seat = hand.HandSeat();
  const Step forward = ForwardStep(seat);
  std::vector<Square> squares;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (state.board.at(x, y) != 0) continue;
      if (hand.HandKind() == Pawn) {
        if (OnLastLine(seat, x, y)) continue;
        bool second_pawn = false;
        // Eight steps each way cover the whole line from any square, as from row 9 to row 1;
        // Inside drops the steps that leave the board.
        for (int k = -8; k <= 8; ++k) {
          const int lx = x + k * forward.dx;
          const int ly = y + k * forward.dy;
          if (Inside(lx, ly) && !OnLastLine(seat, lx, ly) &&
              state.board.at(lx, ly) == PieceCode(Facing(seat), Pawn)) {
            second_pawn = true;
          }
        }
        if (second_pawn) continue;
      }
      squares.emplace_back(x, y);
    }
  }
  return squares;
}

// Steps and slides of a board piece as its movement table says, never onto its own owner's
// pieces or a FallenKing, a slide ending on the first piece it meets.
std::vector<Square> BoardReach(const State& state, Square from) {
  const int code = state.board.at(from);
  // Ownership, not Facing, decides what blocks: pieces of an army the same seat took over count as
  // its own and cannot be captured.
  const int own = Owner(state, from);
  std::vector<Square> squares;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int pattern = MovePattern(code, dx, dy);
      if (pattern == 0) continue;
      const int distance = pattern == 1 ? 1 : 8;
      for (int k = 1; k <= distance; ++k) {
        const Square to(from.x + k * dx, from.y + k * dy);
        if (!Inside(to.x, to.y)) break;
        const int owner = Owner(state, to);
        if (owner == own || owner == kFallenOwner) break;
        squares.push_back(to);
        if (owner != 0) break;
      }
    }
  }
  return squares;
}

// The promotion answers of a board move: a Pawn onto its last line must promote; a Pawn, Silver
// or Rook that starts or ends in its Facing's zone may; nothing else can.
std::vector<int> PromotionAnswers(const State& state, Square from, Square to) {
  const int code = state.board.at(from);
  const int kind = KindOf(code);
  const Seat facing_seat = SeatOfFacing(FacingOf(code));
  if (kind != Pawn && kind != Silver && kind != Rook) return {0};
  // This must come before the zone test: the last line lies inside the zone, where the Pawn would
  // otherwise be offered staying plain with no step left.
  if (kind == Pawn && OnLastLine(facing_seat, to.x, to.y)) return {1};
  if (InZone(facing_seat, from.x, from.y) || InZone(facing_seat, to.x, to.y)) return {0, 1};
  return {0};
}

// Every cell the seat controls, board squares and its hand's kinds, in scan order.
std::vector<Square> Controlled(const State& state, Seat seat) {
  std::vector<Square> cells;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      // Rows 10 to 13 are the hand rows, where x is the piece kind, so a cell listed from them is
      // a drop source. Owner gives 0 for a kind with an empty count.
      if (Owner(state, Square(x, y)) == seat) cells.emplace_back(x, y);
    }
  }
  return cells;
}

bool Mated(const State& state, Seat seat) {
  return InCheck(state, seat) && !CanEscape(state, seat);
}

// The seat's King turned face down: the first upright King of its Facing in each column.
void TurnKingOver(State& state, Seat seat) {
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (state.board.at(x, y) == KingCode(seat)) {
        state.board.set(x, y, PieceCode(Facing(seat), FallenKing));
        break;
      }
    }
  }
}

// Victim and captor must differ, since the victim's count is zeroed last; StepTurn keeps to this
// by visiting just the three seats after the mover.
void HandOver(State& state, Seat victim, Seat captor) {
  for (int kind = Pawn; kind <= Gold; ++kind) {
    state.board.set(kind, HandRow(captor),
                    state.board.at(kind, HandRow(captor)) + state.board.at(kind, HandRow(victim)));
    state.board.set(kind, HandRow(victim), 0);
  }
}

}  // namespace

State FromGame(const Game& game) {
  State state;
  state.board = game.Board[1];
  for (const Seat seat : kAllSeats) state.mated_by[seat] = game.MatedBy[seat];
  state.mode = game.GameMode;
  state.to_move = game.InPlay() ? game.SeatToMove() : kNoSeat;
  return state;
}

int Owner(const State& state, Square cell) {
  const int value = state.board.at(cell);
  if (cell.IsHand()) return cell.HandKind() <= Gold && value > 0 ? cell.HandSeat() : 0;
  if (value == 0) return 0;
  if (KindOf(value) == FallenKing) return kFallenOwner;
  const Seat seat = SeatOfFacing(FacingOf(value));
  return state.mated_by[seat] == kNoSeat ? seat : state.mated_by[seat];
}

std::vector<Square> Reach(const State& state, Square from) {
  return from.IsHand() ? DropReach(state, from) : BoardReach(state, from);
}

bool Attacked(const State& state, Seat seat, Square square) {
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int owner = Owner(state, Square(x, y));
      // The mode is not consulted, so in doubles a partner's pieces attack just as an opponent's
      // do.
      if (owner == 0 || owner == kFallenOwner || owner == seat) continue;
      for (const Square to : BoardReach(state, Square(x, y))) {
        if (to == square) return true;
      }
    }
  }
  return false;
}

Square KingOf(const State& state, Seat seat) {
  // The break below leaves only the column, so with Kings of this Facing on (3, 5) and (7, 2) the
  // later column wins and (7, 2) is returned. Callers take an x of 0 as no King.
  Square king;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (state.board.at(x, y) == KingCode(seat)) {
        king = Square(x, y);
        break;
      }
    }
  }
  return king;
}

bool InCheck(const State& state, Seat seat) {
  const Square king = KingOf(state, seat);
  return king.x != 0 && Attacked(state, seat, king);
}

std::vector<Square> KingZone(const State& state, Seat seat) {
  const Square king = KingOf(state, seat);
  std::vector<Square> zone;
  if (king.x == 0) return zone;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      // For a King on (5, 8) the block has nine squares, and the rest of column 5 and of row 8 add
      // six each, 21 in all.
      const bool block = x >= king.x - 1 && x <= king.x + 1 && y >= king.y - 1 && y <= king.y + 1;
      if (block || x == king.x || y == king.y) zone.emplace_back(x, y);
    }
  }
  return zone;
}

bool CanEscape(const State& state, Seat seat) {
  const std::vector<Square> zone = KingZone(state, seat);
  for (const Square from : Controlled(state, seat)) {
    for (const Square to : Reach(state, from)) {
      if (std::find(zone.begin(), zone.end(), to) == zone.end()) continue;
      // Playing the move plain is enough even where a Pawn must promote: the piece stays with its
      // seat, so it cannot attack that seat's King, and it blocks or captures alike either way.
      // The partner's King and Pawn-drop mates are not looked at, so an escape found here may
      // still be refused by RefusalOf.
      if (!InCheck(Played(state, seat, Move(from, to, 0)), seat)) return true;
    }
  }
  return false;
}

std::vector<Move> Tries(const State& state) {
  std::vector<Move> tries;
  if (state.to_move == kNoSeat) return tries;
  for (const Square from : Controlled(state, state.to_move)) {
    for (const Square to : Reach(state, from)) {
      if (from.IsHand()) {
        tries.emplace_back(from, to, 0);
        continue;
      }
      for (const int promote : PromotionAnswers(state, from, to))
        tries.emplace_back(from, to, promote);
    }
  }
  return tries;
}

State Played(const State& state, Seat mover, Move move) {
  State after = state;
  Position& board = after.board;
  const int taken = board.at(move.to);
  if (taken != 0) {
    const int kind = KindOf(taken) > Gold ? KindOf(taken) - kPromotionStep : KindOf(taken);
    board.set(kind, HandRow(mover), board.at(kind, HandRow(mover)) + 1);
  }
  if (move.IsDrop()) {
    board.set(move.from.x, move.from.y, board.at(move.from) - 1);
    board.set(move.to.x, move.to.y, PieceCode(Facing(mover), move.from.HandKind()));
  } else {
    // The moved code keeps its Facing, so a taken-over piece still plays in its own army's
    // direction, while a dropped piece takes the mover's.
    board.set(move.to.x, move.to.y, board.at(move.from) + (move.promote == 1 ? kPromotionStep : 0));
    board.set(move.from.x, move.from.y, 0);
  }
  return after;
}

Refusal RefusalOf(const State& state, Move move) {
  const Seat mover = state.to_move;
  const State after = Played(state, mover, move);
  if (InCheck(after, mover)) return Refusal::kOwnKingAttacked;
  if (state.mode == kDoubles && InCheck(after, Partner(mover))) return Refusal::kPartnerAttacked;
  if (move.IsDrop() && move.from.HandKind() == Pawn) {
    for (const Seat seat : kAllSeats) {
      // What counts is that a seat stands mated after the drop, whichever piece gives the check.
      if (Mated(after, seat)) return Refusal::kPawnDropMate;
    }
  }
  return Refusal::kNone;
}

void StepTurn(State& state, Seat mover) {
  Seat turn = mover;
  bool jumped = false;
  Seat seat = mover;
  for (int i = 1; i <= 3 && !jumped; ++i) {
    seat = NextSeat(seat);
    if (state.mated_by[seat] != kNoSeat || !InCheck(state, seat)) continue;
    turn = seat;
    if (CanEscape(state, seat)) {
      jumped = true;
    } else {
      TurnKingOver(state, seat);
      HandOver(state, seat, mover);
      // Set inside the loop, so the seats looked at next are judged with the victim's pieces and
      // hand already the mover's.
      state.mated_by[seat] = mover;
    }
  }
  // Without a jump the turn passes on from the last seat mated, or from the mover if none was:
  // seat 1 mating seat 3 alone gives seat 4 the move, passing over seat 2.
  if (!jumped) turn = NextInPlay(state, turn);
  const int mated = CountMated(state);
  const bool over = mated >= 2 || (mated == 1 && state.mode == kDoubles);
  state.to_move = over ? kNoSeat : turn;
}

PerftCounts Perft(const State& state, int depth) {
  PerftCounts counts;
  if (depth == 0) {
    counts.nodes = 1;
    return counts;
  }
  if (state.to_move == kNoSeat) return counts;
  const Seat mover = state.to_move;
  bool any = false;
  for (const Move move : Tries(state)) {
    if (Refused(state, move)) continue;
    any = true;
    State after = Played(state, mover, move);
    StepTurn(after, mover);
    if (depth > 1) {
      // The counters are filled on the last ply only, so a line that ends before it adds nothing
      // to the nodes or to any other count.
      counts += Perft(after, depth - 1);
      continue;
    }
    ++counts.nodes;
    counts.captures += state.board.at(move.to) != 0;
    counts.promotions += move.promote == 1;
    counts.drops += move.IsDrop();
    counts.mates += CountMated(after) - CountMated(state);
    counts.ends += after.to_move == kNoSeat;
    counts.checks += after.to_move != kNoSeat && InCheck(after, after.to_move);
  }
  if (!any) {
    State after = state;
    // A seat with no acceptable move passes, which uses up a ply. StepTurn is not called, so a
    // pass neither mates a seat nor jumps the turn to one in check.
    after.to_move = NextInPlay(state, mover);
    if (depth > 1) {
      counts += Perft(after, depth - 1);
    } else {
      ++counts.nodes;
      ++counts.passes;
    }
  }
  return counts;
}

}  // namespace korvani::testing::reference

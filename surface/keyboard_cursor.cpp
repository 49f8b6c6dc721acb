#include "surface/keyboard_cursor.h"

#include <cstdlib>

#include "game/piece.h"
#include "game/seat.h"
#include "surface/layout.h"

namespace korvani {

namespace {

constexpr Square kCentre(5, 5);

// How a seat's hand lies along its edge of the board: whether it runs across the screen (the
// bottom and top hands) or down it, and the arrows towards the board and away from it.
struct HandEdge {
  bool across;
  CursorKey towards_board;
  CursorKey away;
  int edge_line;  // the board row (across) or column next to the hand
};

constexpr HandEdge EdgeOf(Seat seat) {
  switch (seat) {
    case kBottomSeat:
      return {true, CursorKey::Up, CursorKey::Down, 9};
    case kLeftSeat:
      return {false, CursorKey::Right, CursorKey::Left, 1};
    case kTopSeat:
      return {true, CursorKey::Down, CursorKey::Up, 1};
    default:
      return {false, CursorKey::Left, CursorKey::Right, 9};
  }
}

// The seat whose hand lies past the board's edge that way.
constexpr Seat SeatBeyond(CursorKey arrow) {
  switch (arrow) {
    case CursorKey::Down:
      return kBottomSeat;
    case CursorKey::Left:
      return kLeftSeat;
    case CursorKey::Up:
      return kTopSeat;
    default:
      return kRightSeat;
  }
}

// Where a cell's middle lies along an edge: its x for a hand across the screen, else its y.
int Along(Square cell, bool across) {
  const Pixel centre = CellRect(cell.x, cell.y).Centre();
  return across ? centre.x : centre.y;
}

// The hand cell of the seat nearest to `along`; the first of kHandCellKinds wins a tie.
Square NearestHandCell(Seat seat, int along) {
  const bool across = EdgeOf(seat).across;
  Square best;
  int best_distance = 0;
  for (const PieceKind kind : kHandCellKinds) {
    const Square cell = Square::Hand(seat, kind);
    const int distance = std::abs(Along(cell, across) - along);
    if (best.x == 0 || distance < best_distance) {
      best = cell;
      best_distance = distance;
    }
  }
  return best;
}

// The square of the edge next to the seat's hand nearest to `along`; the first wins a tie.
Square NearestEdgeSquare(Seat seat, int along) {
  const HandEdge edge = EdgeOf(seat);
  Square best;
  int best_distance = 0;
  for (int i = 1; i <= kBoardSize; ++i) {
    const Square square = edge.across ? Square(i, edge.edge_line) : Square(edge.edge_line, i);
    const int distance = std::abs(Along(square, edge.across) - along);
    if (best.x == 0 || distance < best_distance) {
      best = square;
      best_distance = distance;
    }
  }
  return best;
}

// The next hand cell of the seat along its edge, towards lower (`back`) or higher screen
// coordinates; the cell itself at the end of the line.
Square NextAlongHand(Square from, bool back) {
  const Seat seat = from.HandSeat();
  const bool across = EdgeOf(seat).across;
  const int here = Along(from, across);
  Square next = from;
  int next_along = 0;
  for (const PieceKind kind : kHandCellKinds) {
    const Square cell = Square::Hand(seat, kind);
    const int along = Along(cell, across);
    const bool that_way = back ? along < here : along > here;
    const bool closer = next == from || (back ? along > next_along : along < next_along);
    if (that_way && closer) {
      next = cell;
      next_along = along;
    }
  }
  return next;
}

bool IsArrow(CursorKey key) {
  return key == CursorKey::Left || key == CursorKey::Right || key == CursorKey::Up ||
         key == CursorKey::Down;
}

}  // namespace

Square StartSquare(const Game& game) {
  if (!game.InPlay()) return kCentre;
  const int king = KingCode(game.SeatToMove());
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      if (game.Board[1].at(x, y) == king) return Square(x, y);
    }
  }
  return kCentre;
}

Square CellFrom(Square from, CursorKey arrow) {
  if (!from.IsHand()) {
    int x = from.x;
    int y = from.y;
    if (arrow == CursorKey::Left) --x;
    if (arrow == CursorKey::Right) ++x;
    if (arrow == CursorKey::Up) --y;
    if (arrow == CursorKey::Down) ++y;
    if (OnBoard(x, y)) return Square(x, y);
    // Past the edge: into the hand on that side.
    const Seat seat = SeatBeyond(arrow);
    return NearestHandCell(seat, Along(from, EdgeOf(seat).across));
  }
  const Seat seat = from.HandSeat();
  const HandEdge edge = EdgeOf(seat);
  if (arrow == edge.towards_board) return NearestEdgeSquare(seat, Along(from, edge.across));
  if (arrow == edge.away) return from;
  return NextAlongHand(from, arrow == CursorKey::Left || arrow == CursorKey::Up);
}

TabOrder TabParts(const Game& game) {
  TabOrder order;
  for (const Seat seat : kAllSeats) order.parts[order.count++] = SurfacePart::OfFace(seat);
  for (int slot = 1; slot <= 3; ++slot) {
    for (const Button button : kAllButtons) {
      if (SlotOf(button) == slot && ButtonShown(game, button)) {
        order.parts[order.count++] = SurfacePart::OfButton(button);
      }
    }
  }
  return order;
}

void KeyboardCursor::Key(CursorKey key, Controller& controller) {
  const Game& game = controller.game();
  Follow(game);
  if (key == CursorKey::Drop) {
    controller.DropChoice();
  } else if (IsArrow(key)) {
    // The first arrow only shows the cursor; so does one from a face or a button.
    const bool on_cell = shown_ && at_.kind == SurfacePart::Kind::Cell;
    ShowAt(SurfacePart::OfCell(on_cell ? CellFrom(at_.cell, key) : StartSquare(game)), game);
  } else if (key == CursorKey::Next || key == CursorKey::Previous) {
    const TabOrder order = TabParts(game);
    const bool forward = key == CursorKey::Next;
    int at = forward ? 0 : order.count - 1;
    for (int i = 0; shown_ && i < order.count; ++i) {
      if (order.parts[i] == at_) at = (i + (forward ? 1 : order.count - 1)) % order.count;
    }
    ShowAt(order.parts[at], game);
  } else if (key == CursorKey::Press && shown_) {
    controller.Press(at_);
  }
  Follow(game);
}

void KeyboardCursor::Follow(const Game& game) {
  if (!shown_) return;
  const bool same_turn = game.GameState == state_ && game.Board[1] == board_;
  const bool part_shown = at_.kind != SurfacePart::Kind::Button || ButtonShown(game, at_.button);
  if (!same_turn || !part_shown) shown_ = false;
}

void KeyboardCursor::ShowAt(const SurfacePart& part, const Game& game) {
  shown_ = true;
  at_ = part;
  state_ = game.GameState;
  board_ = game.Board[1];
}

}  // namespace korvani

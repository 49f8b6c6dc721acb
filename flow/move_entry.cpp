#include "flow/move_entry.h"

#include <optional>

#include "flow/acceptable_moves.h"
#include "flow/turns.h"
#include "game/movement.h"
#include "game/owner_map.h"

namespace korvani {

namespace {

// Asks whether to promote where promotion is optional: Yes promotes, No does not, and Cancel (or
// closing the box) leaves the answer open, which does not promote either.
bool AskedToPromote(Host& host) {
  switch (host.Confirm(Question::Promote)) {
    case Answer::Yes:
      return true;
    case Answer::No:
    case Answer::Cancel:
      break;
  }
  return false;
}

// Tries the chosen piece or hand kind on (x, y) on level 2 and, when no refusal holds, makes it
// the live position and steps the turn on. A refused move leaves the live level and the choice
// as they were.
void TryMove(Game& game, Host& host, Seat mover, Square to) {
  // The promotion question comes before the legality tests, so a move that is then refused asks
  // it too.
  const Square from = game.ChosenMove.from;
  const Promotion option = from.IsHand() ? kCannotPromote : PromotionOption(game, 1, from, to);
  const bool promotes = option == kMustPromote || (option == kMayPromote && AskedToPromote(host));
  const Move move(from, to, promotes ? 1 : 0);
  PlayOnNextLevel(game, 1, mover, move);
  if (const std::optional<Message> refusal = Refusal(game, mover, move)) {
    host.ShowMessage(*refusal);
    return;
  }
  // The move stands: it goes live and the turn steps on.
  host.Report(DescribeMove(game, 1, mover, move));
  CopyLevel(game, 2, 1);
  game.ChosenMove.to = to;
  AdvanceTurn(game, host);
}

}  // namespace

void HumanClick(Game& game, Host& host, Square cell) {
  KORVANI_EXPECTS(cell.x >= 1 && cell.x <= 9 && cell.y >= 1 && cell.y <= 13);
  const Seat mover = game.SeatToMove();
  RefreshOwnerMap(game, 1);
  // With a choice made, a square it reaches is a move.
  if (game.ClickPhase == 1 && !cell.IsHand() && game.MoveTargets[1].at(cell.x, cell.y) == 1) {
    TryMove(game, host, mover, cell);
    return;
  }
  // A cell the mover controls becomes the choice, replacing any earlier one: a piece on the
  // board (a mated seat's included) or a kind in its own hand. Anything else changes nothing.
  if (game.OwnerMap[1].at(cell) != mover) return;
  game.ChosenMove.from = cell;
  GenerateTargets(game, 1, cell);
  game.ClickPhase = 1;
  host.RedrawAll();
  host.HighlightCell(cell);
}

}  // namespace korvani

/*
 * Holds the readers and perft to account by comparing independent routes to the same answer, and
 * reports the first disagreement as a sentence. The notation check takes text through read, write
 * and read again. The perft check lists the first plies at depth 1, tests them against the move
 * entry, then replays them on a scratch copy to confirm the depth 2 counts. Each call builds its
 * own games, so nothing carries over from one input to the next.
 */
#include "tools/soak/position_checks.h"

#include <memory>
#include <vector>

#include "flow/acceptable_moves.h"
#include "flow/move_entry.h"
#include "flow/perft.h"
#include "flow/silent_host.h"
#include "flow/turns.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/player_type.h"
#include "game/setup.h"

namespace korvani {

namespace {

// perft's second depth is counted only from positions with at most this many first plies, so
// that one input stays a few milliseconds.
constexpr int64_t kMostFirstPliesForDepthTwo = 64;

// Compares only level 1's board, the state, the mode, and each seat's mate and standing; a change
// in other fields, such as the chosen move, goes unnoticed.
bool SameMatch(const Game& a, const Game& b) {
  if (!(a.Board[1] == b.Board[1]) || a.GameState != b.GameState || a.GameMode != b.GameMode)
    return false;
  for (const Seat seat : kAllSeats) {
    if (a.MatedBy[seat] != b.MatedBy[seat] || a.Standing[seat] != b.Standing[seat]) return false;
  }
  return true;
}

// Columns count from 1, and one past the end is allowed for text that stops too early: "abc"
// permits 1 to 4, empty text only 1.
std::string RefusalFault(const NotationError& error, std::string_view text) {
  if (error.column < 1 || error.column > static_cast<int>(text.size()) + 1 ||
      error.expected.empty())
    return "a refusal outside the text or without a reason";
  return "";
}

}  // namespace

std::string CheckNotationText(std::string_view text) {
  auto game = std::make_unique<Game>(1);
  if (const auto error = ReadPosition(text, *game)) {
    if (auto fault = RefusalFault(*error, text); !fault.empty()) return fault;
  } else {
    // The second reading is compared with the written text, not the input, so a position may be
    // spelled differently from how it is written back.
    const std::string written = PositionText(*game);
    auto again = std::make_unique<Game>(1);
    if (ReadPosition(written, *again) || PositionText(*again) != written ||
        !(again->Board[1] == game->Board[1]))
      return "a position that does not read back as itself";
  }
  Move move;
  // Runs on the same text whether or not it read as a position. A move has no such leeway: it must
  // be written back byte for byte.
  if (const auto error = ReadMove(text, kBottomSeat, move)) {
    if (auto fault = RefusalFault(*error, text); !fault.empty()) return fault;
  } else if (MoveText(move) != text) {
    return "a move that is not written as it was read";
  }
  return "";
}

std::string CheckPerftFromText(std::string_view text) {
  auto start = std::make_unique<Game>(1);
  InitTables(*start);
  if (ReadPosition(text, *start) || !start->InPlay()) return "";
  // Perft seats a person at every seat; so does the check of its first plies.
  for (const Seat seat : kAllSeats) start->PlayerType[seat] = kPinkPlayer;
  const auto before = std::make_unique<Game>(*start);

  struct First {
    PerftPly ply;
    PerftCounts below;
  };
  std::vector<First> firsts;
  const PerftCounts one = Perft(*start, 1, [&](const PerftPly& ply, const PerftCounts& below) {
    firsts.push_back({ply, below});
  });
  if (!SameMatch(*start, *before)) return "perft changed the position it counted from";
  if (one.nodes != static_cast<int64_t>(firsts.size()))
    return "perft 1 counts other than its first plies";

  // The first plies are the seat's accepted moves, or its one pass when it has none.
  const Seat seat = start->SeatToMove();
  auto scratch = std::make_unique<Game>(*start);
  // Asked of the copy, so that start stays as perft left it.
  const bool has_move = !AcceptableMoves(*scratch, seat).empty();
  const bool passes = firsts.size() == 1 && firsts[0].ply.pass;
  // Equal values are the fault: both true is a lone pass despite a move, both false is no move and
  // no lone pass.
  if (has_move == passes) return "perft's pass and the move entry disagree";
  for (const First& first : firsts) {
    if (first.below.nodes != 1) return "a first ply at depth 1 that is not one node";
    if (first.ply.pass) continue;
    *scratch = *start;
    RefreshOwnerMap(*scratch, 1);
    if (!AcceptsMove(*scratch, seat, first.ply.move))
      return "perft counted " + MoveText(first.ply.move) + ", which the move entry refuses";
  }
  // A count of 64 still goes on to depth 2; 65 stops here.
  if (one.nodes > kMostFirstPliesForDepthTwo) return "";

  // Depth 2: each first ply's count is the depth-1 count of the position it leaves, played as
  // the move entry and the turn rule play it.
  firsts.clear();
  const PerftCounts two = Perft(*start, 2, [&](const PerftPly& ply, const PerftCounts& below) {
    firsts.push_back({ply, below});
  });
  PerftCounts sum;
  SilentHost host;
  for (const First& first : firsts) {
    sum += first.below;
    *scratch = *start;
    if (first.ply.pass) {
      PassTurn(*scratch, host);
    } else {
      RefreshOwnerMap(*scratch, 1);
      if (!AcceptsMove(*scratch, seat, first.ply.move)) return "a refused first ply at depth 2";
      CopyLevel(*scratch, 2, 1);
      scratch->ChosenMove = first.ply.move;
      AdvanceTurn(*scratch, host);
    }
    // If perft gave this ply 30 nodes, counting afresh from the replayed position must also give
    // 30.
    const int64_t after = Perft(*scratch, 1).nodes;
    if (after != first.below.nodes) {
      return "perft 2 counts " + std::to_string(first.below.nodes) + " after " +
             (first.ply.pass ? std::string("the pass") : MoveText(first.ply.move)) +
             ", the position it leaves " + std::to_string(after);
    }
  }
  if (!(sum == two)) return "perft 2 is not the sum of its first plies";
  if (!SameMatch(*start, *before)) return "perft changed the position it counted from";
  return "";
}

}  // namespace korvani

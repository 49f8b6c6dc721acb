/*
 * Builds positions straight in a Game that the Fixture owns, each step returning the Fixture so
 * that calls chain. Clear, Put and Hand follow their board write with MarkLevelChanged, and Mated
 * calls ForgetOwnerMaps, so that nothing derived from the old position is used for the new one.
 * The PrintTo overloads stand in the namespace of the types they print, where GoogleTest finds
 * them by argument-dependent lookup. RandomMove plays on level 1, whatever level a Fixture has
 * chosen.
 */
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/setup.h"

namespace korvani {

void PrintTo(Seat seat, std::ostream* os) {
  *os << "seat " << int{seat};
  if (IsSeat(seat)) *os << " (" << SideName(seat) << ")";
}

void PrintTo(const Square& square, std::ostream* os) {
  if (square.IsHand()) {
    *os << PieceLabel(square.HandKind()) << " in the hand of seat " << int{square.HandSeat()};
  } else {
    *os << int{square.x} << int{square.y};
  }
}

void PrintTo(const Move& move, std::ostream* os) { *os << MoveText(move); }

void PrintTo(const Position& position, std::ostream* os) {
  *os << BoardText(position) << " hands " << HandsText(position);
}

void PrintTo(const Game& game, std::ostream* os) { *os << PositionText(game); }

}  // namespace korvani

namespace korvani::testing {

Fixture::Fixture(uint64_t seed) : game_(std::make_unique<Game>(seed)) { InitTables(*game_); }

Fixture& Fixture::Level(int level) {
  level_ = level;
  return *this;
}

Fixture& Fixture::FromText(std::string_view text) {
  // ADD_FAILURE is not fatal: the test is marked failed and runs on, so the chain must still get
  // its Fixture back.
  if (const auto error = ReadPosition(text, *game_, level_)) {
    ADD_FAILURE() << "the fixture's position does not read: " << error->Describe() << "\n  "
                  << text;
  }
  return *this;
}

Fixture& Fixture::Clear() {
  // The length is in bytes, so this relies on a cell taking one byte.
  std::memset(game_->Board[level_].cell, 0, Position::kCells);
  MarkLevelChanged(*game_, level_);
  return *this;
}

Fixture& Fixture::Initial() {
  ResetGame(*game_);
  return *this;
}

Fixture& Fixture::Put(int x, int y, int code) {
  game_->Board[level_].set(x, y, code);
  MarkLevelChanged(*game_, level_);
  return *this;
}

Fixture& Fixture::Put(int x, int y, std::string_view piece) {
  int code = 0;
  if (const auto error = ReadPiece(piece, code)) {
    ADD_FAILURE() << "the fixture's piece \"" << piece << "\" does not read: " << error->Describe();
  }
  return Put(x, y, code);
}

Fixture& Fixture::Hand(int seat, int kind, int count) {
  // A hand is a row of counts in the same grid: seat 2's Golds are the value at (Gold, 11). The
  // new count replaces the old one.
  const Square cell = Square::Hand(static_cast<Seat>(seat), kind);
  game_->Board[level_].set(cell.x, cell.y, count);
  MarkLevelChanged(*game_, level_);
  return *this;
}

Fixture& Fixture::Mated(int seat, int by) {
  game_->MatedBy[seat] = static_cast<Seat>(by);
  // Mates belong to the Game and not to a level, so a new one can change owners on more than the
  // chosen level.
  ForgetOwnerMaps(*game_);
  return *this;
}

Fixture& Fixture::Mode(int mode) {
  game_->GameMode = static_cast<GameMode>(mode);
  return *this;
}

Fixture& Fixture::Turn(int seat) {
  game_->GameState = TurnState(static_cast<Seat>(seat));
  return *this;
}

std::vector<Square> Marked(const SquareMap& map) {
  std::vector<Square> squares;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (map.at(x, y) == 1) squares.emplace_back(x, y);
    }
  }
  return squares;
}

bool RandomMove(Game& g, Random& r, Seat seat) {
  BuildOwnerMap(g, 1);
  Square sources[9 * 13];
  int count = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (g.OwnerMap[1].at(x, y) == seat) sources[count++] = Square(x, y);
    }
  }
  // A picked source may have no target, so up to 20 picks are made; 20 blocked ones in a row also
  // return false. Testing the count keeps an empty list from being indexed.
  for (int attempt = 0; attempt < 20 && count > 0; ++attempt) {
    const Square from = sources[r(count)];
    GenerateTargets(g, 1, from);
    const auto targets = Marked(g.MoveTargets[1]);
    if (targets.empty()) continue;
    const Square to = targets[r(static_cast<int>(targets.size()))];
    const int option = from.IsHand() ? kCannotPromote : PromotionOption(g, 1, from, to);
    // A forced promotion is taken, an optional one is decided by r(2), and anything else stays
    // plain.
    const int promote = option == kMustPromote ? 1 : option == kMayPromote ? r(2) : 0;
    ApplyMove(g, 1, seat, Move(from, to, promote));
    return true;
  }
  return false;
}

}  // namespace korvani::testing

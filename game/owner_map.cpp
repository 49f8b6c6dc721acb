#include "game/owner_map.h"

#include "game/piece.h"

namespace korvani {

namespace {

// For each board code: 0 empty, 5 a FallenKing, else the seat of its Facing, 1..4.
struct FacingSeatTable {
  int8_t seat[40];
};

constexpr FacingSeatTable DeriveFacingSeats() {
  FacingSeatTable t{};
  for (int code = 1; code < 40; ++code) {
    if (KindOf(code) == 0) continue;
    t.seat[code] =
        static_cast<int8_t>(KindOf(code) == FallenKing ? kNoOwner : SeatOfFacing(FacingOf(code)));
  }
  return t;
}

inline constexpr FacingSeatTable kFacingSeats = DeriveFacingSeats();

// The controller of each Facing seat's pieces, indexed by the table above: 0 and 5 map to
// themselves.
struct Controllers {
  int8_t of[6];
};

Controllers LiveControllers(const Game& game) {
  Controllers c{{0, 0, 0, 0, 0, static_cast<int8_t>(kNoOwner)}};
  for (const Seat seat : kAllSeats) c.of[seat] = OwnerOfSeat(game, seat);
  return c;
}

// The owner map and the derived state of a board, in one pass over its cells.
void FillOwnerMap(const Game& game, const Position& board, Position& owners,
                  DerivedState& derived) {
  const Controllers controllers = LiveControllers(game);
  derived = DerivedState{};
  for (int x = 1; x <= kBoardSize; ++x) {
    const int8_t* column = &board.cell[PositionIndex(x, 1)];
    int8_t* out = &owners.cell[PositionIndex(x, 1)];
    for (int y = 1; y <= kBoardSize; ++y) {
      const int v = column[y - 1];
      KORVANI_EXPECTS(IsBoardCode(v));
      const int owner = controllers.of[kFacingSeats.seat[v]];
      out[y - 1] = static_cast<int8_t>(owner);
      if (v == 0) continue;
      const Bitboard square = kSquareSets.bit[SquareMapIndex(x, y)];
      const CodeTraits& traits = kCodeTraits.of[v];
      derived.owned[owner] |= square;
      derived.occupied |= square;
      if (traits.slides) derived.sliders |= square;
      if (traits.king_of != kNoSeat) derived.kings[traits.king_of] |= square;
      derived.material[owner] += traits.value;
    }
    // Hand rows: columns 1..5 hold the counts of the kinds; 6..9 are always empty.
    for (int y = kFirstHandRow; y <= kPositionRows; ++y) {
      const int count = column[y - 1];
      const Seat seat = SeatOfHandRow(y);
      out[y - 1] = static_cast<int8_t>(x <= Gold && count > 0 ? seat : kNoSeat);
      if (x <= Gold) derived.material[seat] += count * HandPieceValue(x);
    }
  }
  for (const Seat seat : kAllSeats) {
    derived.king[seat] = static_cast<int8_t>(RulesKingIndex(derived.kings[seat]));
  }
}

}  // namespace

void BuildOwnerMap(Game& game, int level) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  FillOwnerMap(game, game.Board[level], game.OwnerMap[level], game.Derived[level]);
  game.OwnerMapCurrent.Set(level, true);
}

bool OwnerMapMatchesBoard(const Game& game, int level) {
  Position fresh;
  DerivedState fresh_derived;
  FillOwnerMap(game, game.Board[level], fresh, fresh_derived);
  // What is known of the checks is not built here; InCheck compares it with the attack test
  // whenever it reads it.
  const DerivedState& kept = game.Derived[level];
  fresh_derived.checks_known = kept.checks_known;
  fresh_derived.checks = kept.checks;
  // Nor the check information, which CheckInfoOf compares with a fresh one whenever it reads it.
  for (const Seat seat : kAllSeats) fresh_derived.check_info[seat] = kept.check_info[seat];
  fresh_derived.check_info_known = kept.check_info_known;
  return fresh == game.OwnerMap[level] && fresh_derived == kept;
}

}  // namespace korvani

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

void FillOwnerMap(const Game& game, const Position& board, Position& owners) {
  const Controllers controllers = LiveControllers(game);
  for (int x = 1; x <= 9; ++x) {
    const int8_t* column = &board.cell[(x - 1) * 13];
    int8_t* out = &owners.cell[(x - 1) * 13];
    for (int y = 0; y < 9; ++y) {
      const int v = column[y];
      KORVANI_EXPECTS(IsBoardCode(v));
      out[y] = controllers.of[kFacingSeats.seat[v]];
    }
    // Hand rows: columns 1..5 hold the counts of the kinds; 6..9 are always empty.
    for (int y = 9; y < 13; ++y) {
      out[y] = static_cast<int8_t>(x <= 5 && column[y] > 0 ? SeatOfHandRow(y + 1) : kNoSeat);
    }
  }
}

}  // namespace

void BuildOwnerMap(Game& game, int level) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  FillOwnerMap(game, game.Board[level], game.OwnerMap[level]);
  game.OwnerMapCurrent.Set(level, true);
}

bool OwnerMapMatchesBoard(const Game& game, int level) {
  Position fresh;
  FillOwnerMap(game, game.Board[level], fresh);
  return fresh == game.OwnerMap[level];
}

}  // namespace korvani

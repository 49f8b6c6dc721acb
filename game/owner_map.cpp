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
    t.seat[code] = static_cast<int8_t>(KindOf(code) == FallenKing ? kNoOwner : FacingOf(code) + 1);
  }
  return t;
}

inline constexpr FacingSeatTable kFacingSeats = DeriveFacingSeats();

// The controller of each Facing seat's pieces, indexed by the table above: 0 and 5 map to
// themselves. One lookup only: a mater that was mated since keeps the pieces it took.
struct Controllers {
  int8_t of[6];
};

Controllers LiveControllers(const Game& game) {
  Controllers c{{0, 1, 2, 3, 4, static_cast<int8_t>(kNoOwner)}};
  for (int seat = 1; seat <= 4; ++seat) {
    if (game.MatedBy[seat] != 0) c.of[seat] = game.MatedBy[seat];
  }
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
    for (int y = 9; y < 13; ++y) out[y] = static_cast<int8_t>(x <= 5 && column[y] > 0 ? y - 8 : 0);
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

int OwnerOfCode(const Game& game, int code) {
  KORVANI_EXPECTS(IsBoardCode(code));
  const int seat = kFacingSeats.seat[code];
  if (seat == 0 || seat == kNoOwner || game.MatedBy[seat] == 0) return seat;
  return game.MatedBy[seat];
}

}  // namespace korvani

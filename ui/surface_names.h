#pragma once
// The one table of the words a screen reader reads for the parts of the play surface, and the
// places the surface writes at the faces: each square by its name as a record writes it, its
// piece and whose it is; each hand cell with its count; each face by its seat, who plays it, the
// turn, a mate and the place; each button by its caption.

#include <QString>

#include "game/game.h"
#include "surface/surface_parts.h"

namespace korvani {

// The part's name: "５七 歩兵 下側", "５六 空", "下側の持ち駒 歩兵 ２枚", "左側 桃色 手番",
// "開始".
QString PartName(const Game& game, const SurfacePart& part);

// What pressing the part does, for a face or a button (the help text's words); empty for a cell.
QString PartDescription(const SurfacePart& part);

// The label of place 1..4 in the game's mode: "勝者", "２位", "３位", "４位" in singles, "勝ち"
// for the winning pair and "負け" for the other in doubles.
QString PlaceLabel(GameMode mode, int place);

}  // namespace korvani

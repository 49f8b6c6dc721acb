#pragma once
// What must hold of any text given as a position, as the notation's and perft's fuzz targets
// check it and the suites replay their kept inputs: it reads back as itself or is refused with a
// column inside it and a reason; and a position that reads and can be counted from has perft
// counts that agree with the flow's own steps. Each returns an empty string, or the fault.

#include <string>
#include <string_view>

namespace korvani {

// The notation's readers: the text as a position and as a move.
std::string CheckNotationText(std::string_view text);

// perft at depth 1 and, where the first plies are few enough to stay quick, 2 from the position
// the text holds (nothing to check when it does not read or is not in play): each first ply an
// accepted move of the seat to move, or its pass exactly when it has none; each first ply's
// count the count from the position that ply leaves, played through the move entry and the turn
// rule; the sum the whole; the position counted from left as it was.
std::string CheckPerftFromText(std::string_view text);

}  // namespace korvani

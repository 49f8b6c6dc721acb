#pragma once
// The game looks the same from every seat. Turning the board a quarter turn clockwise on the
// screen, (x, y) to (10 - y, x), carries seat 1's army onto seat 2's edge exactly as the set-up
// places it, and every piece's Facing, every hand, every mate and the turn one seat on; turn
// order, promotion zones, last lines and drop lines turn with them. So a case written for the
// bottom seat holds for each seat when turned, and a rule that one seat gets wrong breaks the
// symmetry. (Where the rules' scans decide between two Kings of one Facing, the order of the scan
// does not turn; a turned case avoids such positions.)

#include <string>
#include <string_view>

#include "game/game.h"
#include "game/square.h"

namespace korvani::testing {

// Each of these turns its value by `quarters` quarter turns clockwise (0..3).
Seat Turned(Seat seat, int quarters);
// A board square turns with the board; a hand cell moves to the turned seat's hand row.
Square Turned(Square cell, int quarters);
Move Turned(Move move, int quarters);

// Turns Board[level] (board and hands) and the match fields it goes with: the seat to move, the
// mates, the places.
void TurnGame(Game& game, int level, int quarters);

// A position in the notation, turned; the text must read (a text that does not fails the test).
std::string TurnedText(std::string_view text, int quarters);

}  // namespace korvani::testing

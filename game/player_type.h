#pragma once
// Who plays a seat: the human, or one of the four computer strengths.

#include <cstdint>

namespace korvani {

// Stored as a signed byte. The computer strengths in the order of the setup screen's face cycle
// and of the help's list; the help's first guess (this order, weakest first) is not how they
// play: a thousand games rank yellow-green first, then blue, yellow and pink.
enum PlayerType : int8_t {
  kHuman = 1,
  kPinkPlayer = 2,
  kYellowPlayer = 3,
  kYellowGreenPlayer = 4,
  kBluePlayer = 5,
};

// The first and the last computer strength in that order.
inline constexpr PlayerType kFirstComputer = kPinkPlayer;
inline constexpr PlayerType kLastComputer = kBluePlayer;

// The number of computer strengths, and the position of one among them (pink 0 .. blue 3).
inline constexpr int kComputerStrengths = kLastComputer - kFirstComputer + 1;
constexpr int StrengthIndex(PlayerType type) { return type - kFirstComputer; }

constexpr bool IsComputer(int type) { return type >= kFirstComputer && type <= kLastComputer; }

// The face cycle of the setup screen: human, the computer strengths in order, human again.
constexpr PlayerType NextPlayerType(PlayerType type) {
  return type == kLastComputer ? kHuman : static_cast<PlayerType>(type + 1);
}

}  // namespace korvani

#pragma once
// Who plays a seat: the human, or one of the four computer strengths.

#include <cstdint>

namespace korvani {

// Stored as a signed byte; the computer strengths weakest to strongest as the help text ranks
// them.
enum PlayerType : int8_t {
  kHuman = 1,
  kPinkPlayer = 2,
  kYellowPlayer = 3,
  kYellowGreenPlayer = 4,
  kBluePlayer = 5,
};

inline constexpr PlayerType kWeakestComputer = kPinkPlayer;
inline constexpr PlayerType kStrongestComputer = kBluePlayer;

// The number of computer strengths, and the position of one among them (pink 0 .. blue 3).
inline constexpr int kComputerStrengths = kStrongestComputer - kWeakestComputer + 1;
constexpr int StrengthIndex(PlayerType type) { return type - kWeakestComputer; }

constexpr bool IsComputer(int type) {
  return type >= kWeakestComputer && type <= kStrongestComputer;
}

// The face cycle of the setup screen: human, the computer strengths weakest first, human again.
constexpr PlayerType NextPlayerType(PlayerType type) {
  return type == kStrongestComputer ? kHuman : static_cast<PlayerType>(type + 1);
}

}  // namespace korvani

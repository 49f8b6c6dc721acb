#pragma once
// How far above its own level each operation's scratch use reaches. An operation given level L
// writes the maps of L it names and, as scratch, only levels L + 1 .. L + depth, so it accepts
// the levels 1 .. kLevels - 1 - depth. The preconditions and the scratch-level tests read this
// one table; an operation that calls another reaches that one's depth from the level it passes.

#include "game/position.h"

namespace korvani {

struct ScratchDepths {
  // The rules.
  int InCheck;        // rebuilds OwnerMap[L] only
  int AttacksSquare;  // rebuilds OwnerMap[L] only
  int BuildKingZone;  // writes KingZone[L] only
  int CanEscape;      // plays each escape on L + 1 and its reply test on L + 2
  // The computer players' probes and strengths.
  int CanMateInOne;         // each try on L + 1, then CanEscape there
  int CheckForcesMate;      // each reply on L + 1, then CanMateInOne there
  int CanMatePreviousSeat;  // a copy on L + 1, then CanMateInOne there
  int ThreatenedMaterial;   // AttacksSquare on L
  int EvalPink;             // CanEscape on L
  int EvalYellow;           // CanEscape on L
  int EvalYellowGreen;      // CanMatePreviousSeat on L
  int EvalBlue;             // CheckForcesMate on L
};

inline constexpr ScratchDepths kScratchDepth = [] {
  ScratchDepths d{};
  d.InCheck = 0;
  d.AttacksSquare = 0;
  d.BuildKingZone = 0;
  d.CanEscape = 2;
  d.CanMateInOne = 1 + d.CanEscape;
  d.CheckForcesMate = 1 + d.CanMateInOne;
  d.CanMatePreviousSeat = 1 + d.CanMateInOne;
  d.ThreatenedMaterial = d.AttacksSquare;
  d.EvalPink = d.CanEscape;
  d.EvalYellow = d.CanEscape;
  d.EvalYellowGreen = d.CanMatePreviousSeat > d.CanEscape ? d.CanMatePreviousSeat : d.CanEscape;
  d.EvalBlue = d.CheckForcesMate;
  return d;
}();

// Whether an operation of the given scratch depth may be handed `level`: a live or scratch level
// whose scratch levels all exist.
constexpr bool FitsScratch(int level, int depth) { return level >= 1 && level + depth < kLevels; }

}  // namespace korvani

#pragma once
// How far above its own level each operation's scratch use reaches. An operation given level L
// writes the maps of L it names and, as scratch, only levels L + 1 .. L + depth, so it accepts
// the levels 1 .. kLevels - 1 - depth. The preconditions and the scratch-level tests read this
// one table; an operation that calls another reaches that one's depth from the level it passes.

#include "game/position.h"

namespace korvani {

struct ScratchDepths {
  // The rules.
  int InCheck;    // rebuilds OwnerMap[L] only
  int CanEscape;  // plays each escape on L itself and takes it back
  // The computer players' probes and strengths.
  int CanMateInOne;         // each try on L itself, then CanEscape there
  int CheckForcesMate;      // each reply on L itself, then CanMateInOne there
  int CanMatePreviousSeat;  // CanMateInOne on L
  int ThreatenedMaterial;   // the attack test on L, rebuilding OwnerMap[L] only
  int EvalPink;             // CanEscape on L
  int EvalYellow;           // CanEscape on L
  int EvalYellowGreen;      // CanMatePreviousSeat on L
  int EvalBlue;             // CheckForcesMate on L
};

// Every try is now made in place and taken back before the next (PlayInPlace, TakeBack), so no
// operation needs a level above its own; the table keeps the relations, so that an operation that
// copies a level again says so here and the scratch tests hold it to it.
inline constexpr ScratchDepths kScratchDepth = [] {
  ScratchDepths d{};
  d.InCheck = 0;
  d.CanEscape = 0;
  d.CanMateInOne = d.CanEscape;
  d.CheckForcesMate = d.CanMateInOne;
  d.CanMatePreviousSeat = d.CanMateInOne;
  d.ThreatenedMaterial = d.InCheck;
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

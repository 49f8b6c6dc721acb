#pragma once
// The four computer strengths: how each scores the position a seat has just moved into.

#include "game/game.h"
#include "game/scratch.h"

namespace korvani {

// Reserved scores. Every other score is material-based and stays far below kForcedMateScore.
inline constexpr int kMateScore = 20000;         // some seat is in check and cannot escape
inline constexpr int kForcedMateScore = 19000;   // blue: the previous seat's check forces mate
inline constexpr int kMateThreatScore = 1;       // blue: another seat can mate the scorer next
inline constexpr int kPartnerInCheckScore = -1;  // doubles: the scorer's Partner is in check

// Scores Board[level] for `seat` with the strength function of its PlayerType (a computer one).
// Every strength rebuilds maps of the level it scores, so it takes the Game mutable.
int Evaluate(Game& game, int level, Seat seat);

// Each scores Board[level] for the seat that has just moved there, higher being better, and
// draws the noise game.random(5) exactly once unless it returns a reserved score first. Levels
// above `level` are scratch as far as kScratchDepth says for each (none: every probe plays its
// tries on `level` and takes them back).
//
// Pink: mates, else own Material plus noise.
int EvalPink(Game& game, int level, Seat seat);
// Yellow: as pink, less a third of the own material under attack.
int EvalYellow(Game& game, int level, Seat seat);
// Yellow-green: mates, else Material less the largest own hanging piece; when nothing of its own
// hangs, plus 0.8 of the largest enemy hanging piece and 1000 when it can then mate the
// previous seat in one; plus noise.
int EvalYellowGreen(Game& game, int level, Seat seat);
// As EvalYellowGreen, when the attack maps of the level have already been made for the seat, as
// the search derives them from the live level's move by move.
int EvalYellowGreenWithAttackMaps(Game& game, int level, Seat seat);
// Blue: mates, a forced mate of the previous seat in play, 1 when any other seat can mate the
// scorer in one, else as yellow.
int EvalBlue(Game& game, int level, Seat seat);

// The seat before the seat to move that is still in play (one step further back past a mated
// seat); kNoSeat when no game is being played.
Seat PreviousSeatInPlay(const Game& game);

}  // namespace korvani

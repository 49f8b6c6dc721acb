#pragma once
// The four computer strengths: how each scores the position a seat has just moved into, and the
// table of them by player type.

#include "ai/probes.h"
#include "ai/terms.h"
#include "game/derived_state.h"
#include "game/game.h"
#include "game/player_type.h"
#include "game/scratch.h"

namespace korvani {

// Reserved scores. Every other score is material-based and stays far below kForcedMateScore.
inline constexpr int kMateScore = 20000;         // some seat is in check and cannot escape
inline constexpr int kForcedMateScore = 19000;   // blue: the previous seat's check forces mate
inline constexpr int kMateThreatScore = 1;       // blue: another seat can mate the scorer next
inline constexpr int kPartnerInCheckScore = -1;  // doubles: the scorer's Partner is in check

// The terms of the scores, each said once.
// Every score rated on material ends with noise, the one draw of the generator a scoring makes:
// game.random(kNoiseRange), 0..4, drawn exactly once unless a reserved score is returned first.
inline constexpr int kNoiseRange = 5;
// Yellow and blue weigh a third of the material of theirs under attack against it.
inline constexpr int kThreatenedShare = 3;
// Yellow-green counts four fifths of the most it can win on one piece of another seat...
inline constexpr int kEnemyStakeTimes = 4;
inline constexpr int kEnemyStakePer = 5;
// ...and this much more when, with that to win and nothing to lose, it can then mate the seat
// before it in one.
inline constexpr int kMateThreatBonus = 1000;

// What a strength takes of the live level once per search, to score without playing them the
// candidates that mate nobody and meet no refusal (the search knows those from the live level's
// quiet Kings, game/quiet_kings.h).
struct LiveScoring {
  // The mover's Material on the live level.
  int material = 0;
  // Yellow: the mover's threatened material, and what a drop makes of it.
  DropThreats threats;
  // Yellow-green and blue: the squares each side reaches, and what a move changes of them.
  LiveReach reach;
  // Yellow-green: what hangs on the live level, and what a drop makes of it.
  DropHanging hanging;
  // Yellow-green: the King of the seat before the mover, when it is not in check on the live
  // level, and how the mover's mate probe against it answered there.
  int previous_king = -1;
  MateAnswer previous_threat = MateAnswer::kNoMate;
  LinesThrough previous_lines;
  // Blue: the lines through the mover's King on the live level, when it is not in check there,
  // and how each other seat's mate probe against that King answered there (by seat).
  bool king_lines_known = false;
  LinesThrough king_lines;
  MateAnswer live_threats[kSeatIndices] = {};
};

// One computer strength: the name it is known by in the tools and how it scores a level for the
// seat that has just moved there. Each score draws the noise last; levels above the one scored are
// scratch as far as kScratchDepth says (none: every probe plays its tries on the level and takes
// them back).
//
// A strength may also score a candidate of the seat to move that mates nobody and meets no refusal
// without playing it: `prepare` fills a LiveScoring from the live level, and `score_unplayed` gives
// the score that `score` would give the level after the move, drawing the noise as `score` does,
// or returns false, drawing nothing, when that candidate must be played to be scored. Where its
// score asks a probe of the position after the move, it plays the move on `trial`, a level that
// holds the live level, and takes it back. nullptr where the strength scores every candidate
// played. `score_quiet_drops` weighs a run of the most common candidates at once: drops of the kind
// that touch no King's squares or lines while no seat is in check, onto the squares of `run` taken
// in increasing order, each scored as `score_unplayed` would and drawing its noise in turn; it
// returns the largest score and puts in `first` the square that first scored it (nullptr where
// there is none). And `score_played` scores `trial`, on which the candidate has just
// been played from the live level and passed the refusals, as `score` does, from what `prepare`
// took of the live level; nullptr where `score` serves.
struct Strength {
  const char* name;
  int (*score)(Game& game, int level, Seat seat);
  void (*prepare)(Game& game, int live, Seat seat, LiveScoring& scoring);
  bool (*score_unplayed)(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                         Move move, int& score);
  int (*score_played)(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                      Move move);
  int (*score_quiet_drops)(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                           int kind, Bitboard run, int& first);
};

// The strength of a computer player type.
const Strength& StrengthOf(PlayerType type);

// Scores Board[level] for `seat` with the strength of its PlayerType (a computer one). Every
// strength may rebuild the derived state of the level it scores, so it takes the Game mutable.
int Evaluate(Game& game, int level, Seat seat);

// The strengths' scores, higher being better.
//
// Pink: mates, else own Material plus noise.
int EvalPink(Game& game, int level, Seat seat);
// Yellow: as pink, less a third of the own material under attack.
int EvalYellow(Game& game, int level, Seat seat);
// Yellow-green: mates, else Material less the largest own hanging piece; when nothing of its own
// hangs, plus 0.8 of the largest enemy hanging piece and 1000 when it can then mate the previous
// seat in one; plus noise. Which pieces hang it reads from the level's reach sets for the seat.
int EvalYellowGreen(Game& game, int level, Seat seat);
// Blue: mates, a forced mate of the previous seat in play, 1 when any other seat can mate the
// scorer in one, else as yellow.
int EvalBlue(Game& game, int level, Seat seat);

// The seat before the seat to move that is still in play (one step further back past a mated
// seat); kNoSeat when no game is being played.
Seat PreviousSeatInPlay(const Game& game);

}  // namespace korvani

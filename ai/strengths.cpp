#include "ai/strengths.h"

#include "ai/probes.h"
#include "ai/terms.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/refusals.h"
#include "game/seat.h"

namespace korvani {

// Every strength first asks the move entry's refusal of a move that leaves the Partner in check
// (LeavesPartnerAttacked): in doubles such a position is worthless to the team.

namespace {

// Whether any seat, taken 1 to 4, is in check and cannot escape. A seat already out of the
// game has its King face down and is never in check.
bool SomeSeatMated(Game& game, int level) {
  if (KnownNoneInCheck(game, level)) return false;
  for (const Seat s : kAllSeats) {
    if (IsMated(game, level, s)) return true;
  }
  return false;
}

// The noise a score ends with: the one draw of the generator a scoring makes.
int DrawNoise(Game& game) { return game.random(kNoiseRange); }

// Material m less a third of the material t under attack, plus noise.
int LessThreats(Game& game, int m, int t) {
  const int r = DrawNoise(game);
  return m - t / kThreatenedShare + r;
}

// Material m plus noise: pink's score of a position with no mate in it.
int MaterialPlusNoise(Game& game, int m) {
  const int r = DrawNoise(game);
  return m + r;
}

// Material less a third of the material under attack, plus noise, drawn in that order.
int MaterialLessThreats(Game& game, int level, Seat seat) {
  const int m = Material(game, level, seat);
  const int t = ThreatenedMaterial(game, level, seat);
  return LessThreats(game, m, t);
}

// Yellow-green's score, on the attack maps of the level made for the seat.
int ScoreOnAttackMaps(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalYellowGreen) && IsSeat(seat));
  KORVANI_EXPECTS(game.OwnerMapCurrent[level] && AttackMapsMatch(game, level, seat));
  if (LeavesPartnerAttacked(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  // A hanging piece of its own outweighs anything it could win.
  int sc = 0;
  const int h = HangingOwn(game, level, seat);
  if (h != 0) {
    sc = -h;
  } else {
    sc = HangingEnemy(game, level, seat) * kEnemyStakeTimes / kEnemyStakePer;
  }
  // With something to win and nothing to lose, a mate threat on the seat before is a bonus.
  if (sc > 0 && CanMatePreviousSeat(game, level, seat)) sc += kMateThreatBonus;
  // The noise is drawn last.
  const int m = Material(game, level, seat);
  const int r = DrawNoise(game);
  return sc + m + r;
}

// Pink and yellow after a candidate that leaves no seat in check: no refusal and no mate can
// come of it, so the score is the material terms and the noise. The mover's Material after the
// move is the live level's and what the move changes of it.
void PrepareMaterial(Game& game, int live, Seat seat, LiveScoring& scoring) {
  scoring.material = Material(game, live, seat);
}
int MaterialAfter(const Game& game, int live, const LiveScoring& scoring, Move move) {
  return scoring.material + MaterialGain(game.Board[live], move);
}
bool PinkUnplayed(Game& game, int live, const LiveScoring& scoring, Seat /*seat*/, Move move,
                  int& score) {
  score = MaterialPlusNoise(game, MaterialAfter(game, live, scoring, move));
  return true;
}

// Yellow scores a drop from the live level's threats; a board move may open a line, so it is
// played.
void PrepareYellow(Game& game, int live, Seat seat, LiveScoring& scoring) {
  PrepareMaterial(game, live, seat, scoring);
  FindDropThreats(game, live, seat, scoring.threats);
}
bool YellowUnplayed(Game& game, int live, const LiveScoring& scoring, Seat /*seat*/, Move move,
                    int& score) {
  if (!move.IsDrop()) return false;
  const int m = MaterialAfter(game, live, scoring, move);
  const int t = ThreatenedAfterDrop(scoring.threats, move);
  score = LessThreats(game, m, t);
  return true;
}

// The strengths by player type, pink to blue.
constexpr Strength kStrengths[kComputerStrengths] = {
    {"pink", EvalPink, false, PrepareMaterial, PinkUnplayed},
    {"yellow", EvalYellow, false, PrepareYellow, YellowUnplayed},
    {"yellow-green", ScoreOnAttackMaps, true, nullptr, nullptr},
    {"blue", EvalBlue, false, nullptr, nullptr},
};

}  // namespace

const Strength& StrengthOf(PlayerType type) {
  KORVANI_EXPECTS(IsComputer(type));
  return kStrengths[StrengthIndex(type)];
}

int Evaluate(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(IsSeat(seat) && IsComputer(game.PlayerType[seat]));
  const Strength& strength = StrengthOf(game.PlayerType[seat]);
  if (strength.reads_attack_maps) {
    RefreshOwnerMap(game, level);
    BuildAttackMaps(game, level, seat);
  }
  return strength.score(game, level, seat);
}

int EvalPink(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalPink) && IsSeat(seat));
  if (LeavesPartnerAttacked(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  return MaterialPlusNoise(game, Material(game, level, seat));
}

int EvalYellow(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalYellow) && IsSeat(seat));
  if (LeavesPartnerAttacked(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  return MaterialLessThreats(game, level, seat);
}

int EvalYellowGreen(Game& game, int level, Seat seat) {
  // The attack counts of both sides.
  RefreshOwnerMap(game, level);
  BuildAttackMaps(game, level, seat);
  return ScoreOnAttackMaps(game, level, seat);
}

int EvalBlue(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalBlue) && IsSeat(seat));
  // The previous seat is taken relative to the seat to move, not to the seat scored.
  const Seat prev = PreviousSeatInPlay(game);
  if (LeavesPartnerAttacked(game, level, seat)) return kPartnerInCheckScore;
  // Seats in order, so a forced mate of a lower-numbered previous seat is found before a
  // mate of a higher-numbered seat is looked for.
  for (const Seat s : kAllSeats) {
    if (s == seat || !InCheck(game, level, s)) continue;
    if (!CanEscape(game, level, s)) return kMateScore;
    if (s == prev && CheckForcesMate(game, level, Attacker(seat), Victim(s))) {
      return kForcedMateScore;
    }
  }
  // A mate threat on the scorer from every other seat, the Partner included.
  for (const Seat s : kAllSeats) {
    if (s != seat && CanMateInOne(game, level, Attacker(s), Victim(seat))) return kMateThreatScore;
  }
  return MaterialLessThreats(game, level, seat);
}

Seat PreviousSeatInPlay(const Game& game) {
  if (!game.InPlay()) return kNoSeat;
  // During play at most one seat is out, so one further step is enough.
  return PreviousSeatInPlay(game, game.SeatToMove());
}

}  // namespace korvani

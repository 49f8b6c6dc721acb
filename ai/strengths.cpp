#include "ai/strengths.h"

#include "ai/probes.h"
#include "ai/terms.h"
#include "game/check.h"
#include "game/owner_map.h"
#include "game/seat.h"

namespace korvani {

namespace {

// In doubles a position that leaves the Partner in check is worthless to the team.
bool PartnerInCheck(Game& game, int level, Seat seat) {
  return game.GameMode == kDoubles && InCheck(game, level, Partner(seat));
}

// Whether any seat, taken 1 to 4, is in check and cannot escape. A seat already out of the
// game has its King face down and is never in check.
bool SomeSeatMated(Game& game, int level) {
  if (KnownNoneInCheck(game, level)) return false;
  for (const Seat s : kAllSeats) {
    if (IsMated(game, level, s)) return true;
  }
  return false;
}

// Material less a third of the material under attack, plus noise, drawn in that order.
int MaterialLessThreats(Game& game, int level, Seat seat) {
  const int m = Material(game, level, seat);
  const int t = ThreatenedMaterial(game, level, seat);
  const int r = game.random(5);
  return m - t / 3 + r;
}

// Yellow-green's score; with maps_ready the attack maps of the level are already made for the
// seat (the search derives them move by move), else they are built here.
int ScoreYellowGreen(Game& game, int level, Seat seat, bool maps_ready) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalYellowGreen) && IsSeat(seat));
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  // The attack counts of both sides.
  RefreshOwnerMap(game, level);
  if (maps_ready) {
    KORVANI_EXPECTS(AttackMapsMatch(game, level, seat));
  } else {
    BuildAttackMaps(game, level, seat);
  }
  // A hanging piece of its own outweighs anything it could win.
  int sc = 0;
  const int h = HangingOwn(game, level, seat);
  if (h != 0) {
    sc = -h;
  } else {
    sc = HangingEnemy(game, level, seat) * 4 / 5;
  }
  // With something to win and nothing to lose, a mate threat on the seat before is a bonus.
  if (sc > 0 && CanMatePreviousSeat(game, level, seat)) sc += 1000;
  // The noise is drawn last.
  const int m = Material(game, level, seat);
  const int r = game.random(5);
  return sc + m + r;
}

}  // namespace

int Evaluate(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(IsSeat(seat) && IsComputer(game.PlayerType[seat]));
  switch (game.PlayerType[seat]) {
    case kPinkPlayer:
      return EvalPink(game, level, seat);
    case kYellowPlayer:
      return EvalYellow(game, level, seat);
    case kYellowGreenPlayer:
      return EvalYellowGreen(game, level, seat);
    case kBluePlayer:
      return EvalBlue(game, level, seat);
    default:
      return 0;
  }
}

int EvalPink(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalPink) && IsSeat(seat));
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  const int m = Material(game, level, seat);
  const int r = game.random(5);
  return m + r;
}

int EvalYellow(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalYellow) && IsSeat(seat));
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  return MaterialLessThreats(game, level, seat);
}

int EvalYellowGreen(Game& game, int level, Seat seat) {
  return ScoreYellowGreen(game, level, seat, false);
}

int EvalYellowGreenWithAttackMaps(Game& game, int level, Seat seat) {
  return ScoreYellowGreen(game, level, seat, true);
}

int EvalBlue(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalBlue) && IsSeat(seat));
  // The previous seat is taken relative to the seat to move, not to the seat scored.
  const Seat prev = PreviousSeatInPlay(game);
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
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

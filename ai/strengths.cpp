#include "ai/strengths.h"

#include "ai/probes.h"
#include "ai/terms.h"
#include "game/check.h"
#include "game/owner_map.h"
#include "game/seat.h"

namespace korvani {

namespace {

// A. In doubles a position that leaves the Partner in check is worthless to the team.
bool PartnerInCheck(Game& game, int level, int seat) {
  return game.GameMode == kDoubles && InCheck(game, level, Partner(seat));
}

// B. Whether any seat, taken 1 to 4, is in check and cannot escape. A seat already out of the
// game has its King face down and is never in check.
bool SomeSeatMated(Game& game, int level) {
  for (int s = 1; s <= kSeats; ++s) {
    if (IsMated(game, level, s)) return true;
  }
  return false;
}

// Material less a third of the material under attack, plus noise, drawn in that order.
int MaterialLessThreats(Game& game, int level, int seat) {
  const int m = Material(game, level, seat);
  const int t = ThreatenedMaterial(game, level, seat);
  const int r = game.random(5);
  return m - t / 3 + r;
}

}  // namespace

int Evaluate(Game& game, int level, int seat) {
  KORVANI_EXPECTS(IsSeat(seat) && game.PlayerType[seat] >= kPinkPlayer &&
                  game.PlayerType[seat] <= kBluePlayer);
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

int EvalPink(Game& game, int level, int seat) {
  KORVANI_EXPECTS(level >= 1 && level <= 7 && IsSeat(seat));
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  const int m = Material(game, level, seat);
  const int r = game.random(5);
  return m + r;
}

int EvalYellow(Game& game, int level, int seat) {
  KORVANI_EXPECTS(level >= 1 && level <= 7 && IsSeat(seat));
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  return MaterialLessThreats(game, level, seat);
}

int EvalYellowGreen(Game& game, int level, int seat) {
  KORVANI_EXPECTS(level >= 1 && level <= 5 && IsSeat(seat));
  // 1.
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  // 2.
  RefreshOwnerMap(game, level);
  BuildAttackMaps(game, level, seat);
  // 3. A hanging piece of its own outweighs anything it could win.
  int sc = 0;
  const int h = HangingOwn(game, level, seat);
  if (h != 0) {
    sc = -h;
  } else {
    sc = HangingEnemy(game, level, seat) * 4 / 5;
  }
  // 4. With something to win and nothing to lose, a mate threat on the seat before is a bonus.
  if (sc > 0 && CanMatePreviousSeat(game, level, seat)) sc += 1000;
  // 5. The noise is drawn last.
  const int m = Material(game, level, seat);
  const int r = game.random(5);
  return sc + m + r;
}

int EvalBlue(Game& game, int level, int seat) {
  KORVANI_EXPECTS(level >= 1 && level <= 5 && IsSeat(seat));
  // 1. Relative to the seat to move, not to the seat scored.
  const int prev = PreviousSeatInPlay(game);
  // 2.
  if (PartnerInCheck(game, level, seat)) return kPartnerInCheckScore;
  // 3. Seats in order, so a forced mate of a lower-numbered previous seat is found before a
  // mate of a higher-numbered seat is looked for.
  for (int s = 1; s <= kSeats; ++s) {
    if (s == seat || !InCheck(game, level, s)) continue;
    if (!CanEscape(game, level, s)) return kMateScore;
    if (s == prev && CheckForcesMate(game, level, s, seat)) return kForcedMateScore;
  }
  // 4. Every other seat, the Partner included.
  for (int s = 1; s <= kSeats; ++s) {
    if (s != seat && CanMateInOne(game, level, s, seat)) return kMateThreatScore;
  }
  // 5.
  return MaterialLessThreats(game, level, seat);
}

int PreviousSeatInPlay(const Game& game) {
  // 1.
  if (!game.InPlay()) return 0;
  // 2.-3. During play at most one seat is out, so one further step is enough.
  int p = PreviousSeat(game.SeatToMove());
  if (game.MatedBy[p] != 0) p = PreviousSeat(p);
  return p;
}

}  // namespace korvani

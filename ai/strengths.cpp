#include "ai/strengths.h"

#include <limits>

#include "ai/probes.h"
#include "ai/terms.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/quiet_kings.h"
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

// Yellow-green's score past the refusals and mates: the largest own piece hanging, h, outweighs
// anything it could win; with nothing of its own hanging, four fifths of the most it can win on one
// piece, enemy(), and with something to win a mate threat on the seat before, mates_previous(), is
// a bonus; then Material m and the noise, drawn last.
template <typename Enemy, typename MatesPrevious>
int HangingScore(Game& game, int h, Enemy&& enemy, MatesPrevious&& mates_previous, int m) {
  const int sc = h != 0 ? -h : enemy() * kEnemyStakeTimes / kEnemyStakePer;
  const int bonus = sc > 0 && mates_previous() ? kMateThreatBonus : 0;
  const int r = DrawNoise(game);
  return sc + bonus + m + r;
}

// Yellow-green's score of a level, from the reach sets for the seat that sets_of() gives. With
// `no_mate_threat` the caller knows that the seat cannot mate the seat before it in one there.
template <typename SetsOf>
int YellowGreenScore(Game& game, int level, Seat seat, SetsOf&& sets_of,
                     bool no_mate_threat = false) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.EvalYellowGreen) && IsSeat(seat));
  if (LeavesPartnerAttacked(game, level, seat)) return kPartnerInCheckScore;
  if (SomeSeatMated(game, level)) return kMateScore;
  const ReachSets sets = sets_of();
  return HangingScore(
      game, HangingOwn(game, level, seat, sets),
      [&] { return HangingEnemy(game, level, seat, sets); },
      [&] {
        KORVANI_EXPECTS(!no_mate_threat || !CanMatePreviousSeat(game, level, seat));
        return !no_mate_threat && CanMatePreviousSeat(game, level, seat);
      },
      Material(game, level, seat));
}

// Blue's score of a level, from the reach sets for the seat that sets_of() gives (asked only past
// the mates) and, when known, the lines through the seat's King there.
//
// `live_threats`, when given, are the live level's answers of the mate probes against the scorer,
// and the level holds the live level after a drop of the scorer's that each such probe answered
// by its King's free steps still answers so (MateAnswer).
template <typename SetsOf>
int BlueScore(Game& game, int level, Seat seat, SetsOf&& sets_of, const LinesThrough* king_lines,
              const MateAnswer* live_threats = nullptr) {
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
  // What each side reaches: which of the scorer's King's steps the other seats cover, for the
  // mate threats on it, and which of its pieces they attack.
  RefreshOwnerMap(game, level);
  const ReachSets sets = sets_of();
  // A mate threat on the scorer from every other seat, the Partner included.
  MateTarget target(game, level, Victim(seat), sets.others, king_lines);
  for (const Seat s : kAllSeats) {
    if (s == seat) continue;
    if (live_threats != nullptr && live_threats[s] == MateAnswer::kEveryCheckLeavesAStep) {
      KORVANI_EXPECTS(!CanMateInOne(game, level, Attacker(s), target));
      continue;
    }
    if (CanMateInOne(game, level, Attacker(s), target)) return kMateThreatScore;
  }
  const int m = Material(game, level, seat);
  const int t = ThreatenedMaterial(game, level, seat, sets);
  KORVANI_EXPECTS(t == ThreatenedMaterial(game, level, seat));
  return LessThreats(game, m, t);
}

// Pink and yellow after a candidate that mates nobody and meets no refusal: the score is the
// material terms and the noise. The mover's Material after the move is the live level's and what
// the move changes of it.
void PrepareMaterial(Game& game, int live, Seat seat, LiveScoring& scoring) {
  scoring.material = Material(game, live, seat);
}
int MaterialAfter(const Game& game, int live, const LiveScoring& scoring, Move move) {
  return scoring.material + MaterialGain(game.Board[live], move);
}
bool PinkUnplayed(Game& game, int live, int /*trial*/, const LiveScoring& scoring, Seat /*seat*/,
                  Move move, int& score) {
  score = MaterialPlusNoise(game, MaterialAfter(game, live, scoring, move));
  return true;
}
int PinkQuietDrop(Game& game, int /*live*/, int /*trial*/, const LiveScoring& scoring,
                  Seat /*seat*/, int /*kind*/, int /*to*/) {
  return MaterialPlusNoise(game, scoring.material + kDropMaterialGain);
}

// Yellow scores a drop from the live level's threats; a board move may open a line, so it is
// played.
void PrepareYellow(Game& game, int live, Seat seat, LiveScoring& scoring) {
  PrepareMaterial(game, live, seat, scoring);
  FindDropThreats(game, live, seat, scoring.threats);
}
int YellowQuietDrop(Game& game, int /*live*/, int /*trial*/, const LiveScoring& scoring,
                    Seat /*seat*/, int kind, int to) {
  const int m = scoring.material + kDropMaterialGain;
  const int t = ThreatenedAfterDrop(scoring.threats, kind, to);
  return LessThreats(game, m, t);
}
bool YellowUnplayed(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                    Move move, int& score) {
  if (!move.IsDrop()) return false;
  score = YellowQuietDrop(game, live, trial, scoring, seat, move.from.HandKind(), IndexOf(move.to));
  return true;
}

// Yellow-green reads what hangs after the move from the live level's reach sets and what the move
// changes of them; the mate threat, asked only with something to win and nothing to lose, is
// probed on the trial level with the move played there.
void PrepareYellowGreen(Game& game, int live, Seat seat, LiveScoring& scoring) {
  PrepareMaterial(game, live, seat, scoring);
  FindLiveReach(game, live, seat, scoring.reach);
  FindDropHanging(game, live, seat, scoring.reach, scoring.hanging);
  const Seat previous = PreviousSeatInPlay(game, seat);
  const int king = game.Derived[live].king[previous];
  scoring.previous_king = -1;
  if (king < 0 || game.MatedBy[previous] != kNoSeat || InCheck(game, live, previous)) return;
  scoring.previous_king = king;
  scoring.previous_lines = CheckInfoOf(game, live, previous).lines;
  MateTarget target(game, live, Victim(previous));
  scoring.previous_threat = ProbeMateInOne(game, live, Attacker(seat), target);
}

// Whether the mover's mate probe against the seat before it answers no after the candidate, as on
// the live level, where every check it found left that King a free step (MateAnswer): the
// candidate leaves no piece that slides or that could give the mover a try near that King (more
// than two squares from it, off its lines), and brings nothing new to the mover's hand, so it
// gives the mover no try it did not have, takes none of the King's steps and only cuts slides.
// A board move must also leave a square no slide stopped on (else a line opens from it).
bool KeepsNoMateThreat(const Game& game, int live, const LiveScoring& scoring, Seat seat,
                       Move move) {
  if (scoring.previous_king < 0 || scoring.previous_threat != MateAnswer::kEveryCheckLeavesAStep) {
    return false;
  }
  const Bitboard near_king =
      kSquareSets.within_two[scoring.previous_king] | kSquareSets.lines[scoring.previous_king];
  if (near_king.Has(IndexOf(move.to))) return false;
  const Position& board = game.Board[live];
  if (move.IsDrop()) {
    const int kind = move.from.HandKind();
    return kind != King && kind != Rook;
  }
  const int from = IndexOf(move.from);
  if (near_king.Has(from) || scoring.reach.slides.Has(from)) return false;
  if (kCodeTraits.of[ArrivingCode(board, seat, move)].slides) return false;
  const int taken = board.at(move.to);
  return taken == 0 || board.cell[HandCellOfCapture(seat, taken)] > 0;
}

// Whether the seat can mate the seat before it in one after the move, played on `trial`.
bool MatesPreviousPlayed(Game& game, int trial, const LiveScoring& scoring, Seat seat, Move move) {
  // The lines through that King stay as they were unless the move lands on one, leaves one or
  // takes the King.
  const int king = scoring.previous_king;
  const bool lines_kept = king >= 0 && !kSquareSets.lines[king].Has(IndexOf(move.to)) &&
                          IndexOf(move.to) != king &&
                          (move.IsDrop() || !kSquareSets.lines[king].Has(IndexOf(move.from)));
  const PlayedMove played = PlayInPlace(game, trial, seat, move);
  MateTarget target(game, trial, Victim(PreviousSeatInPlay(game, seat)),
                    lines_kept ? &scoring.previous_lines : nullptr);
  const bool mates = CanMateInOne(game, trial, Attacker(seat), target);
  KORVANI_EXPECTS(mates == CanMatePreviousSeat(game, trial, seat));
  TakeBack(game, played);
  return mates;
}

// The same, kept from the live level where the move cannot change the answer.
bool MatesPreviousAfter(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                        Move move) {
  if (KeepsNoMateThreat(game, live, scoring, seat, move)) {
    KORVANI_EXPECTS(!MatesPreviousPlayed(game, trial, scoring, seat, move));
    return false;
  }
  return MatesPreviousPlayed(game, trial, scoring, seat, move);
}

// Yellow-green's score of a drop that mates nobody and meets no refusal.
int YellowGreenQuietDrop(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                         int kind, int to) {
  const HangingAfterDrop hanging =
      HangingOwnAfterDrop(game, live, scoring.reach, scoring.hanging, kind, to);
  return HangingScore(
      game, hanging.own,
      [&] { return HangingEnemyAfterDrop(game, live, scoring.hanging, to, hanging.after); },
      [&] {
        return MatesPreviousAfter(game, live, trial, scoring, seat,
                                  Move(Square::Hand(seat, kind), SquareOfIndex(to)));
      },
      scoring.material + kDropMaterialGain);
}

// Yellow-green's score of any candidate that mates nobody and meets no refusal.
bool YellowGreenUnplayed(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                         Move move, int& score) {
  // Most candidates are drops.
  if (move.IsDrop()) {
    score = YellowGreenQuietDrop(game, live, trial, scoring, seat, move.from.HandKind(),
                                 IndexOf(move.to));
    return true;
  }
  const ReachSets sets = ReachSetsAfter(game, live, scoring.reach, move);
  const TermsAfter after(game, live, seat, move, sets);
  score = HangingScore(
      game, after.HangingOwn(), [&] { return after.HangingEnemy(); },
      [&] { return MatesPreviousAfter(game, live, trial, scoring, seat, move); },
      MaterialAfter(game, live, scoring, move));
  return true;
}

// Blue weighs a played candidate from what each side reaches on the live level and what the move
// changes of it; its mate probes on the scorer share the King's free steps and, where the move
// keeps them, its lines.
void PrepareBlue(Game& game, int live, Seat seat, LiveScoring& scoring) {
  PrepareMaterial(game, live, seat, scoring);
  FindLiveReach(game, live, seat, scoring.reach);
  scoring.king_lines_known = game.Derived[live].king[seat] >= 0 && !InCheck(game, live, seat);
  if (!scoring.king_lines_known) return;
  scoring.king_lines = CheckInfoOf(game, live, seat).lines;
  MateTarget target(game, live, Victim(seat), ReachSetsOf(game, live, seat).others);
  for (const Seat s : kAllSeats) {
    if (s != seat) scoring.live_threats[s] = ProbeMateInOne(game, live, Attacker(s), target);
  }
}

// Whether the candidate keeps the lines through the mover's King as they were on the live level:
// it moves no King and neither lands on nor leaves one of the King's lines.
bool KeepsKingLines(const Game& game, int live, const LiveScoring& scoring, Seat seat, Move move) {
  if (!scoring.king_lines_known || MovesAKing(game, live, seat, move.from)) return false;
  const Bitboard lines = kSquareSets.lines[game.Derived[live].king[seat]];
  return !lines.Has(IndexOf(move.to)) && (move.IsDrop() || !lines.Has(IndexOf(move.from)));
}

// Whether the candidate is a drop whose square is neither a step of the mover's King nor on its
// lines, after which a mate probe that the King's free steps answered on the live level answers so
// still.
bool KeepsStepAnswers(const Game& game, int live, const LiveScoring& scoring, Seat seat,
                      Move move) {
  if (!scoring.king_lines_known || !move.IsDrop() || move.from.HandKind() == King) return false;
  const int king = game.Derived[live].king[seat];
  return !(kSquareSets.lines[king] | kSquareSets.neighbours[king]).Has(IndexOf(move.to));
}

int BluePlayed(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat, Move move) {
  return BlueScore(
      game, trial, seat, [&] { return ReachSetsAfter(game, live, scoring.reach, move); },
      KeepsKingLines(game, live, scoring, seat, move) ? &scoring.king_lines : nullptr,
      KeepsStepAnswers(game, live, scoring, seat, move) ? scoring.live_threats : nullptr);
}

// Yellow-green's played candidates read what each side reaches from the live level's too.
int YellowGreenPlayed(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat,
                      Move move) {
  return YellowGreenScore(
      game, trial, seat, [&] { return ReachSetsAfter(game, live, scoring.reach, move); },
      KeepsNoMateThreat(game, live, scoring, seat, move));
}

// A run of quiet drops weighed by one of the scores above, in order: the largest score, and in
// `first` the square that first scored it.
template <int (*Score)(Game&, int, int, const LiveScoring&, Seat, int, int)>
int EachQuietDrop(Game& game, int live, int trial, const LiveScoring& scoring, Seat seat, int kind,
                  Bitboard run, int& first) {
  int best = std::numeric_limits<int>::min();
  for (const int to : run) {
    const int v = Score(game, live, trial, scoring, seat, kind, to);
    if (v > best) {
      best = v;
      first = to;
    }
  }
  return best;
}

// The strengths by player type, pink to blue.
constexpr Strength kStrengths[kComputerStrengths] = {
    {"pink", EvalPink, PrepareMaterial, PinkUnplayed, nullptr, EachQuietDrop<PinkQuietDrop>},
    {"yellow", EvalYellow, PrepareYellow, YellowUnplayed, nullptr, EachQuietDrop<YellowQuietDrop>},
    {"yellow-green", EvalYellowGreen, PrepareYellowGreen, YellowGreenUnplayed, YellowGreenPlayed,
     EachQuietDrop<YellowGreenQuietDrop>},
    {"blue", EvalBlue, PrepareBlue, nullptr, BluePlayed, nullptr},
};

}  // namespace

const Strength& StrengthOf(PlayerType type) {
  KORVANI_EXPECTS(IsComputer(type));
  return kStrengths[StrengthIndex(type)];
}

int Evaluate(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(IsSeat(seat) && IsComputer(game.PlayerType[seat]));
  return StrengthOf(game.PlayerType[seat]).score(game, level, seat);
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
  return YellowGreenScore(game, level, seat, [&] {
    RefreshOwnerMap(game, level);
    return ReachSetsOf(game, level, seat);
  });
}

int EvalBlue(Game& game, int level, Seat seat) {
  return BlueScore(
      game, level, seat, [&] { return ReachSetsOf(game, level, seat); }, nullptr);
}

Seat PreviousSeatInPlay(const Game& game) {
  if (!game.InPlay()) return kNoSeat;
  // During play at most one seat is out, so one further step is enough.
  return PreviousSeatInPlay(game, game.SeatToMove());
}

}  // namespace korvani

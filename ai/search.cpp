#include "ai/search.h"

#include <limits>

#include "ai/strengths.h"
#include "ai/terms.h"
#include "ai/tries.h"
#include "game/check.h"
#include "game/check_info.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/quiet_kings.h"
#include "game/refusals.h"
#include "game/seat.h"

namespace korvani {

namespace {

// The best score after a refusal: every acceptable candidate scores 0 or more, so the next one
// replaces the move recorded so far.
constexpr int kRefused = -1;

// What one search keeps between its tries.
struct Search {
  Seat mover;
  int best;
  bool recorded;
  // The mover's strength.
  const Strength* strength;
  // The Kings not attacked on the live level, whose checks most candidates cannot change.
  QuietKings quiet;
  // What the strength takes of the live level to score without playing them the candidates
  // that mate nobody and meet no refusal.
  LiveScoring scoring;
  // Each seat's King steps on the live level, for the candidates that may check it: seat s's at
  // index s - 1.
  FreeKingSteps steps[kSeats];
  // Where a move that leaves the mover's King where it stands may end a check of it on the live
  // level (CheckAnswers): every square when it is not in check.
  Bitboard check_answers = kEveryBoardSquare;
};

// A candidate played on level 2, which holds the live level, and taken back when it goes out of
// scope, so level 2 holds the live level again for the next one.
class CandidateOnLevelTwo {
 public:
  CandidateOnLevelTwo(Game& game, Seat mover, Move move)
      : game_(game), played_(PlayInPlace(game, 2, mover, move)) {}
  CandidateOnLevelTwo(const CandidateOnLevelTwo&) = delete;
  CandidateOnLevelTwo& operator=(const CandidateOnLevelTwo&) = delete;
  ~CandidateOnLevelTwo() { TakeBack(game_, played_); }

 private:
  Game& game_;
  const PlayedMove played_;
};

// Whether a seat can be in check after the Pawn drop on level 2, so that the drop could mate. A
// drop adds one piece and takes nothing away, so the only new attack is the Pawn's one step
// forward: a seat is in check after it only if some seat was in check before (not every seat's
// King was quiet on the live level) or a King stands right in front of the Pawn.
bool DropCouldCheck(const Game& game, const Search& search, Move move) {
  if ((search.quiet.seats & kEverySeatBits) != kEverySeatBits) return true;
  const Step forward = ForwardStep(search.mover);
  const int x = move.to.x + forward.dx;
  const int y = move.to.y + forward.dy;
  return OnBoard(x, y) && KindOf(game.Board[2].at(x, y)) == King;
}

// Records the candidate when its score beats the best so far. Returns true when the search must
// end at once.
bool Weigh(Game& game, Search& search, Move move, int v) {
  if (v > search.best) {
    search.best = v;
    RecordBestMove(game, move);
    search.recorded = true;
  }
  // A mate, or blue's forced mate, cannot be beaten.
  return search.best >= kForcedMateScore;
}

// Whether the candidate, not yet played, mates nobody and meets no refusal: every seat's King was
// quiet on the live level, and each one the move may attack (not one of `untouched`) is another
// seat's than the Partner's in doubles and keeps a step to a square that no piece reaches after
// the move, so it is either out of check or escapes, or it is the mover's own King stepping to
// such a square.
bool MatesNobody(const Game& game, Search& search, Move move, uint8_t untouched) {
  if (search.quiet.seats != kEverySeatBits) return false;
  const int arriving = ArrivingCode(game.Board[1], search.mover, move);
  for (const Seat seat : kAllSeats) {
    if (((untouched >> seat) & 1) != 0) continue;
    if (seat == search.mover) {
      // The mover's one King stepping to a free step stays out of check.
      if (move.IsDrop() || game.Board[1].at(move.from) != KingCode(seat) ||
          !search.steps[seat - 1].IsFreeStep(IndexOf(move.to))) {
        return false;
      }
      continue;
    }
    if (game.GameMode == kDoubles && seat == Partner(search.mover)) return false;
    // A move that takes one of the seat's Kings leaves its steps unknown.
    if (game.Derived[1].kings[seat].Has(IndexOf(move.to))) return false;
    if (!search.steps[seat - 1].OneStaysFree(move, arriving)) return false;
  }
  return true;
}

// Whether the score `v` of a candidate that mates nobody and meets no refusal, made without
// playing it from the generator `before`, is the score the strength gives the level it is played
// on, drawn from the same generator and leaving it where the unplayed score left it: the checking
// builds' comparison.
[[maybe_unused]] bool ScoredAsPlayed(Game& game, const Search& search, Move move, int v,
                                     const Random& before) {
  const Random after = game.random;
  game.random = before;
  const CandidateOnLevelTwo candidate(game, search.mover, move);
  KORVANI_EXPECTS(!LeavesPartnerAttacked(game, 2, search.mover) &&
                  !LeavesOwnKingAttacked(game, 2, search.mover) && !IsPawnDropMate(game, 2, move));
  const int played = search.strength->score(game, 2, search.mover);
  Random left_played = game.random;
  Random left_unplayed = after;
  game.random = after;
  return played == v && left_played.Next() == left_unplayed.Next();
}

// Whether `v`, the score of the candidate played on level 2 made from the live level's, is the
// score the strength gives level 2 afresh, drawn from the same generator `before` and leaving it
// where the other left it: the checking builds' comparison.
[[maybe_unused]] bool ScoredAfresh(Game& game, const Search& search, int v, const Random& before) {
  const Random after = game.random;
  game.random = before;
  const int afresh = search.strength->score(game, 2, search.mover);
  Random left_afresh = game.random;
  Random left_before = after;
  game.random = after;
  return afresh == v && left_afresh.Next() == left_before.Next();
}

// The strength's score of the candidate played on level 2, from what it took of the live level
// where it can.
int ScorePlayed(Game& game, const Search& search, Move move) {
  if (search.strength->score_played == nullptr) {
    return search.strength->score(game, 2, search.mover);
  }
  [[maybe_unused]] const Random before = game.random;
  const int v = search.strength->score_played(game, 1, 2, search.scoring, search.mover, move);
  KORVANI_EXPECTS(ScoredAfresh(game, search, v, before));
  return v;
}

// Plays one try on level 2, scores it and records it when it beats the best so far. Returns
// true when the search must end at once.
//
// The refusals are the move entry's (game/refusals.h) in an order of the search's own, which
// decides what is recorded: checking the Partner is tried first, because it sets the best score
// to a refusal, which lets the next acceptable candidate replace the move recorded before; a
// move that leaves the mover in check is then passed over without touching the best; and a Pawn
// drop that mates is judged only after the candidate is scored, so that every random draw of
// the strength's noise falls where it does for every other candidate. Kept out of line, so that
// the candidates scored without playing them take a short way.
[[gnu::noinline]] bool PlayAndWeigh(Game& game, Search& search, Move move, uint8_t untouched) {
  const CandidateOnLevelTwo candidate(game, search.mover, move);
  NoteUnattacked(game, 2, untouched);
  if (LeavesPartnerAttacked(game, 2, search.mover)) {
    search.best = kRefused;
    return false;
  }
  if (LeavesOwnKingAttacked(game, 2, search.mover)) return false;
  const int v = ScorePlayed(game, search, move);
  // A Pawn drop may not mate: it is never recorded, the move recorded before it stays, and the
  // next acceptable candidate replaces that one. A score of kMateScore says that some seat is
  // mated, but a strength may return another reserved score before it looks at the mated seat,
  // so the rule itself is asked.
  if (IsPawnDrop(move) && DropCouldCheck(game, search, move) && IsPawnDropMate(game, 2, move)) {
    search.best = kRefused;
    return false;
  }
  return Weigh(game, search, move, v);
}

// Scores a candidate without playing it where the strength can; returns false, having drawn
// nothing, where it cannot.
bool ScoreUnplayed(Game& game, Search& search, Move move, int& v) {
  [[maybe_unused]] const Random before = game.random;
  if (!search.strength->score_unplayed(game, 1, 2, search.scoring, search.mover, move, v)) {
    return false;
  }
  KORVANI_EXPECTS(ScoredAsPlayed(game, search, move, v, before));
  return true;
}

// Whether the candidate is refused as it is when played: it leaves the mover in check, and, in
// doubles, not its Partner: the checking builds' comparison.
[[maybe_unused]] bool RefusedAsPlayed(Game& game, const Search& search, Move move) {
  const CandidateOnLevelTwo candidate(game, search.mover, move);
  return !LeavesPartnerAttacked(game, 2, search.mover) &&
         LeavesOwnKingAttacked(game, 2, search.mover);
}

// TryCandidate for a candidate that may attack a King: scored without playing it when it mates
// nobody and meets no refusal, else played. A mover in check on the live level stays in check
// after a move that leaves its King where it stands and lands on none of the check's answers, so
// such a move is refused without playing it, once its Partner, whose check is the first refusal,
// is known to be out of check.
[[gnu::noinline]] bool TryCandidateNearKings(Game& game, Search& search, Move move,
                                             uint8_t untouched) {
  const Seat partner = Partner(search.mover);
  if ((game.GameMode != kDoubles || ((untouched >> partner) & 1) != 0) &&
      !search.check_answers.Has(IndexOf(move.to)) &&
      !MovesAKing(game, 1, search.mover, move.from)) {
    KORVANI_EXPECTS(RefusedAsPlayed(game, search, move));
    return false;
  }
  int v = 0;
  if (search.strength->score_unplayed != nullptr && MatesNobody(game, search, move, untouched) &&
      ScoreUnplayed(game, search, move, v)) {
    return Weigh(game, search, move, v);
  }
  return PlayAndWeigh(game, search, move, untouched);
}

// Tries one candidate. A candidate that mates nobody and meets no refusal is, where the strength
// can, scored without being played: most leave every King as it was (none was in check on the
// live level, and the move touches no King's squares or lines, game/quiet_kings.h), and most of
// the rest check a King that can still step away.
bool TryCandidate(Game& game, Search& search, Move move) {
  const uint8_t untouched = UntouchedQuietKings(search.quiet, game.Board[1], move);
  if (untouched != kEverySeatBits) return TryCandidateNearKings(game, search, move, untouched);
  int v = 0;
  if (search.strength->score_unplayed != nullptr && ScoreUnplayed(game, search, move, v)) {
    return Weigh(game, search, move, v);
  }
  return PlayAndWeigh(game, search, move, untouched);
}

// Whether `v` and `first`, what the strength's drop scores made of a run of quiet drops from the
// generator `before`, are the largest score of the drops played one by one and the first square
// to score it, drawn from the same generator and leaving it where the run left it: the checking
// builds' comparison. No refusal can come of such a drop.
[[maybe_unused]] bool RunScoredAsPlayed(Game& game, const Search& search, Square hand, Bitboard run,
                                        int v, int first, const Random& before) {
  const Random after = game.random;
  game.random = before;
  int best = std::numeric_limits<int>::min();
  int best_square = -1;
  for (const int to : run) {
    const Move move(hand, SquareOfIndex(to));
    const CandidateOnLevelTwo candidate(game, search.mover, move);
    KORVANI_EXPECTS(!LeavesPartnerAttacked(game, 2, search.mover) &&
                    !LeavesOwnKingAttacked(game, 2, search.mover) &&
                    !IsPawnDropMate(game, 2, move));
    const int played = search.strength->score(game, 2, search.mover);
    if (played > best) {
      best = played;
      best_square = to;
    }
  }
  Random left_played = game.random;
  Random left_run = after;
  game.random = after;
  return best == v && best_square == first && left_played.Next() == left_run.Next();
}

// Tries the drops of the hand kind on `hand` in the order AnyTry makes them. While no seat is in
// check, the drops far from every King mate nobody and meet no refusal: each run of them between
// the others is weighed at once by the strength's drop scores, which keep their order and draws
// (the first best of a run replaces the move recorded exactly when one by one it would have);
// every other drop is tried as a candidate.
bool TryDrops(Game& game, Search& search, Square hand) {
  const int kind = hand.HandKind();
  const Bitboard targets = TargetsOf(game, 1, hand);
  Bitboard quiet;
  if (search.quiet.seats == kEverySeatBits && kind != King) {
    quiet = targets.Without(search.quiet.drop_checks[kind]);
  }
  Bitboard rest = targets;
  while (rest.Any()) {
    const int next = rest.Lowest();
    if (!quiet.Has(next)) {
      if (TryCandidate(game, search, Move(hand, SquareOfIndex(next)))) return true;
      rest = rest.Without(kSquareSets.bit[next]);
      continue;
    }
    const Bitboard others = rest.Without(quiet);
    const Bitboard run = others.Empty() ? rest : rest & BelowIndex(others.Lowest());
    [[maybe_unused]] const Random before = game.random;
    int first = -1;
    const int v = search.strength->score_quiet_drops(game, 1, 2, search.scoring, search.mover, kind,
                                                     run, first);
    KORVANI_EXPECTS(RunScoredAsPlayed(game, search, hand, run, v, first, before));
    if (Weigh(game, search, Move(hand, SquareOfIndex(first)), v)) return true;
    rest = rest.Without(run);
  }
  return false;
}

}  // namespace

bool ComputerMove(Game& game) {
  KORVANI_EXPECTS(game.InPlay() && game.MatedBy[game.SeatToMove()] == 0);
  // The generator is reseeded once per search.
  game.random.Randomize();
  // The live level's derived state is most often current already: the turn's check tests
  // after the last move brought it up to date.
  RefreshOwnerMap(game, 1);
  Search search{game.SeatToMove(),
                0,
                false,
                &StrengthOf(game.PlayerType[game.SeatToMove()]),
                {},
                {},
                {FreeKingSteps(game, 1, kBottomSeat), FreeKingSteps(game, 1, kLeftSeat),
                 FreeKingSteps(game, 1, kTopSeat), FreeKingSteps(game, 1, kRightSeat)}};
  game.Mover = search.mover;
  search.quiet = FindQuietKings(game, 1, search.mover);
  if (((search.quiet.seats >> search.mover) & 1) == 0) {
    const int king = game.Derived[1].king[search.mover];
    search.check_answers =
        CheckAnswers(CheckInfoOf(game, 1, search.mover), king, game.Derived[1].kings[search.mover]);
  }
  if (search.strength->prepare != nullptr) {
    search.strength->prepare(game, 1, search.mover, search.scoring);
  }
  // Each candidate is played on level 2 and taken back there.
  CopyLevel(game, 1, 2);
  AnyControlledCell(game, 1, search.mover, [&](Square from) {
    if (from.IsHand() && search.strength->score_quiet_drops != nullptr) {
      return TryDrops(game, search, from);
    }
    return AnyTry(game, 1, from, [&](Move move) { return TryCandidate(game, search, move); });
  });
  return search.recorded;
}

void RecordBestMove(Game& game, Move move) { game.ChosenMove = move; }

}  // namespace korvani

#include "flow/standings.h"

#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Whether the seat is out of the match.
bool IsMatedSeat(const Game& game, Seat seat) { return game.MatedBy[seat] != kNoSeat; }

// Sets the four places at once, first to fourth.
void SetStanding(Game& game, const Seat (&places)[kSeats]) {
  for (int place = 1; place <= kSeats; ++place) game.Standing[place] = places[place - 1];
}

// The first seat still in play that holds neither of the first two places.
Seat UnplacedSurvivor(const Game& game) {
  for (const Seat seat : kAllSeats) {
    if (!IsMatedSeat(game, seat) && seat != game.Standing[1] && seat != game.Standing[2]) {
      return seat;
    }
  }
  return kNoSeat;
}

// The singles standing: the mates decide the winner, pieces only between two single maters.
void FinishSingles(Game& game) {
  int mated = 0;
  for (const Seat seat : kAllSeats) {
    if (IsMatedSeat(game, seat)) ++mated;
  }
  KORVANI_EXPECTS(mated >= 2);
  // Three seats out at once, or two at once after an earlier mate: the mates have already taken
  // 4th to 2nd place in order, and the one seat still in play wins.
  if (mated >= 3) {
    game.Standing[1] = UnplacedSurvivor(game);
    return;
  }

  // The seat that made both mates wins.
  for (const Seat seat : kAllSeats) {
    if (MateCount(game, seat) == 2) game.Standing[1] = seat;
  }
  // The first mater was mated in turn: the seat that mated it wins.
  if (game.Standing[1] == kNoSeat) {
    int mated_maters = 0;
    for (const Seat seat : kAllSeats) {
      if (MateCount(game, seat) == 1 && IsMatedSeat(game, seat)) ++mated_maters;
    }
    if (mated_maters == 1) {
      for (const Seat seat : kAllSeats) {
        if (MateCount(game, seat) == 1 && !IsMatedSeat(game, seat)) game.Standing[1] = seat;
      }
    }
  }
  // The two mated seats hold 4th and 3rd place since their mates; with a winner found, the
  // other survivor is 2nd.
  if (game.Standing[1] != kNoSeat) {
    game.Standing[2] = UnplacedSurvivor(game);
    return;
  }
  // Both survivors made one mate each: pieces decide. A survivor left with nothing at all
  // scores nothing and is passed over by the ranking, yet it still takes 2nd place.
  RankSingles(game, 1);
  if (game.Standing[2] == kNoSeat) game.Standing[2] = UnplacedSurvivor(game);
}

}  // namespace

void PlaceMatedSeat(Game& game, Seat seat) {
  // The first mated seat is 4th; a third mate in singles (two seats at once after an earlier
  // mate, or three at once) takes 2nd, so no place is overwritten.
  if (game.Standing[4] == kNoSeat) {
    game.Standing[4] = seat;
  } else if (game.Standing[3] == kNoSeat) {
    game.Standing[3] = seat;
  } else {
    game.Standing[2] = seat;
  }
}

void FinishGame(Game& game, Host& host) {
  game.GameState = kStateOver;
  if (game.GameMode == kSingles) {
    FinishSingles(game);
  } else if (!IsMatedSeat(game, kBottomSeat) && !IsMatedSeat(game, kTopSeat)) {
    // Only which pair lost a seat counts; when both did at once, seats 2 and 4 win.
    SetStanding(game, {kBottomSeat, kTopSeat, kLeftSeat, kRightSeat});
  } else {
    SetStanding(game, {kLeftSeat, kRightSeat, kBottomSeat, kTopSeat});
  }
  GameFinished finished{game.GameMode, {}};
  for (int place = 1; place <= kSeats; ++place) finished.standing[place] = game.Standing[place];
  host.Report(finished);
  // The surface shows the standings now.
  host.RedrawAll();
}

int MateCount(const Game& game, Seat seat) {
  int count = 0;
  for (const Seat victim : kAllSeats) {
    if (game.MatedBy[victim] == seat) ++count;
  }
  return count;
}

std::array<int, kSeatIndices> PieceScore(Game& game, int level) {
  KORVANI_EXPECTS(IsSeat(game.Standing[3]));
  BuildOwnerMap(game, level);
  std::array<int, kSeatIndices> score{};
  // Every board piece counts the same, whatever its kind.
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const int owner = game.OwnerMap[level].at(x, y);
      if (IsSeat(owner)) score[owner] += 2;
    }
  }
  // Every piece in a hand.
  for (int kind = Pawn; kind <= Gold; ++kind) {
    for (const Seat seat : kAllSeats)
      score[seat] += 2 * game.Board[level].at(Square::Hand(seat, kind));
  }
  // Half a point for the last mater.
  score[game.MatedBy[game.Standing[3]]] += 1;
  return score;
}

void RankSingles(Game& game, int level) {
  std::array<int, kSeatIndices> score = PieceScore(game, level);
  // Twice the best score, the lower seat on a tie; a seat that scores nothing stays out.
  for (int place = 1; place <= 2; ++place) {
    Seat best_seat = kNoSeat;
    int best = 0;
    for (const Seat seat : kAllSeats) {
      if (score[seat] > best) {
        best = score[seat];
        best_seat = seat;
      }
    }
    game.Standing[place] = best_seat;
    score[best_seat] = 0;
  }
}

}  // namespace korvani

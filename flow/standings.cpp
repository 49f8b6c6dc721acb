#include "flow/standings.h"

#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Whether the seat is out of the match.
bool IsMatedSeat(const Game& game, int seat) { return game.MatedBy[seat] != 0; }

// Sets the four places at once.
void SetStanding(Game& game, int s1, int s2, int s3, int s4) {
  game.Standing[1] = static_cast<int8_t>(s1);
  game.Standing[2] = static_cast<int8_t>(s2);
  game.Standing[3] = static_cast<int8_t>(s3);
  game.Standing[4] = static_cast<int8_t>(s4);
}

// The first seat still in play that holds neither of the first two places.
int UnplacedSurvivor(const Game& game) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!IsMatedSeat(game, seat) && seat != game.Standing[1] && seat != game.Standing[2]) {
      return seat;
    }
  }
  return 0;
}

// The singles standing: the mates decide the winner, pieces only between two single maters.
void FinishSingles(Game& game) {
  int mated = 0;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (IsMatedSeat(game, seat)) ++mated;
  }
  KORVANI_EXPECTS(mated >= 2);
  // Three seats out at once, or two at once after an earlier mate: the mates have already taken
  // 4th to 2nd place in order, and the one seat still in play wins.
  if (mated >= 3) {
    game.Standing[1] = static_cast<int8_t>(UnplacedSurvivor(game));
    return;
  }

  // 2. The seat that made both mates wins.
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (MateCount(game, seat) == 2) game.Standing[1] = static_cast<int8_t>(seat);
  }
  // 3. The first mater was mated in turn: the seat that mated it wins.
  if (game.Standing[1] == 0) {
    int mated_maters = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (MateCount(game, seat) == 1 && IsMatedSeat(game, seat)) ++mated_maters;
    }
    if (mated_maters == 1) {
      for (int seat = 1; seat <= kSeats; ++seat) {
        if (MateCount(game, seat) == 1 && !IsMatedSeat(game, seat)) {
          game.Standing[1] = static_cast<int8_t>(seat);
        }
      }
    }
  }
  // 4. The two mated seats hold 4th and 3rd place since their mates. 5. The other survivor is
  // 2nd.
  if (game.Standing[1] != 0) {
    game.Standing[2] = static_cast<int8_t>(UnplacedSurvivor(game));
    return;
  }
  // 6. Both survivors made one mate each: pieces decide. A survivor left with nothing at all
  // scores nothing and is passed over by the ranking, yet it still takes 2nd place.
  RankSingles(game, 1);
  if (game.Standing[2] == 0) game.Standing[2] = static_cast<int8_t>(UnplacedSurvivor(game));
}

}  // namespace

void FinishGame(Game& game, Host& host) {
  // 1.
  game.GameState = kStateOver;
  if (game.GameMode == kSingles) {
    // 2.
    FinishSingles(game);
  } else if (!IsMatedSeat(game, 1) && !IsMatedSeat(game, 3)) {
    // 3. Only which pair lost a seat counts; when both did at once, seats 2 and 4 win.
    SetStanding(game, 1, 3, 2, 4);
  } else {
    SetStanding(game, 2, 4, 1, 3);
  }
  // 4. The surface shows the standings now.
  host.RedrawAll();
}

int MateCount(const Game& game, int seat) {
  int count = 0;
  for (int victim = 1; victim <= kSeats; ++victim) {
    if (game.MatedBy[victim] == seat) ++count;
  }
  return count;
}

std::array<int, 5> PieceScore(Game& game, int level) {
  KORVANI_EXPECTS(IsSeat(game.Standing[3]));
  // 1.-2.
  BuildOwnerMap(game, level);
  std::array<int, 5> score{};
  // 3. Every board piece counts the same, whatever its kind.
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int owner = game.OwnerMap[level].at(x, y);
      if (IsSeat(owner)) score[owner] += 2;
    }
  }
  // 4. The hands.
  for (int kind = Pawn; kind <= Gold; ++kind) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      score[seat] += 2 * game.Board[level].at(kind, HandRow(seat));
    }
  }
  // 5. Half a point for the last mater.
  score[game.MatedBy[game.Standing[3]]] += 1;
  return score;
}

void RankSingles(Game& game, int level) {
  std::array<int, 5> score = PieceScore(game, level);
  // 6.-7. Twice the best score, the lower seat on a tie; a seat that scores nothing stays out.
  for (int place = 1; place <= 2; ++place) {
    int best_seat = 0;
    int best = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (score[seat] > best) {
        best = score[seat];
        best_seat = seat;
      }
    }
    game.Standing[place] = static_cast<int8_t>(best_seat);
    score[best_seat] = 0;
  }
}

}  // namespace korvani

#include "flow/perft.h"

#include "flow/acceptable_moves.h"
#include "flow/silent_host.h"
#include "flow/turns.h"
#include "game/bitboard.h"
#include "game/check.h"
#include "game/check_info.h"
#include "game/match_fields.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/player_type.h"
#include "game/seat.h"

namespace korvani {

PerftCounts& PerftCounts::operator+=(const PerftCounts& other) {
  nodes += other.nodes;
  captures += other.captures;
  promotions += other.promotions;
  drops += other.drops;
  checks += other.checks;
  mates += other.mates;
  ends += other.ends;
  passes += other.passes;
  return *this;
}

namespace {

// The number of seats mated so far.
int MatedSeats(const Game& game) {
  int count = 0;
  for (const Seat seat : kAllSeats) count += game.MatedBy[seat] != kNoSeat;
  return count;
}

// A last ply as one sequence, with what the move itself does, seen before it is played.
PerftCounts LastPlyItself(const Game& game, const PerftPly& ply) {
  PerftCounts last;
  last.nodes = 1;
  if (ply.pass) {
    last.passes = 1;
    return last;
  }
  last.captures = game.Board[1].at(ply.move.to) != 0;
  last.promotions = ply.move.promote == 1;
  last.drops = ply.move.IsDrop();
  return last;
}

// The Kings of the seats in play other than the one to move, for telling from the live level,
// without playing a move of that seat, that the move leaves none of them attacked. Made once
// for all the seat's moves.
class OtherKings {
 public:
  OtherKings(Game& game, Seat mover) : game_(game) {
    for (Seat seat = NextSeat(mover); seat != mover; seat = NextSeat(seat)) {
      if (game.MatedBy[seat] != kNoSeat) continue;
      // A King already attacked may stay so whatever the move does.
      if (InCheck(game, 1, seat)) unsure_ = true;
      // A seat without a King gets none from another seat's move: a King dropped or moved
      // keeps the mover's Facing.
      const int king = game.Derived[1].king[seat];
      if (king < 0) continue;
      watched_[count_++] = {seat, king, {}};
    }
  }

  // Whether, after `move` of the seat to move (not yet played, leaving `arriving` on its
  // target), no other seat in play is in check: the move neither takes one of their Kings (after
  // which the rules' scan may find another) nor may reach one (check_info.h's MayReachAfter, whose
  // false is certain). False is no claim.
  bool NoneInCheckAfter(Move move, int arriving) {
    if (unsure_) return false;
    const int to = IndexOf(move.to);
    for (int i = 0; i < count_; ++i) {
      Watched& watched = watched_[i];
      if (game_.Derived[1].kings[watched.seat].Has(to)) return false;
      auto lines = [&]() -> const LinesThrough& {
        if (!watched.lines_made) {
          watched.lines = CheckInfoOf(game_, 1, watched.seat).lines;
          watched.lines_made = true;
        }
        return watched.lines;
      };
      if (MayReachAfter(watched.king, move, arriving, lines)) return false;
    }
    return true;
  }

 private:
  struct Watched {
    Seat seat;
    int king;
    LinesThrough lines;  // when lines_made, kept: a move played on the level forgets its own
    bool lines_made = false;
  };
  Game& game_;
  bool unsure_ = false;
  int count_ = 0;
  Watched watched_[kSeats - 1];
};

// A count under way on one game, every child played on its live level in place (the move, then
// the turn rule exactly as in a game) and taken back: the level's cells and derived state by the
// move's undo record, or, after a mate's hand-over, from the cells saved before; the match
// fields from their copy. Level 2 is the move entry's trial level; no other level is used.
class PerftWalk {
 public:
  explicit PerftWalk(Game& game) : game_(game) {}

  // The sequences of `left` plies (1 or more) from the position as it stands.
  PerftCounts Below(int left, const PerftDivide* divide) {
    PerftCounts counts;
    if (!game_.InPlay()) return counts;
    const Seat seat = game_.SeatToMove();
    // Every move the move entry accepts, each a child.
    const AcceptableMoves moves(game_, seat);
    // A seat with no acceptable move passes.
    if (moves.empty()) {
      const PerftPly pass{true, Move()};
      counts = After(pass, left);
      if (divide != nullptr) (*divide)(pass, counts);
      return counts;
    }
    if (left == 1) {
      OtherKings others(game_, seat);
      for (const Move move : moves) {
        if (divide == nullptr) {
          CountLastMove(seat, move, others, counts);
          continue;
        }
        PerftCounts last;
        CountLastMove(seat, move, others, last);
        (*divide)(PerftPly{false, move}, last);
        counts += last;
      }
      return counts;
    }
    for (const Move move : moves) {
      const PerftPly ply{false, move};
      const PerftCounts below = After(ply, left);
      if (divide != nullptr) (*divide)(ply, below);
      counts += below;
    }
    return counts;
  }

  // The sequences of `left` plies (1 or more) that begin with `ply`, one of the position's.
  PerftCounts After(const PerftPly& ply, int left) {
    if (left == 1) return LastPlyByTheTurnRule(ply);
    const Played played = Play(ply);
    const PerftCounts below = Below(left - 1, nullptr);
    TakeBackPly(played);
    return below;
  }

  // The plies of the position as it stands, in the order Below takes them.
  std::vector<PerftPly> Plies() {
    std::vector<PerftPly> plies;
    if (!game_.InPlay()) return plies;
    const AcceptableMoves moves(game_, game_.SeatToMove());
    for (const Move move : moves) plies.push_back({false, move});
    if (moves.empty()) plies.push_back({true, Move()});
    return plies;
  }

  // A ply played on the live level, with what takes it back.
  struct Played {
    MatchFields fields;
    Position live;  // the live level's cells before the ply
    bool pass;
    PlayedMove move;  // unless a pass
  };

  // Plays the ply and steps the turn on, as in a game.
  Played Play(const PerftPly& ply) {
    Played played;
    played.fields = SaveMatchFields(game_);
    played.live = game_.Board[1];
    played.pass = ply.pass;
    if (ply.pass) {
      // The turn goes to the next seat in play, as a computer seat's pass does.
      PassTurn(game_, host_);
      return played;
    }
    RefreshOwnerMap(game_, 1);
    played.move = PlayInPlace(game_, 1, game_.SeatToMove(), ply.move);
    game_.ChosenMove = ply.move;
    AdvanceTurn(game_, host_);
    return played;
  }

  // Takes the ply back: the match as it was before Play.
  void TakeBackPly(const Played& played) {
    RestoreMatchFields(game_, played.fields);
    if (!played.pass) {
      if (game_.OwnerMapCurrent[1]) {
        TakeBack(game_, played.move);
      } else {
        // A mate handed pieces over: the cells as they were, their derived state built again.
        game_.Board[1] = played.live;
        BuildOwnerMap(game_, 1);
      }
    }
    KORVANI_EXPECTS(game_.Board[1] == played.live && OwnerMapMatchesBoard(game_, 1));
  }

 private:
  // Adds a last move to `counts`. When it leaves no other seat in check, the turn rule has
  // nothing to look at: it passes the turn to the next seat in play, another seat, not in check;
  // nobody is mated and the game goes on (it was in play, so fewer seats are mated than end it).
  // So the move counts as itself, with no check, mate or end, and is not played. Otherwise it is
  // played, turn rule and all. The checking builds play every move and compare. (The counts are
  // added field by field: this is the innermost loop of a count.)
  void CountLastMove(Seat seat, Move move, OtherKings& others, PerftCounts& counts) {
    const PerftPly ply{false, move};
    if (!others.NoneInCheckAfter(move, ArrivingCode(game_.Board[1], seat, move))) {
      counts += LastPlyByTheTurnRule(ply);
      return;
    }
    KORVANI_EXPECTS(LastPlyByTheTurnRule(ply) == LastPlyItself(game_, ply));
    counts.nodes += 1;
    counts.captures += game_.Board[1].at(move.to) != 0;
    counts.promotions += move.promote == 1;
    counts.drops += move.IsDrop();
  }

  // A last ply, played with the turn rule after it and taken back.
  PerftCounts LastPlyByTheTurnRule(const PerftPly& ply) {
    PerftCounts last = LastPlyItself(game_, ply);
    if (ply.pass) return last;
    const int mated_before = MatedSeats(game_);
    const Played played = Play(ply);
    last.mates = MatedSeats(game_) - mated_before;
    last.ends = !game_.InPlay();
    last.checks = game_.InPlay() && InCheck(game_, 1, game_.SeatToMove());
    TakeBackPly(played);
    return last;
  }

  Game& game_;
  SilentHost host_;  // perft plays the flow without a surface: nothing is drawn or asked
};

// The copy of the start a count works on. The flow passes a person without an acceptable move by
// itself, inside the turn that begins; perft makes every pass a ply of its own. So its game seats
// computers, whose turns the flow leaves to them: what is counted is what the move entry
// accepts, and the player types change nothing else in the rules.
std::unique_ptr<Game> CountingCopy(const Game& start) {
  auto game = std::make_unique<Game>(start);
  for (const Seat seat : kAllSeats) game->PlayerType[seat] = kPinkPlayer;
  return game;
}

PerftCounts OneNode() {
  PerftCounts one;
  one.nodes = 1;
  return one;
}

}  // namespace

PerftCounts Perft(const Game& start, int depth, const PerftDivide& divide) {
  KORVANI_EXPECTS(depth >= 0);
  if (depth == 0) return OneNode();
  const auto game = CountingCopy(start);
  return PerftWalk(*game).Below(depth, divide ? &divide : nullptr);
}

PerftCounter::PerftCounter(const Game& start) : game_(CountingCopy(start)) {}

PerftCounter::~PerftCounter() = default;

std::vector<PerftPly> PerftCounter::PliesAfter(std::span<const PerftPly> line) {
  PerftWalk walk(*game_);
  std::vector<PerftWalk::Played> played;
  for (const PerftPly& ply : line) played.push_back(walk.Play(ply));
  std::vector<PerftPly> plies = walk.Plies();
  for (auto it = played.rbegin(); it != played.rend(); ++it) walk.TakeBackPly(*it);
  return plies;
}

PerftCounts PerftCounter::CountAfter(std::span<const PerftPly> line, int depth) {
  KORVANI_EXPECTS(depth >= 0 && line.size() <= static_cast<size_t>(depth));
  if (depth == 0) return OneNode();
  PerftWalk walk(*game_);
  if (line.empty()) return walk.Below(depth, nullptr);
  std::vector<PerftWalk::Played> played;
  for (const PerftPly& ply : line.first(line.size() - 1)) played.push_back(walk.Play(ply));
  const PerftCounts counts = walk.After(line.back(), depth - static_cast<int>(played.size()));
  for (auto it = played.rbegin(); it != played.rend(); ++it) walk.TakeBackPly(*it);
  return counts;
}

}  // namespace korvani

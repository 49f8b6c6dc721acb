#include "tools/arena/replay.h"

#include <array>
#include <utility>

#include "ai/tries.h"
#include "flow/acceptable_moves.h"
#include "flow/move_entry.h"
#include "flow/silent_host.h"
#include "flow/turns.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/seat.h"
#include "surface/controller.h"
#include "tools/arena/arena_game.h"

namespace korvani {

namespace {

std::string SeatText(Seat seat) { return "seat " + std::to_string(int{seat}); }

std::string PlacesText(const std::array<Seat, kSeats + 1>& standing) {
  std::string text;
  for (int place = 1; place <= kSeats; ++place) {
    if (place > 1) text += ' ';
    text += std::to_string(int{standing[place]});
  }
  return text;
}

// A mate the turn rule made after a move, as a record line says it.
struct Mate {
  Seat victim = kNoSeat;
  Seat by = kNoSeat;
};

std::string MateText(const Mate& mate) {
  return SeatText(mate.victim) + " mated by " + std::to_string(int{mate.by});
}

// One record played again on `game`, line by line.
class ReplayRun {
 public:
  ReplayRun(const RecordReader::Game& record, Game& game)
      : record_(record), game_(game), controller_(game, host_) {}

  std::optional<ReplayFault> Run() {
    // The start as the run made it: the seed draws the first seat.
    ArenaGameSetup setup;
    setup.seed = record_.seed;
    setup.mode = record_.mode;
    setup.types = record_.types;
    StartArenaGame(setup, game_, controller_);
    if (game_.SeatToMove() != record_.first) {
      return Fault(1, "its first seat is " + std::to_string(int{record_.first}) + ", but seed " +
                          std::to_string(record_.seed) + " draws " + SeatText(game_.SeatToMove()));
    }
    int64_t offset = 2;  // the first event's line
    for (const RecordReader::Event& event : record_.events) {
      if (auto fault = Take(event, offset)) return fault;
      ++offset;
    }
    return End(offset);
  }

 private:
  static std::optional<ReplayFault> Fault(int64_t offset, std::string reason) {
    return ReplayFault{offset, std::move(reason)};
  }

  std::string PlyText() const { return "ply " + std::to_string(ply_); }

  // The mates the last move made, still to be said by the record.
  std::optional<ReplayFault> Unsaid(int64_t offset) const {
    if (mates_.empty()) return std::nullopt;
    return Fault(offset, "the replay's " + PlyText() + " made a mate the record does not say (" +
                             MateText(mates_.front()) + ")");
  }

  std::optional<ReplayFault> Take(const RecordReader::Event& event, int64_t offset) {
    if (event.kind == RecordReader::Event::kMated) {
      const Mate said{event.seat, event.by};
      if (mates_.empty() || mates_.front().victim != said.victim || mates_.front().by != said.by) {
        return Fault(offset, "it says " + MateText(said) + " after " + PlyText() +
                                 ", but the replay " +
                                 (mates_.empty() ? "makes no mate there"
                                                 : "mates " + MateText(mates_.front()) + " next"));
      }
      mates_.pop_front();
      return std::nullopt;
    }
    if (auto fault = Unsaid(offset)) return fault;
    ++ply_;
    if (!game_.InPlay()) {
      return Fault(offset, PlyText() +
                               " comes after the end: the replay finished the game at ply " +
                               std::to_string(ply_ - 1));
    }
    const Seat to_move = game_.SeatToMove();
    if (event.seat != to_move) {
      return Fault(offset, PlyText() + " is " + SeatText(event.seat) + "'s, but " +
                               SeatText(to_move) + " is to move");
    }
    if (event.kind == RecordReader::Event::kPass) {
      // A computer passes when its search finds nothing it rates above nothing, with moves left
      // or none: the turn goes on as after the run's pass.
      PassTurn(game_, host_);
      return std::nullopt;
    }
    return Move(event.move, offset);
  }

  // The move, checked as the move entry checks a person's and made live as it makes it.
  std::optional<ReplayFault> Move(korvani::Move move, int64_t offset) {
    const Seat mover = game_.SeatToMove();
    const std::string said = PlyText() + ", " + MoveText(move) + " by " + SeatText(mover);
    RefreshOwnerMap(game_, 1);
    if (game_.OwnerMap[1].at(move.from) != mover) {
      return Fault(offset, said + ": not from a piece or a hand kind the seat controls");
    }
    const Bitboard to = Bitboard::Of(IndexOf(move.to));
    const bool offered =
        AnyTryWithin(game_, 1, move.from, to, [&](korvani::Move tried) { return tried == move; });
    if (!offered) {
      const bool reaches = TargetsOf(game_, 1, move.from, to).Any();
      return Fault(offset, said + (reaches ? ": a promotion the move entry does not offer there"
                                           : ": a square the piece does not reach"));
    }
    if (!AcceptsMove(game_, mover, move)) {
      return Fault(offset, said +
                               ": refused by the move entry (it leaves the mover or, in "
                               "doubles, the partner in check, or it is a Pawn drop that mates)");
    }
    std::array<Seat, kSeatIndices> mated_before{};
    for (const Seat seat : kAllSeats) mated_before[seat] = game_.MatedBy[seat];
    CopyLevel(game_, 2, 1);
    game_.ChosenMove = move;
    AdvanceTurn(game_, host_);
    // The mates as the record says them: clockwise from the mover.
    for (Seat victim = NextSeat(mover); victim != mover; victim = NextSeat(victim)) {
      if (mated_before[victim] == kNoSeat && game_.MatedBy[victim] != kNoSeat)
        mates_.push_back({victim, game_.MatedBy[victim]});
    }
    return std::nullopt;
  }

  std::optional<ReplayFault> End(int64_t offset) {
    if (auto fault = Unsaid(offset)) return fault;
    const GameOutcome& outcome = record_.outcome;
    if (!outcome.finished) {
      if (game_.InPlay()) return std::nullopt;
      return Fault(offset,
                   "it is stopped at the ply cap, but the replay finished the game at ply " +
                       std::to_string(ply_));
    }
    if (game_.InPlay()) {
      return Fault(offset, "it ends with places after its " + std::to_string(ply_) +
                               " plies, but the replay's game goes on");
    }
    std::array<Seat, kSeats + 1> standing{};
    for (int place = 1; place <= kSeats; ++place) standing[place] = game_.Standing[place];
    if (standing != outcome.standing) {
      return Fault(offset, "its places are " + PlacesText(outcome.standing) + ", the replay's " +
                               PlacesText(standing));
    }
    return std::nullopt;
  }

  // The mates a move made, in the order the record says them, until it has said them; one move
  // mates three seats at most.
  class Mates {
   public:
    bool empty() const { return next_ == size_; }
    const Mate& front() const { return mates_[next_]; }
    void pop_front() { ++next_; }
    void push_back(Mate mate) {
      if (empty()) next_ = size_ = 0;
      mates_[size_++] = mate;
    }

   private:
    std::array<Mate, kSeats> mates_{};
    size_t next_ = 0, size_ = 0;
  };

  const RecordReader::Game& record_;
  Game& game_;
  SilentHost host_;
  Controller controller_;
  Mates mates_;
  int ply_ = 0;
};

}  // namespace

RecordReplay::RecordReplay() : game_(std::make_unique<Game>()) {}
RecordReplay::~RecordReplay() = default;

std::optional<ReplayFault> RecordReplay::Replay(const RecordReader::Game& record) {
  *game_ = Game(record.seed);
  return ReplayRun(record, *game_).Run();
}

}  // namespace korvani

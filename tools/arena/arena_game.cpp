#include "tools/arena/arena_game.h"

#include <chrono>
#include <memory>

#include "flow/silent_host.h"
#include "game/invariants.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/refusals.h"
#include "game/seat.h"
#include "surface/controller.h"
#include "tools/arena/record.h"

namespace korvani {

namespace {

// A game in progress: the match, the controller that plays it, and what is noted of it.
class ArenaMatch {
 public:
  explicit ArenaMatch(const ArenaGameSetup& setup)
      : setup_(setup),
        game_(std::make_unique<Game>(setup.seed)),
        host_(setup.kifu ? &kifu_ : nullptr),
        controller_(*game_, host_) {}

  // Seats the strengths and presses the start button, as a player does.
  void Start() {
    StartArenaGame(setup_, *game_, controller_);
    result_.first = game_->SeatToMove();
    if (setup_.record) {
      record_.Begin(setup_.seed, setup_.mode, setup_.types);
      record_.First(result_.first);
    }
  }

  // Whether the game goes on: in play and under the ply cap.
  bool GoesOn() const { return game_->InPlay() && result_.outcome.plies < setup_.max_plies; }

  // One computer tick: the seat to move moves or passes; its time, its record lines and, when
  // asked, the invariants after it. False when the game cannot go on (a broken invariant).
  bool PlayPly() {
    const Seat seat = game_->SeatToMove();
    const PlayerType strength = game_->PlayerType[OwnerOfSeat(*game_, seat)];
    std::array<Seat, kSeats + 1> mated_before{};
    for (const Seat s : kAllSeats) mated_before[s] = game_->MatedBy[s];

    const auto start = std::chrono::steady_clock::now();
    const Tick tick = controller_.Timer1Timer();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (tick == Tick::Idle) return false;  // cannot happen with computer seats only
    const int ply = ++result_.outcome.plies;
    result_.think_ms[StrengthIndex(strength)].Add(took.count());
    if (setup_.record) Note(ply, seat, tick, mated_before);
    if (setup_.check) {
      const std::string violation = Violation(seat, tick, mated_before);
      if (!violation.empty()) {
        result_.violation = "ply " + std::to_string(ply) + ": " + violation;
        return false;
      }
    }
    return true;
  }

  // The end: the ply cap stops the game as the stop button does; a finished game gives its
  // standing.
  ArenaGameResult Finish() {
    if (!result_.violation.empty()) return Taken();
    if (game_->InPlay()) controller_.Press(Button::Stop);
    if (game_->Stopped()) {
      if (setup_.record) record_.Stopped();
      return Taken();
    }
    result_.outcome.finished = true;
    for (int place = 1; place <= kSeats; ++place)
      result_.outcome.standing[place] = game_->Standing[place];
    if (setup_.record) record_.Finished(result_.outcome.standing);
    return Taken();
  }

 private:
  // The invariants after a ply, and a rule no seat may break: a Pawn drop may not mate, so a
  // seat mated by the turn rule right after a Pawn drop is a fault, whoever dropped it.
  std::string Violation(Seat seat, Tick tick, const std::array<Seat, kSeats + 1>& mated_before) {
    std::string violation = CheckInvariants(*game_);
    if (!violation.empty() || tick != Tick::Moved || !IsPawnDrop(game_->ChosenMove))
      return violation;
    for (Seat victim = NextSeat(seat); victim != seat; victim = NextSeat(victim)) {
      if (mated_before[victim] == kNoSeat && game_->MatedBy[victim] != kNoSeat)
        return "a Pawn drop (" + MoveText(game_->ChosenMove) + ") mated a seat";
    }
    return "";
  }

  // The ply's record lines: the move or pass, then the seats it mated in the order the turn
  // rule marks them, clockwise from the mover.
  void Note(int ply, Seat seat, Tick tick, const std::array<Seat, kSeats + 1>& mated_before) {
    if (tick == Tick::Passed) {
      record_.Passed(ply, seat);
      return;
    }
    record_.Moved(ply, seat, game_->ChosenMove);
    for (Seat victim = NextSeat(seat); victim != seat; victim = NextSeat(victim)) {
      if (mated_before[victim] == kNoSeat && game_->MatedBy[victim] != kNoSeat)
        record_.Mated(victim, game_->MatedBy[victim]);
    }
  }

  ArenaGameResult Taken() {
    result_.record = record_.Take();
    if (setup_.kifu) result_.kifu = KifuText(setup_.seed, kifu_);
    return std::move(result_);
  }

  // One game's Japanese record as --kifu prints it: its seed, its lines, an empty line.
  static std::string KifuText(uint64_t seed, const GameRecord& kifu) {
    return "kifu " + std::to_string(seed) + "\n" + kifu.Text() + "\n";
  }

  const ArenaGameSetup& setup_;
  std::unique_ptr<Game> game_;
  GameRecord kifu_;  // the Japanese record, written from the match's events when asked for
  SilentHost host_;
  Controller controller_;
  RecordWriter record_;
  ArenaGameResult result_;
};

}  // namespace

void StartArenaGame(const ArenaGameSetup& setup, Game& game, Controller& controller) {
  controller.FormCreate();
  if (game.GameMode != setup.mode) controller.Press(Button::Mode);
  for (const Seat seat : kAllSeats) controller.SetFace(seat, setup.types[seat]);
  controller.Press(Button::Start);
}

ArenaGameResult PlayArenaGame(const ArenaGameSetup& setup) {
  ArenaMatch match(setup);
  match.Start();
  while (match.GoesOn() && match.PlayPly()) {
  }
  return match.Finish();
}

}  // namespace korvani

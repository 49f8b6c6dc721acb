#include "tools/arena/arena_game.h"

#include <chrono>
#include <memory>

#include "game/game.h"
#include "game/invariants.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "surface/controller.h"
#include "surface/layout.h"
#include "tools/arena/silent_host.h"

namespace korvani {

namespace {

void AppendLine(std::string& record, const std::string& line) {
  record += line;
  record += '\n';
}

std::string Fields(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) {
    text += ' ';
    text += std::to_string(v);
  }
  return text;
}

// The seats that the last move mated, in the order the turn rule marks them: clockwise from
// the mover.
std::vector<int> NewlyMated(const Game& game, const std::array<Seat, 5>& mated_before, Seat mover) {
  std::vector<int> victims;
  for (Seat seat = NextSeat(mover); seat != mover; seat = NextSeat(seat)) {
    if (mated_before[seat] == kNoSeat && game.MatedBy[seat] != kNoSeat) victims.push_back(seat);
  }
  return victims;
}

// One game's Japanese record as --kifu prints it: its seed, its lines, an empty line.
std::string KifuText(uint64_t seed, const GameRecord& kifu) {
  return "kifu " + std::to_string(seed) + "\n" + kifu.Text() + "\n";
}

}  // namespace

void StartArenaGame(const ArenaGameSetup& setup, Game& game, Controller& controller) {
  controller.FormCreate();
  game.GameMode = static_cast<GameMode>(setup.mode);
  for (const Seat seat : kAllSeats)
    game.PlayerType[seat] = static_cast<PlayerType>(setup.types[seat]);

  // The start button, as a player presses it.
  controller.Image2MouseDown(kLayout.ButtonX[kStartSlot] + 1, kLayout.ButtonY[kStartSlot] + 1);
}

ArenaGameResult PlayArenaGame(const ArenaGameSetup& setup) {
  ArenaGameResult result;
  auto game = std::make_unique<Game>(setup.seed);
  GameRecord kifu;
  SilentHost host(setup.kifu ? &kifu : nullptr);
  Controller controller(*game, host);
  StartArenaGame(setup, *game, controller);
  result.first = game->SeatToMove();
  if (setup.record) {
    AppendLine(result.record, "game " + std::to_string(setup.seed) +
                                  Fields({setup.mode, setup.types[1], setup.types[2],
                                          setup.types[3], setup.types[4]}));
    AppendLine(result.record, "first" + Fields({result.first}));
  }

  while (game->InPlay() && result.plies < setup.max_plies) {
    const Seat seat = game->SeatToMove();
    const int strength = game->PlayerType[OwnerOfSeat(*game, seat)];
    std::array<Seat, 5> mated_before{};
    for (const Seat s : kAllSeats) mated_before[s] = game->MatedBy[s];

    const auto start = std::chrono::steady_clock::now();
    const Tick tick = controller.Timer1Timer();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (tick == Tick::Idle) break;  // cannot happen with computer seats only
    ++result.plies;
    result.think_times.push_back({strength, took.count()});

    if (setup.record) {
      if (tick == Tick::Passed) {
        AppendLine(result.record, "pass" + Fields({result.plies, seat}));
      } else {
        AppendLine(result.record,
                   "move" + Fields({result.plies, seat, game->ChosenMove.from.x,
                                    game->ChosenMove.from.y, game->ChosenMove.to.x,
                                    game->ChosenMove.to.y, game->ChosenMove.promote}));
        for (int victim : NewlyMated(*game, mated_before, seat)) {
          AppendLine(result.record, "mated" + Fields({victim, game->MatedBy[victim]}));
        }
      }
    }
    if (setup.check) {
      result.violation = CheckInvariants(*game);
      // A Pawn drop may not mate, whoever drops it: a seat mated by the turn rule right after
      // a Pawn drop breaks that rule.
      const Move played = game->ChosenMove;
      if (result.violation.empty() && tick == Tick::Moved && played.IsDrop() &&
          played.from.HandKind() == Pawn && !NewlyMated(*game, mated_before, seat).empty()) {
        result.violation = "a Pawn drop (" + MoveText(played) + ") mated a seat";
      }
      if (!result.violation.empty()) {
        result.violation = "ply " + std::to_string(result.plies) + ": " + result.violation;
        return result;
      }
    }
  }

  if (game->InPlay()) {
    // The ply cap ends the game as the stop button does.
    controller.Image2MouseDown(kLayout.ButtonX[kStopSlot] + 1, kLayout.ButtonY[kStopSlot] + 1);
    if (setup.record) AppendLine(result.record, "end stopped");
    if (setup.kifu) result.kifu = KifuText(setup.seed, kifu);
    return result;
  }
  result.finished = true;
  for (int place = 1; place <= 4; ++place) result.standing[place] = game->Standing[place];
  if (setup.record) {
    AppendLine(result.record, "end" + Fields({result.standing[1], result.standing[2],
                                              result.standing[3], result.standing[4]}));
  }
  if (setup.kifu) result.kifu = KifuText(setup.seed, kifu);
  return result;
}

}  // namespace korvani

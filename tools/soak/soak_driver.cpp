#include "tools/soak/soak_driver.h"

#include <variant>

#include "flow/turns.h"
#include "game/check.h"
#include "game/hand_over.h"
#include "game/invariants.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "surface/layout.h"

namespace korvani {

namespace {

std::string Describe(const char* fault, const Game& g) {
  return std::string(fault) + " (state " + std::to_string(g.GameState) + ", move " +
         std::to_string(g.ChosenMove.from.x) + "," + std::to_string(g.ChosenMove.from.y) + " to " +
         std::to_string(g.ChosenMove.to.x) + "," + std::to_string(g.ChosenMove.to.y) + ")";
}

}  // namespace

void SoakDriver::SoakHost::ShowMessage(const Message& message) {
  ++messages[static_cast<int>(message.kind)];
}

Answer SoakDriver::SoakHost::Confirm(Question) {
  constexpr Answer kAnswers[3] = {Answer::Yes, Answer::No, Answer::Cancel};
  const Answer answer = kAnswers[events->Pick(3)];
  ++answers[static_cast<int>(answer)];
  return answer;
}

void SoakDriver::SoakHost::Report(const GameEvent& event) {
  record.Add(event);
  if (std::holds_alternative<GameStarted>(event)) {
    started = true;
    plies = 0;
    ended = false;
  } else if (std::holds_alternative<BoardReset>(event)) {
    started = false;
  } else if (std::holds_alternative<MoveMade>(event)) {
    ++plies;
  } else if (const auto* pass = std::get_if<TurnPassed>(&event)) {
    ++plies;
    ++passes[static_cast<int>(pass->reason)];
  } else if (std::holds_alternative<GameStopped>(event) ||
             std::holds_alternative<GameFinished>(event)) {
    ended = true;
  }
}

std::string SoakDriver::SoakHost::RecordFault() const {
  const std::vector<std::string>& lines = record.Lines();
  if (!started) return lines.empty() ? "" : "a game record with no match begun";
  const size_t want = 2 + static_cast<size_t>(plies) + (ended ? 1 : 0);
  if (lines.size() != want) {
    return "a game record of " + std::to_string(lines.size()) + " lines for " +
           std::to_string(plies) + " plies";
  }
  for (long ply = 1; ply <= plies; ++ply) {
    if (lines[static_cast<size_t>(ply + 1)].rfind(std::to_string(ply) + "\t", 0) != 0)
      return "ply " + std::to_string(ply) + "'s record line is not numbered so";
  }
  return "";
}

SoakDriver::SoakDriver(uint64_t game_seed)
    : game_(std::make_unique<Game>(game_seed)),
      before_(std::make_unique<Game>()),
      scratch_(std::make_unique<Game>()),
      controller_(*game_, host_) {
  controller_.FormCreate();
}

SoakDriver::~SoakDriver() = default;

// A press somewhere: mostly where something can happen (cells, icons, buttons, and during a
// human turn the mover's own pieces and the squares they reach), sometimes anywhere at all,
// off the surface included.
void SoakDriver::Press(EventSource& events) {
  const Game& g = *game_;
  int px = 0;
  int py = 0;
  int where = events.Pick(20);
  // During play the only button is the stop button: pressed rarely, so that games reach mates.
  if (where >= 10 && where < 14 && g.InPlay() && events.Pick(40) != 0) where = 14;
  if (where < 7) {
    const int x = 1 + events.Pick(9);
    const int y = 1 + events.Pick(13);
    px = kLayout.CellX[x][y] + events.Pick(kCellSize + 1);
    py = kLayout.CellY[x][y] + events.Pick(kCellSize + 1);
  } else if (where < 10) {
    const int seat = 1 + events.Pick(4);
    px = kLayout.IconX[seat] + events.Pick(kIconSize + 1);
    py = kLayout.IconY[seat] + events.Pick(kIconSize + 1);
  } else if (where < 14) {
    const int slot = 1 + events.Pick(3);
    px = kLayout.ButtonX[slot] + events.Pick(kButtonWidth + 1);
    py = kLayout.ButtonY[slot] + events.Pick(kButtonHeight + 1);
  } else if (where < 18 && g.InPlay()) {
    // Aim: a reachable square when a piece is chosen, else a cell the mover controls.
    const SquareMap& targets = g.MoveTargets[1];
    const int mover = g.SeatToMove();
    int cells[9 * 13][2];
    int count = 0;
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 13; ++y) {
        const bool aim = g.ClickPhase == 1 && events.Pick(4) != 0
                             ? !Square(x, y).IsHand() && targets.at(x, y) == 1
                             : g.OwnerMap[1].at(x, y) == mover;
        if (aim) {
          cells[count][0] = x;
          cells[count][1] = y;
          ++count;
        }
      }
    }
    if (count == 0) return;
    const int* cell = cells[events.Pick(count)];
    PressCell(events, cell[0], cell[1]);
    return;
  } else {
    px = events.Pick(kSurfaceSize + 41) - 20;
    py = events.Pick(kSurfaceSize + 41) - 20;
  }
  controller_.Image2MouseDown(px, py);
}

void SoakDriver::SetUpPosition(const Game& from) {
  game_->Board[1].CopyFrom(from.Board[1]);
  MarkLevelChanged(*game_, 1);
  if (game_->GameMode != from.GameMode) PressButton(Button::Mode);
}

void SoakDriver::PressButton(Button button) { controller_.Press(button); }

void SoakDriver::SeatPlayers(uint8_t choice, bool with_blue) {
  // Two bits a seat, seat 1 the lowest: a person (0, 1), pink (2) or yellow (3), the two quick
  // strengths, so that a computer's turn costs the fuzzer little; with blue, 1 seats blue, whose
  // search is the one that weighs forced mates.
  const PlayerType players[4] = {kHuman, with_blue ? kBluePlayer : kHuman, kPinkPlayer,
                                 kYellowPlayer};
  for (const Seat seat : kAllSeats) {
    controller_.SetFace(seat, players[choice & 3]);
    choice >>= 2;
  }
}

void SoakDriver::PressCell(EventSource& events, int x, int y) {
  const int px = kLayout.CellX[x][y] + 1 + events.Pick(kCellSize - 1);
  const int py = kLayout.CellY[x][y] + 1 + events.Pick(kCellSize - 1);
  controller_.Image2MouseDown(px, py);
}

std::string SoakDriver::Step(EventSource& events) {
  *before_ = *game_;
  host_.events = &events;
  const bool press = events.Pick(4) != 0;
  Tick tick = Tick::Idle;
  if (press) {
    Press(events);
  } else {
    tick = controller_.Timer1Timer();
  }
  return Judge(tick, press);
}

std::string SoakDriver::AimedStep(EventSource& events) {
  *before_ = *game_;
  host_.events = &events;
  const Game& g = *game_;
  const int kind = events.Pick(8);
  if (kind == 6) return Judge(controller_.Timer1Timer(), false);
  if (kind == 7 || !g.InPlay()) {
    Press(events);
    return Judge(Tick::Idle, true);
  }
  // A cell the mover controls (a piece, a mated seat's included, or a kind in hand), or with a
  // piece chosen and kind 3..5 a square it reaches: the n-th of them in scan order. The owner
  // map is made current on the copy from before the event, which the judge reads only for its
  // levels and match fields.
  const int mover = g.SeatToMove();
  BuildOwnerMap(*before_, 1);
  const auto& owners = before_->OwnerMap[1];
  const bool target = kind >= 3 && g.ClickPhase == 1;
  int count = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      count += target ? y <= 9 && g.MoveTargets[1].at(x, y) == 1 : owners.at(x, y) == mover;
    }
  }
  if (count == 0) return Judge(controller_.Timer1Timer(), false);
  int chosen = events.Pick(count);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const bool aim = target ? y <= 9 && g.MoveTargets[1].at(x, y) == 1 : owners.at(x, y) == mover;
      if (aim && chosen-- == 0) {
        controller_.Image2MouseDown(kLayout.CellX[x][y] + kCellSize / 2,
                                    kLayout.CellY[x][y] + kCellSize / 2);
        return Judge(Tick::Idle, true);
      }
    }
  }
  return "";
}

std::string SoakDriver::Judge(Tick tick, bool press) {
  computer_moves_ += tick != Tick::Idle;
  if (before_->GameState == kStateSetup && game_->InPlay()) ++games_started_;
  if (before_->InPlay() && game_->Finished()) ++games_finished_;
  if (!(game_->Board[1] == before_->Board[1]) && game_->GameState != kStateSetup) ++moves_;
  std::string fault = CheckInvariants(*game_);
  if (fault.empty()) fault = host_.RecordFault();
  if (!fault.empty()) return Describe(fault.c_str(), *game_);
  return CheckLiveLevelChange(*before_, *game_, tick, press, *scratch_);
}

std::string CheckLiveLevelChange(const Game& before, const Game& after, Tick tick, bool pressed,
                                 Game& scratch) {
  if (after.Board[1] == before.Board[1]) {
    if (tick == Tick::Moved)
      return Describe("a computer move left the live level as it was", after);
    return "";
  }
  if (after.GameState == kStateSetup) {
    if (!(after.Board[1] == after.Board[0]))
      return Describe("a reset left no initial position", after);
    return "";
  }
  const bool human_move =
      pressed && before.InPlay() && before.PlayerType[before.SeatToMove()] == kHuman;
  if (!human_move && tick != Tick::Moved)
    return Describe("the live level changed without a move", after);

  // Replay the recorded move from the position before it, checking that it was legal.
  Game& g = scratch;
  g = before;
  const Seat mover = before.SeatToMove();
  const Square from = after.ChosenMove.from;
  const Square to = after.ChosenMove.to;
  const int fx = from.x, fy = from.y, tx = to.x, ty = to.y;
  if (fx < 1 || fx > 9 || fy < 1 || fy > 13 || !OnBoard(tx, ty)) {
    return Describe("the recorded move is off the grid", after);
  }
  BuildOwnerMap(g, 1);
  if (g.OwnerMap[1].at(fx, fy) != mover)
    return Describe("the mover moved a piece not its own", after);
  GenerateTargets(g, 1, from);
  if (g.MoveTargets[1].at(tx, ty) != 1)
    return Describe("the move went to an unreachable square", after);
  for (int promote = 0; promote <= 1; ++promote) {
    if (promote == 1 && (from.IsHand() || PromotionOption(g, 1, from, to) == kCannotPromote)) break;
    if (promote == 0 && !from.IsHand() && PromotionOption(g, 1, from, to) == kMustPromote) continue;
    // The move as played, on level 2; its mates' hand-over on level 3.
    PlayOnNextLevel(g, 1, mover, Move(from, to, promote));
    g.Board[3].CopyFrom(g.Board[2]);
    MarkLevelChanged(g, 3);
    int newly_mated = 0;
    for (Seat seat = NextSeat(mover); seat != mover; seat = NextSeat(seat)) {
      if (before.MatedBy[seat] != kNoSeat || after.MatedBy[seat] == kNoSeat) continue;
      ++newly_mated;
      HandOverOnBoard(g, 3, Victim(seat), Attacker(after.MatedBy[seat]));
    }
    if (!(g.Board[3] == after.Board[1])) continue;  // the other promotion choice, if any
    if (InCheck(g, 2, mover)) return Describe("a move left the mover in check", after);
    if (before.GameMode == kDoubles && InCheck(g, 2, Partner(mover))) {
      return Describe("a move left the partner in check", after);
    }
    if (from.IsHand() && from.HandKind() == Pawn && newly_mated > 0) {
      return Describe("a Pawn drop mated", after);
    }
    return "";
  }
  return Describe("the live level differs from the recorded move and its mates", after);
}

std::string PlayBytes(const uint8_t* data, size_t size,
                      const std::function<void(const SoakDriver&)>& driver_seen) {
  MemoryBytes bytes(data, size);
  return PlayBytes(bytes, driver_seen);
}

namespace {

// The word before a position to start from, and the longest position line taken.
constexpr std::string_view kPositionWord = "position ";
constexpr size_t kLongestPositionLine = 400;

// Every piece of the game on the board or in a hand, as in a match that began at the opening.
bool HoldsEveryPiece(const Position& board) {
  int pieces = 0;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) pieces += board.at(x, y) != 0;
    for (const Seat seat : kAllSeats) pieces += x <= Gold ? board.at(x, HandRow(seat)) : 0;
  }
  return pieces == kSeats * 9;
}

// Takes the match's head: four bytes, or, after a line "position TEXT", the four after it and
// the position the line holds, when a match could start from it. Bytes that begin "posi" are a
// position line or nothing: false, no match.
bool TakeHead(ByteSource& bytes, std::array<int, 4>& head, std::unique_ptr<Game>& position) {
  for (int& byte : head) {
    byte = bytes.Next();
    if (byte == ByteSource::kEnd) return false;
  }
  if (std::string{char(head[0]), char(head[1]), char(head[2]), char(head[3])} !=
      kPositionWord.substr(0, 4))
    return true;
  std::string line;
  for (int byte = bytes.Next(); byte != '\n'; byte = bytes.Next()) {
    if (byte == ByteSource::kEnd) return false;
    if (line.size() < kLongestPositionLine) line += static_cast<char>(byte);
  }
  const std::string_view rest = kPositionWord.substr(4);
  if (line.rfind(rest, 0) != 0) return false;
  for (int& byte : head) {
    byte = bytes.Next();
    if (byte == ByteSource::kEnd) return false;
  }
  auto game = std::make_unique<Game>();
  if (ReadPosition(std::string_view(line).substr(rest.size()), *game) || !game->InPlay() ||
      !HoldsEveryPiece(game->Board[1]))
    return true;
  for (const Seat seat : kAllSeats) {
    if (game->MatedBy[seat] != kNoSeat) return true;
  }
  position = std::move(game);
  return true;
}

}  // namespace

std::string PlayBytes(ByteSource& bytes,
                      const std::function<void(const SoakDriver&)>& driver_seen) {
  std::array<int, 4> head{};
  std::unique_ptr<Game> position;
  if (!TakeHead(bytes, head, position)) return "";
  SoakDriver driver(static_cast<uint64_t>(head[0] << 8 | head[1]));
  ByteEvents events(bytes);
  driver.SeatPlayers(static_cast<uint8_t>(head[2]), (head[3] & 2) != 0);
  if (head[3] % 2 == 1) driver.PressButton(Button::Mode);  // singles becomes doubles
  if (position) driver.SetUpPosition(*position);
  driver.PressButton(Button::Start);
  std::string fault;
  for (int step = 0; step < kMostFuzzSteps && driver.computer_moves() < kMostFuzzComputerMoves &&
                     !events.Exhausted() && fault.empty();
       ++step) {
    fault = driver.AimedStep(events);
  }
  if (driver_seen) driver_seen(driver);
  return fault;
}

}  // namespace korvani

#pragma once
// Plays a match the way a restless player would: presses anywhere at any time, in every state,
// with timer ticks between them, and checks after every event that the match is still sound.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "flow/game_record.h"
#include "flow/host.h"
#include "flow/pass_reason.h"
#include "game/game.h"
#include "surface/controller.h"
#include "tools/soak/event_source.h"

namespace korvani {

class SoakDriver {
 public:
  explicit SoakDriver(uint64_t game_seed);
  ~SoakDriver();

  // Feeds one press or tick drawn from `events` to the controller; returns an empty string, or
  // a sentence naming the first fault found after it.
  std::string Step(EventSource& events);

  // The fuzzer's step: one or two choices each, aimed during play at a cell the mover controls
  // or, with a piece chosen, at a square it reaches; otherwise a tick or one of Step's presses.
  // Checked as Step checks.
  std::string AimedStep(EventSource& events);

  // Before a match: seats a person, pink or yellow (or, `with_blue`, blue in place of one of the
  // two person choices) in each seat as `choice` says (two bits a seat), through the setup
  // command of its face; gives a button's command, as a press on it does.
  void SeatPlayers(uint8_t choice, bool with_blue = false);
  void PressButton(Button button);
  // Before a match: puts the board, the hands and the mode of `from` in place of the initial
  // position, as a set-up the start button then starts from.
  void SetUpPosition(const Game& from);

  // What the match asked and answered so far: how often each message was shown (the refusals
  // among them) and how often the promotion question was answered Yes, No and Cancel.
  long messages_shown(MessageKind kind) const { return host_.messages[static_cast<int>(kind)]; }
  long promotions_answered(Answer answer) const { return host_.answers[static_cast<int>(answer)]; }
  // How often a seat passed for each reason, as the flow reported it.
  long passes(PassReason reason) const { return host_.passes[static_cast<int>(reason)]; }
  // The game record (棋譜) written from every event the flow reported.
  const GameRecord& record() const { return host_.record; }

  const Game& game() const { return *game_; }
  long moves() const { return moves_; }
  long games_started() const { return games_started_; }
  long games_finished() const { return games_finished_; }
  long computer_moves() const { return computer_moves_; }

 private:
  // Answers the promotion question from the event source, notes what the flow asked for, and
  // writes every event it reports into the game record.
  class SoakHost : public Host {
   public:
    void RedrawAll() override {}
    void HighlightCell(Square) override {}
    void ShowMessage(const Message& message) override;
    Answer Confirm(Question) override;
    void Report(const GameEvent& event) override;
    // Whether the record holds what the events said: its two opening lines, a numbered line a
    // ply, the closing line; empty, or the fault.
    std::string RecordFault() const;
    EventSource* events = nullptr;
    // Counts by MessageKind, by Answer and by PassReason, each sized by its enum's last value.
    std::array<long, static_cast<int>(MessageKind::NoAcceptableMove) + 1> messages{};
    std::array<long, static_cast<int>(Answer::Cancel) + 1> answers{};
    std::array<long, static_cast<int>(PassReason::NoMoveChosen) + 1> passes{};
    GameRecord record;
    // What the events since the last start or reset said: plies, and whether the match ended.
    bool started = false;
    long plies = 0;
    bool ended = false;
  };

  void Press(EventSource& events);
  // A press inside grid cell (x, y), the pixel within it drawn from `events`.
  void PressCell(EventSource& events, int x, int y);
  // The event's checks: the invariants and the change of the live level.
  std::string Judge(Tick tick, bool pressed);

  std::unique_ptr<Game> game_;
  std::unique_ptr<Game> before_;   // the match as it was before the event
  std::unique_ptr<Game> scratch_;  // replays the move that explains a change of the live level
  SoakHost host_;
  Controller controller_;
  long moves_ = 0;
  long games_started_ = 0;
  long games_finished_ = 0;
  long computer_moves_ = 0;  // ticks that moved or passed a computer seat
};

// Whether the live level went from `before` to `after` as the rules allow: unchanged (and no
// computer move claimed), a reset to the initial position, or the move in after's move fields,
// made by the seat to move (a human's press or a computer's tick), legal, and followed by the
// hand-over of the seats it mated. `scratch` is working space. Empty, or the fault found.
std::string CheckLiveLevelChange(const Game& before, const Game& after, Tick tick, bool pressed,
                                 Game& scratch);

// Plays one match from a byte string, as the fuzzer feeds it: the first two bytes seed the game,
// the third says who sits where (two bits a seat: a person, or one of the two quick strengths),
// the fourth the mode (odd: doubles) and, in its second bit, whether one of the two person
// choices seats blue instead; then the start button is pressed, and the rest are aimed
// steps. Bytes that begin with a line "position TEXT", TEXT in the notation (docs/notation.md),
// start the match from that position's board, hands and mode (when it holds all 36 pieces and no
// mated seat, as a match from the start does; else from the opening), with the bytes after the
// line as above: so the fuzzer reaches what few matches from the opening reach in a few hundred
// steps, the passes of a seat with no acceptable move among them. Bytes that begin "posi" but
// not such a line play no match. One input stays quick: it ends after kMostFuzzSteps steps or
// kMostFuzzComputerMoves computer moves. Returns the first fault found, or an empty string;
// `driver_seen`, when given, receives the driver after the match for what it saw.
inline constexpr int kMostFuzzSteps = 500;
inline constexpr int kMostFuzzComputerMoves = 12;
std::string PlayBytes(const uint8_t* data, size_t size,
                      const std::function<void(const SoakDriver&)>& driver_seen = nullptr);
// The same match from bytes taken one at a time, as it asks for them: no more is taken than
// the match uses, so a replayed file is never read further.
std::string PlayBytes(ByteSource& bytes,
                      const std::function<void(const SoakDriver&)>& driver_seen = nullptr);

}  // namespace korvani

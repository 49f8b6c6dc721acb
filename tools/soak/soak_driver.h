#pragma once
// Plays a match the way a restless player would: presses anywhere at any time, in every state,
// with timer ticks between them, and checks after every event that the match is still sound.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "flow/host.h"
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

  const Game& game() const { return *game_; }
  long moves() const { return moves_; }
  long games_started() const { return games_started_; }
  long games_finished() const { return games_finished_; }

 private:
  // Answers the promotion question from the event source and notes what the flow asked for.
  class SoakHost : public Host {
   public:
    void RedrawAll() override {}
    void HighlightCell(Square) override {}
    void ShowMessage(const Message&) override {}
    Answer Confirm(Question) override;
    EventSource* events = nullptr;
  };

  void Press(EventSource& events);

  std::unique_ptr<Game> game_;
  std::unique_ptr<Game> before_;   // the match as it was before the event
  std::unique_ptr<Game> scratch_;  // replays the move that explains a change of the live level
  SoakHost host_;
  Controller controller_;
  long moves_ = 0;
  long games_started_ = 0;
  long games_finished_ = 0;
};

// Whether the live level went from `before` to `after` as the rules allow: unchanged (and no
// computer move claimed), a reset to the initial position, or the move in after's move fields,
// made by the seat to move (a human's press or a computer's tick), legal, and followed by the
// hand-over of the seats it mated. `scratch` is working space. Empty, or the fault found.
std::string CheckLiveLevelChange(const Game& before, const Game& after, Tick tick, bool pressed,
                                 Game& scratch);

// Plays one whole match from a byte string, as the fuzzer feeds it: the first two bytes seed the
// game, the rest are the events. Returns the first fault found, or an empty string.
std::string PlayBytes(const uint8_t* data, size_t size);

}  // namespace korvani

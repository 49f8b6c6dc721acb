#pragma once
// A Host for the suites: it records every call in order as one line, keeps the messages and
// questions as values, and answers the confirmation box from a queue.
//
//   ScriptedHost host;
//   host.answers = {Answer::No};          // the next Confirm says No, later ones Cancel
//   HumanClick(game, host, Square(5, 3));
//   EXPECT_EQ(host.calls, (std::vector<std::string>{"Confirm", "RedrawAll", "HighlightCell 5 3"}));
//   EXPECT_EQ(host.questions, std::vector<Question>{Question::Promote});
//
// The lines are "RedrawAll", "HighlightCell <x> <y>", "ShowMessage" and "Confirm". The events the
// flow reports for the record are kept apart, in `events`, as they ask nothing of the host. A
// suite that needs to look at the game while a box is open derives from ScriptedHost, overrides
// the call and calls the base.

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "flow/host.h"

namespace korvani {

// How the suites print a message or a question when an expectation fails.
void PrintTo(const Message& message, std::ostream* out);
void PrintTo(Question question, std::ostream* out);
void PrintTo(const GameEvent& event, std::ostream* out);

}  // namespace korvani

namespace korvani::testing {

class ScriptedHost : public Host {
 public:
  void RedrawAll() override;
  void HighlightCell(Square cell) override;
  void ShowMessage(const Message& message) override;
  // Answers with the front of `answers`, or Cancel (the box closed) when it is empty.
  Answer Confirm(Question question) override;
  void Report(const GameEvent& event) override;

  // Every call so far, in order.
  std::vector<std::string> calls;
  // The messages shown and the questions asked so far, in order.
  std::vector<Message> messages;
  std::vector<Question> questions;
  // The events reported so far, in order.
  std::vector<GameEvent> events;
  // The answers still to give, first in first out.
  std::deque<Answer> answers;
};

}  // namespace korvani::testing

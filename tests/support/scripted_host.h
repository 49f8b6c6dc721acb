#pragma once
// A Host for the suites: it records every call in order as one line of text and answers the
// confirmation box from a queue.
//
//   ScriptedHost host;
//   host.answers = {Answer::No};          // the next Confirm says No, later ones Cancel
//   HumanClick(game, host, px, py);
//   EXPECT_EQ(host.calls, (std::vector<std::string>{"Confirm 成りますか？", "RedrawAll",
//                                                   "HighlightCell 5 3"}));
//
// The lines are "RedrawAll", "HighlightCell <x> <y>", "ShowMessage <text>" and
// "Confirm <question>". A suite that needs to look at the game while a box is open derives from
// ScriptedHost, overrides the call and calls the base.

#include <deque>
#include <string>
#include <vector>

#include "flow/host.h"

namespace korvani::testing {

class ScriptedHost : public Host {
 public:
  void RedrawAll() override;
  void HighlightCell(int x, int y) override;
  void ShowMessage(const std::string& text) override;
  // Answers with the front of `answers`, or Cancel (the box closed) when it is empty.
  Answer Confirm(const std::string& question) override;

  // Every call so far, in order.
  std::vector<std::string> calls;
  // The answers still to give, first in first out.
  std::deque<Answer> answers;
};

}  // namespace korvani::testing

#pragma once
// A Host for headless play: it draws nothing and answers no one. The start announcement is
// simply not shown, and no question is ever asked of a computer-only match.

#include "flow/host.h"

namespace korvani {

class SilentHost : public Host {
 public:
  void RedrawAll() override {}
  void HighlightCell(Square) override {}
  void ShowMessage(const Message&) override {}
  Answer Confirm(Question) override { return Answer::Cancel; }
};

}  // namespace korvani

#pragma once
// A Host for headless play: it draws nothing and answers no one. The start announcement is
// simply not shown, and no question is ever asked of a computer-only match. Given a record, it
// writes the match's events into it.

#include "flow/game_record.h"
#include "flow/host.h"

namespace korvani {

class SilentHost : public Host {
 public:
  // `record`, when given, must outlive the host.
  explicit SilentHost(GameRecord* record = nullptr) : record_(record) {}

  void RedrawAll() override {}
  void HighlightCell(Square) override {}
  void ShowMessage(const Message&) override {}
  Answer Confirm(Question) override { return Answer::Cancel; }
  void Report(const GameEvent& event) override {
    if (record_ != nullptr) record_->Add(event);
  }

 private:
  GameRecord* record_;
};

}  // namespace korvani

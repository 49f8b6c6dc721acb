#pragma once
// What the match flow asks of the program that shows it: repaint the surface, frame one cell,
// show a message or ask a question; and what it tells it of the match as it goes, for the game
// record. The window answers with Qt and the texts of its table; the tests and the arena with
// doubles of their own.

#include "flow/game_event.h"
#include "flow/message.h"
#include "game/square.h"

namespace korvani {

// The button pressed in the confirmation box; closing the box counts as Cancel.
enum class Answer { Yes, No, Cancel };

class Host {
 public:
  virtual ~Host() = default;

  // Repaints the whole surface from the live level and the match state.
  virtual void RedrawAll() = 0;
  // Draws the red frame round a grid cell (a board square or hand cell); it lasts until the next
  // RedrawAll.
  virtual void HighlightCell(Square cell) = 0;
  // The plain modal box: caption "Korvani", one "OK" button.
  virtual void ShowMessage(const Message& message) = 0;
  // The modal confirmation box: question icon, caption "確認", buttons "はい(&Y)", "いいえ(&N)",
  // "ｷｬﾝｾﾙ".
  virtual Answer Confirm(Question question) = 0;
  // Something happened in the match: the record (棋譜) is written from these. A host that keeps
  // no record ignores them; none of them asks for a repaint.
  virtual void Report(const GameEvent& event) { static_cast<void>(event); }
};

}  // namespace korvani

#pragma once
// The Host the match flow talks to in the program: it repaints the surface on Image2, asks its
// questions with Qt's modal message boxes and writes the match's events into the game record.

#include <QString>
#include <functional>

#include "flow/game_record.h"
#include "flow/host.h"
#include "game/game.h"
#include "ui/surface_painter.h"
#include "ui/surface_view.h"

class QWidget;

namespace korvani {

class QtHost : public Host {
 public:
  // Paints `game` with `painter` and shows it on `view`; the boxes open beside the view's window.
  // With `boxes`, messages and questions go there instead (the suites answer them); all must
  // outlive the host.
  QtHost(const Game& game, SurfacePainter& painter, SurfaceView& view, Host* boxes = nullptr);

  void RedrawAll() override;
  void HighlightCell(Square cell) override;
  // The box shows the message's or the question's text from the one table of texts.
  void ShowMessage(const Message& message) override;
  Answer Confirm(Question question) override;
  // The event goes into the record, which is then passed to whoever shows it.
  void Report(const GameEvent& event) override;

  const GameRecord& record() const { return record_; }
  // Called with the record after every event it takes.
  void OnRecordChanged(std::function<void(const GameRecord&)> show) {
    show_record_ = std::move(show);
  }

 private:
  const Game& game_;
  SurfacePainter& painter_;
  SurfaceView& view_;
  Host* boxes_;
  GameRecord record_;
  std::function<void(const GameRecord&)> show_record_;
};

// The plain modal box: caption "Korvani", the text, one "OK" button.
void ShowPlainBox(QWidget* parent, const QString& text);

// The modal confirmation box: question icon, caption "確認", buttons "はい(&Y)", "いいえ(&N)" and
// "ｷｬﾝｾﾙ"; closing the box answers ｷｬﾝｾﾙ.
Answer AskConfirmation(QWidget* parent, const QString& question);

}  // namespace korvani

#pragma once
// The Host the match flow talks to in the program: it repaints the surface on Image2 and asks
// its questions with Qt's modal message boxes.

#include <QString>

#include "flow/host.h"
#include "game/game.h"
#include "ui/surface_painter.h"

class QWidget;

namespace korvani {

class QtHost : public Host {
 public:
  // Paints `game` with `painter` and shows it on `view`; the boxes open beside the view's window.
  // With `boxes`, messages and questions go there instead (the suites answer them); all must
  // outlive the host.
  QtHost(const Game& game, SurfacePainter& painter, QWidget& view, Host* boxes = nullptr);

  void RedrawAll() override;
  void HighlightCell(Square cell) override;
  // The box shows the message's or the question's text from the one table of texts.
  void ShowMessage(const Message& message) override;
  Answer Confirm(Question question) override;

 private:
  const Game& game_;
  SurfacePainter& painter_;
  QWidget& view_;
  Host* boxes_;
};

// The plain modal box: caption "Korvani", the text, one "OK" button.
void ShowPlainBox(QWidget* parent, const QString& text);

// The modal confirmation box: question icon, caption "確認", buttons "はい(&Y)", "いいえ(&N)" and
// "ｷｬﾝｾﾙ"; closing the box answers ｷｬﾝｾﾙ.
Answer AskConfirmation(QWidget* parent, const QString& question);

}  // namespace korvani

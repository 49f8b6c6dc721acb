/*
 * Carries the match flow's calls out to the screen and the game record. A repaint draws through
 * the painter first and then tells the view, since the painter is not given the view. Messages and
 * questions go to the other host when there is one, else to a modal box that holds the caller
 * until it closes.
 */
#include "ui/qt_host.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "ui/box_placement.h"
#include "ui/message_texts.h"

namespace korvani {

QtHost::QtHost(const Game& game, SurfacePainter& painter, SurfaceView& view, Host* boxes)
    : game_(game), painter_(painter), view_(view), boxes_(boxes) {}

void QtHost::RedrawAll() {
  // Painted at the screen's own pixel ratio, so text stays sharp on a HiDPI screen.
  painter_.RedrawAll(game_, view_.devicePixelRatioF());
  view_.SurfaceChanged();
}

void QtHost::HighlightCell(Square cell) {
  painter_.HighlightCell(cell.x, cell.y);
  view_.SurfaceChanged();
}

void QtHost::ShowMessage(const Message& message) {
  if (boxes_ != nullptr) {
    boxes_->ShowMessage(message);
    return;
  }
  ShowPlainBox(view_.window(), MessageText(message));
}

Answer QtHost::Confirm(Question question) {
  if (boxes_ != nullptr) return boxes_->Confirm(question);
  return AskConfirmation(view_.window(), QuestionText(question));
}

void QtHost::Report(const GameEvent& event) {
  record_.Add(event);
  // An empty std::function throws when called, so until OnRecordChanged sets one, events are only
  // recorded; TForm1::SetRecordWindow shows those earlier ones itself.
  if (show_record_) show_record_(record_);
}

void ShowPlainBox(QWidget* parent, const QString& text) {
  BoxBesideWindow box(QMessageBox::NoIcon, QStringLiteral("Korvani"), text, QMessageBox::NoButton,
                      parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

Answer AskConfirmation(QWidget* parent, const QString& question) {
  BoxBesideWindow box(QMessageBox::Question, QStringLiteral("確認"), question,
                      QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("ConfirmBox"));
  QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(QStringLiteral("ｷｬﾝｾﾙ"), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  // The close box and Esc press ｷｬﾝｾﾙ.
  box.setEscapeButton(cancel);
  box.exec();
  // These buttons are custom ones, so the answer comes from comparing pointers, while the box that
  // owns them still exists.
  const QAbstractButton* pressed = box.clickedButton();
  if (pressed == yes) return Answer::Yes;
  if (pressed == no) return Answer::No;
  // Whatever is neither yes nor no, a null pointer included, counts as Cancel.
  return Answer::Cancel;
}

}  // namespace korvani

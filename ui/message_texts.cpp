/*
 * Turns the match flow's messages and questions into the Japanese text of their boxes. MessageText
 * picks a sentence by kind; two kinds are put together from the seat's name, and a pass also gets
 * a clause for its reason. The switches have no default, so a value without a case comes out as an
 * empty string.
 */
#include "ui/message_texts.h"

#include "game/notation.h"

namespace korvani {

namespace {

// Each seat's name in the messages: the edge of the board it sits at.
QString Side(Seat seat) {
  const std::string_view name = SideName(seat);
  // The length goes along because a string_view need not end in a null character.
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Why a person passes, said before the pass itself.
QString PassReasonClause(PassReason reason) {
  switch (reason) {
    case PassReason::EveryEscapeRefused:
      return QStringLiteral("王手を逃れる手がどれも禁じ手で、");
    case PassReason::EveryMoveRefused:
      return QStringLiteral("どの手も禁じ手で、");
    case PassReason::NoMoveAtAll:
      return QStringLiteral("動かせる駒も打てる駒もなく、");
    // No clause: the sentence runs straight from the seat to 指せる手がないのでパスします.
    case PassReason::NoMoveChosen:
      break;
  }
  return {};
}

}  // namespace

QString MessageText(const Message& message) {
  switch (message.kind) {
    case MessageKind::FirstSeat:
      return QStringLiteral("最初のプレイヤーは") + Side(message.seat) +
             QStringLiteral("になります");
    case MessageKind::InCheck:
      return QStringLiteral("王手がかかっています");
    case MessageKind::PartnerInCheck:
      return QStringLiteral("味方に王手がかかっています");
    case MessageKind::PawnDropMate:
      return QStringLiteral("打ち歩詰めです");
    case MessageKind::NoAcceptableMove:
      return Side(message.seat) + QStringLiteral("は") + PassReasonClause(message.reason) +
             QStringLiteral("指せる手がないのでパスします");
  }
  return {};
}

QString QuestionText(Question question) {
  switch (question) {
    case Question::Promote:
      return QStringLiteral("成りますか？");
  }
  return {};
}

}  // namespace korvani

// The one table of message texts holds the exact words the player reads.

#include "ui/message_texts.h"

#include <gtest/gtest.h>

#include <QString>

namespace korvani {
namespace {

TEST(MessageTexts, AreTheGamesOwnWords) {
  struct Case {
    Message message;
    const char* text;
  };
  const Case cases[] = {
      {{MessageKind::FirstSeat, kBottomSeat}, "最初のプレイヤーは下側になります"},
      {{MessageKind::FirstSeat, kLeftSeat}, "最初のプレイヤーは左側になります"},
      {{MessageKind::FirstSeat, kTopSeat}, "最初のプレイヤーは上側になります"},
      {{MessageKind::FirstSeat, kRightSeat}, "最初のプレイヤーは右側になります"},
      {{MessageKind::InCheck}, "王手がかかっています"},
      {{MessageKind::PartnerInCheck}, "味方に王手がかかっています"},
      {{MessageKind::PawnDropMate}, "打ち歩詰めです"},
      // A person's pass says why: in check with every escape refused, every move refused, or
      // nothing that could move at all.
      {{MessageKind::NoAcceptableMove, kBottomSeat, PassReason::EveryEscapeRefused},
       "下側は王手を逃れる手がどれも禁じ手で、指せる手がないのでパスします"},
      {{MessageKind::NoAcceptableMove, kLeftSeat, PassReason::EveryMoveRefused},
       "左側はどの手も禁じ手で、指せる手がないのでパスします"},
      {{MessageKind::NoAcceptableMove, kTopSeat, PassReason::NoMoveAtAll},
       "上側は動かせる駒も打てる駒もなく、指せる手がないのでパスします"},
      {{MessageKind::NoAcceptableMove, kRightSeat, PassReason::EveryEscapeRefused},
       "右側は王手を逃れる手がどれも禁じ手で、指せる手がないのでパスします"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageText(c.message), QString::fromUtf8(c.text)) << c.text;
  }
  EXPECT_EQ(QuestionText(Question::Promote), QString::fromUtf8("成りますか？"));
}

}  // namespace
}  // namespace korvani

// The help window: F1 shows it, closing hides it, its text is there to read and not to change.

#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstddef>

#include "game/game.h"
#include "tests/support/scripted_host.h"
#include "ui/main_window.h"

namespace korvani {
namespace {

// The top-level help windows in the application, shown or not.
int HelpWindows() {
  int count = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "Form2") ++count;
  }
  return count;
}

TEST(HelpWindow, F1ShowsTheOneHelpWindowAgainAndAgain) {
  testing::ScriptedHost boxes;
  Game game(1);
  TForm1 form(game, &boxes);
  TForm2 help;
  form.SetHelpWindow(&help);
  form.show();
  ASSERT_FALSE(help.isVisible());

  QTest::keyClick(&form, Qt::Key_A);
  EXPECT_FALSE(help.isVisible());
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(HelpWindows(), 1);

  const QString text = help.RichEdit1().toPlainText();
  help.close();
  EXPECT_FALSE(help.isVisible());
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.RichEdit1().toPlainText(), text);
  // The game goes on behind it.
  EXPECT_EQ(game.GameState, kStateSetup);
}

// The lines the help text quotes word for word, in their order; "" is an empty line. First the
// rules, the match types, the placings and how to play, one block that follows the greeting's
// empty line.
const char* const kRulesToHowToPlay[] = {
    "＜Korvaniの簡単なルール＞",
    "基本的には将棋と同じ、相手の玉を詰めたら勝ち、",
    "二歩（向きが同じ時のみ）、歩打ち詰めは禁じ手",
    "（千日手は未対応）",
    "",
    "指し手は時計まわりで王手の時はかけられた人まで飛ばす",
    "",
    "詰んだ時",
    "王将は裏返しに、動かすことも取ることもできなくなります）",
    "詰まされた人の駒は詰ませた人のものに、",
    "盤面にある駒はそのまま詰ませた人が動かせます",
    "",
    "対戦形式",
    "シングルス：ひとりひとりで戦う",
    "ダブルス　：向かい合った２人がチームを組んで戦う",
    "　　　（ダブルス時、チームの味方に王手は禁じ手）",
    "",
    "シングルスの順位",
    "二人が詰まされれば終了",
    "１位　多く詰ました人（同じなら駒の数。最後に詰ました人は+0.5枚）",
    "２位　生き残った人",
    "３位　最後に詰まされた人",
    "４位　最初に詰まされた人",
    "",
    "ダブルスの勝利",
    "一人詰ませたチームが勝ち",
    "",
    "＜遊び方＞",
    "人のアイコン：対戦相手変更",
    "[灰色]　プレイヤー",
    "[桃色]、[黄色]、[黄緑]、[青色]　コンピュータ",
    "（この順で強くなる、黄緑が一番か？）",
    "",
    "ボタン説明",
    "[一人][二人]：シングルスまたはダブルス",
    "",
    "[開始]：ゲームスタート",
    "",
    "[中断]：ゲームを停止（対局はそこで終了）",
    "",
    "[新規]：最初から",
    "",
    "駒の移動方法",
    "動かす駒、動かす位置を順にクリック、",
    "（成りの条件は向きによって将棋と同じ）",
    "",
    // The closing section's two headings follow at once.
    "＜最後に＞",
    "対応機種",
};
// The tip on strategy near the end, with the empty line after it.
const char* const kStrategyTip[] = {
    "作戦としては右隣りから攻める方がいいみたいですが、",
    "力のある方はあえて正面をねらってみるというのはどうでしょうか？",
    "",
};

// Whether `lines` holds `quoted` as consecutive lines from `at` on.
template <size_t N>
bool HoldsAt(const QStringList& lines, qsizetype at, const char* const (&quoted)[N]) {
  if (at < 0 || at + static_cast<qsizetype>(N) > lines.size()) return false;
  for (size_t i = 0; i < N; ++i) {
    if (lines[at + static_cast<qsizetype>(i)] != QString::fromUtf8(quoted[i])) return false;
  }
  return true;
}

TEST(HelpWindow, ShowsTheQuotedLinesOfTheHelpText) {
  TForm2 help;
  help.show();
  EXPECT_EQ(help.windowTitle(), "Korvani説明");
  const QStringList lines = help.RichEdit1().toPlainText().split(QLatin1Char('\n'));
  EXPECT_EQ(lines.size(), 83);
  EXPECT_TRUE(lines.front().startsWith("Korvani")) << lines.front().toStdString();

  // Three lines of greeting and an empty line come before the rules.
  const qsizetype rules = lines.indexOf(QString::fromUtf8(kRulesToHowToPlay[0]));
  EXPECT_GE(rules, 10);
  EXPECT_EQ(lines.value(rules - 1), "");
  EXPECT_TRUE(HoldsAt(lines, rules, kRulesToHowToPlay));
  EXPECT_TRUE(HoldsAt(lines, lines.indexOf(QString::fromUtf8(kStrategyTip[0])), kStrategyTip));
  EXPECT_EQ(lines.back(), "以上");
}

TEST(HelpWindow, TheTextIsThereToReadNotToChange) {
  TForm2 help;
  help.show();
  const QString text = help.RichEdit1().toPlainText();
  EXPECT_EQ(help.RichEdit1().geometry(), help.rect());

  // Typing changes nothing, but the text can be selected and copied.
  help.RichEdit1().setFocus();
  QTest::keyClicks(&help.RichEdit1(), "abc");
  QTest::keyClick(&help.RichEdit1(), Qt::Key_Delete);
  EXPECT_EQ(help.RichEdit1().toPlainText(), text);
  QTest::keyClick(&help.RichEdit1(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(help.RichEdit1().textCursor().selectedText().size(), text.size());
}

}  // namespace
}  // namespace korvani

// korvani-screens: opens the game's window in a chosen state for the README's screenshots and
// prints its X window id; it stays open, with its timer stopped, until it is ended.
//
//   korvani-screens setup   the setup screen, as the game opens
//   korvani-screens game    a game of four computer seats, played until a seat has been mated
//   korvani-screens end     the same game played to its end, with the places
//   korvani-screens kifu    the same, with the record window (F2) open beside the board; a
//                           second line gives the area the two windows cover, WxH+X+Y in
//                           screen pixels, for cropping a shot of the whole screen
//   korvani-screens keys    the bottom seat, a person, to move in a game of three computer
//                           seats, its Pawn chosen by the keyboard and the cursor one square
//                           ahead, the record (F2) and the rules (F1) open where the screen has
//                           room for them
//
// A number after the state seeds the game (1 unless given).

#include <QApplication>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <string>

#include "flow/host.h"
#include "game/game.h"
#include "tools/cli/command_line.h"
#include "ui/help_window.h"
#include "ui/kifu_window.h"
#include "ui/main_window.h"

namespace {

// Closes every box at once: the announcements need no reader here.
class SilentBoxes : public korvani::Host {
 public:
  void RedrawAll() override {}
  void HighlightCell(korvani::Square) override {}
  void ShowMessage(const korvani::Message&) override {}
  korvani::Answer Confirm(korvani::Question) override { return korvani::Answer::Yes; }
};

// Plays the four computer seats until one is mated and the game still goes on, or with
// `to_the_end` until the game is over; false when that never came.
bool Play(korvani::TForm1& form, const korvani::Game& game, bool to_the_end) {
  form.controller().CycleFace(korvani::kBottomSeat);  // seat 1 becomes a computer too
  form.controller().Press(korvani::Button::Start);
  for (int tick = 0; tick < 5000 && game.InPlay(); ++tick) {
    form.Timer1Timer();
    for (int seat = 1; seat <= 4; ++seat) {
      if (!to_the_end && game.MatedBy[seat] != 0 && game.InPlay()) return true;
    }
  }
  return to_the_end && game.Finished();
}

// Plays the three computer seats until the bottom seat, a person, is to move; then, by keys as
// a player without a mouse, shows the cursor, takes it two squares up to the Pawn in front of
// the King, chooses the Pawn and moves the cursor on to the square ahead.
bool ChooseByKeys(korvani::TForm1& form, const korvani::Game& game) {
  form.controller().Press(korvani::Button::Start);
  for (int tick = 0; tick < 100 && game.InPlay() && game.SeatToMove() != korvani::kBottomSeat;
       ++tick) {
    form.Timer1Timer();
  }
  if (!game.InPlay() || game.SeatToMove() != korvani::kBottomSeat) return false;
  for (const int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return, Qt::Key_Up}) {
    form.FormKeyDown(key);
  }
  return game.ClickPhase == 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string state = "setup";
  uint64_t seed = 1;
  CLI::App options{"Opens the game's window in a chosen state and prints its X window id.",
                   "korvani-screens"};
  options.add_option("state", state, "setup, game, end, kifu or keys (default setup)")
      ->check(CLI::IsMember({"setup", "game", "end", "kifu", "keys"}));
  options.add_option("seed", seed, "seed of the game (default 1)")->check(korvani::SeedNumber());
  if (const auto status = korvani::ParseCommandLine(options, argc, argv)) return *status;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvani"));
  korvani::Game game(seed);
  SilentBoxes boxes;
  korvani::TForm1 form(game, &boxes);
  form.Timer1().stop();
  korvani::KifuWindow kifu;
  form.SetRecordWindow(&kifu);
  korvani::TForm2 help;
  form.SetHelpWindow(&help);
  const bool there = state == "setup"  ? true
                     : state == "keys" ? ChooseByKeys(form, game)
                                       : Play(form, game, state == "end" || state == "kifu");
  if (!there) {
    std::fprintf(stderr, "korvani-screens: game %llu never got there\n",
                 static_cast<unsigned long long>(seed));
    return 1;
  }
  form.show();
  if (state == "kifu" || state == "keys") form.FormKeyDown(Qt::Key_F2);
  if (state == "keys") {
    form.FormKeyDown(Qt::Key_F1);
    form.activateWindow();
  }
  // The id once the window is on the screen and painted; a failed write ends the program.
  QTimer::singleShot(500, [&form, &kifu, state] {
    std::printf("0x%llx\n", static_cast<unsigned long long>(form.winId()));
    if (state == "kifu") {
      // Both frames, in the screen's own pixels.
      const QRect both = form.frameGeometry().united(kifu.frameGeometry());
      const qreal ratio = form.devicePixelRatioF();
      std::printf("%dx%d+%d+%d\n", qRound(both.width() * ratio), qRound(both.height() * ratio),
                  qRound(both.x() * ratio), qRound(both.y() * ratio));
    }
    if (korvani::FinishOutput("korvani-screens", 0) != 0) QApplication::exit(1);
  });
  return QApplication::exec();
}

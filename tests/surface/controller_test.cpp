// What a mouse press does in each game state, and the main window's creation.

#include "surface/controller.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "game/piece.h"
#include "game/seat.h"
#include "game/setup.h"
#include "surface/layout.h"
#include "tests/support/fixture.h"
#include "tests/support/positions.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;
using Calls = std::vector<std::string>;
using Types = std::array<int, 4>;

Types TypesOf(const Game& g) {
  return {g.PlayerType[1], g.PlayerType[2], g.PlayerType[3], g.PlayerType[4]};
}

// A controller on a fresh seeded game, after the main window's creation.
struct Surface {
  Surface() : controller(fixture.game(), host) {
    controller.FormCreate();
    host.calls.clear();
  }
  Game& game() { return fixture.game(); }
  void Press(Pixel at) { controller.Image2MouseDown(at.x, at.y); }
  void PressButton(int slot) { Press(ButtonRect(slot).Centre()); }
  void PressFace(int seat) { Press(IconRect(seat).Centre()); }
  void PressCell(int x, int y) { Press(CellRect(x, y).Centre()); }

  Fixture fixture;
  ScriptedHost host;
  Controller controller;
};

TEST(FormCreate, OpensOnTheSetupScreenWithTheInitialPosition) {
  Game g(1);  // every table zero, as at process start
  ScriptedHost host;
  Controller controller(g, host);
  controller.FormCreate();
  EXPECT_EQ(g.GameState, kStateSetup);
  EXPECT_EQ(g.GameMode, kSingles);
  EXPECT_EQ(TypesOf(g), (Types{1, 2, 3, 4}));
  EXPECT_EQ(g.ComputerReady, 1);
  EXPECT_EQ(g.Board[1].at(5, 9), 4);
  EXPECT_EQ(g.Board[1], g.Board[0]);
  EXPECT_EQ(host.calls, Calls{"RedrawAll"});
}

TEST(ClickInSetup, TheModeButtonAlternatesSinglesAndDoubles) {
  Surface s;
  s.PressButton(kModeSlot);
  EXPECT_EQ(s.game().GameMode, kDoubles);
  s.PressButton(kModeSlot);
  EXPECT_EQ(s.game().GameMode, kSingles);
  EXPECT_EQ(s.host.calls, (Calls{"RedrawAll", "RedrawAll"}));
  EXPECT_EQ(s.game().GameState, kStateSetup);
}

TEST(ClickIcons, AFaceCyclesHumanAndTheFourStrengths) {
  struct Case {
    int seat;
    std::vector<int> types;  // after each press
  };
  const Case cases[] = {{1, {2, 3, 4, 5, 1}}, {2, {3, 4, 5, 1}}, {4, {5, 1, 2}}};
  for (const Case& c : cases) {
    Surface s;
    for (int type : c.types) {
      s.PressFace(c.seat);
      EXPECT_EQ(s.game().PlayerType[c.seat], type) << c.seat;
    }
    Types expected{1, 2, 3, 4};
    expected[c.seat - 1] = c.types.back();
    EXPECT_EQ(TypesOf(s.game()), expected) << c.seat;
    EXPECT_EQ(s.host.calls, Calls(c.types.size(), "RedrawAll")) << c.seat;
  }
}

TEST(ClickInSetup, TheStartButtonAnnouncesTheFirstSeatAndStartsPlay) {
  Surface s;
  s.game().ComputerReady = 0;
  s.PressButton(kStartSlot);
  ASSERT_TRUE(s.game().InPlay());
  EXPECT_EQ(s.host.calls, (Calls{"ShowMessage", "RedrawAll"}));
  EXPECT_EQ(s.host.messages,
            std::vector<Message>{(Message{MessageKind::FirstSeat, s.game().SeatToMove()})});
  EXPECT_EQ(s.game().ComputerReady, 1);
}

TEST(Image2MouseDown, PressesThatDoNothing) {
  struct Case {
    const char* name;
    int state;  // 10 setup, 20 + seat, 30 over
    int px, py;
  };
  // Seat 2 (a computer) to move in the play cases.
  const Case cases[] = {
      {"setup, a board square", kStateSetup, 200, 260},
      {"setup, beside the buttons", kStateSetup, 70, 380},
      {"a computer's turn, its own piece", kStatePlaying + 2, 112, 208},
      {"a human's turn, beside every cell", kStatePlaying + 1, 2, 2},
      {"a human's turn, an empty square", kStatePlaying + 1, 208, 208},
      {"a computer's turn, the mode button's place", kStatePlaying + 2, 148, 382},
      {"over, the start button's place", kStateOver, 44, 382},
      {"over, the mode button's place", kStateOver, 148, 382},
      {"over, a face", kStateOver, 200, 384},
  };
  for (const Case& c : cases) {
    Surface s;
    Game& g = s.game();
    g.GameState = static_cast<GameState>(c.state);
    const Types types = TypesOf(g);
    const int mode = g.GameMode;
    s.controller.Image2MouseDown(c.px, c.py);
    EXPECT_TRUE(s.host.calls.empty()) << c.name;
    EXPECT_EQ(g.GameState, c.state) << c.name;
    EXPECT_EQ(g.ClickPhase, 0) << c.name;
    EXPECT_EQ(TypesOf(g), types) << c.name;
    EXPECT_EQ(g.GameMode, mode) << c.name;
  }
}

TEST(Image2MouseDown, AHumanSeatsPressReachesTheMoveEntry) {
  Surface s;
  s.fixture.Turn(1);
  s.PressCell(5, 7);
  EXPECT_EQ(s.game().ClickPhase, 1);
  EXPECT_EQ(s.host.calls, (Calls{"RedrawAll", "HighlightCell 5 7"}));
}

TEST(Image2MouseDown, APersonChoosesAndDropsAKingInHandAtEverySeat) {
  // The initial position with a King taken from another seat in every hand; the centre is free.
  for (const Seat seat : kAllSeats) {
    Surface s;
    Game& g = s.game();
    for (int holder = 1; holder <= kSeats; ++holder) s.fixture.Hand(holder, King, 1);
    g.PlayerType[seat] = kHuman;
    s.fixture.Turn(seat);
    // A press a person can make: on the surface.
    const Pixel king = CellRect(King, HandRow(seat)).Centre();
    ASSERT_TRUE((Rect{0, 0, kSurfaceSize - 1, kSurfaceSize - 1}.Contains(king))) << seat;
    s.Press(king);
    EXPECT_EQ(g.ClickPhase, 1) << seat;
    EXPECT_EQ(g.ChosenMove.from, Square::Hand(seat, King)) << seat;
    EXPECT_EQ(s.host.calls,
              (Calls{"RedrawAll", "HighlightCell 4 " + std::to_string(HandRow(seat))}))
        << seat;
    s.PressCell(5, 5);
    EXPECT_EQ(g.Board[1].at(5, 5), PieceCode(Facing(seat), King)) << seat;
    EXPECT_EQ(g.Board[1].at(King, HandRow(seat)), 0) << seat;
    EXPECT_EQ(g.GameState, TurnState(NextSeat(seat))) << seat;
    EXPECT_TRUE(s.host.messages.empty()) << seat;
  }
}

TEST(Timer1Timer, APersonWithNoAcceptableMovePassesAsAComputerSeatDoes) {
  // Seat 4, a person, brings its Rook down and checks seat 1, whose every escape would check its
  // partner: a computer at seat 1 passes on the next tick, a person at once, after the box.
  struct Outcome {
    int state;
    int phase;
    Position board;
    Calls pass;  // the calls after those of seat 4's move
    std::vector<Message> messages;
  };
  auto play = [](PlayerType seat_one) {
    Surface s;
    Game& g = s.game();
    testing::EveryEscapeChecksThePartner(g);
    g.PlayerType[1] = seat_one;
    g.PlayerType[4] = kHuman;
    s.PressCell(5, 5);
    s.host.calls.clear();
    s.PressCell(5, 9);
    EXPECT_EQ(g.Board[1].at(5, 9), PieceCode(3, Rook));
    const Calls move{"RedrawAll", "HighlightCell 5 9"};
    EXPECT_EQ(Calls(s.host.calls.begin(), s.host.calls.begin() + 2), move);
    if (seat_one != kHuman) {
      EXPECT_EQ(g.GameState, kStatePlaying + 1);
      EXPECT_EQ(s.controller.Timer1Timer(), Tick::Passed);
    } else {
      // The turn has passed already, without waiting for a tick.
      EXPECT_NE(g.GameState, kStatePlaying + 1);
    }
    return Outcome{g.GameState, g.ClickPhase, g.Board[1],
                   Calls(s.host.calls.begin() + 2, s.host.calls.end()), s.host.messages};
  };
  const Outcome computer = play(kYellowPlayer);
  const Outcome person = play(kHuman);
  EXPECT_EQ(computer.state, kStatePlaying + 2);
  EXPECT_EQ(computer.pass, Calls{"RedrawAll"});
  EXPECT_TRUE(computer.messages.empty());
  EXPECT_EQ(person.state, computer.state);
  EXPECT_EQ(person.phase, computer.phase);
  EXPECT_EQ(person.phase, 0);
  EXPECT_EQ(person.board, computer.board);
  EXPECT_EQ(person.pass, (Calls{"ShowMessage", "RedrawAll"}));
  EXPECT_EQ(person.messages,
            std::vector<Message>{(Message{MessageKind::NoAcceptableMove, kBottomSeat,
                                          PassReason::EveryEscapeRefused})});
}

TEST(Timer1Timer, AComputerSeatsPassCanLeaveAPersonWithNoMoveWhoPassesToo) {
  // Nothing on the board or in hand: seat 1, a computer, finds no move; seat 2, a person, has
  // none either and is told so; seat 3, a computer again, is then due.
  Surface s;
  Game& g = s.game();
  s.fixture.Clear().Turn(1);
  g.PlayerType[1] = kYellowPlayer;
  g.PlayerType[2] = kHuman;
  EXPECT_EQ(s.controller.Timer1Timer(), Tick::Passed);
  EXPECT_EQ(g.GameState, kStatePlaying + 3);
  EXPECT_EQ(s.host.calls, (Calls{"RedrawAll", "ShowMessage", "RedrawAll"}));
  EXPECT_EQ(s.host.messages, std::vector<Message>{(Message{MessageKind::NoAcceptableMove, kLeftSeat,
                                                           PassReason::NoMoveAtAll})});
  EXPECT_EQ(g.ComputerReady, 1);
}

TEST(ClickInPlay, TheStopButtonEndsTheGameWhereItStands) {
  for (int seat : {1, 2}) {  // a human's turn, with a piece chosen; a computer's turn
    Surface s;
    Game& g = s.game();
    s.fixture.Turn(seat);
    if (seat == 1) s.PressCell(5, 7);
    const int phase = g.ClickPhase;
    const Position before = g.Board[1];
    s.host.calls.clear();
    s.PressButton(kStopSlot);
    EXPECT_EQ(g.GameState, kStateOver) << seat;
    EXPECT_EQ(s.host.calls, Calls{"RedrawAll"}) << seat;
    EXPECT_EQ(g.Board[1], before) << seat;
    EXPECT_EQ(g.ClickPhase, phase) << seat;
    for (int place = 1; place <= 4; ++place) EXPECT_EQ(g.Standing[place], 0) << seat;
  }
}

TEST(ClickWhenFinished, NewGameShowsTheSetupWithTheLastTypesAndMode) {
  Surface s;
  Game& g = s.game();
  s.PressButton(kModeSlot);
  s.PressFace(3);
  s.PressButton(kStartSlot);
  ASSERT_TRUE(g.InPlay());
  s.fixture.Put(5, 5, "P1").Mated(2, 1);  // the game went on for a while
  g.Standing[4] = kLeftSeat;
  s.PressButton(kStopSlot);
  ASSERT_EQ(g.GameState, kStateOver);
  s.host.calls.clear();
  s.PressButton(kNewGameSlot);
  EXPECT_EQ(g.GameState, kStateSetup);
  EXPECT_EQ(g.GameMode, kDoubles);
  EXPECT_EQ(TypesOf(g), (Types{1, 2, 4, 4}));
  EXPECT_EQ(g.Board[1], g.Board[0]);
  EXPECT_EQ(g.Board[1].at(5, 5), 0);
  EXPECT_EQ(g.MatedBy[2], 0);
  EXPECT_EQ(g.Standing[4], 0);
  EXPECT_EQ(s.host.calls, Calls{"RedrawAll"});
}

TEST(ClickInSetup, NewGameResetsThePositionAndKeepsTheChoices) {
  Surface s;
  Game& g = s.game();
  s.PressButton(kModeSlot);
  s.PressFace(2);
  s.fixture.Put(5, 5, "P1");
  s.host.calls.clear();
  s.PressButton(kNewGameSlot);
  EXPECT_EQ(g.GameState, kStateSetup);
  EXPECT_EQ(g.Board[1].at(5, 5), 0);
  EXPECT_EQ(g.GameMode, kDoubles);
  EXPECT_EQ(TypesOf(g), (Types{1, 3, 3, 4}));
  EXPECT_EQ(s.host.calls, Calls{"RedrawAll"});
}

TEST(Controller, ReportsTheComputersMoveTheStopAndNewGameForTheRecord) {
  Surface s;
  Game& g = s.game();
  s.PressFace(1);  // four computer seats
  s.PressButton(kStartSlot);
  ASSERT_TRUE(g.InPlay());
  ASSERT_EQ(s.host.events.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<GameStarted>(s.host.events[0]));

  // The move is described from the position before it, and it is the move played.
  const Seat mover = g.SeatToMove();
  const Position before = g.Board[1];
  ASSERT_EQ(s.controller.Timer1Timer(), Tick::Moved);
  ASSERT_GE(s.host.events.size(), 2u);
  const auto* made = std::get_if<MoveMade>(&s.host.events[1]);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->mover, mover);
  EXPECT_EQ(made->move, g.ChosenMove);
  EXPECT_EQ(made->piece, before.at(g.ChosenMove.from));
  EXPECT_EQ(made->captured, before.at(g.ChosenMove.to));

  // 中断, then 新規 after the game and once more on the setup screen.
  s.host.events.clear();
  s.PressButton(kStopSlot);
  s.PressButton(kNewGameSlot);
  s.PressButton(kNewGameSlot);
  EXPECT_EQ(s.host.events, (std::vector<GameEvent>{GameStopped{}, BoardReset{}, BoardReset{}}));
}

TEST(Commands, AButtonActsOnlyInTheStatesThatShowIt) {
  // The state, the button, and whether it acts there; a button that does not act leaves the
  // match and the host alone.
  struct Case {
    int state;  // 10 setup, 20 + seat, 30 over
    Button button;
    bool acts;
  };
  const Case cases[] = {
      {kStateSetup, Button::Start, true},          {kStateSetup, Button::Stop, false},
      {kStateSetup, Button::NewGame, true},        {kStateSetup, Button::Mode, true},
      {kStatePlaying + 1, Button::Start, false},   {kStatePlaying + 1, Button::Stop, true},
      {kStatePlaying + 1, Button::NewGame, false}, {kStatePlaying + 1, Button::Mode, false},
      {kStateOver, Button::Start, false},          {kStateOver, Button::Stop, false},
      {kStateOver, Button::NewGame, true},         {kStateOver, Button::Mode, false},
  };
  for (const Case& c : cases) {
    Surface s;
    Game& g = s.game();
    g.GameState = static_cast<GameState>(c.state);
    s.fixture.Put(5, 5, "P1");
    const Position board = g.Board[1];
    const int mode = g.GameMode;
    const std::string name =
        std::to_string(c.state) + " button " + std::to_string(static_cast<int>(c.button));
    // The surface shows the buttons that answer.
    EXPECT_EQ(ButtonShown(g, c.button), c.acts) << name;
    s.controller.Press(c.button);
    const bool changed = g.GameState != c.state || g.GameMode != mode || !(g.Board[1] == board);
    EXPECT_EQ(changed, c.acts) << name;
    EXPECT_EQ(s.host.calls.empty(), !c.acts) << name;
  }
}

TEST(Commands, FacesAreSetOnlyBeforeAMatch) {
  Surface s;
  Game& g = s.game();
  s.controller.SetFace(kTopSeat, kBluePlayer);
  s.controller.CycleFace(kLeftSeat);
  EXPECT_EQ(TypesOf(g), (Types{1, 3, 5, 4}));
  EXPECT_EQ(s.host.calls, (Calls{"RedrawAll", "RedrawAll"}));
  for (const int state : {kStatePlaying + 1, int{kStateOver}}) {
    g.GameState = static_cast<GameState>(state);
    s.host.calls.clear();
    s.controller.SetFace(kTopSeat, kHuman);
    s.controller.CycleFace(kRightSeat);
    EXPECT_EQ(TypesOf(g), (Types{1, 3, 5, 4})) << state;
    EXPECT_TRUE(s.host.calls.empty()) << state;
  }
}

TEST(Commands, ACellAndDroppingTheChoiceAreForAPersonsTurn) {
  Surface s;
  Game& g = s.game();
  // A computer seat's turn: a cell changes nothing.
  s.fixture.Turn(2);
  s.controller.PressCell(Square(1, 5));
  EXPECT_EQ(g.ClickPhase, 0);
  EXPECT_TRUE(s.host.calls.empty());

  // A person's: the Pawn is chosen, then dropped again; the position stays, and the frame goes
  // with the repaint.
  s.fixture.Turn(1);
  s.controller.PressCell(Square(5, 7));
  ASSERT_EQ(g.ClickPhase, 1);
  const Position board = g.Board[1];
  s.host.calls.clear();
  s.controller.DropChoice();
  EXPECT_EQ(g.ClickPhase, 0);
  EXPECT_EQ(g.Board[1], board);
  EXPECT_EQ(s.host.calls, Calls{"RedrawAll"});
  // With nothing chosen there is nothing to drop; the square the Pawn would have reached is no
  // move now but a press on an empty square.
  s.controller.DropChoice();
  s.controller.PressCell(Square(5, 6));
  EXPECT_EQ(g.Board[1], board);
  EXPECT_EQ(s.host.calls, Calls{"RedrawAll"});
}

TEST(Commands, APartIsPressedByItsCommand) {
  Surface s;
  Game& g = s.game();
  s.controller.Press(SurfacePart::OfFace(kBottomSeat));
  EXPECT_EQ(g.PlayerType[1], kPinkPlayer);
  s.controller.Press(SurfacePart::OfButton(Button::Mode));
  EXPECT_EQ(g.GameMode, kDoubles);
  s.controller.Press(SurfacePart::OfFace(kBottomSeat));
  s.controller.Press(SurfacePart::OfFace(kBottomSeat));
  s.controller.Press(SurfacePart::OfFace(kBottomSeat));
  s.controller.Press(SurfacePart::OfFace(kBottomSeat));
  EXPECT_EQ(g.PlayerType[1], kHuman);
  s.fixture.Turn(1);
  s.controller.Press(SurfacePart::OfCell(Square(5, 7)));
  s.controller.Press(SurfacePart::OfCell(Square(5, 6)));
  EXPECT_EQ(g.Board[1].at(5, 6), PieceCode(0, Pawn));
  EXPECT_NE(g.GameState, kStatePlaying + 1);
}

TEST(Commands, StoppedAndFinishedAreTheTwoWaysAMatchIsOver) {
  Surface s;
  Game& g = s.game();
  EXPECT_FALSE(g.Stopped());
  EXPECT_FALSE(g.Finished());
  s.controller.CycleFace(kBottomSeat);  // four computer seats
  s.controller.Press(Button::Start);
  for (int tick = 0; tick < 5 && g.InPlay(); ++tick) s.controller.Timer1Timer();
  EXPECT_FALSE(g.Stopped());
  s.controller.Press(Button::Stop);
  EXPECT_TRUE(g.Stopped());
  EXPECT_FALSE(g.Finished());

  s.controller.Press(Button::NewGame);
  s.controller.Press(Button::Start);
  for (int tick = 0; tick < 3000 && g.InPlay(); ++tick) s.controller.Timer1Timer();
  ASSERT_EQ(g.GameState, kStateOver);
  EXPECT_TRUE(g.Finished());
  EXPECT_FALSE(g.Stopped());
  s.controller.Press(Button::NewGame);
  EXPECT_FALSE(g.Finished());
}

}  // namespace
}  // namespace korvani

// The play surface by its pixels: what each game state shows, and where.

#include "ui/surface_painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <utility>
#include <vector>

#include "flow/standings.h"
#include "flow/turns.h"
#include "game/game.h"
#include "game/hand_over.h"
#include "game/piece.h"
#include "surface/layout.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"
#include "ui/sprite_sheets.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;

const QRgb kBackground = qRgb(0xBB, 0x70, 0x00);
const QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb kRed = qRgb(0xFF, 0x00, 0x00);

QRect CellArea(int x, int y) {
  return QRect(kLayout.CellX[x][y], kLayout.CellY[x][y], kCellSize, kCellSize);
}
QRect IconArea(int seat) {
  return QRect(kLayout.IconX[seat], kLayout.IconY[seat], kIconSize, kIconSize);
}
QRect SlotArea(int slot) {
  return QRect(kLayout.ButtonX[slot], kLayout.ButtonY[slot], kButtonWidth, kButtonHeight);
}
// The sheet cells by hand: piece (kind, Facing), face (PlayerType, seat), button image.
QRect PieceCell(int kind, int facing) { return QRect(32 * kind, 32 * facing, 32, 32); }
QRect FaceCell(int type, int seat) { return QRect(20 * (type - 1), 20 * (seat - 1), 20, 20); }
QRect ButtonCell(int image) { return QRect(40 * (image - 1), 0, 40, 24); }

// Whether `area` of `image` shows `from` of `sheet` with every sheet pixel a `scale` x `scale`
// block.
::testing::AssertionResult Shows(const QImage& image, QRect area, const QImage& sheet, QRect from,
                                 int scale = 1) {
  for (int dx = 0; dx < area.width(); ++dx) {
    for (int dy = 0; dy < area.height(); ++dy) {
      const QRgb got = image.pixel(area.x() + dx, area.y() + dy);
      const QRgb want = sheet.pixel(from.x() + dx / scale, from.y() + dy / scale);
      if (got != want) {
        return ::testing::AssertionFailure()
               << "pixel (" << area.x() + dx << ", " << area.y() + dy << ") is " << std::hex << got
               << ", the sheet has " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether `part` (in pixels from the icon's top-left) of seat's icon shows the face-sheet cell
// of `type` in the seat's row, enlarged two times.
::testing::AssertionResult ShowsFacePart(const QImage& image, const QImage& faces, int seat,
                                         int type, QRect part) {
  const QRect from = FaceCell(type, seat);
  for (int dx = part.left(); dx <= part.right(); ++dx) {
    for (int dy = part.top(); dy <= part.bottom(); ++dy) {
      const QRgb got = image.pixel(kLayout.IconX[seat] + dx, kLayout.IconY[seat] + dy);
      const QRgb want = faces.pixel(from.x() + dx / 2, from.y() + dy / 2);
      if (got != want) {
        return ::testing::AssertionFailure() << "icon pixel (" << dx << ", " << dy << ") is "
                                             << std::hex << got << ", the face has " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether every pixel of `area` has the colour `rgb`.
::testing::AssertionResult Filled(const QImage& image, QRect area, QRgb rgb) {
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (image.pixel(x, y) != rgb) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether `a` at `area_a` and `b` at `area_b` (of the same size) are the same pixels.
bool SameArea(const QImage& a, QRect area_a, const QImage& b, QRect area_b) {
  return a.copy(area_a) == b.copy(area_b);
}

// The 3-pixel ring round a face icon where the turn marker shows.
std::vector<QRect> MarkerRing(int seat) {
  const QRect outer = IconArea(seat).adjusted(-3, -3, 3, 3);
  return {QRect(outer.left(), outer.top(), 46, 3), QRect(outer.left(), outer.bottom() - 2, 46, 3),
          QRect(outer.left(), outer.top(), 3, 46), QRect(outer.right() - 2, outer.top(), 3, 46)};
}

class SurfacePainterTest : public ::testing::Test {
 protected:
  const QImage& Paint(const Game& game) {
    painter.RedrawAll(game);
    return painter.surface();
  }

  SpriteSheets sheets;
  SurfacePainter painter{sheets};
};

TEST_F(SurfacePainterTest, StartUpShowsTheSetupScreen) {
  Fixture f;
  f.Initial();
  const QImage& s = Paint(f.game());

  ASSERT_EQ(s.size(), QSize(416, 416));
  EXPECT_EQ(s.pixel(0, 0), kBackground);
  EXPECT_EQ(s.pixel(415, 415), kBackground);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int code = f.game().Board[1].at(x, y);
      EXPECT_TRUE(Shows(s, CellArea(x, y), sheets.Image1, PieceCell(code % 10, code / 10)))
          << "square " << x << ", " << y;
    }
  }
  // Empty hands leave the margins to the background.
  for (int kind : {1, 2, 3, 5}) {
    for (int y = 10; y <= 13; ++y) {
      EXPECT_TRUE(Filled(s, CellArea(kind, y), kBackground)) << "hand cell " << kind << ", " << y;
    }
  }
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_TRUE(Shows(s, IconArea(seat), sheets.Image3, FaceCell(seat, seat), 2)) << seat;
    for (const QRect& strip : MarkerRing(seat)) EXPECT_TRUE(Filled(s, strip, kBackground));
  }
  EXPECT_TRUE(Shows(s, SlotArea(1), sheets.Image4, ButtonCell(1)));  // 開始
  EXPECT_TRUE(Shows(s, SlotArea(2), sheets.Image4, ButtonCell(3)));  // 新規
  EXPECT_TRUE(Shows(s, SlotArea(3), sheets.Image4, ButtonCell(4)));  // 一人
}

TEST_F(SurfacePainterTest, TurnMarkerFramesOnlyTheSeatToMoveInPlay) {
  struct Case {
    int state;
    int marked;  // 0: none
  };
  for (const Case& c :
       {Case{10, 0}, Case{21, 1}, Case{22, 2}, Case{23, 3}, Case{24, 4}, Case{30, 0}}) {
    Fixture f;
    f.Initial();
    f.game().GameState = static_cast<GameState>(c.state);
    const QImage& s = Paint(f.game());
    for (int seat = 1; seat <= 4; ++seat) {
      for (const QRect& strip : MarkerRing(seat)) {
        EXPECT_TRUE(Filled(s, strip, seat == c.marked ? kYellow : kBackground))
            << "state " << c.state << ", seat " << seat;
      }
      EXPECT_TRUE(Shows(s, IconArea(seat), sheets.Image3, FaceCell(seat, seat), 2));
    }
  }
}

TEST_F(SurfacePainterTest, ButtonsFollowTheStateAndMode) {
  struct Case {
    int state;
    int mode;
    int images[3];  // per slot; 0: the slot shows the background
  };
  const Case cases[] = {
      {10, 1, {1, 3, 4}},                      // 開始 新規 一人
      {10, 2, {1, 3, 5}},                      // 開始 新規 二人
      {22, 1, {2, 0, 0}},                      // 中断
      {24, 2, {2, 0, 0}}, {30, 1, {0, 3, 0}},  // 新規
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Initial().Mode(c.mode);
    f.game().GameState = static_cast<GameState>(c.state);
    const QImage& s = Paint(f.game());
    for (int slot = 1; slot <= 3; ++slot) {
      const int image = c.images[slot - 1];
      if (image == 0) {
        EXPECT_TRUE(Filled(s, SlotArea(slot), kBackground)) << c.state << " slot " << slot;
      } else {
        EXPECT_TRUE(Shows(s, SlotArea(slot), sheets.Image4, ButtonCell(image)))
            << c.state << " slot " << slot;
      }
    }
  }
}

TEST_F(SurfacePainterTest, HandCountsFromTwoOnAreWrittenOverThePiece) {
  // Seat 1's Pawns at (320, 368): nothing drawn later reaches their right, so two digits show
  // past the cell's edge.
  struct Case {
    int count;
    bool digits;
    bool past_the_cell;
  };
  const QRect cell = CellArea(1, 10);
  const QRect right_of_cell(cell.right() + 1, cell.top(), 12, 40);
  const QRect below_cell(cell.left(), cell.bottom() + 1, 32, 8);
  for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{10, true, true}}) {
    Fixture f;
    f.Initial().Hand(1, Pawn, c.count);
    const QImage& s = Paint(f.game());
    EXPECT_EQ(Shows(s, cell, sheets.Image1, PieceCell(Pawn, 0)), !c.digits) << c.count;
    EXPECT_EQ(!Filled(s, below_cell, kBackground), c.digits) << c.count;
    EXPECT_EQ(!Filled(s, right_of_cell, kBackground), c.past_the_cell) << c.count;
    // The left half of the piece is never written over.
    EXPECT_TRUE(Shows(s, cell.adjusted(0, 0, -16, 0), sheets.Image1, PieceCell(Pawn, 0)));
  }
  // Black digits over a white shadow.
  Fixture f;
  f.Initial().Hand(1, Pawn, 2);
  const QImage& s = Paint(f.game());
  bool black = false;
  bool white = false;
  for (int x = cell.left() + 20; x < cell.left() + 40; ++x) {
    for (int y = cell.top() + 20; y < cell.top() + 40; ++y) {
      black |= s.pixel(x, y) == qRgb(0, 0, 0);
      white |= s.pixel(x, y) == qRgb(0xFF, 0xFF, 0xFF);
    }
  }
  EXPECT_TRUE(black);
  EXPECT_TRUE(white);
}

TEST_F(SurfacePainterTest, HandPiecesFaceTheirHolder) {
  // A Pawn in each hand, at its own cell, in the Facing of the seat holding it.
  Fixture f;
  f.Initial().Hand(1, Pawn, 1).Hand(2, Pawn, 1).Hand(3, Rook, 1).Hand(4, Gold, 1);
  const QImage& s = Paint(f.game());
  EXPECT_TRUE(Shows(s, QRect(320, 368, 32, 32), sheets.Image1, PieceCell(Pawn, 0)));
  EXPECT_TRUE(Shows(s, QRect(16, 320, 32, 32), sheets.Image1, PieceCell(Pawn, 1)));
  EXPECT_TRUE(Shows(s, QRect(160, 16, 32, 32), sheets.Image1, PieceCell(Rook, 2)));
  EXPECT_TRUE(Shows(s, QRect(368, 128, 32, 32), sheets.Image1, PieceCell(Gold, 3)));
}

TEST_F(SurfacePainterTest, AKingInEachHandShowsClearOfFacesAndButtons) {
  // During play, seat 1 to move and seat 2 mated by seat 4, so the turn marker, a mated mark and
  // the stop button are all drawn; each seat holds a King taken from another.
  Fixture f;
  f.Initial().Mated(2, 4).Turn(1);
  for (int seat = 1; seat <= 4; ++seat) f.Hand(seat, King, 1);
  const QImage& s = Paint(f.game());
  const QRect kKings[5] = {
      {}, {352, 368, 32, 32}, {16, 140, 32, 32}, {32, 16, 32, 32}, {368, 32, 32, 32}};
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_TRUE(Shows(s, kKings[seat], sheets.Image1, PieceCell(King, seat - 1))) << seat;
  }
  for (int seat : {1, 3, 4}) {
    EXPECT_TRUE(Shows(s, IconArea(seat), sheets.Image3, FaceCell(seat, seat), 2)) << seat;
  }
  EXPECT_TRUE(Shows(s, IconArea(2).translated(-5, -5), sheets.Image3, FaceCell(4, 4), 2));
  for (const QRect& strip : MarkerRing(1)) EXPECT_TRUE(Filled(s, strip, kYellow));
  EXPECT_TRUE(Shows(s, SlotArea(kStopSlot), sheets.Image4, ButtonCell(2)));  // 中断
}

TEST_F(SurfacePainterTest, FallenKingShowsTheBackOfAPiece) {
  Fixture f;
  f.Initial().Put(5, 1, PieceCode(2, FallenKing));
  const QImage& s = Paint(f.game());
  EXPECT_TRUE(Shows(s, QRect(192, 64, 32, 32), sheets.Image1, QRect(288, 64, 32, 32)));
}

TEST_F(SurfacePainterTest, MatedSeatShowsTheMatersFaceFivePixelsUpAndLeft) {
  Fixture f;
  f.Initial().Mated(2, 4).Turn(1);
  const QImage& s = Paint(f.game());
  // Seat 4's face (type 4), over seat 2's icon moved 5 pixels up and left.
  EXPECT_TRUE(Shows(s, IconArea(2).translated(-5, -5), sheets.Image3, FaceCell(4, 4), 2));
  // A 5-pixel strip of seat 2's own face (type 2) along its right and bottom edges.
  EXPECT_TRUE(ShowsFacePart(s, sheets.Image3, 2, 2, QRect(35, 0, 5, 40)));
  EXPECT_TRUE(ShowsFacePart(s, sheets.Image3, 2, 2, QRect(0, 35, 40, 5)));
  EXPECT_FALSE(ShowsFacePart(s, sheets.Image3, 2, 2, QRect(30, 30, 5, 5)));
  // The mater and the seats that were not mated keep their faces.
  for (int seat : {1, 3, 4})
    EXPECT_TRUE(Shows(s, IconArea(seat), sheets.Image3, FaceCell(seat, seat), 2));
}

TEST_F(SurfacePainterTest, MarkCopiedFromAMarkedIconCopiesTheMarkToo) {
  // Seat 4 mated by seat 2, then seat 2 by seat 1: seat 2's icon shows seat 1's face first, and
  // seat 4's mark copies seat 2's icon area as it then stands.
  Fixture f;
  f.Initial().Mated(4, 2).Mated(2, 1);
  const QImage& s = Paint(f.game());
  EXPECT_TRUE(Shows(s, IconArea(2).translated(-5, -5), sheets.Image3, FaceCell(1, 1), 2));
  EXPECT_TRUE(SameArea(s, IconArea(4).translated(-5, -5), s, IconArea(2)));
  // So seat 4's mark starts with seat 1's face, 5 pixels in.
  EXPECT_TRUE(SameArea(s, QRect(359, 199, 35, 35), s, QRect(185, 369, 35, 35)));
}

TEST_F(SurfacePainterTest, StandingsOnlyAfterAFinishedGame) {
  struct Case {
    const char* name;
    int mode;
    int mated[3][2];  // {seat, by} in order of the mates; {0, 0} unused
    bool finished;    // FinishGame, or the stop button
  };
  const Case cases[] = {
      {"singles", kSingles, {{4, 2}, {2, 1}, {0, 0}}, true},
      {"doubles", kDoubles, {{1, 2}, {0, 0}, {0, 0}}, true},
      {"stopped", kSingles, {{4, 2}, {0, 0}, {0, 0}}, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Initial().Mode(c.mode).Turn(1);
    Game& game = f.game();
    for (const auto& mate : c.mated) {
      if (mate[0] == 0) continue;
      HandOver(game, 1, Victim(static_cast<Seat>(mate[0])), Attacker(static_cast<Seat>(mate[1])));
      PlaceMatedSeat(game, static_cast<Seat>(mate[0]));
    }
    // The same position without places, to see what the labels add.
    Game bare = game;
    bare.GameState = kStateOver;
    for (int place = 1; place <= 4; ++place) bare.Standing[place] = kNoSeat;
    const QImage without = Paint(bare);
    ScriptedHost host;
    if (c.finished) {
      FinishGame(game, host);
    } else {
      game.GameState = kStateOver;
    }
    ASSERT_EQ(game.GameState, kStateOver);
    const QImage with = Paint(game);
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(!SameArea(with, IconArea(seat), without, IconArea(seat)), c.finished)
          << c.name << " seat " << seat;
    }
  }
}

TEST_F(SurfacePainterTest, PlaceLabelsCastAWhiteShadowTwoPixelsDownAndRight) {
  // Seat 4 mated by seat 2, then seat 2 by seat 1: a finished singles game.
  Fixture f;
  f.Initial().Turn(1);
  Game& game = f.game();
  for (const auto& [seat, by] : {std::pair{4, 2}, std::pair{2, 1}}) {
    HandOver(game, 1, Victim(static_cast<Seat>(seat)), Attacker(static_cast<Seat>(by)));
    PlaceMatedSeat(game, static_cast<Seat>(seat));
  }
  Game bare = game;
  bare.GameState = kStateOver;
  for (int place = 1; place <= 4; ++place) bare.Standing[place] = kNoSeat;
  const QImage without = Paint(bare);
  ScriptedHost host;
  FinishGame(game, host);
  const QImage with = Paint(game);
  // Every pixel the black label fills lies 2 pixels up and left of one its white copy filled,
  // which the black may have partly covered again: white, black or a gray between them.
  for (int seat = 1; seat <= 4; ++seat) {
    int inked = 0;
    for (int x = kLayout.IconX[seat]; x < kLayout.IconX[seat] + 50; ++x) {
      for (int y = kLayout.IconY[seat]; y < kLayout.IconY[seat] + 32; ++y) {
        if (with.pixel(x, y) != qRgb(0, 0, 0) || without.pixel(x, y) == qRgb(0, 0, 0)) continue;
        ++inked;
        const QRgb shadow = with.pixel(x + 2, y + 2);
        EXPECT_TRUE(qRed(shadow) == qGreen(shadow) && qGreen(shadow) == qBlue(shadow))
            << "seat " << seat << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(inked, 20) << "seat " << seat;
  }
}

TEST_F(SurfacePainterTest, DoublesLabelsTheWinningPairAlike) {
  // Seat 1 mated by seat 2: seats 2 and 4 win, 1 and 3 lose. With the same face at every seat,
  // partners carry the same label and opponents different ones.
  Fixture f;
  f.Initial().Mode(kDoubles).Turn(2);
  Game& game = f.game();
  for (int seat = 1; seat <= 4; ++seat) game.PlayerType[seat] = kHuman;
  HandOver(game, 1, Victim(kBottomSeat), Attacker(kLeftSeat));
  PlaceMatedSeat(game, kBottomSeat);
  ScriptedHost host;
  FinishGame(game, host);
  ASSERT_EQ(game.Standing[3], 1);
  const QImage& s = Paint(game);
  // The label's black ink in the upper left of the icon, where no mark lies.
  auto ink = [&](int seat) {
    std::vector<bool> mask;
    for (int dx = 0; dx < 30; ++dx) {
      for (int dy = 0; dy < 28; ++dy) {
        mask.push_back(s.pixel(kLayout.IconX[seat] + dx, kLayout.IconY[seat] + dy) ==
                       qRgb(0, 0, 0));
      }
    }
    return mask;
  };
  EXPECT_EQ(ink(2), ink(4));
  EXPECT_NE(ink(2), ink(3));
}

TEST_F(SurfacePainterTest, HighlightFramesOneCellUntilTheNextRepaint) {
  struct Case {
    int x;
    int y;
  };
  for (const Case& c : {Case{5, 5}, Case{1, 10}, Case{3, 12}}) {
    Fixture f;
    f.Initial().Hand(1, Pawn, 3).Hand(3, Rook, 1).Turn(1);
    const QImage plain = Paint(f.game());
    painter.HighlightCell(c.x, c.y);
    const QImage framed = painter.surface();
    const QRect cell = CellArea(c.x, c.y);
    EXPECT_TRUE(Filled(framed, QRect(cell.left(), cell.top(), 32, 1), kRed));
    EXPECT_TRUE(Filled(framed, QRect(cell.left(), cell.bottom(), 32, 1), kRed));
    EXPECT_TRUE(Filled(framed, QRect(cell.left(), cell.top(), 1, 32), kRed));
    EXPECT_TRUE(Filled(framed, QRect(cell.right(), cell.top(), 1, 32), kRed));
    // Nothing else changes: the inside, and all round the cell.
    const QRect inside = cell.adjusted(1, 1, -1, -1);
    const QRect above(0, 0, 416, cell.top());
    const QRect below(0, cell.bottom() + 1, 416, 415 - cell.bottom());
    const QRect left(0, cell.top(), cell.left(), 32);
    const QRect right(cell.right() + 1, cell.top(), 415 - cell.right(), 32);
    for (const QRect& area : {inside, above, below, left, right}) {
      EXPECT_TRUE(SameArea(framed, area, plain, area)) << c.x << ", " << c.y;
    }
    EXPECT_EQ(Paint(f.game()), plain) << "the frame goes with the next repaint";
  }
}

TEST(SheetChoice, WholeFactorsCopyOrEnlargeAndTheRestScaleDownSmoothly) {
  struct Case {
    qreal factor;
    int scale;
    bool smooth;
  };
  for (const Case& c :
       {Case{1, 1, false}, Case{2, 2, false}, Case{3, 3, false}, Case{4, 2, false},
        Case{6, 3, false}, Case{5, 1, false}, Case{2.0000001, 2, false}, Case{0.75, 1, true},
        Case{1.25, 2, true}, Case{1.5, 2, true}, Case{2.5, 3, true}, Case{3.5, 3, true}}) {
    const SheetChoice choice = ChooseSheet(c.factor);
    EXPECT_EQ(choice.scale, c.scale) << c.factor;
    EXPECT_EQ(choice.smooth, c.smooth) << c.factor;
  }
}

TEST_F(SurfacePainterTest, AtTwoAndThreeTimesThePixelsEachSheetDrawnForThatScaleIsCopied) {
  Fixture f;
  f.Initial().Hand(1, Pawn, 2).Turn(3);
  const QImage single = Paint(f.game());
  for (const int ratio : {2, 3}) {
    painter.RedrawAll(f.game(), ratio);
    const QImage& fine = painter.surface();
    ASSERT_EQ(fine.size(), QSize(416, 416) * ratio);
    EXPECT_EQ(fine.devicePixelRatio(), ratio);
    auto at = [ratio](QRect area) { return QRect(area.topLeft() * ratio, area.size() * ratio); };
    // Pieces and buttons pixel for pixel from their sheets at this scale; the faces, shown
    // doubled, from theirs with each pixel doubled.
    const QImage& pieces = sheets.Pieces[ratio - 1];
    const QImage& faces = sheets.Faces[ratio - 1];
    const QImage& buttons = sheets.Buttons[ratio - 1];
    EXPECT_TRUE(Shows(fine, at(CellArea(5, 9)), pieces, at(PieceCell(King, 0)))) << ratio;
    EXPECT_TRUE(Shows(fine, at(CellArea(1, 1)), pieces, at(PieceCell(0, 0)))) << ratio;
    EXPECT_TRUE(Shows(fine, at(CellArea(5, 1)), pieces, at(PieceCell(King, 2)))) << ratio;
    EXPECT_TRUE(Shows(fine, at(IconArea(3)), faces, at(FaceCell(3, 3)), 2)) << ratio;
    EXPECT_TRUE(Shows(fine, at(SlotArea(1)), buttons, at(ButtonCell(2)))) << ratio;
  }
  // The count is written at the finer grain: not the single-size digits enlarged.
  painter.RedrawAll(f.game(), 2.0);
  const QRect digits(340, 388, 14, 20);
  const QImage enlarged = single.copy(digits).scaled(28, 40);
  EXPECT_NE(painter.surface().copy(680, 776, 28, 40), enlarged);
}

TEST_F(SurfacePainterTest, BetweenTheDrawnScalesEverySquareAndItsLinesComeOutAlike) {
  // At 1.25 and 1.5 a square is a whole number of pixels (40, 48): scaled down from the 2x
  // drawing, every empty square, grid lines included, is the same picture, with its lines as
  // wide on all four sides.
  Fixture f;
  f.Initial();
  for (const qreal ratio : {1.25, 1.5}) {
    painter.RedrawAll(f.game(), ratio);
    const QImage& surface = painter.surface();
    const int side = qRound(kCellSize * ratio);
    auto square = [&](int x, int y) {
      return surface.copy(qRound(kLayout.CellX[x][y] * ratio), qRound(kLayout.CellY[x][y] * ratio),
                          side, side);
    };
    const QImage first = square(1, 1);
    int compared = 0;
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) {
        if (f.game().Board[1].at(x, y) != 0) continue;
        EXPECT_EQ(square(x, y), first) << ratio << ": square " << x << ", " << y;
        ++compared;
      }
    }
    EXPECT_GT(compared, 40);
    // The line is as wide on every side: the square is its own mirror image.
    EXPECT_EQ(first.mirrored(true, false), first) << ratio;
    EXPECT_EQ(first.mirrored(false, true), first) << ratio;
    // The line is dark all along, the square inside it not.
    EXPECT_LT(qGray(first.pixel(0, side / 2)), 64) << ratio;
    EXPECT_GT(qGray(first.pixel(side / 2, side / 2)), 128) << ratio;
  }
}

}  // namespace
}  // namespace korvani

#include "ui/surface_names.h"

#include <string>
#include <string_view>

#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"

namespace korvani {

namespace {

QString Text(std::string_view words) {
  return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

QString Side(Seat seat) { return Text(SideName(seat)); }

// A square: its name, then its piece and the seat that moves it, or 空. A mated seat's piece,
// which its mater moves now, keeps the direction of its first owner, so that seat is named too;
// a King turned face down belongs to nobody.
QString SquareName(const Game& game, Square square) {
  QString name = Text(JapaneseSquareText(square));
  const int code = game.Board[1].at(square);
  if (code == 0) return name + QStringLiteral(" 空");
  const Seat facing = SeatOfFacing(FacingOf(code));
  if (KindOf(code) == FallenKing) return name + QStringLiteral(" 裏返しの王将 ") + Side(facing);
  name += QLatin1Char(' ') + Text(PieceLabel(KindOf(code))) + QLatin1Char(' ');
  const Seat owner = OwnerOfPiece(game, code);
  name += Side(owner);
  if (owner != facing) name += QStringLiteral("（もと") + Side(facing) + QStringLiteral("）");
  return name;
}

QString HandCellName(const Game& game, Square cell) {
  return Side(cell.HandSeat()) + QStringLiteral("の持ち駒 ") + Text(PieceLabel(cell.HandKind())) +
         QLatin1Char(' ') + Text(JapaneseNumber(game.Board[1].at(cell))) + QStringLiteral("枚");
}

// A face: its seat and who plays it, then whether it is to move, who mated it and its place.
QString FaceName(const Game& game, Seat seat) {
  QString name = Side(seat) + QLatin1Char(' ') + Text(PlayerName(game.PlayerType[seat]));
  if (game.InPlay() && game.SeatToMove() == seat) name += QStringLiteral(" 手番");
  if (game.MatedBy[seat] != kNoSeat) {
    name += QStringLiteral(" 詰み（") + Side(game.MatedBy[seat]) + QStringLiteral("が詰ませた）");
  }
  if (game.Finished()) {
    for (int place = 1; place <= kSeats; ++place) {
      if (game.Standing[place] == seat) name += QLatin1Char(' ') + PlaceLabel(game.GameMode, place);
    }
  }
  return name;
}

QString ButtonCaption(const Game& game, Button button) {
  switch (button) {
    case Button::Start:
      return QStringLiteral("開始");
    case Button::Stop:
      return QStringLiteral("中断");
    case Button::NewGame:
      return QStringLiteral("新規");
    case Button::Mode:
      break;
  }
  return game.GameMode == kDoubles ? QStringLiteral("二人") : QStringLiteral("一人");
}

}  // namespace

QString PartName(const Game& game, const SurfacePart& part) {
  switch (part.kind) {
    case SurfacePart::Kind::Cell:
      return part.cell.IsHand() ? HandCellName(game, part.cell) : SquareName(game, part.cell);
    case SurfacePart::Kind::Face:
      return FaceName(game, part.seat);
    case SurfacePart::Kind::Button:
      break;
  }
  return ButtonCaption(game, part.button);
}

QString PartDescription(const SurfacePart& part) {
  // The help text's words for the faces and the buttons.
  if (part.kind == SurfacePart::Kind::Face) return QStringLiteral("対戦相手変更");
  if (part.kind != SurfacePart::Kind::Button) return {};
  switch (part.button) {
    case Button::Start:
      return QStringLiteral("ゲームスタート");
    case Button::Stop:
      return QStringLiteral("ゲームを停止（対局はそこで終了）");
    case Button::NewGame:
      return QStringLiteral("最初から");
    case Button::Mode:
      break;
  }
  return QStringLiteral("シングルスまたはダブルス");
}

QString PlaceLabel(GameMode mode, int place) {
  static constexpr const char* kSingles[kPlaceIndices] = {"", "勝者", "２位", "３位", "４位"};
  static constexpr const char* kDoubles[kPlaceIndices] = {"", "勝ち", "勝ち", "負け", "負け"};
  return QString::fromUtf8(mode == korvani::kDoubles ? kDoubles[place] : kSingles[place]);
}

}  // namespace korvani

#pragma once
// The parts of the play surface a player presses: the grid cells, the four faces and the four
// buttons; which buttons each game state shows, and where each part lies. The mouse finds a part
// by its pixels, the keyboard and a screen reader name one directly; all three press it through
// the same controller commands.

#include <array>
#include <cstdint>
#include <iterator>

#include "game/game.h"
#include "game/piece.h"
#include "game/square.h"
#include "surface/layout.h"

namespace korvani {

// The buttons by what they do. Start and Stop share slot 1: 開始 before a game, 中断 during it.
enum class Button : int8_t { Start, Stop, NewGame, Mode };

inline constexpr Button kAllButtons[] = {Button::Start, Button::Stop, Button::NewGame,
                                         Button::Mode};

// The slot 1..3 a button is drawn in.
constexpr int SlotOf(Button button) {
  switch (button) {
    case Button::Start:
      return kStartSlot;
    case Button::Stop:
      return kStopSlot;
    case Button::NewGame:
      return kNewGameSlot;
    case Button::Mode:
      break;
  }
  return kModeSlot;
}

// Whether the game state shows the button, so that a press on it acts: 開始, 新規 and the mode
// button in setup, 中断 during play, 新規 after the game.
constexpr bool ButtonShown(const Game& game, Button button) {
  switch (button) {
    case Button::Start:
    case Button::Mode:
      return game.GameState == kStateSetup;
    case Button::Stop:
      return game.InPlay();
    case Button::NewGame:
      break;
  }
  return game.GameState == kStateSetup || game.GameState == kStateOver;
}

// One part of the surface: a grid cell (a board square or a hand cell), a seat's face or a
// button.
struct SurfacePart {
  enum class Kind : int8_t { Cell, Face, Button };

  Kind kind = Kind::Cell;
  Square cell;                                      // Kind::Cell
  Seat seat = kNoSeat;                              // Kind::Face
  korvani::Button button = korvani::Button::Start;  // Kind::Button

  static constexpr SurfacePart OfCell(Square cell) { return {Kind::Cell, cell, kNoSeat, {}}; }
  static constexpr SurfacePart OfFace(Seat seat) { return {Kind::Face, Square(), seat, {}}; }
  static constexpr SurfacePart OfButton(korvani::Button button) {
    return {Kind::Button, Square(), kNoSeat, button};
  }
  friend constexpr bool operator==(const SurfacePart&, const SurfacePart&) = default;
};

// Where the part lies on the surface.
constexpr Rect PartRect(const SurfacePart& part) {
  switch (part.kind) {
    case SurfacePart::Kind::Cell:
      return CellRect(part.cell.x, part.cell.y);
    case SurfacePart::Kind::Face:
      return IconRect(part.seat);
    case SurfacePart::Kind::Button:
      break;
  }
  return ButtonRect(SlotOf(part.button));
}

// The hand cells a player points at: the four kinds of the hand line and, at its end, a King
// taken from another seat.
inline constexpr PieceKind kHandCellKinds[] = {Rook, Gold, Silver, Pawn, King};

inline constexpr int kSurfaceParts =
    kBoardSize * kBoardSize + kSeats * std::size(kHandCellKinds) + kSeats + std::size(kAllButtons);

// Every part, in reading order: the squares row by row from the top, each row from the left;
// then the hands of seats 1..4, the faces of seats 1..4 and the buttons.
constexpr std::array<SurfacePart, kSurfaceParts> AllSurfaceParts() {
  std::array<SurfacePart, kSurfaceParts> parts{};
  int i = 0;
  for (int y = 1; y <= kBoardSize; ++y) {
    for (int x = 1; x <= kBoardSize; ++x) parts[i++] = SurfacePart::OfCell(Square(x, y));
  }
  for (const Seat seat : kAllSeats) {
    for (const PieceKind kind : kHandCellKinds) {
      parts[i++] = SurfacePart::OfCell(Square::Hand(seat, kind));
    }
  }
  for (const Seat seat : kAllSeats) parts[i++] = SurfacePart::OfFace(seat);
  for (const Button button : kAllButtons) parts[i++] = SurfacePart::OfButton(button);
  return parts;
}

}  // namespace korvani

#pragma once
// The game record (棋譜): the events of one match as lines of plain Japanese, for the record
// window and the arena. First the mode and the seat drawn to move first, and who plays each seat;
// then one numbered line per ply, the number and a tab, the seat, its move in the Japanese
// notation (docs/notation.md) and what the move caused, or its pass and why; last the stop or
// the places. Where the seat of a line is not the next in clockwise order, a bracket after it
// says why: a check jumped the turn past seats, or a mate moved it on past them or back to the
// mater.
//
//   シングルス　最初のプレイヤーは下側
//   下側 プレイヤー、左側 桃色、上側 黄色、右側 黄緑
//   1	下側　５六歩(57)
//   23	上側　同　飛(52)　下側の歩兵を取る　左側に王手
//   24	左側（王手で右側・下側を飛ばす）　５一金打
//   57	左側　５二金打　右側は詰み：王将は裏返しに、盤上の駒と持ち駒（歩兵２枚）は左側のものに
//   58	下側（右側が詰んで上側を飛ばす）　パス（どの手も禁じ手）
//   終局　勝者 左側、２位 下側、３位 上側、４位 右側

#include <array>
#include <string>
#include <vector>

#include "flow/game_event.h"

namespace korvani {

class GameRecord {
 public:
  // Takes the match's next event: a start begins the record afresh, a move or a pass opens the
  // next ply's line, a capture, a check or a mate is added to the line of the move that caused
  // it, the stop and the end close the record, and 新規 empties it.
  void Add(const GameEvent& event);

  // The lines so far, in UTF-8, without line ends.
  const std::vector<std::string>& Lines() const { return lines_; }
  // The whole record, each line ended by '\n'.
  std::string Text() const;
  // Grows each time the record begins afresh (a start or 新規), so that a reader showing the
  // lines knows when to start over rather than bring its copy up to date.
  int Generation() const { return generation_; }

 private:
  void Take(const GameStarted& started);
  void Take(const MoveMade& made);
  void Take(const CheckGiven& check);
  void Take(const SeatMated& mate);
  void Take(const TurnPassed& pass);
  void Take(const GameStopped& stop);
  void Take(const GameFinished& finished);
  void Take(const BoardReset& reset);

  // Empties the record for a new match.
  void Restart();
  // Opens the next ply's line: its number, the seat, and why the seat moves now if it is not
  // the next in order.
  void StartPly(Seat seat);
  // Why `seat` has the turn after the last ply's seat, where it is not the next seat in play
  // clockwise: "王手で左側を飛ばす", "上側が詰んで左側を飛ばす", "右側を詰ませて手番が続く"; ""
  // where it is.
  std::string OrderNote(Seat seat) const;
  // The seats still in play strictly between `from` and `to` clockwise, "下側・左側".
  std::string SeatsBetween(Seat from, Seat to) const;
  // The seat after `seat` clockwise that is not mated.
  Seat NextSeatNotMated(Seat seat) const;
  // Adds what the move caused to the current ply's line.
  void Note(const std::string& note);

  std::vector<std::string> lines_;
  int plies_ = 0;
  // The square the last move went to, for 同; none after a pass.
  Square previous_to_;
  int generation_ = 0;
  // What decides who moves next: the seat of the last ply, the first seat its move left in
  // check (who the turn jumps to), the last seat it mated (after whom the turn goes on), and
  // every seat mated so far.
  Seat last_seat_ = kNoSeat;
  Seat first_checked_ = kNoSeat;
  Seat last_mated_ = kNoSeat;
  std::array<bool, kSeatIndices> mated_{};
};

}  // namespace korvani

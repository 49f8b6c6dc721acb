#pragma once
// The game record (棋譜): the events of one match as lines of plain Japanese, for the record
// window and the arena. First the mode and the seat drawn to move first, and who plays each seat;
// then one numbered line per ply, the number and a tab, the seat, its move in the Japanese
// notation (docs/notation.md) and what the move caused, or its pass and why; last the stop or
// the places:
//
//   シングルス　最初のプレイヤーは下側
//   下側 プレイヤー、左側 桃色、上側 黄色、右側 黄緑
//   1	下側　５六歩兵(57)
//   23	上側　同　飛車(52)　下側の歩兵を取る　右側に王手
//   57	左側　５二金将打　上側は詰み：王将は裏返しに、盤上の駒と持ち駒（歩兵2枚）は左側のものに
//   60	右側　パス（王手を逃れる手がどれも禁じ手）
//   終局　勝者 左側、２位 下側、３位 右側、４位 上側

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
  // Opens the next ply's line: its number and the seat.
  void StartPly(Seat seat);
  // Adds what the move caused to the current ply's line.
  void Note(const std::string& note);

  std::vector<std::string> lines_;
  int plies_ = 0;
  // The square the last move went to, for 同; none after a pass.
  Square previous_to_;
  int generation_ = 0;
};

}  // namespace korvani

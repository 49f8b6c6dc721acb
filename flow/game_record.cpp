#include "flow/game_record.h"

#include <string_view>

#include "game/notation.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Between the fields of a ply's line after its number: seat, move and each thing the move
// caused.
constexpr std::string_view kGap = "　";

std::string Side(Seat seat) { return std::string(SideName(seat)); }

std::string_view ModeName(GameMode mode) { return mode == kDoubles ? "ダブルス" : "シングルス"; }

// Why the seat passed, in the words of the record.
std::string_view PassReasonText(PassReason reason) {
  switch (reason) {
    case PassReason::EveryEscapeRefused:
      return "王手を逃れる手がどれも禁じ手";
    case PassReason::EveryMoveRefused:
      return "どの手も禁じ手";
    case PassReason::NoMoveAtAll:
      return "動かせる駒も打てる駒もない";
    case PassReason::NoMoveChosen:
      // Its search rated every acceptable move at nothing or below.
      return "指せる手はあるが、どれも指す価値がないと判断";
  }
  return "";
}

// A hand's pieces with their counts, "歩兵２枚、銀将１枚"; empty for an empty hand.
std::string HandText(const HandCounts& hand) {
  std::string text;
  for (int kind = Pawn; kind <= Gold; ++kind) {
    if (hand[kind] == 0) continue;
    if (!text.empty()) text += "、";
    text += PieceLabel(kind);
    text += JapaneseNumber(hand[kind]);
    text += "枚";
  }
  return text;
}

}  // namespace

void GameRecord::Add(const GameEvent& event) {
  std::visit([this](const auto& happened) { Take(happened); }, event);
}

std::string GameRecord::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

void GameRecord::Take(const GameStarted& started) {
  Restart();
  lines_.push_back(std::string(ModeName(started.mode)) + std::string(kGap) + "最初のプレイヤーは" +
                   Side(started.first));
  std::string players;
  for (const Seat seat : kAllSeats) {
    if (seat != kBottomSeat) players += "、";
    players += Side(seat);
    players += ' ';
    players += PlayerName(started.players[seat]);
  }
  lines_.push_back(players);
}

void GameRecord::Take(const MoveMade& made) {
  StartPly(made.mover);
  lines_.back() += JapaneseMoveText(made.piece, made.move, made.promotion, previous_to_);
  previous_to_ = made.move.to;
  if (made.captured != 0) {
    Note(Side(made.captured_from) + "の" + std::string(PieceLabel(KindOf(made.captured))) +
         "を取る");
  }
}

void GameRecord::Take(const CheckGiven& check) {
  // The first seat in check after a move is the one the turn jumps to; any other waits.
  if (first_checked_ == kNoSeat) first_checked_ = check.seat;
  Note(Side(check.seat) + "に王手");
}

void GameRecord::Take(const SeatMated& mate) {
  mated_[mate.victim] = true;
  last_mated_ = mate.victim;
  const std::string hand = HandText(mate.hand);
  std::string note = Side(mate.victim) + "は詰み：王将は裏返しに、盤上の駒";
  if (!hand.empty()) note += "と持ち駒（" + hand + "）";
  note += "は" + Side(mate.mater) + "のものに";
  Note(note);
}

void GameRecord::Take(const TurnPassed& pass) {
  StartPly(pass.seat);
  lines_.back() += "パス（";
  lines_.back() += PassReasonText(pass.reason);
  lines_.back() += "）";
  previous_to_ = Square();
}

void GameRecord::Take(const GameStopped&) {
  lines_.emplace_back("中断：対局はここで終わり、順位はなし");
}

void GameRecord::Take(const GameFinished& finished) {
  const auto& places = finished.standing;
  std::string line = "終局";
  line += kGap;
  if (finished.mode == kDoubles) {
    // The winning pair, then the losing pair, as the surface writes 勝ち and 負け.
    line += "勝ち " + Side(places[1]) + "・" + Side(places[2]) + "、負け " + Side(places[3]) +
            "・" + Side(places[4]);
  } else {
    line += "勝者 " + Side(places[1]) + "、２位 " + Side(places[2]) + "、３位 " + Side(places[3]) +
            "、４位 " + Side(places[4]);
  }
  lines_.push_back(line);
}

void GameRecord::Take(const BoardReset&) { Restart(); }

void GameRecord::Restart() {
  lines_.clear();
  plies_ = 0;
  previous_to_ = Square();
  last_seat_ = kNoSeat;
  first_checked_ = kNoSeat;
  last_mated_ = kNoSeat;
  mated_ = {};
  ++generation_;
}

void GameRecord::StartPly(Seat seat) {
  ++plies_;
  // A tab after the number keeps the seats in one column where the text is shown.
  std::string line = std::to_string(plies_);
  line += '\t';
  line += Side(seat);
  if (const std::string why = OrderNote(seat); !why.empty()) line += "（" + why + "）";
  line += kGap;
  lines_.push_back(line);
  last_seat_ = seat;
  first_checked_ = kNoSeat;
  last_mated_ = kNoSeat;
}

std::string GameRecord::OrderNote(Seat seat) const {
  if (last_seat_ == kNoSeat || seat == NextSeatNotMated(last_seat_)) return "";
  // A check hands the turn to the seat in check; the seats before it lose theirs.
  if (seat == first_checked_) return "王手で" + SeatsBetween(last_seat_, seat) + "を飛ばす";
  // After a mate the turn goes on from the seat after the victim, which may be the mater.
  if (last_mated_ != kNoSeat) {
    if (seat == last_seat_) return Side(last_mated_) + "を詰ませて手番が続く";
    return Side(last_mated_) + "が詰んで" + SeatsBetween(last_seat_, seat) + "を飛ばす";
  }
  // The flow hands the turn on in no other way.
  return "";
}

std::string GameRecord::SeatsBetween(Seat from, Seat to) const {
  std::string seats;
  for (Seat seat = NextSeat(from); seat != to; seat = NextSeat(seat)) {
    if (mated_[seat]) continue;
    if (!seats.empty()) seats += "・";
    seats += Side(seat);
  }
  return seats;
}

Seat GameRecord::NextSeatNotMated(Seat seat) const {
  Seat next = NextSeat(seat);
  while (mated_[next] && next != seat) next = NextSeat(next);
  return next;
}

void GameRecord::Note(const std::string& note) {
  // A note before any ply (which the flow never sends) has no line to go on.
  if (plies_ == 0) return;
  lines_.back() += kGap;
  lines_.back() += note;
}

}  // namespace korvani

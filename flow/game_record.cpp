#include "flow/game_record.h"

#include <string_view>

#include "game/notation.h"
#include "game/piece.h"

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
      return "指す手が見つからない";
  }
  return "";
}

// A hand's pieces with their counts, "歩兵2枚、銀将1枚"; empty for an empty hand.
std::string HandText(const HandCounts& hand) {
  std::string text;
  for (int kind = Pawn; kind <= Gold; ++kind) {
    if (hand[kind] == 0) continue;
    if (!text.empty()) text += "、";
    text += PieceLabel(kind);
    text += std::to_string(hand[kind]);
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

void GameRecord::Take(const CheckGiven& check) { Note(Side(check.seat) + "に王手"); }

void GameRecord::Take(const SeatMated& mate) {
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
  ++generation_;
}

void GameRecord::StartPly(Seat seat) {
  ++plies_;
  // A tab after the number keeps the seats in one column where the text is shown.
  std::string line = std::to_string(plies_);
  line += '\t';
  line += Side(seat);
  line += kGap;
  lines_.push_back(line);
}

void GameRecord::Note(const std::string& note) {
  // A note before any ply (which the flow never sends) has no line to go on.
  if (plies_ == 0) return;
  lines_.back() += kGap;
  lines_.back() += note;
}

}  // namespace korvani

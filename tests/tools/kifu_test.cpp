// The Japanese record (棋譜) of real arena games, checked move by move against the machine record
// of the same game: each ply's line names the seat (and, where it moves out of clockwise order,
// the check or mate that put it there) and the move as the position before it reads, the piece it
// took, every seat it left in check and every seat it mated; each pass gives a reason the position
// bears out; the last line gives the same end.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "flow/acceptable_moves.h"
#include "flow/move_entry.h"
#include "flow/turns.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"
#include "tools/arena/arena_game.h"

namespace korvani {
namespace {

using Lines = std::vector<std::string>;

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The fields of a machine record line: "move 12 3 5 3 5 4 0" gives "move" and 12 3 5 3 5 4 0.
std::vector<int> Numbers(const std::string& line, std::string& word) {
  std::istringstream in(line);
  in >> word;
  std::vector<int> numbers;
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

std::string Side(int seat) { return std::string(SideName(static_cast<Seat>(seat))); }

// What follows a ply's line's first part, split at the full-width spaces between its notes.
Lines Notes(const std::string& rest) {
  Lines notes;
  const std::string gap = "　";
  size_t at = 0;
  while (at < rest.size()) {
    EXPECT_EQ(rest.compare(at, gap.size(), gap), 0) << "a note starts with a gap: " << rest;
    at += gap.size();
    const size_t next = rest.find(gap, at);
    notes.push_back(rest.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next == std::string::npos ? rest.size() : next;
  }
  return notes;
}

// A count as the record writes it, in full-width digits.
std::string Wide(int count) {
  std::string text;
  for (const char digit : std::to_string(count)) {
    // U+FF10 + the digit: EF BC 90..99.
    text += "\xEF\xBC";
    text += static_cast<char>(0x90 + (digit - '0'));
  }
  return text;
}

// What decided the turn after a ply: its seat, the seats its move left in check, and the seat
// it mated last.
struct AfterPly {
  Seat seat = kNoSeat;
  std::array<bool, 5> in_check{};
  Seat mated = kNoSeat;
};

// The bracket after the seat of the line of `seat`, worked out from the replayed game: none when
// it is the next seat in play after the last ply's, else the check that jumped the turn to it or
// the mate that moved the turn on past the seats between.
std::string ExpectedOrderNote(const Game& game, const AfterPly& last, Seat seat) {
  if (last.seat == kNoSeat || seat == NextSeatInPlay(game, last.seat)) return "";
  std::string skipped;
  for (Seat between = NextSeat(last.seat); between != seat; between = NextSeat(between)) {
    if (game.MatedBy[between] != kNoSeat) continue;
    skipped += (skipped.empty() ? "" : "・") + Side(between);
  }
  if (last.in_check[seat]) return "（王手で" + skipped + "を飛ばす）";
  EXPECT_NE(last.mated, kNoSeat) << Side(seat) << " moves out of order with no check or mate";
  if (seat == last.seat) return "（" + Side(last.mated) + "を詰ませて手番が続く）";
  return "（" + Side(last.mated) + "が詰んで" + skipped + "を飛ばす）";
}

// Replays the machine record on a game of its own and holds the Japanese record to it.
void ExpectKifuFollowsTheRecord(const ArenaGameSetup& setup, const ArenaGameResult& result) {
  const Lines machine = SplitLines(result.record);
  Lines kifu = SplitLines(result.kifu);
  ASSERT_GE(kifu.size(), 4u);
  EXPECT_EQ(kifu.front(), "kifu " + std::to_string(setup.seed));
  EXPECT_EQ(kifu.back(), "") << "an empty line ends a game's record";
  kifu = Lines(kifu.begin() + 1, kifu.end() - 1);

  testing::Fixture fixture(setup.seed);
  fixture.Initial();
  Game& game = fixture.game();
  game.GameMode = setup.mode;
  for (const Seat seat : kAllSeats) game.PlayerType[seat] = setup.types[seat];
  testing::ScriptedHost host;

  size_t at = 0;  // the kifu line the machine line in hand belongs to
  Square previous_to;
  AfterPly last;
  for (size_t i = 0; i < machine.size(); ++i) {
    std::string word;
    const std::vector<int> n = Numbers(machine[i], word);
    if (word == "game") continue;
    if (word == "first") {
      const char* mode = setup.mode == kDoubles ? "ダブルス" : "シングルス";
      EXPECT_EQ(kifu[0], std::string(mode) + "　最初のプレイヤーは" + Side(n[0]));
      EXPECT_EQ(kifu[1].substr(0, Side(1).size()), Side(1));
      game.GameState = TurnState(static_cast<Seat>(n[0]));
      at = 2;
      continue;
    }
    ASSERT_LT(at, kifu.size()) << machine[i];
    const std::string& line = kifu[at++];
    if (word == "move") {
      const int ply = n[0];
      const Seat mover = static_cast<Seat>(n[1]);
      const Move move(Square(n[2], n[3]), Square(n[4], n[5]), n[6]);
      ASSERT_EQ(game.SeatToMove(), mover) << machine[i];
      std::string expected = std::to_string(ply) + "\t" + Side(mover) +
                             ExpectedOrderNote(game, last, mover) + "　" +
                             JapaneseMoveText(game, 1, move, previous_to);
      ASSERT_EQ(line.substr(0, expected.size()), expected) << machine[i];
      Lines notes_expected;
      BuildOwnerMap(game, 1);
      if (const int taken = game.Board[1].at(move.to)) {
        notes_expected.push_back(Side(game.OwnerMap[1].at(move.to)) + "の" +
                                 std::string(PieceLabel(KindOf(taken))) + "を取る");
      }
      std::array<std::array<int, 6>, 5> hands{};
      for (const Seat seat : kAllSeats) {
        for (int kind = Pawn; kind <= Gold; ++kind)
          hands[seat][kind] = game.Board[1].at(Square::Hand(seat, kind));
      }
      std::array<Seat, 5> mated_before{};
      for (const Seat seat : kAllSeats) mated_before[seat] = game.MatedBy[seat];

      ApplyMove(game, 1, mover, move);
      game.ChosenMove = move;
      AdvanceTurn(game, host);
      previous_to = move.to;

      // The seats the machine record says were mated now, each with its mater.
      std::array<int, 5> mated_now{};
      while (i + 1 < machine.size() && machine[i + 1].rfind("mated", 0) == 0) {
        const std::vector<int> m = Numbers(machine[++i], word);
        mated_now[m[0]] = m[1];
        EXPECT_EQ(game.MatedBy[m[0]], m[1]) << machine[i];
      }
      // Clockwise from the mover: a seat mated by this move, or a seat left in check.
      last = AfterPly{mover};
      for (Seat seat = NextSeat(mover); seat != mover; seat = NextSeat(seat)) {
        if (mated_now[seat] != 0) {
          notes_expected.push_back("mate " + Side(seat));
          last.mated = seat;
        } else if (mated_before[seat] == kNoSeat && game.MatedBy[seat] == kNoSeat &&
                   InCheck(game, 1, seat)) {
          notes_expected.push_back(Side(seat) + "に王手");
          last.in_check[seat] = true;
        }
      }
      const Lines notes = Notes(line.substr(expected.size()));
      ASSERT_EQ(notes.size(), notes_expected.size()) << line;
      for (size_t k = 0; k < notes.size(); ++k) {
        if (notes_expected[k].rfind("mate ", 0) != 0) {
          EXPECT_EQ(notes[k], notes_expected[k]) << line;
          continue;
        }
        // A mate: the victim, its hand as it was and the mater that takes it all.
        const std::string victim = notes_expected[k].substr(5);
        const int seat = [&] {
          for (const Seat s : kAllSeats)
            if (Side(s) == victim) return int{s};
          return 0;
        }();
        EXPECT_EQ(notes[k].rfind(victim + "は詰み：王将は裏返しに、盤上の駒", 0), 0u) << line;
        const std::string tail = "は" + Side(mated_now[seat]) + "のものに";
        EXPECT_EQ(notes[k].substr(notes[k].size() - tail.size()), tail) << line;
        for (int kind = Pawn; kind <= Gold; ++kind) {
          const std::string held = std::string(PieceLabel(kind)) + Wide(hands[seat][kind]) + "枚";
          EXPECT_EQ(notes[k].find(held) != std::string::npos, hands[seat][kind] > 0)
              << held << " in " << line;
        }
      }
      continue;
    }
    if (word == "pass") {
      const Seat seat = static_cast<Seat>(n[1]);
      ASSERT_EQ(game.SeatToMove(), seat) << machine[i];
      const std::string expected = std::to_string(n[0]) + "\t" + Side(seat) +
                                   ExpectedOrderNote(game, last, seat) + "　パス（";
      ASSERT_EQ(line.substr(0, expected.size()), expected) << machine[i];
      // The reason given is what the position shows.
      const std::string reason = line.substr(expected.size());
      const bool acceptable = !AcceptableMoves(game, seat).empty();
      const bool in_check = InCheck(game, 1, seat);
      if (reason == "指せる手はあるが、どれも指す価値がないと判断）") {
        EXPECT_TRUE(acceptable) << line;
      } else if (reason == "王手を逃れる手がどれも禁じ手）") {
        EXPECT_TRUE(!acceptable && in_check) << line;
      } else if (reason == "どの手も禁じ手）" || reason == "動かせる駒も打てる駒もない）") {
        EXPECT_TRUE(!acceptable && !in_check) << line;
      } else {
        ADD_FAILURE() << "an unknown reason: " << line;
      }
      game.GameState = TurnState(NextSeatInPlay(game, seat));
      previous_to = Square();
      last = AfterPly{seat};
      continue;
    }
    ASSERT_EQ(word, "end") << machine[i];
    if (n.empty()) {
      EXPECT_EQ(line, "中断：対局はここで終わり、順位はなし");
    } else if (setup.mode == kDoubles) {
      EXPECT_EQ(line, "終局　勝ち " + Side(n[0]) + "・" + Side(n[1]) + "、負け " + Side(n[2]) +
                          "・" + Side(n[3]));
    } else {
      EXPECT_EQ(line, "終局　勝者 " + Side(n[0]) + "、２位 " + Side(n[1]) + "、３位 " + Side(n[2]) +
                          "、４位 " + Side(n[3]));
    }
  }
  EXPECT_EQ(at, kifu.size()) << "every line of the record stands for a line of the machine's";
}

TEST(Kifu, FollowsTheMachineRecordOfRealGames) {
  struct Case {
    const char* what;
    uint64_t seed;
    int mode;
    std::array<int, 5> types;
    int max_plies;
    // Texts the game's record must hold, so that the case still shows what it is there for.
    std::vector<const char*> shows;
  };
  const Case cases[] = {
      {"singles: captures, 同, promotions, checks, two mates, a check jumping the turn",
       1,
       1,
       {0, 2, 3, 4, 5},
       600,
       {"を取る", "同　", "成(", "打", "に王手", "は詰み", "終局　勝者", "（王手で"}},
      {"singles: a promotion declined, a capture and a mate on one line; the mater again",
       29,
       1,
       {0, 2, 4, 5, 3},
       600,
       {"飛不成(11)　右側の銀将を取る　右側は詰み", "を詰ませて手番が続く）"}},
      {"singles: a pass with every move refused; a mate moving the turn past a seat",
       207,
       1,
       {0, 5, 4, 2, 3},
       600,
       {"パス（どの手も禁じ手）", "が詰んで"}},
      {"singles: a pass with nothing the search would play",
       10723,
       1,
       {0, 4, 5, 2, 3},
       600,
       {"パス（指せる手はあるが、どれも指す価値がないと判断）"}},
      {"singles: stopped at the ply cap", 1, 1, {0, 2, 3, 4, 5}, 30, {"中断"}},
      {"doubles: a King captured, then dropped to mate; passes with every escape refused",
       9541,
       2,
       {0, 2, 5, 4, 3},
       600,
       {"下側の王将を取る", "４四王打　上側は詰み", "パス（王手を逃れる手がどれも禁じ手）",
        "終局　勝ち", "（王手で"}},
      {"doubles: a King captured, dropped and captured again",
       7768,
       2,
       {0, 3, 2, 5, 4},
       600,
       {"下側の王将を取る", "６一王打", "右側の王将を取る"}},
      {"doubles: a pass with nothing the search would play",
       1593,
       2,
       {0, 2, 3, 5, 4},
       600,
       {"パス（指せる手はあるが、どれも指す価値がないと判断）"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArenaGameSetup setup;
    setup.seed = c.seed;
    setup.mode = static_cast<GameMode>(c.mode);
    for (const Seat seat : kAllSeats) setup.types[seat] = static_cast<PlayerType>(c.types[seat]);
    setup.max_plies = c.max_plies;
    setup.record = true;
    setup.kifu = true;
    const ArenaGameResult result = PlayArenaGame(setup);
    for (const char* text : c.shows) {
      EXPECT_NE(result.kifu.find(text), std::string::npos) << text << " in\n" << result.kifu;
    }
    ExpectKifuFollowsTheRecord(setup, result);
  }
}

TEST(Kifu, LeavesTheMachineRecordAsItWas) {
  // The Japanese record is kept beside the machine record, which stays as it was without it.
  ArenaGameSetup setup;
  setup.seed = 9541;
  setup.mode = kDoubles;
  setup.types = {PlayerType{}, kPinkPlayer, kBluePlayer, kYellowGreenPlayer, kYellowPlayer};
  setup.record = true;
  const ArenaGameResult plain = PlayArenaGame(setup);
  setup.kifu = true;
  const ArenaGameResult both = PlayArenaGame(setup);
  EXPECT_EQ(both.record, plain.record);
  EXPECT_TRUE(plain.kifu.empty());
  EXPECT_FALSE(both.kifu.empty());
}

}  // namespace
}  // namespace korvani

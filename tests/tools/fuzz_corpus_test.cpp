// The kept fuzz corpora as regression cases: every match in the flow's replays without a fault
// (its game record written from every event), and together they reach every refusal of a human
// move, both answers to the promotion question and every reason to pass; every text in the
// notation's and perft's reads back or is refused with a reason, and perft from it agrees with
// the move entry and the turn rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/notation.h"
#include "tools/soak/position_checks.h"
#include "tools/soak/soak_driver.h"

namespace korvani {
namespace {

TEST(FuzzCorpus, ReplaysCleanlyAndReachesEveryRefusalAndBothPromotionAnswers) {
  constexpr MessageKind kRefusals[] = {MessageKind::InCheck, MessageKind::PartnerInCheck,
                                       MessageKind::PawnDropMate};
  constexpr PassReason kPassReasons[] = {PassReason::EveryEscapeRefused,
                                         PassReason::EveryMoveRefused, PassReason::NoMoveAtAll,
                                         PassReason::NoMoveChosen};
  std::map<MessageKind, long> refused;
  std::map<PassReason, long> passed;
  long yes = 0, no = 0;
  int files = 0;
  auto note = [&](const SoakDriver& driver) {
    for (const MessageKind kind : kRefusals) refused[kind] += driver.messages_shown(kind);
    for (const PassReason reason : kPassReasons) passed[reason] += driver.passes(reason);
    yes += driver.promotions_answered(Answer::Yes);
    no += driver.promotions_answered(Answer::No);
  };
  for (const auto& entry : std::filesystem::directory_iterator(KORVANI_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(PlayBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), note), "")
        << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
  EXPECT_GT(refused[MessageKind::InCheck], 0) << "no refusal: the mover's King attacked";
  EXPECT_GT(refused[MessageKind::PartnerInCheck], 0) << "no refusal: the partner's King attacked";
  EXPECT_GT(refused[MessageKind::PawnDropMate], 0) << "no refusal: a Pawn drop that mates";
  EXPECT_GT(yes, 0) << "no promotion question answered Yes";
  EXPECT_GT(no, 0) << "no promotion question answered No";
  for (const PassReason reason : kPassReasons) {
    EXPECT_GT(passed[reason], 0) << "no pass for reason " << static_cast<int>(reason);
  }
}

// The positions kept for the notation's and perft's fuzz targets, through the same checks; some of
// them are positions a game can be counted from.
TEST(NotationCorpus, EveryTextReadsBackOrIsRefusedAndPerftAgreesWithTheFlow) {
  int files = 0, counted = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KORVANI_NOTATION_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(CheckNotationText(text), "") << entry.path();
    EXPECT_EQ(CheckPerftFromText(text), "") << entry.path();
    auto game = std::make_unique<Game>();
    counted += !ReadPosition(text, *game) && game->InPlay();
    ++files;
  }
  EXPECT_GT(files, 0);
  EXPECT_GT(counted, 0) << "no position perft counts from";
}

}  // namespace
}  // namespace korvani

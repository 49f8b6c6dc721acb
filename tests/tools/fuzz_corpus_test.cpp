// The kept fuzz corpus as regression cases: every match in it replays without a fault, and
// together they reach every refusal of a human move and both answers to the promotion question.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/soak/soak_driver.h"

namespace korvani {
namespace {

TEST(FuzzCorpus, ReplaysCleanlyAndReachesEveryRefusalAndBothPromotionAnswers) {
  constexpr MessageKind kRefusals[] = {MessageKind::InCheck, MessageKind::PartnerInCheck,
                                       MessageKind::PawnDropMate};
  std::map<MessageKind, long> refused;
  long yes = 0, no = 0;
  int files = 0;
  auto note = [&](const SoakDriver& driver) {
    for (const MessageKind kind : kRefusals) refused[kind] += driver.messages_shown(kind);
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
}

}  // namespace
}  // namespace korvani

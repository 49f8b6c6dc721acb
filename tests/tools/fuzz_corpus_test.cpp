// The kept fuzz corpus as regression cases: every match in it replays without a fault, and
// together they reach every refusal of a human move and both answers to the promotion question.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/soak/soak_driver.h"

namespace korvani {
namespace {

TEST(FuzzCorpus, ReplaysCleanlyAndReachesEveryRefusalAndBothPromotionAnswers) {
  std::set<std::string> messages;
  long yes = 0, no = 0;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KORVANI_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string fault =
        PlayBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                  [&](const SoakDriver& driver) {
                    messages.insert(driver.messages().begin(), driver.messages().end());
                    yes += driver.promotions_answered(Answer::Yes);
                    no += driver.promotions_answered(Answer::No);
                  });
    EXPECT_EQ(fault, "") << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
  for (const char* refusal :
       {"王手がかかっています", "味方に王手がかかっています", "打ち歩詰めです"}) {
    EXPECT_EQ(messages.count(refusal), 1u) << "no match in the corpus is refused with " << refusal;
  }
  EXPECT_GT(yes, 0) << "no match in the corpus answers the promotion question Yes";
  EXPECT_GT(no, 0) << "no match in the corpus answers the promotion question No";
}

}  // namespace
}  // namespace korvani

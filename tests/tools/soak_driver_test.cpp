// The soak's own judge of a changed live level: it must accept every move the rules allow and
// refuse the ones they do not, or a long run reports faults that are not there (or misses some).

#include "tools/soak/soak_driver.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/movement.h"
#include "game/random.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;

// Doubles, seat 1 (human) to move: its Silver on (5, 4) steps into the zone on (5, 3), where
// unpromoted it would check its partner's King on (6, 4) from behind; promoted it does not.
struct PromotionChoice {
  Fixture before;
  std::unique_ptr<Game> after = std::make_unique<Game>();
  std::unique_ptr<Game> scratch = std::make_unique<Game>();

  PromotionChoice() {
    before.Mode(kDoubles).Turn(1);
    before.Put(5, 4, "S1")
        .Put(6, 4, "K3")
        .Put(1, 9, "K1")
        .Put(9, 9, "K2")
        .Put(9, 1, "K4")
        .Hand(1, 1, 0);
    before.game().PlayerType[1] = kHuman;
  }
  std::string Judge(int promote) {
    *after = before.game();
    ApplyMove(*after, 1, Seat{1}, Move(Square(5, 4), Square(5, 3), promote));
    after->ChosenMove = Move(Square(5, 4), Square(5, 3));
    after->GameState = TurnState(kLeftSeat);
    return CheckLiveLevelChange(before.game(), *after, Tick::Idle, true, *scratch);
  }
};

TEST(SoakJudge, AcceptsTheLegalPromotionAndRefusesItsIllegalTwin) {
  PromotionChoice promoted;
  EXPECT_EQ(promoted.Judge(1), "");
  PromotionChoice plain;
  EXPECT_NE(plain.Judge(0).find("partner in check"), std::string::npos);
}

TEST(SoakJudge, RefusesAChangeNoMoveExplains) {
  PromotionChoice f;
  *f.after = f.before.game();
  f.after->Board[1].at(9, 5) = 1;  // a piece from nowhere
  EXPECT_NE(CheckLiveLevelChange(f.before.game(), *f.after, Tick::Idle, false, *f.scratch)
                .find("without a move"),
            std::string::npos);
}

// Bytes from a fixed generator, counting how many the match took.
class CountedBytes : public ByteSource {
 public:
  explicit CountedBytes(size_t size) : size_(size) {}
  int Next() override {
    if (taken_ >= size_) return kEnd;
    ++taken_;
    return static_cast<int>(random_.Next() & 0xFF);
  }
  bool AtEnd() const override { return taken_ >= size_; }
  size_t taken() const { return taken_; }

 private:
  size_t size_;
  size_t taken_ = 0;
  Random random_{42};
};

// A replayed file is read only as far as its match goes: however much longer the file is, the
// match takes the same bytes, a small part of it.
TEST(SoakReplay, TakesOnlyTheBytesTheMatchUses) {
  CountedBytes long_file(1 << 20);
  CountedBytes longer_file(1 << 22);
  EXPECT_EQ(PlayBytes(long_file), "");
  EXPECT_EQ(PlayBytes(longer_file), "");
  EXPECT_EQ(long_file.taken(), longer_file.taken());
  EXPECT_LT(long_file.taken(), size_t{1} << 17);
}

}  // namespace
}  // namespace korvani

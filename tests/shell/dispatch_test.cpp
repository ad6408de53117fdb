#include "shell/dispatch.h"

#include "tests/test_support.h"

namespace {

class DispatchTest : public StateTest {
 protected:
  // Counters of the overriding entries, which cannot capture; reset for
  // every run of a test, so that --gtest_repeat finds them at zero.
  static inline int heads = 0, variants = 0;
  void SetUp() override {
    StateTest::SetUp();
    heads = variants = 0;
  }
  void TearDown() override {
    ClearRouteOverrides();
    StateTest::TearDown();
  }
};

TEST_F(DispatchTest, RoutedProblemsLieWithinEachTab) {
  const int last[12] = {0, 35, 39, 23, 17, 37, 35, 33, 23, 18, 23, 9};
  for (int tab = 0; tab <= 12; ++tab) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(LastProblemIndex(tab), tab <= 11 ? last[tab] : 0);
    const std::vector<int> routed = RoutedProblems(tab);
    for (std::size_t i = 0; i < routed.size(); ++i) {
      EXPECT_GE(routed[i], 1);
      EXPECT_LE(routed[i], LastProblemIndex(tab));
      if (i > 0) {
        EXPECT_LT(routed[i - 1], routed[i]);
      }
    }
  }
}

TEST_F(DispatchTest, HeadPresetsAndOverrides) {
  SetRouteOverride(3, 2, {2, [] { ++heads; }, [] { ++variants; }});
  ActiveTab = 3;
  ProblemIndex = 2;
  CallHeadEntry(ProblemIndex);
  CallVariantEntry(ProblemIndex);
  ProblemIndex = 3;  // not overridden: the tab's own table, which may do nothing
  CallVariantEntry(ProblemIndex);
  EXPECT_EQ(heads, 1);
  EXPECT_EQ(variants, 1);
  EXPECT_EQ(WeightSize, 8);
  EXPECT_TRUE(WeightLabelOn);

  for (int tab : {7, 11}) {
    PictureWidth = PictureHeight = 0;
    ActiveTab = static_cast<byte>(tab);
    ProblemIndex = 0;
    CallHeadEntry(ProblemIndex);
    EXPECT_EQ(PictureWidth, 120) << tab;
    EXPECT_EQ(PictureHeight, 60) << tab;
  }
}

TEST_F(DispatchTest, ProblemBuiltFollowsTheRoutesPredicate) {
  SetRouteOverride(3, 5, {5, [] {}, [] {}, [](int level) { return level > 2; }});
  SetRouteOverride(3, 6, {6, [] {}, [] {}});
  SetRouteOverride(3, 7, {7, nullptr, nullptr});
  EXPECT_FALSE(ProblemBuilt(3, 5, 2));
  EXPECT_TRUE(ProblemBuilt(3, 5, 3));
  EXPECT_TRUE(ProblemBuilt(3, 6, 1));
  EXPECT_FALSE(ProblemBuilt(3, 7, 1));
  EXPECT_FALSE(ProblemBuilt(2, 0, 1));
  EXPECT_FALSE(ProblemBuilt(2, 40, 1));
  EXPECT_TRUE(ProblemBuilt(2, 4, 1));  // one generator at level 1, another above
  EXPECT_TRUE(ProblemBuilt(2, 4, 2));
  EXPECT_TRUE(ProblemBuilt(2, 29, 1));  // both generators of problem 29 exist
  EXPECT_TRUE(ProblemBuilt(2, 29, 10));
}

}  // namespace

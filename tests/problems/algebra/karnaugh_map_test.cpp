// Problems 6 and 7 of the "Логика и вероятность" tab: the four-variable
// catalogue under every slot permutation, its minimal forms read back against
// the printed minterms, the stars of the Karnaugh map and the answer values.
#include <regex>
#include <set>
#include <string>

#include "problems/algebra/karnaugh_map.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class KarnaughTest : public LogicTest {};

struct Entry {
  const char* dnf;  // over slots 1..4 written x, y, z, w
  int trueCount;
};

// The problem book's catalogue, numbers 1..25.
const Entry kEntries[25] = {
    {"\\bar x\\bar y\\vee wz", 7},
    {"\\bar xy\\vee w\\bar z", 7},
    {"x\\bar y\\bar zw\\vee zy", 5},
    {"\\bar xyz\\vee w\\bar x\\bar z", 4},
    {"\\bar xyz\\vee xy\\bar z\\bar w", 3},
    {"xy\\vee \\bar zx", 6},
    {"\\bar xyz\\vee \\bar zx", 6},
    {"\\bar xyz\\vee x\\bar z\\bar w\\vee \\bar zxy", 5},
    {"x\\bar y\\vee yzw\\bar x", 5},
    {"\\bar xyz\\vee z\\bar w\\vee x\\bar y", 8},
    {"\\bar y\\bar z\\bar w\\vee \\bar xz\\vee \\bar xw", 8},
    {"xyz\\vee x\\bar y\\bar z\\vee \\bar x\\bar yzw\\vee x\\bar w", 7},
    {"x\\bar z\\vee \\bar x\\bar yz\\bar w", 5},
    {"\\bar wy\\vee wz", 8},
    {"\\bar xy\\bar z\\vee xyw\\vee x\\bar y\\bar z", 6},
    {"\\bar xy\\bar z\\vee xyw\\vee x\\bar y\\bar z\\vee \\bar x\\bar yz\\bar w", 7},
    {"\\bar xy\\bar z\\vee xyw\\vee x\\bar y\\bar z\\vee \\bar x\\bar yzw", 7},
    {"\\bar x", 8},
    {"\\bar yzw\\vee x", 9},
    {"\\bar xw\\vee xz", 8},
    {"\\bar y\\bar z\\bar w\\vee \\bar xy\\bar z\\vee xyzw", 5},
    {"\\bar z\\bar w\\vee \\bar yw\\vee xzw", 9},
    {"xw\\vee \\bar x\\bar y\\bar z\\bar w", 5},
    {"\\bar xy\\vee x\\bar yw\\vee \\bar xz\\bar w", 7},
    {"x\\bar w\\vee y", 10},
};

/// The entry's text with slot k written as the letter of variable perm[k].
std::string Bound(const char* dnf, const std::array<int, 5>& perm) {
  std::string text;
  for (const char* c = dnf; *c; ++c) {
    const std::size_t slot = std::string_view("xyzw").find(*c);
    text += slot != std::string_view::npos ? "xyzw"[perm[slot + 1] - 1] : *c;
  }
  return text;
}

/// The table a map's stars mark: by the map's brackets, y = 1 on columns 3
/// and 4, x = 1 on columns 2 and 3, w = 1 on rows 2 and 3, z = 1 on rows 1
/// and 2; a star sits 2 units right of and 1 above its cell's corner.
Truth ReadStars(const std::string& picture, int* stars) {
  const std::regex star(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\$\*\$\})");
  Truth t = 0;
  *stars = 0;
  for (std::sregex_iterator it(picture.begin(), picture.end(), star), end; it != end; ++it) {
    const int column = (std::stoi((*it)[1]) - 2) / 10 + 1, row = (std::stoi((*it)[2]) - 1) / 10 + 1;
    const int x = column == 2 || column == 3, y = column >= 3;
    const int z = row <= 2, w = row == 2 || row == 3;
    t = static_cast<Truth>(t | 1 << (8 * x + 4 * y + 2 * z + w));
    ++*stars;
  }
  return t;
}

TEST_F(KarnaughTest, SlotPermutation) {
  struct Case {
    std::array<int, 4> seeds;
    std::array<int, 5> perm;
  } const cases[] = {
      {{2, 2, 2, 2}, {0, 2, 3, 4, 1}},
      {{4, 4, 4, 4}, {0, 4, 1, 2, 3}},
      {{1, 2, 3, 4}, {0, 1, 2, 3, 4}},
      {{3, 1, 3, 1}, {0, 3, 1, 4, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildSlotPermutation(c.seeds), c.perm);
}

// Every entry under every seed tuple, both kinds: the answer's minimal form
// (the entry with its slots bound) and its 16 values switch the same
// function as the printed minterms (kind 1) and the map's stars (kind 2); the
// entry's true count does not depend on the binding, and no shorter form exists.
TEST_F(KarnaughTest, EveryEntryUnderEveryBinding) {
  const LogicWritten head1 = Head(6);
  const LogicWritten head2 = Head(7);
  for (const LogicWritten& head : {head1, head2}) {
    EXPECT_EQ(CountOf(head.main, "\\newsavebox{\\karno}"), 1);
    EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n");
  }
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    for (int s = 0; s < 256; ++s) {
      const std::array<int, 4> seeds = {1 + (s & 3), 1 + (s >> 2 & 3), 1 + (s >> 4 & 3), 1 + (s >> 6 & 3)};
      SCOPED_TRACE(::testing::Message() << seeds[0] << seeds[1] << seeds[2] << seeds[3]);
      const std::array<int, 5> perm = BuildSlotPermutation(seeds);
      ASSERT_EQ(std::set<int>(perm.begin() + 1, perm.end()), (std::set<int>{1, 2, 3, 4}));
      ASSERT_EQ(perm[1], seeds[0]);
      const VariantParams p{n, seeds[0], seeds[1], seeds[2], seeds[3]};

      const LogicWritten form = Variant(6, p, 7);
      const std::vector<std::string> cells = Cells(form.ans);
      ASSERT_EQ(cells.size(), 3u) << form.ans;
      ASSERT_EQ(cells[0], "7");
      const std::string dnf = Bound(kEntries[n - 1].dnf, perm);
      ASSERT_EQ(cells[1], " $" + dnf + " $ ");
      const std::vector<int> values = DigitList(cells[2]);
      ASSERT_EQ(values.size(), 16u);
      const Truth truth = FromValues(values);
      ASSERT_EQ(ParseFormula(dnf), truth);
      const std::vector<std::string> minterms = MathPieces(form.main);
      ASSERT_EQ(minterms.size(), 1u);
      ASSERT_EQ(ParseFormula(minterms[0]), truth);
      ASSERT_EQ(LiteralCount(minterms[0]), 4 * kEntries[n - 1].trueCount);
      ASSERT_EQ(__builtin_popcount(truth), kEntries[n - 1].trueCount);
      ASSERT_EQ(form.main.find("karno"), std::string::npos);

      const LogicWritten map = Variant(7, p, 7);
      ASSERT_EQ(map.ans, form.ans);
      int stars = 0;
      ASSERT_EQ(ReadStars(map.main, &stars), truth);
      ASSERT_EQ(stars, kEntries[n - 1].trueCount);
      ASSERT_EQ(map.main.rfind("\\noindent\\begin{picture}(60,60)(-60,-10)%\n", 0), 0u);
      ASSERT_NE(map.main.find("\\put(0,0){\\usebox{\\karno}}\\end{picture}"), std::string::npos);
      if (s == 0) {
        EXPECT_EQ(LiteralCount(dnf), MinimalLiteralCount(truth, 4));
      }
    }
  }
}

TEST_F(KarnaughTest, WorkedExamples) {
  Head(7);
  // Entry 18 unpermuted is \bar x: eight stars in columns 1 and 4.
  const LogicWritten v = Variant(7, {18, 1, 2, 3, 4});
  EXPECT_EQ(Cells(v.ans)[1], " $\\bar x $ ");
  const std::regex star(R"(\\put\(([0-9]+),[0-9]+\)\{\$\*\$\})");
  std::multiset<std::string> columns;
  for (std::sregex_iterator it(v.main.begin(), v.main.end(), star), end; it != end; ++it) {
    columns.insert((*it)[1]);
  }
  EXPECT_EQ(columns, (std::multiset<std::string>{"2", "2", "2", "2", "32", "32", "32", "32"}));
  // Entry 25 with seeds 2, 2, 2, 2: slot 1 is y, slot 2 z, slot 4 x.
  EXPECT_EQ(Cells(Variant(7, {25, 2, 2, 2, 2}).ans)[1], " $y\\bar x\\vee z $ ");
}

}  // namespace

// Problem 18 of the "Искусственный интеллект" tab: the Hamming network,
// recomputed from the printed codes; the codes read back from the drawing.
#include "problems/aigraphs/hamming_network.h"

#include <cmath>
#include <string>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class HammingTest : public AITest {};

// Distances by counting differing turns, scores 1 - h/5, one step of the
// competition layer, negative outputs as 0.
std::vector<double> TextbookRow(const std::vector<std::vector<int>>& c) {
  std::vector<double> row{1};
  double u[4];
  for (int k = 0; k < 4; ++k) {
    int h = 0;
    for (int j = 0; j < 5; ++j) h += c[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] != c[4][static_cast<std::size_t>(j)];
    row.push_back(h);
    u[k] = 1 - h / 5.0;
  }
  for (int j = 0; j < 4; ++j) {
    double z = u[j];
    for (int m = 0; m < 4; ++m) z -= m == j ? 0 : u[m] / 4;
    row.push_back(z > 0 ? z : 0);
  }
  return row;
}

TEST_F(HammingTest, Heads) {
  const AIWritten head = AIHead(18, 3);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            " \\No &$d_{H(x,y)}$&$y_1$&$y_2$ &$y_3$ &$y_4$ \\\\\\hline");
  EXPECT_TRUE(head.ans2.starts_with("\\eject Коды образцов\\\\[4pt] \\noindent\\begin{center}"));
  EXPECT_TRUE(head.ans2.ends_with(" \\No & $x_1$ &$x_2$ &$x_3$ &$x_4$ & $y$ \\\\\\hline \n"));
}

// All P1 and P2 (the others are not used): the printed distances and outputs
// are the textbook network's, and each drawn polyline turns as its codes say
// (+1 right, clockwise; -1 left).
TEST_F(HammingTest, EveryParameterSetAgainstTheTextbookNetwork) {
  AIHead(18, 4);
  for (int code = 0; code < 64 * 64; ++code) {
    const int p1 = 1 + code % 64, p2 = 1 + code / 64;
    const AIWritten v = AIVariant(18, {p1, p2, 1, 1, 1, 1, 1}, 4);
    SCOPED_TRACE(::testing::Message() << "P1 " << p1 << " P2 " << p2);
    const std::vector<std::vector<int>> codes = ai_test::CodeRows(v.ans2);
    ASSERT_EQ(codes.size(), 5u);
    const std::vector<double> printed = ai_test::AllNumbers(v.ans), expected = TextbookRow(codes);
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t i = 0; i < printed.size(); ++i) ASSERT_NEAR(printed[i], expected[i], 0.005);

    std::size_t at = 0;
    for (std::size_t m = 0; m < 5; ++m) {
      at = v.main.find("\\begin{picture}", at + 1);
      const std::vector<ai_test::Segment> s =
          ai_test::Segments(v.main.substr(at, v.main.find("\\end{picture}", at) - at));
      ASSERT_EQ(s.size(), 6u);
      for (std::size_t k = 1; k < 6; ++k) {
        const double cross = (s[k - 1].x2 - s[k - 1].x1) * (s[k].y2 - s[k].y1) -
                             (s[k - 1].y2 - s[k - 1].y1) * (s[k].x2 - s[k].x1);
        ASSERT_EQ(cross < 0 ? 1 : -1, codes[m][k - 1]) << "shape " << m + 1 << " turn " << k;
      }
    }
  }
}

// Over the parameters y never equals a sample nor differs in every turn (its
// codes and the samples' come from P2 + 2m, whose low five digits never
// coincide and share their lowest): both layers on constructed codes.
TEST_F(HammingTest, EqualAndOppositeSamples) {
  HammingRun run;
  run.codes = {{{1, 1, -1, 1, -1}, {-1, -1, 1, -1, 1}, {1, 1, 1, 1, 1}, {1, -1, -1, 1, -1},
                {1, 1, -1, 1, -1}}};
  RunHammingLayers(run);
  EXPECT_EQ(run.distance, (std::array<int, 4>{0, 5, 2, 1}));
  EXPECT_EQ(run.score[0], 1);
  EXPECT_EQ(run.score[1], 0);
  // z_2 = 0 - (1 + 0.6 + 0.8) / 4 is negative: answered as 0.
  EXPECT_LT(run.output[1], 0);
  EXPECT_EQ(PositivePart(run.output[1]), 0);
  EXPECT_NEAR(run.output[0], 1 - (0 + 0.6 + 0.8) / 4, 1e-12);
}

}  // namespace

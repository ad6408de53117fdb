// Problem 16 of the "Искусственный интеллект" tab: Kohonen network with winner
// penalty, recomputed from the printed codes and clusters; the codes read
// back from the drawn polylines.
#include "problems/aigraphs/turn_coded_kohonen.h"

#include <cmath>
#include <string>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

// Both tests take the text that `AIHead` and `AIVariant` return for problem 16 and check it
// against itself. The first pins fragments of the heads. The second reads the turn codes from
// `ans2`, reruns the training pass on them to predict `ans`, and derives the same codes a second
// time from the segments drawn in `main`. Codes, drawing and answer must therefore agree in every
// sampled variant.
class PenaltyKohonenTest : public AITest {};

// The turns of each drawn polyline: +1 right (clockwise), 0 straight, -1 left,
// from the directions of its successive segments.
std::vector<std::vector<int>> DrawnTurns(const std::string& main) {
  std::vector<std::vector<int>> shapes;
  for (std::size_t at = main.find("\\begin{picture}"); at != std::string::npos;
       at = main.find("\\begin{picture}", at + 1)) {
    const std::string picture = main.substr(at, main.find("\\end{picture}", at) - at);
    const std::vector<ai_test::Segment> s = ai_test::Segments(picture);
    std::vector<int> turns;
    // A turn needs two neighbouring segments, so n segments give n - 1 turns.
    for (std::size_t k = 1; k < s.size(); ++k) {
      const double ax = s[k - 1].x2 - s[k - 1].x1, ay = s[k - 1].y2 - s[k - 1].y1;
      const double bx = s[k].x2 - s[k].x1, by = s[k].y2 - s[k].y1;
      const double cross = ax * by - ay * bx;
      // The threshold scales with both lengths, so it bounds the sine of the angle, whatever the
      // size of the drawing. With y pointing up, (1,0) followed by (0,-1) has cross product -1, a
      // right turn.
      turns.push_back(std::fabs(cross) < 1e-6 * std::hypot(ax, ay) * std::hypot(bx, by) ? 0
                      : cross < 0                                                        ? 1
                                                                                         : -1);
    }
    shapes.push_back(turns);
  }
  return shapes;
}

// A textbook pass: r_c = (W_c . X) s_c, the first largest wins, its penalty
// drops by delta and it moves halfway to the sample.
::testing::AssertionResult PassAgrees(const AIWritten& v, int level) {
  const int p = level == 1 ? 3 : 4;
  const double delta = level == 1 ? 0 : 0.1;
  const std::vector<std::vector<int>> x = ai_test::CodeRows(v.ans2);
  const std::size_t from = v.main.find("\\begin{tabular}");
  // 15 is the length of the `\begin{tabular}` marker, so the slice starts just after it.
  std::string table = v.main.substr(from + 15, v.main.find("\\end{tabular}") - from - 15);
  // The strut's 0 and 11 would otherwise be read as table numbers and shift every weight after
  // them.
  for (std::size_t at = table.find("\\rule{0pt}{11pt}"); at != std::string::npos;
       at = table.find("\\rule{0pt}{11pt}")) {
    table.erase(at, 16);
  }
  const std::vector<double> t = ai_test::AllNumbers(table);
  std::vector<std::vector<double>> w;
  for (std::size_t c = 0; c + 1 < static_cast<std::size_t>(p); ++c) {
    // Each row holds the cluster number and then p weights, and there are p - 1 clusters. With p =
    // 3 the second cluster takes entries 5 to 7, skipping its number at 4.
    w.emplace_back(t.begin() + static_cast<long>(c * (p + 1) + 1),
                   t.begin() + static_cast<long>((c + 1) * (p + 1)));
  }
  std::vector<double> s(w.size(), 1.0);
  // The answer row opens with the variant number, which is 1 here; the winners and then the final
  // weights follow.
  std::vector<double> expected{1};
  for (const std::vector<int>& sample : x) {
    std::size_t best = 0;
    double bestR = -1;
    for (std::size_t c = 0; c < w.size(); ++c) {
      double r = 0;
      for (int i = 0; i < p; ++i) r += w[c][static_cast<std::size_t>(i)] * sample[static_cast<std::size_t>(i)];
      r *= s[c];
      // The margin keeps the earlier cluster when two outputs differ only by rounding.
      if (r > bestR + 1e-9) {
        bestR = r;
        best = c;
      }
    }
    // The penalty drops after the choice, so it affects only later samples.
    s[best] -= delta;
    for (int i = 0; i < p; ++i) {
      double& wi = w[best][static_cast<std::size_t>(i)];
      wi += 0.5 * (sample[static_cast<std::size_t>(i)] - wi);
    }
    expected.push_back(static_cast<double>(best + 1));
  }
  for (const auto& cluster : w) expected.insert(expected.end(), cluster.begin(), cluster.end());
  const std::vector<double> printed = ai_test::AllNumbers(v.ans);
  if (printed.size() != expected.size()) return ::testing::AssertionFailure() << "unexpected layout";
  for (std::size_t i = 0; i < printed.size(); ++i) {
    // Half a unit of the second decimal absorbs print rounding; a wrong winner is off by at least
    // 1 and still fails.
    if (std::fabs(printed[i] - expected[i]) > 0.005 + 1e-9) {
      return ::testing::AssertionFailure() << "cell " << i << ": printed " << printed[i]
                                           << ", textbook " << expected[i];
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(PenaltyKohonenTest, HeadsOfBothSizes) {
  const AIWritten one = AIHead(16, 1);
  EXPECT_EQ(one.ans,
            "\\tabcolsep=2pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            " \\No& Кластеры образцов &\\multicolumn{3}{|c|}{$\\bar W_1'$}&\n"
            "\\multicolumn{3}{c|}{$\\bar W_2'$}\n  \\\\\\hline \n");
  EXPECT_NE(one.ans2.find(" \\No & 1 &2 &3 \\\\\\hline \n"), std::string::npos);
  EXPECT_EQ(one.main.find("\\delta=0.1"), std::string::npos);
  const AIWritten five = AIHead(16, 5);
  EXPECT_NE(five.ans.find("\\multicolumn{4}{c|}{$\\bar W_2'$}&\n\\multicolumn{4}{c|}{$\\bar W_3'$}\n  \\\\\\hline \n"),
            std::string::npos);
  EXPECT_NE(five.ans2.find(" \\No & 1 &2 &3 &4 &5 \\\\\\hline \n"), std::string::npos);
  EXPECT_NE(five.main.find("уменьшающийся на $\\delta=0.1$"), std::string::npos);
}

// All P1 and P2 with P3..P6 strided over 1..64, at both sizes: the printed
// winners and clusters are the textbook pass's, and every drawn polyline
// turns as its printed codes say (1 right, 2 straight, 3 left).
TEST_F(PenaltyKohonenTest, PassAndDrawingAgreeWithTheCodes) {
  for (int level : {1, 6}) {
    AIHead(16, level);
    for (int code = 0; code < 64 * 64; ++code) {
      const int p1 = 1 + code % 64, p2 = 1 + code / 64;
      const VariantParams p{p1, p2, 1 + (p1 * 5 + p2) % 64, 1 + (p1 + 7 * p2) % 64,
                            1 + (3 * p1 + 11 * p2) % 64, 1 + (13 * p1 + p2 * p2) % 64, 1};
      const AIWritten v = AIVariant(16, p, level);
      ASSERT_TRUE(PassAgrees(v, level)) << "level " << level << " P1 " << p1 << " P2 " << p2;
      const std::vector<std::vector<int>> codes = ai_test::CodeRows(v.ans2);
      const std::vector<std::vector<int>> turns = DrawnTurns(v.main);
      ASSERT_EQ(turns.size(), codes.size());
      for (std::size_t t = 0; t < codes.size(); ++t) {
        ASSERT_EQ(turns[t].size(), codes[t].size());
        for (std::size_t k = 0; k < codes[t].size(); ++k) {
          // Maps +1, 0, -1 to the codes 1, 2, 3.
          ASSERT_EQ(2 - turns[t][k], codes[t][k]) << "sample " << t + 1 << " turn " << k + 1;
        }
      }
    }
  }
}

}  // namespace

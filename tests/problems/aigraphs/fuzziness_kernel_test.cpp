// Problem 20 of the "Искусственный интеллект" tab: Phi(A, K) recomputed
// element by element from the printed A and kernel.
#include "problems/aigraphs/fuzziness_kernel.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

class FuzzinessKernelTest : public AITest {};

TEST_F(FuzzinessKernelTest, HeadAndAWorkedVariant) {
  const AIWritten head = AIHead(20, 1);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_TRUE(head.main.starts_with("Задано ядро $K$ оператора увеличения нечеткости $\\Phi$"));
  EXPECT_TRUE(head.main.ends_with("на нечеткое множество $A$.\\vskip3mm\\noindent "));
  EXPECT_TRUE(head.ans.ends_with("\\No & $\\Phi(A,K)$ \\\\\\hline"));
  // P5 = P6 = P7 = 16: no digit 1..4, so K(x) = (0, d2[x], d1[x], 1)/10;
  // d1 = b(3) = 1,1,0,0 and d2 = b(5) = 1,0,1,0.
  const AIWritten v = AIVariant(20, {3, 5, 2, 7, 16, 16, 16}, 1);
  EXPECT_TEXT_EQ(v.main,
                 "$A=0.3/1 + 0.5/2 + 0.2/3 + 0.7/4 ;$\\\\\n"
                 "$K(1)=\n0.1/2+\n0.1/3+\n0.1/4$\\\\\n"
                 "$K(2)=\n0.1/3+\n0.1/4$\\\\\n"
                 "$K(3)=\n0.1/2+\n0.1/4$\\\\\n"
                 "$K(4)=\n0.1/4$\\\\\n");
  // Phi(y) = max over x of A(x) K(x)(y): nothing for y = 1 (written 0).
  EXPECT_EQ(v.ans, "1&0/1+\n0.03/2+\n0.05/3+\n0.07/4\n");
  // A product of 0.01 keeps its decimals (the general format would print 0).
  EXPECT_EQ(AIVariant(20, {1, 1, 1, 1, 16, 16, 16}, 1).ans.substr(2), "0/1+\n0.01/2+\n0.01/3+\n0.01/4\n");
}

// Parameters sampled over their whole range (each value of each met).
TEST_F(FuzzinessKernelTest, ResultIsTheLargestProduct) {
  AIHead(20, 1);
  static const std::regex term(R"(([\d.]+)/(\d))");
  for (int code = 0; code < 16 * 600; ++code) {
    const VariantParams p{1 + code % 10, 1 + (code / 10) % 10, 1 + (code * 7 / 3) % 10,
                          1 + (code * 3 / 7) % 10, 1 + code % 16, 1 + (code / 16) % 16,
                          1 + (code * 5 / 3) % 16};
    const AIWritten w = AIVariant(20, p, 1);
    // A, then the kernel rows: "grade/y" pairs, a missing one being 0.
    std::vector<double> a(4, 0);
    std::vector<std::vector<double>> k(4, std::vector<double>(4, 0));
    std::size_t rowStart = w.main.find("$K(1)=");
    const std::string aText = w.main.substr(0, rowStart);
    for (auto it = std::sregex_iterator(aText.begin(), aText.end(), term); it != std::sregex_iterator(); ++it) {
      a[std::stoi((*it)[2]) - 1] = std::stod((*it)[1]);
    }
    for (int x = 0; x < 4; ++x) {
      const std::size_t end = x < 3 ? w.main.find("$K(" + std::to_string(x + 2) + ")=") : w.main.size();
      const std::string row = w.main.substr(rowStart + 6, end - rowStart - 6);
      for (auto it = std::sregex_iterator(row.begin(), row.end(), term); it != std::sregex_iterator(); ++it) {
        k[x][std::stoi((*it)[2]) - 1] = std::stod((*it)[1]);
      }
      rowStart = end;
    }
    std::vector<double> shown;
    for (auto it = std::sregex_iterator(w.ans.begin(), w.ans.end(), term); it != std::sregex_iterator(); ++it) {
      shown.push_back(std::stod((*it)[1]));
    }
    ASSERT_EQ(shown.size(), 4u) << w.ans;
    for (int y = 0; y < 4; ++y) {
      double phi = 0;
      for (int x = 0; x < 4; ++x) phi = std::max(phi, a[x] * k[x][y]);
      EXPECT_NEAR(shown[y], phi, 1e-9) << w.main << "\n" << w.ans;
    }
    if (HasFailure()) return;
  }
}

}  // namespace

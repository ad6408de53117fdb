// Problem 4 of the "Искусственный интеллект" tab: the thirty prepared rows as
// written, and each stated recurrence run here from its first values.
#include "problems/aigraphs/recursion_sequences.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/problems/aigraphs/ai_test_support.h"

namespace {

// Checks the thirty sequence rows in two ways: as text, against strings written out here, and as
// arithmetic, by running each stated recurrence. The first test pins the head, the box width and
// one complete key. The second walks a table whose entries pair the expected text with a lambda
// for the same formula, so that a wrong term, a wrong f(7) or a formula that does not fit its
// sequence shows up as a mismatch.
class RecursionTest : public AITest {};

TEST_F(RecursionTest, HeadAndWrittenRows) {
  const AIWritten head = AIHead(4, 1);
  EXPECT_EQ(VariantBoxWidth, 180);
  EXPECT_TEXT_EQ(head.main,
                 "\\noindent  При $x=1,2,3,4,5,6$ функция $f(x)$ \n"
                 "принимает указанные значения. Чему равно значение $f(7)$? \n"
                 "Создать рекуррентную процедуру: записать формулу $f(n)$ через предыдущие "
                 "значения.\\par\\noindent \n");
  // Both columns titled, the recurrence in the statement's f.
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & $f(7)$ & Рекуррентная формула  \\\\\\hline \n");
  // The last argument is the number that opens the key, here 7. The loop in the next test leaves
  // it out and expects keys opening with 1.
  EXPECT_EQ(AIVariant(4, {1, 1, 1, 1, 1, 1, 1}, 1, 7).ans, "7 & 3411 & $f(n)=f(n-1)f(n-2)+1$");
}

// Each row as written, and its stated recurrence run
// here from as many printed values as it looks back: the six values and f(7).
struct Row {
  // Only the bare list of six terms; the vertical spacing around it is added when the statement is
  // compared.
  const char* values;
  // The key without its leading variant number. f(7) has to come first, because the run reads it
  // back as the first number in this string.
  const char* answer;
  // How many printed terms seed the run: 2 where the lambda reads g[n - 2], otherwise 1. With 1
  // for a two-term recurrence, f(2) would be computed from the unused g[0].
  int start;
  // Indices match the formula, so g[n - 1] is f(n-1), and a lambda may read only entries below n,
  // since later ones are still zero. Halved products multiply before dividing; a product of two
  // neighbouring integers is even, so nothing is lost to integer division.
  std::function<long(const std::vector<long>& g, long n)> next;
};

TEST_F(RecursionTest, EveryRowAsStoredAndItsRecurrence) {
  // The order is part of the expectation: entry k - 1 must describe the row that the first variant
  // parameter k selects.
  const Row rows[30] = {
      {"1, 2, 3, 7, 22, 155", "3411 & $f(n)=f(n-1)f(n-2)+1$", 2,
       [](auto& g, long n) { return g[n - 1] * g[n - 2] + 1; }},
      {"1, 3, 7, 15, 31, 63", "127 & $f(n)=2f(n-1)+1$", 1,
       [](auto& g, long n) { return 2 * g[n - 1] + 1; }},
      {"1, 3, 12, 60, 360, 2520", "20160 & $f(n)=(n+1)f(n-1)$", 1,
       [](auto& g, long n) { return (n + 1) * g[n - 1]; }},
      {"1, 2, 3, 5, 8, 13", "21 & $f(n)=f(n-1)+f(n-2)$", 2,
       [](auto& g, long n) { return g[n - 1] + g[n - 2]; }},
      {"1, 2, 5, 11, 21, 36", "57 & $f(n)=f(n-1)+(n-1)n/2$", 1,
       [](auto& g, long n) { return g[n - 1] + (n - 1) * n / 2; }},
      {"1, 3, 5, 11, 21, 43", "85 & $f(n)=f(n-1)+2f(n-2)$", 2,
       [](auto& g, long n) { return g[n - 1] + 2 * g[n - 2]; }},
      {"1, 3, 7, 17, 41, 99", "239 & $f(n)=2f(n-1)+f(n-2)$", 2,
       [](auto& g, long n) { return 2 * g[n - 1] + g[n - 2]; }},
      {"1, 3, 10, 41, 206, 1237", "8660 & $f(n)=nf(n-1)+1$", 1,
       [](auto& g, long n) { return n * g[n - 1] + 1; }},
      {"1, 4, 11, 26, 57, 120", "247 & $f(n)=2f(n-1)+n$", 1,
       [](auto& g, long n) { return 2 * g[n - 1] + n; }},
      {"1, 5, 11, 19, 29, 41", "55 & $f(n)=f(n-1)+2n$", 1,
       [](auto& g, long n) { return g[n - 1] + 2 * n; }},
      {"1, 4, 7, 19, 40, 97", "217 & $f(n)=f(n-1)+3f(n-2)$", 2,
       [](auto& g, long n) { return g[n - 1] + 3 * g[n - 2]; }},
      {"1, 5, 18, 58, 179, 543", "1636 & $f(n)=3f(n-1)+n$", 1,
       [](auto& g, long n) { return 3 * g[n - 1] + n; }},
      {"1, 7, 16, 28, 43, 61", "82 & $f(n)=f(n-1)+3n$", 1,
       [](auto& g, long n) { return g[n - 1] + 3 * n; }},
      {"1, 4, 8, 16, 29, 51", "87 & $f(n)=f(n-1)+f(n-2)+n$", 2,
       [](auto& g, long n) { return g[n - 1] + g[n - 2] + n; }},
      {"1, 6, 13, 27, 50, 89", "153 & $f(n)=f(n-1)+f(n-2)+2n$", 2,
       [](auto& g, long n) { return g[n - 1] + g[n - 2] + 2 * n; }},
      {"1, 5, 14, 37, 93, 229", "558 & $f(n)=2f(n-1)+f(n-2)+n$", 2,
       [](auto& g, long n) { return 2 * g[n - 1] + g[n - 2] + n; }},
      {"1, 3, 5, 9, 15, 25", "41 & $f(n)=f(n-1)+f(n-2)+1$", 2,
       [](auto& g, long n) { return g[n - 1] + g[n - 2] + 1; }},
      {"1, 5, 10, 24, 49, 103", "208 & $f(n)=f(n-1)+2f(n-2)+n$", 2,
       [](auto& g, long n) { return g[n - 1] + 2 * g[n - 2] + n; }},
      {"1, 3, 10, 43, 225, 1393", "9976 & $f(n)=nf(n-1)+f(n-2)$", 2,
       [](auto& g, long n) { return n * g[n - 1] + g[n - 2]; }},
      {"1, 1, 2, 7, 33, 191", "1304 & $f(n)=nf(n-1)-f(n-2)$", 2,
       [](auto& g, long n) { return n * g[n - 1] - g[n - 2]; }},
      {"1, 1, 9, 33, 81, 161", "281 & $f(n)=f(n-1)+4(n-2)(n-1)$", 1,
       [](auto& g, long n) { return g[n - 1] + 4 * (n - 2) * (n - 1); }},
      {"1, 2, 5, 13, 32, 74", "163 & $f(n)=2f(n-1)+(n-2)(n-1)/2$", 1,
       [](auto& g, long n) { return 2 * g[n - 1] + (n - 2) * (n - 1) / 2; }},
      {"0, 4, 13, 29, 54, 90", "139 & $f(n)=n^2+f(n-1)$", 1,
       [](auto& g, long n) { return n * n + g[n - 1]; }},
      {"0, 4, 5, 11, 14, 22", "27 & $f(n)=n^2-f(n-1)$", 1,
       [](auto& g, long n) { return n * n - g[n - 1]; }},
      {"1, 1, 3, 18, 180, 2700", "56700 & $f(n)=f(n-1)n(n-1)/2$", 1,
       [](auto& g, long n) { return g[n - 1] * n * (n - 1) / 2; }},
      {"1, 2, 5, 14, 47, 194", "977 & $f(n)=f(n-1)(n-2)+n$", 1,
       [](auto& g, long n) { return g[n - 1] * (n - 2) + n; }},
      {"2, 3, 7, 19, 63, 259", "1303 & $f(n)=f(n-1)(n-2)+n+1$", 1,
       [](auto& g, long n) { return g[n - 1] * (n - 2) + n + 1; }},
      {"1, 0, 1, 4, 15, 64", "325 & $f(n)=f(n-1)(n-2)+n-2$", 1,
       [](auto& g, long n) { return g[n - 1] * (n - 2) + n - 2; }},
      {"1, 2, 4, 9, 24, 79", "324 & $f(n)=f(n-1)(n-3)+n+1$", 1,
       [](auto& g, long n) { return g[n - 1] * (n - 3) + n + 1; }},
      {"2, 4, 9, 27, 107, 533", "3195 & $f(n)=f(n-1)(n-1)-n+4$", 1,
       [](auto& g, long n) { return g[n - 1] * (n - 1) - n + 4; }},
  };
  AIHead(4, 1);
  for (int k = 1; k <= 30; ++k) {
    SCOPED_TRACE(::testing::Message() << "sequence " << k);
    const Row& row = rows[k - 1];
    const AIWritten w = AIVariant(4, {k, 1, 1, 1, 1, 1, 1}, 1);
    EXPECT_EQ(w.main, std::string("\\vspace{5mm}") + row.values + "\\\\ \\vspace{5mm}");
    EXPECT_EQ(w.ans, std::string("1 & ") + row.answer);
    const std::vector<double> values = ai_test::AllNumbers(row.values);
    const std::vector<double> answer = ai_test::AllNumbers(row.answer);  // f(7), then the recurrence's
    // Stops the test before values[n - 1] could be read past the end of a shorter list.
    ASSERT_EQ(values.size(), 6u);
    // Eight entries so that g[1] to g[7] are valid; g[0] stays unused.
    std::vector<long> g(8);
    for (int n = 1; n <= 7; ++n) {
      // For the first row, start is 2, so 1 and 2 are copied; then 2*1+1=3, 3*2+1=7, 7*3+1=22,
      // 22*7+1=155 and 155*22+1=3411. Later terms build on computed ones, not printed ones, so an
      // early mismatch carries forward.
      g[n] = n <= row.start ? static_cast<long>(values[n - 1]) : row.next(g, n);
    }
    // The seeded terms match by construction; the check starts to tell something at n = start + 1.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(g[n], values[n - 1]) << "f(" << n << ")";
    EXPECT_EQ(g[7], answer[0]);
  }
}

}  // namespace

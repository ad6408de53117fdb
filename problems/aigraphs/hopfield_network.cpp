// Hopfield network recall ("Искусственный интеллект" tab, problem 11).
#include "problems/aigraphs/hopfield_network.h"

#include <cstdlib>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

// Turns a variant's four parameters into bipolar patterns and a test vector, updates that vector
// once in a Hopfield network and writes statement and answer row. AI11Variant drives it:
// HopfieldVectors builds the vectors, the last is split off as y, and HopfieldRecall calls
// HopfieldUpdate and compares the result with the patterns. The weights are rebuilt on each
// update, so no network state is kept between variants.
int Wrap15(int x) { return x > 15 ? x - 15 : x; }

std::vector<BipolarVector> HopfieldVectors(int p1, int p2, int p3, int p4, int level) {
  const int m = level == 1 ? 2 : 3;
  // Running sums, each reduced by 15 at most once: p1 = 9 and p2 = 11 give 20, hence a second seed
  // of 5. At level 1 the fourth seed is not read, so p4 has no effect there.
  const int seeds[4] = {p1, Wrap15(p1 + p2), Wrap15(p1 + p2 + p3), Wrap15(p1 + p2 + p3 + p4)};
  std::vector<BipolarVector> vectors;
  for (int k = 0; k <= m; ++k) {
    BinaryDigits d;
    ToBinaryDigits(static_cast<byte>(seeds[k]), d);
    BipolarVector v;
    // Maps digit 0 to -1 and digit 1 to +1; the digits are read from index 1.
    for (int j = 1; j <= m + 1; ++j) v.push_back(2 * d[j] - 1);
    vectors.push_back(v);
  }
  return vectors;
}

BipolarVector HopfieldUpdate(const std::vector<BipolarVector>& patterns, const BipolarVector& y) {
  const std::size_t n = y.size();
  // Signed weights: they run from -m to m.
  std::vector<std::vector<int>> w(n, std::vector<int>(n, 0));
  for (const BipolarVector& x : patterns) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        if (i != j) w[i][j] += x[i] * x[j];
      }
    }
  }
  // Kept apart from y so that every sum reads the old state. Patterns (1,1,-1) and (1,-1,1) leave
  // only w[1][2] = w[2][1] = -2; y = (1,1,1) then has sums 0, -2, -2 and becomes (1,-1,-1).
  BipolarVector next(n);
  for (std::size_t i = 0; i < n; ++i) {
    int s = 0;
    for (std::size_t j = 0; j < n; ++j) s += w[i][j] * y[j];
    next[i] = SignOfNonZero(s);
  }
  return next;
}

void HopfieldRecall(const std::vector<BipolarVector>& patterns, const BipolarVector& y) {
  const BipolarVector ybar = HopfieldUpdate(patterns, y);
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&[");
  for (std::size_t i = 0; i + 1 < ybar.size(); ++i) TexTextNumAns(" ", ",", ybar[i]);
  TexTextNumAns("", "]", ybar.back());
  bool recalled = false;
  for (std::size_t k = 0; k < patterns.size(); ++k) {
    int distance = 0;
    for (std::size_t j = 0; j < ybar.size(); ++j) distance += std::abs(patterns[k][j] - ybar[j]);
    // A differing component adds 2, so zero means full equality; the negated pattern does not
    // count.
    if (distance == 0) {
      TexWriteLnAns("& " + std::to_string(k + 1));
      recalled = true;
    }
  }
  if (!recalled) TexWriteLnAns("& - ");
}

void AI11Head() {
  VariantBoxWidth = 175;
  OpenAnswerTable(4);
  // Level 1 trains on two patterns; a zero weighted sum gives +1 and the
  // weights have a zero diagonal, neither of which the student can guess.
  TexWriteLn(
      std::string(
          " За один цикл определить образ $\\bar y$ вектора $y$ с помощью сети Хопфилда, обученной "
          "по образцам ") +
      (Level == 1 ? "$x_1$, $x_2$" : "$x_1$, $x_2$, $x_3$") +
      ".  Веса находятся по правилу Хебба, диагональные веса равны нулю. Если взвешенная сумма "
      "входов нейрона равна нулю, его выход равен $+1$. Если вектор "
      "был распознан, указать номер соответствующего образца.\\\\ \\noindent");
  TexWriteAns("\\No & $\\bar y$& Распознанный образец\\ru");
  EndAnswerRow();
}

void AI11Variant() {
  std::vector<BipolarVector> vectors =
      HopfieldVectors(VariantParam1, VariantParam2, VariantParam3, VariantParam4, Level);
  // Must be a copy: pop_back destroys the element, and y must not be among the trained patterns.
  const BipolarVector y = vectors.back();
  vectors.pop_back();

  for (std::size_t k = 0; k < vectors.size(); ++k) {
    const BipolarVector& x = vectors[k];
    TexTextNumLn("$x_{", "}=[", static_cast<double>(k + 1));
    for (std::size_t j = 0; j + 1 < x.size(); ++j) TexTextNumLn("", ",", x[j]);
    TexTextNumLn("", "]$\\\\ ", x.back());
  }
  TexWrite("\\large $y = [");
  for (std::size_t j = 0; j + 1 < y.size(); ++j) TexTextNumLn(" ", ",", y[j]);
  TexTextNumLn("", "]$", y.back());
  HopfieldRecall(vectors, y);
}

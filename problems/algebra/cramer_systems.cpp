// Linear systems of order 3 and 4 ("Алгебра, геометрия" tab, problems 3 and 11): Cramer's rule.
#include "problems/algebra/cramer_systems.h"

#include <array>
#include <cstdlib>
#include <span>
#include <utility>

#include "figures/intmatrix.h"
#include "problems/algebra/linear_terms.h"
#include "problems/algebra/param_split.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Makes an integer system backwards: the solution is chosen first and the right-hand sides follow
// from it, so nothing is solved here. BuildCramerSystem fills a matrix from the split parameters,
// and FitCramerMatrix brings its determinant into range, shrinking the chosen solution along with
// the entries. Only then are the right-hand sides computed and the rows tidied for print.
// AlgGeom03Variant prints the rows and answers with the determinant of the printed system and the
// stored solution.
constexpr int kLargestDet = 200;
/// Singular matrices one variant may meet; drawn parameters meet at most two.
constexpr int kSingularLimit = 4;

// Both callers go through this helper so that the shared DetPermFlag is 1 at each Determinant
// call.
std::int32_t Det(const IntMatrix64& b, int n) {
  DetPermFlag = 1;
  return Determinant(b, n);
}

/// Divides every row of the system whose coefficients and right-hand side
/// are all even by 2, once.
void HalveEvenRows(CramerSystem& s) {
  // The right-hand side must be even too, or the division would change the solution. A row 4, 8, 0
  // = 12 becomes 2, 4, 0 = 6 and stays so, although it is still even.
  for (int i = 1; i <= s.n; ++i) {
    bool even = s.rhs[i] % 2 == 0;
    for (int j = 1; j <= s.n; ++j) even = even && s.printed[i][j] % 2 == 0;
    if (!even) continue;
    for (int j = 1; j <= s.n; ++j) s.printed[i][j] /= 2;
    s.rhs[i] /= 2;
  }
}

}  // namespace

std::int32_t FitCramerMatrix(IntMatrix64& b, IntVector4& x, int n, int& shrinks, int& nudges) {
  // Leaves only with a nonzero determinant of at most 200 in size. A nudge may push it over the
  // limit again, so each round measures and shrinks anew.
  for (int singular = 0;;) {
    std::int32_t d = Det(b, n);
    while (std::abs(d) > kLargestDet) {
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
          b[i][j] = static_cast<std::int32_t>(NearestQuotient(5 * b[i][j], 6));
        // Rounding to nearest keeps a nonzero unknown nonzero: 5 becomes 3, 2 becomes 1 and 1
        // stays 1.
        x[i] = static_cast<std::int32_t>(NearestQuotient(2 * x[i], 3));
      }
      ++shrinks;
      d = Det(b, n);
    }
    if (d != 0) return d;
    if (++singular > kSingularLimit) {
      throw RunError("Исправить данные: матрица системы осталась вырожденной");
    }
    ++nudges;
    // Unequal additions, 1, 2, 3 and so on down the diagonal; x is left as it is.
    for (int i = 1; i <= n; ++i) b[i][i] += i;
  }
}

CramerSystem BuildCramerSystem(int n, int p1, int p2, int p3, int p4, int p5) {
  const SplitParams s = SplitVariantParams(p1, p2, p3, p4);
  CramerSystem sys;
  sys.n = n;

  IntVector4 xs;
  xs[1] = static_cast<std::int32_t>(NearestQuotient(p2, 2)) + s.m4;
  xs[2] = NonZeroOr(s.q4 + s.q1 - 2, 7);
  xs[3] = s.q3;
  xs[4] = s.q3 - s.m2;

  const int a = NonZeroOr(s.q1 - s.m1, 4);
  const int b = NonZeroOr(s.q2 - s.m2, 1);
  const int c = NonZeroOr(s.q3 - 2 * s.m1, 5);
  const int d = NonZeroOr(s.q4 - 2 * s.m2, 1);
  const int e = p5;
  const int rows[4][4] = {
      {c, e * b, d, 1 - s.m3},
      {a, b, 1 - s.m4, a},
      {c, 1 - s.m2, 2 * a, 2 * d},
      {1 - s.m1, c, a, d},
  };
  // Columns m2 and t exchanged; t = m2 + m4 taken back into 1..4 is never m2.
  const int t = s.m2 + s.m4 > 4 ? s.m2 + s.m4 - 4 : s.m2 + s.m4;
  // All four columns are filled even for n = 3, so the exchange may bring column 4 into the
  // printed part. With m2 = 3 and m4 = 2, t is 1 and columns 3 and 1 change places.
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) sys.fitted[i][j] = rows[i - 1][j - 1];
    std::swap(sys.fitted[i][s.m2], sys.fitted[i][t]);
  }
  // Must come before the right-hand sides, since it may change both the matrix and xs.
  sys.fittedDet = FitCramerMatrix(sys.fitted, xs, n, sys.shrinks, sys.nudges);

  // Unknown m1 becomes a half: its column doubles, so every product stays whole.
  sys.printed = sys.fitted;
  for (int i = 1; i <= 4; ++i) sys.x[i] = xs[i];
  // For xs = 5 and a coefficient 3, the print shows 6 and the answer 2.5: the product is 15 either
  // way.
  sys.x[s.m1] = xs[s.m1] / 2.0;
  for (int i = 1; i <= n; ++i) sys.printed[i][s.m1] *= 2;
  for (int i = 1; i <= n; ++i) {
    std::int32_t r = 0;
    // Uses the undoubled matrix with the whole xs, which gives the same sums as printed with x but
    // in integers.
    for (int j = 1; j <= n; ++j) r += sys.fitted[i][j] * xs[j];
    sys.rhs[i] = r;
  }
  // A row with nothing positive reads better negated.
  for (int i = 1; i <= n; ++i) {
    bool nonPositive = sys.rhs[i] <= 0;
    for (int j = 1; j <= n; ++j) nonPositive = nonPositive && sys.printed[i][j] <= 0;
    if (!nonPositive) continue;
    for (int j = 1; j <= n; ++j) sys.printed[i][j] = -sys.printed[i][j];
    sys.rhs[i] = -sys.rhs[i];
  }
  HalveEvenRows(sys);
  // Doubling a column, negating a row and halving a row each change the determinant, so fittedDet
  // no longer serves: 30 doubles to 60, one halved row makes it 30, one negated row -30.
  sys.det = Det(sys.printed, n);
  return sys;
}

void AlgGeom03Head(int n) {
  VariantBoxWidth = 170;
  OpenAnswerTable(n + 4);
  TexWriteLn(n == 3 ? "Решить систему трех линейных уравнений с тремя неизвестными.\\\\ "
                    : "Решить систему четырех линейных уравнений с четырьмя неизвестными.\\\\ ");
  TexWriteLnAns("& det");
  for (int i = 1; i <= n; ++i) TexTextNumAns("&$x_", "$", i);
  EndRowCiteTextbookC(36);
}

void AlgGeom03Variant(int n) {
  const CramerSystem s = BuildCramerSystem(n, VariantParam1, VariantParam2, VariantParam3,
                                           VariantParam4, VariantParam5);
  for (int i = 1; i <= n; ++i) {
    if (i == n) TexWrite("\\noindent");
    TexWrite("$");
    std::array<int, 4> row{};
    for (int j = 1; j <= n; ++j) row[static_cast<std::size_t>(j - 1)] = s.printed[i][j];
    WriteLinearTerms(std::span(row).first(static_cast<std::size_t>(n)), WriteSpacedCoefLn);
    TexWrite("=");
    TexNum(s.rhs[i]);
    if (i < n) {
      TexWriteLn(",$\\\\ ");
    } else {
      TexWriteLn(Level == 1 ? ".$\\vskip1mm" : Level == 2 ? ".$\\vskip4mm" : ".$");
    }
  }
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" +
              Str(static_cast<double>(s.det), 6, 0));
  for (int i = 1; i <= n; ++i) TexTextNumAns("&", "", s.x[i]);
}

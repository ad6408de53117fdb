// Membership function from Saaty pairwise comparisons ("Искусственный интеллект" tab, problem 17).
#include "problems/aigraphs/saaty_membership.h"

#include <string>

#include "figures/intmatrix.h"
#include "problems/aigraphs/fuzzy_sets.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int ElementCount(int level) { return level == 1 ? 3 : 4; }

// Level 1: the consistent pair (alpha, beta) by P3; c over a is their product.
void LevelOnePair(int p3, int& alpha, int& beta) {
  static constexpr int kPairs[8][2] = {{2, 3}, {3, 2}, {4, 2}, {2, 4}, {2, 2}, {1, 6}, {1, 5}, {7, 1}};
  alpha = 3;
  beta = 3;
  if (p3 >= 1 && p3 <= 8) {
    alpha = kPairs[p3 - 1][0];
    beta = kPairs[p3 - 1][1];
  }
}

}  // namespace

RealMatrix4 SaatyMatrix(int p1, int p2, int p3, int level) {
  RealMatrix4 a;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) a[i][j] = i == j ? 1 : 0;
  }
  auto set = [&a](int below, int above, double grade) {
    a[below][above] = grade;
    a[above][below] = 1 / grade;
  };
  if (ElementCount(level) == 3) {
    int alpha = 0, beta = 0;
    LevelOnePair(p3, alpha, beta);
    set(2, 1, alpha);
    set(3, 2, beta);
    set(3, 1, alpha * beta);
    return a;
  }
  const BinaryDigits d = DigitsOf(p1), e = DigitsOf(p2);
  int g[7] = {};
  for (int k = 1; k <= 6; ++k) g[k] = 2 * e[k] + d[k] + k;
  set(2, 1, g[1]);  // b over a
  set(3, 2, g[2]);  // c over b
  set(3, 1, g[3]);  // c over a
  set(4, 3, g[4]);  // d over c, b, a
  set(4, 2, g[5]);
  set(4, 1, g[6]);
  return a;
}

SaatyResult SaatyWeights(const RealMatrix4& a, int n) {
  if (n < 1 || n > 4) throw RunError("Функция принадлежности: порядок матрицы " + std::to_string(n));
  // A^128, scaled each time to keep it finite: A^8 left the third decimal
  // of an inconsistent expert's weights unsettled.
  RealMatrix4 m = a;
  for (int k = 0; k < 7; ++k) {
    RealMatrixProduct(m, m, n, m);
    double scale = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) scale += m[i][j];
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) m[i][j] /= scale;
  }
  RealMatrix4 next;
  RealMatrixProduct(m, a, n, next);  // A^129
  SaatyResult r;
  double total = 0, ratios = 0;
  std::vector<double> s(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    double ri = 0, si = 0;
    for (int j = 1; j <= n; ++j) {
      ri += m[i][j];
      si += next[i][j];
    }
    s[static_cast<std::size_t>(i - 1)] = si;
    total += si;
    ratios += si / ri;
  }
  for (double si : s) r.weights.push_back(si / total);
  r.lambda = ratios / n;
  r.delta = r.lambda - n;
  return r;
}

void AI17Head() {
  VariantBoxWidth = 175;  // the statements' box below is 1.2 times as wide
  OpenAnswerTable(8);
  // The element columns follow the variants' own n, never a matrix order
  // left over from another problem of the same program run.
  TexWriteAns("\\No\\ru ");
  for (int k = 1; k <= ElementCount(Level); ++k) {
    TexWriteAns(std::string(" & $\\mu_Y(") + static_cast<char>('a' + k - 1) + ")$ ");
  }
  TexWriteAns(" & $\\Delta$  \\\\\\hline");
  TexWriteLn(Level == 1
                 ? " Построить функцию принадлежности элементов множества $X=\\{a,b,c\\}$ множеству $Y$. "
                 : " Построить функцию принадлежности элементов множества $X=\\{a,b,c,d\\}$ множеству $Y$. ");
  TexWriteLn(
      " Принадлежность определяется парными сравнениями эксперта на основе девятибалльной шкалы "
      "Саати. Введены обозначения:\\\\ \\begin{tabular}{ll}($m,1,n$) & --- преимущество $m$ над $n$ "
      "отсутствует, \\\\ ($m,2,n$) & --- {\\it почти} слабое преимущество $m$ над $n$, \\\\ "
      "($m,3,n$) &---  слабое преимущество $m$ над $n$, \\\\ ");
  TexWriteLn(
      "($m,4,n$) &--- {\\it почти} существенное преимущество $m$ над $n$, \\\\ ($m,5,n$) &--- "
      "существенное  преимущество $m$ над $n$, \\\\ ($m,6,n$) &--- {\\it почти} явное преимущество "
      "$m$ над $n$,  \\\\ ($m,7,n$) &--- явное  преимущество $m$ над $n$,  \\\\ ($m,8,n$) &--- "
      "{\\it почти} абсолютное преимущество $m$ над $n$, \\\\ ($m,9,n$) &--- абсолютное "
      "преимущество $m$ над $n$. \\end{tabular}\\\\");
  // The normalisation and the measure the keys take.
  TexWriteLn(
      "Найти {\\it меру несогласованности} $\\Delta$ парных сравнений эксперта. Здесь $\\mu_Y$ --- "
      "собственный вектор матрицы сравнений при ее наибольшем собственном числе $\\lambda_{\\max}$, "
      "сумма компонент которого равна 1, и $\\Delta=\\lambda_{\\max}-n$, $n$ --- число "
      "элементов $X$. \\\\ \\noindent");
}

void AI17Variant() {
  const int n = ElementCount(Level);
  const RealMatrix4 a = SaatyMatrix(VariantParam1, VariantParam2, VariantParam3, Level);
  SaatyResult r = SaatyWeights(a, n);
  if (Level == 1) r.delta = 0;

  // As wide as the frame of a problem set's variant (1.2 x 175pt): a wider
  // box would stick out of it.
  TexWrite("\\parbox[t][24mm]{210pt}{");
  TexTextNumLn("$(b,", ",a)$, ", a[2][1]);
  TexTextNumLn("$(c,", ",a)$, ", a[3][1]);
  TexTextNumLn("$(c,", ",b)$,\\\\ ", a[3][2]);
  if (n == 4) {
    TexTextNumLn("$(d,", ",a)$, ", a[4][1]);
    TexTextNumLn("$(d,", ",b)$, ", a[4][2]);
    TexTextNumLn("$(d,", ",c)$. ", a[4][3]);
  }

  // Level 1 too asks for the membership function: its weights are written
  // beside the zero inconsistency.
  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  for (double w : r.weights) row += " & " + Str(w, 6, 3) + "  ";
  TexWriteLnAns(row + "&" + Str(r.delta, 6, 3));
  TexWrite("}");
}

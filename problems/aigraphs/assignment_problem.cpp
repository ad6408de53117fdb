// Assignment problem ("Графы" tab, problem 9).
#include "problems/aigraphs/assignment_problem.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "figures/intmatrix.h"
#include "problems/mechmat/variant_params.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

BinaryDigits DigitsOf(int x) {
  BinaryDigits d;
  ToBinaryDigits(static_cast<byte>(x), d);
  return d;
}

// x below m stays, anything else becomes 1.
int Wrap(int x, int m) { return x < m ? x : 1; }

// The least sum of one entry in every row and every column, and the first
// such choice of columns (row i takes column nodes[i - 1]) in lexicographic order.
struct Assignment {
  int cost = 1000;
  std::array<int, 5> nodes{};
};

Assignment LeastAssignment(const IntMatrix64& a, int n) {
  std::array<int, 5> columns{};
  std::iota(columns.begin(), columns.begin() + n, 1);
  Assignment best;
  do {
    int s = 0;
    for (int i = 1; i <= n; ++i) s += a[i][columns[static_cast<std::size_t>(i - 1)]];
    if (s < best.cost) best = {s, columns};
  } while (std::next_permutation(columns.begin(), columns.begin() + n));
  return best;
}

}  // namespace

void BuildAssignmentCosts(IntMatrix64& a) {
  const int n = MatrixOrder;
  // q[1..7] are P1..P7 (P7 taken as a byte); q[8] = P1 + 1.
  const ParamArray p = CurrentParamArray();
  const int q[9] = {0, p[1], p[2], p[3], p[4], p[5], p[6], p[7] & 0xFF, (p[1] + 1) & 0xFF};
  const BinaryDigits d2 = DigitsOf(VariantParam1 + VariantParam3);
  const BinaryDigits d3 = DigitsOf(VariantParam5 + VariantParam6);
  // Each pass adds to the mirror entry too; a later pass that reaches that
  // entry first overwrites it, so only the additions on and above the
  // diagonal last.
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const BinaryDigits d1 = DigitsOf(i + j + VariantParam2 + VariantParam4);
      a[i][j] = 2 * d1[Wrap(i, n)] * (Wrap(j, 3) - 1) + q[i] + 1;
      a[i][j] += d2[Wrap(i, n)] + q[j] + i + 1;
      a[j][i] += d3[Wrap(i, n)] + q[j] + i;
    }
  }
  const int shift = d3[2] + 1;
  const BinaryDigits d4 = DigitsOf(VariantParam2 + 1 + VariantParam5);
  const int row = 2 * d4[2] + d4[1] + 1;
  const int column = std::min(row, n - shift);
  const int equal = d4[3] + d4[4] + 3;
  for (int k = 1; k <= n; ++k) {
    a[k][column] = equal;
    a[k][column + shift] = equal;
  }
  // Row 4 of an order-3 matrix lies outside what is printed and solved.
  for (int k = 1; k <= n; ++k) a[row][k] = equal;
  a[row][column] = equal + 1 + 2 * d4[5];
}

void Graphs09Head() {
  VariantBoxWidth = 120;
  OpenAnswerTable(3);
  TexWriteLnAns(R"(\No & Стоимость & Узлы приводов $1, 2, \dots$ \\\hline)");
  TexWrite(
      R"( Энергозатраты привода  $i$  в узле $j$ робота определяются  коэффициентом $a_{ij}$. Найти одно из оптимальных распределений приводов и суммарную потребляемую энергию.\\\noindent)");
}

void Graphs09Variant() {
  const int n = Level == 1 ? 3 : Level == 2 ? 4 : 5;
  MatrixOrder = static_cast<byte>(n);
  IntMatrix64 a;
  ClearMatrix(a, 5);
  BuildAssignmentCosts(a);
  const Assignment best = LeastAssignment(a, n);

  TexWrite("\\vskip2mm $A = $ ");
  WriteIntMatrix(MatrixMeaning::Matrix, 1, n, a);
  // One optimal distribution: the node of each drive in turn.
  std::string nodes;
  for (int i = 0; i < n; ++i) nodes += (i ? ", " : "") + std::to_string(best.nodes[static_cast<std::size_t>(i)]);
  TexTextNum2LnAns("", "&", "", FirstVariantNo + VariantIndex - 1, best.cost);
  TexWriteAns("& " + nodes);
}

// Transitive closure of a relation ("Дискр. матем." tab, problem 1).
#include "problems/algebra/transitive_closure.h"

#include "shell/bounded.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

namespace {

using Relation = CheckedArray2<int, 1, 4, 1, 4>;

constexpr int kAttempts = 15;

/// Value a in 1..16 to its cell: row a mod 4 (0 is row 1), column a div 4 + 1
/// (5 is column 4); row 4 is never reached.
void SetRelationPair(Relation& m, int a) {
  int row = a % 4;
  if (row == 0) row = 1;
  int column = a / 4 + 1;
  if (column == 5) column = 4;
  m[row][column] = 1;
}

/// Triples (i, k, j) with i R k, k R j and not i R j.
int CountMissingTransitivePairs(const Relation& m) {
  int missing = 0;
  for (int i = 1; i <= 4; ++i)
    for (int k = 1; k <= 4; ++k)
      for (int j = 1; j <= 4; ++j)
        if (m[i][k] == 1 && m[k][j] == 1 && m[i][j] == 0) ++missing;
  return missing;
}

Relation BuildRelation() {
  Relation m;
  for (int attempt = 1;; ++attempt) {
    m = Relation();
    for (int a : {int{VariantParam1}, int{VariantParam2}, int{VariantParam3}, int{VariantParam4},
                  int{VariantParam5}, int{VariantParam6}, VariantParam7 & 0xFF}) {
      SetRelationPair(m, a);
    }
    int offDiagonal = 0;
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j)
        if (i != j) offDiagonal += m[i][j];
    if (offDiagonal < 4) {
      // A row with nothing off the diagonal gets one filler cell; it may land
      // on the diagonal, and it is the only way row 4 gets a 1.
      const int filler = VariantParam3 > 4 ? 4 : VariantParam3;
      for (int i = 1; i <= 4; ++i) {
        int sum = 0;
        for (int j = 1; j <= 4; ++j)
          if (j != i) sum += m[i][j];
        if (sum == 0) m[i][filler] = 1;
      }
    }
    if (CountMissingTransitivePairs(m) != 0 || attempt == kAttempts) return m;
    VariantParam1 = static_cast<byte>(VariantParam1 >= 16 ? 1 : VariantParam1 + 1);
  }
}

/// W := M·M (Boolean product).
Relation SquareRelation(const Relation& m) {
  Relation w;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      for (int k = 1; k <= 4; ++k)
        if (m[i][k] == 1 && m[k][j] == 1) w[i][j] = 1;
  return w;
}

/// W := W or M, entrywise.
void OrRelationInto(Relation& w, const Relation& m) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      if (m[i][j] == 1) w[i][j] = 1;
}

void WriteRelationMatrixAns(const Relation& m) {
  // A matrix of the relation, in matrix brackets: no determinant is meant.
  TexWriteAns("$\\left[\\begin{array}{cccc}");
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 3; ++j) TexTextNumAns("", " & ", m[i][j]);
    TexTextNumAns("", " \\\\ ", m[i][4]);
  }
  TexWriteAns("\\end{array}\\right]$ ");
}

void WriteClosureAnswer(Relation m) {
  TexTextNumAns("\\parbox{150pt}{\\hfill{\\bf ", ")} ", FirstVariantNo + VariantIndex - 1);
  // Cells only turn from 0 to 1, so at most 16 rounds.
  Relation w;
  for (;;) {
    w = SquareRelation(m);
    OrRelationInto(w, m);
    bool changed = false;
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j)
        if (w[i][j] != m[i][j]) changed = true;
    if (!changed) break;
    m = w;
  }
  WriteRelationMatrixAns(w);
  TexWriteAns("\\rule{0pt}{40pt}} ");
}

}  // namespace

void Discrete01Head() {
  VariantBoxWidth = 125;
  TexWriteLn(" Найти транзитивное замыкание отношения, заданного матрицей.\\\\\\noindent");
}

void Discrete01Variant() {
  const Relation m = BuildRelation();
  TexWriteLn("$\\left[\\begin{array}{cccc}");
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 3; ++j) TexTextNum("", " & ", m[i][j]);
    TexTextNum("", " \\\\ ", m[i][4]);
  }
  TexWriteLn("\\end{array}\\right]$\\vskip3mm");
  WriteClosureAnswer(m);
}

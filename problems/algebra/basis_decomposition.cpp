// Decomposition of a vector in a basis ("Алгебра, геометрия" tab, problem 23).
#include "problems/algebra/basis_decomposition.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

/// Row r of t += k row s, over all four columns; rows counted from 1.
void AddRowMultiple(BasisDecomposition& d, int r, int s, int k) {
  for (int j = 0; j < 4; ++j) d.t[r - 1][j] += k * d.t[s - 1][j];
}

}  // namespace

BasisDecomposition BuildBasisDecomposition(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  BasisDecomposition d;
  d.c[0] = p1 - 2, d.c[1] = p2 - 2, d.c[2] = p3 - 2;
  if (d.c[0] == 0 && d.c[1] == 0 && d.c[2] == 0) d.c[p6 - 1] = 1;
  for (int i = 0; i < 3; ++i) {
    d.t[i][i] = 1;
    d.t[i][3] = d.c[i];
  }
  // Each step keeps x = c1 e1 + c2 e2 + c3 e3 and the determinant 1.
  AddRowMultiple(d, 1, p7 + 1, p4);
  AddRowMultiple(d, 1, 3, -p5);
  AddRowMultiple(d, 2, 3, p6);
  AddRowMultiple(d, 3, 1, -p7);
  AddRowMultiple(d, 3, 2, 2);
  AddRowMultiple(d, 1, 3, -1);
  AddRowMultiple(d, 3, 2, p4);
  AddRowMultiple(d, 2, 1, p5);
  AddRowMultiple(d, 3, 1, -p7);
  return d;
}

void AlgGeom23Head() {
  VariantBoxWidth = 170;
  OpenAnswerTable(10);
  TexWriteLn(
      "Даны три вектора пространства $R^3$. Доказать, что эти векторы образуют базис в $R^3$, и "
      "найти координаты вектора $\\bar x$ в этом базисе.\\\\\\noindent ");
  CiteTextbookCExample(224, "пример 10.3");
  TexWriteLnAns("\\No\\ru & координаты $\\bar x$ \\\\\\hline");
}

void AlgGeom23Variant() {
  const BasisDecomposition d =
      BuildBasisDecomposition(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                              VariantParam5, VariantParam6, VariantParam7);
  for (int b = 0; b < 3; ++b) {
    TexTextNum4Ln("$\\bar e_", "=[", ",", ",", "],$ \\\\", b + 1, d.t[0][b], d.t[1][b], d.t[2][b]);
  }
  TexTextNum3Ln("$\\bar x=[", ",", ",", "]$", d.t[0][3], d.t[1][3], d.t[2][3]);
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "& " + std::to_string(d.c[0]) +
                "," + std::to_string(d.c[1]) + "," + std::to_string(d.c[2]));
}

// Cycles from the adjacency matrix ("Графы" tab, problem 17).
#include "problems/aigraphs/adjacency_cycles.h"

#include <string>

#include "figures/intmatrix.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "problems/aigraphs/tree_kit.h"
#include "shell/bounded.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// Diagonal a of the four grid cells joins T1[a] + P6 - 1 and T2[a] - P6 + 1:
// 1-5, 2-6, 4-8, 5-9 for P6 = 1, the other diagonals 2-4, 3-5, 5-7, 6-8 for 2.
const CheckedArray<int, 1, 4> kT1 = [] {
  CheckedArray<int, 1, 4> t;
  t[1] = 1, t[2] = 2, t[3] = 4, t[4] = 5;
  return t;
}();
const CheckedArray<int, 1, 4> kT2 = [] {
  CheckedArray<int, 1, 4> t;
  t[1] = 5, t[2] = 6, t[3] = 8, t[4] = 9;
  return t;
}();

}  // namespace

void Graphs17Head() {
  VariantBoxWidth = 120;
  TreeVertexCount = 9;
  BeginSbox("versiny");
  DrawGridTree(3, 3);
  EndSboxPic();
  TexWrite(R"( По заданной матрице смежности определить число циклов длины 3 и 4 в графе и )"
           R"(записать матрицу инцидентности. \\\noindent)");
  OpenAnswerTable(8);
  // The incidence matrix has a column an edge: the key lists the edges in
  // the order of its columns.
  TexWriteLnAns(R"(\No & $C_3$ & $C_4$ & Ребра (столбцы матрицы инцидентности) \\\hline)");
}

void Graphs17Variant() {
  TreeBaseFlag = 1;
  TreeLevels = TreeLevels2 = 3;
  TreeVertexCount = 9;
  // All of it: the tree starts from a copy, and nothing of an earlier graph
  // may ride along beyond the nine vertices.
  ClearMatrix(WorkMatrixA, 64);
  for (int i = 1; i <= VariantParam7; ++i) {
    int a = VariantParam2 + i - 1;
    if (a > 4) a -= 4;
    const int u = kT1[a] + VariantParam6 - 1, v = kT2[a] - VariantParam6 + 1;
    WorkMatrixA[u][v] = 1;
    WorkMatrixA[v][u] = 1;
  }
  MakeRandomTree(0, 3, 3);
  WriteIntMatrix(MatrixMeaning::Matrix, 2, 9, GraphMatrix);

  // From the powers of A: a triangle is 6 closed walks of length 3; a
  // 4-cycle is 8 of length 4, the rest of those being the walks along one or
  // two edges, 2 sum d^2 - 2m of them (degrees d, m edges).
  IntMatrix64 square, cube, fourth;
  MatrixProduct(GraphMatrix, GraphMatrix, 9, square);
  MatrixProduct(square, GraphMatrix, 9, cube);
  MatrixProduct(cube, GraphMatrix, 9, fourth);
  int trace3 = 0, trace4 = 0, squares = 0, edges = 0;
  for (int i = 1; i <= 9; ++i) {
    trace3 += cube[i][i];
    trace4 += fourth[i][i];
    squares += square[i][i] * square[i][i];  // (A^2)_ii is the degree
    edges += square[i][i];
  }
  edges /= 2;
  TexTextNum3Ans(" ", " & ", " & ", " & ", PrintedVariantNo(), trace3 / 6,
                 (trace4 - 2 * squares + 2 * edges) / 8);
  std::string list;
  for (int u = 1; u <= 9; ++u) {
    for (int v = u + 1; v <= 9; ++v) {
      if (GraphMatrix[u][v] == 1)
        list += (list.empty() ? "" : ", ") + std::to_string(u) + "-" + std::to_string(v);
    }
  }
  TexWriteAns(list);
}

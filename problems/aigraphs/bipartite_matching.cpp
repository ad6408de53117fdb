// Matchings in a bipartite graph ("Графы" tab, problem 14).
#include "problems/aigraphs/bipartite_matching.h"

#include <algorithm>

#include "figures/bars.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/mechmat/variant_params.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

int MatchingSide = 3;
int MatchingNetworkSize = 8;

int RowSum(const IntMatrix64& b, int k, int m) {
  int s = 0;
  for (int j = 1; j <= m; ++j) s += b[k][j];
  return s;
}

int ColumnSum(const IntMatrix64& b, int k, int m) {
  int s = 0;
  for (int i = 1; i <= m; ++i) s += b[i][k];
  return s;
}

}  // namespace

void BuildBipartiteGraph(IntMatrix64& b) {
  const int m = MatchingSide;
  const ParamArray params = CurrentParamArray();
  int r[7], c[7];
  for (int k = 1; k <= 6; ++k) {
    r[k] = GridRow(params[static_cast<std::size_t>(k)] - 1, 6);
    c[k] = GridColumn(params[static_cast<std::size_t>(k)] - 1, 6);
  }
  // The whole work area starts clean: cells past the m x m block, which
  // the steps below may set, are part of the walk of the last step and must
  // not carry what an earlier variant left there.
  IntMatrix64 work;
  ClearMatrix(work, 64);
  for (int k = 1; k <= m; ++k) work[r[k]][c[k]] = 1;
  for (int k = 1; k <= m - 1; ++k) {
    work[k][k] = 1;
    work[k][k + 1] = 1;
  }
  for (int k = 1; k <= VariantParam1 / 10 + 1; ++k) work[k + 1][k] = 1;
  for (int k = 1; k <= m; ++k) {
    if (RowSum(work, k, m) == 0) work[k][k] = 1;
  }
  for (int k = 1; k <= m; ++k) {
    if (ColumnSum(work, k, m) == 0) work[k + 1 > m ? 1 : k + 1][k] = 1;
  }
  int ones = 0;
  for (int i = 1; i <= m; ++i) ones += RowSum(work, i, m);
  if (ones < 11) {
    // Down the column from (c6 div 2 + 1, r6 div 2 + 1), on to the top of
    // the next one; the first four zeros become edges (those past column m
    // fall outside the graph).
    int row = c[6] / 2 + 1, column = r[6] / 2 + 1, set = 0;
    while (set < 4) {
      if (work[row][column] == 0) {
        work[row][column] = 1;
        ++set;
      }
      if (++row > m) {
        row = 1;
        ++column;
      }
    }
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= m; ++j) b[i][j] = work[i][j];
  }
}

void Graphs14Head() {
  MatchingSide = std::min(Level + 2, 6);
  MatchingNetworkSize = 2 * MatchingSide + 2;
  const int m = MatchingSide;
  for (int i = 1; i <= m; ++i) {
    PointX[i] = 0;
    PointY[i] = 12 * (m - i + 1);
    PointX[m + i] = 40;
    PointY[m + i] = 12 * (m - i + 1);
  }
  VariantBoxWidth = 125;
  BeginSbox("versins");
  for (int k = 1; k <= 2 * m; ++k) DrawJoint(k);
  EndSboxPic();
  TexWrite(
      R"( Найти наибольшее паросочетание в двудольном графе. Определить число $P$ {\it совершенных} паросочетаний.\\\noindent)");
}

void Graphs14Variant() {
  const int m = MatchingSide, n = MatchingNetworkSize;
  ClearMatrix(GraphMatrix, m);
  BuildBipartiteGraph(GraphMatrix);
  // Source 1, left vertex i as i + 1, right vertex j as m + j + 1, sink n;
  // every capacity 1, so a maximum flow picks a largest matching.
  IntMatrix64 cap, flow;
  ClearMatrix(cap, n);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= m; ++j) cap[i + 1][m + j + 1] = GraphMatrix[i][j];
  }
  for (int k = 1; k <= m; ++k) {
    cap[1][k + 1] = 1;
    cap[m + k + 1][n] = 1;
  }
  FindPathsInGraph(n, cap, cap, flow);
  DetPermFlag = 0;
  const int perfect = Determinant(GraphMatrix, m);

  BeginPicture(100, 80, -10, 0);
  PutBox("versins", 0, 0);
  SetLineWidth(8);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= m; ++j) {
      TexWrite(i == j ? "\\Red{" : i > j ? "\\Blue{" : "\\Black{");
      if (GraphMatrix[i][j] == 1) DrawBarBetweenHinges(i, m + j);
      TexWrite("}");
    }
  }
  SetLineWidth(1);
  EndPicture();

  TexTextNumAns(R"(\noindent\parbox[t]{110pt}{\hfill \bf )", ") ",
                FirstVariantNo + VariantIndex - 1);
  TexTextNumAns("$P=", R"($\\ )", perfect);
  BeginPictureAns(100, 80, -70, 0);
  PutBoxAns("versins", 0, 0);
  SetLineWidthAns(8);
  for (int i = 2; i <= n - 1; ++i) {
    for (int j = 2; j <= n - 1; ++j) {
      if (flow[i][j] == 1) DrawBarBetweenHingesAns(i - 1, j - 1);
    }
  }
  SetLineWidthAns(1);
  EndPictureAns();
  TexWriteAns("}  ");
}

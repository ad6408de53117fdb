// Prüfer code of a tree and its decoding ("Графы" tab, problems 7 and 8).
#include "problems/aigraphs/pruefer_code.h"

#include <string>
#include <vector>

#include "figures/intmatrix.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "problems/aigraphs/tree_kit.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

void RequireKind(int kind) {
  if (kind != 1 && kind != 2) {
    throw RunError("Задача о коде Прюфера не знает вида " + std::to_string(kind));
  }
}

// 3 x 3 at level 1 and at levels 4 and above, 4 x 4 at level 2, 5 x 5 at 3.
int GridSize() { return Level == 2 ? 4 : Level == 3 ? 5 : 3; }

int Degree(const IntMatrix64& m, int v, int n) {
  int d = 0;
  for (int j = 1; j <= n; ++j) d += m[v][j];
  return d;
}

// Renumbers the tree of n vertices so that vertex 1 is a leaf (trying old
// vertices 1, 2, 3, ... in turn), then deletes it: vertices 2..n become 1..n-1.
void DropLeafVertexOne(int n) {
  for (int c = 2; Degree(GraphMatrix, 1, n) != 1; ++c) {
    if (c > n) throw RunError("В дереве нет листа");
    SwapVertices(GraphMatrix, 1, c);
  }
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = 1; j <= n - 1; ++j) GraphMatrix[i][j] = GraphMatrix[i + 1][j + 1];
  }
}

}  // namespace

void PrueferCode(int n, int kind) {
  IntMatrix64 m = GraphMatrix;
  std::vector<int> code;
  for (int i = 1; i <= n - 2; ++i) {
    int leaf = 1;
    while (leaf <= n && Degree(m, leaf, n) != 1) ++leaf;
    if (leaf > n) throw RunError("Код Прюфера строится только для дерева");
    int u = 1;
    while (m[leaf][u] != 1) ++u;
    m[leaf][u] = 0;
    m[u][leaf] = 0;
    code.push_back(u);
  }
  // The 23 entries of a 5 x 5 tree are wider than the page: in the answer
  // table they wrap inside a box.
  const bool wrap = kind == 2 && code.size() > 14;
  if (wrap) TexWriteAns(R"(\parbox[t]{240pt}{)");
  for (std::size_t i = 0; i < code.size(); ++i) {
    const bool last = i + 1 == code.size();
    if (kind == 1) {
      TexTextNumLn(last ? "" : " ", last ? " " : ",", code[i]);
    } else if (kind == 2) {
      TexTextNumAns(last ? "" : " ", last ? " " : ",", code[i]);
    }
  }
  if (wrap) TexWriteAns("}");
}

void Graphs07Head(int kind) {
  RequireKind(kind);
  TreeBaseFlag = 0;  // trees start from an empty matrix
  VariantBoxWidth = 120;
  // Problem 7 shows a tree and asks for its code; problem 8 prints a code.
  TexWrite(kind == 1 ? std::string(
                           R"(По заданному коду Прюфера построить дерево, найти радиус $r$ и  )"
                           R"(диаметр $d$ графа, указать центр. Записать десятичную кодировку дерева с корнем в )"
                           R"(вершине 7)") +
                           kChildOrderText + R"(\\\noindent)"
                     : R"( Найти код Прюфера. \\\noindent)");
  OpenAnswerTable(6);
  TexWriteLnAns(kind == 1 ? R"(\No & $r$ & $d$& Центр & Кодировка(10) \\\hline)"
                          : R"(\No &  Код Прюфера \\\hline)");
}

void Graphs07Variant(int kind) {
  RequireKind(kind);
  if (!TicketMode) TexWriteLn("\\par");
  TreeLevels = TreeLevels2 = static_cast<byte>(GridSize());
  const int grid = TreeLevels * TreeLevels2;
  TreeVertexCount = static_cast<byte>(grid);
  if (kind == 2) {
    BeginPicture(100, 100, 0, 15);
    SetLineWidth(8);
    DrawGridTree(TreeLevels, TreeLevels2);
  }
  MakeRandomTree(kind == 2 ? 1 : 0, TreeLevels, TreeLevels2);
  if (kind == 2) {
    SetLineWidth(1);
    EndPicture();
  } else {
    TreeVertexCount = static_cast<byte>(grid - 1);
    DropLeafVertexOne(grid);
  }
  const int n = TreeVertexCount;
  TexTextNumAns("", " & ", PrintedVariantNo());
  PrueferCode(n, kind);
  TreeRadius = 1;
  TreeDiameter = 1;
  TreeDistanceAnswers(n);
  if (kind == 1) {
    TexTextNum2LnAns(" ", " & ", " & ", TreeRadius, TreeDiameter);
    for (int i = 1; i <= TreeCentreCount; ++i) {
      TexTextNumAns(" ", i < TreeCentreCount ? "," : " ", TreeCentre[i]);
    }
    TreeDecimalCode(n, 7);
  }
}

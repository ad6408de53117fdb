// Tree radius, decimal code and centroid ("Графы" tab, problems 5 and 13).
#include "problems/aigraphs/tree_radius_centroid.h"

#include <algorithm>
#include <string>
#include <vector>

#include "figures/intmatrix.h"
#include "figures/numstate.h"
#include "figures/primitives.h"
#include "problems/aigraphs/tree_kit.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

}  // namespace

void Graphs05Head() {
  VariantBoxWidth = 125;
  TreeBaseFlag = 0;  // every tree starts from an empty matrix
  TreeVertexCount = static_cast<byte>(TreeLevels * TreeLevels2);
  BeginSbox("versiny");
  DrawGridTree(TreeLevels, TreeLevels2);
  EndSboxPic();
  TexWrite(std::string(R"( Найти радиус $r$ и  диаметр $d$ графа, указать центр. Записать десятичную кодировку )"
                       R"(дерева с корнем в вершине 7)") +
           kChildOrderText + R"( Найти наименьший вес вершин дерева и его центроид. \\\noindent)");
  OpenAnswerTable(8);
  TexWriteLnAns(R"(\No & $r$ & $d$& Центр &  Код(10) & $\min\rho$ &  Центроид  \\\hline)");
}

void Graphs05Variant() {
  const int n = TreeLevels * TreeLevels2;
  TreeVertexCount = static_cast<byte>(n);
  TexWriteLn("\\par");
  // The grid's rows stand 100 / rows apart up to 100, its numbers just above;
  // the picture keeps its top and reaches below the lowest row's rings, since
  // in a ticket the variant's frame closes right under it.
  const double bottom = std::min(21.0, 100.0 / TreeLevels - 4);
  BeginPicture(100, 111 - bottom, 0, bottom);
  PutBox("versiny", 0, 0);
  SetLineWidth(8);
  MakeRandomTree(1, TreeLevels, TreeLevels2);
  SetLineWidth(1);
  EndPicture();

  TreeDistanceAnswers(n);
  TexTextNum3Ans("", " & ", " & ", " & ", PrintedVariantNo(), TreeRadius, TreeDiameter);
  for (int i = 1; i <= TreeCentreCount; ++i) {
    TexTextNumAns(" ", i < TreeCentreCount ? "," : " ", TreeCentre[i]);
  }
  TreeDecimalCode(n, 7);
  TexWrite("\\scriptsize ");

  // The weight of v is the size of the largest branch at v.
  const int m = CountEdges(n, GraphMatrix);
  std::vector<int> weight(static_cast<std::size_t>(n) + 1);
  int least = 200;
  for (int v = 1; v <= n; ++v) {
    weight[static_cast<std::size_t>(v)] = m - MinBranchWeight(GraphMatrix, v);
    if (weight[static_cast<std::size_t>(v)] < least) least = weight[static_cast<std::size_t>(v)];
  }
  TexTextNumAns(" & ", " & ", least);
  std::string centroid;
  for (int v = 1; v <= n; ++v) {
    if (weight[static_cast<std::size_t>(v)] == least) centroid += (centroid.empty() ? "" : ", ") + std::to_string(v);
  }
  TexWriteAns(centroid);
}

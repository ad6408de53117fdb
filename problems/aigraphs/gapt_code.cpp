// Gapt code of a rooted tree and its decoding ("Графы" tab, problems 15 and 16).
#include "problems/aigraphs/gapt_code.h"

#include <string>
#include <utility>
#include <vector>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "problems/mechmat/variant_params.h"
#include "problems/aigraphs/answer_pictures.h"
#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr char kTreeKeyHead[] = "\\No & Дерево";

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

void RequireKind(int kind) {
  if (kind != 1 && kind != 2) {
    throw RunError("Задача о коде Гапта не знает вида " + std::to_string(kind));
  }
}

// A rooted tree of height 3: the root's three children (level 1), a[i]
// children of level-1 vertex i (level 2), b[i][j] leaves below level-2
// vertex (i, j).
struct GaptTree {
  CheckedArray<int, 1, 3> a;
  std::vector<std::vector<int>> b{4};  // b[i][j - 1], i = 1..3
};

// Digits 1..3 (P1..P4) and 1..4 (P5..P7) of the parameters, two per
// parameter, give the children counts in reading order.
GaptTree BuildTree() {
  const ParamArray params = CurrentParamArray();
  CheckedArray<int, 1, 14> d;
  for (int k = 1; k <= 7; ++k) {
    const int c = k <= 4 ? 3 : 4;
    d[2 * k - 1] = GridRow(params[static_cast<std::size_t>(k)] - 1, c);
    d[2 * k] = GridColumn(params[static_cast<std::size_t>(k)] - 1, c);
  }
  GaptTree tree;
  int next = 4;
  for (int i = 1; i <= 3; ++i) tree.a[i] = d[i];
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= tree.a[i]; ++j) tree.b[static_cast<std::size_t>(i)].push_back(d[next++]);
  }
  return tree;
}

// Places the vertices (leaves 1..H, then level 2, level 1, the root last)
// as the figure shows them and returns the edges, parent first, in drawing
// order; root is the root's point.
std::vector<std::pair<int, int>> PlaceTree(const GaptTree& t, int& root) {
  int leaves = 0;
  for (int i = 1; i <= 3; ++i) {
    for (int count : t.b[static_cast<std::size_t>(i)]) leaves += count;
  }
  const int level2Count = t.a[1] + t.a[2] + t.a[3];
  root = leaves + level2Count + 4;
  for (int k = 1; k <= leaves; ++k) {
    PointX[k] = 125.0 * k / leaves;
    PointY[k] = 0;
  }
  std::vector<std::pair<int, int>> edges;
  // Each parent sits above the mean of its children.
  auto placeParent = [&edges](int parent, int first, int count, double height) {
    double sum = 0;
    for (int k = first; k < first + count; ++k) sum += PointX[k];
    PointX[parent] = sum / count;
    PointY[parent] = height;
    for (int k = first; k < first + count; ++k) edges.emplace_back(parent, k);
  };
  int leaf = 1, level2 = leaves + 1;
  for (int i = 1; i <= 3; ++i) {
    for (int count : t.b[static_cast<std::size_t>(i)]) {
      placeParent(level2++, leaf, count, 18);
      leaf += count;
    }
  }
  int child = leaves + 1;
  for (int i = 1; i <= 3; ++i) {
    placeParent(leaves + level2Count + i, child, t.a[i], 36);
    child += t.a[i];
  }
  placeParent(root, leaves + level2Count + 1, 3, 54);
  return edges;
}

void DrawTree(const GaptTree& t) {
  int root = 0;
  const std::vector<std::pair<int, int>> edges = PlaceTree(t, root);
  BeginPicture(100, 65, -10, 0);
  SetLineWidth(8);
  for (const auto& [parent, k] : edges) DrawBarBetweenHinges(parent, k);
  SetLineWidth(1);
  for (int k = 1; k <= root; ++k) DrawJoint(k);
  DrawCircleAtPoint(root, 4);
  EndPicture();
}

// The key of the decoding: the tree, root on top, in the answers.
void DrawTreeAns(const GaptTree& t) {
  int root = 0;
  const std::vector<std::pair<int, int>> edges = PlaceTree(t, root);
  BeginPictureAns(140, 65, -5, -3);
  SetLineWidthAns(5);
  for (const auto& [parent, k] : edges) DrawBarBetweenHingesAns(parent, k);
  for (int k = 1; k <= root; ++k) DrawDotAtPointAns(k);
  PutAtAns("{\\circle{5}}", PointX[root], PointY[root]);  // the root, as the statements mark it
  EndPictureAns();
}

}  // namespace

void Graphs15Head(int kind) {
  RequireKind(kind);
  VariantBoxWidth = 120;
  // The code is read in one order only; without it a student's list of the
  // same counts in another order would not match the key.
  const std::string order =
      "(числа потомков вершин по уровням снизу вверх, на каждом уровне слева направо)";
  TexWrite(kind == 1 ? " Найти код Гапта " + order + R"(. \\\noindent)"
                     : " По заданному коду Гапта " + order + R"( построить дерево. \\\noindent)");
  OpenAnswerTable(2);
  TexWriteAns(kind == 1 ? "\\No & Код Гапта" : kTreeKeyHead);
  EndAnswerRow();
}

void Graphs15Variant(int kind) {
  RequireKind(kind);
  const GaptTree t = BuildTree();
  if (kind == 1) {
    DrawTree(t);
    TexNumAns(PrintedVariantNo());
    TexWriteAns(" & ");
    for (int i = 1; i <= 3; ++i) {
      for (int count : t.b[static_cast<std::size_t>(i)]) TexTextNumAns("", ",", count);
    }
    for (int i = 1; i <= 3; ++i) TexTextNumAns("", ",", t.a[i]);
    TexTextNumAns(" ", " ", 3);
  } else {
    RestartPictureAnswerTable(kTreeKeyHead);
    BeginPictureAnswerRow(PrintedVariantNo());
    DrawTreeAns(t);
    EndPictureAnswerRow();
    for (int i = 1; i <= 3; ++i) {
      for (int count : t.b[static_cast<std::size_t>(i)]) TexTextNumLn("", ",", count);
    }
    for (int i = 1; i <= 3; ++i) TexTextNumLn("", ",", t.a[i]);
    TexTextNumLn(" ", " ", 3);
  }
}

// Number of unknowns of a multi-storey frame ("Механика материалов" tab, problem 14): both methods.
#include "problems/mechmat/frame_unknowns.h"

#include <algorithm>
#include <string>

#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Nodes per row and rows of nodes for VariantParam7 = 1..8.
constexpr int kFrameGridTable[9][2] = {{0, 0}, {6, 4}, {4, 3}, {3, 5}, {5, 3},
                                       {6, 3}, {3, 6}, {2, 6}, {6, 2}};

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

bool IsOuterColumnNode(const FrameGrid& g, int node) {
  return node % g.nx == 0 || node % g.nx == 1;
}

// Members meeting at a grid node above the ground: four inside, three on an
// outer column or in the top row, two at a top corner; a removed column
// takes one from each of its ends, a side link adds one.
int MemberCount(const FrameGrid& g, int node) {
  const bool top = node > (g.ny - 1) * g.nx;
  const bool outer = IsOuterColumnNode(g, node);
  int count = top ? (outer ? 2 : 3) : (outer ? 3 : 4);
  if (g.removed != 0 && (node == g.removed || node == g.removed + g.nx)) --count;
  if (node == g.left_link) ++count;
  if (node == g.right_link) ++count;
  return count;
}

bool IsHinge(const FrameGrid& g, int node) {
  return std::find(g.hinges.begin(), g.hinges.end(), node) != g.hinges.end();
}

// Whether the removed column stands in the top storey under a node that is
// no hinge: that node is then only a point of the continuous top beam.
bool BeamPointOverMissingColumn(const FrameGrid& g) {
  const int j = g.removed;
  const bool top_storey = (g.ny - 2) * g.nx + 1 < j && j < (g.ny - 1) * g.nx;
  return j != 0 && top_storey && !IsHinge(g, j + g.nx);
}

// The side links: a bar from the wall point, hatched wall behind it.
void AttachLeftWallLink(const FrameGrid& g) {
  const int wall = g.n + 1;
  DrawMemberByJointKinds(wall, g.left_link);
  SetLineWidth(1);
  PutHatchLR(-1, PointX[wall], PointY[wall] - 5, 10);
  SetLineWidth(7);
}

void AttachRightWallLink(const FrameGrid& g) {
  const int wall = g.n + 2;
  DrawMemberByJointKinds(wall, g.right_link);
  SetLineWidth(1);
  PutHatchLR(1, PointX[wall], PointY[wall] - 5, 10);
  SetLineWidth(7);
}

// Grid points, joint kinds and the drawing offsets of three nodes, fitted to
// the picture.
void PlaceGridPoints(const FrameGrid& g, const ParamArray& p) {
  ClearPoints(g.n + 2);
  for (int node = 1; node <= g.n; ++node) {
    PointX[node] = 15.0 * ((node - 1) % g.nx + 1);
    PointY[node] = 20.0 * ((node - 1) / g.nx);
  }
  for (int i = 1; i <= g.n + 2; ++i) JointKind[i] = 1;
  for (int node : g.hinges) JointKind[node] = 2;
  // The offsets only make the drawing less regular; the counts ignore them.
  // A height offset moves the whole row of its node, so that every beam
  // stays one straight line however the storeys differ in height; the
  // wall points follow their rows, and the links stay level.
  const auto raise_row = [&g](int node, int dy) {
    if (node <= g.nx || node > g.n) return;
    const int first = (node - 1) / g.nx * g.nx + 1;
    for (int k = first; k < first + g.nx; ++k) PointY[k] += dy;
  };
  raise_row(p[6], p[1] - 1);
  raise_row(p[5], p[2] - 2);
  if (g.left_link != 0) PointX[g.n + 1] = 0, PointY[g.n + 1] = PointY[g.left_link];
  if (g.right_link != 0) {
    PointX[g.n + 2] = PointX[g.right_link] + 15;
    PointY[g.n + 2] = PointY[g.right_link];
  }
  if (p[4] > g.nx) PointX[p[4]] += p[3] - 3;
  PictureWidth = 100;
  PictureHeight = 70;
  FitPointsToPicture2(g.n + 2);
}

void DrawFrameGrid(const FrameGrid& g) {
  BeginPicture(100, 90, -30, -12);
  for (int node : g.hinges) DrawJoint(node);
  PutHatchUD(-1, PointX[1] - 5, PointY[1], 15 * (g.nx - 1) * DimScale + 10);
  SetLineWidth(7);
  for (const auto& [a, b] : g.members) {
    if (a == g.n + 1) {
      AttachLeftWallLink(g);
    } else if (a == g.n + 2) {
      AttachRightWallLink(g);
    } else {
      DrawMemberByJointKinds(a, b);
    }
  }
  SetLineWidth(1);
  EndPicture();
}

}  // namespace

FrameGrid FrameGridFromParams(const ParamArray& p) {
  FrameGrid g;
  g.nx = kFrameGridTable[p[7]][0];
  g.ny = kFrameGridTable[p[7]][1];
  g.n = g.nx * g.ny;
  for (int node : {g.nx + p[4] / 2 + 1, g.nx + p[5] / 2 + 1, g.nx + p[6] / 2 + 1,
                   g.nx + p[7] + 10}) {
    // A number beyond the grid names no node.
    if (node <= g.n && !IsHinge(g, node)) g.hinges.push_back(node);
  }
  std::sort(g.hinges.begin(), g.hinges.end());

  const int lower_nodes = (g.ny - 1) * g.nx;
  int j = p[4] / 2 + 1;
  while (j <= lower_nodes && IsOuterColumnNode(g, j)) ++j;
  g.removed = j <= lower_nodes ? j : 0;

  const int left_storey = p[4] / 4, right_storey = p[5] / 4 + 1;
  if (left_storey >= 1 && left_storey <= g.ny - 1) g.left_link = left_storey * g.nx + 1;
  if (right_storey <= g.ny - 1) g.right_link = (right_storey + 1) * g.nx;
  ByteSet storeys;
  for (int s : {left_storey, right_storey}) {
    if (s < g.ny) storeys.set(static_cast<std::size_t>(s));
  }
  g.braced = CountSetMembers(storeys);

  for (int storey = 1; storey <= g.ny - 1; ++storey) {
    for (int c = 1; c <= g.nx; ++c) {
      const int k = (storey - 1) * g.nx + c;
      if (k != g.removed) g.members.emplace_back(k, k + g.nx);
    }
    for (int c = 1; c < g.nx; ++c) {
      const int k = storey * g.nx + c;
      g.members.emplace_back(k, k + 1);
    }
  }
  if (g.left_link != 0) g.members.emplace_back(g.n + 1, g.left_link);
  if (g.right_link != 0) g.members.emplace_back(g.n + 2, g.right_link);
  return g;
}

FrameUnknowns CountFrameUnknowns(const FrameGrid& g) {
  FrameUnknowns u;
  const int nx = g.nx, ny = g.ny, j = g.removed;
  const int h = static_cast<int>(g.hinges.size());
  const int links = (g.left_link != 0) + (g.right_link != 0);
  u.linear = ny - 1 - g.braced;
  u.rotations = (ny - 1) * nx - h;
  u.force = 3 * (nx - 1) * (ny - 1) + 3 * links;
  if (j != 0) {
    // A missing column lets the node above it move vertically; in the top
    // storey the node above is only a point of the continuous top beam,
    // unless it is a hinge: then the beam breaks there, the hinge moves
    // vertically and has no rotation to lose twice.
    const bool top_storey = (ny - 2) * nx + 1 < j && j < (ny - 1) * nx;
    if (j < (ny - 2) * nx + 1 || (top_storey && IsHinge(g, j + nx))) ++u.linear;
    if (BeamPointOverMissingColumn(g)) --u.rotations;
    u.force -= 3;
  }
  for (int node : g.hinges) u.force -= MemberCount(g, node) - 1;
  u.total = u.linear + u.rotations;
  return u;
}

void MechMat14Head() {
  VariantBoxWidth = 200;
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(6);
  TexWriteLnAns(
      R"(\No &\multicolumn{3}{|c|}{Метод перемещений}&Метод сил\\\cline{2-4} & \mc{$ N_{\scriptstyle\mbox{лин}}$}& \mc{$N_{\scriptstyle\mbox{узл} }$}&\mc{$N_\varepsilon$}& \mc{$ N_F$}\\\hline )");
  TexWriteLn(
      R"( Определить число неизвестных в раме при расчете по методу сил и по методу перемещений. \vskip2mm\noindent)");
}

void MechMat14Variant() {
  const ParamArray p = CurrentParamArray();
  const FrameGrid g = FrameGridFromParams(p);
  PlaceGridPoints(g, p);
  DrawFrameGrid(g);
  const FrameUnknowns u = CountFrameUnknowns(g);
  TexWriteLnAns(std::to_string(PrintedVariantNo()) + "&" + std::to_string(u.linear) + "&" +
                std::to_string(u.rotations) + "&" + std::to_string(u.total) + "&" +
                std::to_string(u.force));
}

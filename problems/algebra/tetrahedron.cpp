// Tetrahedron: volume, face area and height ("Алгебра, геометрия" tab, problem 16).
#include "problems/algebra/tetrahedron.h"

#include <cstdlib>
#include <string>

#include "figures/intmatrix.h"
#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr const char kLetters[] = "ABCD";

std::string Letter(int p) { return std::string(1, kLetters[p - 1]); }

/// Half the length of (P_j - P_i) x (P_k - P_i).
double FaceArea3D(int i, int j, int k) { return TableCrossNorm(i, j, k, i) / 2; }

}  // namespace

// The vertices go into the shared PointCoords3D, from which AlgGeom16Variant later prints them.
// q1, q2 and q3 shift the four points alike, so they change the printed coordinates but not the
// volume, face or height.
Tetrahedron BuildTetrahedron(int p1, int p2, int p3, int p5, int p6, int p7) {
  const SplitParams s = SplitVariantParams(p1, p2, p3, 1);
  const int points[4][3] = {
      {s.q1, s.q2, s.q3},
      {s.q1 + 5 + p6, s.q2 + s.m2, s.q3 - p7},
      {s.q1 - p5 - p6, s.q2 - s.m1 - 2, s.q3 + p6},
      {s.q1 - p5, s.q2 - s.m1, s.q3 + 10},
  };
  for (int p = 1; p <= 4; ++p) {
    // The table is indexed [coordinate][point], both from 1. It has to be filled before FaceArea3D
    // is called, since that gets point numbers only.
    for (int c = 1; c <= 3; ++c) PointCoords3D[c][p] = points[p - 1][c - 1];
  }

  // The columns A - D, B - D, C - D.
  IntMatrix3 m;
  for (int c = 1; c <= 3; ++c) {
    for (int p = 1; p <= 3; ++p) m[c][p] = PointCoords3D[c][p] - PointCoords3D[c][4];
  }
  Tetrahedron t;
  t.vertex = s.m1;
  // With m1 = m2 = p5 = p6 = p7 = 1 the columns are (1, 1, -10), (7, 2, -11) and (-1, -2, -9), the
  // determinant is 154 and the volume 25.667.
  t.volume = std::abs(Determinant3(m)) / 6.0;
  // The face opposite the named vertex: the other three in order.
  int face[3], n = 0;
  // The vertex has to be in 1..4, so that one p drops out and the rest fit the three slots of
  // face; vertex 2 leaves 1, 3, 4.
  for (int p = 1; p <= 4; ++p) {
    if (p != t.vertex) face[n++] = p;
  }
  t.face = FaceArea3D(face[0], face[1], face[2]);
  // Solves V = S * h / 3 for h, so the volume and the face have to be set first.
  t.height = 3 * t.volume / t.face;
  return t;
}

void AlgGeom16Head() {
  VariantBoxWidth = 125;
  OpenAnswerTable(4);
  // On exam tickets each variant states the problem with its own vertex.
  if (!TicketMode) {
    TexWrite(
        "Заданы координаты вершин тетраэдра. Определить его объем и высоту, опущенную из "
        "вершины $V$.");
  }
  TexWriteLnAns("   & $V$ &$S$&$h$");
  WriteSmallNote(
      "\\vskip2mm {\\small В ответе дан объем тетраэдра, площадь грани, на которую опущена "
      "высота, и высота.}");
  EndRowCiteTextbookC(18);
}

void AlgGeom16Variant() {
  const Tetrahedron t = BuildTetrahedron(VariantParam1, VariantParam2, VariantParam3, VariantParam5,
                                         VariantParam6, VariantParam7);
  if (TicketMode) {
    TexWriteLn(
        "Заданы координаты вершин тетраэдра. Определить его объем и высоту, опущенную из "
        "вершины $" +
        Letter(t.vertex) + "$.\\\\");
  }
  TexWriteLn("\\arraycolsep=4pt \\ \\ \\ ");
  for (int p = 1; p <= 4; ++p) {
    TexTextNum3Ln("$" + Letter(p) + "(", ",", ",", "", PointCoords3D[1][p], PointCoords3D[2][p],
                  PointCoords3D[3][p]);
    TexWrite(p < 4 ? "),$ \\ " : ").$ \\ ");
    // Outside tickets the line breaks after B, which sets the points two to a line.
    if (p == 2 && !TicketMode) TexWrite("\\\\ ");
  }
  WriteSmallNote("\\\\ \\ \\ \\ $V=" + Letter(t.vertex) + "$");
  TexWrite("\\par");
  // The cells follow the header of AlgGeom16Head: number, volume, face, height.
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(t.volume, 7, 3) + "&" +
              Str(t.face, 7, 3) + "&" + Str(t.height, 7, 3));
}

// Tetrahedron: the worked variant, the named vertex, every tuple's volume,
// face and height by other formulas, and the statement on exam tickets.
#include "problems/algebra/tetrahedron.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class TetrahedronTest : public AlgGeomTest {};

TEST_F(TetrahedronTest, WorkedVariant) {
  const AlgWritten w = Variant(16, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\arraycolsep=4pt \\ \\ \\ \n"
      "$A(1,1,1\n),$ \\ $B(7,3,0\n),$ \\ \\\\ $C(-1,-3,2\n),$ \\ $D(0,-1,11\n).$ \\ "
      "{\\small\\\\ \\ \\ \\ $V=B$}\n\\par",
      w.main);
  EXPECT_EQ(w.ans, " 1& 31.667& 21.243&  4.472");
}

// The named vertex is m1 = P1 mod 4 + 1; the face is the other three.
TEST(Tetrahedron, NamedVertexByFirstParameter) {
  for (int p1 = 1; p1 <= 20; ++p1) {
    EXPECT_EQ(BuildTetrahedron(p1, 1, 1, 1, 1, 1).vertex, p1 % 4 + 1) << p1;
  }
  EXPECT_EQ(BuildTetrahedron(4, 1, 1, 1, 1, 1).vertex, 1);   // A, face BCD
  EXPECT_EQ(BuildTetrahedron(19, 1, 1, 1, 1, 1).vertex, 4);  // D, face ABC
}

// Every tuple (P4 is not read): the volume is the triple product of the
// edges from A over 6, the face the half cross product of two of its edges,
// and the height the distance from the vertex to the face's plane.
TEST(Tetrahedron, EveryTupleByTripleProductAndPlaneDistance) {
  int flat = 0;
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 = 1; p2 <= 20; ++p2)
      for (int p3 = 1; p3 <= 15; ++p3)
        for (int p5 = 1; p5 <= 3; ++p5)
          for (int p6 = 1; p6 <= 3; ++p6)
            for (int p7 = 1; p7 <= 3; ++p7) {
              const Tetrahedron t = BuildTetrahedron(p1, p2, p3, p5, p6, p7);
              Vec3 v[5];
              for (int p = 1; p <= 4; ++p)
                v[p] = {PointCoords3D[1][p], PointCoords3D[2][p], PointCoords3D[3][p]};
              const std::int64_t six =
                  std::llabs(Dot(Minus(v[2], v[1]), Cross(Minus(v[3], v[1]), Minus(v[4], v[1]))));
              int face[3], n = 0;
              for (int p = 1; p <= 4; ++p) {
                if (p != t.vertex) face[n++] = p;
              }
              const Vec3 normal =
                  Cross(Minus(v[face[1]], v[face[0]]), Minus(v[face[2]], v[face[0]]));
              const double length = std::sqrt(static_cast<double>(Dot(normal, normal)));
              const double distance =
                  std::llabs(Dot(normal, Minus(v[t.vertex], v[face[0]]))) / length;
              flat += six == 0;
              const bool ok = std::fabs(t.volume - six / 6.0) < 1e-9 &&
                              std::fabs(t.face - length / 2) < 1e-9 &&
                              std::fabs(t.height - distance) < 1e-9;
              if (!ok) {
                ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p5 << " " << p6 << " "
                              << p7;
                return;
              }
            }
  EXPECT_EQ(flat, 0);
}

// On exam tickets the vertex is not printed beside the points, so each
// variant states the problem naming it; the head states nothing.
TEST_F(TetrahedronTest, TicketStatementNamesTheVertexOfTheAnswers) {
  TicketMode = true;
  const AlgWritten head = Head(16);
  EXPECT_EQ(head.main, "");
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n   & $V$ &$S$&$h$\n \\\\\\hline \n");
  const AlgWritten w = Variant(16, {1, 1, 1, 1, 1, 1, 1}, 3);
  EXPECT_TEXT_EQ(
      "Заданы координаты вершин тетраэдра. Определить его объем и высоту, опущенную из вершины "
      "$B$.\\\\\n"
      "\\arraycolsep=4pt \\ \\ \\ \n"
      "$A(1,1,1\n),$ \\ $B(7,3,0\n),$ \\ $C(-1,-3,2\n),$ \\ $D(0,-1,11\n).$ \\ \\par",
      w.main);
  EXPECT_EQ(w.ans, " 3& 31.667& 21.243&  4.472");
}

}  // namespace

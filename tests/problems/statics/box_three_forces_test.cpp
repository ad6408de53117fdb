// Problems 12 and 22 of the "Статика" tab: three forces on a box, reduced to
// the origin, and their moments about the axes.
#include "problems/statics/box_three_forces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::Vec3;

class BoxThreeForcesTest : public StaticsTest {};

Vec3 Sub(Vec3 p, Vec3 q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
Vec3 Cross(Vec3 p, Vec3 q) {
  return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}
double Dot(Vec3 p, Vec3 q) { return p.x * q.x + p.y * q.y + p.z * q.z; }
double Norm(Vec3 p) { return std::sqrt(Dot(p, p)); }
Vec3 Along(Vec3 from, Vec3 to, double f) {
  const Vec3 d = Sub(to, from);
  const double n = Norm(d);
  return {f * d.x / n, f * d.y / n, f * d.z / n};
}

// The forces as the statement describes them: each from its vertex towards
// the far end of its edge or diagonal.
struct Load {
  Vec3 at, f;
};
std::vector<Load> Forces(const StaticsParams& p) {
  const double a = 4 * p[2], b = 5 * p[2], c = 3 * p[2];
  const double f1 = p[1], f2 = f1 + p[2] / 2, f3 = f2 + p[3];
  const Vec3 v1[4] = {{0, b, 0}, {0, b, c}, {a, b, 0}, {a, b, c}};
  const Vec3 at1 = v1[p[1] - 1];
  Vec3 to1 = at1;
  if (p[3] == 1) to1.z = c - at1.z;
  if (p[3] == 2) to1.x = a - at1.x;
  if (p[3] == 3) to1.y = b - at1.y;
  const Vec3 at2 = p[2] == 1 ? Vec3{0, 0, c} : Vec3{a, 0, 0};
  Vec3 to2 = {a - at2.x, p[0] <= 2 ? b : 0, p[0] <= 2 ? at2.z : c - at2.z};
  const bool fromO = p[0] == 1 || p[0] == 4;
  const Vec3 at3 = fromO ? Vec3{0, 0, 0} : Vec3{0, 0, c};
  const Vec3 to3 = {a, b, c - at3.z};
  return {{at1, Along(at1, to1, f1)}, {at2, Along(at2, to2, f2)}, {at3, Along(at3, to3, f3)}};
}

TEST_F(BoxThreeForcesTest, WorkedRows) {
  StaticsHead(12);
  const std::vector<double> row12 = CellNumbers(StaticsVariant(12, {1, 1, 1, 1, 1, 1, 1}).ans);
  const std::vector<double> want12 = {1.756, 2.195, 1.849, 3.364, 2.657, 1.874,
                                      0.000, 3.252, 8.780, 2.610, -0.093, 0.701};
  ASSERT_EQ(row12.size(), want12.size());
  for (std::size_t i = 0; i < want12.size(); ++i) EXPECT_NEAR(row12[i], want12[i], 1e-9) << i;
  StaticsHead(22);
  const std::string ans22 = StaticsVariant(22, {3, 2, 2, 3, 1, 1, 1}).ans;
  const std::vector<double> row22 = CellNumbers(ans22);
  const std::vector<double> want22 = {12, 0, 0, 0, -14.4, 0, -25.456, 20.365, 0};
  ASSERT_EQ(row22.size(), want22.size());
  for (std::size_t i = 0; i < want22.size(); ++i) EXPECT_NEAR(row22[i], want22[i], 1e-9) << i;
  EXPECT_EQ(ans22.find("-0.000"), std::string::npos);
}

// Every parameter set: R and M_O summed as vectors, M_min = R.M_O/|R|, the
// central axis through the printed point (z = 0) with its moment along R, and
// each force's moments about the axes.
TEST_F(BoxThreeForcesTest, EveryParameterSetAgreesWithVectorSums) {
  for (int kind : {12, 22}) {
    StaticsHead(kind);
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 4; ++p2)
        for (int p3 = 1; p3 <= 2; ++p3)
          for (int p4 = 1; p4 <= 3; ++p4) {
            const StaticsParams p = {p1, p2, p3, p4, 1, 1, 1};
            SCOPED_TRACE(testing::Message() << kind << ": " << p1 << p2 << p3 << p4);
            const std::vector<double> cells = CellNumbers(StaticsVariant(kind, p).ans);
            const std::vector<Load> loads = Forces(p);
            if (kind == 22) {
              ASSERT_EQ(cells.size(), 9u);
              for (int k = 0; k < 3; ++k) {
                const Vec3 m = Cross(loads[k].at, loads[k].f);
                EXPECT_NEAR(cells[3 * k], m.x, 6e-4);
                EXPECT_NEAR(cells[3 * k + 1], m.y, 6e-4);
                EXPECT_NEAR(cells[3 * k + 2], m.z, 6e-4);
              }
              continue;
            }
            ASSERT_EQ(cells.size(), 12u);
            Vec3 r{}, m{};
            for (const Load& l : loads) {
              r = {r.x + l.f.x, r.y + l.f.y, r.z + l.f.z};
              const Vec3 ml = Cross(l.at, l.f);
              m = {m.x + ml.x, m.y + ml.y, m.z + ml.z};
            }
            const double want[9] = {r.x, r.y, r.z, Norm(r), m.x, m.y, m.z, Norm(m), Dot(r, m)};
            for (int i = 0; i < 9; ++i) EXPECT_NEAR(cells[i], want[i], 6e-4) << i;
            EXPECT_NEAR(cells[9], Dot(r, m) / Norm(r), 6e-4);
            // Moment about the printed point A = M_O - A x R must be parallel to R.
            const Vec3 pa = {cells[10], cells[11], 0};
            const Vec3 ma = Sub(m, Cross(pa, r));
            EXPECT_LT(Norm(Cross(ma, r)) / (Norm(r) * Norm(r)), 5e-3);
          }
  }
}

// Each force's letter reads as its own arrow's: nearer its arrow (tail to
// tip) than any other arrow by a point at least, and clear of the other
// arrows' heads by 2 (F1's letter from vertex 8 stood over F2's head, P 1 4
// 1 3). Read from the page over every placing of the forces.
TEST_F(BoxThreeForcesTest, LettersStandByTheirOwnArrows) {
  StaticsHead(22);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4) {
          SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3 << " " << p4);
          const std::string main = StaticsVariant(22, {p1, p2, p3, p4, 1, 1, 1}).main;
          // The forces' arrows come first, F1 to F3; the axes' are in the box.
          const std::vector<Drawn> vectors = OfKind(ReadPicture(main), Drawn::kVector);
          ASSERT_GE(vectors.size(), 3u);
          std::array<std::array<double, 4>, 3> arrows;
          for (int k = 0; k < 3; ++k) {
            const Drawn& v = vectors[k];
            const double run = v.dx == 0 ? 0 : v.len * (v.dx > 0 ? 1 : -1);
            const double rise = v.dx == 0 ? v.len * (v.dy > 0 ? 1 : -1) : run * v.dy / v.dx;
            arrows[k] = {v.x, v.y, v.x + run, v.y + rise};
          }
          for (int k = 0; k < 3; ++k) {
            const auto boxes = PutTextBoxes(main, R"(\\scriptsize \\\w+\{\$ ?\\vec F_)" + std::to_string(k + 1) + R"(\$\})");
            ASSERT_EQ(boxes.size(), 1u) << "F" << k + 1;
            const PlaceBox& b = boxes[0].second;
            const auto distance = [&](int i) {
              return SegmentBoxDistance(arrows[i][0], arrows[i][1], arrows[i][2], arrows[i][3], b);
            };
            for (int i = 0; i < 3; ++i) {
              if (i == k) continue;
              EXPECT_GT(distance(i), distance(k) + 1) << "F" << k + 1 << "'s letter by F" << i + 1;
              EXPECT_GT(SegmentBoxDistance(arrows[i][2], arrows[i][3], arrows[i][2], arrows[i][3], b), 2)
                  << "F" << k + 1 << "'s letter at F" << i + 1 << "'s head";
            }
          }
        }
}

}  // namespace

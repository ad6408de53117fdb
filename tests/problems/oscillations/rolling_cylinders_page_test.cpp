// Problem 4 read off the written page: the cylinders (rims and axles), the
// springs with the lines that tie their ends to a cylinder's vertical or to
// a wall, the floor, and the printed masses and stiffness. Each spring's end
// at height h on a cylinder of radius r that rolls without slipping moves
// h / r times the centre's travel, so the drawing alone gives the stiffness
// matrix; the key's coefficients, frequencies and equation are checked
// against it.
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

using statics_test::Drawn;

class RollingCylindersPageTest : public StateTest {};

struct Cylinder {
  double x, r;
};

// Where one end of a spring is held, as drawn: the gain (travel per unit of
// the cylinder's centre travel) on cylinder `body`, or the wall (body -1).
struct End {
  int body = -1;
  double gain = 0;
};

// The cylinders, left to right, each a rim about an axle's dot, standing on
// the floor y = 0.
std::vector<Cylinder> ReadCylinders(const std::string& box) {
  static const std::regex circle(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
  std::vector<Cylinder> rims;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), circle); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), d = std::stod((*it)[3]);
    if (d <= 1) continue;
    EXPECT_DOUBLE_EQ(y, d / 2) << "a cylinder off the floor";
    EXPECT_NE(box.find("\\put(" + (*it)[1].str() + "," + (*it)[2].str() + "){\\circle{ 1}}"),
              std::string::npos)
        << "a cylinder without its axle";
    rims.push_back({x, d / 2});
  }
  return rims;
}

// The end of a spring at (x, y): a level stroke from it to a cylinder's
// vertical within the rim, or a wall's hatching at x reaching up to y.
End ReadEnd(const std::string& box, const std::vector<statics_test::Stroke>& strokes,
            const std::vector<Cylinder>& cylinders, double x, double y) {
  for (const statics_test::Stroke& s : strokes) {
    if (std::abs(s.from.y - y) > 1e-9 || std::abs(s.to.y - y) > 1e-9) continue;
    const double other = std::abs(s.from.x - x) < 1e-9 ? s.to.x
                         : std::abs(s.to.x - x) < 1e-9 ? s.from.x
                                                       : NAN;
    for (std::size_t k = 0; k < cylinders.size(); ++k) {
      if (std::abs(other - cylinders[k].x) < 1e-9 && y >= 0 && y <= 2 * cylinders[k].r) {
        return {static_cast<int>(k), y / cylinders[k].r};
      }
    }
  }
  static const std::regex wall(R"(\\put\(([-0-9.]+),0\)\{\\strich[lr]\{([0-9.]+)\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), wall); it != std::sregex_iterator();
       ++it) {
    if (std::abs(std::stod((*it)[1]) - x) < 1e-9 && y <= 2 * std::stod((*it)[2])) return {};
  }
  ADD_FAILURE() << "a spring end at (" << x << "," << y << ") held by nothing";
  return {};
}

// The printed integer coefficients of "$k4\omega^4-k2\omega^2+k0=0$" (a
// coefficient 1 unwritten).
std::vector<double> EquationCoefficients(const std::string& cell) {
  static const std::regex eq(R"(\$(\d*)\\omega\^4-(\d*)\\omega\^2\+(\d+)=0\$)");
  std::smatch m;
  if (!std::regex_search(cell, m, eq)) return {};
  auto coef = [](const std::string& s) { return s.empty() ? 1.0 : std::stod(s); };
  return {coef(m[1]), coef(m[2]), coef(m[3])};
}

void ExpectCell(const std::string& cell, double value, const char* what) {
  SCOPED_TRACE(what);
  ExpectPrintedCell(cell, value, 0);
}

TEST_F(RollingCylindersPageTest, KeysAnswerTheDrawnSprings) {
  // c_xs's sign needs the coordinates' senses, which the figure does not draw.
  EXPECT_NE(OscHead(11, 4).main.find("линейные перемещения центров цилиндров вправо."),
            std::string::npos);
  TempDir dir;
  int twoSprings = 0, threeSprings = 0;
  for (int level : {1, 6}) {
    const FreshSet set = ReadFreshSet(11, 4, level, 14100u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      const std::string& box = set.boxes[v];
      const std::vector<std::string>& row = set.rows[v];
      SCOPED_TRACE(box);
      ASSERT_EQ(row.size(), 8u);
      const std::vector<Cylinder> cyl = ReadCylinders(box);
      ASSERT_EQ(cyl.size(), 2u);
      ASSERT_LT(cyl[0].x, cyl[1].x);
      const std::vector<Drawn> items = statics_test::ReadPicture(box);
      const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
      const double c = NumberAfter(box, "$c{=}");
      const double mass[2] = {NumberAfter(box, "$m_A{=}"), NumberAfter(box, "$m_B{=}")};

      // Every spring adds c g g^T, g its two ends' gains with opposite signs
      // (x and s to the right).
      double C[2][2] = {{0, 0}, {0, 0}};
      int springs = 0;
      for (const Drawn& d : items) {
        if (d.kind != Drawn::kBox || d.name != "pruzhi") continue;
        ++springs;
        const End left = ReadEnd(box, strokes, cyl, d.x, d.y);
        const End right = ReadEnd(box, strokes, cyl, d.x + 18, d.y);
        EXPECT_FALSE(left.body < 0 && right.body < 0) << "a spring from wall to wall";
        double g[2] = {0, 0};
        if (left.body >= 0) g[left.body] += left.gain;
        if (right.body >= 0) g[right.body] -= right.gain;
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) C[i][j] += c * g[i] * g[j];
      }
      (springs == 2 ? twoSprings : threeSprings) += 1;
      // A homogeneous cylinder rolling: (m/2 + m/4) v^2, so 3m/2 per unit.
      const double A[2] = {1.5 * mass[0], 1.5 * mass[1]};
      ExpectCell(row[0], A[0], "a_xx");
      ExpectCell(row[1], A[1], "a_ss");
      ExpectCell(row[2], C[0][0], "c_xx");
      ExpectCell(row[3], C[0][1], "c_xs");
      ExpectCell(row[4], C[1][1], "c_ss");
      // det(C - w^2 A) = A0 A1 w^4 - (A0 C11 + A1 C00) w^2 + det C.
      const double a = A[0] * A[1], b = A[0] * C[1][1] + A[1] * C[0][0];
      const double k = C[0][0] * C[1][1] - C[0][1] * C[0][1];
      const double root = std::sqrt(b * b - 4 * a * k);
      const double w1 = std::sqrt((b - root) / (2 * a)), w2 = std::sqrt((b + root) / (2 * a));
      ExpectCell(row[5], w1, "omega_1");
      ExpectCell(row[6], w2, "omega_2");
      const std::vector<double> e = EquationCoefficients(row[7]);
      ASSERT_EQ(e.size(), 3u) << row[7];
      // The printed equation is the determinant up to a factor.
      EXPECT_NEAR(e[1] / e[0], b / a, 1e-9 * b / a);
      EXPECT_NEAR(e[2] / e[0], k / a, 1e-9 * k / a);
    }
  }
  EXPECT_GT(twoSprings, 0);
  EXPECT_GT(threeSprings, 0);
}

}  // namespace

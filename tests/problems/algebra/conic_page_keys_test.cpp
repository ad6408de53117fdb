// Keys of the "Алгебра, геометрия" second-order curve problems checked from
// the written page alone: the printed equation read back and its kind,
// semi-axes, parameter and centre found again from the invariants of its
// matrices (the eigenvalues of the quadratic part, the determinant of the
// whole), over fresh sets at five levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// A printed curve A x^2 + B xy + C y^2 + D x + E y + F = 0.
struct Curve {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  // The quadratic part's eigenvalues, smaller first, and the invariants.
  double Trace() const { return a + c; }
  double Minor() const { return a * c - b * b / 4; }
  double Whole() const {
    return a * (c * f - e * e / 4) - b / 2 * (b / 2 * f - e * d / 4) + d / 2 * (b / 2 * e / 2 - c * d / 2);
  }
  std::pair<double, double> Eigen() const {
    const double root = std::sqrt((a - c) * (a - c) + b * b);
    return {(a + c - root) / 2, (a + c + root) / 2};
  }
};

// "16x^2+9y^2+24xy-130x+90y=0", "x^2-16\nxy+3\ny^2-52x+50y+1=0",
// "23x^2-3y^2-26\sqrt{3} xy-144=0", "x^2+y^2-2xy+2\sqrt{2}x+6\sqrt{2}y=0".
Curve ReadCurve(const std::string& box) {
  std::string text;
  for (char ch : box)
    if (ch != '\n' && ch != '\r' && ch != ' ') text += ch;
  static const std::regex equation(R"(\$+([^$=]*)=0\$)");
  std::smatch m;
  Curve k;
  if (!std::regex_search(text, m, equation)) {
    ADD_FAILURE() << "no curve read\n" << box;
    return k;
  }
  const std::string lhs = m[1];
  static const std::regex term(R"(([+-]?)(\d*)(\\sqrt\{(\d+)\})?(x\^2|y\^2|xy|x|y)?)");
  for (std::sregex_iterator it(lhs.begin(), lhs.end(), term), end; it != end; ++it) {
    const std::smatch& t = *it;
    if (t.length() == 0) continue;
    double v = t[2].length() ? std::stod(t[2]) : 1.0;
    if (t[4].length()) v *= std::sqrt(std::stod(t[4]));
    if (t[1] == "-") v = -v;
    const std::string name = t[5];
    (name == "x^2" ? k.a : name == "xy" ? k.b : name == "y^2" ? k.c : name == "x" ? k.d : name == "y" ? k.e : k.f) += v;
  }
  return k;
}

double Cell(const std::string& cell) {
  const PrintedCell c = ReadPrintedCell(Trim(cell));
  EXPECT_TRUE(c.found) << "no number in \"" << cell << "\"";
  return c.value;
}

// The canonical form by invariants: with a centre, lambda_1 X^2 + lambda_2
// Y^2 + det / minor = 0; without one, Y^2 = 2 p X with p^2 = -det / trace^3.
// An ellipse keys its semi-axes larger first, a hyperbola its real one
// first, a curve with no real point the empty set.
int Classification(const std::string& box, const std::vector<std::string>& cells) {
  const Curve k = ReadCurve(box);
  EXPECT_EQ(cells.size(), 4u) << box;
  if (cells.size() != 4) return 0;
  const std::string kind = Trim(cells[0]);
  const double minor = k.Minor(), whole = k.Whole();
  if (std::fabs(minor) < 1e-9) {
    EXPECT_EQ(kind, "Парабола") << box;
    EXPECT_NEAR(Cell(cells[3]), std::sqrt(-whole / std::pow(k.Trace(), 3)), 1e-9) << box;
    return 4;
  }
  const double free = whole / minor;
  const auto [l1, l2] = k.Eigen();
  if (minor > 0 && free * l1 > 0) {
    EXPECT_EQ(kind, "$\\emptyset$") << box;
  } else if (minor > 0) {
    EXPECT_EQ(kind, "Эллипс") << box;
    EXPECT_NEAR(Cell(cells[1]), std::sqrt(-free / l1), 1e-9) << box;
    EXPECT_NEAR(Cell(cells[2]), std::sqrt(-free / l2), 1e-9) << box;
  } else {
    EXPECT_EQ(kind, "Гипербола") << box;
    EXPECT_NE(free, 0) << "two lines, not a hyperbola\n" << box;
    const double real = free < 0 ? l2 : l1, imaginary = free < 0 ? l1 : l2;
    EXPECT_NEAR(Cell(cells[1]), std::sqrt(-free / real), 1e-9) << box;
    EXPECT_NEAR(Cell(cells[2]), std::sqrt(free / imaginary), 1e-9) << box;
  }
  return 4;
}

// The centre where both partial derivatives vanish (Cramer's rule), and the
// kind from the quadratic part's determinant and the value at the centre.
int Centre(const std::string& box, const std::vector<std::string>& cells) {
  const Curve k = ReadCurve(box);
  EXPECT_EQ(cells.size(), 3u) << box;
  if (cells.size() != 3) return 0;
  // 2a x + b y = -d, b x + 2c y = -e.
  const double det = 4 * k.a * k.c - k.b * k.b;
  EXPECT_NE(det, 0) << "no single centre\n" << box;
  const double x = (-k.d * 2 * k.c + k.e * k.b) / det, y = (-2 * k.a * k.e + k.b * k.d) / det;
  EXPECT_NEAR(Cell(cells[0]), x, 1e-9) << box;
  EXPECT_NEAR(Cell(cells[1]), y, 1e-9) << box;
  const double at = k.a * x * x + k.b * x * y + k.c * y * y + k.d * x + k.e * y + k.f;
  std::string kind = "гипербола";
  if (det > 0) kind = at == 0 ? "точка" : (at > 0) == (k.a > 0) ? "мнимый эллипс" : "эллипс";
  if (det < 0 && at == 0) kind = "пара пересекающихся прямых";
  EXPECT_EQ(Trim(cells[2]), kind) << box;
  return 3;
}

// An ellipse's semi-axes from each printed kind of data: the keyed a, b
// put back into every condition the statement gives (the foci at a^2 - b^2
// = c^2, a printed point on the curve, e = c/a, a directrix at a/e, the
// focal parameter b^2/a, focal radii a -+ e x, the radii of curvature a^2/b
// and b^2/a, the evolute's cusps c^2/b on the minor vertices), the foci on
// the x axis (a >= b).
int EllipseAxes(const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_EQ(cells.size(), 2u) << box;
  const std::size_t from = box.find("Найти полуоси");
  if (cells.size() != 2 || from == std::string::npos) return 0;
  const std::string text = box.substr(from, box.find("}}}%") - from);
  std::vector<double> v = RealsIn(text);
  // The foci (\pm c, 0): their 0 is no datum.
  if (text.find("$(\\pm") != std::string::npos && v.size() > 1 && v[1] == 0) v.erase(v.begin() + 1);
  const double a = Cell(cells[0]), b = Cell(cells[1]);
  const auto has = [&](const char* words) { return text.find(words) != std::string::npos; };
  // Every kind of data fixes the centre and the axes, or names no place: a
  // point on the curve needs the axes said, and then a lies along Ox.
  if (!has("фокусами") && (has("$(") || has("координатой $x="))) {
    EXPECT_TRUE(has("а оси~--- с осями координат")) << "the axes are not placed\n" << box;
  }
  if (!has("точку $K(")) {
    EXPECT_GE(a, b) << box;
  }
  // Two points may put the major axis on Oy: c^2 = |a^2 - b^2| there.
  const double c = std::sqrt(std::fabs(a * a - b * b)), e = c / a;
  const auto near = [&](double x, double y, const char* what) {
    EXPECT_NEAR(x, y, 1e-4 * (1 + std::fabs(y))) << what << "\n" << box;
  };
  const auto on = [&](double x, double y) { near(x * x / (a * a) + y * y / (b * b), 1, "on the curve"); };
  const auto need = [&](std::size_t n) {
    EXPECT_EQ(v.size(), n) << box;
    return v.size() == n;
  };
  if (has("эволюта")) {
    if (need(1)) near(2 * c, v[0], "2c");
    near(c * c / b, b, "the evolute's cusp on the vertex");
  } else if (has("к минимальному")) {
    if (need(3)) on(v[0], v[1]), near(std::pow(a / b, 3), v[2], "ratio of the radii");
  } else if (has("к меньшей полуоси")) {
    if (need(3)) on(v[0], v[1]), near(a * a / b / b, v[2], "ratio to the minor semi-axis");
  } else if (has("точку $K(")) {
    if (need(4)) on(v[0], v[1]), on(v[2], v[3]);
  } else if (has("координатой $x=")) {
    if (need(3)) near(2 * a, v[1] + v[2], "r_1 + r_2"), near(2 * e * v[0], v[1] - v[2], "r_1 - r_2");
  } else if (has("фокусами")) {
    EXPECT_GE(v.size(), 2u) << box;
    if (v.size() < 2) return 0;
    near(c, v[0], "c");
    if (has("$M(")) {
      if (need(3)) near(a + e * v[1], v[2], "r_1");
    } else if (has("ближайшего фокуса")) {
      if (need(3)) near(a - e * v[2], v[1], "r_2");
    } else if (has("эксцентриситет")) {
      if (need(2)) near(e, v[1], "e");
    } else if (has("директрисами")) {
      if (need(2)) near(a / e, v[1], "directrix");
    } else if (has("параметр")) {
      if (need(2)) near(b * b / a, v[1], "p");
    } else if (has("через точку")) {
      if (need(3)) on(v[1], v[2]);
    } else {
      ADD_FAILURE() << "no kind read\n" << box;
    }
  } else if (has("эксцентриситет") && has("директрисами")) {
    if (need(2)) near(e, v[0], "e"), near(a / e, v[1], "directrix");
  } else if (has("эксцентриситет")) {
    if (need(3)) near(e, v[0], "e"), on(v[1], v[2]);
  } else if (has("параметр")) {
    if (need(3)) near(b * b / a, v[0], "p"), on(v[1], v[2]);
  } else {
    ADD_FAILURE() << "no kind read\n" << box;
  }
  return 2;
}

// A hyperbola's semi-axes from each printed kind of data: the keyed a, b put
// back into every condition given (c^2 = a^2 + b^2, e = c/a, directrices
// at a/e, asymptotes of slope b/a, the parameter b^2/a, the least radius of
// curvature, focal radii e x -+ a on the right branch, a printed point on
// the curve, distances between a focus, a vertex and a directrix; the
// ellipse through a focus and a common point).
int HyperbolaAxes(const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_EQ(cells.size(), 2u) << box;
  std::size_t from = box.find("Найти полуоси");
  if (box.find("Эллипс, имеющий") != std::string::npos) from = box.find("Эллипс, имеющий");
  if (cells.size() != 2 || from == std::string::npos) return 0;
  const std::string text = box.substr(from, box.find("}}}%") - from);
  std::vector<double> v = RealsIn(text);
  if (text.find("$(\\pm") != std::string::npos && v.size() > 1 && v[1] == 0) v.erase(v.begin() + 1);
  const double a = Cell(cells[0]), b = Cell(cells[1]);
  const double c = std::hypot(a, b), e = c / a, directrix = a / e, p = b * b / a;
  const auto has = [&](const char* words) { return text.find(words) != std::string::npos; };
  const auto near = [&](double x, double y, const char* what) {
    EXPECT_NEAR(x, y, 1e-4 * (1 + std::fabs(y))) << what << "\n" << box;
  };
  const auto on = [&](double x, double y) {
    EXPECT_GT(x, 0) << "the right branch\n" << box;
    near(x * x / (a * a) - y * y / (b * b), 1, "on the curve");
  };
  if (v.size() < 2) {
    ADD_FAILURE() << "no data read\n" << box;
    return 0;
  }
  // The datum a statement names first: e, p or the asymptotes' slope.
  const auto first = [&] {
    if (has("параметр")) near(p, v[0], "p");
    else if (has("асимптот")) near(b / a, v[0], "asymptote");
    else near(e, v[0], "e");
  };
  if (has("Эллипс, имеющий")) {
    // The ellipse through the focus (c, 0) has c for its major semi-axis.
    if (v.size() == 3) near(v[1] * v[1] / (c * c) + v[2] * v[2] / (v[0] * v[0]), 1, "on the ellipse"), on(v[1], v[2]);
  } else if (has("от фокуса гиперболы до ближайшей вершины")) {
    first(), near(c - a, v[1], "focus to vertex");
  } else if (has("от фокуса гиперболы до ближайшей директрисы")) {
    first(), near(c - directrix, v[1], "focus to directrix");
  } else if (has("от вершины гиперболы до ближайшей директрисы")) {
    first(), near(a - directrix, v[1], "vertex to directrix");
  } else if (has("минимальный радиус кривизны")) {
    near(c, v[0], "c"), near(p, v[1], "least radius of curvature");
  } else if (has("асимптот")) {
    near(b / a, v[0], "asymptote");
    if (has("директрисами")) near(directrix, v[1], "directrix");
    else if (has("параметр")) near(p, v[1], "p");
    else if (has("$r_2=") && v.size() == 3) near(e * v[1] - a, v[2], "r_2");
    else if (has("$r_1=") && v.size() == 3) near(e * v[1] + a, v[2], "r_1");
    else if (v.size() == 3) on(v[1], v[2]);
    else ADD_FAILURE() << "no kind read\n" << box;
  } else if (has("фокусами")) {
    near(c, v[0], "c");
    if (has("до левого фокуса") && v.size() == 3) near(e * v[2] + a, v[1], "r_1");
    else if (has("до правого фокуса") && v.size() == 3) near(e * v[2] - a, v[1], "r_2");
    else if (has("эксцентриситет")) near(e, v[1], "e");
    else if (has("директрисами")) near(directrix, v[1], "directrix");
    else if (has("параметр")) near(p, v[1], "p");
    else if (v.size() == 3) on(v[1], v[2]);
    else ADD_FAILURE() << "no kind read\n" << box;
  } else if (has("дальнего фокуса") && v.size() == 3) {
    near(v[1] - v[2], 2 * a, "r_1 - r_2"), near(v[1] + v[2], 2 * e * v[0], "r_1 + r_2");
  } else if (has("директрисами")) {
    near(e, v[0], "e"), near(directrix, v[1], "directrix");
  } else if (v.size() == 3) {
    first(), on(v[1], v[2]);
  } else {
    ADD_FAILURE() << "no kind read\n" << box;
  }
  return 2;
}

class ConicPageKeysTest : public StateTest {};

TEST_F(ConicPageKeysTest, KeysFoundAgainFromThePage) {
  struct Problem {
    int index;
    int (*check)(const std::string&, const std::vector<std::string>&);
  } const problems[] = {{18, EllipseAxes}, {19, HyperbolaAxes}, {20, Classification}, {22, Centre}};
  TempDir dir;
  // Five sets a problem, so that each of the hyperbola's 24 kinds of data
  // comes up.
  for (const Problem& problem : problems)
    for (int level : {1, 3, 5, 7, 10})
      CheckFreshVariants(3, problem.index, level, 14300u + 20 * problem.index + level, dir.path(), problem.check);
}

}  // namespace

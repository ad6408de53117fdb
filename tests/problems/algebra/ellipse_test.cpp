// Ellipse from given conditions: every kind over every data set, the printed
// numbers checked against the answered semi-axes by the ellipse's own
// properties (focal radii, eccentricity, directrix, parameter, curvature);
// the worked data and the mended data sets.
#include "problems/algebra/ellipse.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class EllipseTest : public AlgGeomTest {};

/// The ordinate squared of the ellipse's point at abscissa x (negative: no point).
double OrdinateSquared(double x, double a, double b) { return b * b * (1 - x * x / (a * a)); }

bool OnEllipse(double x, double y, double a, double b) {
  return NearlyEqual(x * x / (a * a) + y * y / (b * b), 1);
}

/// The check of one kind from the statement's numbers n; "" when sound.
using EllipseCheck = std::string (*)(const std::vector<double>& n, double a, double b, double c);

// c is the focal half-distance of the answered semi-axes. Statements that
// give foci write "(\pm c,0)": n[0] = c, n[1] = 0.
const EllipseCheck kChecks[15] = {
    nullptr,
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]));
      CHECK_OR_SAY(NearlyEqual(std::hypot(n[2] - c, n[3]) + std::hypot(n[2] + c, n[3]), 2 * a));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && NearlyEqual(c / a, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && NearlyEqual(a * a / c, n[2]));  // directrix a / e
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && NearlyEqual(b * b / a, n[2]));  // focal parameter
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      const double y2 = OrdinateSquared(n[3], a, b);
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && y2 >= 0);
      CHECK_OR_SAY(NearlyEqual(std::hypot(n[3] - c, std::sqrt(y2)), n[2]));  // r2 to the near focus
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      const double y2 = OrdinateSquared(n[2], a, b);
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && y2 >= 0);
      CHECK_OR_SAY(NearlyEqual(std::hypot(n[2] + c, std::sqrt(y2)), n[3]));  // r1 to the far focus
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      const double y2 = OrdinateSquared(n[0], a, b);
      CHECK_OR_SAY(y2 >= 0);
      CHECK_OR_SAY(NearlyEqual(std::hypot(n[0] + c, std::sqrt(y2)), n[1]));
      CHECK_OR_SAY(NearlyEqual(std::hypot(n[0] - c, std::sqrt(y2)), n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c / a, n[0]) && OnEllipse(n[1], n[2], a, b));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b * b / a, n[0]) && OnEllipse(n[1], n[2], a, b));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c / a, n[0]) && NearlyEqual(a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double) -> std::string {
      CHECK_OR_SAY(OnEllipse(n[0], n[1], a, b) && OnEllipse(n[2], n[3], a, b));
      return "";
    },
    [](const std::vector<double>& n, double, double b, double c) -> std::string {
      // The evolute's cusps (0, +-c^2/b) reach the vertices (0, +-b).
      CHECK_OR_SAY(NearlyEqual(2 * c, n[0]) && NearlyEqual(c * c / b, b));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double) -> std::string {
      // Radii of curvature a^2/b (largest) and b^2/a (least).
      CHECK_OR_SAY(OnEllipse(n[0], n[1], a, b) && NearlyEqual((a * a / b) / (b * b / a), n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double) -> std::string {
      CHECK_OR_SAY(OnEllipse(n[0], n[1], a, b) && NearlyEqual((a * a / b) / b, n[2]));
      return "";
    },
};

// The numbers follow " Найти полуоси эллипса"; kind 11's points come
// first, then the closing line. Only kind 11 leaves the axes' order open:
// all others state foci on the x axis, or a parameter or a ratio that
// assumes a >= b.
TEST_F(EllipseTest, EveryKindAndDataSetDescribesItsEllipse) {
  int n = 0;
  for (int kind = 1; kind <= 14; ++kind) {
    for (int d = 0; d < 81; ++d) {
      const int p3 = 1 + d % 3, p4 = 1 + d / 3 % 3, p5 = 1 + d / 9 % 3, p6 = 1 + d / 27;
      const std::size_t mark = TexFile.Mark();
      const SemiAxes axes = EllipseStatement(kind, p3, p4, p5, p6);
      const std::string text = Main().substr(mark);
      TexFile.Rollback(mark);
      const double a = axes.a, b = axes.b, c = std::sqrt(std::fabs(a * a - b * b));
      std::string failure = a > 0 && b > 0 && (kind == 11 || a >= b) ? "" : "semi-axes";
      if (failure.empty()) failure = kChecks[kind](RealsIn(text), a, b, c);
      if (!failure.empty()) {
        ADD_FAILURE() << "kind " << kind << " P3..P6 " << p3 << p4 << p5 << p6 << ": " << failure
                      << " (a = " << a << ", b = " << b << ")\n"
                      << text;
        return;
      }
      ++n;
    }
  }
  EXPECT_EQ(n, 14 * 81);
}

// Smallest data: A = 10, B = 9, C = 8, d = 12, p = 8, e = 0.8, M = (7, 6),
// K = (6, 7), as the kinds that show them print them.
TEST_F(EllipseTest, SmallestDataAsPrinted) {
  struct Case {
    int kind;
    const char* main;
    const char* ans;
  } const cases[] = {
      {1,
       "\\parbox[t][30mm]{233pt}{ Найти полуоси эллипса с фокусами  $(\\pm8,0)$, проходящего через "
       "точку \n$(7,6)$.}",
       "1& 11.1191&  7.7224"},
      // a = c / e, b^2 = a^2 - c^2.
      {2, " с фокусами  $(\\pm8,0)$ и {\\it эксцентриситетом} 0.8.\n", "1& 10.0000&  6.0000"},
      // a^2 = c d = 96, b^2 = 32.
      {3, " с фокусами  $(\\pm8,0)$ и {\\it директрисами } $x=\\pm12$.\n", "1&  9.7980&  5.6569"},
      // a = 4 + sqrt(80).
      {4, " с фокусами  $(\\pm8,0)$ и фокальным параметром $p=8$.\n", "1& 12.9443& 10.1762"},
      // M and K symmetric about y = x: the circle of radius sqrt(85).
      {11, ",  проходящего через точку $M(7,6)$\n и  точку $K(6,7)$.\n", "1&  9.2195&  9.2195"},
      // b = c, a = c sqrt(2).
      {12, " равно 16.\n", "1& 11.3137&  8.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const AlgWritten w = Variant(18, {c.kind, 1, 1, 1, 1, 1, 1});
    if (c.kind == 1) {
      EXPECT_TEXT_EQ(c.main, w.main);
    } else {
      EXPECT_NE(w.main.find(c.main), std::string::npos) << w.main;
    }
    EXPECT_EQ(w.ans, c.ans);
  }
}

// Data sets with no ellipse for the written numbers take another point.
TEST_F(EllipseTest, MendedDataSets) {
  struct Case {
    VariantParams p;
    const char* main;
    const char* ans;
  } const cases[] = {
      // y0 = 0 between the foci (+-10, 0): M = (x0, 1).
      {{1, 1, 1, 3, 3, 1},
       "$(\\pm10,0)$, проходящего через точку \n$(3,1)$.",
       "1& 10.0547&  1.0477"},
      // y0 = -2: K = (x0 - 1, y0 - 1).
      {{11, 1, 1, 1, 3, 1}, "$M(7,-2)$\n и  точку $K(6,-3)$.", "1&  7.7071&  4.7798"},
      // M = (5, 7) within p = 9 of the centre: M = (A, y0) = (11, 7).
      {{9, 1, 1, 2, 1, 1}, "$p=9$,  проходящего через точку \n$(11,7)$.", "1& 14.0541& 11.2466"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.p1);
    const AlgWritten w = Variant(18, c.p);
    EXPECT_NE(w.main.find(c.main), std::string::npos) << w.main;
    EXPECT_EQ(w.ans, c.ans);
  }
}

// Kind 5 writes the distance from the axis right after "расстоянии".
TEST_F(EllipseTest, KindFiveAsPrinted) {
  EXPECT_TEXT_EQ(
      "\\parbox[t][30mm]{233pt}{ Найти полуоси эллипса с фокусами  $(\\pm8,0)$, проходящего через "
      "точку, лежащую на расстоянии $r_2=7$ до ближайшего фокуса и на расстоянии 5 от оси Oy. \n}",
      Variant(18, {5, 1, 1, 1, 1, 1, 1}).main);
}

}  // namespace

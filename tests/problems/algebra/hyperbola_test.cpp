// Hyperbola from given conditions: every kind over every data set, the
// printed numbers checked against the answered semi-axes by the hyperbola's
// own properties (focal radii, eccentricity, directrices, asymptotes,
// parameter, distances between focus, vertex and directrix); the worked data
// and the mended data sets.
#include "problems/algebra/hyperbola.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class HyperbolaTest : public AlgGeomTest {};

/// The ordinate squared of the right branch's point at abscissa x (negative: no point).
double OrdinateSquared(double x, double a, double b) { return b * b * (x * x / (a * a) - 1); }

bool OnHyperbola(double x, double y, double a, double b) {
  return x > 0 && NearlyEqual(x * x / (a * a) - y * y / (b * b), 1);
}

/// The distances of the right branch's point at abscissa x to the foci
/// (-c, 0) and (c, 0); false when no point of the branch has that abscissa.
bool FocalRadii(double x, double a, double b, double c, double& far, double& near) {
  const double y2 = OrdinateSquared(x, a, b);
  if (y2 < -1e-9) return false;
  const double y = std::sqrt(std::fmax(y2, 0));
  far = std::hypot(x + c, y);
  near = std::hypot(x - c, y);
  return true;
}

/// The check of one kind from the statement's numbers n; "" when sound.
using HyperbolaCheck = std::string (*)(const std::vector<double>& n, double a, double b, double c);

// c^2 = a^2 + b^2 of the answered semi-axes. Statements that give foci write
// "(\pm c,0)": n[0] = c, n[1] = 0.
const HyperbolaCheck kChecks[25] = {
    nullptr,
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && n[2] > 0);
      CHECK_OR_SAY(NearlyEqual(std::hypot(n[2] + c, n[3]) - std::hypot(n[2] - c, n[3]), 2 * a));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && NearlyEqual(c / a, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && NearlyEqual(a * a / c, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && NearlyEqual(b * b / a, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      double far, near;
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && FocalRadii(n[3], a, b, c, far, near) &&
                   NearlyEqual(near, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      double far, near;
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && FocalRadii(n[3], a, b, c, far, near) &&
                   NearlyEqual(far, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      double far, near;
      CHECK_OR_SAY(FocalRadii(n[0], a, b, c, far, near) && NearlyEqual(far, n[1]) &&
                   NearlyEqual(near, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c / a, n[0]) && OnHyperbola(n[1], n[2], a, b));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b * b / a, n[0]) && OnHyperbola(n[1], n[2], a, b));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c / a, n[0]) && NearlyEqual(a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b / a, n[0]) && NearlyEqual(a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b / a, n[0]) && NearlyEqual(b * b / a, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b / a, n[0]) && OnHyperbola(n[1], n[2], a, b));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      double far, near;
      CHECK_OR_SAY(NearlyEqual(b / a, n[0]) && FocalRadii(n[1], a, b, c, far, near) &&
                   NearlyEqual(near, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      double far, near;
      CHECK_OR_SAY(NearlyEqual(b / a, n[0]) && FocalRadii(n[1], a, b, c, far, near) &&
                   NearlyEqual(far, n[2]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      // The least radius of curvature is b^2/a, at a vertex.
      CHECK_OR_SAY(NearlyEqual(c, n[0]) && NearlyEqual(b * b / a, n[2]));
      return "";
    },
    // Focus (c, 0), vertex (a, 0), directrix x = a^2/c.
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c / a, n[0]) && NearlyEqual(c - a, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c / a, n[0]) && NearlyEqual(c - a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(c / a, n[0]) && NearlyEqual(a - a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b * b / a, n[0]) && NearlyEqual(c - a, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b * b / a, n[0]) && NearlyEqual(c - a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b * b / a, n[0]) && NearlyEqual(a - a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      CHECK_OR_SAY(NearlyEqual(b / a, n[0]) && NearlyEqual(a - a * a / c, n[1]));
      return "";
    },
    [](const std::vector<double>& n, double a, double b, double c) -> std::string {
      // The ellipse with semi-axes c and m through (xq, yq) passes through the focus (c, 0).
      CHECK_OR_SAY(c > n[0] && NearlyEqual(n[1] * n[1] / (c * c) + n[2] * n[2] / (n[0] * n[0]), 1));
      CHECK_OR_SAY(OnHyperbola(n[1], n[2], a, b));
      return "";
    },
};

TEST_F(HyperbolaTest, EveryKindAndDataSetDescribesItsHyperbola) {
  int n = 0;
  for (int kind = 1; kind <= 24; ++kind) {
    for (int d = 0; d < 729; ++d) {
      int p[6];
      for (int i = 0, rest = d; i < 6; ++i, rest /= 3) p[i] = 1 + rest % 3;
      const std::size_t mark = TexFile.Mark();
      const SemiAxes axes = HyperbolaStatement(kind, p[0], p[1], p[2], p[3], p[4], p[5]);
      const std::string text = Main().substr(mark);
      TexFile.Rollback(mark);
      const double a = axes.a, b = axes.b, c = std::hypot(a, b);
      std::string failure = a > 0 && b > 0 ? "" : "semi-axes";
      if (failure.empty()) failure = kChecks[kind](RealsIn(text), a, b, c);
      if (!failure.empty()) {
        ADD_FAILURE() << "kind " << kind << " P2..P7 " << p[0] << p[1] << p[2] << p[3] << p[4]
                      << p[5] << ": " << failure << " (a = " << a << ", b = " << b << ")\n"
                      << text;
        return;
      }
      ++n;
    }
  }
  EXPECT_EQ(n, 24 * 729);
}

// Smallest data: a0 = 6, b0 = 7, c0 = 10, d = 4, k = 1.2, p = 8, e = 1.7,
// the point (7, 4), r2 = 6, r1 = 18, as the kinds that show them print them.
TEST_F(HyperbolaTest, SmallestDataAsPrinted) {
  struct Case {
    int kind;
    const char* main;
    const char* ans;
  } const cases[] = {
      // r1 = 2c + 1 = 21, r2 = 20: a = 0.5, e = 41/14, b^2 = (ae)^2 - a^2.
      {7,
       "\\parbox[t][30mm]{233pt}{ Найти полуоси гиперболы,  проходящей правой ветвью через точку с "
       "координатой $x=7$, лежащую на расстоянии $r_1=21$ до дальнего фокуса и на расстоянии "
       "$r_2=\n20$ до ближнего фокуса.}",
       "1&  0.5000&  1.3763"},
      {2, "$(\\pm10,0)$ и {\\it эксцентриситетом }1.7.\n", "1&  5.8824&  8.0869"},
      // a^2 = c d = 40.
      {3, "{\\it директрисами} $x=\\pm4$. \n", "1&  6.3246&  7.7460"},
      // a = sqrt(p^2/4 + c^2) - p/2.
      {4, "фокальным параметром $p=8$.\n", "1&  6.7703&  7.3595"},
      {5, "$r_2=6$ до правого фокуса и на расстоянии 7 до оси Oy. \n", "1&  5.8882&  8.0826"},
      {8, "{\\it эксцентриситетом} 1.7,  проходящей правой ветвью через точку $(7,4)$.\n",
       "1&  6.3667&  8.7527"},
      // p = b^2/a is the focal parameter: a = sqrt(s^2 + 49) - s, s = 16/(2p).
      {9, " с фокальным параметром $p=8$,  проходящей правой ветвью через точку $(7,4)$.\n",
       "1&  6.0711&  6.9691"},
      {11, "$y=\\pm1.2x$ и директрисами $x=\\pm4$.\n\\\\\\rule{0pt}{22pt}", "1&  6.2482&  7.4978"},
      {14, "$x=7$, лежащей на расстоянии $r_2=6$ от правого фокуса.\n", "1&  4.9343&  5.9212"},
      // m = 3 through (4, 2): c = 12 / sqrt(5), a^2 = 12.8, b = 4.
      {24,
       "\\parbox[t][30mm]{233pt}{Эллипс, имеющий малую полуось  3,  пересекается с гиперболой в "
       "точке (4,2) и проходит через ее фокус. Центры эллипса и гиперболы совпадают с началом "
       "координат. Найти полуоси гиперболы.\n}",
       "1&  3.5777&  4.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const AlgWritten w = Variant(19, {c.kind, 1, 1, 1, 1, 1, 1});
    if (c.kind == 7 || c.kind == 24) {
      EXPECT_TEXT_EQ(c.main, w.main);
    } else {
      EXPECT_NE(w.main.find(c.main), std::string::npos) << w.main;
    }
    EXPECT_EQ(w.ans, c.ans);
  }
}

// The rounded numbers put a outside 0 < a <= x0 for these: the focal radius
// is written for a0 instead.
TEST_F(HyperbolaTest, MendedFocalRadii) {
  struct Case {
    VariantParams p;
    const char* main;
    const char* ans;
  } const cases[] = {
      // e x0 - r2 = 7 sqrt(4.24) - 15 < 0: r2 = nint(e x0 - a0) = 8.
      {{14, 2, 3, 1, 1, 1, 1}, "$x=7$, лежащей на расстоянии $r_2=8$", "1&  6.4139& 11.5450"},
      // e x0 - r2 = 11 sqrt(2.21) - 5 > 11: r2 = 6.
      {{14, 1, 1, 1, 3, 3, 1}, "$x=11$, лежащей на расстоянии $r_2=6$", "1& 10.3527& 11.3879"},
      // r1 - e x0 = 18 - 7 sqrt(2.44) > 7: r1 = nint(e x0 + a0) = 17.
      {{15, 1, 1, 1, 1, 1, 1}, "$x=7$, лежащей на расстоянии $r_1=17$", "1&  6.0657&  7.2788"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    const AlgWritten w = Variant(19, c.p);
    EXPECT_NE(w.main.find(c.main), std::string::npos) << w.main;
    EXPECT_EQ(w.ans, c.ans);
  }
}

}  // namespace

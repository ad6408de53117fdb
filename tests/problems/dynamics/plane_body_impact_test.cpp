// Impact on a plane body at rest (problem 20 of the "Динамика" tab at level 2,
// problem 15 of the "Логика и вероятность" tab). Every answer is checked
// against a body built anew from the printed dimensions: its moment of
// inertia integrated over the outline (Green's theorem on the polygon, circles
// as many-sided polygons), then the impulse applied as a vector at its point;
// the probability form also against the body its picture draws.
#include "problems/dynamics/plane_body_impact.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/variant_guard.h"
#include "tests/problems/algebra/logicprob_test_support.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class PlaneBodyImpactTest : public StateTest {};

struct V2 {
  double x, y;
};
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
double Cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }

// Integrals of 1, x, y and x^2 + y^2 over a region bounded by closed outlines
// (a hole is an outline of the opposite sense).
struct Integrals {
  double area = 0, sx = 0, sy = 0, polar = 0;
  void Add(const std::vector<V2>& poly, double sign = 1) {
    double a = 0, x = 0, y = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const V2 p = poly[i], q = poly[(i + 1) % poly.size()];
      const double c = Cross(p, q);
      a += c / 2, x += (p.x + q.x) * c / 6, y += (p.y + q.y) * c / 6;
      xx += (p.x * p.x + p.x * q.x + q.x * q.x) * c / 12;
      yy += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12;
    }
    const double s = a < 0 ? -sign : sign;
    area += s * a, sx += s * x, sy += s * y, polar += s * (xx + yy);
  }
};
std::vector<V2> Circle(V2 c, double r) {
  std::vector<V2> p;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    p.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  return p;
}

// A homogeneous body hit by the impulse S at point P in direction u.
struct Body {
  Integrals region;
  V2 P, u, A;
};
struct Response {
  double J, vC, omega, vA;
};
Response Hit(const Body& b, double m, double S) {
  const Integrals& g = b.region;
  const V2 C{g.sx / g.area, g.sy / g.area};
  const double J = m / g.area * (g.polar - g.area * (C.x * C.x + C.y * C.y));
  const double un = std::hypot(b.u.x, b.u.y);
  const V2 u{b.u.x / un, b.u.y / un};
  const double w = S * Cross(b.P - C, u) / J;
  const V2 r = b.A - C;
  const V2 vA{S / m * u.x - w * r.y, S / m * u.y + w * r.x};
  return {J, S / m, w, std::hypot(vA.x, vA.y)};
}

// The body the statement describes: shape, selectors from the parameters,
// dimensions as printed.
Body Describe(const VariantParams& p, const std::string& t) {
  const double a = NumberAfterOr(t, "$a=", 0), b = NumberAfterOr(t, "$b=", 0),
               c = NumberAfterOr(t, "$c=", 0), R = NumberAfterOr(t, "$R=", 0),
               r = NumberAfterOr(t, "$r=", 0);
  const int k3 = p.p4 > 3 ? 1 : p.p4;
  Body B;
  auto poly = [&](std::vector<V2> v) { B.region.Add(v); };
  switch (p.p1) {
    case 1:
      poly({{0, 0}, {a, 0}, {a, b}, {0, b}});
      B.P = {a / 2 + c, b}, B.u = {0, -1};
      B.A = {p.p2 == 1 ? a / 2 - c : a / 2 + c, b / 2};
      break;
    case 2:
      poly({{0, 0}, {0, a}, {b, a}, {b, b}, {a, b}, {a, 0}});
      B.P = {a, b}, B.u = {0, -1}, B.A = {0, c};
      break;
    case 3:
      poly({{0, 0}, {a, -b}, {a, b}});
      B.u = {0, 1};
      B.P = p.p2 == 1 ? V2{a, -b} : V2{0, 0};
      B.A = p.p2 == 1 ? V2{0, 0} : V2{a, 0};
      break;
    case 4: {
      const double n = NumberAfter(t, "\\pi/"), bb = a * std::sqrt(2.0) / 2;
      poly({{-a, -bb}, {a, -bb}, {a, bb}, {-a, bb}});
      B.P = {a, 0}, B.u = {-std::cos(std::numbers::pi / n), -std::sin(std::numbers::pi / n)};
      B.A = {-a, 0};
      break;
    }
    case 5:
      poly({{0, 0}, {a, 0}, {a, b}, {0, b}});
      B.P = {a, b}, B.u = {-b, a};
      B.A = p.p2 == 1 ? V2{0, 0} : V2{a, b};
      break;
    case 6:
      poly({{0, 0}, {0, 3 * b}, {a, 0}});
      B.u = {0, 1}, B.P = p.p2 == 1 ? V2{a, 0} : V2{0, 0}, B.A = {0, b};
      break;
    case 7:
      poly({{0, 0}, {c, b}, {0, 2 * b}, {a, b}});
      B.u = {0, 1};
      B.P = k3 == 2 ? V2{a, b} : V2{0, 0};
      B.A = k3 == 3 ? V2{a, b} : V2{c, b};
      break;
    case 8:
      poly({{0, 0}, {0, a}, {a + 2 * b, a}, {a + 2 * b, 0}, {a + b, 0}, {a + b, a - b},
            {b, a - b}, {b, 0}});
      B.u = {-1, 0};
      B.P = {a + 2 * b, k3 == 3 ? a : 0};
      B.A = {b + a / 2, k3 == 2 ? a : a - b};
      break;
    case 9: {
      B.region.Add(Circle({0, 0}, R));
      B.region.Add(Circle({0, 0}, r), -1);
      const double yS[5] = {-R, -R, r, -r, -r}, yA[5] = {r, R, -r, R, -R};
      B.u = {-1, 0}, B.P = {0, yS[p.p4 - 1]}, B.A = {0, yA[p.p4 - 1]};
      break;
    }
    case 10:
      poly({{-a, 0}, {0, -b}, {a, 0}, {0, b}});
      B.u = {-1, 0}, B.P = {0, b};
      B.A = {0, k3 == 1 ? -b : k3 == 2 ? -c : c};
      break;
    case 11: {
      const std::vector<V2> v = {{c, -b}, {0, 0}, {c, b}, {a + c, b}, {a, 0}, {a + c, -b}};
      poly(v);
      B.u = {0, 1}, B.P = v[k3 == 1 ? 1 : k3 == 2 ? 5 : 0], B.A = v[4];
      break;
    }
    case 12:
      poly({{0, 0}, {0, b}, {c, b}, {c, 2 * b}, {a + c, 2 * b}, {a + c, b}, {a, b}, {a, 0}});
      B.u = {0, k3 == 3 ? 1.0 : -1.0};
      B.P = k3 == 1 ? V2{0, b} : k3 == 2 ? V2{a, 2 * b} : V2{a + c, b};
      B.A = {c, b};
      break;
    case 13:
      B.region.Add(Circle({0, 0}, R));
      B.region.Add(Circle({-(R - r), 0}, r), -1);
      B.u = {0, 1}, B.P = {R, 0}, B.A = {p.p2 == 1 ? 2 * r - R : -R, 0};
      break;
    case 14: {
      const double cc = a / 4;
      EXPECT_EQ(cc, c);
      poly({{0, 0}, {b, c}, {2 * b, 0}, {2 * b, a}, {b, 3 * c}, {0, a}});
      B.u = {1, 0}, B.P = {0, a}, B.A = {b, p.p2 == 1 ? c : 3 * c};
      break;
    }
    case 15: {
      const double q = b / 2;
      poly({{0, 0}, {0, 2 * a}, {a + 2 * q, 2 * a}, {a + 2 * q, a}, {2 * a + 2 * q, 2 * a},
            {2 * a + 2 * q, 0}, {a, 0}, {a, a}});
      B.u = {0, 1}, B.P = {2 * a + 2 * q, 0};
      B.A = {p.p2 == 1 ? 2 * a + 2 * q : a + 2 * q, a};
      break;
    }
  }
  return B;
}

// The printed impulse series "$S=[s1\n,s2\n,s3\n,s4\n]$".
std::vector<double> Series(const std::string& t) {
  std::vector<double> s;
  std::size_t at = t.find("$S=[");
  if (at == std::string::npos) return s;
  at += 4;
  for (int i = 0; i < 4; ++i) {
    s.push_back(std::strtod(t.c_str() + at, nullptr));
    at = t.find_first_of(",]", at) + 1;
  }
  return s;
}

// Row cells to the printed precision: |vA| 3:0, vC 5:1, |omega| and J 5:3
// (circles are many-sided polygons: a few parts in a million short).
// Speeds in cm/s carry 0 and 1 decimals, in m/s (shapes 14, 15) three.
void ExpectRowMatches(const Response& e, const std::vector<double>& cells, bool metres) {
  ASSERT_GE(cells.size(), 4u);
  EXPECT_NEAR(cells[0], std::fabs(e.vA), (metres ? 5e-4 : 0.5) + 1e-5 * std::fabs(e.vA));
  EXPECT_NEAR(cells[1], e.vC, (metres ? 5e-4 : 0.05) + 1e-6);
  EXPECT_NEAR(cells[2], std::fabs(e.omega), 0.0005 + 1e-5 * std::fabs(e.omega));
  EXPECT_NEAR(cells[3], e.J, 0.0005 + 1e-5 * e.J);
}

int Failed() {
  return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

logic_test::LogicWritten RandomVariant(const VariantParams& p) {
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  SetVariant(p);
  ActiveTab = 9;
  const std::size_t m = TexFile.Mark(), a = AnswersFile.Mark();
  LogicProbDispatchVariant(15);  // through the tab's routing
  return {TexFile.Text().substr(m), AnswersFile.Text().substr(a)};
}

DynWritten PlainVariant(const VariantParams& p) {
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  return DynamicsVariant(20, p, 2);
}

// Every shape, selector and digit pattern (15·2·5·5·16 sets); P6 and P7
// (dimensions or masses of shapes 1, 4, 5, 10 to 12) follow the others so
// that each of their values meets every shape and P3. The full product with
// P6 and P7 would take five times as long for no new path.
template <class F>
void Sweep(F&& f) {
  for (int p1 = 1; p1 <= 15; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 16; ++p5)
          {
            const int p6 = (p5 + p4) % 5 + 1;
            f(VariantParams{p1, p2, p3, p4, p5, p6, (p6 + p3) % 5 + 1});
          }
}

TEST_F(PlaneBodyImpactTest, PlainAnswersAgreeWithTheBodyBuiltFromThePrintedData) {
  int failures = 0;
  Sweep([&](const VariantParams& p) {
    if (failures > 5) return;
    const DynWritten w = PlainVariant(p);
    const double m = NumberAfter(w.main, "$m="), S = NumberAfter(w.main, " $S=");
    const Body B = Describe(p, w.main);
    const Response e = Hit(B, m, S);
    const std::vector<double> cells = AnswerCells(w.ans);
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << " " << p.p5
                                      << " " << p.p6 << p.p7 << "\n" << w.main << w.ans);
    const int before = Failed();
    ExpectRowMatches(e, cells, p.p1 >= 14);
    // The impulse is whole and the centre's speed is S/m.
    EXPECT_EQ(S, std::round(S));
    EXPECT_GE(S, 1);
    if (Failed() > before) ++failures;
  });
}

TEST_F(PlaneBodyImpactTest, ProbabilityFormMomentsBySummationOverTheSeries) {
  const double prob[4] = {0.2, 0.3, 0.4, 0.1};
  int failures = 0;
  Sweep([&](const VariantParams& p) {
    if (failures > 5) return;
    const logic_test::LogicWritten w = RandomVariant(p);
    const std::vector<double> s = Series(w.main);
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << " " << p.p5
                                      << "\n" << w.main << w.ans);
    const int before = Failed();
    ASSERT_EQ(s.size(), 4u);
    const double m = NumberAfter(w.main, "$m=");
    const Body B = Describe(p, w.main);
    const Response e1 = Hit(B, m, s[0]);
    std::vector<double> cells = AnswerCells(w.ans);
    ASSERT_EQ(cells.size(), 7u);
    ExpectRowMatches(e1, cells, p.p1 >= 14);
    // Steps: S(i) - S(i-1) is i - 1 plus one binary digit of P5 + 4 P3.
    const int steps = p.p5 + 4 * p.p3;
    double mean = 0, w2[4];
    for (int i = 0; i < 4; ++i) {
      if (i > 0) {
        EXPECT_EQ(s[i] - s[i - 1], i + ((steps >> i) & 1));
      }
      w2[i] = std::fabs(Hit(B, m, s[i]).omega);
      mean += prob[i] * w2[i];
    }
    double var = 0, second = 0;
    for (int i = 0; i < 4; ++i) {
      var += prob[i] * (w2[i] - mean) * (w2[i] - mean);
      second += prob[i] * w2[i] * w2[i];
    }
    EXPECT_NEAR(cells[4], second, 0.0005 + 1e-5 * second);
    EXPECT_NEAR(cells[5], mean, 0.0005 + 1e-5 * mean);
    EXPECT_NEAR(cells[6], var, 0.0005 + 1e-5 * second);
    if (Failed() > before) ++failures;
  });
}

// No picture of either form keeps a blank (a line end after a group closed
// before a width special) that would shift the strokes after it.
TEST_F(PlaneBodyImpactTest, PicturesKeepNoBlanks) {
  for (int shape = 1; shape <= 15; ++shape) {
    const VariantParams p{shape, 1, 1, 1, 1, 1, 1};
    for (const std::string& text : {PlainVariant(p).main, RandomVariant(p).main}) {
      for (const std::string& stray : PictureStrays(text)) {
        if (stray.starts_with("blank")) ADD_FAILURE() << "shape " << shape << ": " << stray;
      }
    }
  }
}

// No stroke of a picture (outline, dimension line, axis, arrow shaft) runs
// through A's letter or a radius' letter: A beside a right edge stood
// between it and the edge's dimension line, R on its arrow's tip.
TEST_F(PlaneBodyImpactTest, LettersStandClearOfTheStrokes) {
  const std::regex path(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}((?:\\pp\{[-\d.]+\}\{[-\d.]+\})+))");
  const std::regex step(R"(\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (int p1 = 1; p1 <= 15; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 5; p3 += 2)
        for (int p4 = 1; p4 <= 5; ++p4) {
          const std::string main = RandomVariant({p1, p2, p3, p4, 7, 3, 2}).main;
          for (const PictureLabel& l : PictureLabels(main)) {
            if (l.text != "$A$" && l.text != "$R$" && l.text != "$r$") continue;
            for (std::sregex_iterator it(main.begin(), main.end(), path), end; it != end; ++it) {
              double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
              const std::string steps = (*it)[3];
              for (std::sregex_iterator jt(steps.begin(), steps.end(), step); jt != end; ++jt) {
                const double nx = std::stod((*jt)[1]), ny = std::stod((*jt)[2]);
                EXPECT_FALSE(SegmentThroughLabel(l, x, y, nx, ny))
                    << p1 << " " << p2 << " " << p3 << " " << p4 << ": " << l.text << " and ("
                    << x << "," << y << ")-(" << nx << "," << ny << ")";
                x = nx, y = ny;
              }
            }
          }
        }
}

// What the page shows of the probability form: the variant as the run writes
// it, labels settled off the strokes that cross them.
std::string SettledRandomVariant(const VariantParams& p) {
  TexFile.Discard(), AnswersFile.Discard(), AnswersFile2.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory(), AnswersFile2.OpenMemory();
  SetVariant(p);
  ActiveTab = 9;
  const std::size_t m = TexFile.Mark(), a = AnswersFile.Mark(), a2 = AnswersFile2.Mark();
  LogicProbDispatchVariant(15);
  SettleWrittenSince(m, a, a2);
  return TexFile.Text().substr(m);
}

// The letter of a dimension line keeps clear of every stroke, glyph by
// glyph: a letter squeezed between a body's edge and its line (the bottom
// dimensions of shapes 1, 4, 12 and 15 stood 5 or 6 units under the edge)
// was moved onto the line, and «2a» or «a» read as crossed out. An
// arrowhead over a tick hides where that dimension ends.
TEST_F(PlaneBodyImpactTest, DimensionLettersAndTicksStandClear) {
  using statics_test::Stroke;
  const std::regex ticked(R"(\$(2?[abc]|2b|a/2|R|r)\$)");
  for (int p1 = 1; p1 <= 15; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 5; p3 += 2)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 : {1, 6, 11, 16}) {
            const VariantParams p{p1, p2, p3, p4, p5, (p5 + p4) % 5 + 1, p3 % 5 + 1};
            const std::string main = SettledRandomVariant(p);
            const std::vector<Stroke> strokes = statics_test::ReadStrokes(main);
            for (const statics_test::Drawn& v : statics_test::ReadPicture(main)) {
              if (v.kind != statics_test::Drawn::kVector) continue;
              const double tx = v.x + (v.dx == 0 ? 0 : v.dx > 0 ? v.len : -v.len);
              const double ty =
                  v.y + (v.dx == 0 ? (v.dy > 0 ? v.len : -v.len) : v.len * v.dy / std::abs(v.dx));
              // The head as latex sets a thick one (6.2 long, 4.1 wide), half a
              // point around it.
              const double n = std::hypot(tx - v.x, ty - v.y), ux = (tx - v.x) / n,
                           uy = (ty - v.y) / n;
              const double bx = tx - 6.2 * ux, by = ty - 6.2 * uy, nx = -2.05 * uy, ny = 2.05 * ux;
              const double corners[3][2] = {{tx, ty}, {bx + nx, by + ny}, {bx - nx, by - ny}};
              auto inHead = [&](double x, double y) {
                double least = 1e9;
                int sides = 0;
                for (int i = 0; i < 3; ++i) {
                  const double* p0 = corners[i];
                  const double* p1 = corners[(i + 1) % 3];
                  least = std::min(least, PlaceAnchor{p0[0], p0[1], p1[0], p1[1]}.Distance(x, y));
                  sides +=
                      (p1[0] - p0[0]) * (y - p0[1]) - (p1[1] - p0[1]) * (x - p0[0]) > 0 ? 1 : -1;
                }
                return least < 0.5 || std::abs(sides) == 3;
              };
              for (const Stroke& k : strokes) {
                const bool tick = std::fabs(statics_test::Length(k.from, k.to) - 2) < 0.01;
                const double mx = (k.from.x + k.to.x) / 2, my = (k.from.y + k.to.y) / 2;
                EXPECT_FALSE(tick && (inHead(k.from.x, k.from.y) || inHead(mx, my) ||
                                      inHead(k.to.x, k.to.y)))
                    << "P " << p1 << p2 << p3 << p4 << " " << p5 << ": the arrowhead at (" << tx
                    << "," << ty << ") over the tick at (" << mx << "," << my << ")";
              }
            }
            for (const PictureLabel& l : PictureLabels(main)) {
              if (!std::regex_match(l.text, ticked)) continue;
              const TextShape shape = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y);
              for (const PlaceBox& g : shape.glyphs) {
                // Half a point around the glyph: a 1pt edge's half width.
                const PlaceBox room{g.x0 - 0.6, g.y0 - 0.6, g.x1 + 0.6, g.y1 + 0.6};
                for (const Stroke& k : strokes) {
                  const auto [t0, t1] = SegmentPartInBox(k.from.x, k.from.y, k.to.x, k.to.y, room);
                  EXPECT_GT(t0, t1) << "P " << p1 << p2 << p3 << p4 << " " << p5 << ": " << l.text
                                    << " at (" << l.x << "," << l.y << ") and (" << k.from.x << ","
                                    << k.from.y << ")-(" << k.to.x << "," << k.to.y << ")";
                  if (t0 <= t1) return;
                }
              }
            }
          }
}

// Shape 4 prints α = π/n: its red impulse arrow is drawn at that angle to
// the horizontal (read as a \vector's slope or a path's first stroke), in
// both tabs and for every n the parameters give.
TEST_F(PlaneBodyImpactTest, ImpulseOfTheRectangleRunsAtThePrintedAngle) {
  const std::regex printed(R"(\\alpha=\\pi/(\d+))");
  const std::regex vector(R"(^\\put\([-\d.]+,[-\d.]+\)\{\\thicklines\\vector\((-?\d+),(-?\d+)\))");
  const std::regex path(R"(^(?:\\special\{[^}]*\}%?\s*)?\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (int p3 = 1; p3 <= 5; ++p3) {
    for (const bool random : {false, true}) {
      const VariantParams p{4, 1, p3, 2, 7, 3, 2};
      const std::string main = random ? RandomVariant(p).main : PlainVariant(p).main;
      SCOPED_TRACE(::testing::Message() << "P3 " << p3 << (random ? " random" : " plain"));
      std::smatch n, m;
      ASSERT_TRUE(std::regex_search(main, n, printed));
      const std::size_t red = main.find("\\Red{");
      ASSERT_NE(red, std::string::npos);
      const std::string arrow = main.substr(red + 5);
      double dx = 0, dy = 0;
      if (std::regex_search(arrow, m, vector)) {
        dx = std::stod(m[1]), dy = std::stod(m[2]);
      } else {
        ASSERT_TRUE(std::regex_search(arrow, m, path)) << arrow.substr(0, 80);
        dx = std::stod(m[3]) - std::stod(m[1]), dy = std::stod(m[4]) - std::stod(m[2]);
      }
      // The arrow points down-left onto the side: its angle to the horizontal.
      const double drawn = std::atan2(-dy, -dx) * 180 / std::numbers::pi;
      EXPECT_NEAR(drawn, 180.0 / std::stoi(n[1]), 1);
    }
  }
}

TEST_F(PlaneBodyImpactTest, AWrongMomentOfInertiaIsCaught) {
  // The check above, given a triangle about its base corner instead of its
  // centroid (the Steiner term left out), must disagree with the answer.
  const VariantParams p{3, 1, 2, 1, 5, 1, 1};
  const DynWritten w = PlainVariant(p);
  const double m = NumberAfter(w.main, "$m="), S = NumberAfter(w.main, " $S=");
  Body B = Describe(p, w.main);
  const Response good = Hit(B, m, S);
  const std::vector<double> cells = AnswerCells(w.ans);
  EXPECT_NEAR(cells[3], good.J, 0.001);
  const double wrongJ = m / B.region.area * B.region.polar;  // about the apex
  EXPECT_GT(std::fabs(cells[3] - wrongJ), 1);
  // And a shape whose arm is taken to the wrong side (shape 8, case 3 with
  // the impulse at the leg's foot) answers differently.
  const VariantParams q{8, 1, 2, 3, 3, 1, 1};
  const DynWritten w8 = PlainVariant(q);
  Body B8 = Describe(q, w8.main);
  B8.P.y = 0;
  const Response wrong = Hit(B8, NumberAfter(w8.main, "$m="), NumberAfter(w8.main, " $S="));
  EXPECT_GT(std::fabs(AnswerCells(w8.ans)[2] - std::fabs(wrong.omega)), 1);
}

TEST_F(PlaneBodyImpactTest, WorkedRowsAndTexts) {
  struct Case {
    VariantParams p;
    const char* row;   // the row after the variant number
    const char* line;  // a piece of the main text
  } cases[] = {
      // Shape 2: the two data sets.
      {{2, 1, 1, 1, 1, 1, 1},
       "& 39& 66.0&42.000&5.500",
       "\\vskip3pt\\small $m=1$~кг, $a=6$~см, $b=3$~см,\\\\ $c=2.5$~см,\n $S=66$~кг\\,см/с.\n"},
      {{2, 2, 1, 1, 1, 1, 1}, "&193&434.0&114.000&36.167", " $S=434$~кг\\,см/с."},
      // Shape 4: A moves as fast as C, whatever the angle.
      {{4, 1, 3, 2, 1, 2, 3}, "&  5&  5.0&1.959&13.500", "$b=a\\sqrt{2}/2$,\\\\ $\\alpha=\\pi/5$,"},
      // Shapes 14, 15: A moves at P3; the row is starred, the units metres.
      {{14, 1, 3, 1, 1, 1, 1}, "*&3.000&", "$~м,\n $S="},
      {{15, 2, 4, 1, 16, 1, 1}, "*&4.000&", "$a=1$~м, $b=2$~м,\\\\\n $S="},
      // Shape 10, case 1 has no c.
      {{10, 1, 1, 1, 1, 1, 1}, "&", "$b=3$~см,\\\\\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const DynWritten w = PlainVariant(c.p);
    EXPECT_EQ(w.ans.rfind(std::string(" 1") + c.row, 0), 0u) << w.ans;
    EXPECT_NE(w.main.find(c.line), std::string::npos) << w.main;
  }
}

TEST_F(PlaneBodyImpactTest, StepDigitsAndCaseFolding) {
  // P5 + 4 P3 = 5 (101): steps +1, +3, +3; = 14 (1110): +2, +3, +4.
  struct Case {
    VariantParams p;
    int d2, d3, d4;
  } cases[] = {{{1, 1, 1, 1, 1, 1, 1}, 1, 3, 3}, {{1, 1, 2, 1, 6, 1, 1}, 2, 3, 4}};
  for (const Case& c : cases) {
    const std::vector<double> s = Series(RandomVariant(c.p).main);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1] - s[0], c.d2);
    EXPECT_EQ(s[2] - s[1], c.d3);
    EXPECT_EQ(s[3] - s[2], c.d4);
  }
  // P4 = 4 or 5 act as case 1 (shape 7: A at the notch, impulse at the corner).
  const std::string one = PlainVariant({7, 1, 2, 1, 3, 1, 1}).ans;
  for (int p4 : {4, 5}) EXPECT_EQ(PlainVariant({7, 1, 2, p4, 3, 1, 1}).ans, one);
  EXPECT_NE(PlainVariant({7, 1, 2, 2, 3, 1, 1}).ans, one);
}

TEST_F(PlaneBodyImpactTest, HeadsOfTheTwoForms) {
  const DynWritten plain = DynamicsHead(20, 2);
  EXPECT_EQ(plain.main,
            "К плоскому однородному телу приложен ударный импульс $S$. Найти скорость точки $A$ "
            "после удара (в см/с, при размерах в метрах --- в м/с). \\\\[8pt]\\noindent");
  EXPECT_NE(plain.ans.find("\\tabcolsep=3pt"), std::string::npos);
  EXPECT_NE(plain.ans.find("\\No\\rule{0pt}{14pt}   & $v_A$& $v_C$& $\\omega$& $J$\\\\ \\hline\n"),
            std::string::npos);
  ActiveTab = 9;
  const std::size_t m = TexFile.Mark(), a = AnswersFile.Mark();
  LogicProbDispatchHead(15);
  const std::string main = TexFile.Text().substr(m), ans = AnswersFile.Text().substr(a);
  EXPECT_EQ(main.rfind("Дан ряд $p=[0.2,0.3,0.4,0.1]$ распределения", 0), 0u);
  EXPECT_NE(main.find("телу.  Найти математическое"), std::string::npos);
  EXPECT_NE(ans.find("& $v_A$& $v_C$& $\\omega$&$J$&$\\alpha_2$&$m(\\omega)$&$D(\\omega)$\\\\ "
                     "\\hline\n"),
            std::string::npos);
  EXPECT_NE(ans.find("{см/с, *м/с}&рад/с& кг\\,см$^2$, *кг\\,м$^2$ \\\\ \\hline"),
            std::string::npos);
  // The probability form's variant: the series, no single impulse line.
  const std::string v = RandomVariant({1, 1, 1, 1, 1, 1, 1}).main;
  EXPECT_NE(v.find("$S=["), std::string::npos);
  EXPECT_NE(v.find("]$~кг\\,см/с.\\\\"), std::string::npos);
  EXPECT_EQ(v.find(" $S="), std::string::npos);
}

TEST_F(PlaneBodyImpactTest, EverySetOfBothTabsIsSound) {
  ExpectEverySetSound(9, {15});
}

// Picture coordinates to printed lengths along one axis, from the dimension
// lines across it: the ticks' places chained from the first by the lengths
// the letters give; between ticks linear.
struct DrawnAxis {
  std::vector<std::pair<double, double>> ticks;  // picture, printed
  double operator()(double p) const {
    std::size_t i = 1;
    while (i + 1 < ticks.size() && p > ticks[i].first) ++i;
    const auto [p0, v0] = ticks[i - 1];
    const auto [p1, v1] = ticks[i];
    return v0 + (p - p0) * (v1 - v0) / (p1 - p0);
  }
};

// The dimensions (picture from, picture to, printed length) of one axis,
// chained from the first tick; a chain not joined to it starts where the
// joined ones put it.
bool ChainTicks(std::vector<std::tuple<double, double, double>> dims, DrawnAxis& axis) {
  std::map<double, double> place;
  while (!dims.empty()) {
    if (place.empty()) place[std::get<0>(dims[0])] = 0;
    bool moved = false;
    for (std::size_t i = 0; i < dims.size(); ++i) {
      const auto [p0, p1, len] = dims[i];
      const bool k0 = place.contains(p0), k1 = place.contains(p1);
      if (k0 && k1 && std::fabs(place[p1] - place[p0] - len) > 1e-9) return false;
      if (k0 != k1) (k0 ? place[p1] = place[p0] + len : place[p0] = place[p1] - len);
      if (k0 || k1) {
        dims.erase(dims.begin() + static_cast<long>(i));
        moved = true;
        break;
      }
    }
    if (!moved) {  // a chain apart: from where the placed ticks put its start
      axis.ticks.assign(place.begin(), place.end());
      place[std::get<0>(dims[0])] = place.size() > 1 ? axis(std::get<0>(dims[0])) : 0;
    }
  }
  axis.ticks.assign(place.begin(), place.end());
  return axis.ticks.size() >= 2;
}

// The impulse (a red \vector, or a red path whose first stroke is the
// shaft) where it meets the body, along the arrow as drawn, and A at the dot
// nearest its letter, placed by at.
std::string ReadImpulseAndA(const std::string& t, const std::vector<statics_test::Drawn>& items,
                            const std::function<bool(V2)>& on_body, const std::function<V2(V2)>& at,
                            Body& body) {
  using statics_test::Drawn;
  const std::size_t red = t.find("\\Red{");
  if (red == std::string::npos) return "no impulse";
  const std::string block = t.substr(red, t.find("\\end{picture}", red) - red);
  V2 tail{}, tip{};
  if (block.starts_with("\\Red{\\put(")) {
    const Drawn v = statics_test::ReadPicture(block)[0];
    tail = {v.x, v.y};
    tip = v.dx == 0 ? V2{v.x, v.y + v.dy * v.len}
                    : V2{v.x + v.dx * v.len, v.y + double(v.dy) / std::abs(v.dx) * v.len};
  } else {
    const std::vector<statics_test::Stroke> shaft = statics_test::ReadStrokes(block);
    if (shaft.empty()) return "no impulse arrow";
    tail = {shaft[0].from.x, shaft[0].from.y}, tip = {shaft[0].to.x, shaft[0].to.y};
  }
  if (!on_body(tip) && !on_body(tail)) return "the impulse off the body";
  body.P = at(on_body(tip) ? tip : tail);
  body.u = tip - tail;
  static const std::regex dot(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\circle\*)");
  const Drawn* letter = nullptr;
  for (const Drawn& d : items) {
    if (d.kind == Drawn::kLabel && d.name == "$A$") letter = &d;
  }
  if (!letter) return "no A";
  double best = 1e9;
  for (std::sregex_iterator it(t.begin(), t.end(), dot), end; it != end; ++it) {
    const V2 p{std::stod((*it)[1]), std::stod((*it)[2])};
    const double dist = std::hypot(p.x - letter->x, p.y - letter->y);
    if (dist < best) best = dist, body.A = at(p);
  }
  return "";
}

// A ring: the largest circle the disc, the other its hole, each of the
// printed radius its radius arrow names; a hole drawn touching the disc
// touches it, one drawn at its centre is concentric. Points on a circle
// stand at its printed radius.
std::string ReadDrawnRing(const std::string& t, const std::vector<statics_test::Drawn>& items,
                          const std::vector<std::pair<V2, double>>& circles, double R, double r,
                          Body& body) {
  if (circles.size() != 2 || R <= 0 || r <= 0) return "not a ring";
  const auto [co, ro] = circles[0];
  const auto [ci, ri] = circles[1];
  const V2 d = ci - co;
  const double off = std::hypot(d.x, d.y);
  V2 hole{0, 0};
  if (std::fabs(off - (ro - ri)) < 0.1) {
    hole = {(R - r) * d.x / off, (R - r) * d.y / off};
  } else if (off > 0.05) {
    return "a hole neither concentric nor touching";
  }
  body.region.Add(Circle({0, 0}, R));
  body.region.Add(Circle(hole, r), -1);
  auto near = [](V2 p, V2 c, double rad, double slack = 0.1) {
    return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - rad) < slack;
  };
  auto on_body = [&](V2 p) { return near(p, co, ro, 1.1) || near(p, ci, ri, 1.1); };
  auto at = [&](V2 p) {
    const V2 u = p - co, v = p - ci;
    if (near(p, ci, ri)) return V2{hole.x + r * v.x / ri, hole.y + r * v.y / ri};
    if (near(p, co, ro)) return V2{R * u.x / ro, R * u.y / ro};
    // Off the circles (an arrow's line tangent to one): each offset from the
    // centre that equals a drawn radius stands at its printed radius.
    auto snap = [&](double o) {
      if (std::fabs(std::fabs(o) - ri) < 0.6) return std::copysign(r, o);
      if (std::fabs(std::fabs(o) - ro) < 0.6) return std::copysign(R, o);
      return o * R / ro;
    };
    return V2{snap(u.x), snap(u.y)};
  };
  return ReadImpulseAndA(t, items, on_body, at, body);
}

// The dimension lines of text's picture with the printed lengths their
// letters give: (picture from, picture to, printed length) of the level
// lines in across_x, of the upright ones in across_y; "" or what could not
// be read.
std::string ReadDimensions(const std::string& t, const std::vector<statics_test::Drawn>& items,
                           std::vector<std::tuple<double, double, double>>& across_x,
                           std::vector<std::tuple<double, double, double>>& across_y) {
  using statics_test::Drawn;
  const double a = NumberAfterOr(t, "$a=", 0), c = NumberAfterOr(t, "$c=", 0),
               R = NumberAfterOr(t, "$R=", 0), r = NumberAfterOr(t, "$r=", 0);
  const double b = t.find("$b=a\\sqrt{2}/2$") != std::string::npos ? a * std::sqrt(2.0) / 2
                                                                   : NumberAfterOr(t, "$b=", 0);
  const std::vector<std::pair<std::string, double>> letters = {
      {"$a$", a},       {"$b$", b},         {"$c$", c}, {"$2a$", 2 * a}, {"$2b$", 2 * b},
      {"$a/2$", a / 2}, {"$a$-$b$", a - b}, {"$R$", R}, {"$r$", r}};
  // Dimension lines: level or upright, a tick 2 long across each end.
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(t);
  auto ticked = [&](eqcheck::Vec2 end, bool level) {
    for (const statics_test::Stroke& k : strokes) {
      const bool across = level ? k.from.x == k.to.x : k.from.y == k.to.y;
      if (across && std::fabs(statics_test::Length(k.from, k.to) - 2) < 0.01 &&
          statics_test::Length({(k.from.x + k.to.x) / 2, (k.from.y + k.to.y) / 2}, end) < 0.01)
        return true;
    }
    return false;
  };
  std::vector<statics_test::Stroke> dims;
  for (const statics_test::Stroke& s : strokes) {
    const bool level = s.from.y == s.to.y, upright = s.from.x == s.to.x;
    if ((level || upright) && statics_test::Length(s.from, s.to) > 3 && ticked(s.from, level) &&
        ticked(s.to, level))
      dims.push_back(s);
  }
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kLabel) continue;
    for (const auto& [name, value] : letters) {
      if (d.name != name || value <= 0) continue;
      const statics_test::Stroke* line = nullptr;
      double best = 16;
      for (const statics_test::Stroke& s : dims) {
        // A letter stands just over its level line, beside its upright one.
        const double dist = statics_test::DistanceToSegment({d.x + 2, d.y}, s.from, s.to);
        if (dist < best) best = dist, line = &s;
      }
      if (!line) return "no line for " + name;
      if (line->from.y == line->to.y) {
        across_x.push_back(
            {std::fmin(line->from.x, line->to.x), std::fmax(line->from.x, line->to.x), value});
      } else {
        across_y.push_back(
            {std::fmin(line->from.y, line->to.y), std::fmax(line->from.y, line->to.y), value});
      }
    }
  }
  return "";
}

// The body as the picture draws it, in the printed units: the outline (or
// the circles) placed by the dimension lines, each letter's length worked
// out from the printed a, b, c, R, r; the impulse where its red arrow meets
// the outline, along the arrow as drawn; A at its dot. "" or what could not
// be read.
std::string ReadDrawnBody(const std::string& t, Body& body) {
  using statics_test::Drawn;
  const std::vector<Drawn> items = statics_test::ReadPicture(t);
  std::vector<V2> outline;
  const std::size_t from = t.find("\\spehh%");
  if (from != std::string::npos) {
    const std::size_t to = t.find("\\spe%", from + 6);
    for (const statics_test::Stroke& s : statics_test::ReadStrokes(t.substr(from, to - from))) {
      outline.push_back({s.from.x, s.from.y});
    }
  }
  // Circles: the largest is the disc, the others its holes.
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\circle\{\s*([\d.]+)\}\})");
  std::vector<std::pair<V2, double>> circles;
  for (std::sregex_iterator it(t.begin(), t.end(), ring), end; it != end; ++it) {
    circles.push_back({{std::stod((*it)[1]), std::stod((*it)[2])}, std::stod((*it)[3]) / 2});
  }
  std::sort(circles.begin(), circles.end(), [](auto& x, auto& y) { return x.second > y.second; });

  const double R = NumberAfterOr(t, "$R=", 0), r = NumberAfterOr(t, "$r=", 0);
  if (outline.size() < 3) return ReadDrawnRing(t, items, circles, R, r, body);
  std::vector<std::tuple<double, double, double>> across_x, across_y;
  if (std::string problem = ReadDimensions(t, items, across_x, across_y); !problem.empty()) return problem;
  DrawnAxis ax, ay;
  if (!ChainTicks(across_x, ax) || !ChainTicks(across_y, ay)) return "the dimensions do not chain";
  auto at = [&](V2 p) { return V2{ax(p.x), ay(p.y)}; };
  if (outline.size() >= 3) {
    std::vector<V2> poly;
    for (V2 p : outline) poly.push_back(at(p));
    body.region.Add(poly);
  }
  auto on_body = [&](V2 p) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const V2 q = outline[i], e = outline[(i + 1) % outline.size()];
      // An arrow may stop a unit short of its point: only its line counts.
      if (statics_test::DistanceToSegment({p.x, p.y}, {q.x, q.y}, {e.x, e.y}) < 1.1) return true;
    }
    return false;
  };
  return ReadImpulseAndA(t, items, on_body, at, body);
}

// Every shape but the rings, in both forms: the dimension lines are drawn
// in the printed proportion, one scale for the whole body (shapes 3, 6, 7, 8
// and 10 drew a, b and c at fixed lengths whatever was printed, a : b up to
// twice off).
TEST_F(PlaneBodyImpactTest, DimensionsDrawnInThePrintedProportion) {
  bool failed[16] = {};  // a shape reports its first fault only
  Sweep([&](const VariantParams& p) {
    if (failed[p.p1]) return;
    for (const std::string& t : {PlainVariant(p).main, RandomVariant(p).main}) {
      if (t.find("$R=") != std::string::npos) continue;  // a ring: its radii are circles
      std::vector<std::tuple<double, double, double>> dims, upright;
      const std::string problem = ReadDimensions(t, statics_test::ReadPicture(t), dims, upright);
      dims.insert(dims.end(), upright.begin(), upright.end());
      double least = 1e9, most = 0;
      for (const auto& [from, to, printed] : dims) {
        least = std::min(least, (to - from) / printed), most = std::max(most, (to - from) / printed);
      }
      if (!problem.empty() || dims.size() < 2 || most > 1.03 * least) {
        ADD_FAILURE() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << " " << p.p5 << " " << p.p6 << p.p7
                      << ": " << problem << " " << dims.size() << " lines, drawn per printed unit "
                      << least << " to " << most;
        failed[p.p1] = true;
        return;
      }
    }
  });
}

// Every shape, selector and a sample of the rest, probability form: every
// cell follows from the body as drawn. The picture's points are written to
// hundredths: a few parts in ten thousand of each value are the drawing's.
TEST_F(PlaneBodyImpactTest, ProbabilityFormAnswersTheDrawnBody) {
  const double prob[4] = {0.2, 0.3, 0.4, 0.1};
  int read = 0;
  bool failed[16] = {};  // a shape reports its first fault only
  Sweep([&](const VariantParams& p) {
    if (failed[p.p1] || p.p5 % 3 != 1) return;
    const logic_test::LogicWritten w = RandomVariant(p);
    SCOPED_TRACE(::testing::Message()
                 << "P " << p.p1 << p.p2 << p.p3 << p.p4 << " " << p.p5 << " " << p.p6 << p.p7);
    Body body;
    const std::string problem = ReadDrawnBody(w.main, body);
    if (!problem.empty()) {
      ADD_FAILURE() << problem;
      failed[p.p1] = true;
      return;
    }
    ++read;
    const std::vector<double> s = Series(w.main), cells = AnswerCells(w.ans);
    const double m = NumberAfter(w.main, "$m=");
    double omega[4], mean = 0, second = 0;
    for (int i = 0; i < 4; ++i) {
      omega[i] = std::fabs(Hit(body, m, s[static_cast<std::size_t>(i)]).omega);
      mean += prob[i] * omega[i], second += prob[i] * omega[i] * omega[i];
    }
    const Response e = Hit(body, m, s[0]);
    const double drawn[7] = {e.vA, e.vC, omega[0], e.J, second, mean, second - mean * mean};
    const double slack[7] = {
        p.p1 >= 14 ? 5e-4 : 0.5, p.p1 >= 14 ? 5e-4 : 0.05, 5e-4, 5e-4, 5e-4, 5e-4,
        5e-4 + 4e-3 * second};
    const int before = Failed();
    ASSERT_EQ(cells.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      EXPECT_NEAR(cells[static_cast<std::size_t>(i)], drawn[i],
                  slack[i] + 2e-3 * std::fabs(drawn[i]))
          << "cell " << i + 1;
    }
    if (Failed() > before) failed[p.p1] = true;
  });
  EXPECT_EQ(read, 15 * 2 * 5 * 5 * 6);
}

// The holed bodies' circles as written, largest first: (diameter, centre x).
std::vector<std::pair<double, double>> WrittenCircles(const std::string& t) {
  static const std::regex circle(R"(\\put\(([-\d.]+),[-\d.]+\)\{\\circle\{\s*([\d.]+)\}\})");
  std::vector<std::pair<double, double>> found;
  for (std::sregex_iterator it(t.begin(), t.end(), circle), end; it != end; ++it) {
    found.push_back({std::stod((*it)[2]), std::stod((*it)[1])});
  }
  std::sort(found.rbegin(), found.rend());
  return found;
}

// The ring (shape 9) and the holed disc (shape 13) draw the hole in the
// printed r : R, the disc's hole touching its rim, for every R and r the
// parameters give and wherever A and S stand (both drew their circles at
// fixed diameters, 46 and 34, 49 and 31, whatever was printed).
TEST_F(PlaneBodyImpactTest, RingsAndHolesDrawnInThePrintedRatio) {
  for (const int shape : {9, 13})
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 16; ++p5) {
            const VariantParams p{shape, p2, p3, p4, p5, 1, 1};
            const std::string t = PlainVariant(p).main;
            const double R = NumberAfter(t, "$R="), r = NumberAfter(t, "$r=");
            const std::vector<std::pair<double, double>> c = WrittenCircles(t);
            ASSERT_EQ(c.size(), 2u) << t;
            const auto [outer, xo] = c[0];
            const auto [inner, xi] = c[1];
            SCOPED_TRACE(::testing::Message() << "P " << shape << p2 << p3 << p4 << " " << p5
                                              << ": R = " << R << ", r = " << r);
            EXPECT_NEAR(inner / outer, r / R, 0.005);
            EXPECT_NEAR(std::fabs(xi - xo), shape == 9 ? 0 : (outer - inner) / 2, 0.01);
            if (HasFailure()) return;
          }
}

// Every text of t's picture as the page shows it, against all the ink
// around it; the first that a stroke touches or grazes fails.
void ExpectLettersClear(const std::string& t, const VariantParams& p, bool& failed) {
  static const std::regex put(R"(\\put\(([-\d.]+),([-\d.]+)\)\{)");
  const std::size_t begin = t.find("\\begin{picture}(");
  ASSERT_NE(begin, std::string::npos);
  const std::size_t end = t.find("\\end{picture}", begin);
  for (std::sregex_iterator
           it(t.begin() + static_cast<long>(begin), t.begin() + static_cast<long>(end), put),
       stop;
       it != stop; ++it) {
    const std::size_t at = static_cast<std::size_t>(it->position(0)) + begin;
    const std::size_t open = at + static_cast<std::size_t>(it->length(0)) - 1;
    const std::size_t close = GroupEnd(t, open);
    const std::string content = t.substr(open + 1, close - open - 1);
    if (!IsPutText(content)) continue;
    std::string rest = t;
    rest.erase(at, close + 1 - at);
    FreePlaceFinder ink(UnitLengthAt(rest, begin));
    ReadPictureInk(rest, begin, rest.find("\\end{picture}", begin), ink);
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    if (ink.CostParts(ShapeOfPutText(content, ink.PtPerUnit()), x, y).Grazed()) {
      ADD_FAILURE() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << " " << p.p5 << " " << p.p6 << p.p7
                    << ": " << content << " at (" << x << "," << y << ") touched or grazed";
      failed = true;
      return;
    }
  }
}

// Every text of the picture (letters, dimension letters, the impulse's
// label, α) as the page shows it, after the run settled them: no stroke,
// dashed axis, rim or fill touches it or comes within a letter's
// clearance. «c» of shape 1 stood on the dashed axis when A lay on the far
// side of it; a short c of shape 12 on S; the holed disc's A on its leader.
TEST_F(PlaneBodyImpactTest, EveryLetterStandsClearOfTheDrawing) {
  bool failed[16] = {};  // a shape reports its first fault only
  // Every P6 too: shapes 1, 10, 11 and 12 take a dimension from it. P4 of
  // 4 and 5 is case 1 but in shape 9, where it places A and S.
  Sweep([&](VariantParams p) {
    if (failed[p.p1] || (p.p4 > 3 && p.p1 != 9)) return;
    for (p.p6 = 1; p.p6 <= 5; ++p.p6) {
      if (!failed[p.p1]) ExpectLettersClear(SettledRandomVariant(p), p, failed[p.p1]);
    }
  });
}

// Compiled by latex, no data line of the probability form ends at an equals
// sign (the series of impulses was set apart from "S =" on a stretched line).
TEST_F(PlaneBodyImpactTest, NoSeriesLineEndsAtItsSign) {
  EXPECT_EQ(CompiledLinesEndingAtEquals(9, 15, 6, 4645u), 0);
}

}  // namespace

// Problem 1 of the "Динамика" tab: the puck on a straight part and an arc,
// then its flight. Every parameter set is checked by the theorems applied
// to the written data and answers, and the flight by numerical integration.
#include "problems/dynamics/point_dynamics_theorems.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/centroid_check.h"

namespace {

class PuckTrackTest : public StateTest {};

constexpr double kG = 9.81;
constexpr double kDeg = M_PI / 180;

// The track of each layout as the statement's figure describes it.
struct Track {
  bool straightFirst;  // the straight part comes first, then the arc
  bool valley;         // the arc bends upwards (a hollow), else downwards (a hump)
  int sigma;           // +1: the straight part runs downhill
  double theta;        // exit angle at C in degrees; beta stands for β
  bool wall;
  int levelSign;  // the level lies above (+1) or below (-1) C
};

Track TrackOf(int p1, double beta) {
  switch (p1) {
    case 1:
      return {true, true, 1, 15, true, 0};
    case 2:
      return {true, true, 1, 15, false, 1};
    case 3:
      return {false, true, -1, beta, false, -1};
    case 4:
      return {false, true, -1, beta, false, 1};
    case 5:
      return {false, true, -1, beta, true, 0};
    case 6:
      return {true, false, -1, -15, true, 0};
    case 7:
      return {true, false, -1, -15, false, -1};
    case 8:
      return {false, false, 1, -beta, false, -1};
    case 9:
      return {false, false, 1, -beta, true, 0};
    default:
      return {true, true, 1, 15, false, -1};
  }
}

double NumberAfter(const std::string& s, const std::string& key) {
  const std::size_t at = s.find(key);
  return at == std::string::npos ? std::nan("") : std::stod(s.substr(at + key.size()));
}

// Simpson's rule with n (even) intervals.
template <class F>
double Integral(const F& f, double a, double b, int n = 200) {
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

using centroid_check::Pt2;

// The circle through three points of a drawn arc.
struct Circle {
  Pt2 o{0, 0};
  double r = 0;
};

Circle CircleThrough(Pt2 a, Pt2 b, Pt2 c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  const Pt2 o{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
              (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
  return {o, std::hypot(a.x - o.x, a.y - o.y)};
}

double Dist(Pt2 a, Pt2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The elevation of the direction d in degrees, whichever way it runs across.
double Elevation(Pt2 d) { return std::atan2(d.y, std::fabs(d.x)) / kDeg; }

// The track as the picture draws it, whatever its scale: the guide's widest
// arc and the straight wall that leaves one of its ends, the flight's curve
// starting at C (so the part C ends is the one the puck leaves last), the
// target's hatch (an upright wall or a level) and the force's arrow. The
// exit angle takes the drawn sense and the printed size: β on the straight
// part, α − β at the arc's far end.
Track ReadTrack(const std::string& main, double alpha, double beta, double gamma) {
  Track tr{};
  const std::string pic = main.substr(main.find("\\begin{picture}"));
  const std::vector<std::vector<Pt2>> paths = centroid_check::ReadPaths(
      pic.substr(0, pic.find("\\end{picture}")));
  // The arc: the polyline of the widest circle.
  std::vector<Pt2> arc;
  Circle c;
  for (const auto& p : paths) {
    if (p.size() < 8) continue;
    const Circle k = CircleThrough(p.front(), p[p.size() / 2], p.back());
    if (k.r > c.r) c = k, arc = p;
  }
  EXPECT_FALSE(arc.empty());
  if (arc.empty()) return tr;
  // The straight wall along it: a long line with an end on one of the arc's.
  Pt2 joint{}, freeEnd{}, arcEnd{}, beforeArcEnd{};
  bool found = false;
  for (const auto& p : paths) {
    if (p.size() != 2 || Dist(p[0], p[1]) < c.r / 2) continue;
    for (int e = 0; e < 2 && !found; ++e) {
      for (int k = 0; k < 2 && !found; ++k) {
        const Pt2 end = k ? arc.back() : arc.front();
        if (Dist(p[e], end) > 0.05) continue;
        found = true;
        joint = end, freeEnd = p[1 - e];
        arcEnd = k ? arc.front() : arc.back();
        beforeArcEnd = k ? arc[1] : arc[arc.size() - 2];
      }
    }
  }
  EXPECT_TRUE(found);
  // The flight leaves C.
  static const std::regex bezier(
      R"(\\bezier\{[0-9]+\}\((-?[0-9.]+),(-?[0-9.]+)\)\((-?[0-9.]+),(-?[0-9.]+)\)\((-?[0-9.]+),(-?[0-9.]+)\))");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(pic, m, bezier));
  if (!found || m.empty()) return tr;
  const Pt2 C{std::stod(m[1]), std::stod(m[2])}, hit{std::stod(m[5]), std::stod(m[6])};
  // C lies on the guide's other wall, a wall's width from the end it names.
  tr.straightFirst = Dist(C, arcEnd) < Dist(C, freeEnd);
  EXPECT_LT(std::min(Dist(C, arcEnd), Dist(C, freeEnd)), c.r / 10);
  tr.valley = c.o.y > arc[arc.size() / 2].y;
  const Pt2 run = tr.straightFirst ? Pt2{joint.x - freeEnd.x, joint.y - freeEnd.y}
                                   : Pt2{freeEnd.x - joint.x, freeEnd.y - joint.y};
  tr.sigma = run.y < 0 ? 1 : -1;
  EXPECT_NEAR(std::fabs(Elevation(run)), beta, 1);
  Pt2 exit = run;
  if (tr.straightFirst) {
    // Along the arc's tangent at its far end, onwards.
    exit = {-(arcEnd.y - c.o.y), arcEnd.x - c.o.x};
    if (exit.x * (arcEnd.x - beforeArcEnd.x) + exit.y * (arcEnd.y - beforeArcEnd.y) < 0) {
      exit = {-exit.x, -exit.y};
    }
  }
  const double size = tr.straightFirst ? alpha - beta : beta;
  EXPECT_NEAR(std::fabs(Elevation(exit)), size, 1);
  tr.theta = (Elevation(exit) < 0 ? -1 : 1) * size;
  // The flight leaves C along the exit, onwards.
  EXPECT_GT((hit.x - C.x) * exit.x, 0);
  // An upright hatch is a wall; else the landing's level lies where the
  // flight ends, above or below C.
  tr.wall = std::regex_search(pic, std::regex(R"(\\usebox\{\\CTEHKAv[lr]\})"));
  tr.levelSign = tr.wall ? 0 : (hit.y > C.y ? 1 : -1);
  // The force pulls at γ from the motion along the straight part, ahead.
  static const std::regex arrow(R"(\\vector\((-?[0-9]+),(-?[0-9]+)\))");
  EXPECT_TRUE(std::regex_search(pic, m, arrow));
  if (!m.empty()) {
    const double fx = std::stod(m[1]), fy = std::stod(m[2]);
    const double cosine = (fx * run.x + fy * run.y) / std::hypot(fx, fy) / std::hypot(run.x, run.y);
    EXPECT_NEAR(std::acos(std::clamp(cosine, -1.0, 1.0)) / kDeg, gamma, 1.5);
  }
  return tr;
}

// The written data and answers of one variant.
struct Written {
  double r, m, a, t1, alpha, beta, gamma;
  double vA, Ffr, b;  // given ones; NaN when asked
  std::string asked;
  std::vector<double> row;  // F_fr, ∫F dt, v_A, v_B, v_C, |b|
  int law = 0;
};

Written Read(const DynWritten& w) {
  Written d{};
  const std::string& s = w.main;
  d.r = NumberAfter(s, "$r="), d.m = NumberAfter(s, " $m="), d.a = NumberAfter(s, "$a=");
  d.t1 = NumberAfter(s, "$t_1="), d.alpha = NumberAfter(s, "$\\alpha=");
  d.beta = NumberAfter(s, "$\\beta="), d.gamma = NumberAfter(s, "$\\gamma=");
  d.asked = s.find("$b$ -- ?") != std::string::npos        ? "b"
            : s.find("$v_A$ -- ?") != std::string::npos    ? "vA"
            : s.find("$F_{fr}$ -- ?") != std::string::npos ? "Ffr"
                                                           : "";
  const std::size_t f = s.find("$F="), end = s.find("$,\\\\ ", f);
  d.law = TimeLawOfText(s.substr(f + 3, end - f - 3), 't');
  d.row = AnswerCells(w.ans);
  return d;
}

// All 7200 parameter sets, the track of each read from its picture. The
// speeds and the resistance of each row obey
// the momentum theorem on the straight part, the energy theorem on the arc
// (its work summed along the arc numerically) and the flight's equation;
// the flight integrated step by step ends at b. Backward questions without
// a sound answer ask for b instead, and an unreachable level answers "---".
TEST_F(PuckTrackTest, EveryParameterSetObeysTheTheorems) {
  DynamicsHead(1);
  std::set<std::tuple<int, int, int, int, int>> unreachable, fallback;
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 20; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 3; ++p5) {
            SCOPED_TRACE(::testing::Message()
                         << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            TexFile.Discard(), AnswersFile.Discard();
            TexFile.OpenMemory(), AnswersFile.OpenMemory();
            const DynWritten w = DynamicsVariant(1, {p1, p2, p3, p4, p5, 1, 1});
            const Written d = Read(w);
            ASSERT_EQ(d.row.size(), 6u);
            ASSERT_NE(d.law, 0);
            const double Ffr = d.row[0], S = d.row[1], vA = d.row[2], vB = d.row[3], vC = d.row[4],
                         b = d.row[5];
            const Track tr = ReadTrack(w.main, d.alpha, d.beta, d.gamma);
            if (std::isnan(b)) {
              unreachable.insert({p1, p2, p3, p4, p5});
              EXPECT_NE(w.main.find(" d=-"), std::string::npos);
            } else if (p5 != 1 && d.asked == "b") {
              fallback.insert({p1, p2, p3, p4, p5});
            }
            EXPECT_EQ(d.asked, std::isnan(b) || p5 == 1 || fallback.count({p1, p2, p3, p4, p5})
                                   ? "b"
                               : p5 == 2 ? "vA"
                                         : "Ffr");
            // What the statement gives is what the row was computed from.
            if (d.asked != "vA") {
              EXPECT_EQ(NumberAfter(w.main, "$v_A="), vA);
            }
            if (d.asked != "Ffr") {
              EXPECT_EQ(NumberAfter(w.main, "$F_{fr}="), Ffr);
            }
            if (d.asked != "b") {
              EXPECT_EQ(NumberAfter(w.main, "$b="), b);
            }
            EXPECT_GE(std::min({vA, vB, vC}), 0);
            EXPECT_GT(Ffr, 0);
            EXPECT_NEAR(d.alpha, d.beta + 15, 1e-9);
            EXPECT_NEAR(S, Integral([&](double t) { return TimeLawValue(d.law, t); }, 0, d.t1),
                        6e-4);

            // Straight part: momentum change = impulse of F and of gravity.
            const double in = tr.straightFirst ? vA : vB, out = tr.straightFirst ? vB : vC;
            const double impulse =
                S * std::cos(d.gamma * kDeg) + d.m * kG * d.t1 * std::sin(tr.sigma * d.beta * kDeg);
            EXPECT_NEAR(d.m * (out - in), impulse, d.m * 1.1e-3 + 5e-4);

            // Arc: kinetic energy change = work of gravity and resistance,
            // summed over the direction of motion φ (elevation) along it.
            const double arcIn = tr.straightFirst ? vB : vA, arcOut = tr.straightFirst ? vC : vB;
            const double slope = tr.sigma > 0 ? -d.beta : d.beta;  // at the joint B
            const double other = tr.straightFirst ? tr.theta : (tr.valley ? -15 : 15);
            const double phiIn = (tr.straightFirst ? slope : other) * kDeg;
            const double phiOut = (tr.straightFirst ? other : slope) * kDeg;
            EXPECT_NEAR(std::fabs(phiOut - phiIn), d.alpha * kDeg, 1e-9);
            EXPECT_EQ(phiOut > phiIn, tr.valley);
            const double gravity =
                Integral([&](double phi) { return -d.m * kG * std::sin(phi) * d.r; }, phiIn,
                         phiOut) *
                (tr.valley ? 1 : -1);
            const double W = gravity - Ffr * d.alpha * kDeg * d.r;
            EXPECT_NEAR(d.m * (arcOut * arcOut - arcIn * arcIn) / 2, W,
                        d.m * (arcIn + arcOut) * 6e-4 + d.alpha * kDeg * d.r * 6e-4 + 1e-6);

            // Flight from C at θ: to the wall at a (height b) or to the level
            // ±a (distance b).
            if (std::isnan(b)) continue;
            const double th = tr.theta * kDeg, vx = vC * std::cos(th), vy = vC * std::sin(th);
            const double fall = kG / (2 * vC * vC * std::cos(th) * std::cos(th));
            // The row's three decimals of v_C and b carried into each check.
            const double dv = 6e-4;
            if (tr.wall) {
              const double tol = 2 * fall * d.a * d.a / vC * dv + dv;
              EXPECT_NEAR(std::fabs(d.a * std::tan(th) - fall * d.a * d.a), b, tol);
              const Motion y =
                  RunToTime([](double, double, double) { return -kG; }, 1, {0, vy}, d.a / vx);
              EXPECT_NEAR(std::fabs(y.x), b, tol);
            } else {
              const double H = tr.levelSign * d.a;
              const double x = b;  // the landing lies ahead of C
              const double tol =
                  (std::fabs(std::tan(th) - 2 * fall * x) + 2 * fall * x * x / vC) * dv;
              EXPECT_NEAR(x * std::tan(th) - fall * x * x, H, tol);
              // The first meeting with the level, rising when it lies above C and
              // falling when below, for v_C within its last printed digit.
              auto landing = [&](double v) {
                const Arrival at = RunUntil([](double, double, double) { return -kG; }, 1,
                                            {0, v * std::sin(th)}, [](Motion q) { return q.x; }, H,
                                            [](double, Motion) { return 1e-3; }, 100);
                return at.time < 0 ? std::nan("") : v * std::cos(th) * at.time;
              };
              const double lo = landing(vC - dv), hi = landing(vC + dv);
              EXPECT_GE(b, std::min(lo, hi) - dv);
              EXPECT_LE(b, std::max(lo, hi) + dv);
            }
          }
        }
      }
    }
  }
  // Unreachable levels: layout 2 with data set 19 and P4 = 1, data set 20
  // with P4 = 1 and P3 >= 2, or P3 = 4 and P4 = 2; for every question.
  EXPECT_EQ(unreachable.size(), 24u);
  for (const auto& [p1, p2, p3, p4, p5] : unreachable) {
    EXPECT_TRUE(p1 == 2 && ((p2 == 19 && p4 == 1) || (p2 == 20 && p4 == 1 && p3 >= 2) ||
                            (p2 == 20 && p3 == 4 && p4 == 2)))
        << p1 << " " << p2 << " " << p3 << " " << p4;
  }
  // Negative speeds (layout 5) and no resistance (layouts 4, 7, 8).
  EXPECT_EQ(fallback.size(), 97u);
  int negative = 0;
  for (const auto& [p1, p2, p3, p4, p5] : fallback) {
    const bool speed = p1 == 5 && ((p2 == 19 && p5 == 2) || ((p2 == 2 || p2 == 6) && p5 == 3));
    const bool resistance = (p1 == 4 || p1 == 7 || p1 == 8) && p5 == 3;
    EXPECT_TRUE(speed || resistance) << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5;
    negative += speed;
  }
  EXPECT_EQ(negative, 17);
}

}  // namespace

namespace {

TEST_F(PuckTrackTest, DataAndRowByQuestion) {
  struct Case {
    VariantParams p;
    const char* data;  // the line of the given and the asked quantities
    const char* row;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1},
       "$F=0.2\\exp(t/5)+1$,\\\\ $F_{fr}=9$~Н, $v_A=25\\frac{\\mbox{\\scriptsize м}}{\\mbox{\\scriptsize с}}$,\\\\ "
       "$b$ -- ?}}\\vskip1mm\n",
       " 1&   9.000&  6.718& 25.000& 52.884& 52.538&  0.266"},
      // The wall distance is designed from the impulse: a = 10 Round(S cos γ + 1).
      {{1, 1, 1, 1, 2},
       " $m=1$~кг, \\\\ $a=40$~м,  \n$t_1=5$~с,\\\\\n$F=0.2\\exp(t/5)+1$,\\\\ $F_{fr}=9$~Н, "
       "$b=5.4$~м,\\\\ $v_A$ -- ?}}\\vskip1pt\n",
       " 1&   9.000&  6.718& 12.343& 40.227& 39.771&  5.400"},
      {{1, 1, 1, 1, 3},
       "$v_A=25 \\frac{\\mbox{\\scriptsize м}}{\\mbox{\\scriptsize с}}$, $F_{fr}$ -- ?\\\\ $b=0.26$~м.}}\\vskip1pt\n",
       " 1& 454.391&  6.718& 25.000& 52.884& 25.717&  0.260"},
      // The level lies above the flight's top: asked for b, answered "---".
      {{2, 19, 1, 1, 1},
       "$b$ -- ?}}\\vskip1mm\n\\hfill\\parbox{150pt}{$\\alpha=60^\\circ$, $\\beta=45^\\circ$, "
       "$\\gamma=45^\\circ.$ Рисунок не в масштабе.}\n d=-5.91,Hmin=21.7 \n",
       " 1&   2.000& 11.638& 25.000& 80.018& 79.720&    ---"},
      {{2, 19, 1, 1, 3},
       "$b$ -- ?}}\\vskip1mm\n",
       " 1&   2.000& 11.638& 25.000& 80.018& 79.720&    ---"},
      // v_A would come out negative: asked for b.
      {{5, 19, 1, 1, 2},
       "$F_{fr}=2$~Н, $v_A=25\\frac{\\mbox{\\scriptsize м}}{\\mbox{\\scriptsize с}}$,\\\\ $b$ -- ?",
       " 1&   2.000& 25.575& 25.000& 23.387&106.383& 21.580"},
  };
  DynamicsHead(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    const DynWritten w = DynamicsVariant(1, c.p);
    EXPECT_NE(w.main.find(c.data), std::string::npos);
    EXPECT_EQ(w.ans, c.row);
  }
}

// A point of the figure and how far a text placed there reaches.
struct Extent {
  double x0, y0, x1, y1;
};

std::vector<Extent> FigureExtents(const std::string& pic) {
  std::vector<Extent> out;
  auto point = [&](double x, double y) { out.push_back({x, y, x, y}); };
  auto arc = [&](double x, double y, double r, double a1, double a2) {
    for (double a = a1; a <= a2 + 1e-9; a += 1) {
      point(x + r * std::cos(a * kDeg), y + r * std::sin(a * kDeg));
    }
  };
  const std::string num = "(-?[0-9.]+)";
  std::string rest = pic;
  // Dashes repeated by \multiput: the first and the last copy.
  static const std::regex multi("\\\\multiput\\(" + num + "," + num + "\\)\\(" + num + "," + num +
                                "\\)\\{([0-9]+)\\}\\{\\\\mt\\{0\\}\\{0\\}\\\\pp\\{" + num +
                                "\\}\\{" + num + "\\}\\}");
  for (std::smatch m; std::regex_search(rest, m, multi);) {
    const double x = std::stod(m[1]), y = std::stod(m[2]), dx = std::stod(m[3]),
                 dy = std::stod(m[4]), n = std::stod(m[5]);
    point(x, y);
    point(x + (n - 1) * dx + std::stod(m[6]), y + (n - 1) * dy + std::stod(m[7]));
    rest = m.prefix().str() + m.suffix().str();
  }
  static const std::regex path("\\\\(mt|pp)\\{" + num + "\\}\\{" + num + "\\}");
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), path); it != std::sregex_iterator();
       ++it) {
    point(std::stod((*it)[2]), std::stod((*it)[3]));
  }
  static const std::regex bezier("\\\\bezier\\{[0-9]+\\}\\(" + num + "," + num + "\\)\\(" + num +
                                 "," + num + "\\)\\(" + num + "," + num + "\\)");
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), bezier);
       it != std::sregex_iterator(); ++it) {
    for (int k = 1; k <= 5; k += 2) point(std::stod((*it)[k]), std::stod((*it)[k + 1]));
  }
  static const std::regex put("\\\\put\\(" + num + "," + num + "\\)\\{([^}]*)");
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), put); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const std::string what = (*it)[3];
    if (what.find("\\usebox{\\circlDown") != std::string::npos) {
      arc(x, y, 39, 225, 330);
      out.push_back({x, y, x + 5, y + 6});
    } else if (what.find("\\usebox{\\circlUP") != std::string::npos) {
      arc(x, y, 39, 45, 120);
      point(x, y - 8);
    } else if (what.find("CTEHKAhu") != std::string::npos) {
      out.push_back({x, y, x + 36, y + 2});
    } else if (what.find("CTEHKAhd") != std::string::npos) {
      out.push_back({x, y - 2, x + 36, y});
    } else if (what.find("CTEHKAvl") != std::string::npos) {
      out.push_back({x - 2, y, x, y + 36});
    } else if (what.find("CTEHKAvr") != std::string::npos) {
      out.push_back({x, y, x + 2, y + 36});
    } else if (what.find("\\usebox{\\bet") != std::string::npos) {
      arc(x, y, 11, what.find("betl") != std::string::npos ? 135 : 0,
          what.find("betl") != std::string::npos ? 180 : 30);
    } else if (what.find("\\vector") != std::string::npos) {
      std::smatch v;
      static const std::regex vec("\\\\vector\\((-?[0-9]+),(-?[0-9]+)\\)\\{([0-9.]+)");
      std::regex_search(what, v, vec);
      const double dx = std::stod(v[1]), dy = std::stod(v[2]), len = std::stod(v[3]);
      point(x, y);
      point(dx != 0 ? x + len * (dx > 0 ? 1 : -1) : x,
            dx != 0 ? y + len * dy / std::fabs(dx) : y + len * (dy > 0 ? 1 : -1));
    } else {
      out.push_back({x, y, x + 5, y + 5});  // a script-size label
    }
  }
  return out;
}

// Each layout's figure, its labels and the boxes it places lie inside the
// picture it declares, and the picture fits beside the data, over every
// data set, radius, speed and question (they set the flight's size).
TEST_F(PuckTrackTest, FiguresStayInsideTheirPictures) {
  DynamicsHead(1);
  static const std::regex header(
      "\\\\begin\\{picture\\}\\(([0-9.]+),([0-9.]+)\\)\\((-?[0-9.]+),(-?[0-9.]+)\\)");
  for (int v = 0; v < 10 * 20 * 4 * 3 * 3; ++v) {
    const int p1 = 1 + v % 10, p2 = 1 + v / 10 % 20, p3 = 1 + v / 200 % 4, p4 = 1 + v / 800 % 3, p5 = 1 + v / 2400;
    SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
    const std::string main = DynamicsVariant(1, {p1, p2, p3, p4, p5}).main;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, header));
    const double w = std::stod(m[1]), h = std::stod(m[2]), x0 = std::stod(m[3]),
                 y0 = std::stod(m[4]);
    const std::string pic = m.suffix().str().substr(0, m.suffix().str().find("\\end{picture}"));
    const std::vector<Extent> extents = FigureExtents(pic);
    EXPECT_GT(extents.size(), 40u);
    for (const Extent& e : extents) {
      EXPECT_GE(e.x0, x0 - 0.01);
      EXPECT_GE(e.y0, y0 - 0.01);
      EXPECT_LE(e.x1, x0 + w + 0.01);
      EXPECT_LE(e.y1, y0 + h + 0.01);
    }
    // The picture and the data beside it fit the variant box.
    EXPECT_LE(w + 110 + 4, 1.2 * VariantBoxWidth);
  }
}

TEST_F(PuckTrackTest, EveryLevelMakesSoundSets) {
  ExpectEverySetSound(7, {1}, [](const WholeSet&) {
    EXPECT_EQ(CountOf(TexFile.Text(), "\\begin{picture}(2,2)(0,0)"), 9);
    EXPECT_GE(CountOf(TexFile.Text(), "\\bezier{"), 34);
  });
}

// The straight part is drawn at the printed slope β (both its lines) and
// the flight leaves C at the exit angle, in every layout, for every data
// set (so every β the type prints).
TEST_F(PuckTrackTest, StraightPartRunsAtThePrintedSlope) {
  DynamicsHead(1);
  static const std::regex beta("\\\\beta=([0-9]+)\\^");
  static const std::regex bezier(
      "\\\\bezier\\{[0-9]+\\}\\((-?[0-9.]+),(-?[0-9.]+)\\)\\((-?[0-9.]+),(-?[0-9.]+)\\)");
  static const std::regex line(
      "\\\\mt\\{(-?[0-9.]+)\\}\\{(-?[0-9.]+)\\}\\\\pp\\{(-?[0-9.]+)\\}\\{(-?[0-9.]+)\\}");
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 20; ++p2) {
      SCOPED_TRACE(std::to_string(p1) + "/" + std::to_string(p2));
      const std::string main = DynamicsVariant(1, {p1, p2, 1, 1, 1}).main;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(main, m, beta));
      const double printed = std::stod(m[1]);
      int straight = 0;
      for (auto it = std::sregex_iterator(main.begin(), main.end(), line);
           it != std::sregex_iterator(); ++it) {
        const double dx = std::stod((*it)[3]) - std::stod((*it)[1]);
        const double dy = std::stod((*it)[4]) - std::stod((*it)[2]);
        if (std::fabs(std::hypot(dx, dy) - 37) > 0.05) continue;  // the straight part is 37 long
        ++straight;
        EXPECT_NEAR(std::atan2(std::fabs(dy), std::fabs(dx)) / kDeg, printed, 1);
      }
      EXPECT_EQ(straight, 2);
      ASSERT_TRUE(std::regex_search(main, m, bezier));
      const double run = std::fabs(std::stod(m[3]) - std::stod(m[1]));
      const double rise = std::stod(m[4]) - std::stod(m[2]);
      EXPECT_NEAR(std::atan2(rise, run) / kDeg, TrackOf(p1, printed).theta, 1);
    }
  }
}

// The written picture against the printed data, over every layout, data
// set, radius and question that prints both gaps: the γ arc about the
// puck spans the printed γ and ends on the force's shaft, clear of its
// head (an arc ending at a head reads as a turning arrow); the two gap
// marks and the track's radius stand in the printed ratios of a, b and r
// within 25 %, or else the figure says it is not to scale (the track was
// drawn the same for r = 4 m against a = 240 m).
TEST_F(PuckTrackTest, GammaArcAndGapsDrawnAsPrinted) {
  DynamicsHead(1);
  const std::string num = "(-?[0-9.]+)";
  static const std::regex vec("\\\\put\\(" + num + "," + num + "\\)\\{\\\\thicklines\\\\vector\\((-?[0-9]+),(-?[0-9]+)\\)\\{" + num);
  static const std::regex path("\\\\mt\\{" + num + "\\}\\{" + num + "\\}((?:\\\\pp\\{-?[0-9.]+\\}\\{-?[0-9.]+\\}%?\\s*)+)");
  static const std::regex point("\\\\pp\\{" + num + "\\}\\{" + num + "\\}");
  static const std::regex gapMark("\\\\mt\\{" + num + "\\}\\{" + num + "\\}\\\\pp\\{" + num + "\\}\\{" + num +
                                  "\\}\\\\mt\\{" + num + "\\}\\{" + num + "\\}\\\\pp\\{" + num + "\\}\\{" + num +
                                  "\\}\\\\mt\\{" + num + "\\}\\{" + num + "\\}\\\\pp\\{" + num + "\\}\\{" + num + "\\}\n");
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 20; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p5 = 2; p5 <= 3; ++p5) {
          SCOPED_TRACE(std::to_string(p1) + " " + std::to_string(p2) + " " + std::to_string(p3) + " " + std::to_string(p5));
          const DynWritten w = DynamicsVariant(1, {p1, p2, p3, 1, p5});
          const std::string& main = w.main;
          const std::string pic = main.substr(0, main.find("\\end{picture}"));
          std::smatch m;
          ASSERT_TRUE(std::regex_search(pic, m, vec));
          const double px = std::stod(m[1]), py = std::stod(m[2]), dx = std::stod(m[3]), dy = std::stod(m[4]);
          const double force = dx != 0 ? std::stod(m[5]) * std::hypot(dx, dy) / std::fabs(dx) : std::stod(m[5]);
          // The γ arc: the path of points all at one distance from the puck.
          bool found = false;
          for (auto it = std::sregex_iterator(pic.begin(), pic.end(), path); it != std::sregex_iterator(); ++it) {
            std::vector<std::pair<double, double>> pts{{std::stod((*it)[1]), std::stod((*it)[2])}};
            const std::string rest = (*it)[3];
            for (auto q = std::sregex_iterator(rest.begin(), rest.end(), point); q != std::sregex_iterator(); ++q) {
              pts.push_back({std::stod((*q)[1]), std::stod((*q)[2])});
            }
            const double r = std::hypot(pts[0].first - px, pts[0].second - py);
            if (pts.size() < 4 || r < 3 || std::any_of(pts.begin(), pts.end(), [&](const auto& q) {
                  return std::fabs(std::hypot(q.first - px, q.second - py) - r) > 0.05;
                })) {
              continue;
            }
            found = true;
            const double a1 = std::atan2(pts.front().second - py, pts.front().first - px);
            const double a2 = std::atan2(pts.back().second - py, pts.back().first - px);
            const double span = std::acos(std::cos(a2 - a1)) / kDeg;
            EXPECT_NEAR(span, NumberAfter(main, "\\gamma="), 1);
            EXPECT_LE(r, force - 9);  // a thick head is under 7 long
          }
          EXPECT_TRUE(found);
          // The gap marks: ticks 2 long at both ends of a level or upright line.
          double across = 0, upright = 0;
          for (auto it = std::sregex_iterator(pic.begin(), pic.end(), gapMark); it != std::sregex_iterator(); ++it) {
            const double x1 = std::stod((*it)[9]), y1 = std::stod((*it)[10]), x2 = std::stod((*it)[11]), y2 = std::stod((*it)[12]);
            (std::fabs(y1 - y2) < 1e-6 ? across : upright) = std::hypot(x2 - x1, y2 - y1);
          }
          ASSERT_GT(across, 0);
          ASSERT_GT(upright, 0);
          // The track's radius: the middle of its two rails, the widest arcs
          // of the picture, about one centre.
          std::vector<std::pair<double, std::pair<double, double>>> arcs;  // radius, centre
          for (auto it = std::sregex_iterator(pic.begin(), pic.end(), path); it != std::sregex_iterator(); ++it) {
            std::vector<std::pair<double, double>> pts{{std::stod((*it)[1]), std::stod((*it)[2])}};
            const std::string rest = (*it)[3];
            for (auto q = std::sregex_iterator(rest.begin(), rest.end(), point); q != std::sregex_iterator(); ++q) {
              pts.push_back({std::stod((*q)[1]), std::stod((*q)[2])});
            }
            if (pts.size() < 4) continue;
            const auto [ax, ay] = pts.front();
            const auto [bx, by] = pts[pts.size() / 2];
            const auto [cx, cy] = pts.back();
            const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
            if (std::fabs(d) < 1e-9) continue;
            const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
            const double ox = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
            const double oy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
            arcs.push_back({std::hypot(ax - ox, ay - oy), {ox, oy}});
          }
          ASSERT_GE(arcs.size(), 2u);
          std::sort(arcs.rbegin(), arcs.rend());
          ASSERT_NEAR(arcs[0].second.first, arcs[1].second.first, 0.1);
          ASSERT_NEAR(arcs[0].second.second, arcs[1].second.second, 0.1);
          const double radius = (arcs[0].first + arcs[1].first) / 2;
          // The printed lengths with their drawn ones: r, a, and b where the
          // flight reaches it (printed, or the key's when it is asked).
          const bool wall = TrackOf(p1, 0).wall;
          const double key = AnswerCells(w.ans).back();
          const double printedB = NumberAfter(main, "$b="), b = std::isnan(printedB) ? key : printedB;
          std::vector<std::pair<double, double>> lengths{{radius, NumberAfter(main, "$r=")},
                                                         {wall ? across : upright, NumberAfter(main, "$a=")}};
          if (!std::isnan(b)) lengths.push_back({wall ? upright : across, b});
          double worst = 1;
          for (std::size_t i = 0; i < lengths.size(); ++i) {
            for (std::size_t j = i + 1; j < lengths.size(); ++j) {
              const double q = lengths[i].first / lengths[j].first * lengths[j].second / lengths[i].second;
              worst = std::max({worst, q, 1 / q});
            }
          }
          const bool notToScale = main.find("не в масштабе") != std::string::npos;
          EXPECT_EQ(notToScale, worst > 1.25) << worst;
          if (!notToScale && !std::isnan(b)) {  // the flight itself keeps its shape closer
            EXPECT_NEAR(lengths[2].first / lengths[1].first * lengths[1].second / lengths[2].second, 1, 0.12);
          }
        }
      }
    }
  }
}

// Over every layout, data set, radius, speed and question: each gap letter
// numbers its own mark. Read from the written picture: the two marks (a
// line with a tick at each end) and the letters a and b as the fonts set
// them. A reader, and the figure check, take a letter for the number of the
// nearest level or upright line it stands beside (level with some of its
// length) within 6 pt; a level just under C left a's short mark no room, and
// a went past its end, beside b's mark (1 in 80 variants). Each letter also
// stands within 8 pt of its own mark.
TEST_F(PuckTrackTest, EachGapLetterStandsByItsOwnMark) {
  DynamicsHead(1);
  const std::string num = "(-?[0-9.]+)";
  static const std::regex gapMark("\\\\mt\\{" + num + "\\}\\{" + num + "\\}\\\\pp\\{" + num + "\\}\\{" + num +
                                  "\\}\\\\mt\\{" + num + "\\}\\{" + num + "\\}\\\\pp\\{" + num + "\\}\\{" + num +
                                  "\\}\\\\mt\\{" + num + "\\}\\{" + num + "\\}\\\\pp\\{" + num + "\\}\\{" + num + "\\}\n");
  static const std::regex letter("\\\\put\\(" + num + "," + num + "\\)\\{(\\\\scriptsize \\\\Brown\\{\\$([ab])\\$\\})\\}");
  // How far off the mark a letter stands beside it (negative: not beside it).
  const auto besideAt = [](const PlaceAnchor& m, const PlaceBox& box) {
    const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    const double len = std::hypot(m.x2 - m.x1, m.y2 - m.y1), ux = (m.x2 - m.x1) / len, uy = (m.y2 - m.y1) / len;
    const double along = (cx - m.x1) * ux + (cy - m.y1) * uy;
    const double across = std::fabs((cx - m.x1) * uy - (cy - m.y1) * ux) -
                          (std::fabs(uy) * (box.x1 - box.x0) + std::fabs(ux) * (box.y1 - box.y0)) / 2;
    return along < 0 || along > len || across > 6 ? -1.0 : std::max(across, 0.0);
  };
  int letters = 0;
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 20; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 3; ++p5) {
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            const std::string main = DynamicsVariant(1, {p1, p2, p3, p4, p5}).main;
            const std::string pic = main.substr(0, main.find("\\end{picture}"));
            std::vector<PlaceAnchor> marks;  // the across mark first
            for (auto it = std::sregex_iterator(pic.begin(), pic.end(), gapMark); it != std::sregex_iterator(); ++it) {
              marks.push_back({std::stod((*it)[9]), std::stod((*it)[10]), std::stod((*it)[11]), std::stod((*it)[12])});
            }
            ASSERT_EQ(marks.size(), 2u);
            const bool wall = TrackOf(p1, 0).wall;
            for (auto it = std::sregex_iterator(pic.begin(), pic.end(), letter); it != std::sregex_iterator(); ++it) {
              ++letters;
              const bool across = ((*it)[4] == "a") == wall;
              const PlaceAnchor& own = marks[across ? 0 : 1];
              const PlaceAnchor& other = marks[across ? 1 : 0];
              const PlaceBox b = ShapeOfPutText((*it)[3].str()).Bounds();
              const double px = std::stod((*it)[1]), py = std::stod((*it)[2]);
              const PlaceBox box{px + b.x0, py + b.y0, px + b.x1, py + b.y1};
              const double ownAt = besideAt(own, box), otherAt = besideAt(other, box);
              EXPECT_LE(own.Distance(box), 8) << (*it)[0];
              // The figure check takes lines within 1.5 pt of each other as
              // equally near.
              if (otherAt >= 0) {
                EXPECT_TRUE(ownAt >= 0 && ownAt + 1.5 < otherAt) << (*it)[0];
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(letters, 2 * 10 * 20 * 4 * 3 * 3 - 1000);  // b is not printed where the level is out of reach
}

}  // namespace

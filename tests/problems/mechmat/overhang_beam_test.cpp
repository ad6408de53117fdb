// Beam with overhangs: over every tuple, the reactions, diagrams, extreme
// moment and deflection against the beam's loads integrated numerically;
// the data rules and the answer file's groups.
#include "problems/mechmat/overhang_beam.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/picture_ink.h"

#include "shell/dispatch.h"
#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class OverhangBeamTest : public StateTest {};

// The beam's shear and bending moment (the ordinary signs: shear the sum of
// the upward forces left of the section, moment sagging positive) sampled
// every 1/16 m by integrating its loads: forces and couples where they
// stand, q over its region.
struct Integrated {
  static constexpr int kPerMetre = 16;
  std::vector<double> x, v_right, v_left, m_right, m_left;  // limits at each sample
  std::vector<double> m_mid;  // the moment halfway to the next sample
};

Integrated Integrate(const OverhangBeam& b, double ra, double rb) {
  Integrated g;
  const double h = 1.0 / Integrated::kPerMetre, len = b.x[4];
  const int n = static_cast<int>(std::lround(len / h));
  const double qs = b.x[b.q_first], qe = b.x[b.q_last];
  // Point forces (up positive) and couples (counterclockwise) at whole metres.
  auto force_at = [&](double x) {
    double f = 0;
    if (x == b.x[b.support_a]) f += ra;
    if (x == b.x[b.support_b]) f += rb;
    if (x == b.x[b.force_point]) f -= b.p;
    return f;
  };
  auto couple_at = [&](double x) { return x == b.x[b.moment_point] ? b.m : 0.0; };
  auto load_between = [&](double a, double c) {  // q's resultant over [a, c]
    return b.q * std::max(0.0, std::min(c, qe) - std::max(a, qs));
  };
  double v = 0, m = 0;
  for (int k = 0; k <= n; ++k) {
    const double x = k * h;
    g.x.push_back(x);
    g.v_left.push_back(v);
    g.m_left.push_back(m);
    v += force_at(x);
    m -= couple_at(x);  // a counterclockwise couple lowers the sagging moment
    g.v_right.push_back(v);
    g.m_right.push_back(m);
    if (k == n) break;
    // V is linear over the step: the trapezoid integrates it exactly.
    const double v_mid = v - load_between(x, x + h / 2), v_end = v - load_between(x, x + h);
    g.m_mid.push_back(m + h / 4 * (v + v_mid));
    m += h / 2 * (v + v_end);
    v = v_end;
  }
  return g;
}

// EI·v at X, v the deflection of the beam as a cantilever from x = 0 with no
// slope there: the integral of (X - s)·M(s) over [0, X], by Simpson's rule on
// every step (exact: M is quadratic on a step).
double CantileverDeflection(const Integrated& g, double at) {
  const double h = 1.0 / Integrated::kPerMetre;
  double w = 0;
  for (std::size_t k = 0; k + 1 < g.x.size() && g.x[k] < at - 1e-12; ++k) {
    const double s0 = g.x[k], s1 = g.x[k + 1];
    w += h / 6 * ((at - s0) * g.m_right[k] + 4 * (at - (s0 + s1) / 2) * g.m_mid[k] +
                  (at - s1) * g.m_left[k + 1]);
  }
  return w;
}

std::size_t SampleAt(double x) { return static_cast<std::size_t>(std::lround(x * Integrated::kPerMetre)); }

std::string CheckBeam(const ParamArray& p) {
  const OverhangBeam b = OverhangBeamFromParams(p);
  const OverhangBeamSolution s = SolveOverhangBeam(b);
  const double qs = b.x[b.q_first], qe = b.x[b.q_last], load = b.q * (qe - qs);
  // Equilibrium: the forces, and the moments about point 1 (counterclockwise).
  const double xa = b.x[b.support_a], xb = b.x[b.support_b], xp = b.x[b.force_point];
  const double forces = s.ra + s.rb - b.p - load;
  const double moments = s.ra * xa + s.rb * xb - b.p * xp - load * (qs + qe) / 2 + b.m;
  if (std::fabs(forces) > 1e-9 || std::fabs(moments) > 1e-9) return "not in equilibrium";

  const Integrated g = Integrate(b, s.ra, s.rb);
  const std::size_t end = g.x.size() - 1;
  if (std::fabs(g.v_right[end]) > 1e-9 || std::fabs(g.m_right[end]) > 1e-9) {
    return "the free end carries something";
  }
  // The diagrams in this problem's sign: the ordinary ones negated.
  for (int k = 1; k <= 3; ++k) {
    const std::size_t l = SampleAt(b.x[k]), r = SampleAt(b.x[k + 1]);
    const double expected[4] = {-g.m_right[l], -g.m_left[r], -g.v_right[l], -g.v_left[r]};
    const double got[4] = {s.moment[k].left, s.moment[k].right, s.shear[k].left,
                           s.shear[k].right};
    for (int i = 0; i < 4; ++i) {
      if (std::fabs(expected[i] - got[i]) > 1e-9) return "span " + std::to_string(k) + " ends";
    }
  }
  // The largest |M| sampled along the beam (a sample misses a parabola's
  // top by at most q h^2 / 8 < 0.004).
  double largest = 0;
  for (std::size_t k = 0; k <= end; ++k) {
    largest = std::max({largest, std::fabs(g.m_left[k]), std::fabs(g.m_right[k])});
  }
  bool sign_change = false;
  for (int k = 1; k <= 3; ++k) {
    const double ql = g.v_right[SampleAt(b.x[k])], qr = g.v_left[SampleAt(b.x[k + 1])];
    if (ql * qr < 0 && std::fabs(ql) > 1e-9 && std::fabs(qr) > 1e-9) sign_change = true;
  }
  if (s.max_m < largest - 1e-9 || s.max_m > largest + 0.004) {
    return "max|M| " + std::to_string(s.max_m) + ", sampled " + std::to_string(largest);
  }
  if (sign_change == (s.x_star == 0)) return "x* and the zeros of the shear disagree";
  // The deflection under P: the cantilever curve plus the rigid motion that
  // puts both supports back at zero.
  const double wa = CantileverDeflection(g, xa), wb = CantileverDeflection(g, xb);
  const double wp = CantileverDeflection(g, xp);
  const double v = wp - (wa + (wb - wa) * (xp - xa) / (xb - xa));
  if (std::fabs(v - s.deflection) > 1e-6 * (1 + std::fabs(v))) {
    return "EI dy " + std::to_string(s.deflection) + ", integrated " + std::to_string(v);
  }
  return "";
}

TEST_F(OverhangBeamTest, EveryBeamAgreesWithItsIntegratedLoads) {
  const int tuples = ForEveryParamTuple({6, 6, 6, 6, 6, 6, 6}, CheckBeam);
  EXPECT_EQ(tuples, 6 * 6 * 6 * 6 * 6 * 6 * 6);
}

TEST_F(OverhangBeamTest, DataRules) {
  struct Case {
    MechParams p;
    int m, force, q;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 5, 5}, 20, 3, 6},   // m of 0 is 20, P of 0 is 3
      {{3, 1, 1, 1, 1, 6, 6}, 10, 4, 7},   // P7 = 6: 1 + P1
      {{2, 1, 1, 1, 1, 1, 2}, -40, -5, 4}, // P7 = 2: -(5 - 2 + 2)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const OverhangBeam b = OverhangBeamFromParams(ToParamArray(c.p));
    EXPECT_EQ(b.m, c.m);
    EXPECT_EQ(b.p, c.force);
    EXPECT_EQ(b.q, c.q);
  }
  // Supports on points 2 and 4: the force at 1 and the couple at 3 while
  // P2 < 4, the other way round from P2 = 4.
  const OverhangBeam low = OverhangBeamFromParams(MakeParamArray(1, 3, 1, 5, 1, 1, 1));
  EXPECT_EQ(low.support_a, 2);
  EXPECT_EQ(low.support_b, 4);
  EXPECT_EQ(low.force_point, 1);
  EXPECT_EQ(low.moment_point, 3);
  const OverhangBeam high = OverhangBeamFromParams(MakeParamArray(1, 4, 1, 5, 1, 1, 1));
  EXPECT_EQ(high.force_point, 3);
  EXPECT_EQ(high.moment_point, 1);
}

// The couple at point 3, the right end of span 2: the span keeps the moment
// just left of it, the next span starts with the moment just right of it.
TEST_F(OverhangBeamTest, ACoupleAtASpansEndSplitsItsMoment) {
  const OverhangBeam b = OverhangBeamFromParams(MakeParamArray(1, 3, 1, 5, 1, 2, 1));
  ASSERT_EQ(b.moment_point, 3);
  const OverhangBeamSolution s = SolveOverhangBeam(b);
  EXPECT_NEAR(s.moment[3].left - s.moment[2].right, b.m, 1e-9);
}

TEST_F(OverhangBeamTest, EveryEighthVariantOpensAGroupInProblemSetsOnly) {
  for (bool tickets : {false, true}) {
    SCOPED_TRACE(tickets);
    MechHead(4, 5);
    for (int index : {7, 8, 9, 16}) {
      TicketMode = tickets;
      SetMechVariant({2, 2, 2, 2, 2, 2, 2}, index, index);
      const std::size_t mark = AnswersFile.Mark();
      MechMatDispatchVariant(4);
      const bool opens =
          AnswersFile.Text().substr(mark).rfind("}\\vskip2mm\\parbox{429pt}{", 0) == 0;
      EXPECT_EQ(opens, index % 8 == 0 && !tickets) << index;
      // Absolute moments in the M picture, signed shears after it.
      EXPECT_EQ(AnsAbsFlag, 0);
    }
  }
}

// A fresh set's variant (level 8) whose shear value at the beam's right end
// stood on the axis name "Q": the name is a letter put without braces.
TEST_F(OverhangBeamTest, TheShearCardsValuesKeepOffTheAxisName) {
  MechHead(4, 8);
  const std::string ans = MechVariant(4, {1, 3, 5, 6, 5, 5, 6}).ans;
  const std::size_t q = ans.find("\\put(220,0)Q");
  ASSERT_NE(q, std::string::npos);
  const std::size_t begin = ans.rfind("\\begin{picture}", q);
  const std::string shear = ans.substr(begin, ans.find("\\end{picture}", q) - begin);
  EXPECT_EQ(OverlappingTexts(shear, 0.8), "") << shear;
}

// The moment card as a reader takes it: each printed value names the point
// of the outline nearest it (a leader names the point it starts at) among
// the segments' end ordinates and the crests of their parabolas; of the two
// ordinates of a jump, the one on the number's side. The ordinate there must
// be the value at the card's scale (30 units for max|M|).
std::string ValueNamingAnotherPoint(const MechWritten& v) {
  const std::size_t m = v.ans.find("\\put(220,0)M");
  const std::size_t begin = v.ans.rfind("\\begin{picture}", m);
  const std::string card = v.ans.substr(begin, v.ans.find("\\end{picture}", m) - begin);
  std::smatch row;
  const std::regex number(R"(-?[0-9]+\.?[0-9]*)");
  std::vector<double> cells;
  for (std::sregex_iterator it(v.ans2.begin(), v.ans2.end(), number), end; it != end; ++it) {
    cells.push_back(std::stod(it->str()));
  }
  if (cells.size() < 4) return "no max|M| in the answers";
  const double scale = 30 / cells[3];
  // The outline's value points: path ends off the axis, and inner extremes.
  struct Point {
    double x, y;
    int side;  // +1 starts a segment (its value right of x), -1 ends one
  };
  std::vector<Point> points;
  const std::regex path(R"(\\Red\{((?:\\(?:mt|pp)\{[-0-9.]+\}\{[-0-9.]+\})+)\})");
  const std::regex vertex(R"(\{([-0-9.]+)\}\{([-0-9.]+)\})");
  for (std::sregex_iterator it(card.begin(), card.end(), path), end; it != end; ++it) {
    const std::string steps = (*it)[1];
    std::vector<std::pair<double, double>> xy;
    for (std::sregex_iterator jt(steps.begin(), steps.end(), vertex); jt != end; ++jt) {
      xy.push_back({std::stod((*jt)[1]), std::stod((*jt)[2])});
    }
    std::vector<std::pair<double, double>> off;
    for (const auto& q : xy) {
      if (std::fabs(q.second) > 1e-9) off.push_back(q);
    }
    if (off.empty()) continue;
    // An end whose value is 0 is no point of the outline's values.
    if (off.front().first == xy.front().first) points.push_back({off.front().first, off.front().second, 1});
    if (off.back().first == xy.back().first) points.push_back({off.back().first, off.back().second, -1});
    for (std::size_t k = 1; k + 1 < off.size(); ++k) {
      const double a = off[k - 1].second, b = off[k].second, c = off[k + 1].second;
      if ((b - a) * (b - c) > 0) points.push_back({off[k].first, b, 0});
    }
  }
  const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{(\\scriptsize\s*(-?[0-9.]+))\}(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\})?)");
  std::vector<std::smatch> values;
  for (std::sregex_iterator it(card.begin(), card.end(), put), end; it != end; ++it) {
    values.push_back(*it);
  }
  if (values.empty()) return "no values";
  values.pop_back();  // the last is x* under the dimension line
  for (const std::smatch& n : values) {
    const double x = std::stod(n[1]), y = std::stod(n[2]), value = std::stod(n[4]);
    const PlaceBox box = ShapeOfPutText("{" + n[3].str() + "}", 0.8).Moved(x, y).Bounds();
    const bool leader = n[5].matched;
    const double lx = leader ? std::stod(n[6]) : 0, ly = leader ? std::stod(n[7]) : 0;
    const double cx = (box.x0 + box.x1) / 2;
    const Point* named = nullptr;
    double nearest = 1e9;
    for (const Point& q : points) {
      // At a jump the number's side tells its two values apart.
      bool jump = false;
      for (const Point& r : points) {
        jump |= &r != &q && std::fabs(r.x - q.x) < 1e-6 && std::fabs(r.y - q.y) > 1e-6;
      }
      if (!leader && jump && q.side != 0 && (cx - q.x) * q.side < 0) continue;
      const double gx = std::max({box.x0 - q.x, q.x - box.x1, 0.0});
      const double gy = std::max({box.y0 - q.y, q.y - box.y1, 0.0});
      const double d = leader ? std::hypot(lx - q.x, ly - q.y) : std::hypot(gx, gy);
      if (d < nearest) nearest = d, named = &q;
    }
    if (named == nullptr) return "no point for " + n[4].str();
    if (std::fabs(std::fabs(named->y) - value * scale) > 0.3 + 0.01 * value * scale) {
      return n[4].str() + " stands by the ordinate " + std::to_string(named->y / scale) +
             " at x = " + std::to_string(named->x);
    }
  }
  return "";
}

TEST_F(OverhangBeamTest, EveryMomentValueStandsByItsOwnOrdinate) {
  MechHead(4, 4);
  // Seen on a page: 20.8 right of the jump at the couple stood on the crest
  // of the next parabola (about 30.5).
  EXPECT_EQ(ValueNamingAnotherPoint(MechVariant(4, {6, 1, 6, 3, 6, 5, 4})), "");
  // A fixed sample of the 6^7 tuples, every parameter through its range.
  unsigned seed = 12345;
  int failures = 0;
  for (int n = 0; n < 600; ++n) {
    MechParams p;
    for (int* v : {&p.p1, &p.p2, &p.p3, &p.p4, &p.p5, &p.p6, &p.p7}) {
      seed = seed * 1103515245u + 12345u;
      *v = 1 + static_cast<int>((seed >> 16) % 6);
    }
    const std::string why = ValueNamingAnotherPoint(MechVariant(4, p));
    if (!why.empty() && ++failures <= 5) {
      ADD_FAILURE() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5 << " "
                    << p.p6 << " " << p.p7 << ": " << why;
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace


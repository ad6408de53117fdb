// The arches of problems 15 and 20 read off the written page: the supports,
// forces and load from the picture, the magnitudes and x1 from the data,
// and every key cell worked out again from statics of the drawn arch (and,
// for the two-hinged one, its compatibility integrated along the arc).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class ArchAsDrawnTest : public StateTest {};

// The x of the last "\put(x,y)" before text[at].
double PutXBefore(const std::string& text, std::size_t at) {
  const std::size_t put = text.rfind("\\put(", at);
  return std::strtod(text.c_str() + put + 5, nullptr);
}

// The number after `key` in text.
double NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  EXPECT_NE(at, std::string::npos) << key;
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + key.size(), nullptr);
}

struct Load {
  double x, p;  // a force p down at x; q spreads as a run of them
};

// The arch as a student reads it: span and rise in metres, the loads, x1.
struct DrawnArch {
  double span = 0, rise = 0, q = 0, qa = 0, qb = 0, x1 = 0;
  std::vector<Load> forces;
  std::string side;  // what the data says of the section at a force
};

DrawnArch ReadArch(const std::string& main) {
  DrawnArch a;
  const std::size_t begin = main.find("\\begin{picture}");
  const std::string pic = main.substr(begin, main.find("\\end{picture}", begin) - begin);
  // The chain of spans under the arch adds up to the span; the drawn span
  // is the savebox's 100 units from support A.
  const std::string number = "{\\scriptsize ";
  for (std::size_t at = pic.find(number); at != std::string::npos; at = pic.find(number, at + 1)) {
    const char c = pic[at + number.size()];
    if (c >= '0' && c <= '9') a.span += std::strtod(pic.c_str() + at + number.size(), nullptr);
  }
  const double xa = PutXBefore(pic, pic.find("\\arca"));
  const auto metres = [&](double x) { return std::round((x - xa) * a.span / 100); };
  // The rise: the vertical dimension's label, a bare number.
  const std::size_t rise = pic.find("{\\scriptsize \\");
  a.rise = std::strtod(pic.c_str() + pic.find('{', rise + 13) + 1, nullptr);
  // Each force's arrow stands 2 units left of its letter.
  for (const char* name : {"$P_1$", "$P_2$"}) {
    const double x = metres(PutXBefore(pic, pic.find(name)) - 2);
    a.forces.push_back({x, NumberAfter(main, std::string(name, 4) + "=")});
  }
  // The load's arrows: the blue run just before its letter "q", which is
  // placed once the arrows are drawn.
  const std::size_t end = pic.rfind("\\put(", pic.find("$q$"));
  const std::size_t run = pic.rfind("\\Blue{", end);
  std::vector<double> xs;
  for (std::size_t at = pic.find("\\vector(0,-1)", run); at < end;
       at = pic.find("\\vector(0,-1)", at + 1)) {
    xs.push_back(metres(PutXBefore(pic, at)));
  }
  if (xs.empty()) return a;  // no load found: the checks fail, not the run
  a.qa = *std::min_element(xs.begin(), xs.end());
  a.qb = *std::max_element(xs.begin(), xs.end());
  a.q = NumberAfter(main, "$q=");
  a.x1 = NumberAfter(main, "$x_1=");
  const std::size_t said = main.find("справа от силы");
  if (said != std::string::npos) a.side = main.substr(said, 40);
  return a;
}

// Statics of the drawn three-hinged arch: the simple beam's M0 and Q0
// (a force counts in Q0 from its own abscissa on: the section just right
// of it), the thrust from the crown hinge, M, Q, N by the printed signs.
struct ArchModel {
  DrawnArch a;
  double c = 0, va = 0, h = 0;
  explicit ArchModel(const DrawnArch& d) : a(d), c(d.span / 2) {
    double total = 0, about_a = 0;
    for (const Load& f : a.forces) total += f.p, about_a += f.p * f.x;
    const double w = a.q * (a.qb - a.qa);
    total += w, about_a += w * (a.qa + a.qb) / 2;
    va = total - about_a / a.span;
    h = M0(c) / a.rise;
  }
  double VB() const { return Total() - va; }
  double Total() const {
    double t = a.q * (a.qb - a.qa);
    for (const Load& f : a.forces) t += f.p;
    return t;
  }
  double M0(double x) const {
    double m = va * x;
    for (const Load& f : a.forces) m -= f.p * std::max(0.0, x - f.x);
    const double e = std::clamp(x, a.qa, a.qb);
    m -= a.q * (e - a.qa) * (x - (a.qa + e) / 2);
    return m;
  }
  double Q0(double x) const {
    double v = va - a.q * (std::clamp(x, a.qa, a.qb) - a.qa);
    for (const Load& f : a.forces) v -= x >= f.x ? f.p : 0;
    return v;
  }
  double Y(double x) const { return 4 * a.rise * x * (a.span - x) / (a.span * a.span); }
  double Slope(double x) const { return 4 * a.rise * (a.span - 2 * x) / (a.span * a.span); }
  double Cos(double x) const { return 1 / std::hypot(1.0, Slope(x)); }
  double Sin(double x) const { return Slope(x) * Cos(x); }
  double M(double x) const { return M0(x) - h * Y(x); }
  double Q(double x) const { return Q0(x) * Cos(x) - h * Sin(x); }
  double N(double x) const { return -Q0(x) * Sin(x) - h * Cos(x); }
};

// The key's cells after the variant number.
std::vector<double> Cells(const std::string& row) {
  std::vector<double> v;
  for (std::size_t at = row.find('&'); at != std::string::npos; at = row.find('&', at + 1)) {
    v.push_back(std::strtod(row.c_str() + at + 1, nullptr));
  }
  return v;
}

// A cell printed to three decimals against the model's value.
void ExpectCell(double key, double model, const char* name) {
  EXPECT_NEAR(key, model, 0.0005 + 1e-6 * std::fabs(model)) << name;
}

void CheckVariant(const MechParams& p, int kind) {
  SCOPED_TRACE(::testing::Message() << "kind " << kind << ", P = " << p.p1 << " " << p.p2 << " "
                                    << p.p3 << " " << p.p4 << " " << p.p5 << " " << p.p6 << " "
                                    << p.p7);
  const MechWritten w = MechVariant(kind == 1 ? 15 : 20, p);
  const DrawnArch drawn = ReadArch(w.main);
  const ArchModel m(drawn);
  const std::vector<double> key = Cells(w.ans2);
  const double x1 = drawn.x1;

  // At a force's abscissa Q and N jump: the data must say which side.
  for (std::size_t i = 0; i < drawn.forces.size(); ++i) {
    if (drawn.forces[i].x == x1) {
      EXPECT_EQ(drawn.side.find(i == 0 ? "$P_1$" : "$P_2$") != std::string::npos, true)
          << "x1 at a force, side unsaid";
    }
  }
  if (kind == 1) {
    ASSERT_GE(key.size(), 12u) << w.ans2;
    ExpectCell(key[0], m.va, "V_A");
    ExpectCell(key[1], m.VB(), "V_B");
    ExpectCell(key[2], m.h, "H");
    // The largest |M|: a fine sweep with every force's abscissa in it.
    std::vector<double> xs = {drawn.qa, drawn.qb};
    for (const Load& f : drawn.forces) xs.push_back(f.x);
    for (int i = 0; i <= 40000; ++i) xs.push_back(drawn.span * i / 40000);
    double peak = 0;
    for (double x : xs) peak = std::max(peak, std::fabs(m.M(x)));
    ExpectCell(key[3], peak, "M*");
    const double at = key[4];
    const double there = std::max({std::fabs(m.M(at - 5e-4)), std::fabs(m.M(at)),
                                   std::fabs(m.M(at + 5e-4))});
    EXPECT_NEAR(there, peak, 1e-3) << "x* = " << at;
    ExpectCell(key[5], m.Slope(x1), "tg");
    ExpectCell(key[6], m.Sin(x1), "sin");
    ExpectCell(key[7], m.M0(x1), "M0");
    ExpectCell(key[8], m.Q0(x1), "Q0");
    ExpectCell(key[9], m.M(x1), "M");
    ExpectCell(key[10], m.Q(x1), "Q");
    ExpectCell(key[11], m.N(x1), "N");
    return;
  }
  // Two-hinged: the crown moment X1 closes the gap the three-hinged arch
  // leaves at its crown. A unit pair there adds the thrust -1/f: moment
  // y/f, normal force cos/f. Bending and strain (EJ/EA = h^2/12, h = 0.6 m)
  // integrated along the arc, ds = dx/cos, by the midpoint rule on each
  // stretch between the forces and the load's ends, where N jumps.
  ASSERT_GE(key.size(), 9u) << w.ans2;
  const double f = drawn.rise, k = 0.36 / 12;
  std::vector<double> cuts = {0, drawn.span, drawn.qa, drawn.qb};
  for (const Load& load : drawn.forces) cuts.push_back(load.x);
  std::sort(cuts.begin(), cuts.end());
  double d11 = 0, d1p = 0;
  for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
    constexpr int kSteps = 4000;
    const double dx = (cuts[j + 1] - cuts[j]) / kSteps;
    for (int i = 0; i < kSteps && dx > 0; ++i) {
      const double x = cuts[j] + (i + 0.5) * dx, ds = dx / m.Cos(x);
      const double m1 = m.Y(x) / f, n1 = m.Cos(x) / f;
      d11 += (m1 * m1 + k * n1 * n1) * ds;
      d1p += (m1 * m.M(x) + k * n1 * m.N(x)) * ds;
    }
  }
  const double x = -d1p / d11;
  ExpectCell(key[0], m.M(x1), "M_p");
  ExpectCell(key[1], m.Q(x1), "Q_p");
  ExpectCell(key[2], m.N(x1), "N_p");
  ExpectCell(key[3], d11, "EJ delta11");
  ExpectCell(key[4], d1p, "EJ Delta1p");
  ExpectCell(key[5], x, "X1");
  ExpectCell(key[6], m.M(x1) + x * m.Y(x1) / f, "M");
  ExpectCell(key[7], m.Q(x1) + x * m.Sin(x1) / f, "Q");
  EXPECT_NEAR(key[8], m.N(x1) + x * m.Cos(x1) / f, 0.00005 + 1e-6) << "N";
}

TEST_F(ArchAsDrawnTest, EveryKeyCellFollowsFromTheDrawnArch) {
  for (int kind : {1, 2}) {
    MechHead(kind == 1 ? 15 : 20);
    int n = 0;
    // Every placing of the forces, the load and x1 on every span; the
    // magnitudes, which move nothing, in turn.
    for (int p1 = 1; p1 <= 6; ++p1)
      for (int p2 = 1; p2 <= 5; ++p2)
        for (int p3 = 1; p3 <= 5; ++p3)
          for (int p4 = 1; p4 <= 8; ++p4)
            for (int p7 = 1; p7 <= 4; ++p7, ++n) {
              CheckVariant({p1, p2, p3, p4, n % 9 + 1, n / 9 % 9 + 1, p7}, kind);
              if (HasFailure()) return;
            }
  }
}

}  // namespace

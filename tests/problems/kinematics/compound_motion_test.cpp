// Problems 10 and 11 of the "Кинематика" tab, compound motion of a point: the
// printed answers are compared with finite differences of M's absolute
// position, rebuilt from the printed law and the figure's channel geometry.
#include "problems/kinematics/compound_motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class CompoundMotionTest : public StateTest {};

int RoundInt(double x) { return int(std::nearbyint(x)); }

// The printed relative law: σ(t) = c·poly(t).
struct Law {
  double c = 0;
  int form = 0, m = 0;  // the integer printed inside the polynomial
  double Poly(double t) const {
    switch (form) {
      case 1: return t * t + m;
      case 2: return t * t * t + m;
      case 3: return t * t + m * t;
      default: return (t * t + m) * t;
    }
  }
  double operator()(double t) const { return c * Poly(t); }
};

double NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  EXPECT_NE(at, std::string::npos) << key << " in " << text;
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + key.size(), nullptr);
}

Law ReadLaw(const std::string& text) {
  static const std::map<std::string, double> fractions = {
      {"{2\\pi}3", 2 * M_PI / 3}, {"\\pi4", M_PI / 4},         {"\\pi 3", M_PI / 3},
      {"\\pi3", M_PI / 3},       {"{3\\pi}{2}", 1.5 * M_PI},  {"{4\\pi}{3}", 4 * M_PI / 3},
      {"{3\\pi}{4}", 0.75 * M_PI}, {"{5\\pi}{3}", 5 * M_PI / 3}, {"\\pi6", M_PI / 6},
      {"\\pi2", M_PI / 2},       {"{2\\pi}{3}", 2 * M_PI / 3}, {"{5\\pi}{6}", 5 * M_PI / 6},
      {"16", 1.0 / 6},           {"14", 0.25},                {"13", 1.0 / 3},
      {"12", 0.5},               {"23", 2.0 / 3},             {"34", 0.75},
      {"56", 5.0 / 6}};
  Law law;
  const std::size_t frc = text.find("\\frc"), open = text.find("(t^", frc);
  EXPECT_NE(frc, std::string::npos);
  EXPECT_NE(open, std::string::npos);
  if (frc == std::string::npos || open == std::string::npos) return law;
  const auto f = fractions.find(text.substr(frc + 4, open - frc - 4));
  EXPECT_NE(f, fractions.end()) << text;
  if (f != fractions.end()) law.c = f->second;
  const char* p = text.c_str() + open;
  int m = 0;
  char tail[4] = {};
  if (std::sscanf(p, "(t^3+%d)", &m) == 1) {
    law.form = 2;
  } else if (std::sscanf(p, "(t^2+%d%3[^$]", &m, tail) == 2) {
    const std::string t = tail;
    law.form = t.rfind("t)", 0) == 0 ? 3 : t.rfind(")t", 0) == 0 ? 4 : 1;
  }
  law.m = m;
  EXPECT_NE(law.form, 0) << text;
  return law;
}

// First and second derivative of a vector function by a 5-point stencil.
template <typename F>
void Differentiate(F f, double t, double h, std::array<double, 3>& v, std::array<double, 3>& a) {
  const auto m2 = f(t - 2 * h), m1 = f(t - h), z = f(t), p1 = f(t + h), p2 = f(t + 2 * h);
  for (int i = 0; i < 3; ++i) {
    v[i] = (m2[i] - 8 * m1[i] + 8 * p1[i] - p2[i]) / (12 * h);
    a[i] = (-m2[i] + 16 * m1[i] - 30 * z[i] + 16 * p1[i] - p2[i]) / (12 * h * h);
  }
}

void ExpectClose(double printed, double exact, const char* what) {
  EXPECT_NEAR(printed, exact, 2e-3 + 2e-4 * std::abs(exact)) << what;
}

// The transport angle turned since t1: constant ω or the printed φ_e = k t².
// The transport angle turned since t1: the printed constant ω or φ_e = k t².
double TransportAngle(const std::string& main, int s, bool constantOmega, double t, double t1) {
  if (constantOmega) return s * NumberAfter(main, "$\\omega_e=") * (t - t1);
  // A unit coefficient is not written.
  const std::string key = "$\\varphi_e=";
  const std::size_t at = main.find(key);
  const double k =
      at != std::string::npos && main[at + key.size()] == 't' ? 1 : NumberAfter(main, key);
  EXPECT_GE(k, 0.01) << "the figure turns";
  return s * k * (t * t - t1 * t1);
}

// M's motion along the channel of the figure held still, by the law, at t1:
// its velocity, acceleration and the unit tangent towards growing σ.
struct RelativeMotion {
  std::array<double, 3> v{}, a{};
  double tx = 0, ty = 0;
};
template <typename Channel>
RelativeMotion AlongChannel(const Channel& channel, const Law& law, double t1) {
  RelativeMotion m;
  Differentiate([&](double t) -> std::array<double, 3> {
    const auto q = channel(law(t));
    return {q[0], q[1], 0};
  }, t1, 1e-3, m.v, m.a);
  const auto q1 = channel(law(t1) + 1e-4), q0 = channel(law(t1) - 1e-4);
  m.tx = (q1[0] - q0[0]) / 2e-4, m.ty = (q1[1] - q0[1]) / 2e-4;
  return m;
}

// A ring figure as drawn: its centre (of its circles, or of its half
// ring's first arc through three of its points) and the dot of M.
struct DrawnRing {
  bool found = false;
  double cx = 0, cy = 0, mx = 0, my = 0;
};
DrawnRing ReadDrawnRing(const std::string& main) {
  static const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{\s*(\d+)\}\})");
  static const std::regex dot(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*\{3\}\})");
  const std::string picture = main.substr(0, main.find("\\end{picture}"));
  DrawnRing ring;
  std::smatch m;
  if (!std::regex_search(picture, m, dot)) return ring;
  ring.mx = std::stod(m[1]), ring.my = std::stod(m[2]);
  for (std::sregex_iterator i(picture.begin(), picture.end(), circle), end; i != end; ++i) {
    if (std::stod((*i)[3]) >= 20) {
      ring.cx = std::stod((*i)[1]), ring.cy = std::stod((*i)[2]), ring.found = true;
      return ring;
    }
  }
  for (std::vector<statics_test::Stroke> path; const statics_test::Stroke& st : statics_test::ReadStrokes(picture)) {
    if (!path.empty() && std::hypot(st.from.x - path.back().to.x, st.from.y - path.back().to.y) > 1e-6) {
      path.clear();
    }
    path.push_back(st);
    if (path.size() < 12) continue;
    // The circumcentre of the path's first, middle and last points.
    const double ax = path.front().from.x, ay = path.front().from.y;
    const double bx = path[path.size() / 2].from.x, by = path[path.size() / 2].from.y;
    const double qx = path.back().to.x, qy = path.back().to.y;
    const double d = 2 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by));
    if (std::abs(d) < 1e-6) continue;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, q2 = qx * qx + qy * qy;
    ring.cx = (a2 * (by - qy) + b2 * (qy - ay) + q2 * (ay - by)) / d;
    ring.cy = (a2 * (qx - bx) + b2 * (ax - qx) + q2 * (bx - ax)) / d;
    ring.found = true;
    return ring;
  }
  return ring;
}

// The sense of the drawn transport arrow: the macro file draws the first
// box of its pair ("Lmomp") counter-clockwise, the second clockwise; 0 when
// neither is placed.
int DrawnSense(const std::string& main) {
  for (const PutBox& box : PutBoxes(main)) {
    if (box.name == "Lmomsp") return 1;
    if (box.name == "Lmomsm") return -1;
  }
  return 0;
}

TEST_F(CompoundMotionTest, AxisPerpendicularAnswersMatchFiniteDifferences) {
  KinHead(10);
  for (int k = 1; k <= 12; ++k) {
    const bool circular = k <= 4 || k == 8 || k == 9;
    for (int form = 1; form <= 4; ++form)
      for (int dir = 1; dir <= 2; ++dir)
        for (int t1 = 1; t1 <= 3; ++t1)
          for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(::testing::Message() << "figure " << k << " form " << form << " dir "
                                              << dir << " t1 " << t1 << " n " << n);
            const KinWritten w = KinVariant(10, {k, form, dir, t1, n, 1, 1});
            const Law law = ReadLaw(w.main);
            const int s = DrawnSense(w.main);
            ASSERT_NE(s, 0) << w.main;
            const int N = RoundInt(law.Poly(t1)), ab5 = RoundInt(N / 2.0);
            const int ac = RoundInt(N * std::cos(M_PI / 6)) + 1;
            const double R = N, psi = std::atan(double(ab5) / ac);
            // M in the figure's frame (axis at the origin) as a point of its channel.
            auto channel = [&](double sg) -> std::array<double, 2> {
              const double th = sg / R;
              switch (k) {
                case 1: return {-R * std::sin(th), R * (1 - std::cos(th)) + 2};
                case 3: return {-R * std::sin(th), R * (1 - std::cos(th))};
                case 2: return {R * (1 - std::cos(th)), R + 2 - R * std::sin(th)};
                case 8: return {R * (1 - std::cos(th)) - 2 * R, R + 2 - R * std::sin(th)};
                case 4: return {(std::cos(th) - 1) * R, R * std::sin(th) + R + 5};
                case 9: return {(1 - std::cos(th)) * R, R * std::sin(th) + R + 5};
                case 5: return {sg, double(ab5)};
                case 10: return {sg - N, double(ab5)};
                case 6: return {N + 2.0, sg};
                case 11: return {-2.0 - N, sg};
                case 7: return {sg * std::cos(psi), ab5 - sg * std::sin(psi)};
                default: return {-sg * std::cos(psi), ab5 - sg * std::sin(psi)};
              }
            };
            auto absolute = [&](double t) -> std::array<double, 3> {
              const auto p = channel(law(t));
              const double f = TransportAngle(w.main, s, circular, t, t1);
              return {p[0] * std::cos(f) - p[1] * std::sin(f), p[0] * std::sin(f) + p[1] * std::cos(f),
                      0};
            };
            std::array<double, 3> v{}, a{};
            Differentiate(absolute, t1, 1e-3, v, a);
            const auto r1 = RowNumbers(w.ans), r2 = RowNumbers(w.ans2);
            ASSERT_EQ(r1.size(), 9u) << w.ans;
            ASSERT_EQ(r2.size(), 7u) << w.ans2;
            const auto p = channel(law(t1));
            const double re = std::hypot(p[0], p[1]);
            ExpectClose(r1[1], re, "R_e");
            ExpectClose(r1[4], std::hypot(v[0], v[1]), "v");
            ExpectClose(r1[8], std::hypot(a[0], a[1]), "a");
            ExpectClose(r2[5], a[0], "a_x");
            ExpectClose(r2[6], a[1], "a_y");
            // The parts, each from its own motion: M along the channel of a
            // figure held still (signed along growing σ), and the figure's
            // point under M carried by the drawn rotation (a_e^τ signed
            // counter-clockwise).
            const RelativeMotion rel = AlongChannel(channel, law, t1);
            const auto& vr = rel.v;
            const auto& ar = rel.a;
            const double tx = rel.tx, ty = rel.ty;
            std::array<double, 3> ve{}, ae{};
            Differentiate([&](double t) -> std::array<double, 3> {
              const double f = TransportAngle(w.main, s, circular, t, t1);
              return {p[0] * std::cos(f) - p[1] * std::sin(f), p[0] * std::sin(f) + p[1] * std::cos(f), 0};
            }, t1, 1e-3, ve, ae);
            const double ccwX = -p[1] / re, ccwY = p[0] / re;
            const double omega = (ve[0] * ccwX + ve[1] * ccwY) / re;
            ExpectClose(r1[2], vr[0] * tx + vr[1] * ty, "v_r");
            ExpectClose(r1[3], std::hypot(ve[0], ve[1]), "v_e");
            ExpectClose(r1[5], std::hypot(ar[0], ar[1]), "a_r");
            ExpectClose(r1[6], std::hypot(ae[0], ae[1]), "a_e");
            ExpectClose(r1[7], 2 * std::abs(omega) * std::hypot(vr[0], vr[1]), "a_c");
            ExpectClose(r2[1], std::abs(ar[0] * ty - ar[1] * tx), "a_r^n");
            ExpectClose(r2[2], ar[0] * tx + ar[1] * ty, "a_r^tau");
            ExpectClose(r2[3], std::abs(ae[0] * p[0] + ae[1] * p[1]) / re, "a_e^n");
            ExpectClose(r2[4], ae[0] * ccwX + ae[1] * ccwY, "a_e^tau");
            // On a drawn ring σ grows the way the figure shows M gone from
            // the start: the key's turn about the ring's centre from its
            // start point has the sense of the drawn M's.
            if (circular && k != 3) {
              const auto s0 = channel(0), sp = channel(1e-3), sm = channel(-1e-3);
              const double cx = s0[0] + R * R * (sp[0] - 2 * s0[0] + sm[0]) / 1e-6;
              const double cy = s0[1] + R * R * (sp[1] - 2 * s0[1] + sm[1]) / 1e-6;
              const double keyTurn =
                  (s0[0] - cx) * (sp[1] - sm[1]) - (s0[1] - cy) * (sp[0] - sm[0]);
              const DrawnRing ring = ReadDrawnRing(w.main);
              ASSERT_TRUE(ring.found) << w.main;
              const double drawnTurn = (s0[0] - cx) * (ring.my - ring.cy) - (s0[1] - cy) * (ring.mx - ring.cx);
              EXPECT_GT(keyTurn * drawnTurn, 0) << "σ grows against the drawn M";
            }
          }
  }
}

TEST_F(CompoundMotionTest, AxisInPlaneAnswersMatchFiniteDifferences) {
  KinHead(11);
  for (int k = 1; k <= 12; ++k)
    for (int form = 1; form <= 4; ++form)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int t1 = 1; t1 <= 3; ++t1)
          for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(::testing::Message() << "figure " << k << " form " << form << " P3 "
                                              << p3 << " t1 " << t1 << " n " << n);
            const KinWritten w = KinVariant(11, {k, form, p3, t1, n, 1, 4});
            const Law law = ReadLaw(w.main);
            const int N = RoundInt(law.Poly(t1)), R = N;
            const int r2 = RoundInt(R / 2.0), dc = RoundInt(0.866 * N), q = RoundInt(N / 4.0) + 1;
            const int ab12 = RoundInt(1.5 * N);
            const int ad = k == 9 ? q : 2 * q + 1, bc = k == 9 ? 2 * q + 1 : q;
            const double psi = M_PI / 6, s9 = std::atan(double(bc - ad) / dc);
            const double sigma1 = law(t1);
            int ab = RoundInt(N / 2.0);
            if (k == 11 && std::abs(sigma1 - ab) < 1e-10) ab += 1;
            const int h = RoundInt(RoundInt(N / 2.0) / 3.0);
            // (along the axis, distance from it) of M in the figure's plane.
            auto channel = [&](double sg) -> std::array<double, 2> {
              const double th = sg / R;
              switch (k) {
                case 1: return {-R * std::sin(th), R * (1 - std::cos(th)) + r2};
                case 2: return {-R * std::sin(th), R * (1 - std::cos(th))};
                case 3: return {-R * std::sin(psi + th), R * (std::cos(psi + th) - std::cos(psi))};
                case 4: return {-R * std::cos(th), R * std::sin(th)};
                case 5: return {-R * std::cos(th), R + 1 - R * std::sin(th)};
                case 6: return {-R * std::sin(psi + th), R * (std::cos(psi) - std::cos(psi + th))};
                case 7: return {sg * std::cos(M_PI / 6), (2 * N - sg) / 2};
                case 8: return {sg * std::cos(M_PI / 4), (2 * N - sg) * std::sin(M_PI / 4)};
                case 9:
                case 10: return {sg * std::cos(s9), sg * std::sin(s9) + ad};
                case 11:
                  if (ab > sigma1) return {sg, double(h)};
                  return {double(ab), h - (sg - r2)};
                default: return {sg * std::cos(M_PI / 3), std::sin(-M_PI / 3) * (sg - ab12)};
              }
            };
            const int s = p3 == 1 ? 1 : -1;
            auto absolute = [&](double t) -> std::array<double, 3> {
              const auto p = channel(law(t));
              const double f = TransportAngle(w.main, s, k <= 6, t, t1);
              return {p[0], p[1] * std::cos(f), p[1] * std::sin(f)};
            };
            std::array<double, 3> v{}, a{};
            Differentiate(absolute, t1, 1e-3, v, a);
            const auto r1 = RowNumbers(w.ans), r2n = RowNumbers(w.ans2);
            ASSERT_EQ(r1.size(), 7u) << w.ans;
            ASSERT_EQ(r2n.size(), 9u) << w.ans2;
            ExpectClose(r1[1], std::abs(channel(sigma1)[1]), "distance");
            // The figure fixes no sense of rotation: the key gives lengths.
            ExpectClose(r1[3], std::abs(v[2]), "v_e");
            ExpectClose(r1[4], std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), "v");
            ExpectClose(r2n[6], std::abs(a[1]), "a_x");
            ExpectClose(r2n[7], std::abs(a[2]), "a_y");
            ExpectClose(r2n[8], std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]), "a");
            EXPECT_GE(r1[5], 0.01 - 1e-9) << "the figure turns";
            // The parts, each from its own motion: M along the channel of the
            // figure held still, and the figure's point under M carried by
            // the rotation; the key gives their lengths (v_r and a_r^τ along
            // growing σ, which the laws keep positive).
            const auto p1 = channel(sigma1);
            const RelativeMotion rel = AlongChannel(channel, law, t1);
            const auto& vr = rel.v;
            const auto& ar = rel.a;
            const double tx = rel.tx, ty = rel.ty;
            std::array<double, 3> ve{}, ae{};
            Differentiate([&](double t) -> std::array<double, 3> {
              const double f = TransportAngle(w.main, s, k <= 6, t, t1);
              return {p1[0], p1[1] * std::cos(f), p1[1] * std::sin(f)};
            }, t1, 1e-3, ve, ae);
            const double omega = (TransportAngle(w.main, s, k <= 6, t1 + 1e-4, t1) -
                                  TransportAngle(w.main, s, k <= 6, t1 - 1e-4, t1)) /
                                 2e-4;
            ExpectClose(r1[2], vr[0] * tx + vr[1] * ty, "v_r");
            ExpectClose(r1[5], std::abs(omega), "omega_e");
            ExpectClose(r2n[1], std::abs(ar[0] * ty - ar[1] * tx), "a_r^n");
            ExpectClose(r2n[2], ar[0] * tx + ar[1] * ty, "a_r^tau");
            ExpectClose(r2n[3], std::abs(ae[1]), "a_e^n");
            ExpectClose(r2n[4], std::abs(ae[2]), "a_e^tau");
            ExpectClose(r2n[5], 2 * std::abs(omega * vr[1]), "a_c");
          }
}

TEST_F(CompoundMotionTest, RelativeLawAndTransportLine) {
  MakeRelativeLaw(3, 1, 1);
  EXPECT_EQ(RelLawText, "(t^2+2t)");
  EXPECT_EQ(LawValue, 3);
  EXPECT_EQ(ChannelRadius, 3);
  EXPECT_EQ(RelSpeed, 4);
  EXPECT_EQ(RelAccelTau, 2);
  MakeRelativeLaw(1, 2, 2);
  EXPECT_EQ(RelLawText, "(t^2+51)");
  EXPECT_EQ(LawValue, 55);

  const std::size_t at = TexFile.Mark();
  TransportOmega = -1.25;
  WriteTransportLaw(FigureSet({1, 2}), 2);
  EXPECT_NE(TexFile.Text().substr(at).find("$\\omega_e=1.25$~рад/с, \\\\ "), std::string::npos)
      << TexFile.Text().substr(at);
}

TEST_F(CompoundMotionTest, WorkedFiguresOfTheAxisPerpendicularProblem) {
  KinHead(10);
  // Fraction 3π/2 on figure 1: M at (R, R + 2) from the axis.
  KinWritten w = KinVariant(10, {1, 1, 1, 1, 4, 1, 1});
  const double R = 51;
  EXPECT_NEAR(RowNumbers(w.ans)[1], std::hypot(R, R + 2), 1e-3);
  // Figure 3: the axis lies on the ring; only R is printed.
  w = KinVariant(10, {3, 2, 2, 2, 5, 1, 1});
  EXPECT_NE(w.main.find("$R="), std::string::npos);
  EXPECT_EQ(w.main.find("$AB="), std::string::npos);
  EXPECT_EQ(w.main.find("$AD="), std::string::npos);
}

// The figures draw M at one place whatever the data: the statement says it
// is an arbitrary place where σ > 0, not M at t1, and the printed law puts M
// on that side at t1 in every variant (the drawn M's side is the sense of
// growing σ, read against the key above).
TEST_F(CompoundMotionTest, TheStatementSaysWhereMIsDrawn) {
  for (int problem : {10, 11}) {
    const std::string head = KinHead(problem).main;
    EXPECT_NE(head.find("На рисунке точка $M$ показана в произвольном положении, где $"),
              std::string::npos)
        << head;
    EXPECT_NE(head.find("а не в момент $t_1$."), std::string::npos) << head;
    for (int k = 1; k <= 12; ++k)
      for (int form = 1; form <= 4; ++form)
        for (int t1 = 1; t1 <= 3; ++t1)
          for (int n = 1; n <= 7; ++n) {
            const std::string main = KinVariant(problem, {k, form, 1, t1, n, 1, 1}).main;
            EXPECT_GT(ReadLaw(main)(t1), 0) << problem << " " << k << "\n" << main;
          }
  }
}

TEST_F(CompoundMotionTest, TransportNeverRoundsToZero) {
  for (int problem : {10, 11}) {
    KinHead(problem);
    for (int k = 1; k <= 12; ++k)
      for (int form = 1; form <= 4; ++form)
        for (int p3 = 1; p3 <= 2; ++p3)
          for (int t1 = 1; t1 <= 3; ++t1)
            for (int n = 1; n <= 7; ++n) {
              KinVariant(problem, {k, form, p3, t1, n, 1, 1});
              ASSERT_GE(TransportPhiCoef, 0.01 - 1e-12) << problem << " " << k;
              ASSERT_GE(OmegaHundredths, 1) << problem << " " << k;
            }
  }
}

TEST_F(CompoundMotionTest, AxisInPlaneEdgeCases) {
  KinHead(11);
  // Figures 3 and 6 with θ = 5π/3 bring M back onto the axis: ω0 = P7 + 1.
  for (int k : {3, 6}) {
    SCOPED_TRACE(k);
    const KinWritten w = KinVariant(11, {k, 1, 1, 1, 7, 1, 4});
    EXPECT_NEAR(NumberAfter(w.main, "$\\omega_e="), 5, 1e-9);
    EXPECT_NEAR(RowNumbers(w.ans)[3], 0, 1e-3);
  }
  // Figure 11 with σ = AB: AB is printed one more than Round(N/2).
  // Form 3, t1 = 1 gives N = 3 and AB = 2; fraction 2/3 gives σ = 2.
  const KinWritten w = KinVariant(11, {11, 3, 1, 1, 5, 1, 1});
  EXPECT_NE(w.main.find("$AB=3$"), std::string::npos) << w.main;
}

// Problem 10's plates and triangle print their sides (AB and BC, or AB and
// AC): the drawn width over the drawn height is the printed horizontal side
// over AB, within 2 %, for every law value N (form × t1). The old boxes drew
// every plate 52.5 by 42 and the triangle 58.8 by 44.1.
TEST_F(CompoundMotionTest, PlatesAreDrawnInThePrintedRatio) {
  static const std::regex segment(
      R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  KinHead(10);
  for (int k : {5, 6, 7, 10, 11, 12}) {
    for (int form = 1; form <= 4; ++form) {
      for (int t1 = 1; t1 <= 3; ++t1) {
        SCOPED_TRACE(::testing::Message() << "figure " << k << " form " << form << " t1 " << t1);
        const std::string main = KinVariant(10, {k, form, 1, t1, 1, 1, 1}).main;
        std::map<std::string, double> printed;
        for (const PrintedLength& l : PrintedLengths(main)) {
          printed[std::string{l.from, l.to}] = l.value;
        }
        const double across = printed.count("AC") ? printed["AC"] : printed["BC"];
        ASSERT_GT(printed["AB"], 0);
        ASSERT_GT(across, 0);
        const std::string picture = main.substr(0, main.find("\\end{picture}"));
        double width = 0, height = 0;
        for (std::sregex_iterator i(picture.begin(), picture.end(), segment), end; i != end; ++i) {
          const double dx = std::abs(std::stod((*i)[3]) - std::stod((*i)[1]));
          const double dy = std::abs(std::stod((*i)[4]) - std::stod((*i)[2]));
          if (dy < 0.01) width = std::max(width, dx);
          if (dx < 0.01) height = std::max(height, dy);
        }
        ASSERT_GT(height, 0);
        EXPECT_NEAR(width / height / (across / printed["AB"]), 1, 0.02)
            << width << " by " << height << ", AB = " << printed["AB"] << ", " << across;
      }
    }
  }
}

// Problem 10's rings print R beside AB = 2 (figure 1), AD = R + 2 (2, 8) or
// AB = R + 5 (4, 9): the drawn length over the drawn radius (the middle of
// the channel) is the printed one over R within 2 %, for every law value N;
// figure 1's AB keeps 10 units where the ratio would draw it shorter, and
// the page then says the figure is not to scale. The old boxes drew every
// ring 29.5 (27.75 cut into the block) whatever R was.
TEST_F(CompoundMotionTest, RingsAreDrawnInThePrintedRatio) {
  static const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{\s*(\d+)\}\})");
  static const std::regex step(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  static const std::regex radius(R"(\$R=(\d+)\$)");
  KinHead(10);
  for (int k : {1, 2, 4, 8, 9}) {
    for (int form = 1; form <= 4; ++form) {
      for (int t1 = 1; t1 <= 3; ++t1) {
        SCOPED_TRACE(::testing::Message() << "figure " << k << " form " << form << " t1 " << t1);
        const std::string main = KinVariant(10, {k, form, 1, t1, 1, 1, 1}).main;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(main, m, radius));
        const double R = std::stod(m[1]);
        const std::string picture = main.substr(0, main.find("\\end{picture}"));
        double drawn = 0, length = 0, printed = 0;
        if (k == 2 || k == 8) {
          // The half ring's two arcs (many steps each) and the block's sides.
          std::vector<std::vector<std::pair<double, double>>> paths;
          for (std::sregex_iterator i(picture.begin(), picture.end(), step), end; i != end; ++i) {
            if ((*i)[1] == "mt") paths.emplace_back();
            if (!paths.empty()) paths.back().push_back({std::stod((*i)[2]), std::stod((*i)[3])});
          }
          int arcs = 0;
          for (const auto& path : paths) {
            const double dx = path.back().first - path.front().first;
            const double dy = path.back().second - path.front().second;
            if (path.size() >= 10) {
              drawn += dx / 4, ++arcs;  // half of each arc's span, averaged
            } else if (path.size() == 2 && std::abs(dx) < 0.01) {
              length = std::max(length, std::abs(dy));
            }
          }
          ASSERT_EQ(arcs, 2);
          printed = R + 2;
        } else {
          std::vector<std::array<double, 3>> rings;
          for (std::sregex_iterator i(picture.begin(), picture.end(), circle), end; i != end; ++i) {
            if (std::stod((*i)[3]) >= 20) {
              rings.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3])});
            }
          }
          ASSERT_EQ(rings.size(), 2u);
          drawn = (rings[0][2] + rings[1][2]) / 4;
          const double above = rings[0][1] - FigureAnchorY[k];  // the centre over A
          length = k == 1 ? above - drawn : above;
          printed = k == 1 ? 2 : R + 5;
        }
        const bool notToScale = main.find("Рисунок не в масштабе.") != std::string::npos;
        if (k == 1 && drawn * printed / R < 10) {
          EXPECT_NEAR(length, 10, 0.01);
          // A ratio more than a quarter off is a schematic, and says so.
          EXPECT_EQ(notToScale, length / drawn / (printed / R) > 1.25) << main;
        } else {
          EXPECT_NEAR(length / drawn / (printed / R), 1, 0.02) << length << " and " << drawn;
          EXPECT_FALSE(notToScale);
        }
      }
    }
  }
}

// Problem 10's plates, triangle and rings and problem 11's figures of a
// printed size are drawn by each variant from its data: they have no box.
TEST_F(CompoundMotionTest, HeadsDefineEveryFigureOnceAndVariantsPlaceThem) {
  for (auto [problem, stem] : {std::pair{10, "plan"}, std::pair{11, "Plan"}}) {
    SCOPED_TRACE(problem);
    BlockCentered = 1;  // left by an earlier problem of the same run
    const KinWritten head = KinHead(problem);
    for (int k = 1; k <= 12; ++k) {
      const bool boxed = problem == 11 ? !((AxisInPlaneScaled >> k) & 1u)
                                       : !(((AxisPerpPlates | AxisPerpRings) >> k) & 1u);
      const std::string name = std::string("\\") + stem + char(64 + k) + "}";
      std::size_t count = 0;
      for (std::size_t at = head.main.find("\\newsavebox{" + name); at != std::string::npos;
           at = head.main.find("\\newsavebox{" + name, at + 1))
        ++count;
      EXPECT_EQ(count, boxed ? 1u : 0u) << name;
      const KinWritten w = KinVariant(problem, {k, 1, 1, 1, 1, 1, 1});
      EXPECT_EQ(
          w.main.find(std::string("\\usebox{\\") + stem + char(64 + k) + "}") != std::string::npos,
          boxed)
          << w.main;
    }
  }
}

// Problem 11's figures print the sizes that fix their proportions: R with
// the strut AB up to the ring (figure 1) or the chord AB on the axis (3, 6),
// R with the plate's side AD (5), AD, BC and DC of the trapezoid (9, 10),
// AB with the axis's distance h (11). Read from the written picture, each
// drawn ratio is the printed one within 2 %, for every law value N (and,
// for figure 11, every σ that moves AB on by one). The old boxes drew one
// figure whatever the sizes: a chord of 1.5 R for AB = R, AD/DC 0.4 for 0.3.
TEST_F(CompoundMotionTest, AxisInPlaneFiguresAreDrawnInThePrintedRatios) {
  using statics_test::Drawn;
  static const std::regex number(R"(\$(R|h)=(\d+))");
  static const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{\s*(\d+)\}\})");
  KinHead(11);
  for (int k : {1, 3, 5, 6, 9, 10, 11}) {
    for (int form = 1; form <= 4; ++form) {
      for (int t1 = 1; t1 <= 3; ++t1) {
        for (int n = 1; n <= (k == 11 ? 7 : 1); ++n) {
          SCOPED_TRACE(::testing::Message() << "figure " << k << " form " << form << " t1 " << t1 << " n " << n);
          const std::string main = KinVariant(11, {k, form, 1, t1, n, 1, 1}).main;
          std::map<std::string, double> printed;
          for (const PrintedLength& l : PrintedLengths(main)) printed[std::string{l.from, l.to}] = l.value;
          for (std::sregex_iterator i(main.begin(), main.end(), number), end; i != end; ++i) {
            printed[(*i)[1]] = std::stod((*i)[2]);
          }
          const std::string picture = main.substr(0, main.find("\\end{picture}"));
          const std::vector<Drawn> drawn = statics_test::ReadPicture(picture);
          const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(picture);
          const double ay = FigureAnchorY[k];
          const auto ratio = [](double drawnOne, double drawnOther, double printedOne, double printedOther) {
            return drawnOne / drawnOther / (printedOne / printedOther);
          };
          if (k == 1 || k == 3 || k == 6) {
            // The ring: its two circles about one centre, the channel between.
            std::vector<std::array<double, 3>> circles;
            for (std::sregex_iterator i(picture.begin(), picture.end(), circle), end; i != end; ++i) {
              if (std::stod((*i)[3]) >= 10) circles.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3])});
            }
            ASSERT_EQ(circles.size(), 2u) << picture;
            const double cx = circles[0][0], cy = circles[0][1], r = (circles[0][2] + circles[1][2]) / 4;
            if (k == 1) {
              // The strut from the axis ends on the ring's bottom.
              const double ab = cy - r - ay;
              int struts = 0;
              for (const Drawn& d : drawn) {
                if (d.kind != Drawn::kLine || d.dx != 0) continue;
                ++struts;
                EXPECT_NEAR(d.y + d.len, cy - r, 0.01);
              }
              EXPECT_EQ(struts, 2);
              EXPECT_NEAR(ratio(ab, r, printed["AB"], printed["R"]), 1, 0.02) << ab << " and " << r;
            } else {
              // The axis line from A to B, both on the ring.
              const auto chord = std::find_if(strokes.begin(), strokes.end(), [&](const auto& s) {
                return std::abs(s.from.y - ay) < 0.01 && std::abs(s.to.y - ay) < 0.01 && std::abs(s.to.x - s.from.x) > 5;
              });
              ASSERT_NE(chord, strokes.end()) << picture;
              for (const auto& end : {chord->from, chord->to}) EXPECT_NEAR(std::hypot(end.x - cx, end.y - cy), r, 0.3);
              EXPECT_NEAR(ratio(std::abs(chord->to.x - chord->from.x), r, printed["AB"], printed["R"]), 1, 0.02);
            }
          } else if (k == 5) {
            // The half ring about the foot of R's arrow, the plate's top
            // edge through it; AD from that edge down to the axis.
            const auto arrow = std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) {
              return d.kind == Drawn::kVector && d.dx == 1 && d.dy == -2;
            });
            ASSERT_NE(arrow, drawn.end()) << picture;
            const double cx = arrow->x - 0.2, cy = arrow->y;
            // The arcs' points: runs of short chords, each on from the last.
            double nearest = 1e9, farthest = 0, previous = 1e9;
            bool top = false;
            for (std::size_t i = 0; i < strokes.size(); ++i) {
              const auto& s = strokes[i];
              const double len = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
              const bool run = i > 0 && previous < 3 && std::hypot(s.from.x - strokes[i - 1].to.x, s.from.y - strokes[i - 1].to.y) < 0.01;
              if (len < 3 && run) {
                const double d = std::hypot(s.to.x - cx, s.to.y - cy);
                nearest = std::min(nearest, d), farthest = std::max(farthest, d);
              }
              top = top || (len > 50 && std::abs(s.from.y - cy) < 0.01 && std::abs(s.to.y - cy) < 0.01);
              previous = len;
            }
            EXPECT_TRUE(top) << picture;
            EXPECT_NEAR(ratio(cy - ay, (nearest + farthest) / 2, printed["AD"], printed["R"]), 1, 0.02);
          } else if (k == 9 || k == 10) {
            // The path D, A, B, C from D on the axis.
            std::vector<statics_test::Stroke> path;
            for (const auto& s : strokes) {
              if (path.empty() ? std::abs(s.from.y - ay) < 0.01 && s.to.x == s.from.x && s.to.y > ay
                               : std::hypot(s.from.x - path.back().to.x, s.from.y - path.back().to.y) < 0.01) {
                path.push_back(s);
              }
              if (path.size() == 3) break;
            }
            ASSERT_EQ(path.size(), 3u) << picture;
            const double ad = path[0].to.y - ay, bc = path[1].to.y - ay, dc = path[2].to.x - path[0].from.x;
            EXPECT_NEAR(path[2].to.y, ay, 0.01);
            EXPECT_NEAR(path[1].to.x, path[2].to.x, 0.01);
            EXPECT_NEAR(ratio(ad, dc, printed["AD"], printed["DC"]), 1, 0.02) << ad << " " << dc;
            EXPECT_NEAR(ratio(bc, dc, printed["BC"], printed["DC"]), 1, 0.02) << bc << " " << dc;
          } else {
            // h: two arrows from one point, the lower one's tip on the axis
            // line; the channel's middle between the square's two outlines.
            double h = 0, sides = 0, axis = -1;
            int arrows = 0, squares = 0;
            for (const Drawn& d : drawn) {
              if (d.kind == Drawn::kVector && d.dx == 0) h += d.len, ++arrows;
              if (d.kind == Drawn::kVector && d.dy == -1) axis = d.y - d.len;
            }
            for (const Drawn& d : drawn) {
              if (d.kind == Drawn::kLine && d.dy == 0) {
                EXPECT_NEAR(d.y, axis, 0.03);  // each written to hundredths
              }
            }
            for (const auto& s : strokes) {
              if (std::abs(s.from.y - s.to.y) < 0.01 && std::abs(s.to.x - s.from.x) > 40) {
                sides += std::abs(s.to.x - s.from.x), ++squares;
              }
            }
            EXPECT_EQ(arrows, 2);
            ASSERT_EQ(squares, 4) << picture;  // the top and bottom of each outline
            EXPECT_NEAR(ratio(h, sides / 4, printed["h"], printed["AB"]), 1, 0.02) << h << " " << sides / 4;
          }
        }
      }
    }
  }
}

// The rhombus of the in-plane problem prints α = 2π/3 at A: its drawn sides
// meet at A and at C at 120°, and M stands in the channel between the two
// outlines. The figure is one box for every variant; each variant places it.
// Figure 8 prints alpha = pi/4 between the axis and the bar: the bar's two
// edges are drawn at 45 degrees, and the arc of alpha runs from the axis to
// the bar (it was drawn at 26.6 degrees).
TEST_F(CompoundMotionTest, TheBarCrossesTheAxisAtThePrintedAngle) {
  const std::string head = KinHead(11).main;
  const std::size_t from = head.find("\\newsavebox{\\PlanH}");
  ASSERT_NE(from, std::string::npos);
  const std::string box = head.substr(from, head.find("\\newsavebox", from + 1) - from);
  EXPECT_NE(KinVariant(11, {8, 2, 1, 3, 4, 5, 6}).main.find("\\alpha=\\pi/4"), std::string::npos);
  static const std::regex line(R"(\\line\((-?\d+),(-?\d+)\))");
  int slanted = 0;
  for (std::sregex_iterator i(box.begin(), box.end(), line), end; i != end; ++i) {
    const int dx = std::stoi((*i)[1]), dy = std::stoi((*i)[2]);
    if (dx == 0 || dy == 0) continue;
    ++slanted;
    EXPECT_NEAR(std::atan2(std::abs(dy), std::abs(dx)) * 180 / std::numbers::pi, 45, 1);
  }
  EXPECT_EQ(slanted, 2);
  // The arc's last point stands on the axis (y = 33), its first on the bar's
  // middle line y = 53 - (x - 20), 45 degrees below the axis from B (40, 33).
  static const std::regex arc(R"(\\mt\{([\d.]+)\}\{([\d.]+)\})");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(box, m, arc));
  const double x = std::stod(m[1]), y = std::stod(m[2]);
  EXPECT_NEAR(std::atan2(33 - y, x - 40) * 180 / std::numbers::pi, 45, 1);
}

TEST_F(CompoundMotionTest, TheRhombusIsDrawnAtThePrintedAngle) {
  const std::string head = KinHead(11).main;
  const std::size_t from = head.find("\\newsavebox{\\PlanL}");
  ASSERT_NE(from, std::string::npos);
  const std::string box = head.substr(from, head.find("\\newsavebox", from + 1) - from);
  static const std::regex point(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  struct Step {
    double x0, y0, x1, y1;
  };
  std::vector<Step> steps;
  double x = 0, y = 0;
  for (std::sregex_iterator i(box.begin(), box.end(), point), end; i != end; ++i) {
    const double nx = std::stod((*i)[2]), ny = std::stod((*i)[3]);
    if ((*i)[1] == "pp") steps.push_back({x, y, nx, ny});
    x = nx, y = ny;
  }
  // The sides leaving a corner on the axis y = 33, by their directions.
  const auto angleAt = [&steps](double cx) {
    std::vector<double> dirs;
    for (const Step& s : steps) {
      if (std::hypot(s.x0 - cx, s.y0 - 33) < 0.01) dirs.push_back(std::atan2(s.y1 - 33, s.x1 - cx));
      if (std::hypot(s.x1 - cx, s.y1 - 33) < 0.01) dirs.push_back(std::atan2(s.y0 - 33, s.x0 - cx));
    }
    EXPECT_EQ(dirs.size(), 2u) << "corner at x = " << cx;
    return dirs.size() == 2 ? std::fabs(std::remainder(dirs[0] - dirs[1], 2 * std::numbers::pi)) *
                                  180 / std::numbers::pi
                            : 0.0;
  };
  for (const double corner : {15.0, 55.5, 17.0, 53.5}) {
    SCOPED_TRACE(corner);
    EXPECT_NEAR(angleAt(corner), 120, 1);
  }
  // M (the dot) lies between the outer side AB and the inner one.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(box, m, std::regex(R"(\\put\(([\d.]+),([\d.]+)\)\{\\circle\*\{3\}\})")));
  const double mx = std::stod(m[1]), my = std::stod(m[2]), t = std::tan(std::numbers::pi / 3);
  EXPECT_LT(my, 33 + (mx - 15) * t);
  EXPECT_GT(my, 33 + (mx - 17) * t);
  for (int p2 = 1; p2 <= 4; ++p2) {
    EXPECT_NE(KinVariant(11, {12, p2, 1, 1, 1, 1, 1}).main.find("\\usebox{\\PlanL}"),
              std::string::npos);
  }
}

}  // namespace

namespace {

// The rotation arrow about a figure's hinge A (radius 9, from 110° to 215°)
// misses A's letter (6.4 by 5.5 units), in every figure. Figure 3 set the
// letter on the arrow, 10 units up-left of the hinge.
TEST_F(CompoundMotionTest, HingeLetterClearOfTheRotationArrow) {
  const std::string head = KinHead(10).main;
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    // A plate of the printed sides is drawn by its variant.
    std::string box = KinVariant(10, {k, 1, 1, 1, 1, 1, 1}).main;
    if (!(((AxisPerpPlates | AxisPerpRings) >> k) & 1u)) {
      const std::size_t from = head.find(std::string("\\newsavebox{\\plan") + char(64 + k) + "}");
      ASSERT_NE(from, std::string::npos);
      box = head.substr(from, head.find("\\newsavebox", from + 1) - from);
    }
    const double x = FigureAnchorX[k], y = FigureAnchorY[k];
    for (const PictureLabel& l : PictureLabels(box)) {
      if (l.text != "$A$") continue;
      for (int deg = 110; deg <= 215; deg += 5) {
        const double a = deg * std::numbers::pi / 180;
        const double px = x + 9 * std::cos(a), py = y + 9 * std::sin(a);
        EXPECT_FALSE(px > l.x && px < l.x + 6.4 && py > l.y && py < l.y + 5.5)
            << l.text << " at " << l.x << "," << l.y << ", arrow at " << deg;
      }
    }
  }
}

// The transport arrow about the fixed hinge, read from the written figure:
// each point of its arc and its arrowhead's tip keeps 2 units clear of the
// hinge's legs, its ground line and the hatching under it, in every figure
// and either sense. The arrow once ran down onto the ground, its head over
// the triangle's left foot.
TEST_F(CompoundMotionTest, TransportArrowClearOfTheHingeSupport) {
  KinHead(10);
  // Ring figures turn at ω_e, the others by φ_e(t): both arrows are read.
  for (int k = 1; k <= 12; ++k)
    for (int dir = 1; dir <= 2; ++dir) {
      SCOPED_TRACE(::testing::Message() << "figure " << k << " dir " << dir);
      const std::vector<PutBox> boxes = PutBoxes(KinVariant(10, {k, 1, dir, 1, 1, 1, 1}).main);
      const auto hinge = std::find_if(boxes.begin(), boxes.end(),
                                      [](const PutBox& b) { return b.name == "hing"; });
      ASSERT_NE(hinge, boxes.end());
      int arrows = 0;
      for (const PutBox& b : boxes) {
        const std::optional<MomentArc> arc = MomentArcOf(b.name);
        if (!arc) continue;
        ++arrows;
        EXPECT_NEAR(b.x, hinge->x, 1e-9);
        EXPECT_NEAR(b.y, hinge->y, 1e-9);
        EXPECT_GE(ArcHingeClearance(arc->r, arc->from, arc->to), 2) << b.name;
      }
      EXPECT_EQ(arrows, 1);
    }
}

TEST_F(CompoundMotionTest, AnEarlierProblemDoesNotMoveTheFigureBlocks) {
  // Figure 2's block is in the head's box, figure 5's plate in its variant.
  std::string alone = KinHead(10).main;
  alone += KinVariant(10, {2, 1, 1, 1, 1, 1, 1}).main + KinVariant(10, {5, 1, 1, 1, 1, 1, 1}).main;
  ResetState();
  KinHead(6, 2);
  BlockCentered = 1;  // as a problem that centres its blocks leaves it
  std::string after = KinHead(10).main;
  after += KinVariant(10, {2, 1, 1, 1, 1, 1, 1}).main + KinVariant(10, {5, 1, 1, 1, 1, 1, 1}).main;
  EXPECT_EQ(after, alone);
}

}  // namespace

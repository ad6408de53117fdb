// Problem 8 of the "Динамика" tab at level 1: the kinetic-energy theorem on
// fourteen mechanisms. Each answer row is checked against the printed data by
// a separate model: the reduced mass from the bodies' own velocity ratios and
// the work of every printed force (gravity included in a vertical plane).
#include "problems/dynamics/kinetic_energy_mechanisms.h"

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class KineticEnergyTest : public StateTest {};

constexpr double kG = 9.81;

// The first P1 of each mechanism (1..14), and 61 past the last.
constexpr int kFirstP1[] = {0, 1, 3, 7, 12, 16, 21, 25, 30, 34, 39, 43, 48, 52, 57, 61};

DynWritten Variant(const VariantParams& p, int number = 1) {
  TexFile.Discard(), AnswersFile.Discard();
  TexFile.OpenMemory(), AnswersFile.OpenMemory();
  return DynamicsVariant(8, p, 1, number);
}

double Num(const std::string& text, const char* marker) { return NumberAfter(text, marker); }

// What one variant prints and answers, and what the model expects of it.
struct Expected {
  double mu = 0;    // reduced mass, kg
  double work = 0;  // work of the external forces per cm of S, N
};

// Mechanism 14's drum as drawn: its centre's distance from the fixed cord
// over the distance between the cords, each cord tangent to one of its rims.
double DrumLever(const std::string& t) {
  const double xc = NumberMatching(t, R"(\\put\(([-0-9.]+),[-0-9.]+\)\{\\circle\{48\}\})");
  const double hatch = NumberMatching(t, R"(\\put\(([-0-9.]+),[-0-9.]+\)\{\\strichu)");
  static const std::regex cord(R"(\\mt\{([-0-9.]+)\}\{0\}\\pp\{\1\}\{40\})");
  double fixed = NAN, other = NAN;
  for (std::sregex_iterator i(t.begin(), t.end(), cord), end; i != end; ++i) {
    const double x = std::stod((*i)[1]);
    EXPECT_TRUE(std::fabs(std::fabs(x - xc) - 24) < 0.01 || std::fabs(std::fabs(x - xc) - 8) < 0.01)
        << "a cord off the drum's rims at " << x;
    (x >= hatch && x <= hatch + 20 ? fixed : other) = x;
  }
  EXPECT_FALSE(std::isnan(fixed) || std::isnan(other)) << "the drum's cords not read";
  return (xc - fixed) / (other - fixed);
}

// Mechanism 10's pulley 2 as drawn: how far from its centre the belt (the
// first blue line) leaves it and the cord to the block (the third, level,
// starting over the centre) runs, in picture units.
std::pair<double, double> PulleyTwoRims(const std::string& t) {
  const std::size_t blue = t.find("\\Blue{\\mt");
  const std::vector<ai_test::Segment> lines =
      ai_test::Segments(t.substr(blue, t.find("}%", blue) - blue));
  EXPECT_EQ(lines.size(), 3u);
  if (lines.size() != 3) return {1, 1};
  const ai_test::Segment belt = lines[0], cord = lines[2];
  // The centre under the cord's start: a circle put at the same abscissa.
  const double cx = cord.x1;
  static const std::regex circle(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{)");
  double cy = NAN;
  for (std::sregex_iterator i(t.begin(), t.end(), circle), end; i != end; ++i) {
    if (std::fabs(std::stod((*i)[1]) - cx) < 0.01) cy = std::stod((*i)[2]);
  }
  EXPECT_FALSE(std::isnan(cy)) << "no pulley under the cord's start";
  const double toBelt =
      std::min(std::hypot(belt.x1 - cx, belt.y1 - cy), std::hypot(belt.x2 - cx, belt.y2 - cy));
  return {toBelt, std::fabs(cord.y1 - cy)};
}

// The model of mechanism k from the printed data, for a block speed of 1.
// a is the slot choice, cls the class of P5; the side of
// mechanisms 1 and 14 and mechanism 10's belt rim are read off the picture.
Expected Model(int k, const std::string& t, const VariantParams& p) {
  const int a = p.p4 <= 2 ? 1 : p.p4 <= 4 ? 2 : 3;
  const int cls = p.p5 <= 2 ? 1 : p.p5 <= 4 ? 2 : p.p5 <= 6 ? 3 : 4;
  const double m1 = Num(t, "$m_1="), m2 = Num(t, "$m_2="), F = Num(t, "$F="), P = Num(t, "$P=");
  const double M = Num(t, "$M=");
  Expected x;
  switch (k) {
    case 1: {
      // The drum rolls on the fixed guide above it, its bottom moving with
      // the block: centre at v/2, ω = v/(2R). F acts where its arrow is
      // drawn: at the drum's centre height or on the block.
      const double R = Num(t, "$R=") / 100;
      const double drumY = NumberMatching(t, R"(\\put\([-0-9.]+,([-0-9.]+)\)\{\\circle\{50\}\})");
      const double forceY =
          NumberMatching(t, R"(\\Red\{\\put\([-0-9.]+,([-0-9.]+)\)\{\\thicklines\\vector)");
      x.mu = m1 + m2 * (0.25 + 0.125);
      // F's arrow along the block's displacement S (both drawn level) or against it.
      const double forceDir = NumberMatching(t, R"(\\thicklines\\vector\((-?1),0\))");
      const double blockDir = NumberMatching(t, R"(\)\{\\vector\((-?1),0\))");
      x.work = forceDir * blockDir * F * (std::fabs(forceY - drumY) < 0.5 ? 0.5 : 1) + M / (2 * R);
      break;
    }
    case 2: {
      // The disk rolls without slipping on the wedge face (normal (3, 4)/5)
      // and on the triangle's face (normal (-4, -3)/5): with the wedge at
      // (1, 0) that gives Rω = 1/1.4, a centre at (3/7, 3/7) and the
      // triangle rising at 1.
      const double R = Num(t, "$R="), disk = 18.0 / 49 + 0.5 / (1.4 * 1.4);
      const double wedge = a <= 2 ? m1 : 0, diskMass = a == 1 ? m2 : a == 3 ? m1 : 0;
      const double tri = a == 1 ? 0 : m2;
      x.mu = wedge + tri + diskMass * disk;
      x.work = F - P + M / (1.4 * R);
      break;
    }
    case 3: {
      // Disk and rod slide along the sleeve with the block's horizontal
      // speed, so at 1/cos α; the disk rolls on the block's vertical face at
      // the vertical speed tan α.
      const double c = Num(t, "$\\cos\\alpha="), s = std::sqrt(1 - c * c), R = Num(t, "$R=") / 100;
      const double kDisk = 1 / (c * c) + 0.5 * (s / c) * (s / c), kRod = 1 / (c * c);
      const double k1[] = {0, 1, kDisk, kRod};  // slots: block, disk, rod
      const int first = a <= 2 ? 1 : 2, second = a == 1 ? 2 : 3;
      x.mu = m1 * k1[first] + m2 * k1[second];
      x.work = F - P / c + M * (s / c) / R;
      break;
    }
    case 4: {
      // The drum turns about its floor contact: the cord (P's arrow) and F's
      // arrow move at their heights over the drum's centre height R.
      const double R = Num(t, "$R="), rho = Num(t, "$\\rho=");
      const double hC = NumberMatching(t, R"(\\put\([-0-9.]+,([-0-9.]+)\)\{\\thicklines\\vector\(-?1,0\)\{20\})") / 6;
      const double hF = NumberMatching(t, R"(\\put\([-0-9.]+,([-0-9.]+)\)\{\\thicklines\\vector\(-?1,0\)\{40\})") / 6;
      x.mu = m1 * (R * R + rho * rho) / (hC * hC) + m2;
      x.work = P - F * hF / hC - M * 100 / hC;
      break;
    }
    case 5: {
      // The massless disk rolls on the wedge face (inclined at α) and on the
      // slider's face: its Rω = 1/cos α and the slider rises at (1 + sin α)/cos α.
      // M turns the disk the way it rolls.
      const double c = Num(t, "$\\cos\\alpha="), s = std::sqrt(1 - c * c), R = Num(t, "$R=");
      const double u = (1 + s) / c;
      x.mu = m1 + m2 * u * u;
      x.work = F - P * u + M / (R * c);
      break;
    }
    case 6: {
      // The drum turns about its rail contact; the rod at height h over the
      // contact moves at 1, the centre at hc/h, the pulley's rim with the rod.
      const bool named = a == 3;
      const double R = Num(t, named ? "$R_A=" : "$R_1="), r = Num(t, named ? "$r_A=" : "$r_1=");
      const double rho = Num(t, named ? "$\\rho_A=" : "$\\rho_1=");
      const double RB = Num(t, a == 1 ? "$R_{B}=" : "$R_{2}=") / 100;
      const double hc = cls <= 2 ? r : R;
      const double h = cls == 1 || cls == 3 ? R + r : cls == 2 ? r - R : R - r;
      const double k1[] = {0, (rho * rho + hc * hc) / (h * h), 1, 0.5};  // drum, rod, pulley
      const int first = a <= 2 ? 1 : 2, second = a == 1 ? 2 : 3;
      x.mu = m1 * k1[first] + m2 * k1[second];
      x.work = F * hc / h + M / RB - P;
      break;
    }
    case 7: {
      // The block's cord on one rim of the stepped pulley, F's cord on the
      // other and over the second pulley (a uniform disk).
      const char* names[] = {"", "$R_2=", "$R=", "$R_1="};
      const char* rhos[] = {"", "$\\rho_2=", "$\\rho=", "$\\rho_1="};
      const char* inner[] = {"", "$r_2=", "$r=", "$r_1="};
      const double R = Num(t, names[a]), r = Num(t, inner[a]), rho = Num(t, rhos[a]);
      const double rb = cls <= 2 ? R : r, rf = cls <= 2 ? r : R;
      const double k1[] = {0, 1, rho * rho / (rb * rb), 0.5 * rf * rf / (rb * rb)};
      const int first = a <= 2 ? 1 : 2, second = a == 1 ? 2 : 3;
      x.mu = m1 * k1[first] + m2 * k1[second];
      x.work = P - F * rf / rb;
      break;
    }
    case 8: {
      // Block, ring pulley (radius of inertia = radius) turning with it, and
      // a wheel rolling on a fixed rest inside the ring: centre at 1/2.
      const double Rw = Num(t, a == 1 ? " $R=" : " $R_2=") / 100;
      const double k1[] = {0, 1, 1, 3.0 / 8};
      const int first = a <= 2 ? 1 : 2, second = a == 1 ? 2 : 3;
      x.mu = m1 * k1[first] + m2 * k1[second];
      x.work = P - F - M / (2 * Rw);
      break;
    }
    case 9: {
      // The block on top of the drum moves at 1 with the drum's top (height
      // R + r over its contact); the barred wheel rolls with the block.
      const double R = Num(t, "$R_1="), r = Num(t, "$r_1="), rho = Num(t, "$\\rho_1=");
      const double hc = cls <= 2 ? r : R, h = R + r, m3 = Num(t, "$m_3=");
      x.mu = m1 * (rho * rho + hc * hc) / (h * h) + m2 + 1.5 * m3;
      x.work = F - M * 100 / h;
      break;
    }
    case 10: {
      // Block on rim rc of pulley 2; the belt on its rim rb and pulley 1's R1.
      const bool sameR = t.find("$R_1=R_2=") != std::string::npos;
      const bool samer = t.find("$r_1=r_2=") != std::string::npos;
      const double R2 = sameR ? Num(t, "$R_1=R_2=") : Num(t, "$R_2=");
      const double R1 = sameR ? R2 : Num(t, "$R_1="), r2 = samer ? Num(t, "$r_1=r_2=") : Num(t, "$r_2=");
      const double r1 = samer ? r2 : Num(t, "$r_1="), rho1 = Num(t, "$\\rho_1="), rho2 = Num(t, "$\\rho_2=");
      // The belt's rim of pulley 2 as drawn (the drawn radius at the scale
      // r2 + R2 sets, to the nearer printed rim); the cord on the other.
      const auto [db, dc] = PulleyTwoRims(t);
      const double drawn = db * (r2 + R2) / (db + dc);
      EXPECT_LT(std::min(std::fabs(drawn - r2), std::fabs(drawn - R2)), 0.05) << drawn;
      const double rb = std::fabs(drawn - r2) < std::fabs(drawn - R2) ? r2 : R2, rc = r2 + R2 - rb;
      const double w1 = rb / (rc * R1);  // pulley 1's angular speed per unit speed (1/cm)
      x.mu = Num(t, "$m_3=") + m2 * rho2 * rho2 / (rc * rc) + m1 * rho1 * rho1 * w1 * w1;
      x.work = P - F * r1 * w1 - M * 100 * w1;
      break;
    }
    case 11:
      // Both rollers roll between the floor and the block: centres at 1/2.
      x.mu = m2 + 3.0 / 8 * (m1 + Num(t, "$m_3="));
      x.work = F - P / 2;
      break;
    case 12: {
      // Block 2 on the inner rim r, block 1 and F on R = 3r; both faces at
      // sin α = 2/√13; block 1 rises 3S while block 2 slides down S.
      const double m3 = Num(t, "$m_3="), sinA = 2 / std::sqrt(13.0);
      x.mu = 9 * m1 + m2 + 4 * m3;
      x.work = 3 * F + kG * sinA * (m2 - 3 * m1);
      break;
    }
    case 13: {
      // Block 4 rises; the wheel, pulled at its top, goes down the incline at 1/2.
      const double m3 = Num(t, "$m_3="), m4 = Num(t, "$m_4=");
      x.mu = m4 + 3.0 / 8 * m1 + 0.5 * (m2 + m3);
      x.work = F / 2 + kG * (0.8 * m1 / 2 - m4);
      break;
    }
    default: {
      // The drum turns about the tangent point of the fixed cord (the one
      // under the ceiling's hatching); the other cord goes to the block; ρ
      // is 2/3 of the drum's outer radius. All read off the picture.
      const double m3 = Num(t, "$m_3="), c = DrumLever(t);
      x.mu = m3 + m1 * (c * c + 0.25) + 0.5 * m2;
      x.work = F + kG * (m3 - m1 * c);
    }
  }
  return x;
}

TEST_F(KineticEnergyTest, AnswersAgreeWithAnIndependentModelOfEveryMechanism) {
  DynamicsHead(8, 1);
  int n = 0;
  for (int k = 1; k <= 14; ++k) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p4 = 1; p4 <= 7; p4 += 2) {
        for (int p5 = 1; p5 <= 9; ++p5) {
          ++n;
          // P6 and P7 walk through every digit pattern of 1..32 over the sweep.
          const VariantParams p{kFirstP1[k] + n % (kFirstP1[k + 1] - kFirstP1[k]), p2, 1 + (n * 7) % 10, p4, p5, 1 + (n * 5) % 32,
                                1 + (n * 11) % 32};
          SCOPED_TRACE(::testing::Message() << "k=" << k << " P=" << p.p1 << " " << p.p2 << " "
                                            << p.p3 << " " << p.p4 << " " << p.p5 << " " << p.p6
                                            << " " << p.p7);
          const DynWritten w = Variant(p);
          ASSERT_EQ(VariantParam1, k);
          const std::vector<double> cells = AnswerCells(w.ans);
          ASSERT_EQ(cells.size(), 3u) << w.ans;
          const double A = cells[0], mu = cells[1], v = cells[2];
          const Expected x = Model(k, w.main, p);
          const double S = Num(w.main, "$S=");
          EXPECT_NEAR(mu, x.mu, 0.006 + 0.002 * x.mu);
          const double workNcm = x.work * S;
          // Every mechanism's A in J, as the header says.
          EXPECT_NEAR(A, workNcm / 100, 0.01 + 0.006 * std::abs(A));
          // ½μv² = A, v in cm/s.
          EXPECT_NEAR(v, 100 * std::sqrt(2 * (workNcm / 100) / x.mu), 0.5 + 0.005 * v);
          EXPECT_EQ(w.main.find("ERR"), std::string::npos);
          EXPECT_EQ(w.main.find("error"), std::string::npos);
        }
      }
    }
  }
}

TEST_F(KineticEnergyTest, FrameDerivesTheChoicesFromTheParameters) {
  struct Case {
    VariantParams p;
    int mechanism, orientation, side, slot;
  };
  const Case cases[] = {
      {{1, 1, 5, 2, 1, 1, 1}, 1, 1, 1, 1},    {{2, 6, 6, 3, 1, 1, 1}, 1, 4, 2, 2},
      {{9, 5, 10, 4, 1, 1, 1}, 3, 4, 2, 2},   {{18, 4, 1, 5, 1, 1, 1}, 5, 4, 1, 3},
      {{27, 3, 1, 7, 1, 1, 1}, 7, 3, 1, 3},   {{36, 2, 1, 1, 1, 1, 1}, 9, 2, 1, 1},
      {{45, 1, 1, 1, 1, 1, 1}, 11, 1, 1, 1},  {{54, 1, 1, 1, 1, 1, 1}, 13, 1, 1, 1},
      {{57, 1, 1, 1, 1, 1, 1}, 14, 1, 1, 1},  {{60, 1, 1, 1, 1, 1, 1}, 14, 1, 1, 1},
      {{56, 1, 1, 1, 1, 1, 1}, 13, 1, 1, 1},  {{3, 1, 1, 1, 1, 1, 1}, 2, 1, 1, 1},
  };
  DynamicsHead(8, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1=" << c.p.p1);
    Variant(c.p);
    EXPECT_EQ(VariantParam1, c.mechanism);
    // Mechanism 6 always draws orientation 3; none of these cases is 6.
    EXPECT_EQ(VariantParam2, c.orientation);
    EXPECT_EQ(VariantParam3, c.side);
    EXPECT_EQ(VariantParam4, c.slot);
  }
  // P2 = 5 and 6 draw what P2 = 4 draws, in a mirroring mechanism.
  const std::string four = Variant({3, 4, 1, 1, 1, 1, 1}).main;
  EXPECT_EQ(Variant({3, 5, 1, 1, 1, 1, 1}).main, four);
  EXPECT_EQ(Variant({3, 6, 1, 1, 1, 1, 1}).main, four);
  EXPECT_NE(Variant({3, 3, 1, 1, 1, 1, 1}).main, four);
  // P6 = P7 = 32 leave every used digit 0: mechanism 11's F is its base 9 and
  // its rollers the smaller radii; mechanism 1's F is 2.5·2.
  const std::string m11 = Variant({43, 1, 1, 1, 1, 32, 32}).main;
  EXPECT_EQ(Num(m11, "$F="), 9);
  EXPECT_NE(m11.find("{\\circle{24}}"), std::string::npos);
  EXPECT_NE(m11.find("{\\circle{40}}"), std::string::npos);
  EXPECT_EQ(Num(Variant({1, 1, 1, 1, 1, 32, 32}).main, "$F="), 5);
}

// The path points of text in order, each with whether a line leads to it.
using PathPoint = std::pair<bool, std::pair<double, double>>;
std::vector<PathPoint> PathPoints(const std::string& text) {
  static const std::regex point(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  std::vector<PathPoint> points;
  for (std::sregex_iterator i(text.begin(), text.end(), point), end; i != end; ++i) {
    points.push_back({(*i)[1] == "pp", {std::stod((*i)[2]), std::stod((*i)[3])}});
  }
  return points;
}

// Degrees between (x, y) - c and the horizontal (the vertical when fromWall).
double Lean(std::pair<double, double> c, double x, double y, bool fromWall = false) {
  const double dx = std::fabs(x - c.first), dy = std::fabs(y - c.second);
  return (fromWall ? std::atan2(dx, dy) : std::atan2(dy, dx)) * 180 / std::numbers::pi;
}

// How far the arc of radius r about c turns from the horizontal (vertical).
double ArcLean(const std::vector<PathPoint>& points, std::pair<double, double> c, double r,
               bool fromWall = false) {
  double lean = 0;
  for (const auto& [lineTo, p] : points) {
    if (std::fabs(std::hypot(p.first - c.first, p.second - c.second) - r) < 0.05)
      lean = std::max(lean, Lean(c, p.first, p.second, fromWall));
  }
  return lean;
}

// The mechanisms that print alpha draw it as printed, in every orientation
// and for every parameter that moves the figure: mechanism 2's wedge and
// block faces (cos alpha = 0.8) with their marks; mechanism 3's rod, leaving
// the disk's centre at alpha, and its arc; mechanism 5's wedge face, at
// alpha to the floor, and its arc at the sharp corner.
TEST_F(KineticEnergyTest, EveryPrintedAlphaIsDrawnAsPrinted) {
  const std::regex disk(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{40\}\})"),
      polygon(R"(\\OliveGreen\{\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})"
              R"(\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})");
  DynamicsHead(8, 1);
  int checked = 0;
  for (const int p1 : {3, 9, 16}) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p6 = 1; p6 <= 4; ++p6) {
          SCOPED_TRACE(::testing::Message()
                       << "P1 " << p1 << " P2 " << p2 << " P4 " << p4 << " P6 " << p6);
          const std::string text = Variant({p1, p2, 1, p4, 1, p6, 1}).main;
          const std::string cosine = text.substr(text.find("$\\cos\\alpha=") + 12, 3);
          const double alpha = std::acos(std::stod(cosine)) * 180 / std::numbers::pi;
          const std::vector<PathPoint> points = PathPoints(text);
          std::smatch m;
          if (p1 == 9) {  // mechanism 3: the rod from beside the disk's centre
            ASSERT_TRUE(std::regex_search(text, m, disk));
            const std::pair<double, double> c{std::stod(m[1]), std::stod(m[2])};
            double rod = -1;
            for (std::size_t i = 1; i < points.size(); ++i) {
              auto [a, b] = std::pair{points[i - 1].second, points[i].second};
              if (!points[i].first) continue;
              if (std::hypot(b.first - c.first, b.second - c.second) < 2.5) std::swap(a, b);
              if (std::hypot(a.first - c.first, a.second - c.second) < 2.5 &&
                  std::hypot(b.first - c.first, b.second - c.second) > 20)
                rod = Lean(c, b.first, b.second);
            }
            EXPECT_NEAR(rod, alpha, 1);
            EXPECT_NEAR(ArcLean(points, c, 10), alpha, 1);
          } else {  // the wedge: points 1..4, its face from 3 to 4
            ASSERT_TRUE(std::regex_search(text, m, polygon));
            const std::pair<double, double> third{std::stod(m[5]), std::stod(m[6])},
                corner{std::stod(m[7]), std::stod(m[8])};
            EXPECT_NEAR(Lean(corner, third.first, third.second), alpha, 1);
            if (p1 == 16) {
              EXPECT_NEAR(ArcLean(points, corner, 10), alpha, 1);
            }
            if (p1 == 3) {
              // Wedge 1's mark is the saved 36.87-degree one, its alpha fixed.
              EXPECT_NE(
                  text.find("\\usebox{\\ugal"),
                  std::string::npos);  // block 2: its face from 6 to 7 leans alpha from the wall
              const std::string block = text.substr(m.position(0) + m.length(0));
              std::smatch b;
              ASSERT_TRUE(std::regex_search(
                  block, b,
                  std::regex(
                      R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})")));
              const std::pair<double, double> six{std::stod(b[1]), std::stod(b[2])};
              EXPECT_NEAR(Lean(six, std::stod(b[3]), std::stod(b[4]), true), alpha, 1);
              EXPECT_NEAR(ArcLean(points, six, 12, true), alpha, 1);
            }
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 3 * 72);
}

// The inclines of mechanisms 12 and 13 carry their alpha arcs over the faces
// as drawn, and mechanism 13's face leans as its printed sin alpha says.
TEST_F(KineticEnergyTest, InclineMarksSpanTheDrawnFaces) {
  // The direction of the longest stroke from foot, in degrees from the floor.
  const auto face = [](const std::vector<PathPoint>& points, std::pair<double, double> foot) {
    double lean = -1, longest = 20;
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (!points[i].first) continue;
      auto [a, b] = std::pair{points[i - 1].second, points[i].second};
      if (std::hypot(b.first - foot.first, b.second - foot.second) < 0.5) std::swap(a, b);
      const double len = std::hypot(b.first - a.first, b.second - a.second);
      if (std::hypot(a.first - foot.first, a.second - foot.second) < 0.5 && len > longest)
        longest = len, lean = Lean(foot, b.first, b.second);
    }
    return lean;
  };
  DynamicsHead(8, 1);
  for (int p1 = kFirstP1[12]; p1 < kFirstP1[14]; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      SCOPED_TRACE(::testing::Message() << "P1 " << p1 << " P2 " << p2);
      const std::string text = Variant({p1, p2, 3, p2, 4, 17, 23}).main;
      const std::vector<PathPoint> points = PathPoints(text);
      EXPECT_EQ(text.find("\\usebox{\\ugal"), std::string::npos);
      const double left = face(points, {0, 0});
      EXPECT_NEAR(ArcLean(points, {0, 0}, 10), left, 1);
      if (p1 < kFirstP1[13]) {
        const double right = face(points, {90, 0});
        EXPECT_GT(right, 0);
        EXPECT_NEAR(ArcLean(points, {90, 0}, 10), right, 1);
      } else {
        const double sine = Num(text, "$\\sin\\alpha=");
        EXPECT_NEAR(left, std::asin(sine) * 180 / std::numbers::pi, 1);
      }
    }
  }
}

// Mechanism 6's pulley and drum at one scale, R_2 (or R_B) against R_1 (or
// R_A) as printed, and the pulley on the rod it drives, over every digit of
// P6 and P7 with the slots and the classes of P5 in turn.
TEST_F(KineticEnergyTest, PulleyAndDrumDrawnAsPrinted) {
  DynamicsHead(8, 1);
  int k = 0;
  for (int p6 = 1; p6 <= 32; ++p6) {
    for (int p7 = 1; p7 <= 32; ++p7, ++k) {
      const VariantParams p{kFirstP1[6], 1, 1, 1 + 2 * (k % 3), 1 + 2 * (k / 3 % 4), p6, p7};
      SCOPED_TRACE(::testing::Message()
                   << "P4 " << p.p4 << " P5 " << p.p5 << " P6 " << p6 << " P7 " << p7);
      const std::string t = Variant(p).main;
      // Each centre's widest rim: the drum's has two rims, the pulley's one.
      std::vector<DrawnCircle> drum, pulley;
      for (const DrawnCircle& c : DrawnCircles(t)) {
        if (c.r <= 2) continue;
        (RimsAbout(t, c.x, c.y).size() == 2 ? drum : pulley).push_back(c);
      }
      ASSERT_EQ(pulley.size(), 1u);
      ASSERT_EQ(drum.size(), 2u);
      const double R1 = NumberAfterOr(t, "$R_1=", Num(t, "$R_A="));
      const double R2 = NumberAfterOr(t, "$R_{2}=", Num(t, "$R_{B}="));
      EXPECT_NEAR(pulley[0].r / std::max(drum[0].r, drum[1].r), R2 / R1, 0.02 * R2 / R1);
      const double rod = NumberMatching(t, R"(\\Blue\{\\mt\{-?[0-9.]+\}\{(-?[0-9.]+)\})");
      EXPECT_NEAR(std::fabs(pulley[0].y - rod), pulley[0].r, 1);
    }
  }
}

TEST_F(KineticEnergyTest, HeadAndRowStyles) {
  TicketMode = true;
  DynWritten head = DynamicsHead(8, 1);  // the task goes onto every ticket
  EXPECT_NE(head.main.find("Какую скорость (см/с) приобретет брусок (клин, шток)"),
            std::string::npos);
  EXPECT_NE(head.ans.find("\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}"), std::string::npos);
  EXPECT_NE(head.ans.find(" \\No & $A$, Дж &$ \\mu $, кг & $ v $, см/с \\\\\\hline "),
            std::string::npos);
  TicketMode = false;
  head = DynamicsHead(8, 1);
  EXPECT_NE(head.main.find("Какую скорость (см/с) приобретет брусок (клин, шток)"),
            std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 160);
  // Style 1 (mechanisms 1..10) ends its row, style 2 (11..14) does not.
  for (int k = 1; k <= 14; ++k) {
    SCOPED_TRACE(k);
    const std::string row = Variant({kFirstP1[k], 1, 1, 1, 1, 1, 1}, 12).ans;
    EXPECT_EQ(row.rfind("12&", 0), 0u) << row;
    EXPECT_EQ(!row.empty() && row.back() == '\n', k <= 10) << row;
  }
  EXPECT_EQ(Variant({43, 2, 1, 1, 1, 1, 1}, 7).ans, " 7&    0.080&4&        20");
}

TEST_F(KineticEnergyTest, WorkedSpeedsAndTexts) {
  DynamicsHead(8, 1);
  const auto speed = [](const VariantParams& p) { return AnswerCells(Variant(p).ans).back(); };
  // Mechanism 1: 25·N with N = 2·f2 + f1 + k; P6 = P7 = 1: e = 1, f1 = 3, k = 2.
  EXPECT_EQ(speed({1, 1, 1, 1, 1, 1, 1}), 25 * 5);
  for (int p5 = 1; p5 <= 9; p5 += 4) {
    SCOPED_TRACE(p5);
    EXPECT_EQ(speed({3, 2, 1, 3, p5, 7, 9}), 100 * p5);  // mechanism 2
    EXPECT_EQ(speed({7, 3, 1, 5, p5, 7, 9}), 20 * p5);   // 3
    EXPECT_EQ(speed({16, 4, 1, 1, p5, 7, 9}), 10 * p5);  // 5
    EXPECT_EQ(speed({25, 1, 1, 1, p5, 7, 9}), 20 * p5);  // 7, after the speed mend
    EXPECT_EQ(speed({30, 2, 1, 3, p5, 7, 9}), 20 * p5);  // 8
    EXPECT_EQ(speed({39, 3, 1, 5, p5, 7, 9}), 10 * p5);  // 10
  }
  for (int p3 = 1; p3 <= 10; p3 += 3) {
    SCOPED_TRACE(p3);
    const DynWritten w = Variant({12, 1, p3, 1, 1, 5, 5});
    EXPECT_EQ(AnswerCells(w.ans).back(), 20 * p3);  // mechanism 4
    EXPECT_EQ(Num(w.main, "$S="), 2 * p3 * p3);
    EXPECT_EQ(speed({34, 1, p3, 1, 1, 5, 5}), p3 <= 5 ? 20 : 40);  // mechanism 9
  }
  for (int p2 = 1; p2 <= 6; ++p2) EXPECT_EQ(speed({48, p2, 1, 1, 1, 3, 3}), 30 * std::min(p2, 4));
  // Mechanism 2's disk is printed as 0.49 kg in slot choice 1, first in 3.
  EXPECT_NE(Variant({3, 1, 1, 1, 1, 1, 1}).main.find("$~кг, $m_2=0.49$~кг,"), std::string::npos);
  EXPECT_NE(Variant({3, 1, 1, 6, 1, 1, 1}).main.find("\\small $m_1=0.49$~кг,"), std::string::npos);
  // Mechanism 10 names equal radii once: P6 = 1 gives r1 = 3, R1 = 4; P7 = 3
  // gives r2 = 3, R2 = 5, and P7 = 2 gives r2 = 2, R2 = 4.
  std::string m10 = Variant({39, 1, 1, 1, 1, 1, 3}).main;
  EXPECT_NE(m10.find(" $r_1=r_2=3$~см,"), std::string::npos);
  EXPECT_NE(m10.find(" $R_1=4$~см, $R_2=5$~см,"), std::string::npos);
  m10 = Variant({39, 1, 1, 1, 1, 1, 2}).main;
  EXPECT_NE(m10.find(" $R_1=R_2=4$~см,"), std::string::npos);
  EXPECT_NE(m10.find(" $r_1=3$~см, $r_2=2$~см,"), std::string::npos);
  // Mechanism 4 with the cord at the centre marks the axle and puts M under it.
  EXPECT_NE(Variant({12, 4, 1, 1, 1, 1, 1}).main.find("{\\circle*{ 2}}"), std::string::npos);
}

}  // namespace

// Problem 31 of the "Динамика" tab: the slotted link's Lagrange equation,
// checked against a model of the mechanism built from its drawn points.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "problems/dynamics/slotted_link.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/page_reading.h"

namespace {

class SlottedLinkTest : public StateTest {};

constexpr double kG = 9.81;

struct Vec {
  double x = 0, y = 0;
};

// The mechanism at crank angle phi, lengths in metres: the configuration
// of every body as a function of phi, the velocities by differences.
struct Model {
  SlottedLinkScheme s;
  int p3 = 1;
  bool vertical = false;

  // Block 4 turns about its contact with the surface, or its fixed axis,
  // through the no-slip contact with the link at the link's drive line.
  Vec Pivot() const {
    const int n = s.scheme;
    if (n <= 17) return {0, 0.01 * s.y4};
    if (n == 20 || n == 21) return {0.01 * s.x4, 0};
    return {};
  }
  double LinkShift(double phi) const {
    return 0.01 * s.r1 * (vertical ? std::sin(phi) : std::cos(phi));
  }
  // The block's turn for the link's shift: the block's material point on
  // the drive line moves with the link.
  double BlockTurn(double phi) const {
    const Vec p = Pivot();
    const double shift = LinkShift(phi);
    if (vertical) return shift / (0.01 * s.x3 - p.x);
    return -shift / (0.01 * s.y3 - p.y);
  }
  // Where a point of block 4 (given at phi = 0 of the turn) goes.
  Vec OnBlock(Vec q, double turn) const {
    const Vec p = Pivot();
    const double c = std::cos(turn), sn = std::sin(turn);
    return {p.x + c * (q.x - p.x) - sn * (q.y - p.y), p.y + sn * (q.x - p.x) + c * (q.y - p.y)};
  }
  // A thread leaving the block vertically at abscissa x: its end rises by
  // the block's turn times the lever.
  double ThreadRise(double x, double turn) const { return turn * (x - Pivot().x); }

  struct Bodies {
    double link = 0;      // link shift
    Vec centre4;          // block 4's centre
    double turn4 = 0;     // block 4's angle
    Vec body5;            // body 5's centre
    double turn5 = 0;     // body 5's angle (a cylinder)
    double crank3 = 0;    // wheel 3's angle
  };
  // The bodies at phi, block 4 turned from where it stands at ref: a rolling
  // block turns about its contact point of that instant.
  Bodies At(double phi, double ref) const {
    Bodies b;
    const int n = s.scheme;
    b.link = LinkShift(phi);
    b.turn4 = BlockTurn(phi) - BlockTurn(ref);
    b.centre4 = OnBlock({0, 0}, b.turn4);
    const double ratio = 0.01 * s.r1big / (0.01 * s.r3);
    b.crank3 = (p3 == 2 ? 1 : -1) * ratio * phi;
    if (n <= 19) {
      b.body5 = {OnBlock({0, 0.01 * s.y2}, b.turn4).x, 0};
    } else if ((n >= 22 && n <= 25) || n == 30 || n == 31) {
      b.body5 = {0, ThreadRise(0.01 * s.x2, b.turn4)};
    } else if (n == 26 || n == 27) {
      // Hanging in two loops, wound on the radii 0.2 and 0.12 on both sides.
      const double ya = ThreadRise(0.01 * (s.x2 - 16), b.turn4);
      const double yb = ThreadRise(0.01 * (s.x2 + 16), b.turn4);
      b.body5 = {0, (ya + yb) / 2};
      b.turn5 = (yb - ya) / 0.32;
    } else if (n >= 28) {
      // One loop: the left thread from the block, the right one fixed.
      const double ya = ThreadRise(0.01 * (s.x2 - 10), b.turn4);
      b.body5 = {0, ya / 2};
      b.turn5 = ya / (2 * 0.01 * s.r5);
    }
    return b;
  }

  // Kinetic energy parts per unit φ̇²/2 at phi (differences of step h).
  struct Energy {
    double crank = 0, link = 0, block = 0, body = 0;
  };
  Energy Masses(double phi) const {
    const double h = 1e-4;
    const Bodies a = At(phi - h, phi), b = At(phi + h, phi);
    auto rate = [h](double u, double v) { return (v - u) / (2 * h); };
    Energy e;
    const double w3 = rate(a.crank3, b.crank3);
    e.crank = s.i1 + 0.5 * s.m3 * std::pow(0.01 * s.r3, 2) * w3 * w3;
    e.link = s.m2 * std::pow(rate(a.link, b.link), 2);
    const double vx = rate(a.centre4.x, b.centre4.x), vy = rate(a.centre4.y, b.centre4.y);
    const double w4 = rate(a.turn4, b.turn4);
    e.block = s.m4 * (vx * vx + vy * vy + std::pow(0.01 * s.i4 * w4, 2));
    const double ux = rate(a.body5.x, b.body5.x), uy = rate(a.body5.y, b.body5.y);
    const double w5 = rate(a.turn5, b.turn5);
    e.body = s.m5 * (ux * ux + uy * uy + 0.5 * std::pow(0.01 * s.r5 * w5, 2));
    return e;
  }
  double Mass(double phi) const {
    const Energy e = Masses(phi);
    return e.crank + e.link + e.block + e.body;
  }

  // Generalized forces at (phi, ω): the power of each group divided by ω.
  struct Forces {
    double drive = 0, block = 0, rod = 0, gravity = 0;
  };
  Forces Powers(double phi, double w) const {
    const double h = 1e-4;
    const Bodies a = At(phi - h, phi), b = At(phi + h, phi);
    auto rate = [h, w](double u, double v) { return (v - u) / (2 * h) * w; };
    Forces f;
    if (p3 == 4) {
      f.drive = (s.m0 - s.k * w) * w / w;
    } else {
      const double w3 = rate(a.crank3, b.crank3);
      f.drive = (s.m0 - s.k * w3) * w3 / w;
    }
    const double w4 = rate(a.turn4, b.turn4);
    f.block = -s.mu * w4 * w4 / w;
    const double v5 = rate(a.body5.x, b.body5.x);
    f.rod = -s.nu * v5 * v5 / w;
    const double link = vertical ? rate(a.link, b.link) : 0;
    f.gravity = -kG *
                (s.m2 * link + s.m4 * rate(a.centre4.y, b.centre4.y) +
                 s.m5 * rate(a.body5.y, b.body5.y)) /
                w;
    return f;
  }
};

Model ModelOf(int p1, int p2, int p3, int p4, int p5) {
  Model m;
  m.s = SlottedLinkData(p1, p2, p3, p4, p5);
  m.p3 = p3;
  m.vertical = p1 == 20 || p1 == 21 || p1 >= 30;
  return m;
}

// The largest difference of the generator's answers from the model's,
// relative to the size of each.
double Mismatch(const Model& m, const SlottedLinkAnswer& r) {
  const double phi = m.s.phi0, w = m.s.omega0;
  // A and A + B are the masses where the variable part vanishes and peaks.
  const double level = m.vertical ? M_PI / 2 : 0, peak = m.vertical ? 0 : M_PI / 2;
  const Model::Energy e0 = m.Masses(level), e1 = m.Masses(peak);
  const Model::Forces f = m.Powers(phi, w);
  const double h = 1e-3;
  const double slope = (m.Mass(phi + h) - m.Mass(phi - h)) / (2 * h);
  const double eps = (f.drive + f.block + f.rod + f.gravity - slope * w * w / 2) / m.Mass(phi);
  const double pairs[][2] = {
      {r.A, e0.crank + e0.link + e0.block + e0.body},
      {r.B2, e1.link - e0.link},
      {r.B4, e1.block - e0.block},
      {r.B5, e1.body - e0.body},
      {r.B, m.Mass(peak) - m.Mass(level)},
      {r.QD, f.drive},
      {r.QM, f.block},
      {r.QF, f.rod},
      {r.QT, f.gravity},
      {r.Q, f.drive + f.block + f.rod + f.gravity},
      {r.eps, eps},
  };
  double worst = 0;
  for (const auto& p : pairs) {
    worst = std::max(worst, std::abs(p[0] - p[1]) / (1 + std::abs(p[1])));
  }
  return worst;
}

// Every scheme with both point sets, every drive and a sweep of the data.
TEST_F(SlottedLinkTest, AnswersAgreeWithTheMechanismsModel) {
  for (int p1 = 1; p1 <= 33; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 5; p4 += 2)
          for (int p5 = 1; p5 <= 5; p5 += 2) {
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4
                                              << " " << p5);
            const Model m = ModelOf(p1, p2, p3, p4, p5);
            const SlottedLinkAnswer r = SolveSlottedLink(m.s);
            EXPECT_EQ(r.cosine, m.vertical);
            EXPECT_LT(Mismatch(m, r), 1e-5);
          }
}

// The comparison is sharp enough to see one part broken by a per cent.
TEST_F(SlottedLinkTest, ABrokenCoefficientIsCaught) {
  const Model m = ModelOf(30, 1, 2, 3, 2);
  const SlottedLinkAnswer good = SolveSlottedLink(m.s);
  ASSERT_LT(Mismatch(m, good), 1e-5);
  double SlottedLinkAnswer::*const parts[] = {&SlottedLinkAnswer::B4, &SlottedLinkAnswer::B5,
                                              &SlottedLinkAnswer::QT, &SlottedLinkAnswer::eps};
  for (double SlottedLinkAnswer::*part : parts) {
    SlottedLinkAnswer bad = good;
    bad.*part *= 1.01;
    EXPECT_GT(Mismatch(m, bad), 1e-4);
  }
}

TEST_F(SlottedLinkTest, DataOfTheSchemes) {
  // Scheme 9's block has one radius, its inertia radius r_4/√2.
  SlottedLinkScheme s = SlottedLinkData(9, 1, 1, 1, 1);
  EXPECT_DOUBLE_EQ(s.i4, 12 / std::sqrt(2.0));
  // P5 = 1: |F| = 32 for scheme 1 with P2 = 2, so ν = 5·Round(2.56 + 5).
  s = SlottedLinkData(1, 2, 1, 1, 1);
  EXPECT_EQ(s.nu, 5 * 8);
  // Schemes 26 and 27 weigh body 5 ten times.
  EXPECT_EQ(SlottedLinkData(26, 2, 3, 1, 4).m5, 10 * (4 + 2 + 3 - 2));
  EXPECT_EQ(SlottedLinkData(27, 1, 1, 1, 1).m5, 10);
  EXPECT_EQ(SlottedLinkData(28, 1, 1, 1, 1).m5, 1);
  // Scheme 18 with P2 = 1 measures |Y2 - Y4| = 8: ν = 5·Round(1600 + 3) is
  // rounded to hundreds.
  EXPECT_EQ(SlottedLinkData(18, 1, 1, 1, 3).nu, 8000);
}

TEST_F(SlottedLinkTest, WrittenTexts) {
  const DynWritten head = DynamicsHead(31);
  EXPECT_NE(head.ans.find("\\tabcolsep=1pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|l|l|}"),
            std::string::npos);
  EXPECT_NE(head.ans.find("& $A$ & $B$ & $Q$ & $\\varepsilon$ & $B_2$ & $B_4$ & $B_5$ & $Q_F$ "
                          "&  $Q_M$ &  $Q_D$ & $Q_T$ \\\\\\hline\n"),
            std::string::npos);
  for (const char* box : {"ciliN", "GRUZIK", "blkklsimpl", "blkkls", "osnnR", "osnnL", "osnnv",
                          "osnn", "prsn", "brmomentp"}) {
    EXPECT_NE(head.main.find(std::string("\\newsavebox{\\") + box + "}"), std::string::npos)
        << box;
  }

  // Scheme 9 prints only R_4.
  DynWritten w = DynamicsVariant(31, {9, 1, 1, 1, 1});
  EXPECT_NE(w.main.find("$R_4=12$~см. \n"), std::string::npos);
  EXPECT_EQ(w.main.find("$i_4="), std::string::npos);
  EXPECT_NE(w.main.find("{\\usebox{\\blkklsimpl}}"), std::string::npos);
  // Starred schemes, in the printed variant's number.
  for (int p1 : {1, 19, 20, 21, 22, 29, 30, 31, 32, 33}) {
    SCOPED_TRACE(p1);
    w = DynamicsVariant(31, {p1, 1, 1, 1, 1}, 1, 7);
    const bool star = p1 == 20 || p1 == 21 || p1 >= 30;
    EXPECT_EQ(w.ans.substr(0, 3), star ? " 7*" : " 7&");
    EXPECT_EQ(CountOf(w.ans, "&"), 11);
  }
  // ν above 1000 in кН·с/м.
  w = DynamicsVariant(31, {18, 1, 1, 1, 3});
  EXPECT_NE(w.main.find("$\\nu=8$~кНс/м,\n"), std::string::npos);
  w = DynamicsVariant(31, {1, 2, 1, 1, 1});
  EXPECT_NE(w.main.find("$\\nu=40$~Нс/м,\n"), std::string::npos);
  // The load schemes' data lines.
  w = DynamicsVariant(31, {22, 1, 1, 1, 1});
  EXPECT_NE(w.main.find("$m_2=14$~кг, $m_3=32$~кг, $m_4=24$~кг,\\\\ \n$m_5=1$~кг, "),
            std::string::npos);
  w = DynamicsVariant(31, {32, 1, 1, 1, 1});
  EXPECT_NE(w.main.find("$r_4=12$~см, $i_4=13$~см, $r_5=10$~см.\n"), std::string::npos);
}

// The "\\put(x,y)" point of the text put with `what` in it (a pattern).
Vec PutOf(const std::string& main, const std::string& what) {
  std::smatch m;
  const std::regex put("\\\\put\\(([-0-9.]+),([-0-9.]+)\\)\\{(?:(?!\\\\put)[^\\n])*?" + what);
  if (!std::regex_search(main, m, put)) return {-1e3, -1e3};
  return {std::stod(m[1]), std::stod(m[2])};
}

// The distance from (x, y) to the box of a \\scriptsize text put at p.
double Gap(const std::string& text, Vec p, double x, double y) {
  const PlaceBox b = ShapeOfPutText("\\scriptsize " + text).Moved(p.x, p.y).Bounds();
  return std::hypot(std::max({b.x0 - x, 0.0, x - b.x1}), std::max({b.y0 - y, 0.0, y - b.y1}));
}

// A stands nearer its slider's pin than O's hinge, and farther from the
// hinge than O's own letter; block 4's number stands off its moment's
// arrowhead, outside the block's inner circle; M_n no lower than the
// block's bottom, where a rod or a guide under the block would part it
// from its moment. The sets are ones whose A once stood nearer O's hinge
// than O, ones whose M_n stood under the rods, and the block's kinds.
TEST_F(SlottedLinkTest, LettersByTheirOwnMarks) {
  struct Case {
    int p1, p2, p3;
  };
  DynamicsHead(31);  // the boxes whose ink the texts keep off
  for (const Case c : {Case{21, 1, 4}, Case{21, 2, 4}, Case{20, 1, 4}, Case{30, 1, 2},
                       Case{9, 1, 2}, Case{15, 1, 3}, Case{14, 2, 3}, Case{16, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.p1) + " " + std::to_string(c.p2) + " " + std::to_string(c.p3));
    const std::string main = DynamicsVariant(31, {c.p1, c.p2, c.p3, 4, 3}).main;
    // Disk 1 (R_1 = 37 cm) about O, the pin at r_1 = 26 cm from it at 135°.
    const Vec hinge = PutOf(main, "\\\\circle\\{74\\}");
    const double off = 26 / std::sqrt(2.0);
    const Vec pin{hinge.x - off, hinge.y + off};
    const Vec a = PutOf(main, "\\{\\$A\\$\\}");
    const double fromHinge = Gap("$A$", a, hinge.x, hinge.y);
    EXPECT_GT(fromHinge, Gap("$O$", {hinge.x + 8, hinge.y - 7}, hinge.x, hinge.y));
    EXPECT_LT(Gap("$A$", a, pin.x, pin.y), fromHinge);
    const Vec block = PutOf(main, c.p1 == 9 ? "blkklsimpl" : "blkkls}");
    EXPECT_GE(Gap("4", PutOf(main, "\\{4\\}"), block.x, block.y), 12);
    // Scheme 9's block drives rod 5 at its bottom, the guide close over it:
    // M_n stands under the contact.
    if (c.p1 == 9) continue;
    const Vec moment = PutOf(main, "rm\\{n\\}");
    EXPECT_GT(ShapeOfPutText("\\scriptsize $M_{\\rm{n}}$").Moved(moment.x, moment.y).Bounds().y1,
              block.y - 20);
  }
}

// Every wheel at its printed radius, to block 4's scale: disk 1 (R_1) with
// the pin at r_1 from its axis, wheel 3 (R_3) on its hinge, in contact with
// disk 1 where they gear or the moment acts on the crank, a belt's gap
// apart otherwise, and the hanging cylinder 5 (r_5).
TEST_F(SlottedLinkTest, WheelsDrawnAtTheirPrintedRadii) {
  // Block 4's rims in its box set the scale: R_4 = 20 cm.
  const double unit = RimsAbout(DynamicsHead(31).main, 0, 0).back() / 20;
  ASSERT_NEAR(unit, 1, 1e-9);
  for (int p1 = 1; p1 <= 33; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4) {
          SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4);
          const std::string main = DynamicsVariant(31, {p1, p2, p3, p4, 2}).main;
          const double R1 = NumberAfter(main, "$R_1="), r1 = NumberAfter(main, "$r_1=");
          const double R3 = NumberAfter(main, "$R_3=");
          std::vector<DrawnCircle> wheels, pins;
          for (const DrawnCircle& c : DrawnCircles(main)) (c.r > 1.5 ? wheels : pins).push_back(c);
          auto hinged = [&](const DrawnCircle& c) {
            return main.find("\\put(" + FmtReal(c.x) + "," + FmtReal(c.y) + "){\\usebox{\\hing}}") !=
                   std::string::npos;
          };
          const auto disk = std::max_element(wheels.begin(), wheels.end(),
                                             [](const DrawnCircle& a, const DrawnCircle& b) { return a.r < b.r; });
          ASSERT_NE(disk, wheels.end());
          EXPECT_NEAR(disk->r / unit, R1, 1e-6);
          EXPECT_TRUE(hinged(*disk));
          const bool pinAtR1 = std::any_of(pins.begin(), pins.end(), [&](const DrawnCircle& c) {
            return std::fabs(std::hypot(c.x - disk->x, c.y - disk->y) / unit - r1) < 0.05;
          });
          EXPECT_TRUE(pinAtR1);
          const auto wheel = std::find_if(wheels.begin(), wheels.end(), [&](const DrawnCircle& c) {
            return &c != &*disk && hinged(c);
          });
          ASSERT_NE(wheel, wheels.end());
          EXPECT_NEAR(wheel->r / unit, R3, 1e-6);
          const double apart = std::hypot(wheel->x - disk->x, wheel->y - disk->y) / unit - R1 - R3;
          if (p3 == 1 || p3 == 4) {
            EXPECT_NEAR(apart, 0, 0.05);
          } else {
            EXPECT_GT(apart, 5);
          }
          if ((p1 >= 28 && p1 <= 29) || p1 >= 32) {
            const double r5 = NumberAfter(main, "$r_5=");
            const bool cylinder = std::any_of(wheels.begin(), wheels.end(), [&](const DrawnCircle& c) {
              return main.find("\\put(" + FmtReal(c.x) + "," + FmtReal(c.y) + "){\\circle*{ 1}}") !=
                         std::string::npos &&
                     std::fabs(c.r / unit - r5) < 1e-6;
            });
            EXPECT_TRUE(cylinder) << "r_5 = " << r5;
          }
        }
}

// The driving moment M_D, read off the picture: the red arcs and heads away
// from disk 1's angle φ_1 (12 round O), the saved "brmomentp" (a half-oval
// of radius 10 right of its point, its head at the top turning left) and
// the arrowheads "\vector(dx,dy){1}" beside them. It stays by its own body
// (inside wheel 3, or round disk 1 off wheel 3 when it acts on the crank),
// clear of the hinges' legs and hatching (its arc ran into wheel 3's
// hatching), and turns counter-clockwise.
TEST_F(SlottedLinkTest, DrivingMomentClearOfTheHingesAndTheOtherWheel) {
  DynamicsHead(31);
  const std::regex point(R"(\\(?:mt|pp)\{([-0-9.]+)\}\{([-0-9.]+)\})");
  const std::regex head(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\vector\(([-0-9.]+),([-0-9.]+)\)\{1\}\})");
  const std::regex box(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\usebox\{\\(hing|brmomentp)\}\})");
  int faults = 0;
  for (int p1 = 1; p1 <= 33; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4) {
          const std::string where = std::to_string(p1) + " " + std::to_string(p2) + " " +
                                    std::to_string(p3) + " " + std::to_string(p4);
          const std::string main = DynamicsVariant(31, {p1, p2, p3, p4, 2}).main;
          const std::size_t from = main.find("\\begin{picture}");
          const std::string pic = main.substr(from, main.find("\\end{picture}", from) - from);
          const double R1 = NumberAfter(main, "$R_1="), R3 = NumberAfter(main, "$R_3=");
          std::vector<Vec> hinges, ink;
          Vec disk{-1e3, -1e3}, wheel{-1e3, -1e3};
          std::vector<std::pair<Vec, Vec>> heads;
          for (std::sregex_iterator m(pic.begin(), pic.end(), box), e; m != e; ++m) {
            const Vec at{std::stod((*m)[1]), std::stod((*m)[2])};
            if ((*m)[3] == "hing") {
              hinges.push_back(at);
              continue;
            }
            for (int k = -18; k <= 18; ++k) {
              const double a = k * 5 * std::numbers::pi / 180;
              ink.push_back({at.x + 10 * std::cos(a), at.y + 10 * std::sin(a)});
            }
            heads.push_back({{at.x - 2, at.y + 10}, {-1, 0}});
          }
          // Disk 1 and wheel 3: the circles of radii R_1 and R_3 on hinges.
          for (const DrawnCircle& c : DrawnCircles(pic)) {
            for (const Vec& h : hinges) {
              if (std::hypot(c.x - h.x, c.y - h.y) > 1e-6) continue;
              if (disk.x == -1e3 && std::fabs(c.r - R1) < 1e-6) {
                disk = h;
              } else if (std::fabs(c.r - R3) < 1e-6) {
                wheel = h;
              }
            }
          }
          ASSERT_GT(disk.x, -1e3) << where;
          ASSERT_GT(wheel.x, -1e3) << where;
          const auto fromDisk = [&](Vec q) { return std::hypot(q.x - disk.x, q.y - disk.y); };
          for (std::size_t red = pic.find("\\Red{"); red != std::string::npos;
               red = pic.find("\\Red{", red + 1)) {
            const std::string group = pic.substr(red, GroupEnd(pic, red + 4) - red);
            for (std::sregex_iterator m(group.begin(), group.end(), point), e; m != e; ++m) {
              const Vec q{std::stod((*m)[1]), std::stod((*m)[2])};
              if (fromDisk(q) > 12) ink.push_back(q);
            }
          }
          for (std::sregex_iterator m(pic.begin(), pic.end(), head), e; m != e; ++m) {
            const Vec q{std::stod((*m)[1]), std::stod((*m)[2])};
            if (fromDisk(q) > 12) heads.push_back({q, {std::stod((*m)[3]), std::stod((*m)[4])}});
          }
          // The body it acts on: disk 1 when it acts on the crank.
          const Vec own = p3 == 4 ? disk : wheel;
          std::string fault;
          if (ink.empty() || heads.size() != 1) fault = "no single moment read";
          for (const auto& [q, d] : heads) {
            ink.push_back(q);
            if ((q.x - own.x) * d.y - (q.y - own.y) * d.x <= 0) fault = "turning clockwise";
          }
          for (const Vec& q : ink) {
            const double offWheel = std::hypot(q.x - wheel.x, q.y - wheel.y);
            if (p3 == 4 ? offWheel < R3 + 1.5 : offWheel > R3 - 1.5) fault = "on the other wheel";
            for (const Vec& h : hinges) {
              const PlaceBox legs{h.x - 4, h.y - 8.5, h.x + 4, h.y + 1.5},
                  ground{h.x - 10, h.y - 10.5, h.x + 8, h.y - 8.5};
              for (const PlaceBox& b : {legs, ground}) {
                if (std::hypot(std::max({b.x0 - q.x, 0.0, q.x - b.x1}),
                               std::max({b.y0 - q.y, 0.0, q.y - b.y1})) < 1.5) {
                  fault = "on a hinge";
                }
              }
            }
          }
          if (!fault.empty() && ++faults <= 5) ADD_FAILURE() << where << ": " << fault;
        }
  EXPECT_EQ(faults, 0);
}

// The moments' names M_D and M_n keep the subscript clear of the M: a
// negative space there runs the two letters into one.
TEST_F(SlottedLinkTest, MomentNamesKeepTheirSubscriptsApart) {
  for (int p1 : {1, 9, 14, 16, 20, 21, 30}) {
    for (int p3 : {1, 2, 4}) {
      SCOPED_TRACE(std::to_string(p1) + " " + std::to_string(p3));
      const std::string main = DynamicsVariant(31, {p1, 1, p3, 4, 3}).main;
      EXPECT_EQ(main.find("_{\\!"), std::string::npos);
    }
  }
}

// Rod 5's box: the force's letter F_n and the rod's number 5 stand a word
// space apart (side by side they crowded at the rod's end), the letter
// clear of its arrow.
TEST_F(SlottedLinkTest, RodsForceLetterStandsApartFromItsNumber) {
  const std::string head = DynamicsHead(31).main;
  const std::size_t from = head.find("\\sbox{\\prsn}");
  ASSERT_NE(from, std::string::npos);
  const std::string box = head.substr(from, head.find("\\end{picture}", from) - from);
  const auto shape = [&](const std::string& content) {
    const std::size_t at = box.find("){" + content + "}");
    EXPECT_NE(at, std::string::npos) << content;
    const std::size_t open = box.rfind("\\put(", at);
    const std::size_t comma = box.find(',', open);
    return ShapeOfPutText(content)
        .Moved(std::stod(box.substr(open + 5)), std::stod(box.substr(comma + 1)))
        .Bounds();
  };
  const PlaceBox force = shape("\\scriptsize \\Brown{$F_n$}"),
                 number = shape("\\scriptsize \\Brown{5}");
  const double dx = std::max({force.x0 - number.x1, 0.0, number.x0 - force.x1});
  const double dy = std::max({force.y0 - number.y1, 0.0, number.y0 - force.y1});
  EXPECT_GE(std::hypot(dx, dy), kWordGapPt);
  // The arrow runs level along y = 0 from x = -29 to -18.
  const PlaceAnchor arrow{-29, 0, -18, 0};
  EXPECT_GT(arrow.Distance(force), 1);
}

TEST_F(SlottedLinkTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {31}); }

}  // namespace

namespace {

// The data a variant prints, read back into the model (the lengths of the
// figure kept): a datum the page leaves out is taken as absent.
SlottedLinkScheme PrintedData(SlottedLinkScheme s, const std::string& main) {
  auto read = [&](const char* key) {
    const double v = NumberAfter(main, key);
    return std::isnan(v) ? 0.0 : v;
  };
  s.phi0 = read("$\\varphi_{1,0}=");
  s.omega0 = read("$\\omega_{1_z,0}=");
  s.m0 = read("$M_0=");
  s.k = read("$k=");
  s.mu = read("$\\mu=");
  s.nu = read("$\\nu=") * (main.find("кНс/м") != std::string::npos ? 1000 : 1);
  s.i1 = read("$I_1=");
  s.m2 = read("$m_2="), s.m3 = read("$m_3="), s.m4 = read("$m_4="), s.m5 = read("$m_5=");
  s.r1big = read("$R_1="), s.r1 = read("$r_1="), s.r3 = read("$R_3=");
  s.i4 = read("$i_4="), s.r5 = read("$r_5=");
  // A plain cylinder 4 (no step drawn) with its radius alone: homogeneous,
  // as the statement says.
  if (main.find("$i_4=") == std::string::npos && main.find("{\\blkklsimpl}") != std::string::npos) {
    s.i4 = read("$R_4=") / std::sqrt(2.0);
  }
  return s;
}

// Every scheme with both point sets and every drive: the written key cells
// are the model's with the data the page prints, to their printed digits.
TEST_F(SlottedLinkTest, WrittenKeysAnswerThePrintedData) {
  DynamicsHead(31, 2);
  for (int p1 = 1; p1 <= 33; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3) {
        const int p4 = 1 + (p1 + p3) % 5, p5 = 1 + (p1 * 3 + p2) % 5;
        const DynWritten w = DynamicsVariant(31, {p1, p2, p3, p4, p5}, 2);
        SCOPED_TRACE(::testing::Message()
                     << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << "\n"
                     << w.main << "\n"
                     << w.ans);
        Model m = ModelOf(p1, p2, p3, p4, p5);
        m.s = PrintedData(m.s, w.main);
        const std::vector<std::string> row = RowCells(w.ans);
        ASSERT_EQ(row.size(), 11u);
        const double phi = m.s.phi0, om = m.s.omega0;
        const double level = m.vertical ? M_PI / 2 : 0, peak = m.vertical ? 0 : M_PI / 2;
        const Model::Energy e0 = m.Masses(level), e1 = m.Masses(peak);
        const Model::Forces f = m.Powers(phi, om);
        const double h = 1e-3, slope = (m.Mass(phi + h) - m.Mass(phi - h)) / (2 * h);
        const double Q = f.drive + f.block + f.rod + f.gravity;
        const double want[11] = {e0.crank + e0.link + e0.block + e0.body,
                                 m.Mass(peak) - m.Mass(level),
                                 Q,
                                 (Q - slope * om * om / 2) / m.Mass(phi),
                                 e1.link - e0.link,
                                 e1.block - e0.block,
                                 e1.body - e0.body,
                                 f.rod,
                                 f.block,
                                 f.drive,
                                 f.gravity};
        const char* names[11] = {"A", "B", "Q", "eps", "B2", "B4", "B5", "QF", "QM", "QD", "QT"};
        for (int i = 0; i < 11; ++i) {
          SCOPED_TRACE(names[i]);
          ExpectPrintedCell(row[i], want[i], 1e-4);
        }
      }
}

}  // namespace

// Problem 24 of the "Кинематика" tab, angular accelerations of a mechanism:
// the answers against the velocity and acceleration closure of the linkage
// solved numerically, the printed data against the geometry, pinned texts.
#include "problems/kinematics/mechanism_angular_accelerations.h"

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/textbooks.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class AccelerationMechanismTest : public StateTest {};

enum { kO = 1, kA, kB, kC };

Vec2 P(const AccelerationMechanism& m, int i) { return {double(m.x[i]), double(m.y[i])}; }

// The second point of each rod besides the crank: B's partner is C (scheme
// 1 and 2: C hangs on B; scheme 3: C hangs on A).
int SecondRodStart(const AccelerationMechanism& m) { return m.scheme == 3 ? kA : kB; }

// Residuals of the linkage for the velocities (omega = ω1, ω2) or, when
// omega is given, for the accelerations (x = ε1, ε2).
std::vector<double> Closure(const AccelerationMechanism& m, const std::vector<double>& x,
                            const std::vector<double>* omega) {
  const Vec2 o = P(m, kO), a = P(m, kA), b = P(m, kB), c = P(m, kC);
  const double w0 = m.omegaOA;
  const int start = SecondRodStart(m);
  const Vec2 s = P(m, start);
  if (!omega) {
    const Vec2 vA = Turn(w0, a - o);
    const Vec2 vB = vA + Turn(x[0], b - a);
    if (m.scheme == 1) {
      const Vec2 vB2 = Turn(x[1], b - c);
      return {vB.x - vB2.x, vB.y - vB2.y};
    }
    const Vec2 vS = start == kA ? vA : vB;
    const Vec2 vC = vS + Turn(x[1], c - s);
    return {vB.y, vC.x};  // B on a horizontal guide, C on a vertical one
  }
  const double w1 = (*omega)[0], w2 = (*omega)[1];
  const Vec2 aA = (-w0 * w0) * (a - o);
  const Vec2 aB = aA + Turn(x[0], b - a) + (-w1 * w1) * (b - a);
  if (m.scheme == 1) {
    const Vec2 aB2 = Turn(x[1], b - c) + (-w2 * w2) * (b - c);
    return {aB.x - aB2.x, aB.y - aB2.y};
  }
  const Vec2 aS = start == kA ? aA : aB;
  const Vec2 aC = aS + Turn(x[1], c - s) + (-w2 * w2) * (c - s);
  return {aB.y, aC.x};
}

// Every parameter set: the linkage determines both links (rank 2), the
// printed angular velocities and accelerations are its solution, and the
// row prints them; no divisor or printed length is 0.
TEST_F(AccelerationMechanismTest, AnswersSatisfyVelocityAndAccelerationClosure) {
  KinHead(24);
  const std::regex tangent(R"(\\tg\\alpha=(\d+)/(\d+))");
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p6 = 1; p6 <= 4; ++p6)
            for (int p7 = 1; p7 <= 4; ++p7) {
              SCOPED_TRACE(::testing::Message() << p1 << p2 << " " << p3 << p4 << p6 << p7);
              const AccelerationMechanism m = MakeAccelerationMechanism(p1, p2, p3, p4, p6, p7);
              ASSERT_NE(m.omegaOA, 0);
              // Scheme 1 marks the crank's angle as the arctangent of yO / xO.
              if (m.scheme == 1) {
                ASSERT_NE(m.x[kO], 0);
              }
              const AffineSolution v =
                  SolveAffine(2, [&](const std::vector<double>& x) { return Closure(m, x, nullptr); });
              ASSERT_EQ(v.rank, 2);
              EXPECT_NEAR(v.x[0], m.w1, 1e-9);
              EXPECT_NEAR(v.x[1], m.w2, 1e-9);
              const AffineSolution e =
                  SolveAffine(2, [&](const std::vector<double>& x) { return Closure(m, x, &v.x); });
              ASSERT_EQ(e.rank, 2);
              // Only magnitudes are printed (and the products' signs do not
              // always follow the counter-clockwise convention).
              EXPECT_NEAR(std::abs(e.x[0]), std::abs(m.e1), 1e-7);
              EXPECT_NEAR(std::abs(e.x[1]), std::abs(m.e2), 1e-7);

              const KinWritten w = KinVariant(24, {p1, p2, p3, p4, 1, p6, p7}, 5);
              EXPECT_EQ(RowNumbers(w.ans),
                        (std::vector<double>{5, double(m.w1), double(m.w2), std::abs(double(m.e1)),
                                             std::abs(double(m.e2))}));
              const std::string text = w.main.substr(w.main.find("\\end{picture}"));
              EXPECT_NE(text.find("\\omega_{OAz}=" + std::to_string(m.omegaOA) + "$,"),
                        std::string::npos);
              const std::vector<PrintedLength> lengths = PrintedLengths(text);
              for (const PrintedLength& l : lengths) {
                ASSERT_GT(l.value, 0);
                const int i = l.from == 'O' ? kO : l.from - 'A' + kA, j = l.to - 'A' + kA;
                EXPECT_NEAR(Norm(P(m, i) - P(m, j)), l.value, 1e-9) << l.from << l.to;
              }
              EXPECT_EQ(lengths.size(), 3u) << text;
              std::smatch t;
              if (std::regex_search(text, t, tangent)) {
                EXPECT_EQ(std::stod(t[1]) * std::abs(m.x[kO]), std::stod(t[2]) * std::abs(m.y[kO]));
              } else {
                EXPECT_NE(text.find("\\alpha=\\pi/4$."), std::string::npos);
                if (m.scheme == 1) {
                  EXPECT_EQ(std::abs(m.x[kO]), std::abs(m.y[kO]));
                }
              }
            }
}

// One variant's key against the linkage its picture draws: hinges, sliders
// (a level or upright block on its guide), letters and bars off the
// picture, on the whole centimetres of the printed lengths, the crank
// turning evenly at the printed ω, z toward the reader. The ω cells signed,
// the ε cells as magnitudes (as asked); a link the picture does not draw
// has dashes.
void ExpectKeyAsDrawn(const std::string& box, const std::vector<std::string>& cells,
                      const std::vector<std::string>& links) {
  DrawnLinkage l;
  ASSERT_NO_FATAL_FAILURE(ReadLinkageOnWholeUnits(box, l));
  const std::string data = DataUnderPicture(box);
  std::smatch crank;
  ASSERT_TRUE(std::regex_search(data, crank, std::regex(R"(\\omega_\{OAz\}=(-?[0-9]+))"))) << data;
  const DrawnMotion m = DrawnLinkageMotion(l, {{"OA", {std::stod(crank[1]), 0}}});
  ASSERT_FALSE(m.v.empty()) << "the crank does not fix the drawn linkage " << box;
  ASSERT_EQ(cells.size(), links.size());
  for (std::size_t k = 0; k < links.size(); ++k) {
    const PrintedCell cell = ReadPrintedCell(cells[k]);
    int i = 0, j = 0;
    const bool drawn = l.Ends(links[k], i, j) && HasBar(l.bars, i, j);
    EXPECT_EQ(cell.found, drawn) << links[k] << ": " << cells[k];
    if (!cell.found || !drawn) continue;
    const bool omega = k < links.size() / 2;
    const double want =
        omega ? DrawnLinkOmega(l, m.v, links[k]) : std::abs(DrawnLinkOmega(l, m.a, links[k]));
    EXPECT_NEAR(cell.value, want, cell.half + 1e-6) << (omega ? "ω_" : "ε_") << links[k];
  }
}

// Every form and scheme over a spread of its sizes, angles and senses, and
// fresh sets as a teacher draws them.
TEST_F(AccelerationMechanismTest, KeysFollowTheDrawnLinkage) {
  const std::vector<std::string> links = KeyColumnLinks(KinHead(24).ans);
  ASSERT_EQ(links.size(), 6u);
  int k = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4, ++k) {
          const KinParams p{p1, p2, p3, p4, 1, 1 + k % 4, 1 + k / 4 % 4};
          SCOPED_TRACE(::testing::Message()
                       << "P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p6 << p.p7);
          const KinWritten w = KinVariant(24, p);
          ExpectKeyAsDrawn(w.main, RowCells(w.ans), links);
        }
  ForEachFreshVariant(6, 24, {1, 5, 10}, 24300u,
                      [&](const std::string& box, const std::vector<std::string>& row) {
                        ExpectKeyAsDrawn(box, row, links);
                      });
}

TEST_F(AccelerationMechanismTest, FirstFormOfTheFourBar) {
  KinHead(24);
  const AccelerationMechanism m = MakeAccelerationMechanism(1, 3, 1, 1, 1, 1);
  EXPECT_EQ(P(m, kO).x, 3);
  EXPECT_EQ(P(m, kO).y, 4);
  EXPECT_EQ(P(m, kB).x, 4);
  EXPECT_EQ(P(m, kC).y, -1);
  const KinWritten w = KinVariant(24, {1, 3, 1, 1, 1, 1, 1});
  EXPECT_EQ(w.ans, " 1&3&-16 & $-$ &80&12& $-$ \n");
  const std::string text = w.main.substr(w.main.find("\\end{picture}") + 14);
  EXPECT_TEXT_EQ(
      "\\vskip1mm \\small $\\omega_{OAz}=4$,\n$AB\\perp BC$,\\\\ $OA=5$, $AB=4$, \n"
      "$BC=1$,  \n$\\tg\\alpha=4/3$. \n\\vskip7pt",
      text);
}

// Every drawing of the first form: B's and C's letters apart, C one unit
// from B. With C below B, B's letter at its lower left stood on C's line
// next to C's: «B C».
TEST_F(AccelerationMechanismTest, FirstFormLettersBAndCReadApart) {
  KinHead(24);
  int faults = 0;
  for (int p2 = 1; p2 <= 10; ++p2)
    for (int p4 = 1; p4 <= 4; ++p4)
      for (int p6 = 1; p6 <= 4; ++p6)
        for (int p7 = 1; p7 <= 4; ++p7) {
          const std::vector<PictureLabel> labels =
              PictureLabels(KinVariant(24, {1, p2, 1, p4, 1, p6, p7}).main);
          std::vector<PictureLabel> bc;
          for (const PictureLabel& l : labels) {
            if (l.text == "$B$" || l.text == "$C$") bc.push_back(l);
          }
          ASSERT_EQ(bc.size(), 2u);
          if (ReadAsOneWord(bc[0], bc[1]) && ++faults <= 10) {
            ADD_FAILURE() << "P = 1 " << p2 << " 1 " << p4 << " 1 " << p6 << " " << p7;
          }
        }
  EXPECT_EQ(faults, 0);
}

// Every drawing with sliders (schemes 2 and 3): no rod runs into the
// hatching of B's guide (AB came up to B through it where B stands above
// A), whichever ways the rods leave B.
TEST_F(AccelerationMechanismTest, RodsKeepOffTheSliderGuide) {
  KinHead(24);
  int faults = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 2; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p6 = 1; p6 <= 2; ++p6)
            for (int p7 = 1; p7 <= 4; ++p7) {
              const std::string fault = StrokeInHatching(KinVariant(24, {p1, p2, p3, p4, 1, p6, p7}).main);
              if (!fault.empty() && ++faults <= 10) {
                ADD_FAILURE() << "P = " << p1 << " " << p2 << " " << p3 << " " << p4 << " 1 " << p6 << " " << p7
                              << ": " << fault;
              }
            }
  EXPECT_EQ(faults, 0);
}

// Form 2 keeps AB still; scheme 3 with a vertical crank (P7 = 1 or 3) keeps
// AB still and has OA = 1 whatever P4 is.
TEST_F(AccelerationMechanismTest, LinksAtRest) {
  KinHead(24);
  for (int p4 = 1; p4 <= 4; ++p4) {
    for (int p7 : {1, 2, 3, 4}) {
      SCOPED_TRACE(::testing::Message() << p4 << " " << p7);
      EXPECT_EQ(RowNumbers(KinVariant(24, {2, p4 + 2, 1, p4, 1, p7 % 4 + 1, p7}).ans)[1], 0);
      if (p7 == 1 || p7 == 3) {
        const KinWritten w = KinVariant(24, {2, 5, 3, p4, 1, 2, p7});
        EXPECT_EQ(RowNumbers(w.ans)[1], 0);
        EXPECT_NE(w.main.find("$OA=1$,"), std::string::npos);
      }
    }
  }
}

// The textbook reference follows the run's rule for references (none on tickets).
TEST_F(AccelerationMechanismTest, HeadWritesTheStatementInEveryMode) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач.", "7", "", "7"});
  for (bool ticket : {false, true}) {
    TicketMode = ticket;
    const KinWritten w = KinHead(24);
    EXPECT_NE(w.main.find("Найти угловые ускорения звеньев механизма (по модулю, в "), std::string::npos);
    EXPECT_EQ(w.main.find("(с.7.)") != std::string::npos, !ticket);
    EXPECT_NE(w.ans.find("\\mc{$\\varepsilon_{AC}$} \\\\\\hline"), std::string::npos);
  }
}

}  // namespace

namespace {

TEST(AccelerationMechanismSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {24}); }

// The crank's angle printed as tg α = b/a: its arc in the written picture
// spans α and is wide enough that its curve shows (a flatter arc reads by
// its chord, as a wider angle), for every parameter set that prints it.
TEST_F(AccelerationMechanismTest, CrankArcSpansThePrintedAngle) {
  KinHead(24);
  static const std::regex tg("\\\\tg\\\\alpha=([0-9]+)/([0-9]+)");
  static const std::regex arc("\\\\mt\\{(-?[0-9.]+)\\}\\{(-?[0-9.]+)\\}((?:\\\\pp\\{-?[0-9.]+\\}\\{-?[0-9.]+\\}%?\\s*){5,})");
  static const std::regex point("\\\\pp\\{(-?[0-9.]+)\\}\\{(-?[0-9.]+)\\}");
  int printed = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p4 = 1; p4 <= 4; ++p4)
        for (int p6 = 1; p6 <= 4; ++p6)
          for (int p7 = 1; p7 <= 4; ++p7) {
            SCOPED_TRACE(std::to_string(p1) + " " + std::to_string(p2) + " " + std::to_string(p4) + " " +
                         std::to_string(p6) + " " + std::to_string(p7));
            const std::string main = KinVariant(24, {p1, p2, 1, p4, 1, p6, p7}).main;
            std::smatch m;
            if (!std::regex_search(main, m, tg)) continue;
            ++printed;
            const double alpha = std::atan(std::stod(m[1]) / std::stod(m[2]));
            ASSERT_TRUE(std::regex_search(main, m, arc));
            std::vector<Vec2> pts{{std::stod(m[1]), std::stod(m[2])}};
            const std::string rest = m[3];
            for (auto q = std::sregex_iterator(rest.begin(), rest.end(), point); q != std::sregex_iterator(); ++q) {
              pts.push_back({std::stod((*q)[1]), std::stod((*q)[2])});
            }
            // The circle through the first, middle and last points.
            const Vec2 a = pts.front(), b = pts[pts.size() / 2], c = pts.back();
            const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
            const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
            const Vec2 o{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                         (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
            const double r = std::hypot(a.x - o.x, a.y - o.y);
            const double span = std::acos(((a.x - o.x) * (c.x - o.x) + (a.y - o.y) * (c.y - o.y)) / (r * r));
            EXPECT_NEAR(span, alpha, 1 * M_PI / 180);
            EXPECT_GE(r * (1 - std::cos(span / 2)), 0.25) << r;  // its curve shows
          }
  EXPECT_GT(printed, 0);
}

}  // namespace

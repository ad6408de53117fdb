// Problem 23 of the "Кинематика" tab, the five-link mechanism: the printed
// angular velocities against the velocity closure of each scheme's linkage
// solved numerically from its points, the row's columns against the header,
// the printed lengths and angles against the geometry, the supports of the
// third scheme's figure, and pinned texts.
#include "problems/kinematics/five_link_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class FiveLinkMechanismTest : public StateTest {};

Vec2 P(const FiveLinkMechanism& m, int i) { return {double(m.x[i]), double(m.y[i])}; }

// The letters of points 1..7 in each scheme.
const char* const kLetters[6] = {"", "OABCFDE", "OABCFDE", "OABCDE", "OABCFDE", "OABCEFD"};

int PointOf(const FiveLinkMechanism& m, char letter) {
  const std::string letters = kLetters[m.scheme];
  const auto at = letters.find(letter);
  return at == std::string::npos ? 0 : int(at) + 1;
}

// The linkage's other four angular velocities with the crank turning at
// n[0], in the order of the links named by kLinks, and the rank of the
// closure (4 when the position determines them).
struct Solved {
  std::vector<double> omega;
  int rank = 0;
};

// Links of each scheme besides the crank, as the header names their columns.
const char* const kLinks[6][4] = {{},
                                  {"ABF", "BC", "DF", "DE"},
                                  {"AB", "BCF", "DF", "DE"},
                                  {"AB", "BC", "DB", "DE"},
                                  {"ABF", "BC", "DF", "DE"},
                                  {"AB", "BCF", "DF", "CE"}};

Solved SolveClosure(const FiveLinkMechanism& m) {
  auto at = [&](char c) { return P(m, PointOf(m, c)); };
  const Vec2 o = at('O'), a = at('A'), b = at('B'), c = at('C'), d = at('D'), e = at('E');
  const Vec2 f = m.scheme == 3 ? Vec2{} : at('F');
  const Vec2 vA = Turn(m.n[0], a - o);
  // Fixed: O, and C, E in schemes 1-4; E and D in scheme 5.
  const AffineSolution s = SolveAffine(4, [&](const std::vector<double>& x) {
    Vec2 r1, r2;
    const Vec2 vB = vA + Turn(x[0], b - a);
    switch (m.scheme) {
      case 1:
      case 4: {  // plate (or bar) ABF, BC about C, FD, DE about E
        r1 = vB - Turn(x[1], b - c);
        const Vec2 vF = vA + Turn(x[0], f - a);
        r2 = vF + Turn(x[2], d - f) - Turn(x[3], d - e);
        break;
      }
      case 2: {  // rod AB, plate BCF about C, FD, DE about E
        r1 = vB - Turn(x[1], b - c);
        r2 = Turn(x[1], f - c) + Turn(x[2], d - f) - Turn(x[3], d - e);
        break;
      }
      case 3: {  // rod AB, BC about C, BD, DE about E
        r1 = vB - Turn(x[1], b - c);
        r2 = vB + Turn(x[2], d - b) - Turn(x[3], d - e);
        break;
      }
      default: {  // rod AB, plate BCF, CE about E, FD about D
        const Vec2 vC = Turn(x[3], c - e);
        r1 = vB - (vC + Turn(x[1], b - c));
        r2 = vC + Turn(x[1], f - c) - Turn(x[2], f - d);
        break;
      }
    }
    return std::vector<double>{r1.x, r1.y, r2.x, r2.y};
  });
  return {s.x, s.rank};
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row.substr(0, row.find('\n')));
  for (std::string cell; std::getline(in, cell, '&');) cells.push_back(cell);
  return cells;
}

// Header column names after "\No".
std::vector<std::string> HeaderColumns(const std::string& ans) {
  std::vector<std::string> names;
  const std::regex column(R"(\\omega_\{([A-Z]+)\})");
  for (std::sregex_iterator it(ans.begin(), ans.end(), column), end; it != end; ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

// The bars each scheme draws (scheme 4's B sits on the bar AF on purpose).
const char* const kBars[6] = {"",
                              "OA FA AB FD DE BF BC",
                              "OA FC FD DE AB BF BC",
                              "OA AB BD DE BC",
                              "OA AF FD DE BC",
                              "OA FD EC CF AB BF BC"};

// No two hinges coincide and no hinge lies inside a bar it does not end.
void ExpectDistinctHinges(const FiveLinkMechanism& m) {
  const std::string letters = kLetters[m.scheme];
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Vec2 p = P(m, int(i) + 1);
    for (std::size_t j = i + 1; j < letters.size(); ++j) {
      EXPECT_GT(Norm(p - P(m, int(j) + 1)), 0) << letters[i] << letters[j];
    }
    std::istringstream bars(kBars[m.scheme]);
    for (std::string bar; bars >> bar;) {
      if (bar.find(letters[i]) != std::string::npos) continue;
      if (m.scheme == 4 && letters[i] == 'B') continue;
      const Vec2 a = P(m, PointOf(m, bar[0])), b = P(m, PointOf(m, bar[1]));
      const double along = Dot(p - a, b - a);
      const bool inside = Cross(b - a, p - a) == 0 && along > 0 && along < Dot(b - a, b - a);
      EXPECT_FALSE(inside) << letters[i] << " on " << bar;
    }
  }
}

double CosToHorizontal(Vec2 from, Vec2 to) { return std::abs((to - from).x) / Norm(to - from); }

// Calls f with every parameter set of the problem.
template <typename F>
void ForEachSet(F f) {
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 10; ++p6)
              for (int p7 = 1; p7 <= 5; ++p7) f(p1, p2, p3, p4, p5, p6, p7);
}

// Every parameter set: the closure determines the four links and gives the
// printed (reduced) values, signs included; the reduction leaves no common
// factor and never meets a zero crank; the row puts each value under its
// link's header column and a dash elsewhere; every printed length and angle
// matches the points, and no length is 0. And no two labels of the figure
// (the letters and the angle texts) overprint, however short a link comes
// out. Both read the same written variants, written once.
TEST_F(FiveLinkMechanismTest, AnswersSatisfyTheClosureAndLabelsNeverOverprint) {
  const std::vector<std::string> header = HeaderColumns(KinHead(23).ans);
  ASSERT_EQ(header.size(), 8u);
  const std::regex cosine(R"(\\cos\\(alpha|beta)\s*=\s*0(?:\{,\}|\.)(\d))");
  const int printedLengths[6] = {0, 6, 6, 5, 6, 6};
  int faults = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
    const KinWritten w = KinVariant(23, {p1, p2, p3, p4, p5, p6, p7}, 7);
    const std::string pair = OverprintingLabels(w.main);
    if (!pair.empty() && ++faults <= 20) {
      ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p7 << ": " << pair;
    }

    SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p7);
    const FiveLinkMechanism m = MakeFiveLinkMechanism(p1, p2, p3, p4, p5, p6, p7);
    ASSERT_NE(m.raw[0], 0);
    ASSERT_NE(m.n[0], 0);
    int common = 0;
    for (int v : m.n) common = std::gcd(common, v);
    EXPECT_EQ(common, 1);
    for (int i = 0; i < 5; ++i) {
      // The reduction divides all five by one factor.
      EXPECT_EQ(std::int64_t(m.raw[i]) * m.n[0], std::int64_t(m.n[i]) * m.raw[0]);
    }
    ExpectDistinctHinges(m);
    const Solved v = SolveClosure(m);
    ASSERT_EQ(v.rank, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v.omega[i], m.n[i + 1], 1e-9) << i;

    const std::vector<std::string> cells = Cells(w.ans);
    ASSERT_EQ(cells.size(), 9u) << w.ans;
    EXPECT_EQ(cells[0], " 7");
    for (int col = 0; col < 8; ++col) {
      const std::string& cell = cells[col + 1];
      int link = -1;
      for (int i = 0; i < 4; ++i) {
        if (header[col] == kLinks[p7][i]) link = i;
      }
      if (link < 0) {
        EXPECT_NE(cell.find("$-$"), std::string::npos) << col << cell;
      } else {
        EXPECT_NEAR(std::stod(cell), std::abs(v.omega[link]), 1e-9) << col << cell;
      }
    }

    std::string text = w.main.substr(w.main.find("\\end{picture}"));
    EXPECT_NE(text.find("\\omega_{OA}=" + std::to_string(std::abs(m.n[0])) + "$~рад/с"),
              std::string::npos);
    const std::vector<PrintedLength> lengths = PrintedLengths(text);
    for (const PrintedLength& l : lengths) {
      ASSERT_GT(l.value, 0);
      const int i = PointOf(m, l.from), j = PointOf(m, l.to);
      ASSERT_TRUE(i && j) << l.from << l.to;
      EXPECT_NEAR(Norm(P(m, i) - P(m, j)), l.value, 1e-9) << l.from << l.to;
    }
    EXPECT_EQ(int(lengths.size()), printedLengths[p7]) << text;
    text = std::regex_replace(text, std::regex(R"(\$)"), "");

    // Each angle mark's side against the horizontal.
    auto at = [&](char c) { return P(m, PointOf(m, c)); };
    const Vec2 alphaSide[6][2] = {{}, {at('B'), at('A')}, {at('C'), at('F')}, {at('O'), at('A')},
                                  {}, {at('F'), at('B')}};
    for (std::sregex_iterator it(text.begin(), text.end(), cosine), end; it != end; ++it) {
      const double c = std::stod((*it)[2]) / 10;
      if ((*it)[1] == "alpha") {
        EXPECT_NEAR(CosToHorizontal(alphaSide[p7][0], alphaSide[p7][1]), c, 1e-12);
      } else {
        EXPECT_NEAR(CosToHorizontal(at('B'), at('D')), c, 1e-12);
      }
    }
    EXPECT_EQ(text.find("\\cos\\alpha") == std::string::npos, p7 == 4);
    const bool right = text.find("45^\\circ") != std::string::npos;
    EXPECT_EQ(right, p7 == 3 && p6 <= 3);
    EXPECT_EQ(text.find("\\cos\\beta") != std::string::npos, p7 == 3 && p6 >= 4);
    const char rightAngle[6][3] = {"", "", "AB", "BD", "FD", ""};
    if (rightAngle[p7][0] && (p7 != 3 || right)) {
      EXPECT_NEAR(CosToHorizontal(at(rightAngle[p7][0]), at(rightAngle[p7][1])), std::sqrt(0.5),
                  1e-12);
    }
  });
  EXPECT_EQ(faults, 0) << "sets whose labels overprint";
}

// One variant's key against the linkage its picture draws: the hinges,
// letters and bars off the picture, every printed length drawn at one scale,
// the crank's ω as printed. Each keyed link turns as one body under the
// rigid bars (a three-letter link's sides alike), its |ω| is the cell, and
// every drawn bar but the crank belongs to a keyed link.
void ExpectKeyAsDrawn(const std::string& box, const std::vector<std::string>& cells,
                      const std::vector<std::string>& header) {
  DrawnLinkage l;
  ASSERT_EQ(ReadDrawnLinkage(box, l), "") << box;
  const std::string data = DataUnderPicture(box);
  const double scale = DrawnScale(l, data, 0.01);
  ASSERT_GT(scale, 0);
  SnapToWholeUnits(l, scale);
  std::smatch crank;
  ASSERT_TRUE(std::regex_search(data, crank, std::regex(R"(\\omega_\{OA\}=([0-9]+))"))) << data;
  const std::vector<Vec2> v = DrawnLinkageVelocities(l, {{"OA", std::stod(crank[1])}});
  ASSERT_FALSE(v.empty()) << "the crank's ω does not fix the drawn linkage " << box;
  ASSERT_EQ(cells.size(), header.size());
  int i = 0, j = 0;
  std::vector<bool> keyed(l.bars.size(), false);
  for (std::size_t col = 0; col < header.size(); ++col) {
    const PrintedCell cell = ReadPrintedCell(cells[col]);
    if (!cell.found) continue;
    const std::string& link = header[col];
    const double omega = DrawnLinkOmega(l, v, link.substr(0, 2));
    EXPECT_NEAR(cell.value, std::abs(omega), cell.half + 2e-3 * std::abs(omega)) << "ω_" << link;
    for (std::size_t a = 0; a < link.size(); ++a) {
      for (std::size_t b = a + 1; b < link.size(); ++b) {
        ASSERT_TRUE(l.Ends({link[a], link[b]}, i, j)) << link;
        EXPECT_NEAR(DrawnLinkOmega(l, v, {link[a], link[b]}), omega, 1e-6 * (1 + std::abs(omega)))
            << link << " does not turn as one body";
        for (std::size_t k = 0; k < l.bars.size(); ++k) {
          if (HasBar({l.bars[k]}, i, j)) keyed[k] = true;
        }
      }
    }
  }
  ASSERT_TRUE(l.Ends("OA", i, j));
  for (std::size_t k = 0; k < l.bars.size(); ++k) {
    EXPECT_TRUE(keyed[k] || HasBar({l.bars[k]}, i, j))
        << "a drawn bar no key cell answers: " << l.bars[k].first << "-" << l.bars[k].second;
  }
}

// Every scheme over a spread of its shapes and sizes, and fresh sets as a
// teacher draws them.
TEST_F(FiveLinkMechanismTest, KeysFollowTheDrawnLinkage) {
  const std::vector<std::string> header = HeaderColumns(KinHead(23).ans);
  ASSERT_EQ(header.size(), 8u);
  int k = 0;
  ForEachSet([&](int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
    if (++k % 61 != 0) return;
    SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p7);
    const KinWritten w = KinVariant(23, {p1, p2, p3, p4, p5, p6, p7}, 7);
    ExpectKeyAsDrawn(w.main, RowCells(w.ans), header);
  });
  ForEachFreshVariant(6, 23, {1, 5, 10}, 23300u,
                      [&](const std::string& box, const std::vector<std::string>& row) {
                        ExpectKeyAsDrawn(box, row, header);
                      });
}

TEST_F(FiveLinkMechanismTest, FirstSchemeWorkedCase) {
  KinHead(23);
  const FiveLinkMechanism m = MakeFiveLinkMechanism(1, 3, 3, 3, 4, 1, 1);
  EXPECT_EQ(m.raw, (std::array<int, 5>{810, -405, 648, 270, -1890}));
  EXPECT_EQ(m.n, (std::array<int, 5>{30, -15, 24, 10, -70}));
  const KinWritten w = KinVariant(23, {1, 3, 3, 3, 4, 1, 1});
  EXPECT_EQ(w.ans, " 1&15& $-$  &24& $-$ & $-$ &10&70&$-$ \n");
  const std::string text = w.main.substr(w.main.find("\\end{picture}") + 14);
  EXPECT_TEXT_EQ(
      "\\vskip1mm \\small $\\omega_{OA}=30$~рад/с, \n$OA=3$, \n"
      "$AB=AF=10$, \\\\ $BC=5$, \n$DF=9$, \n$DE=3$, \n"
      " $\\cos\\alpha=0.8$, $AB\\perp AF$. \\vskip7pt",
      text);
}

// Scheme 4's bar A-B-F never turns; scheme 2 prints OA = P4 when the rod
// AB rises; scheme 3 with BD at arctan(4/3) prints the same data whatever P1 is.
TEST_F(FiveLinkMechanismTest, SchemeDataCases) {
  KinHead(23);
  struct Case {
    KinParams p;
    const char* mark;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 4}, "&0& $-$  &"},
      {{4, 3, 2, 3, 4, 1, 4}, "&0& $-$  &"},
      {{1, 1, 1, 4, 1, 1, 2}, "$OA=4$, "},
      {{1, 1, 1, 2, 1, 1, 2}, "$OA=2$, "},
      {{1, 1, 1, 1, 1, 4, 3}, "$BD=5$, "},
      {{4, 1, 1, 1, 1, 10, 3}, "$BD=5$, "},
      {{4, 1, 1, 1, 1, 10, 3}, "$\\cos\\beta =0.6$."},
      {{1, 1, 1, 1, 1, 3, 3}, "$BD=3\\sqrt{2}$, \n"},
      // AB = 1 would put O on C: the rod is 2 long there.
      {{3, 1, 1, 1, 1, 1, 5}, "$OA=7$, $AB=2$, $BF=FC=5$, "},
      {{3, 1, 2, 1, 1, 1, 5}, "$OA=7$, $AB=2$, $BF=FC=5$, "},
      {{3, 1, 3, 1, 1, 1, 5}, "$OA=7$, $AB=3$, $BF=FC=5$, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    const KinWritten w = KinVariant(23, c.p);
    EXPECT_NE((w.ans + w.main).find(c.mark), std::string::npos) << w.ans << w.main;
  }
}

// α at C clear of a bar from F standing close on C's right (FD, vertical):
// no stroke through it on the picture without it.
TEST_F(FiveLinkMechanismTest, AlphaClearOfABarCloseBy) {
  struct Case {
    int level;
    KinParams p;
  };
  const Case cases[] = {{7, {3, 4, 3, 1, 4, 9, 2}},
                        {10, {3, 3, 4, 4, 1, 10, 2}},
                        {10, {1, 3, 3, 2, 3, 10, 2}},
                        {2, {1, 3, 4, 3, 1, 10, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " P " << c.p.p1 << c.p.p2 << c.p.p3
                                      << c.p.p4 << c.p.p5 << " " << c.p.p6 << " " << c.p.p7);
    KinHead(23, c.level);
    const std::optional<double> cost =
        PutCostOnItsPicture(KinVariant(23, c.p).main, "\\scriptsize $\\alpha$");
    ASSERT_TRUE(cost.has_value());
    EXPECT_LT(*cost, FreePlaceFinder::kThroughGlyph);
  }
}

// α as written, over every mechanism of the four schemes that mark it (at
// B, C, O, F), each scheme by the parameters that move its points: the
// value stands in its own arc's opening (its box's middle between the
// arc's sides), near the arc, and clear of every point's letter. Scheme 1
// with C left of B (BC = 5 leftwards) wrote C's letter into the opening,
// and α went across AB onto C's letter, where it read as C's or as the
// next angle's.
TEST_F(FiveLinkMechanismTest, AlphaStandsInItsOpeningClearOfTheLetters) {
  using statics_test::PutTextBoxes;
  KinHead(23);
  // The point each scheme's α is drawn about, by its number.
  const int vertex[6] = {0, 3, 4, 1, 0, 6};
  int faults = 0;
  auto check = [&](const KinParams& p) {
    const std::string main = KinVariant(23, p).main;
    const std::string picture = main.substr(0, main.find("\\end{picture}"));
    const auto alphas = PutTextBoxes(picture, R"(\\scriptsize \$\\alpha\$)");
    ASSERT_EQ(alphas.size(), 1u);
    const PlaceBox a = alphas[0].second;
    const double cx = (a.x0 + a.x1) / 2, cy = (a.y0 + a.y1) / 2;
    const double vx = PointX[vertex[p.p7]], vy = PointY[vertex[p.p7]];
    // The arc about the vertex, as drawn.
    std::optional<statics_test::DrawnArc> arc;
    for (const statics_test::DrawnArc& d :
         statics_test::ReadArcs(statics_test::ReadStrokes(picture))) {
      if (std::hypot(d.centre.x - vx, d.centre.y - vy) < 0.5) arc = d;
    }
    ASSERT_TRUE(arc.has_value());
    const double r = std::hypot(arc->middle.x - vx, arc->middle.y - vy);
    const double middle = std::atan2(arc->middle.y - vy, arc->middle.x - vx);
    const double off =
        std::abs(std::remainder(std::atan2(cy - vy, cx - vx) - middle, 2 * std::numbers::pi));
    std::string fault;
    if (off * 180 / std::numbers::pi > arc->span / 2) {
      fault = "out of its opening";
    } else if (std::hypot(cx - vx, cy - vy) > r + 12) {
      fault = "far from its arc";
    }
    for (const auto& [letter, b] : PutTextBoxes(picture, R"(\\scriptsize \\Brown\{\$[A-Z]\$\})")) {
      const double gapX = std::max({b.x0 - a.x1, a.x0 - b.x1, 0.0});
      const double gapY = std::max({b.y0 - a.y1, a.y0 - b.y1, 0.0});
      if (std::hypot(gapX, gapY) < 2) fault = "at " + letter;
    }
    if (!fault.empty() && ++faults <= 20) {
      ADD_FAILURE() << "P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << " " << p.p6 << " " << p.p7
                    << ": α " << fault;
    }
  };
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            // Scheme 1 reads P2..P5; scheme 3 all of P1..P6, P6 only as its
            // angle and P5 only as a side; scheme 5 P1..P4 and P6 as 1..5 or
            // 6..10; scheme 2 P3..P6.
            if (p1 == 1) check({1, p2, p3, p4, p5, 1, 1});
            for (int p6 : {1, 4}) {
              if (p5 == 1 || p5 == 3) check({p1, p2, p3, p4, p5, p6, 3});
            }
            if (p5 == 1) {
              for (int p6 : {1, 6}) check({p1, p2, p3, p4, 1, p6, 5});
            }
            if (p1 == 1 && p2 == 1) {
              for (int p6 = 1; p6 <= 10; ++p6) check({1, 1, p3, p4, p5, p6, 2});
            }
          }
  EXPECT_EQ(faults, 0);
}

// On tickets and colloquium sheets the head writes neither the statement nor
// the reference, and every variant writes the statement after its row.
TEST_F(FiveLinkMechanismTest, StatementPerVariantOnTickets) {
  const std::string statement = "В указанном положении механизма задана угловая скорость";
  for (bool ticket : {false, true}) {
    SCOPED_TRACE(ticket);
    TicketMode = ticket;
    TakeTextbooks({"Книга.", "", "", "7"});
    const KinWritten head = KinHead(23);
    EXPECT_EQ(head.ans.rfind("\\tabcolsep=2pt\n", 0), 0u);
    const std::string columns =
        "\\No &\\mc{$\\omega_{ABF}$}&\\mc{$\\omega_{AB}$}&\\mc{$\\omega_{BC}$}&"
        "\\mc{$\\omega_{BCF}$}&\\mc{$\\omega_{DB}$}&\\mc{$\\omega_{DF}$}&"
        "\\mc{$\\omega_{DE}$}&\\mc{$\\omega_{CE}$}\\\\ \\hline\n";
    ASSERT_GE(head.ans.size(), columns.size());
    EXPECT_EQ(head.ans.substr(head.ans.size() - columns.size()), columns);
    EXPECT_EQ(head.main.find(statement) != std::string::npos, !ticket);
    EXPECT_EQ(head.main.find("(с.7.)") != std::string::npos, !ticket);
    const KinWritten variant = KinVariant(23, {1, 1, 1, 1, 1, 1, 5});
    EXPECT_EQ(variant.main.rfind(statement, 0) == 0, ticket) << variant.main;
    EXPECT_EQ(variant.main.find(statement) != std::string::npos, ticket);
    if (ticket) {
      // The picture opens a paragraph of its own: set inline after the
      // statement, it stood on the statement's last line with «модулю, в
      // рад/с).» at its foot.
      const std::size_t end = variant.main.find("рад/с). ");
      const std::size_t picture = variant.main.find("\\begin{picture}");
      ASSERT_NE(end, std::string::npos);
      ASSERT_NE(picture, std::string::npos);
      EXPECT_NE(variant.main.substr(end, picture - end).find("\\par"), std::string::npos)
          << variant.main.substr(end, picture - end);
    }
  }
}

// Scheme 3 over every mechanism its parameters make (P1 counts only at 45°,
// P5 only by the side BD leans to, P6 only by the angle): the supports clear
// of each other and their grounds of the lines and rings. C close under DE
// had its ceiling on the bar, and E's standing ground met C's ceiling 2 cm
// aside.
TEST_F(FiveLinkMechanismTest, SupportsClearOfEachOtherAndTheBars) {
  KinHead(23);
  int faults = 0;
  for (int p6 : {1, 4})
    for (int p1 = 1; p1 <= (p6 == 1 ? 4 : 1); ++p1)
      for (int p2 = 1; p2 <= 4; ++p2)
        for (int p3 = 1; p3 <= 4; ++p3)
          for (int p4 = 1; p4 <= 4; ++p4)
            for (int p5 : {1, 3}) {
              const std::string fault =
                  SupportFault(KinVariant(23, {p1, p2, p3, p4, p5, p6, 3}).main, 6);
              if (!fault.empty() && ++faults <= 20) {
                ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << " " << p6 << ": " << fault;
              }
            }
  EXPECT_EQ(faults, 0);
}

// Schemes 4 and 5 over their parameters: no bar runs across a support it
// does not end at (a bar passing beside a hinge crossed its ground); the
// support turns clear of it.
TEST_F(FiveLinkMechanismTest, SupportsOfSchemesFourAndFiveClearOfTheBars) {
  KinHead(23);
  int faults = 0;
  // Scheme 5 reads P6 only as 1..5 or 6..10.
  for (const auto& [scheme, p6] : {std::pair{4, 1}, {5, 1}, {5, 6}})
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 4; ++p2)
        for (int p3 = 1; p3 <= 4; ++p3)
          for (int p4 = 1; p4 <= 4; ++p4)
            for (int p5 = 1; p5 <= 4; ++p5) {
              const std::string fault = LineAcrossSupport(KinVariant(23, {p1, p2, p3, p4, p5, p6, scheme}).main);
              if (!fault.empty() && ++faults <= 20) {
                ADD_FAILURE() << "scheme " << scheme << ", P = " << p1 << p2 << p3 << p4 << p5 << p6 << ": "
                              << fault;
              }
            }
  EXPECT_EQ(faults, 0);
}

// A hinge with a bar close over or under it, which it can neither hang from
// nor stand under, goes on a wall clear of the bars, rings and supports:
// scheme 1's O under FD (OA = 6, D left of O: 32 mechanisms, E turned onto
// a wall of its own where it stands beside O) and scheme 4's C over DE (8).
TEST_F(FiveLinkMechanismTest, AHingeCloseToABarStandsOnAWall) {
  KinHead(23);
  std::vector<std::array<int, 7>> cases;
  for (int p2 : {1, 2})
    for (int p3 = 1; p3 <= 4; ++p3)
      for (int p5 = 1; p5 <= 4; ++p5) cases.push_back({1, p2, p3, 4, p5, 1, 1});
  for (int p1 : {3, 4})
    for (int p4 = 1; p4 <= 4; ++p4) cases.push_back({p1, 4, 3, p4, 4, 1, 4});
  for (const std::array<int, 7>& p : cases) {
    SCOPED_TRACE(::testing::PrintToString(p));
    const std::string main =
        KinVariant(23, {p[0], p[1], p[2], p[3], p[4], p[5], p[6]}).main;
    EXPECT_NE(main.find("leanhing"), std::string::npos) << "no wall";
    EXPECT_EQ(SupportFault(main, 7), "");
  }
}

// Scheme 4's bar A-B-F is straight in the key: every mechanism draws the
// ring of B on it, so BF does not lean (B stood 1.5 units off the bar, BF
// leaning up to 7.5°).
TEST_F(FiveLinkMechanismTest, SchemeFourDrawsBOnTheStraightBar) {
  KinHead(23);
  const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  int faults = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            const std::string main = KinVariant(23, {p1, p2, p3, p4, p5, 1, 4}).main;
            // The rings as written: A, D, F, then B.
            std::vector<Vec2> rings;
            for (std::sregex_iterator it(main.begin(), main.end(), ring), end; it != end; ++it) {
              rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
            }
            ASSERT_EQ(rings.size(), 4u) << main;
            const Vec2 a = rings[0], f = rings[2], b = rings[3];
            const double lean = std::asin(std::abs(Cross(f - a, b - a)) / Norm(f - a) / Norm(b - a));
            if (lean * 180 / std::numbers::pi > 0.5 && ++faults <= 5) {
              ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << ": B off AF by "
                            << lean * 180 / std::numbers::pi << "°";
            }
          }
  EXPECT_EQ(faults, 0);
}

}  // namespace

namespace {

TEST(FiveLinkMechanismSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {23}); }

}  // namespace

// Problem 24 of the "Статика" tab: two bodies, seven configurations.
#include "problems/statics/two_body_construction.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::BodyId;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class TwoBodyConstructionTest : public StaticsTest {};

double Load(const std::string& main, const char* key) {
  const double v = NumberAfter(main, key);
  return std::isnan(v) ? 0 : v;
}

// Configuration config as drawn, with the printed loads in their drawn
// senses; the printed cells (X_A, Y_A, X_B, Y_B, Y_C, M_B, Y_D) must be the
// model's reactions and dashes where the configuration has none.
::testing::AssertionResult Balances(int config, int p7, const StaticsWritten& w) {
  PlaneModel m;
  const BodyId b1 = m.AddBody("body 1"), b2 = m.AddBody("body 2");
  auto P = DrawnPoint;
  const double F = Load(w.main, "$F="), M = Load(w.main, "$M=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);
  const size_t wantArrows = config == 6 ? 2 : 1;
  if (arrows.size() != wantArrows) {
    return ::testing::AssertionFailure() << arrows.size() << " arrows";
  }
  const Vec2 f = Scaled(arrows[0], F);
  // A moment's letter in the figure has its value printed, and one printed
  // has its letter drawn.
  const std::vector<Drawn> items = ReadPicture(w.main);
  for (const char* name : {"M", "M_1", "M_2"}) {
    const bool drawn = !OfKind(items, Drawn::kLabel, std::string("$") + name + "$").empty();
    const bool printed = !std::isnan(NumberAfter(w.main, std::string("$") + name + "="));
    if (drawn != printed) {
      return ::testing::AssertionFailure()
             << name << (drawn ? " drawn, not printed" : " printed, not drawn");
    }
  }
  std::vector<std::string> names(7);
  // The support box each ground connection of the model needs drawn at its point.
  std::vector<ModelSupport> supports;
  auto hinge = [&](BodyId b, Vec2 at, const char* x, const char* y) {
    m.Hinge(b, kGround, at, x, y);
    supports.push_back({at, SupportKind::kHinge});
  };
  auto roller = [&](BodyId b, Vec2 at, Vec2 dir, const char* name) {
    m.Roller(b, at, dir, name);
    supports.push_back({at, dir.x == 0 ? SupportKind::kVertical : SupportKind::kHorizontal});
  };
  switch (config) {
    case 1:
      m.Hinge(b1, b2, P(1), "Cx", "Cy");
      hinge(b2, P(5), "XA", "YA");
      hinge(b1, P(3), "XB", "YB");
      m.Force(b2, P(6), f);
      m.Couple(b1, BoxSense(w.main, "umomentm", "umomentp") * M);
      names = {"XA", "YA", "XB", "YB", "", "", ""};
      break;
    case 2:
    case 3:
      m.Hinge(b1, b2, P(5), "Cx", "Cy");
      roller(b1, P(1), {0, 1}, "YC");
      if (config == 2) {
        roller(b1, P(3), {1, 0}, "XA");
      } else {
        roller(b1, P(3), {0, 1}, "YA");
      }
      hinge(b2, P(7), "XB", "YB");
      m.Force(b1, P(2), f);
      m.Couple(b2, (config == 2 ? BoxSense(w.main, "umomentm", "umomentp")
                                : BoxSense(w.main, "vmoment", "vmomentp")) *
                       M);
      names = config == 2 ? std::vector<std::string>{"XA", "", "XB", "YB", "YC", "", ""}
                          : std::vector<std::string>{"", "YA", "XB", "YB", "YC", "", ""};
      break;
    case 4:
    case 5:
      m.Force(b1, P(7), f);
      m.Couple(b2, BoxSense(w.main, "umomentm", "umomentp") * M);
      if (config == 4) {
        // The sliding clamp at point 3 passes no horizontal force.
        m.UnknownForce(b1, b2, P(3), {0, 1}, "V");
        m.UnknownCouple(b1, b2, "Mc");
        hinge(b1, P(1), "XA", "YA");
        hinge(b2, P(6), "XB", "YB");
        names = {"XA", "YA", "XB", "YB", "", "", ""};
      } else {
        m.Hinge(b1, b2, P(3), "Cx", "Cy");
        m.Clamp(b2, kGround, P(6), "XB", "YB", "MB");  // drawn as hatching, no box
        if (p7 < 2) {
          roller(b1, P(1), {0, 1}, "YA");
          names = {"", "YA", "XB", "YB", "", "MB", ""};
        } else {
          roller(b1, P(1), {1, 0}, "XA");
          names = {"XA", "", "XB", "YB", "", "MB", ""};
        }
      }
      break;
    case 6:
      m.Hinge(b1, b2, P(4), "Cx", "Cy");
      hinge(b1, P(1), "XA", "YA");
      hinge(b2, P(8), "XB", "YB");
      m.Force(b1, P(3), f);
      m.Force(b2, P(6), Scaled(arrows[1], Load(w.main, "$P=")));
      m.Couple(b2, BoxSense(w.main, "umomentm", "umomentp") * M);
      names = {"XA", "YA", "XB", "YB", "", "", ""};
      break;
    default:
      m.Hinge(b1, b2, P(5), "Cx", "Cy");
      roller(b1, P(2), {1, 0}, "XA");
      roller(b1, P(1), {1, 0}, "XB");
      roller(b2, P(3), {0, 1}, "YC");
      roller(b2, P(4), {0, 1}, "YD");
      m.Force(b1, P(5), f);
      m.Couple(b1, BoxSense(w.main, "umomentm", "umomentp") * Load(w.main, "$M_1="));
      m.Couple(b2, BoxSense(w.main, "rmomentm", "rmomentp") * Load(w.main, "$M_2="));
      names = {"XA", "", "XB", "", "YC", "", "YD"};
      break;
  }
  // Each is drawn at its point, by a box of its kind, and no other support is.
  const ::testing::AssertionResult drawn = SupportsDrawn(w.main, supports);
  if (!drawn) return drawn;
  const std::vector<double> cells = CellNumbers(w.ans);
  std::vector<long> all = {std::lround(F), std::lround(M), std::lround(Load(w.main, "$P=")),
                           std::lround(Load(w.main, "$M_1=")), std::lround(Load(w.main, "$M_2="))};
  for (double x : cells) {
    if (!std::isnan(x)) {
      if (x != std::round(x)) return ::testing::AssertionFailure() << "fractional " << x;
      all.push_back(std::lround(x));
    }
  }
  if (config != 1 && !FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, names);
}

TEST_F(TwoBodyConstructionTest, WorkedRows) {
  const StaticsWritten head = StaticsHead(24);
  EXPECT_EQ(LabelColor, "\\Blue");
  EXPECT_NE(head.ans.find("\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B $}&\\mc{$Y_C "
                          "$}&\\mc{$M_B$}&\\mc{$Y_D$} \\\\\\hline"),
            std::string::npos);
  EXPECT_NE(head.main.find("состоящей из двух тел."), std::string::npos);
  // Configuration 1: y6 = -2.5 to the even -2, D = -12, the search stops at
  // M = 6 with F = -5.
  StaticsWritten w = StaticsVariant(24, {64, 1, 5, 1, 1, 1, 1}, 1);
  EXPECT_EQ(FirstLine(w.ans), "1&$  -4$&$ -10$&$   9$&$  10$& -- & -- & -- ");
  EXPECT_NE(w.main.find("$F=5$~кН, $M=6$~кН$\\cdot$м.}"), std::string::npos);
  EXPECT_NE(w.main.find("\\vector(-1,0)"), std::string::npos);
  EXPECT_TRUE(Balances(1, 1, w));
  // Configuration 2 and its mirror images.
  const char* rows2[] = {"1&$  -5$& -- &$   1$&$  -2$&$  -1$& -- & -- ",
                         "1&$   5$& -- &$  -1$&$  -2$&$  -1$& -- & -- ",
                         "1&$  -5$& -- &$   1$&$   2$&$   1$& -- & -- ",
                         "1&$   5$& -- &$  -1$&$   2$&$   1$& -- & -- "};
  for (int p7 = 1; p7 <= 4; ++p7) {
    w = StaticsVariant(24, {64, 1, 1, 1, 1, 1, p7}, 2);
    EXPECT_EQ(FirstLine(w.ans), rows2[p7 - 1]) << p7;
    EXPECT_TRUE(Balances(2, p7, w)) << p7;
  }
  // Configuration 6: both arrows reversed.
  w = StaticsVariant(24, {64, 1, 1, 3, 3, 3, 1}, 6);
  EXPECT_EQ(FirstLine(w.ans), "1&$  25$&$  13$&$ -13$&$ -10$& -- & -- & -- ");
  EXPECT_NE(w.main.find("$P=6$~кН, $F=15$~кН, $M=6$~кН$\\cdot$м, $\\cos\\alpha=0.8$.}"),
            std::string::npos);
  const std::vector<Vec2> arrows = DrawnVectors(w.main);
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].x, -4);
  EXPECT_EQ(arrows[1].y, 1);
  EXPECT_TRUE(Balances(6, 1, w));

  ResetState();
  TicketMode = true;
  const StaticsWritten ticket = StaticsHead(24);
  EXPECT_EQ(ticket.main,
            "Определить реакции опор конструкции (силы в кН, моменты в кН$\\cdot$м), состоящей из двух "
            "тел. Реакции опор и их проекции положительны, если направлены вправо или вверх. "
            "Моменты в заделках положительны против хода часовой стрелки.\n");
  EXPECT_NE(ticket.ans.find("\\mc{$Y_D$}"), std::string::npos);
}

// Levels 1..7 choose the configuration whatever VariantParam3 holds; 8..10
// follow it.
TEST_F(TwoBodyConstructionTest, LevelChoosesTheConfiguration) {
  StaticsHead(24);
  for (int level = 1; level <= 10; ++level) {
    const int p3 = level <= 7 ? 8 - level : level - 7;
    StaticsVariant(24, {5, 1, p3, 2, 2, 2, 1}, level);
    EXPECT_EQ(VariantParam3, level <= 7 ? level : p3) << level;
  }
  EXPECT_TRUE(Balances(7, 1, StaticsVariant(24, {5, 2, 7, 2, 3, 2, 3}, 9)));
}

// Configuration 1 over every parameter set it reads: the points never need a
// rebuild, the check holds and the search always finds whole reactions. The
// fallback loads are D times (-2, -1, 1, 2)[VariantParam7], which the
// variant reads for nothing else: the same text for 1 and 4 shows no set
// falls back.
TEST_F(TwoBodyConstructionTest, ConfigurationOneNeverFallsBack) {
  StaticsHead(24);
  for (int p1 = 1; p1 <= 16; ++p1)  // the four bits it reads
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p4 = 1; p4 <= 5; ++p4)
        for (int p5 = 1; p5 <= 5; ++p5) {
          const StaticsWritten w = StaticsVariant(24, {p1, p2, 1, p4, p5, 1, 4}, 1);
          ASSERT_EQ(w.main.find("**"), std::string::npos);
          ASSERT_EQ(w.main.find("error"), std::string::npos);
          ASSERT_TRUE(Balances(1, 4, w)) << p1 << p2 << p4 << p5;
          const StaticsWritten other = StaticsVariant(24, {p1, p2, 1, p4, p5, 1, 1}, 1);
          ASSERT_EQ(other.main, w.main) << p1 << p2 << p4 << p5;
          ASSERT_EQ(other.ans, w.ans) << p1 << p2 << p4 << p5;
        }
}

// Configurations 2..7 over sampled parameter sets: every bit pattern of
// VariantParam1 with every mirror image and both VariantParam2, with
// VariantParam4..6 cycling through all their 125 combinations.
TEST_F(TwoBodyConstructionTest, EveryConfigurationBalances) {
  StaticsHead(24);
  int n = 0;
  for (int config = 2; config <= 7; ++config)
    for (int p1 = 1; p1 <= 64; ++p1)
      for (int p2 = 1; p2 <= 2; ++p2)
        for (int p7 = 1; p7 <= 4; ++p7) {
          const int i = (n++ * 7) % 125;
          const int p4 = 1 + i % 5, p5 = 1 + i / 5 % 5, p6 = 1 + i / 25;
          const StaticsWritten w = StaticsVariant(24, {p1, p2, config, p4, p5, p6, p7}, 8);
          ASSERT_TRUE(Balances(config, p7, w))
              << config << ": " << p1 << " " << p2 << p4 << p5 << p6 << p7;
        }
}

// Configuration 7 with s = -1 and y5 = 1 (VariantParam1 = 4, the digit sum
// 4): A would sit on B and the triangles could turn; A is raised two metres.
TEST_F(TwoBodyConstructionTest, ConfigurationSevenKeepsAOffB) {
  StaticsHead(24);
  const StaticsWritten w = StaticsVariant(24, {4, 2, 7, 1, 2, 1, 3}, 8);
  const double height = DrawnPoint(2).y - DrawnPoint(1).y;
  // Mirrored about the horizontal axis (VariantParam7 = 3): A is 2 m below B.
  EXPECT_NEAR(height, -2, 1e-9);
  EXPECT_TRUE(Balances(7, 3, w));
}

// The bars of a written figure: the steps of its paths drawn 1pt wide
// (\spehh), in pt.
std::vector<Stroke> BarsOf(const std::string& main) {
  const std::size_t begin = main.find("\\begin{picture}");
  const std::string pic = main.substr(begin, main.find("\\end{picture}") - begin);
  const std::regex token(R"(\\(spehh|speh|spe)\b|\\(mt|pp)\{([-\d.]+)\}\{([-\d.]+)\})");
  std::vector<Stroke> bars;
  bool bar = false;
  eqcheck::Vec2 at{0, 0};
  for (std::sregex_iterator m(pic.begin(), pic.end(), token), e; m != e; ++m) {
    if ((*m)[1].matched) {
      bar = (*m)[1] == "spehh";
      continue;
    }
    const eqcheck::Vec2 p{std::stod((*m)[3]), std::stod((*m)[4])};
    if ((*m)[2] == "pp" && bar) bars.push_back({at, p});
    at = p;
  }
  return bars;
}

// A couple's letter keeps a letter's clearance off every bar, its ink taken
// as set: a math italic M reaches its italic correction (0.109 em) past its
// box at the top right, where it met the bar its couple sits on. Every
// configuration over sampled data, plain sets and tickets alike (they draw
// one figure).
TEST_F(TwoBodyConstructionTest, CoupleLettersKeepOffTheBars) {
  StaticsHead(24);
  constexpr double kHalfBarPt = 0.5, kItalicCorrectionM = 0.109, kSizePt = 8;
  const PlaceBox m = ShapeOfPutText("{\\scriptsize \\Blue{$M$}}").Bounds();
  int n = 0, letters = 0, touching = 0;
  std::string first;
  for (int config = 1; config <= 7; ++config)
    for (int p1 = 1; p1 <= 64; p1 += 3)
      for (int p7 = 1; p7 <= 4; ++p7) {
        const int i = (n++ * 7) % 125;
        const int p2 = 1 + n % 2, p4 = 1 + i % 5, p5 = 1 + i / 5 % 5, p6 = 1 + i / 25;
        const StaticsWritten w = StaticsVariant(24, {p1, p2, config, p4, p5, p6, p7}, 8);
        const std::vector<Stroke> bars = BarsOf(w.main);
        for (const auto& [text, box] :
             PutTextBoxes(w.main, R"(\\scriptsize \\Blue\{\$M(_\d)?\$\})")) {
          ++letters;
          // M leads the text: its box starts where the text's does.
          PlaceBox ink = LetterInkBox(box);
          ink.x1 = std::max(ink.x1, box.x0 + m.x1 - m.x0 + kItalicCorrectionM * kSizePt);
          for (const Stroke& b : bars) {
            if (SegmentBoxDistance(b.from.x, b.from.y, b.to.x, b.to.y, ink) >=
                kHalfBarPt + kLetterClearancePt) {
              continue;
            }
            if (touching++ == 0) {
              first = text + " config " + std::to_string(config) + ", P = " +
                      std::to_string(p1) + " " + std::to_string(p2) + " " + std::to_string(p4) +
                      std::to_string(p5) + std::to_string(p6) + std::to_string(p7);
            }
          }
        }
      }
  EXPECT_GT(letters, 500);
  EXPECT_EQ(touching, 0) << "first: " << first;
}

TEST_F(TwoBodyConstructionTest, AWrongReactionIsCaught) {
  StaticsHead(24);
  StaticsWritten w = StaticsVariant(24, {37, 2, 3, 4, 2, 5, 3}, 3);
  ASSERT_TRUE(Balances(3, 3, w));
  const std::size_t at = w.ans.find("$&$");
  char& digit = w.ans[at - 1];
  digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
  EXPECT_FALSE(Balances(3, 3, w));
}

}  // namespace

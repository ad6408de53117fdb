// Problem 26 of the "Статика" tab: three bodies on one hinge joined by bar 1.
#include "problems/statics/three_body_bar_construction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class ThreeBodyBarConstructionTest : public StaticsTest {};

// The three bodies as drawn: A on a fixed hinge, B and C on rods (vertical
// or horizontal by VariantParam1), bar 1 between B and C, F on A and on B,
// M on C with the printed sizes and drawn senses.
::testing::AssertionResult Balances(int p1, const StaticsWritten& w) {
  PlaneModel m;
  const eqcheck::BodyId a = m.AddBody("A"), b = m.AddBody("B"), c = m.AddBody("C");
  const Vec2 p2 = DrawnPoint(2);
  m.Hinge(a, b, p2, "HAx", "HAy");
  m.Hinge(c, b, p2, "HCx", "HCy");
  m.Hinge(a, kGround, DrawnPoint(1), "XA", "YA");
  const bool bVertical = p1 <= 2, cVertical = p1 == 1 || p1 == 3;
  m.Roller(b, DrawnPoint(5), bVertical ? Vec2{0, 1} : Vec2{1, 0}, "RB");
  m.Roller(c, DrawnPoint(6), cVertical ? Vec2{0, 1} : Vec2{1, 0}, "RC");
  // The page draws those supports: A's hinge, B's and C's rods as they hold.
  const auto rod = [](bool vertical) {
    return vertical ? SupportKind::kVertical : SupportKind::kHorizontal;
  };
  const ::testing::AssertionResult drawn =
      SupportsDrawn(w.main, {{DrawnPoint(1), SupportKind::kHinge},
                             {DrawnPoint(5), rod(bVertical)},
                             {DrawnPoint(6), rod(cVertical)}});
  if (!drawn) return drawn;
  m.Rod(b, DrawnPoint(3), c, DrawnPoint(4), "S");
  const double F = NumberAfter(w.main, "$F="), M = NumberAfter(w.main, "$M=");
  const std::vector<Vec2> arrows = DrawnVectors(w.main);  // F on B, then F on A
  if (arrows.size() != 2) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  m.Force(b, DrawnPoint(9), Scaled(arrows[0], F));
  m.Force(a, {DrawnPoint(7).x, DrawnPoint(3).y}, Scaled(arrows[1], F));
  m.Couple(c, BoxSense(w.main, "umomentm", "umomentp") * M);
  const std::vector<double> cells = CellNumbers(w.ans);
  std::vector<long> all = {std::lround(F), std::lround(M)};
  for (double x : cells) {
    if (!std::isnan(x)) all.push_back(std::lround(x));
  }
  if (!FullyReduced(all)) return ::testing::AssertionFailure() << "not reduced";
  return CellsAgree(m.Solve(), cells, {"XA", "YA", "RB", "RC", "S", ""});
}

TEST_F(ThreeBodyBarConstructionTest, WorkedRowsAndTheMovedHinge) {
  const StaticsWritten head = StaticsHead(26);
  EXPECT_NE(head.ans.find("\\No\\ru & \\mc{$X_A$}& \\mc{$Y_A$}& \\mc{$R_B$}& \\mc{$R_C$}& "
                          "\\mc{$S$} \\\\\\hline"),
            std::string::npos);
  EXPECT_NE(head.main.find(" Найти реакции опор и усилие в стержне 1"), std::string::npos);
  StaticsWritten w = StaticsVariant(26, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(FirstLine(w.ans), "1&   -20&    -4&    41&   -17&   -41&");
  EXPECT_NE(w.main.find("{\\small $M=20$~кН$\\cdot$м, $F=20$~кН.\\vskip9pt} "), std::string::npos);
  EXPECT_EQ(w.main.find('*'), std::string::npos);
  EXPECT_TRUE(Balances(1, w));
  // B horizontal, C vertical, A to the right: D = 0 at p = -10, built at -11.
  w = StaticsVariant(26, {3, 1, 2, 3, 1, 1, 1});
  EXPECT_EQ(w.main.substr(0, 1), "*");
  EXPECT_EQ(std::count(w.main.begin(), w.main.end(), '*'), 1);
  EXPECT_TRUE(Balances(3, w));
  // A now 11 m right of the common hinge, the rod at B 2 m right of it:
  // the horizontal chain spans 0..11.
  const DimensionChains dims = ReadDimensionChains(w.main);
  double span = 0;
  for (double x : dims.horizontal) span += x;
  EXPECT_DOUBLE_EQ(span, 11);
}

// Every parameter set of the type (bounds 4, 4, 2, 3, 3, 3, 3).
std::vector<StaticsParams> EverySet() {
  std::vector<StaticsParams> sets;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (int p6 = 1; p6 <= 3; ++p6)
              for (int p7 = 1; p7 <= 3; ++p7) sets.push_back({p1, p2, p3, p4, p5, p6, p7});
  return sets;
}

std::string Digits(const StaticsParams& p) {
  std::string out;
  for (int v : p) out += std::to_string(v);
  return out;
}

// Every parameter set: the construction balances with the printed values;
// A above the hinge (w < 0) is hung from an upside-down hinge.
TEST_F(ThreeBodyBarConstructionTest, EveryParameterSetBalances) {
  StaticsHead(26);
  int stars = 0;
  for (const StaticsParams& p : EverySet()) {
    const StaticsWritten w = StaticsVariant(26, p);
    ASSERT_TRUE(Balances(p[0], w)) << Digits(p);
    const bool up = w.main.find("\\usebox{\\uphing}") != std::string::npos;
    ASSERT_EQ(up, p[1] == 2 || p[1] == 4) << Digits(p);
    stars += static_cast<int>(std::count(w.main.begin(), w.main.end(), '*'));
  }
  // Only the sets of one degenerate construction need the move, once each.
  EXPECT_GT(stars, 0);
}

TEST_F(ThreeBodyBarConstructionTest, AWrongBarForceIsCaught) {
  StaticsHead(26);
  StaticsWritten w = StaticsVariant(26, {2, 3, 1, 2, 2, 1, 3});
  ASSERT_TRUE(Balances(2, w));
  const std::size_t end = w.ans.rfind('&');
  ASSERT_NE(end, std::string::npos);
  char& digit = w.ans[end - 1];
  digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
  EXPECT_FALSE(Balances(2, w));
}

// The letters of the figure keep a letter's clearance from every line in
// every parameter set: B stood on bar 1 where B's rod is 1 m under it
// (P = 2 2 2 3 1 1 1), written at a fixed offset before the bodies were
// drawn; F's letters, each at a fixed offset by its arrow, met other
// lines in some layouts (P = 1 2 1 2 1 1 3 and others).
TEST_F(ThreeBodyBarConstructionTest, LettersKeepClearOfTheLines) {
  const std::string head = StaticsHead(26).main;
  int bad = 0;
  for (const StaticsParams& p : EverySet()) {
    const std::string page = head + StaticsVariant(26, p).main;
    for (const char* letter : {"$A$", "$B$", "$C$", "$M$", "$1$", "$F$"}) {
      const std::vector<PlaceCostParts> parts =
          EveryPutPartsOnItsPicture(page, "\\scriptsize " + LabelColor + "{" + letter + "}");
      EXPECT_EQ(parts.size(), letter[1] == 'F' ? 2u : 1u) << letter;
      for (const PlaceCostParts& l : parts) {
        if ((l.Grazed() || l.words > 0) && ++bad <= 5)
          ADD_FAILURE() << "P = " << Digits(p) << ": " << letter << " cost " << l.Total();
      }
    }
  }
  EXPECT_EQ(bad, 0);
}

}  // namespace

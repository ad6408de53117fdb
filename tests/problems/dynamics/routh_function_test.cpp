// Problem 16 of the "Динамика" tab: the Routh function of twelve mechanisms.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"

namespace {

class RouthFunctionTest : public StateTest {};

// P1..P6 of a mechanism, its choices (P2, P3, P4) and k = P5 + P6 - 1.
VariantParams Params(int mechanism, int p2, int p3, int p4, int k) {
  return {mechanism, p2, p3, p4, k == 3 ? 2 : 1, k == 1 ? 1 : 2, 1};
}

TEST_F(RouthFunctionTest, Head) {
  const DynWritten head = DynamicsHead(16);
  EXPECT_EQ(head.main,
            " Механическая система с идеальными стационарными связями имеет две степени свободы. "
            "Найти функцию Рауса.\\\\\\noindent \n");
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No & Функция Рауса \\\\ \\hline\n");
  EXPECT_EQ(VariantBoxWidth, 350);
}

struct RowCase {
  VariantParams p;
  const char* row;
};

// Whole answer rows: the variant's number, the formula, the closing "%".
const RowCase kRows[] = {
    // k = 1: K is empty, so the mass terms start with a bare m.
    {Params(1, 1, 1, 1, 1),
     "4&$-(m(a\\cos\\varphi+b\\sin\\varphi)^2\\dot\\varphi^2/2+p_y(a\\cos\\varphi-b\\sin\\varphi)"
     "\\dot\\varphi+2M\\varphi-p_y^2/(2m))/2$\n%\n"},
    {Params(1, 1, 1, 1, 3),
     "4&$-(3m(a\\cos\\varphi+b\\sin\\varphi)^2\\dot\\varphi^2/2+p_y(a\\cos\\varphi-3b\\sin\\varphi)"
     "\\dot\\varphi+4M\\varphi-p_y^2/(2m))/4$\n%\n"},
    // Codes 5..8 of mechanism 4: (k + 3)/6 is 1 for k = 3 and prints nothing.
    {Params(4, 1, 1, 2, 3),
     "4&$-ma^2\\dot\\varphi^2\\sin^2\\varphi-(1/3)p_xa\\dot\\varphi\\sin\\varphi+Fa\\sin\\varphi"
     "+p_x^2/(9m)$%\n"},
    {Params(4, 2, 2, 2, 1),
     "4&$-(2/3\n)ma^2\\dot\\varphi^2\\sin^2\\varphi+(1/3)p_xa\\dot\\varphi\\sin\\varphi+Fa\\cos"
     "\\varphi+p_x^2/(3m)$%\n"},
    {Params(4, 1, 1, 1, 2),
     "4&$-ma^2(3\\cos^2\\varphi+2\\sin^2\\varphi)\\dot\\varphi^2/6-(1/3)p_xa\\dot\\varphi\\sin"
     "\\varphi+(F-mg)a\\sin\\varphi+p_x^2/(6m)$%\n"},
    // Mechanism 6, k = 1: the numbers 4, 3, 2, 2.
    {Params(6, 1, 2, 1, 1),
     "4&$(-ma^2(4\\cos^2\\varphi + 3\\sin^2\\varphi)\\dot\\varphi^2/4+p_xa\\dot\\varphi\\sin"
     "\\varphi +2(F+mg)a\\sin\\varphi+p_x^2/(3m))/2$\n%\n"},
    {Params(6, 2, 1, 1, 3),
     "4&$-(1/2)ma^2\\dot\\varphi^2\\cos^2\\varphi+mga\\sin\\varphi+M\\varphi+p_x^2/(9m)$\n%\n"},
    // Mechanism 7: the two fractions for k = 2, the sign and the factor 4.
    {Params(7, 1, 2, 1, 2),
     "4&$-(64/3\n)mr^2\\dot\\varphi^2\\sin^2\\varphi-(16/3\n)p_xr\\dot\\varphi\\sin\\varphi-4M"
     "\\varphi+p_x^2/(6m)$%\n"},
    // Mechanism 12 with k = 3: the first number is -32; the formula takes
    // two lines and the "%" line still follows.
    {Params(12, 1, 1, 1, 3),
     "4&$(-ma^2(-32\\sin^2\\!\\!\\varphi+129)\\dot\\varphi^2-ap_x\\dot\\varphi(144\\cos\\varphi"
     "-194\\sin\\varphi)\n+32p_x^2/m)/194+M\\varphi$%\n"},
    {Params(12, 2, 2, 2, 1),
     "4&$-(1/50\n)ma^2(3\\sin\\varphi-4\\cos\\varphi)^2\\dot\\varphi^2+(3/25\n)ap_x(3\\sin"
     "\\varphi-4\\cos\\varphi)\\dot\\varphi + (8/25\n)p_x^2/m-M\\varphi$\n%\n"},
    // Mechanisms 10 and 11 break their longer formulas.
    {Params(10, 2, 2, 1, 1),
     "4&$-ma^2(5+3\\cos^2\\!\\!\\varphi)\\dot\\varphi^2/48\n+(3/4)p_x a\\dot\\varphi\\sin\\varphi"
     "+M\\varphi/2+(1/2)mga\\sin\\varphi+p_x^2/(4m)$%\n"},
    {Params(10, 2, 1, 2, 2),
     "4&$-ma^2(9+3\\cos^2\\!\\!\\varphi)\\dot\\varphi^2/72\n-(1/6)p_x a\\dot\\varphi\\sin\\varphi"
     "-M\\varphi/2+(1/2)mga\\sin\\varphi+p_x^2/(6m)$\n%\n"},
    {Params(11, 2, 2, 1, 2),
     "4&$(72m^2r^4\\dot\\varphi^2(1+\\sin\\varphi)(2\\sin\\varphi-3)\n+24mr^2p_\\psi\\dot\\varphi"
     "(1+\\sin\\varphi)+p_\\psi^2)/(20mr^2)+3r(F+2mg)\\sin\\varphi$%\n"},
    // Mechanism 9: 3k + 3 is 12 for k = 3; the second row's blank before M.
    {Params(9, 1, 1, 1, 3),
     "4&$-ma^2(12-2\\sin^2\\!\\!\\varphi)\\dot\\varphi^2/6-(2/(3r))p_\\psi a\\dot\\varphi\\sin\\varphi-M\\varphi+4mga\\sin"
     "\\varphi+p_\\psi^2/(3mr^2)$%\n"},
    {Params(9, 2, 2, 1, 1),
     "4&$-ma^2(14-2\\sin^2\\!\\!\\varphi)\\dot\\varphi^2/14-(2/(7r))p_\\psi a\\dot\\varphi\\sin"
     "\\varphi + M\\varphi+2mga\\sin\\varphi+p_\\psi^2/(7mr^2)$\n%\n"},
};

TEST_F(RouthFunctionTest, AnswerRows) {
  DynamicsHead(16);
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << " " << c.p.p2 << c.p.p3 << c.p.p4 << " "
                                      << c.p.p5 << c.p.p6);
    EXPECT_EQ(DynamicsVariant(16, c.p, 1, 4).ans, c.row);
  }
}

// Mechanism 1 has no formulas of codes 4 and 5: (2,2,1) draws and writes
// (2,2,2), (1,1,2) writes (2,1,2), and the shared parameters keep the change.
TEST_F(RouthFunctionTest, MechanismOneMapsItsMissingCodes) {
  DynamicsHead(16);
  const DynWritten mapped = DynamicsVariant(16, Params(1, 2, 2, 1, 2));
  EXPECT_EQ(VariantParam4, 2);
  const DynWritten direct = DynamicsVariant(16, Params(1, 2, 2, 2, 2));
  EXPECT_EQ(mapped.main, direct.main);
  EXPECT_EQ(mapped.ans, direct.ans);
  EXPECT_NE(direct.ans.find("+6(M\\varphi-F(b\\sin\\varphi"), std::string::npos);

  const DynWritten mapped2 = DynamicsVariant(16, Params(1, 1, 1, 2, 2));
  EXPECT_EQ(VariantParam2, 2);
  const DynWritten direct2 = DynamicsVariant(16, Params(1, 2, 1, 2, 2));
  EXPECT_EQ(mapped2.main, direct2.main);
  EXPECT_EQ(mapped2.ans, direct2.ans);
}

TEST_F(RouthFunctionTest, FiguresAndStatements) {
  DynamicsHead(16);
  // Mechanism 7: bearing circles at x = 10, 26, and 18 too when P4 = 2.
  const char* bearing18 = "\\put(18,-2.5){\\circle{ 4}}";
  DynWritten w = DynamicsVariant(16, Params(7, 1, 1, 2, 2));
  EXPECT_EQ(CountOf(w.main, "{\\circle{ 4}}"), 3);
  EXPECT_NE(w.main.find(bearing18), std::string::npos);
  w = DynamicsVariant(16, Params(7, 1, 1, 1, 2));
  EXPECT_EQ(CountOf(w.main, "{\\circle{ 4}}"), 2);
  EXPECT_EQ(w.main.find(bearing18), std::string::npos);

  // Mechanism 8 leaves the block colour at its start-up value.
  BlockColor = "\\Blue";
  w = DynamicsVariant(16, Params(8, 1, 2, 1, 2));
  EXPECT_EQ(BlockColor.str(), "\\OliveGreen");
  EXPECT_NE(w.main.find("{\\usebox{\\MomentpLeftmm}}"), std::string::npos);
  EXPECT_EQ(w.main.find("{\\usebox{\\MomentpLeft}}"), std::string::npos);

  // Mechanism 10 writes its first sentence before the picture.
  w = DynamicsVariant(16, Params(10, 1, 1, 1, 1));
  EXPECT_LT(w.main.find("стержень\\linebreak \n"), w.main.find("\\begin{picture}"));
  EXPECT_NE(w.main.find("\\hfill\\parbox[b]{255pt}{ $CE$."), std::string::npos);

  // Equal masses have their own wording where a statement has one.
  w = DynamicsVariant(16, Params(2, 1, 1, 1, 1));
  EXPECT_NE(w.main.find(" Два диска одинаковой массы $m_1=m_2$ и \n"), std::string::npos);
  w = DynamicsVariant(16, Params(2, 1, 1, 1, 3));
  EXPECT_NE(w.main.find(" Два диска с массами $m_1=m$, $m_2=3m$ \n"), std::string::npos);
  w = DynamicsVariant(16, Params(5, 1, 1, 1, 1));
  EXPECT_NE(w.main.find("цилиндр массой $m_2=m_1$."), std::string::npos);

  // Every mechanism closes its statement box and its picture.
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    w = DynamicsVariant(16, Params(m, 2, 1, 2, 2));
    EXPECT_EQ(CountOf(w.main, "\\begin{picture}"), 1);
    EXPECT_EQ(CountOf(w.main, "\\end{picture}"), 1);
    EXPECT_EQ(CountOf(w.main, "\\parbox[b]{"), 1);
  }
}

// Mechanism 12's prism is drawn at its printed cos alpha = 4/5, its arc spans
// that angle at the sharp corner, and its face touches the cylinder.
TEST_F(RouthFunctionTest, PrismOfMechanism12LeansAsPrinted) {
  static const std::regex point(R"(\\(mt|pp)\{(-?[\d.]+)\}\{(-?[\d.]+)\})"),
      cylinder(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{34\}\})");
  DynamicsHead(16);
  for (int p2 = 1; p2 <= 2; ++p2)
    for (int p3 = 1; p3 <= 2; ++p3)
      for (int p4 = 1; p4 <= 2; ++p4)
        for (int k = 1; k <= 3; ++k) {
          SCOPED_TRACE(::testing::Message() << p2 << p3 << p4 << " k " << k);
          const std::string text = DynamicsVariant(16, Params(12, p2, p3, p4, k)).main;
          ASSERT_NE(text.find(R"($\cos\alpha=4/5$)"), std::string::npos);
          std::vector<std::pair<double, double>> points;
          std::vector<bool> lineTo;
          for (std::sregex_iterator i(text.begin(), text.end(), point), end; i != end; ++i) {
            points.push_back({std::stod((*i)[2]), std::stod((*i)[3])});
            lineTo.push_back((*i)[1] == "pp");
          }
          // The prism: a closed right triangle, back up, then down to its corner.
          std::size_t at = points.size();
          for (std::size_t i = 0; i + 3 < points.size(); ++i)
            if (!lineTo[i] && lineTo[i + 1] && lineTo[i + 2] && lineTo[i + 3] &&
                points[i] == points[i + 3] && points[i + 1].first == points[i].first &&
                points[i + 2].second == points[i].second)
              at = i;
          ASSERT_LT(at, points.size());
          const auto [top, corner] = std::pair{points[at + 1], points[at + 2]};
          const double dx = corner.first - top.first, dy = top.second - corner.second;
          const double expected = std::acos(0.8) * 180 / std::numbers::pi;
          EXPECT_NEAR(std::atan2(dy, dx) * 180 / std::numbers::pi, expected, 1);
          double arc = 0;
          for (const auto& q : points)
            if (std::fabs(std::hypot(q.first - corner.first, q.second - corner.second) - 15) < 0.05)
              arc = std::max(arc, std::atan2(q.second - corner.second, corner.first - q.first) *
                                      180 / std::numbers::pi);
          EXPECT_NEAR(arc, expected, 1);
          std::smatch c;
          ASSERT_TRUE(std::regex_search(text, c, cylinder));
          const double cx = std::stod(c[1]), cy = std::stod(c[2]);
          const double gap = ((cx - top.first) * dy - (cy - top.second) * -dx) /
                             std::hypot(dx, dy);  // from the face line, outward
          EXPECT_NEAR(std::fabs(gap), 17, 0.5);
        }
}

// Latin letters stand only in formulas and labels once the commands are gone.
std::string WithoutCommands(const std::string& tex) {
  return std::regex_replace(tex, std::regex(R"(\\[A-Za-z]+)"), " ");
}

// A key that uses the length a has it stated in the text or the figure.
TEST_F(RouthFunctionTest, EveryKeyWithTheLengthAStatesIt) {
  DynamicsHead(16);
  for (int m = 1; m <= 12; ++m)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4) {
          SCOPED_TRACE(::testing::Message() << m << " " << p2 << p3 << p4);
          const DynWritten w = DynamicsVariant(16, Params(m, p2, p3, p4, 2));
          if (WithoutCommands(w.ans).find('a') == std::string::npos) continue;
          EXPECT_NE(WithoutCommands(w.main).find('a'), std::string::npos);
        }
}

TEST_F(RouthFunctionTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {16}); }

}  // namespace

// Statements and answer rows of the "Анализ" integral problems: worked values,
// fixed widths, direction of the contour and the level cap.
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/analysis/analysis_test_support.h"
#include "tests/problems/analysis/quadrature.h"

namespace {

class IntegralTextsTest : public AnalysisTest {
 protected:
  /// Head and one variant in fresh channels.
  static Written Run(int index, int level, const Params& p) {
    TexFile.Discard(), AnswersFile.Discard();
    TexFile.OpenMemory(), AnswersFile.OpenMemory();
    AnswerTableOpen = false;
    Head(index, level);
    return Variant(index, p);
  }

  /// Calls check with each of the 3125 variants of problem 30 (its five
  /// parameters 1..5), each written in fresh channels.
  static void ForEachAreasVariant(const std::function<void(const Written&)>& check) {
    Head(30, 1);
    for (int p1 = 1; p1 <= 5; ++p1) {
      for (int p2 = 1; p2 <= 5; ++p2) {
        for (int p3 = 1; p3 <= 5; ++p3) {
          for (int p4 = 1; p4 <= 5; ++p4) {
            for (int p5 = 1; p5 <= 5; ++p5) {
              SCOPED_TRACE(testing::Message() << "p " << p1 << p2 << p3 << p4 << p5);
              TexFile.Discard(), AnswersFile.Discard();
              TexFile.OpenMemory(), AnswersFile.OpenMemory();
              check(Variant(30, {p1, p2, p3, p4, p5}));
            }
          }
        }
      }
    }
  }
};

TEST_F(IntegralTextsTest, WorkedVariants) {
  struct Case {
    const char* what;
    int index, level;
    Params p;
    const char* main;
    const char* ans;
  };
  const Case cases[] = {
      {"definite integrals, kinds 1-3, s = -1",
       17,
       3,
       {1, 1, 1, 1, 6, 1},
       "\\vskip4pt 1)\n $\\displaystyle  \\int_0^1\\frac\n{3x+2}\n{2x+1}dx $\n"
       "\\vskip4pt 2)\n $\\displaystyle \\int_0^1\\frac{xdx}{3x^2\n+8x+4}$\n"
       "\\vskip4pt 3)\n $\\displaystyle \\int_0^1\\frac{dx}{3x^2\n+8x+4}$\n",
       "1 \n &   1.775\n &   0.050\n &   0.128\n"},
      {"definite integral, level 1, kind 4",
       17,
       1,
       {7, 2, 3, 2, 1, 4},
       "$\\displaystyle\\int_0^2\\cos(3x)e^{3x}dx$.\n",
       "1 \n &  45.606\n"},
      {"parabola and line that touch (a draw a new set rejects)",
       22,
       1,
       {1, 1, 1, 5, 1, 1},
       " \\ $\\displaystyle{\\int\\!\\!\\!\\!\\int\\limits_D (x+5)\n\\ dxdy,}$ \\ \\ \\ "
       "$y=x^2+2\n$, \\ $y=2x+1.$\n\\vskip2mm",
       "1&        0&1&1\n"},
      {"parabola and line, no constant term",
       22,
       1,
       {1, 1, 3, 5, 1, 3},
       " \\ $\\displaystyle{\\int\\!\\!\\!\\!\\int\\limits_D (x+5)\n\\ dxdy,}$ \\ \\ \\ "
       "$y=x^2$, \\ $y=2x+3.$\n\\vskip2mm",
       "1&       64&-1&3\n"},
      {"change of variables, negative value",
       23,
       1,
       {2, 1, 1, 1, 1},
       "Вычислить двойной интеграл по области $D$, ограниченной заданными линиями. \\ "
       "$\\displaystyle{\\int\\!\\!\\!\\!\\int\\limits_D x\\ dxdy,}$\\vskip1mm $y=2x+1$, \\ \n"
       "\\ \\ \\ $y=2x+2$, \\\\ \n\\ \\ \\ $y=-2x,$ \\ \n\\ \\ \\ $y=-2x+1$. \\ \n",
       "1&  -0.0625 & 1/4\n"},
      {"change of variables, largest Jacobian",
       23,
       1,
       {8, 4, 2, 3, 4},
       "Вычислить двойной интеграл по области $D$, ограниченной заданными линиями. \\ "
       "$\\displaystyle{\\int\\!\\!\\!\\!\\int\\limits_D y(y-5x)(y+7x)\n\\ dxdy,}$\\vskip1mm "
       "$y=5x+2$, \\ \n\\ \\ \\ $y=5x+5$, \\\\ \n\\ \\ \\ $y=-7x,$ \\ \n\\ \\ \\ $y=-7x+4$. \\ \n",
       "1&  22.9444 & 1/12\n"},
      {"contour, form 3, clockwise",
       24,
       1,
       {1, 2, 2, 1, 3, 1},
       "Вычислить криволинейный интеграл по треугольному контуру $L$ в указанном направлении.\\\\ "
       "\\ $\\displaystyle{\\int\\limits_L (3+4\ny)dx+(x+x^2)dy}$\n"
       "\\noindent\\begin{picture}(30,48)(-45,-6)%\n\\special{em:linewidth0.8pt}%\n"
       "\\OliveGreen{\\mt{0}{0}\\pp{0}{30}\\pp{-30}{30}\\pp{0}{0}}%\\spe%\n"
       "\\put(0,0){\\usebox{\\axess}}\\put(1,28){\\scriptsize \\Brown{1}}\n"
       "\\put(-31,-7){\\scriptsize \\Brown{-1}}\n"
       "\\put(-10,20){\\usebox{\\umomentm}}\\end{picture}\n\\rule[-30pt]{0pt}{30pt}\\vskip2mm",
       "1 & \n   7.0000 & \n   0.0000 & \n  -5.1667 & \n   1.8333\n"},  // the leg along Ox first
      {"triangle, side AB starts with -x",
       26,
       1,
       {1, 2, 1, 1, 1, 1, 1},
       "$$\\int\\!\\!\\int\\limits_D (2x-1\n )dxdy$$$A(0,-2)$, \n$B(2,-1)$, \n$C(1,0)$. \n",
       "   1&3/2\n&$-x+2\ny+4=0$&$-2x+y+2=0$&$-x-y+1=0$"},
      {"areas and volume, a rose of area pi",
       30,
       1,
       {1, 1, 2, 1, 1},
       "\\vskip1pt 1)\n{\\small Вычислить площадь фигуры, ограниченной линиями:}\\ "
       "$y=\\sqrt{x}$, $y=x^2$\n\\vskip1pt 2)\n{\\small Найти площадь фигуры, ограниченной "
       "кривой, заданной в полярных координатах:}\\  $\\rho = 2\\sin3\\varphi $.\n"
       "\\vskip1pt 3)\n{\\small Найти объем тела, образованного вращением вокруг оси $Ox$ "
       "фигуры, ограниченной линиями }$ y = x^2+2x + 1$, \\ \n$ y=3x+1 $.\n ",
       "1&0.3333=\n1/3\n&3.1416$=\n\\pi $&2.5133$=\n4/5\n\\pi $"},
      {"volume and lengths, e raised",
       31,
       1,
       {5, 1, 1, 1, 4},
       "\\vskip1pt 1)\n{\\small Найти объем тела, образованного вращением вокруг оси $Ox$ "
       "фигуры, ограниченной линиями:\\\\ }$ y = 3e^x+11$, \n$ y = 4e^{2x}+1$, $x=0$.\n"
       "\\vskip1pt 2)\n{\\small Найти длину параметрически заданной кривой:\\\\ }"
       "$ x = 6\\sin t - \\cos 6t$, \n$ y = 6\\cos t - \\sin 6t$,\n$ t = 0 ... \\pi/7$.\n"
       "\\vskip1pt 3)\n{\\small Найти длину  кривой, заданной в полярных координатах:\\\\ }"
       "$ \\rho =1 + \\varphi,$ $\\varphi = 0 ...4$.\n ",
       "1 & 284.8723\n & 4.8487\n & 12.7560\n"},
      {"tetrahedron in the first octant",
       32,
       1,
       {4, 4, 4, 1, 4, 4, 4},
       " \\ $\\displaystyle{\\int\\!\\!\\!\\!\\int\\!\\!\\!\\!\\int\\limits_D (4x+4y+4z)\\ "
       "dxdydz,}$\\vskip1mm $ x/2\n+y/3\n+z/4=1$\n",
       "1&       36\n"},
      {"conical spiral, z",
       33,
       7,
       {1, 1, 1, 1, 1, 1, 1},
       "$$\\int_L zdl,$$ где $L$ --- часть кривой\\\\ $x=t\\cos t$, $y=t\\sin t$, $z=t$, "
       "$0\\le t\\le 1$\n",
       "1 & \n0.7892"},
      {"helix, c1 cleared",
       33,
       1,
       {2, 1, 1, 1, 1, 2, 3},
       "$$\\int_L (y+2x^2+3y^2)dl,$$ где $L$ --- часть кривой\\\\ $x=\\cos t$, $y=\\sin t$, "
       "$z=2t$, $0\\le t\\le 1$\n",
       "1 & \n6.1098"},
      {"flux, all ones",
       34,
       7,
       {1, 1, 1, 1, 1, 1, 1},
       "$F_x=x-y+z$,\\\\ $F_y=\nx-y+z$,\\\\ $F_z=\nx-y+z$,\\\\ $A(1,0,0)$,\\ $B(0,1,0)$, "
       "$C(0,0,1)$.\n",
       "1 & \n1/2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Written w = Run(c.index, c.level, c.p);
    EXPECT_TEXT_EQ(c.main, w.main);
    EXPECT_TEXT_EQ(c.ans, w.ans);
  }
}

// The key against the printed statement alone: its bounds are where the
// printed line meets the printed parabola (roots of their difference, the
// smaller first) and its value the double integral of the printed integrand
// over the region between them, by quadrature in x and y. A line that only
// touches its parabola bounds no region: such a draw is rejected.
TEST_F(IntegralTextsTest, ParabolaRegionIntegralByQuadrature) {
  struct Case {
    Params p;
    bool rejected;
  };
  const Case cases[] = {
      {{1, 1, 1, 5, 1, 1}, true},   // y = x^2 + 2 and y = 2x + 1 meet at x = 1 only
      {{1, 1, 5, 5, 1, 1}, false},  // the abscissa drawn first is the larger
      {{1, 1, 1, 1, 1, 1}, false},
      {{1, 1, 2, 1, 4, 5}, false},  // a parabola with both lower terms
  };
  const std::regex statement(
      R"(\(x\+(\d+)\)\\ dxdy,\}\$ \\ \\ \\ \$y=x\^2(?:([+-]\d*)x)?([+-]\d+)?\$, \\ )"
      R"(\$y=(\d+)x\+(\d+)\.\$)");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.p.p3 << c.p.p4 << c.p.p5 << c.p.p6);
    DrawRejected = false;
    const Written w = Run(22, 1, c.p);
    EXPECT_EQ(DrawRejected, c.rejected);
    if (c.rejected) continue;
    std::string main = w.main;
    std::erase(main, '\n');
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, statement)) << main;
    const double shift = std::stod(m[1]);
    const std::string linear = m[2];
    const double bx = !m[2].matched ? 0 : linear == "+" ? 1 : linear == "-" ? -1 : std::stod(linear);
    const double c0 = m[3].matched ? std::stod(m[3]) : 0;
    const double slope = std::stod(m[4]), intercept = std::stod(m[5]);
    auto parabola = [&](double x) { return x * x + bx * x + c0; };
    auto line = [&](double x) { return slope * x + intercept; };
    // x^2 + (bx - slope) x + (c0 - intercept) = 0.
    const double p = bx - slope, q = c0 - intercept, disc = p * p - 4 * q;
    ASSERT_GT(disc, 0);
    const double from = (-p - std::sqrt(disc)) / 2, to = (-p + std::sqrt(disc)) / 2;
    const double integral = Integrate(
        [&](double x) {
          return Integrate([&](double) { return x + shift; }, parabola(x), line(x), 1);
        },
        from, to, 8);

    const std::vector<std::string> cells = Cells(w.ans);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_NEAR(std::stod(cells[0]), integral, 1e-9 * std::abs(integral));
    EXPECT_GT(std::stod(cells[0]), 0);
    EXPECT_EQ(std::stod(cells[1]), from);
    EXPECT_EQ(std::stod(cells[2]), to);
  }
}

// One negative intercept: the signed product of the factors would write 4.
TEST_F(IntegralTextsTest, TetrahedronIntegralKeepsItsSign) {
  const Written w = Run(32, 1, {1, 4, 4, 1, 4, 4, 4});
  EXPECT_EQ(w.main,
            " \\ $\\displaystyle{\\int\\!\\!\\!\\!\\int\\!\\!\\!\\!\\int\\limits_D (4x-4y+4z)\\ "
            "dxdydz,}$\\vskip1mm $-x/2\n+y/3\n+z/4=1$\n");
  EXPECT_EQ(w.ans, "1&       -4\n");
}

TEST_F(IntegralTextsTest, StatementStandsInHeadAndEveryVariant) {
  struct Case {
    int index;
    const char* sentence;
  };
  const Case cases[] = {
      {23, "Вычислить двойной интеграл по области $D$, ограниченной заданными линиями."},
      {24,
       "Вычислить криволинейный интеграл по треугольному контуру $L$ в указанном "
       "направлении.\\\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    TexFile.Discard(), TexFile.OpenMemory();
    EXPECT_EQ(Head(c.index, 1).main.rfind(c.sentence, 0), 0u);
    for (int v = 1; v <= 2; ++v)
      EXPECT_EQ(Variant(c.index, {2, 2, 2, 2, 2, v}).main.rfind(c.sentence, 0), 0u);
  }
}

TEST_F(IntegralTextsTest, ReversedContourNegatesEveryCell) {
  for (int p5 = 1; p5 <= 4; ++p5) {
    SCOPED_TRACE(p5);
    const Written clockwise = Run(24, 1, {3, 2, 4, 2, p5, 2});
    const Written counter = Run(24, 1, {3, 2, 4, 2, p5, 3});
    EXPECT_NE(clockwise.main.find("{\\usebox{\\umomentm}}"), std::string::npos);
    EXPECT_NE(counter.main.find("{\\usebox{\\umomentp}}"), std::string::npos);
    const std::vector<std::string> a = Cells(clockwise.ans), b = Cells(counter.ans);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(CellValue(a[i]), -CellValue(b[i])) << "cell " << i;
    // Each value stands alone on its line, 9 characters wide.
    std::size_t at = clockwise.ans.find('\n');
    for (int i = 0; i < 4; ++i) {
      const std::size_t end = clockwise.ans.find('\n', at + 1);
      const std::string line = clockwise.ans.substr(at + 1, end - at - 1);
      EXPECT_EQ(line.substr(0, line.find(" & ")).size(), 9u) << line;
      at = end;
    }
  }
}

// A value that reduces to a whole number is written without a slash and
// without the line end of a fraction.
TEST_F(IntegralTextsTest, WholeValuesHaveNoSlash) {
  EXPECT_EQ(Run(26, 1, {2, 4, 4, 1, 1, 1, 1}).ans.substr(0, 8), "   1&15&");
  EXPECT_EQ(Run(34, 1, {3, 3, 3, 1, 1, 1, 1}).ans, "1 & \n1");
}

// Ten items from kind 4 on: the sixth wraps to kind 1, whose prefix has two blanks.
TEST_F(IntegralTextsTest, DefiniteIntegralKindsWrapAtLevelTen) {
  const Written w = Run(17, 10, {7, 1, 1, 1, 1, 1});
  for (int j = 1; j <= 10; ++j) {
    EXPECT_NE(w.main.find("\\vskip4pt " + std::to_string(j) + ")\n"), std::string::npos) << j;
  }
  const std::size_t sixth = w.main.find("\\vskip4pt 6)\n");
  EXPECT_EQ(w.main.find(" $\\displaystyle  \\int_0^"), w.main.find('\n', sixth) + 1);
  EXPECT_EQ(Cells(w.ans).size(), 10u);
}

TEST_F(IntegralTextsTest, CurveHeadsCapTheLevelOfTheirRun) {
  for (int index : {33, 34}) {
    for (int level : {3, 4, 7, 10}) {
      SCOPED_TRACE(testing::Message() << index << " level " << level);
      Run(index, level, {});
      EXPECT_EQ(Level, level > 4 ? 4 : level);
    }
  }
}

// Problem 30, item 1, for all 3125 parameter combinations: the root and the
// power are read back from the statement, the pieces they bound found where
// they meet (an odd root is real for x < 0: y = x^(1/3) and y = x^3 bound two
// pieces) and integrated numerically; the printed decimal and fraction must
// be the whole area.
TEST_F(IntegralTextsTest, AreaBetweenRootAndPowerCountsEveryPiece) {
  const std::regex curves(
      R"(ограниченной линиями:\}\\ \$y=\\sqrt(?:\[(\d+)\])?\{x\}\$,[^$]*\$y=x\^(\d+)\$)");
  const std::regex answer(R"(^\s*(\d+\.\d+)=\n(\d+)(?:/(\d+)\n)?$)");
  int twoPieces = 0;
  ForEachAreasVariant([&](const Written& w) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(w.main, m, curves)) << w.main;
    const int a = m[1].matched ? std::stoi(m[1].str()) : 2, b = std::stoi(m[2].str());
    const std::vector<double> pieces = AreasBetweenCurves(
        [a](double x) {
          const double r = std::pow(std::abs(x), 1.0 / a);
          return x >= 0 ? r : a % 2 == 1 ? -r : std::nan("");
        },
        [b](double x) { return std::pow(x, b); }, a % 2 == 1 ? -3 : 0, 3);
    ASSERT_FALSE(pieces.empty());
    if (pieces.size() == 2) ++twoPieces;
    double area = 0;
    for (double piece : pieces) area += piece;
    const std::vector<std::string> cells = Cells(w.ans);
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_TRUE(std::regex_match(cells[0], m, answer)) << cells[0];
    const double fraction = std::stod(m[2].str()) / (m[3].matched ? std::stod(m[3].str()) : 1);
    EXPECT_NEAR(fraction, area, 1e-9);
    EXPECT_NEAR(std::stod(m[1].str()), area, 5.1e-5);
  });
  // a, b in {3, 5}: four of the 25 pairs, each over 125 combinations.
  EXPECT_EQ(twoPieces, 4 * 125);
}

// Problem 30, item 3, for all 3125 parameter combinations: the curves are
// read back from the statement, their meeting points solved, the parabola
// checked to stay on or above the x axis between them (so the solid is the
// line's disc less the parabola's), and pi times the integral of
// line^2 - parabola^2 computed exactly in integers; the printed fraction and
// decimal must be that volume.
TEST_F(IntegralTextsTest, VolumeOfRevolutionFromThePrintedCurves) {
  const std::regex curves(
      R"(\$ y = x\^2([+-]\d*x)? \+ (\d+)\$, \\ \n\$ y=(\d+)x\+(\d+) \$\.)");
  const std::regex answer(R"(^\s*(-?\d+\.\d+)\$=\n(?:(-?\d+)(?:/(\d+)\n)?)?\\pi \$$)");
  ForEachAreasVariant([&](const Written& w) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(w.main, m, curves)) << w.main;
    const std::string term = m[1].str();
    long long bx = 0;
    if (!term.empty()) {
      const std::string digits = term.substr(1, term.size() - 2);
      bx = (term[0] == '-' ? -1 : 1) * (digits.empty() ? 1 : std::stoll(digits));
    }
    const long long c0 = std::stoll(m[2].str()), s = std::stoll(m[3].str()),
                    d = std::stoll(m[4].str());
    // Meeting points: roots of x^2 + (bx - s)x + (c0 - d).
    const long long sum = s - bx, product = c0 - d;
    const long long root = std::llround(std::sqrt(double(sum * sum - 4 * product)));
    ASSERT_EQ(root * root, sum * sum - 4 * product);
    const long long lo = (sum - root) / 2, hi = (sum + root) / 2;
    ASSERT_EQ(lo * hi, product);
    ASSERT_LT(lo, hi);
    ASSERT_GE(lo, 0);
    // The lowest point of the parabola on [lo, hi]: four times it is
    // 4 c0 - bx^2 at the vertex -bx/2, when that lies inside.
    if (-bx > 2 * lo && -bx < 2 * hi) {
      EXPECT_GE(4 * c0 - bx * bx, 0);
    }
    // line^2 - parabola^2 as integer coefficients of x^0..x^4.
    std::array<long long, 5> k{};
    const long long line[2] = {d, s}, parabola[3] = {c0, bx, 1};
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) k[i + j] += line[i] * line[j];
    }
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) k[i + j] -= parabola[i] * parabola[j];
    }
    long long num60 = 0;  // the integral times 60
    for (int e = 0; e < 5; ++e) {
      long long up = 1, down = 1;
      for (int t = 0; t <= e; ++t) up *= hi, down *= lo;
      num60 += k[e] * (up - down) * (60 / (e + 1));
    }
    ASSERT_GT(num60, 0);
    const std::vector<std::string> cells = Cells(w.ans);
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_TRUE(std::regex_match(cells[2], m, answer)) << cells[2];
    const long long g = std::gcd(num60, 60LL);
    const long long n = m[2].matched ? std::stoll(m[2].str()) : 1;
    const long long den = m[3].matched ? std::stoll(m[3].str()) : 1;
    EXPECT_EQ(n, num60 / g);
    EXPECT_EQ(den, 60 / g);
    EXPECT_NEAR(std::stod(m[1].str()), num60 * std::numbers::pi / 60, 5.1e-5);
  });
}

}  // namespace


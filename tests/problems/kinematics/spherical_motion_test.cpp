// Problem 15 of the "Кинематика" tab: the Euler-angle laws read back from the
// statement, turned into the body's rotation matrix and differentiated here.
#include "problems/kinematics/spherical_motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/printed_formula.h"

namespace {

class SphericalMotionTest : public StateTest {};

using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>;

Mat Multiply(const Mat& a, const Mat& b) {
  Mat c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}
Mat Transpose(const Mat& a) {
  Mat c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c[i][j] = a[j][i];
  return c;
}
Vec Apply(const Mat& a, const Vec& v) {
  Vec c{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) c[i] += a[i][k] * v[k];
  return c;
}
Mat AboutZ(double a) {
  return {{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}};
}
Mat AboutX(double a) {
  return {{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}};
}
int CountCells(const std::string& row) {
  return static_cast<int>(std::count(row.begin(), row.end(), '&')) + 1;
}

double Length(const Vec& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The body's orientation from the angle laws: precession psi about the fixed
// z axis, nutation theta about the line of nodes, proper rotation phi.
struct Body {
  PrintedFormula psi, theta, phi;
  Mat At(double t) const {
    return Multiply(Multiply(AboutZ(psi(t)), AboutX(theta(t))), AboutZ(phi(t)));
  }

  // A matrix function differentiated entry by entry.
  template <typename F>
  static Mat Rate(const F& m, double t, int order, double h) {
    const Mat a = m(t - 2 * h), b = m(t - h), c = m(t), d = m(t + h), e = m(t + 2 * h);
    Mat r{};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        r[i][j] = order == 1 ? (a[i][j] - 8 * b[i][j] + 8 * d[i][j] - e[i][j]) / (12 * h)
                             : (-a[i][j] + 16 * b[i][j] - 30 * c[i][j] + 16 * d[i][j] - e[i][j]) /
                                   (12 * h * h);
      }
    }
    return r;
  }

  // The angular velocity in the body's axes: R^T dR/dt is its cross matrix.
  Vec Omega(double t) const {
    const Mat w = Multiply(Transpose(At(t)), Rate([this](double s) { return At(s); }, t, 1, 1e-4));
    return {w[2][1], w[0][2], w[1][0]};
  }
  // Its rate in the body's axes, which is the angular acceleration there.
  Vec Epsilon(double t) const {
    const double h = 1e-3;
    const Vec a = Omega(t - 2 * h), b = Omega(t - h), d = Omega(t + h), e = Omega(t + 2 * h);
    Vec r{};
    for (int i = 0; i < 3; ++i) r[i] = (a[i] - 8 * b[i] + 8 * d[i] - e[i]) / (12 * h);
    return r;
  }
  // Velocity and acceleration of the body point r, in the body's axes.
  Vec Velocity(const Vec& r, double t) const {
    return Apply(Transpose(At(t)), Apply(Rate([this](double s) { return At(s); }, t, 1, 1e-4), r));
  }
  Vec Acceleration(const Vec& r, double t) const {
    return Apply(Transpose(At(t)), Apply(Rate([this](double s) { return At(s); }, t, 2, 5e-4), r));
  }
};

TEST_F(SphericalMotionTest, LevelOneWorkedVariants) {
  struct Case {
    const char* what;
    KinParams p;
    const char *main, *row;
  };
  const Case cases[] = {
      {"(1, 3, 6) with theta = pi/3",
       {1, 1, 1, 1, 1, 1, 1},
       "$\\psi=6t-\\pi/6$,\\\\[4pt] $\\varphi=3t-\\pi/6$,\\\\[4pt] $\\vartheta=t+\\pi/3$.",
       "  1&       8"},
      {"(1, 3, 15) with cos theta = 3/5",
       {1, 1, 9, 1, 1, 2, 1},
       "$\\psi=15t+t^2$,\\\\[4pt] $\\varphi=3t+\\pi/4$,\\\\[4pt] $\\vartheta=t+\\alpha$, "
       "$\\cos\\alpha=3/5$.",
       "  1&      17"},
      {"(1, 10, 10) with cos theta = 4/5",
       {1, 8, 1, 1, 1, 3, 1},
       "$\\psi=10t+\\pi/2$,\\\\[4pt] $\\varphi=10t-\\pi/2$,\\\\[4pt] $\\vartheta=t+\\alpha$, "
       "$\\cos\\alpha=4/5$.",
       "  1&      19"},
  };
  const KinWritten head = KinHead(15, 1);
  EXPECT_EQ(VariantBoxWidth, 200);
  EXPECT_EQ(head.ans.rfind("\\tabcolsep=2pt\\begin{tabular}{|l|l|l|l|l|l|}", 0), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KinWritten w = KinVariant(15, c.p);
    EXPECT_TEXT_EQ(c.main, w.main);
    EXPECT_EQ(w.ans, c.row);
  }
}

// Every prepared triple with every phase: the printed angles, turned into
// the rotation and differentiated at 0, give the printed whole |omega|.
TEST_F(SphericalMotionTest, LevelOneAnswersFromThePrintedAngles) {
  KinHead(15, 1);
  struct Form {
    int p6, entries;
  };
  for (const Form form : {Form{1, 20}, Form{2, 9}, Form{3, 9}}) {
    for (int entry = 1; entry <= form.entries; ++entry) {
      for (int phase = 1; phase <= 9; ++phase) {
        SCOPED_TRACE(::testing::Message()
                     << "form " << form.p6 << " entry " << entry << " phase " << phase);
        KinParams p{1, 1, 1, 1, 1, form.p6, 1};
        if (form.p6 == 1) p.p7 = entry, p.p1 = phase;
        if (form.p6 == 2) p.p1 = entry, p.p3 = phase;
        if (form.p6 == 3) p.p1 = entry, p.p2 = phase;
        const KinWritten w = KinVariant(15, p);
        TexFile.Rollback(0);
        AnswersFile.Rollback(0);
        std::string theta = TextBetween(w.main, "$\\vartheta=", "$");
        if (const std::size_t at = theta.find("\\alpha"); at != std::string::npos) {
          const double cosine = w.main.find("\\cos\\alpha=3/5") != std::string::npos ? 0.6 : 0.8;
          theta.replace(at, 6, "(" + std::to_string(std::acos(cosine)) + ")");
        }
        const Body body{PrintedFormula(TextBetween(w.main, "$\\psi=", "$")), PrintedFormula(theta),
                        PrintedFormula(TextBetween(w.main, "$\\varphi=", "$"))};
        const double omega = Length(body.Omega(0));
        EXPECT_NEAR(omega, std::round(omega), 1e-5);
        const std::vector<double> row = RowNumbers(w.ans);
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(row[1], std::round(omega));
      }
    }
  }
}

TEST_F(SphericalMotionTest, FullVersionWorkedVariants) {
  struct Case {
    const char* what;
    KinParams p;
    const char* main;  // nullptr: not compared
    int p1, p2, p3, p5;
  };
  const Case cases[] = {
      // P4 = 1 fixes psi (P1 = 10, z = rnd(10/3) + 1 = 4); law 10 sends P5 = 7 to 1
      // (D = 2) after y took the drawn 7, and the laws after it see P5 = 1.
      {"psi constant",
       {1, 2, 3, 1, 7, 2},
       " $\\psi = \\pi/2 \n,\\   \\theta =  5/( t+2)\n, $\\par $  \\varphi = 3(t+1)^{1/10}, \\ \n"
       "$  $x=1$, $y=7$,\n $z=4$.\\vskip3mm\n$t=2$~с.\n",
       10,
       2,
       3,
       1},
      // Law 8 with A = 2C: the unit coefficient prints as nothing, without "( )".
      {"phi constant, law 8 with a unit coefficient",
       {8, 1, 2, 3, 5, 1},
       " $\\psi = 7t+\\cos^2 4t,\\   \\theta = (\\frac{1}{2})\\sin 8t+6t\n, $\\par $  "
       "\\varphi = \\pi/2 \n, \\ \n$  $x=3$, $y=5$,\n $z=4$.\\vskip3mm\n$t=1$~с.\n",
       8,
       1,
       10,
       1},
      {"theta equal to psi moves on, 10 wraps to 1", {9, 9, 5, 3, 2, 1}, nullptr, 9, 1, 10, 2},
      {"phi equal to theta moves on", {8, 9, 9, 2, 2, 1}, nullptr, 8, 10, 1, 2},
  };
  KinHead(15, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KinWritten w = KinVariant(15, c.p);
    if (c.main) {
      EXPECT_TEXT_EQ(c.main, w.main);
    }
    EXPECT_EQ(VariantParam1, c.p1);
    EXPECT_EQ(VariantParam2, c.p2);
    EXPECT_EQ(VariantParam3, c.p3);
    EXPECT_EQ(VariantParam5, c.p5);
    // Nine cells in each row, as in the headers.
    EXPECT_EQ(CountCells(w.ans), 9);
    EXPECT_EQ(CountCells(w.ans2), 9);
    EXPECT_EQ(w.ans.back(), '\n');
    EXPECT_NE(w.ans2.back(), '\n');
  }
}

// Each law in each angle, with P4, P5 and t1 cycling, and each (P4, P5, t1)
// with a few law triples: the printed angles give the rotation, whose
// derivatives give omega and epsilon, and the point's velocity and
// acceleration as R^T dR/dt r and R^T d2R/dt2 r.
TEST_F(SphericalMotionTest, FullVersionFromThePrintedAngles) {
  KinHead(15, 2);
  std::vector<KinParams> sets;
  int n = 0;
  for (int p1 = 1; p1 <= 9; ++p1)
    for (int p2 = 1; p2 <= 9; ++p2)
      for (int p3 = 1; p3 <= 9; ++p3, ++n)
        sets.push_back({p1, p2, p3, n % 3 + 1, n / 3 % 9 + 1, n / 27 % 3 + 1});
  for (int p4 = 1; p4 <= 3; ++p4)
    for (int p5 = 1; p5 <= 9; ++p5)
      for (int p6 = 1; p6 <= 3; ++p6)
        for (const KinParams& laws : {KinParams{1, 7, 8}, KinParams{9, 5, 2}}) {
          sets.push_back({laws.p1, laws.p2, laws.p3, p4, p5, p6});
        }
  for (const KinParams& p : sets) {
    SCOPED_TRACE(::testing::Message() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " "
                                      << p.p5 << " " << p.p6);
    const KinWritten w = KinVariant(15, p);
    TexFile.Rollback(0);
    AnswersFile.Rollback(0);
    AnswersFile2.Rollback(0);
    const Body body{PrintedFormula(TextBetween(w.main, "$\\psi = ", ",\\   \\theta")),
                    PrintedFormula(TextBetween(w.main, "\\theta = ", ", $\\par")),
                    PrintedFormula(TextBetween(w.main, "\\varphi = ", ", \\ \n"))};
    const std::vector<double> point = RowNumbers(TextBetween(w.main, "$  $x=", "\\vskip"));
    ASSERT_EQ(point.size(), 3u);
    const Vec r{point[0], point[1], point[2]};
    const double t = RowNumbers(TextBetween(w.main, "$t=", "$~с"))[0];
    ASSERT_EQ(t, p.p6);
    const Vec omega = body.Omega(t), eps = body.Epsilon(t);
    const Vec v = body.Velocity(r, t), a = body.Acceleration(r, t);
    const std::vector<double> row1 = RowNumbers(w.ans), row2 = RowNumbers(w.ans2);
    ASSERT_EQ(row1.size(), 9u);
    ASSERT_EQ(row2.size(), 9u);
    const double expected1[8] = {v[0], v[1], v[2], Length(v), a[0], a[1], a[2], Length(a)};
    const double expected2[8] = {omega[0], omega[1], omega[2], Length(omega),
                                 eps[0],   eps[1],   eps[2],   Length(eps)};
    for (int i = 0; i < 8; ++i) {
      EXPECT_NEAR(row1[i + 1], expected1[i], 6e-4 + 1e-5 * std::abs(expected1[i])) << "point " << i;
      EXPECT_NEAR(row2[i + 1], expected2[i], 6e-4 + 1e-5 * std::abs(expected2[i])) << "body " << i;
    }
  }
}

}  // namespace

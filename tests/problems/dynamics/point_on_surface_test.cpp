// Problem 23 of the "Динамика" tab: the reaction of a smooth surface. The
// written force and surface are read back and the reaction is found from the
// equation of motion held on the surface.
#include "problems/dynamics/point_on_surface.h"

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/problem_set_support.h"

namespace {

class SurfaceTest : public StateTest {};

using Vec = std::array<double, 3>;
const char* const kAxes[] = {"x", "y", "z"};

double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// What the statement gives, read from its text.
struct Statement {
  std::string force;  // "(3,-\dot y^2,-\dot z^2)"
  std::string f;      // the right-hand side of f = ...
  double m = 0;
  TexVars known;  // the given coordinates
};

Statement Read(const std::string& text) {
  Statement s;
  const std::size_t open = text.find("\\vec F=") + 7;
  s.force = text.substr(open, text.find(")$", open) + 1 - open);
  s.m = NumberAfter(text, "$m=");
  for (const char* axis : kAxes) {
    const double v = NumberAfter(text, std::string("$") + axis + "=");
    if (!std::isnan(v)) s.known[axis] = v;
  }
  const std::size_t from = text.find("$$f=") + 4, to = text.find("$$", from);
  s.f = text.substr(from, to - from);
  while (!s.f.empty() && (s.f.back() == '\n' || s.f.back() == '.')) s.f.pop_back();
  return s;
}

double F(const Statement& s, const Vec& r) {
  return EvalTex(s.f, {{"x", r[0]}, {"y", r[1]}, {"z", r[2]}});
}

// The point: the given coordinates and the third one that puts it on f = 0.
Vec PointOn(const Statement& s) {
  Vec r{};
  int free = -1;
  for (int k = 0; k < 3; ++k) {
    if (s.known.count(kAxes[k])) {
      r[k] = s.known.at(kAxes[k]);
    } else {
      free = k;
    }
  }
  for (int it = 0; it < 50; ++it) {
    Vec up = r;
    up[free] += 1e-6;
    const double value = F(s, r), slope = (F(s, up) - value) / 1e-6;
    r[free] -= value / slope;
  }
  return r;
}

// The reaction along grad f/|grad f| that keeps the point on the surface:
// the second derivative of f along the motion, grad f·a + v·H·v, vanishes
// with m a = F + N grad f/|grad f|.
struct Reaction {
  double n, gradient;
};

Vec Gradient(const Statement& s, const Vec& r) {
  const double h = 1e-5;
  Vec grad;
  for (int i = 0; i < 3; ++i) {
    Vec a = r, b = r;
    a[i] += h;
    b[i] -= h;
    grad[i] = (F(s, a) - F(s, b)) / (2 * h);
  }
  return grad;
}

Reaction ReactionAt(const Statement& s, const Vec& r, const Vec& v) {
  const double k = 1e-4;
  const Vec grad = Gradient(s, r);
  Vec ahead, behind;
  for (int i = 0; i < 3; ++i) ahead[i] = r[i] + k * v[i], behind[i] = r[i] - k * v[i];
  const double curvature = (F(s, ahead) - 2 * F(s, r) + F(s, behind)) / (k * k);
  const TexVars vars{{"x", r[0]},  {"y", r[1]},  {"z", r[2]},
                     {"x'", v[0]}, {"y'", v[1]}, {"z'", v[2]}};
  const std::vector<std::string> parts = TexTuple(s.force);
  EXPECT_EQ(parts.size(), 3u) << s.force;
  Vec force{};
  for (int i = 0; i < 3 && i < static_cast<int>(parts.size()); ++i)
    force[i] = EvalTex(parts[i], vars);
  const double g = std::sqrt(Dot(grad, grad));
  return {-(Dot(grad, force) + s.m * curvature) / g, g};
}

// Every kind and orientation, every gradient column, the other parameters in
// turn: the row's N and |grad f| are those of the written problem for random
// velocities along the surface.
TEST_F(SurfaceTest, ReactionKeepsThePointOnTheSurface) {
  DynamicsHead(23, 1);
  std::mt19937 random(23);
  std::uniform_real_distribution<double> speed(-1, 1);
  int n = 0;
  for (int p1 = 1; p1 <= 9; ++p1)
    for (int p3 = 1; p3 <= 3; ++p3)
      for (int p2 = 1; p2 <= 24; ++p2) {
        const VariantParams p{p1, p2, p3, 1, 1 + n % 5, 1 + n % 6, 1 + n % 6};
        ++n;
        SCOPED_TRACE(::testing::Message()
                     << p1 << " " << p2 << " " << p3 << " " << p.p5 << " " << p.p6 << " " << p.p7);
        const DynWritten w = DynamicsVariant(23, p, 1 + n % 10);
        const std::vector<double> row = AnswerCells(w.ans);
        ASSERT_EQ(row.size(), 2u);
        const Statement s = Read(w.main);
        const Vec r = PointOn(s);
        EXPECT_NEAR(F(s, r), 0, 1e-9);
        const Vec grad = Gradient(s, r);
        for (int k = 0; k < 3; ++k) {
          // A random velocity less its part along the normal.
          Vec v{speed(random), speed(random), speed(random)};
          const double along = Dot(v, grad) / Dot(grad, grad);
          for (int i = 0; i < 3; ++i) v[i] -= along * grad[i];
          const Reaction reaction = ReactionAt(s, r, v);
          EXPECT_NEAR(reaction.n, row[0], 2e-3 * (1 + std::fabs(row[0])));
          EXPECT_NEAR(reaction.gradient, row[1], 1e-6 * row[1]);
        }
      }
}

TEST_F(SurfaceTest, WorkedVariants) {
  const DynWritten head = DynamicsHead(23, 5);
  EXPECT_EQ(VariantBoxWidth, 185);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\ru\\No  &\\mc{$N$, Н}&\\mc{$|\\mathrm{grad}\\,f|$}\\\\\\hline\n");
  // N's sign is that of the projection on grad f, and the head says so.
  EXPECT_NE(head.main.find("ее проекцию $N$ (в Н) на направление $\\mathrm{grad}\\,f$"),
            std::string::npos);
  struct Case {
    VariantParams p;
    const char* main;
    const char* row;
    int p2After;
  };
  const Case cases[] = {
      // Every coefficient 1 is left out; the surface follows on its own line.
      {{1, 1, 1, 1, 1, 1, 1},
       "$\\vec F=(3,-\\dot y^2,-\\dot z^2)$, $m=1$, $y=1$, $z=1$, $$f=\n\\,x+\\,y^2+\\,z^2.$$",
       " 1&-1&3",
       1},
      // Column 10 is (1, 12, 12), length 17; the legs' column becomes 7.
      {{1, 10, 2, 1, 1, 1, 2},
       "$\\vec F=(-\\dot x^2,34,-\\dot z^2)$, $m=1$, $x=1$, $z=1$, $$f=\n0.5\\,x^2+12\\,y+\n"
       "6\\,z^2.$$",
       " 1&-24&17",
       7},
      // The bilinear surface takes the legs (21, 20) of column 7.
      {{7, 10, 2, 1, 1, 3, 4},
       "$\\vec F=(0,116,-6\\,\\dot z \\dot x)$, $m=3$, $z=0$, $x=1$, $$f=\n21\\,z\\,x+20\\,y.\n$$",
       " 1&-80&29",
       7},
      // The x force balances the curvature for any mass.
      {{4, 3, 3, 1, 1, 2, 3},
       "$\\vec F=(-4\\,\\dot x^2,0,21)$, $m=2$, $x=1$, $y=1$, \n"
       "$$f=(2/\\pi)\\,x\\,\\sin(\\pi x)+3\\,y+6\\,z.$$\n",
       " 1&-18&7",
       1},
      // Kind 2 at P6 = 6 gives the coordinate -3.
      {{2, 5, 1, 1, 2, 6, 1},
       "$\\vec F=(11,0,0)$, $m=2$,  $x=1$, $y=-3$,  $$f=(\n2/\\pi)\\sin(\\pi x)+6\\,y + 9\\,z.$$\n",
       " 1&2&11",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const DynWritten w = DynamicsVariant(23, c.p, 5);
    EXPECT_TEXT_EQ(c.main, w.main);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(VariantParam2, c.p2After);
  }
}

TEST_F(SurfaceTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {23}); }

}  // namespace

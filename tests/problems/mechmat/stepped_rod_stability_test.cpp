// Stepped rod by the energy method (problem 34): every variant's energy
// forms, C-relations and μ against a Ritz solution worked here from the
// drawn supports, the printed J1 and exact integrals of the polynomials; the force cases,
// the thick half and the centred blocks the head leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/stability_test_support.h"

namespace {

class SteppedRodStabilityTest : public StateTest {};

using Poly = std::vector<double>;  // coefficients of 1, ξ, ξ², ...

Poly Derivative(const Poly& p, int order) {
  Poly d = p;
  for (int k = 0; k < order; ++k) {
    Poly next;
    for (std::size_t n = 1; n < d.size(); ++n) next.push_back(static_cast<double>(n) * d[n]);
    d = next.empty() ? Poly{0} : next;
  }
  return d;
}

double ValueAt(const Poly& p, double x) {
  double v = 0;
  for (std::size_t n = p.size(); n-- > 0;) v = v * x + p[n];
  return v;
}

// ∫ p·q over [lo, hi], exactly.
double Integral(const Poly& p, const Poly& q, double lo, double hi) {
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    for (std::size_t j = 0; j < q.size(); ++j) {
      const double n = static_cast<double>(i + j + 1);
      sum += p[i] * q[j] * (std::pow(hi, n) - std::pow(lo, n)) / n;
    }
  }
  return sum;
}

// Support conditions y^(order)(ξ) = 0 of each scheme: the left end at 0, the
// right end at 1. Pinned: y and y''; clamped: y and y'; guided: y' and y'''.
const std::array<std::pair<double, int>, 4> kConditions[6] = {
    {},
    {{{0, 0}, {0, 2}, {1, 0}, {1, 2}}},  // pinned, pinned
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},  // clamped, clamped
    {{{0, 0}, {0, 1}, {1, 0}, {1, 2}}},  // clamped, pinned
    {{{0, 0}, {0, 1}, {1, 1}, {1, 3}}},  // clamped, guided
    {{{0, 0}, {0, 2}, {1, 1}, {1, 3}}},  // pinned, guided
};

// The admissible deflection with C4 = 1 (free = 4) or C5 = 1 (free = 5):
// C0..C3 solved from the support conditions by elimination.
Poly Shape(int scheme, int free) {
  double m[4][5] = {};
  for (int row = 0; row < 4; ++row) {
    const auto [x, order] = kConditions[scheme][static_cast<std::size_t>(row)];
    for (int n = 0; n <= 5; ++n) {
      Poly unit(static_cast<std::size_t>(n + 1), 0);
      unit[static_cast<std::size_t>(n)] = 1;
      const double v = ValueAt(Derivative(unit, order), x);
      if (n < 4) m[row][n] = v;
      if (n == free) m[row][4] = -v;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
    }
    std::swap(m[col], m[pivot]);
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      const double f = m[r][col] / m[col][col];
      for (int c = col; c < 5; ++c) m[r][c] -= f * m[col][c];
    }
  }
  Poly p(6, 0);
  for (int n = 0; n < 4; ++n) p[static_cast<std::size_t>(n)] = m[n][4] / m[n][n];
  p[static_cast<std::size_t>(free)] = 1;
  return p;
}

struct Ritz {
  std::array<double, 3> load, stiffness;  // (c44, 2·c45, c55) of each form
  double mu;
};

// Stiffness form ∫ J(ξ)/J·y''² (J1 = r·J on the left half) and load form
// b·∫₀¹ y'² + a·∫₀^½ y'² (the step force compresses the left half); the
// critical x = P·l²/(EJ) makes K − x·G singular.
Ritz SolveByRitz(int scheme, double a, double b, double r) {
  const Poly y[2] = {Shape(scheme, 4), Shape(scheme, 5)};
  double K[2][2], G[2][2];
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const Poly ci = Derivative(y[i], 2), cj = Derivative(y[j], 2);
      const Poly si = Derivative(y[i], 1), sj = Derivative(y[j], 1);
      K[i][j] = r * Integral(ci, cj, 0, 0.5) + Integral(ci, cj, 0.5, 1);
      G[i][j] = b * Integral(si, sj, 0, 1) + a * Integral(si, sj, 0, 0.5);
    }
  }
  const double qa = G[0][0] * G[1][1] - G[0][1] * G[0][1];
  const double qb = -(K[0][0] * G[1][1] + K[1][1] * G[0][0] - 2 * K[0][1] * G[0][1]);
  const double qc = K[0][0] * K[1][1] - K[0][1] * K[0][1];
  const double x = (-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
  return {{G[0][0], 2 * G[0][1], G[1][1]},
          {K[0][0], 2 * K[0][1], K[1][1]},
          std::numbers::pi / std::sqrt(x)};
}

// Reads the printed relations "C_k = ..." as numbers for given C4 and C5.
class Relations {
 public:
  Relations(std::string_view text, double c4, double c5) : c4_(c4), c5_(c5) {
    for (char ch : text) {
      if (ch != '$' && ch != '\\' && ch != ' ') s_ += ch;
    }
  }
  /// C0..C3, or an empty vector when the text does not read.
  std::vector<double> Values() {
    std::vector<double> v;
    for (int k = 0; k < 4; ++k) {
      const std::string name = "C_" + std::to_string(k) + "=";
      if (s_.compare(i_, name.size(), name) != 0) return {};
      i_ += name.size();
      v.push_back(Expression());
      if (i_ < s_.size() && s_[i_] == ',') ++i_;
    }
    return i_ == s_.size() ? v : std::vector<double>{};
  }

 private:
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  double Expression() {
    double v = Term();
    while (Peek() == '+' || Peek() == '-') {
      const char op = s_[i_++];
      v += op == '+' ? Term() : -Term();
    }
    return v;
  }
  double Term() {
    const bool negative = Peek() == '-';
    if (negative) ++i_;
    double v = Product();
    while (Peek() == '/') {
      ++i_;
      v /= Product();
    }
    return negative ? -v : v;
  }
  double Product() {
    double v = Primary();
    while (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == 'C' || Peek() == '(') {
      v *= Primary();
    }
    return v;
  }
  double Primary() {
    if (Peek() == '(') {
      ++i_;
      const double v = Expression();
      if (Peek() == ')') ++i_;
      return v;
    }
    if (s_.compare(i_, 3, "C_4") == 0) return i_ += 3, c4_;
    if (s_.compare(i_, 3, "C_5") == 0) return i_ += 3, c5_;
    double v = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) v = 10 * v + (s_[i_++] - '0');
    return v;
  }

  std::string s_;
  std::size_t i_ = 0;
  double c4_, c5_;
};

// The step's force ends at the step (x = 30) on the thicker half: its tip
// there from the right, or its tail there pointing left.
constexpr const char* kStepForceTip = "\\put(45,0){\\thicklines";
constexpr const char* kStepForceTail = "\\put(30,0){\\thicklines";
constexpr const char* kEndForce = "\\put(107,0){\\thicklines";

// The label of the force arrow drawn from at, "" when there is none.
std::string ForceLabel(const std::string& main, const char* at) {
  const std::size_t put = main.find(at);
  if (put == std::string::npos) return "";
  const std::size_t from = main.find("\\Brown{", put) + 7;
  return main.substr(from, main.find("}}", from) - from);
}

std::string StepForceLabel(const std::string& main) {
  const std::string tip = ForceLabel(main, kStepForceTip);
  return tip.empty() ? ForceLabel(main, kStepForceTail) : tip;
}

// "$P$" is 1, "4$P$" is 4, no arrow is 0.
double Multiplier(const std::string& label) {
  if (label.empty()) return 0;
  return label == "$P$" ? 1 : NumberIn(label);
}

std::array<double, 3> FormIn(std::string_view part) {
  return {NumberBetween(part, "(", "C_4^2"), NumberBetween(part, "C_4^2+", "C_4C_5"),
          NumberBetween(part, "C_4C_5+", "C_5^2")};
}

// The row of kConditions the drawn supports make: on the left a fixed hinge
// or a wall, on the right a support point, a fixed sleeve or a guide; 0 when
// the picture holds none of those pairs.
int DrawnScheme(const std::string& main) {
  const bool pinnedLeft = main.find("\\put(-31.5,0){\\usebox{\\hing}}") != std::string::npos;
  const bool wall = main.find("\\put(-30,-6){\\strichl") != std::string::npos;
  const bool pinnedRight = main.find("{\\usebox{\\dnst}}") != std::string::npos;
  const bool sleeve = main.find("{\\usebox{\\rskzd") != std::string::npos;
  const bool guide = main.find("{\\usebox{\\slhrt") != std::string::npos;
  if (pinnedLeft == wall || pinnedRight + sleeve + guide != 1) return 0;
  if (pinnedLeft) return pinnedRight ? 1 : guide ? 5 : 0;
  return sleeve ? 2 : pinnedRight ? 3 : 4;
}

TEST_F(SteppedRodStabilityTest, EveryVariantAgreesWithTheRitzSolution) {
  MechHead(34);
  ForEveryParamTuple({5, 5, 5, 5, 1, 1, 1}, [&](const ParamArray& p) -> std::string {
    const MechWritten v = MechVariant(34, {p[1], p[2], p[3], p[4]});
    const double a = Multiplier(StepForceLabel(v.main));
    const double b = Multiplier(ForceLabel(v.main, kEndForce));
    // The supports and J1 = r·J as the page draws and prints them.
    const int scheme = DrawnScheme(v.main);
    if (scheme == 0) return "supports";
    const double r = NumberBetween(v.main, "$J_1=", "J$");
    const Ritz ritz = SolveByRitz(scheme, a, b, r);

    const std::size_t line = v.ans2.find('\n');
    const std::vector<std::string> cells = AnswerCells(v.ans2.substr(0, line));
    if (cells.size() != 3 || cells[0] != "1 " || !cells[2].empty()) return "second answers";
    if (std::abs(NumberIn(cells[1]) - ritz.mu) > 0.00051) return "mu";
    const std::string relations = v.ans2.substr(line + 1, v.ans2.find('\n', line + 1) - line - 1);
    for (int free = 4; free <= 5; ++free) {
      const std::vector<double> c = Relations(relations, free == 4, free == 5).Values();
      const Poly y = Shape(scheme, free);
      if (c.size() != 4) return "relations: " + relations;
      for (std::size_t n = 0; n < 4; ++n) {
        if (std::abs(c[n] - y[n]) > 1e-12) return "relation C" + std::to_string(n);
      }
    }

    const std::size_t split = v.ans.find("-EJ(");
    if (v.ans.find("1\n &\\small $Pl^2(") != 0 || split == std::string::npos) return "forms";
    const std::array<double, 3> load = FormIn(v.ans.substr(0, split));
    const std::array<double, 3> stiffness = FormIn(v.ans.substr(split));
    const bool hundredths = v.ans.find("\\cdot10^{-2}C_4^2") != std::string::npos;
    if (hundredths != (scheme == 2)) return "hundredths";
    for (std::size_t k = 0; k < 3; ++k) {
      const double want = k == 0 && hundredths ? 100 * ritz.load[k] : ritz.load[k];
      if (std::abs(load[k] - want) > 0.0101) return "load form " + std::to_string(k);
      if (std::abs(stiffness[k] - ritz.stiffness[k]) > 0.0101) return "stiffness form";
    }
    return "";
  });
}

TEST_F(SteppedRodStabilityTest, ForcesAndThickHalf) {
  struct Case {
    const char* what;
    MechParams p;
    const char* step;  // label at the step, "" for no arrow
    const char* end;   // label at the right end
    const char* rod;
    const char* support;
  } const cases[] = {
      {"equal parameters: two unit forces", {1, 4, 4, 1}, "$P$", "$P$", "sterstupb", "dnst"},
      {"no force at the step: P at the end", {2, 1, 4, 2}, "", "$P$", "sterstupb", "rskzdbig"},
      {"no force at the end: P at the step", {2, 5, 1, 4}, "$P$", "", "sterstupa", "rskzdsml"},
      {"P and 4P", {4, 2, 5, 3}, "$P$", "4$P$", "sterstupb", "slhrtbig"},
      {"3P and 2P, thick half on the left", {5, 4, 3, 5}, "3$P$", "2$P$", "sterstupa", "slhrtsml"},
  };
  MechHead(34);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MechWritten v = MechVariant(34, c.p);
    EXPECT_EQ(StepForceLabel(v.main), c.step);
    EXPECT_EQ(ForceLabel(v.main, kEndForce), c.end);
    EXPECT_NE(v.main.find(std::string("{\\usebox{\\") + c.rod + "}}"), std::string::npos);
    EXPECT_NE(v.main.find(std::string("{\\usebox{\\") + c.support + "}}"), std::string::npos);
    // The halves are named over their own middles (the rod runs from -30 to
    // 90 with its step at 30), whatever the forces.
    for (const auto& [name, lo, hi] : {std::tuple{"$J_1$", -30.0, 30.0}, {"$J_2$", 30.0, 90.0}}) {
      const std::size_t at = v.main.find(std::string("){\\scriptsize ") + name + "}");
      ASSERT_NE(at, std::string::npos) << name;
      const std::size_t open = v.main.rfind("\\put(", at);
      const double x = std::stod(v.main.substr(open + 5)),
                   y = std::stod(v.main.substr(v.main.find(',', open) + 1));
      EXPECT_GT(x, lo) << name;
      EXPECT_LT(x + 8, hi) << name;
      EXPECT_GT(y, 2.5) << name;  // above the thick half
    }
  }
}

// The step's arrowhead lies within the outlines of the half it is drawn
// on, read from the written picture: the halves' outlines from the rod's
// saved drawing, the arrow from its \\put. On the thinner half the head
// (4pt wide, as latex sets a thick vector's) spilled over both outlines.
TEST_F(SteppedRodStabilityTest, StepArrowheadWithinItsHalf) {
  constexpr double kHeadHalfWidth = 2, kHeadLength = 4.5, kStep = 30;
  const std::string head = MechHead(34).main;
  // Half heights of the halves left and right of the step, by rod drawing.
  const auto halves = [&](const std::string& rod) {
    const std::size_t from = head.find("\\sbox{\\" + rod + "}");
    const std::string body = head.substr(from, head.find("\\end{picture}", from) - from);
    const std::regex point(R"(\\(?:mt|pp)\{([-\d.]+)\}\{([-\d.]+)\})");
    std::array<double, 2> h{0, 0};
    for (std::sregex_iterator m(body.begin(), body.end(), point), e; m != e; ++m) {
      const double x = std::stod((*m)[1]), y = std::abs(std::stod((*m)[2]));
      if (x != kStep) h[x > kStep] = std::max(h[x > kStep], y);
    }
    return h;
  };
  int arrows = 0;
  ForEveryParamTuple({5, 5, 5, 5, 1, 1, 1}, [&](const ParamArray& p) -> std::string {
    const MechWritten v = MechVariant(34, {p[1], p[2], p[3], p[4]});
    const std::string rod = v.main.find("\\sterstupa}") != std::string::npos ? "sterstupa" : "sterstupb";
    const std::regex arrow(R"(\\put\(([-\d.]+),0\)\{\\thicklines\\vector\(-1,0\)\{15\})");
    for (std::sregex_iterator m(v.main.begin(), v.main.end(), arrow), e; m != e; ++m) {
      const double tip = std::stod((*m)[1]) - 15;
      if (tip > 60) continue;  // the force at the right end
      ++arrows;
      if (tip + kHeadLength > kStep + 1e-9 && tip < kStep - 1e-9) return "head across the step";
      const double half = halves(rod)[tip >= kStep];
      if (half < kHeadHalfWidth) return rod + ": head over the outlines of a half " + std::to_string(2 * half) + " high";
    }
    return "";
  });
  EXPECT_GT(arrows, 100);
}

// The head leaves blocks centred; the next problem that draws blocks draws
// them from their corner again.
TEST_F(SteppedRodStabilityTest, HeadLeavesBlocksCentred) {
  MechHead(34);
  EXPECT_EQ(BlockCentered, 1);
  MechHead(32);
  const MechWritten v = MechVariant(32, {2, 1, 1, 1, 1, 1});
  EXPECT_EQ(BlockCentered, 0);
  EXPECT_NE(v.main.find("\\mt{0}{0}\\pp{40}{0}"), std::string::npos);
}

}  // namespace

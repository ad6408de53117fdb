// Problem 10 of the "Статика" tab: the frame on a rough one-sided hinged
// support A, read back as drawn and printed; at each printed bound of F the
// friction at A is f·N, inside the range the frame holds with |T| <= f·N and
// N >= 0, and just outside it does not.
#include "problems/statics/frame_rough_support.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/one_sided_frame_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class RoughSupportTest : public StaticsTest {};

// Each configuration's members, its ordinary support (or the rod to a hinge
// on the ground, configuration 5) and the rough support A.
struct Layout {
  FrameBodies members;
  int support;
  std::pair<int, int> groundRod;  // frame end, hinged end; {0, 0} for none
  int a;
};

const Layout kLayouts[6] = {
    {{{{1, 2}, {2, 4}}}, 1, {}, 4},     {{{{2, 1}, {1, 3}, {3, 4}, {4, 5}}}, 2, {}, 3},
    {{{{1, 4}, {4, 5}}}, 1, {}, 2},     {{{{5, 1}, {5, 4}, {4, 2}}}, 1, {}, 3},
    {{{{1, 2}, {2, 3}}}, 0, {3, 4}, 1}, {{{{1, 3}, {3, 4}}}, 2, {}, 4},
};

const std::vector<std::string> kCouples = {"umomentp", "umomentm", "rmomentp", "rmomentm"};

struct Printed {
  double p = 0, m = 0, f = 0, fmin = 0, fmax = 0;
  bool range = false;
};

Printed ReadPrinted(const StaticsWritten& v) {
  Printed r;
  r.p = NumberAfter(v.main, "$P=");
  r.m = NumberAfter(v.main, "$ M=");
  const std::string key = "$f_{\\mbox{\\scriptsize тр}}=";
  const std::size_t at = v.main.find(key);
  if (at != std::string::npos) {
    const std::string rest = v.main.substr(at + key.size());
    r.f = std::stod(rest) / NumberAfter(rest, "/");
  }
  r.range = v.ans.find("<F<") != std::string::npos;
  if (r.range) {
    r.fmin = NumberAfter(v.ans, "&$");
    r.fmax = NumberAfter(v.ans, "<F<");
  } else {
    r.fmin = NumberAfter(v.ans, "& $F>");
  }
  return r;
}

// The normal and friction force at A with F at value f, from the frame as
// drawn and the printed P and M.
struct AtA {
  bool ok = false;
  std::string error;
  double n = 0, t = 0;
};

AtA ReactionAtA(const StaticsWritten& v, const Layout& l, double f) {
  AtA r;
  const std::vector<Drawn> items = ReadPicture(v.main);
  const Printed printed = ReadPrinted(v);
  PlaneModel m;
  const eqcheck::BodyId frame = m.AddBody("frame");
  std::string error;
  if (l.support != 0 && !AddSupport(m, frame, items, l.support, GridPoint(l.support, error), "S")) {
    r.error = "no support box at point " + std::to_string(l.support);
    return r;
  }
  if (l.groundRod.first != 0) {
    if (!BoxAtPoint(items, l.groundRod.second, {"hing", "uphing"})) {
      r.error = "no hinge under the rod";
      return r;
    }
    m.Rod(frame, GridPoint(l.groundRod.first, error), kGround, GridPoint(l.groundRod.second, error),
          "S");
  }
  const Drawn* rough = BoxAtPoint(items, l.a, {"hingtr", "uphingtr", "Rhingtr", "Lhingtr"});
  if (!rough) {
    r.error = "no rough support at A";
    return r;
  }
  const Vec2 n = SurfacePush(rough->name), at = GridPoint(l.a, error);
  m.UnknownForce(frame, kGround, at, n, "N");
  m.UnknownForce(frame, kGround, at, {n.y, -n.x}, "T");
  int forces = 0;
  for (const DrawnForce& d : ReadForces(items)) {
    const AppliedForce a = ApplyForce(d, l.members);
    if (a.body < 0) {
      r.error = d.label + " acts on no member";
      return r;
    }
    const double value = d.label == "$F$" ? f : d.label == "$P$" ? printed.p : NAN;
    m.Force(frame, a.at, {d.dir.x * value, d.dir.y * value});
    ++forces;
  }
  const std::vector<Drawn> couples = [&] {
    std::vector<Drawn> c;
    for (const Drawn& d : OfKind(items, Drawn::kBox))
      if (CoupleSense(d.name) != 0) c.push_back(d);
    return c;
  }();
  if (forces != 2 || couples.size() != 1) {
    r.error =
        std::to_string(forces) + " forces and " + std::to_string(couples.size()) + " couples drawn";
    return r;
  }
  m.Couple(frame, CoupleSense(couples[0].name) * printed.m);
  if (!error.empty()) {
    r.error = error;
    return r;
  }
  const eqcheck::Solution s = m.Solve();
  if (!s.ok()) {
    r.error = s.error();
    return r;
  }
  r.ok = true;
  r.n = s["N"], r.t = s["T"];
  return r;
}

// How the check reads the answer, to show that a wrong bound is caught.
enum class Reading { kAsPrinted, kLowerBoundOff };

::testing::AssertionResult HoldsInThePrintedRange(const StaticsWritten& v,
                                                  Reading reading = Reading::kAsPrinted) {
  const Layout& l = kLayouts[VariantParam1 - 1];
  Printed printed = ReadPrinted(v);
  if (reading == Reading::kLowerBoundOff) printed.fmin += 1;
  if (!(printed.f > 0)) return ::testing::AssertionFailure() << "no friction coefficient";
  const double scale = std::fabs(printed.p) + std::fabs(printed.m) + std::fabs(printed.fmin) +
                       std::fabs(printed.fmax);
  const double tolerance = 1e-9 * scale;
  // The reaction at A as the frame is loaded with F = f.
  const auto at = [&](double f) { return ReactionAtA(v, l, f); };
  const auto holds = [&](const AtA& r) {
    return r.n >= -tolerance && std::fabs(r.t) <= printed.f * r.n + tolerance;
  };
  std::vector<double> bounds = {printed.fmin};
  if (printed.range) bounds.push_back(printed.fmax);
  for (const double b : bounds) {
    const AtA r = at(b);
    if (!r.ok) return ::testing::AssertionFailure() << r.error;
    if (!(r.n >= 0 && std::fabs(std::fabs(r.t) - printed.f * r.n) <= tolerance)) {
      return ::testing::AssertionFailure()
             << "at F = " << b << ": N = " << r.n << ", T = " << r.t << ", f = " << printed.f;
    }
  }
  std::vector<double> inside, outside = {printed.fmin - 0.5};
  if (printed.range) {
    if (!(printed.fmin < printed.fmax)) {
      return ::testing::AssertionFailure()
             << "empty range " << printed.fmin << ".." << printed.fmax;
    }
    inside = {(printed.fmin + printed.fmax) / 2};
    outside.push_back(printed.fmax + 0.5);
  } else {
    inside = {printed.fmin + 0.5, printed.fmin + 1e4};  // no upper bound
  }
  for (const double f : inside) {
    const AtA r = at(f);
    if (!(r.n > 0 && holds(r))) {
      return ::testing::AssertionFailure()
             << "F = " << f << " in the range: N = " << r.n << ", T = " << r.t;
    }
  }
  for (const double f : outside) {
    if (holds(at(f))) return ::testing::AssertionFailure() << "F = " << f << " holds too";
  }
  return ::testing::AssertionSuccess();
}

TEST_F(RoughSupportTest, HeadOpensTheTableAndStatesTheProblem) {
  const StaticsWritten head = StaticsHead(10);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n\\No\\ru &\\mc{$F$}\\\\\\hline\n");
  EXPECT_NE(head.main.find(" Одна из опор рамы --- негладкая неудерживающая шарнирная опора"),
            std::string::npos);
  EXPECT_EQ(VariantBoxWidth, 165);
}

TEST_F(RoughSupportTest, WorkedValues) {
  StaticsHead(10);
  // h = 6, a = 5: P = 1, M = (36 - 4)·1 - 6 = 26, f = 1/2, F > 2·4 = 8.
  StaticsWritten v = StaticsVariant(10, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(v.main.find("\\vskip3pt\\small $P=1$~кН, $ M=26$~кН$\\cdot$м, \n"
                        "$f_{\\mbox{\\scriptsize тр}}=1/2$.\\vskip4pt\n"),
            std::string::npos);
  EXPECT_EQ(v.ans, " 1& $F>       8$~кН ");
  EXPECT_TRUE(HoldsInThePrintedRange(v));
  // Configuration 2 with P3 = 1: a coefficient above 1, den = 2, num = 3.
  v = StaticsVariant(10, {2, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(v.main.find("$f_{\\mbox{\\scriptsize тр}}=3/2$."), std::string::npos);
  EXPECT_TRUE(HoldsInThePrintedRange(v));
  // Configuration 2 with P7 = 2 (h = 3) and P5 = h·P6 = 3 would make M zero:
  // the variant computes with P5 = 4 and leaves it so.
  v = StaticsVariant(10, {2, 1, 2, 1, 3, 1, 2});
  EXPECT_EQ(VariantParam5, 4);
  EXPECT_GT(NumberAfter(v.main, "$ M="), 0);
  EXPECT_TRUE(HoldsInThePrintedRange(v));
  // Configuration 6 prints the coefficient 1/den.
  v = StaticsVariant(10, {6, 1, 1, 1, 3, 1, 1});
  EXPECT_NE(v.main.find("$f_{\\mbox{\\scriptsize тр}}=1/4$."), std::string::npos);
  EXPECT_TRUE(HoldsInThePrintedRange(v));
  // No Cyrillic inside math: the subscript is text.
  EXPECT_EQ(v.main.find("$f_{тр}"), std::string::npos);
}

// Read as drawn: the couple's arc (radius 7 from -70 to 70 degrees, its head
// out to 9) and the hatching of A's rough support (10 either side)
// never meet; on a span of 3 m the couple at its middle ran through A's
// hatching. Configurations 2 and 3 put the couple on A's bar, in every
// mirror image; the right-hand arc's box reaches 7 up and down.
TEST_F(RoughSupportTest, CoupleArcClearOfTheSupportsHatching) {
  StaticsHead(10);
  static const std::regex couple(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\usebox\{\\([rud])moment[mp]\}\})");
  static const std::regex rough(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\usebox\{\\(up)?hingtr\}\})");
  for (int config : {2, 3})
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p7 = 1; p7 <= 64; ++p7) {
            SCOPED_TRACE(::testing::Message()
                         << config << " " << p2 << " " << p3 << " " << p4 << " " << p7);
            const StaticsWritten v = StaticsVariant(10, {config, p2, p3, p4, 1, 1, p7});
            std::smatch c, r;
            ASSERT_TRUE(std::regex_search(v.main, c, couple));
            ASSERT_TRUE(std::regex_search(v.main, r, rough));
            const double cx = std::stod(c[1]), cy = std::stod(c[2]);
            const double rx = std::stod(r[1]), ry = std::stod(r[2]);
            // The arc's box: right of its point, or over or under it (20 to 160
            // degrees, 200 to 340) where a short bar turns it away from A.
            const std::string side = c[3];
            const double x0 = side == "r" ? cx + 2.4 : cx - 9, x1 = cx + 9;
            const double y0 = side == "u" ? cy + 2.4 : cy - 9, y1 = side == "d" ? cy - 2.4 : cy + 9;
            // The hatching: a line 1.5 from A's hinge, strokes 3.5 beyond it.
            const bool up = r[3].matched;
            const double h0 = up ? ry + 1 : ry - 5, h1 = up ? ry + 5 : ry - 1;
            const bool meet = x0 < rx + 8 && rx - 10 < x1 && y0 < h1 && h0 < y1;
            EXPECT_FALSE(meet) << "couple at (" << cx << ", " << cy << "), A at (" << rx << ", "
                               << ry << ")";
          }
}

// Every configuration in every mirror image with every P3, P4 and P5; P7
// runs through its 64 values in turn over them, P6 (a load) takes turns too.
class RoughEveryFrame : public RoughSupportTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoughEveryFrame, HoldsExactlyInThePrintedRange) {
  const int config = GetParam();
  StaticsHead(10);
  int turn = 0, checked = 0, lowerNegative = 0;
  for (int p2 = 1; p2 <= 4; ++p2) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p5 = 1; p5 <= 5; ++p5) {
          for (int k = 0; k < 16; ++k, ++turn) {
            const int p7 = 1 + (turn * 5) % 64, p6 = 1 + turn % 10;
            const StaticsWritten v = StaticsVariant(10, {config, p2, p3, p4, p5, p6, p7});
            ASSERT_TRUE(HoldsInThePrintedRange(v)) << config << " " << p2 << " " << p3 << " " << p4
                                                   << " " << p5 << " " << p6 << " " << p7;
            // Nothing reaches up into the heading over the picture.
            EXPECT_LE(InkExtent(v.main).top, FirstPictureFrame(v.main).y1)
                << config << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " " << p6 << " "
                << p7;
            if (ReadPrinted(v).fmin < 0) ++lowerNegative;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 4 * 2 * 3 * 5 * 16);
  // Configurations 3 and 4 always have a negative lower bound (F may
  // point the other way); configuration 1's only bound is positive.
  if (config == 3 || config == 4) {
    EXPECT_EQ(lowerNegative, checked);
  }
  if (config == 1) {
    EXPECT_EQ(lowerNegative, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Configurations10, RoughEveryFrame, ::testing::Range(1, 7));

// A dimension's number just right of a letter, level with it or raised up
// to 0.6 of its height over its top, reads as the letter's exponent: the
// "2" of the column's height 7 over F's baseline and 0.5 right of it read
// "F²" (configuration 6 turned over). Read from every configuration in every
// mirror image, P7's geometry bits all taken, P5 in turns.
TEST_F(RoughSupportTest, NoDimensionReadsAsALettersExponent) {
  StaticsHead(10);
  int turn = 0;
  for (int config = 1; config <= 6; ++config)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p7 = 1; p7 <= 64; ++p7, ++turn) {
            const StaticsParams p{config, p2, p3, p4, 1 + turn % 5, 1 + turn % 10, p7};
            const std::string main = StaticsVariant(10, p).main;
            for (const auto& [letter, l] : PutTextBoxes(main, R"(\\scriptsize \\Brown\{\$[FPMA]\$\})"))
              for (const auto& [number, n] : PutTextBoxes(main, R"(\\scriptsize \d+)")) {
                const double gap = n.x0 - l.x1, h = l.y1 - l.y0;
                EXPECT_FALSE(gap > -0.5 && gap < kWordGapPt && n.y1 > l.y0 && n.y0 < l.y1 + 0.6 * h)
                    << number << " by " << letter << "; P " << config << " " << p2 << " " << p3 << " "
                    << p4 << " " << p[4] << " " << p[5] << " " << p7;
              }
          }
}

TEST_F(RoughSupportTest, AWrongBoundIsCaught) {
  StaticsHead(10);
  for (int config : {1, 3}) {
    const StaticsWritten v = StaticsVariant(10, {config, 2, 1, 1, 1, 1, 1});
    EXPECT_TRUE(HoldsInThePrintedRange(v));
    EXPECT_FALSE(HoldsInThePrintedRange(v, Reading::kLowerBoundOff));
  }
}

}  // namespace

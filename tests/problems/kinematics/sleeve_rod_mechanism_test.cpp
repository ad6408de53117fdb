// Problem 14 of the "Кинематика" tab, the sleeve mechanisms: pinned texts,
// the printed data and answers across the mirrorings, and the answers of
// several schemes against a linkage rebuilt from the printed data and moved
// by finite differences.
#include "problems/kinematics/sleeve_rod_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "shell/textbooks.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

constexpr double kPi = std::numbers::pi;

class SleeveRodTest : public StateTest {};

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The text after the figure: the data lines and the question.
std::string AfterFigure(const std::string& main) {
  const std::size_t at = main.find("\\end{picture}");
  return at == std::string::npos ? main : main.substr(at);
}

// The number printed right after key (the first occurrence).
double Value(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  EXPECT_NE(at, std::string::npos) << key << " in " << text;
  if (at == std::string::npos) return 0;
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The answer cells after the variant number.
std::vector<double> Cells(const std::string& row) {
  std::vector<double> n = RowNumbers(row);
  if (!n.empty()) n.erase(n.begin());
  return n;
}

// Solves f(x) = 0 near x0 by Newton's method with a numeric slope.
double SolveNear(const std::function<double(double)>& f, double x0) {
  double x = x0;
  for (int i = 0; i < 60; ++i) {
    const double fx = f(x), d = 1e-7, slope = (f(x + d) - f(x - d)) / (2 * d);
    if (slope == 0) break;
    const double step = fx / slope;
    x -= step;
    if (std::abs(step) < 1e-14) break;
  }
  EXPECT_NEAR(f(x), 0, 1e-9);
  return x;
}

Vec2 Dir(double a) { return {std::cos(a), std::sin(a)}; }

// Every "\put(x,y){what}" of the text, in order.
std::vector<Vec2> Puts(const std::string& text, const std::string& what) {
  std::vector<Vec2> out;
  const std::string tail = "){" + what + "}";
  for (std::size_t at = text.find(tail); at != std::string::npos; at = text.find(tail, at + 1)) {
    Vec2 p{};
    const std::size_t put = text.rfind("\\put(", at);
    EXPECT_EQ(std::sscanf(text.c_str() + put, "\\put(%lf,%lf)", &p.x, &p.y), 2);
    out.push_back(p);
  }
  return out;
}

// The fixed hinges of a picture, standing or hanging, and its joint rings.
std::vector<Vec2> Supports(const std::string& main) {
  std::vector<Vec2> out = Puts(main, "\\usebox{\\hing}");
  const std::vector<Vec2> up = Puts(main, "\\usebox{\\uphing}");
  out.insert(out.end(), up.begin(), up.end());
  return out;
}
std::vector<Vec2> Joints(const std::string& main) { return Puts(main, "\\CR}"); }

Vec2 Unit(Vec2 a) { return (1 / Norm(a)) * a; }

// The ring or support of a picture nearest its label's \put ("$A$").
Vec2 LabelledPoint(const std::string& main, const std::string& label) {
  std::vector<Vec2> points = Joints(main);
  const std::vector<Vec2> supports = Supports(main);
  points.insert(points.end(), supports.begin(), supports.end());
  for (const PictureLabel& l : PictureLabels(main)) {
    if (l.text != label) continue;
    return *std::min_element(points.begin(), points.end(), [&](Vec2 p, Vec2 q) {
      return Norm(p - Vec2{l.x, l.y}) < Norm(q - Vec2{l.x, l.y});
    });
  }
  ADD_FAILURE() << "no label " << label;
  return {};
}

// The support level with p (a rocker's foot drawn across from its hinge).
Vec2 SupportLevelWith(const std::string& main, Vec2 p, Vec2 other) {
  for (Vec2 s : Supports(main)) {
    if (std::abs(s.y - p.y) < 0.5 && Norm(s - other) > 0.5) return s;
  }
  ADD_FAILURE() << "no support level with " << p.x << "," << p.y;
  return {};
}

// ---------------------------------------------------------------- level 1

KinWritten Level1(const KinParams& p) {
  Level = 1;
  return KinVariant(14, p);
}

TEST_F(SleeveRodTest, Level1PinnedTexts) {
  KinHead(14, 1);
  struct Case {
    KinParams p;
    const char* text;
  };
  const Case cases[] = {
      // P7 = 128: only d8 is set, so w0 = 1; scheme 7: OC = P4, BC = OC + 1.
      {{7, 1, 1, 1, 3, 1, 128}, "$OC=1$, $BC=2$, "},
      // Scheme 9 with e = 2, a = 2, b = c = 1: ω = 2e(a + c) = 12 and v = eb(a + 2c) = 8.
      {{9, 1, 1, 1, 3, 1, 128}, "$DE=EC=BC=1$, $AB=4$, "},
      {{9, 1, 1, 1, 1, 1, 128}, " $\\omega_{OB}=12$, $v_{\\mbox{\\scriptsize от}}-$?"},
      {{9, 2, 1, 1, 1, 1, 128}, " $v_{\\mbox{\\scriptsize от}}=8$,  $\\omega_{OB}-$?"},
      {{4, 1, 1, 1, 3, 1, 1}, " $\\tg\\alpha=8/3$,\\\\\n"},
      {{4, 2, 1, 1, 3, 1, 1}, " $\\tg\\alpha=3/2$,\\\\\n"},
      {{5, 1, 1, 2, 3, 1, 1}, "\n $BC=AC$, $v_{\\mbox{\\scriptsize от}}="},
      {{5, 1, 1, 1, 3, 1, 1}, "\n $BC=0.5AC$,\n"},
      {{5, 1, 1, 3, 3, 1, 1}, "\n $BC=2AC$,\n"},
      {{8, 1, 1, 3, 3, 1, 1}, "\\vskip2mm    $\\alpha=\\pi/4$, $OB="},
      {{8, 1, 1, 2, 3, 1, 1}, "\\vskip2mm    $\\tg\\alpha=2/3$, $OB="},
      {{3, 1, 1, 1, 3, 1, 1}, "$\\tg\\alpha=1$, $\\tg\\beta=0.75$, $AD=DB$, $OB="},
      {{3, 1, 1, 1, 1, 1, 1}, "$, $v_{B_{\\mbox{\\tiny от}}}-$?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const KinWritten w = Level1(c.p);
    EXPECT_TRUE(Has(w.main, c.text)) << w.main;
  }
  // P2 = 1 with P4 = 1 or P5 = 1 gives ω; P2 = 2 with P4, P5 other than 2 asks it.
  EXPECT_TRUE(Has(Level1({1, 1, 1, 1, 3, 1, 1}).main, "$\\omega_{OB}="));
  EXPECT_TRUE(Has(Level1({1, 1, 1, 2, 1, 1, 1}).main, "$\\omega_{OB}="));
  EXPECT_TRUE(Has(Level1({1, 2, 1, 1, 3, 1, 1}).main, "$v_{\\mbox{\\scriptsize от}}="));
  EXPECT_EQ(Level1({9, 1, 1, 1, 1, 1, 128}).ans, "   1&   8& --\n");
  EXPECT_EQ(Level1({9, 2, 1, 1, 1, 1, 128}).ans, "   1& --  &  12\n");
}

// Scheme 9: D and E, a block's length apart on one line, are named on the
// line's two sides in every mirroring; under both they read as one word.
TEST_F(SleeveRodTest, Level1Scheme9NamesDAndEApart) {
  KinHead(14, 1);
  auto y = [](const std::string& main, const char* name) {
    const std::size_t put = main.rfind("\\put(", main.find(name));
    double x = 0, at = 0;
    EXPECT_EQ(std::sscanf(main.c_str() + put, "\\put(%lf,%lf)", &x, &at), 2);
    return at;
  };
  for (int p6 = 1; p6 <= 4; ++p6) {
    SCOPED_TRACE(p6);
    const std::string main = Level1({9, 2, 4, 3, 3, p6, 15}).main;
    EXPECT_GE(std::fabs(y(main, "{$D$}") - y(main, "{$E$}")), 10);
  }
}

TEST_F(SleeveRodTest, Level1HeadAndSleeveBox) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач.", "7", "", "7"});
  const KinWritten head = KinHead(14, 1);
  EXPECT_TRUE(
      Has(head.ans,
          "\\ru \\No &\\mc{$v_{\\mbox{\\scriptsize от}}$}&\\mc{$\\omega_{OB}$}\\\\\\hline\n"));
  EXPECT_TRUE(Has(head.main, "\\Red{(с.7.)}"));
  EXPECT_TRUE(Has(head.main, "\\newsavebox{\\muftaGoriz}"));
  EXPECT_TRUE(Has(head.main,
                  "\\put(0,0){\\CR}\\OliveGreen{\\speh\\mt{-9}{3}\\pp{9}{3}\\pp{9}{-3}"
                  "\\pp{2}{-3}\\mt{-2}{-3}\\pp{-9}{-3}\\pp{-9}{3}}\\Blue{"));
  EXPECT_TRUE(Has(head.main, "}\\spe\\put(-8,-8.5){\\strichd{8}}\n\\end{picture}}"));
  // Scheme 5 places the box and draws no joints at A and C.
  const KinWritten w = Level1({5, 1, 1, 1, 3, 1, 1});
  EXPECT_TRUE(Has(w.main, "{\\usebox{\\muftaGoriz}}"));
  EXPECT_EQ(CountOf(w.main, "\\BrickRed{"), 1);
}

// Level 1 as a run writes it: an angle's letter that its finished picture
// crowds moves by its arc only to a place with no ink on it. Scheme 6's β
// stands in the narrow angle between the sleeve's block and the rod; with
// no clear place there it went inside the angle, across both. Every scheme,
// mirroring and shape the figures take from P2, P4 and P5.
TEST_F(SleeveRodTest, Level1AngleLettersMoveOnlyOffInk) {
  const std::string head = KinHead(14, 1).main;
  for (int scheme = 1; scheme <= 9; ++scheme) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p5 = 1; p5 <= 4; ++p5) {
          for (int p6 = 1; p6 <= 4; ++p6) {
            const KinParams p{scheme, p2, 1, p4, p5, p6, 1};
            const ChannelMarks marks;
            const std::string drawn = Level1(p).main;
            TexFile.Rollback(marks.main);
            AnswersFile.Rollback(marks.ans);
            AnswersFile2.Rollback(marks.ans2);
            const std::string run = TabVariantAsRun(6, 14, p).main;
            for (const char* letter : {"\\alpha", "\\beta"}) {
              SCOPED_TRACE(::testing::Message() << scheme << " " << p2 << " " << p4 << " " << p5
                                                << " " << p6 << " " << letter);
              const std::string content = std::string("\\scriptsize \\Brown{$") + letter + "$}";
              const std::vector<Vec2> written = Puts(drawn, content), placed = Puts(run, content);
              ASSERT_EQ(placed.size(), written.size());
              if (placed.empty() || Norm(placed[0] - written[0]) == 0) continue;
              const auto parts = PutPartsOnItsPicture(head + run, content);
              ASSERT_TRUE(parts.has_value());
              EXPECT_FALSE(parts->Touched()) << run;
            }
          }
        }
      }
    }
  }
}

// Every scheme at every parameter set but P3 (a length added into the data,
// taken at its ends and middle): the relative speed and the angular velocity
// are whole, and the data, question and answer are the same in all four
// mirrorings.
TEST_F(SleeveRodTest, Level1WholeAnswersAndMirroringLeavesTheTextAlone) {
  KinHead(14, 1);
  for (int scheme = 1; scheme <= 9; ++scheme) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p3 : {1, 6, 12}) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p7 = 1; p7 <= 128; ++p7) {
              SCOPED_TRACE(::testing::Message() << scheme << " " << p2 << " " << p3 << " " << p4
                                                << " " << p5 << " " << p7);
              const KinWritten first = Level1({scheme, p2, p3, p4, p5, 1, p7});
              const std::vector<double> cells = Cells(first.ans);
              ASSERT_EQ(cells.size(), 1u) << first.ans;
              EXPECT_EQ(cells[0], std::round(cells[0]));
              EXPECT_GT(cells[0], 0);
              const std::string given = AfterFigure(first.main);
              const std::size_t question = given.rfind("=", given.find("-$?"));
              const double g = std::strtod(given.c_str() + question + 1, nullptr);
              EXPECT_EQ(g, std::round(g)) << given;
              EXPECT_GT(g, 0);
              for (int p6 = 2; p6 <= 4; ++p6) {
                const KinWritten other = Level1({scheme, p2, p3, p4, p5, p6, p7});
                ASSERT_EQ(AfterFigure(other.main), given);
                ASSERT_EQ(other.ans, first.ans);
              }
            }
          }
        }
      }
    }
  }
}

// Scheme 1: the four-bar with perpendicular rockers at 45°, the crank OB at
// cos β = p/5, the sleeve B at a quarter of AC from one end.
TEST_F(SleeveRodTest, Level1Scheme1AgainstTheRebuiltLinkage) {
  KinHead(14, 1);
  for (int p7 : {1, 16, 17, 37, 100}) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p5 : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << p7 << " " << p2 << " " << p5);
        const KinWritten w = Level1({1, p2, 1, 2, p5, 1, p7});
        const std::string data = AfterFigure(w.main);
        const double cosBeta = Value(data, "\\cos\\beta="), ob = Value(data, "$OB=");
        const double nearC = Has(data, "$AB=3BC$") ? 3 : 1;  // AB in quarters of AC
        const double p = 5 * cosBeta, q = std::sqrt(25 - p * p), m = ob / 5;
        const double len = 4, rho = 2, s2 = std::sqrt(0.5);
        const Vec2 a0{0, 0}, c0{len, 0}, b0{nearC, 0};
        const Vec2 pivot1 = a0 - rho * Vec2{-s2, s2}, pivot5 = c0 - rho * Vec2{s2, s2};
        const Vec2 o = b0 + m * Vec2{p, q};
        const double theta0 = std::atan2(-q, -p),
                     phi0 = std::atan2(a0.y - pivot1.y, a0.x - pivot1.x);
        auto at = [&](double theta) {
          const Vec2 b = o + ob * Dir(theta);
          auto linkage = [&](double phi) {
            const Vec2 a = pivot1 + rho * Dir(phi);
            return std::pair{a, CircleCircle(a, len, pivot5, rho, c0)};
          };
          const double phi = SolveNear(
              [&](double f) {
                auto [a, c] = linkage(f);
                return Cross(c - a, b - a);
              },
              phi0);
          auto [a, c] = linkage(phi);
          const double s = Dot(b - a, c - a) / len;
          return std::vector<Vec2>{{}, a, b, c, {s, 0}};
        };
        const FiniteDifferenceMotion fd([&](double t) { return at(theta0 + t); }, 1);
        const double perOmega = std::abs(fd.velocity[4].x);  // |v_rel| for ω = 1
        const std::vector<double> cells = Cells(w.ans);
        ASSERT_EQ(cells.size(), 1u);
        if (Has(data, "$\\omega_{OB}=")) {
          EXPECT_NEAR(cells[0], perOmega * Value(data, "$\\omega_{OB}="), 1e-6);
        } else {
          EXPECT_NEAR(cells[0] * perOmega, Value(data, "$v_{\\mbox{\\scriptsize от}}="), 1e-6);
        }
      }
    }
  }
}

// Scheme 2, read as drawn: the four-bar of the coupler AC, its
// rockers from the supports to A and to C as drawn, and the crank about O.
// The sleeve M hinged at AC's middle, the rod OB sliding through it. The
// printed OM scales the drawing: the coupler's scale leaves the sleeve's
// velocities alone.
TEST_F(SleeveRodTest, Level1Scheme2AgainstTheDrawnLinkage) {
  KinHead(14, 1);
  for (int scheme : {2}) {
    for (int p6 = 1; p6 <= 4; ++p6) {
      for (int p5 = 1; p5 <= 4; ++p5) {
        for (int p2 = 1; p2 <= 2; ++p2) {
          for (int p7 : {1, 22, 100}) {
            SCOPED_TRACE(::testing::Message()
                         << scheme << " " << p6 << " " << p5 << " " << p2 << " " << p7);
            const KinWritten w = Level1({scheme, p2, 1, 2, p5, p6, p7});
            const std::string data = AfterFigure(w.main);
            const Vec2 a = LabelledPoint(w.main, "$A$"), c = LabelledPoint(w.main, "$C$");
            const Vec2 o = LabelledPoint(w.main, "$O$");
            const Vec2 sleeve = LabelledPoint(w.main, scheme == 2 ? "$M$" : "$B$");
            // Scheme 2's C rocks on the support level with it, scheme 4's A.
            const Vec2 levelFoot = SupportLevelWith(w.main, scheme == 2 ? c : a, o);
            Vec2 otherFoot{};
            for (Vec2 s : Supports(w.main)) {
              if (Norm(s - o) > 0.5 && Norm(s - levelFoot) > 0.5) otherFoot = s;
            }
            const Vec2 footA = scheme == 2 ? otherFoot : levelFoot;
            const Vec2 footC = scheme == 2 ? levelFoot : otherFoot;
            const double crank = Norm(sleeve - o);
            const double scale = Value(data, scheme == 2 ? "$OM=" : "$OB=") / crank;
            const double ac = Norm(c - a), ra = Norm(a - footA), rc = Norm(c - footC);
            const double psi0 = std::atan2(a.y - footA.y, a.x - footA.x);
            const double phi0 = std::atan2(sleeve.y - o.y, sleeve.x - o.x);
            auto coupler = [&](double psi) {
              const Vec2 a1 = footA + ra * Dir(psi);
              return std::pair{a1, CircleCircle(a1, ac, footC, rc, c)};
            };
            // The sleeve's place along its guide at the crank's angle phi.
            auto along = [&](double phi) {
              const Vec2 u = Dir(phi), b = o + crank * u;
              auto miss = [&](double psi) {
                auto [a1, c1] = coupler(psi);
                return scheme == 2 ? Cross(u, Unit(0.5 * (a1 + c1) - o))
                                   : Cross(Unit(c1 - a1), Unit(b - a1));
              };
              auto [a1, c1] = coupler(SolveNear(miss, psi0));
              return scheme == 2 ? Norm(0.5 * (a1 + c1) - o) : Dot(b - a1, Unit(c1 - a1));
            };
            const FiniteDifferenceMotion fd(
                [&](double t) { return std::vector<Vec2>{{along(phi0 + t), 0}}; }, 1);
            const double perOmega = scale * std::abs(fd.velocity[0].x);
            const std::vector<double> cells = Cells(w.ans);
            ASSERT_EQ(cells.size(), 1u);
            if (Has(data, "$\\omega_{OB}=")) {
              EXPECT_NEAR(cells[0], perOmega * Value(data, "$\\omega_{OB}="), 2e-3 * cells[0]);
            } else {
              EXPECT_NEAR(cells[0] * perOmega, Value(data, "$v_{\\mbox{\\scriptsize от}}="),
                          2e-3 * cells[0] * perOmega);
            }
          }
        }
      }
    }
  }
}

// Scheme 9: the parallelogram OBA with the rod DC from C on OB, the sleeve E
// at its middle held by the bar AE, and the bar AD.
TEST_F(SleeveRodTest, Level1Scheme9AgainstTheRebuiltLinkage) {
  KinHead(14, 1);
  for (int p7 : {1, 2, 7, 20, 77, 128, 255 - 128}) {
    for (int p4 = 1; p4 <= 3; ++p4) {
      SCOPED_TRACE(::testing::Message() << p7 << " " << p4);
      const KinWritten w = Level1({9, 1, 1, p4, 1, 1, p7});
      const std::string data = AfterFigure(w.main);
      const double c = Value(data, Has(data, "EC=BC=") ? "EC=BC=" : "EC=");
      const double b = Has(data, "EC=BC=") ? c : Value(data, "$BC=");
      const double a = Value(data, "$AB=") - 2 * c;
      const double ob = b + p4;
      const Vec2 o{a + 2 * c, 0}, base{0, 0};
      const Vec2 d0{a, ob - b}, e0{a + c, ob - b};
      const double ad = Norm(d0 - Vec2{0, ob}), ae = Norm(e0 - Vec2{0, ob});
      auto at = [&](double theta) {
        const Vec2 u = Dir(kPi / 2 + theta);
        const Vec2 a1 = base + ob * u, c1 = o + (ob - b) * u;
        const Vec2 d1 = CircleCircle(a1, ad, c1, 2 * c, d0);
        const Vec2 e1 = CircleLine(a1, ae, d1, c1 - d1, e0);
        return std::vector<Vec2>{{}, a1, c1, d1, e1, {Norm(e1 - c1), 0}};
      };
      const FiniteDifferenceMotion fd(at, 1);
      const double perOmega = std::abs(fd.velocity[5].x);
      const std::vector<double> cells = Cells(w.ans);
      ASSERT_EQ(cells.size(), 1u);
      EXPECT_NEAR(cells[0], perOmega * Value(data, "$\\omega_{OB}="), 1e-6);
    }
  }
}

// ---------------------------------------------------------------- other levels


KinWritten Alt(const KinParams& p) {
  Level = 2;
  return KinVariant(14, p);
}

// The β mark at O, read from the picture: a saved mark's angle by its name
// (A: cos β = 0.8, c: 0.6), or the span of the arc of radius 10 drawn about O.
double BetaMarkAt(const std::string& main, Vec2 o) {
  for (const char* box : {"ugaldc", "ugallc", "ugaldA", "ugallA"}) {
    for (Vec2 at : Puts(main, std::string("\\usebox{\\") + box + "}")) {
      if (Norm(at - o) < 0.5) return box[5] == 'c' ? 53.13 : 36.87;
    }
  }
  double from = 360, to = -360;
  for (const char* stroke : {"\\mt{", "\\pp{"}) {
    for (std::size_t at = main.find(stroke); at != std::string::npos;
         at = main.find(stroke, at + 1)) {
      double x = 0, y = 0;
      if (std::sscanf(main.c_str() + at + 4, "%lf}{%lf}", &x, &y) != 2) continue;
      if (std::fabs(std::hypot(x - o.x, y - o.y) - 10) > 0.05) continue;
      const double a = std::atan2(y - o.y, o.x - x) * 180 / kPi;  // 0 along -x
      from = std::min(from, a), to = std::max(to, a);
    }
  }
  return to - from;
}

// Drawn as printed, read from the written picture over every datum that
// fixes the drawing: level 1 scheme 1's AB : BC and the crank OB at cos β
// with its β mark; level 1 scheme 7's C on OB at OC : BC; scheme 8 of the
// other levels with OA : AB as printed.
TEST_F(SleeveRodTest, FiguresDrawThePrintedProportions) {
  KinHead(14, 1);
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p6 = 1; p6 <= 4; ++p6) {
      for (int bits = 0; bits < 32; ++bits) {  // d1, d3, d4, d5, d6
        const int p7 = 64 | (bits & 1) | (bits & 30) << 1;  // d7 keeps P7 off 0
        SCOPED_TRACE(::testing::Message() << "scheme 1 P2 " << p2 << " P6 " << p6 << " P7 " << p7);
        const KinWritten w = Level1({1, p2, 1, 1, 3, p6, p7});
        const std::string data = AfterFigure(w.main);
        const Vec2 a = LabelledPoint(w.main, "$A$"), b = LabelledPoint(w.main, "$B$");
        const Vec2 c = LabelledPoint(w.main, "$C$"), o = LabelledPoint(w.main, "$O$");
        const double ratio = Has(data, "$AB=3BC$") ? 3 : 1.0 / 3;
        EXPECT_NEAR(Norm(b - a) / Norm(c - b), ratio, 0.03 * ratio);
        const double beta = std::acos(Value(data, "\\cos\\beta=")) * 180 / kPi;
        EXPECT_NEAR(std::atan2(std::fabs(o.y - b.y), std::fabs(o.x - b.x)) * 180 / kPi, beta, 1);
        EXPECT_NEAR(BetaMarkAt(w.main, o), beta, 1);
      }
    }
  }
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (int p4 = 1; p4 <= 3; ++p4) {
      for (int p7 = 1; p7 <= 128; ++p7) {  // d3..d8 set OC and BC
        SCOPED_TRACE(::testing::Message() << "scheme 7 P4 " << p4 << " P6 " << p6 << " P7 " << p7);
        const KinWritten w = Level1({7, 1, 1, p4, 3, p6, p7});
        const std::string data = AfterFigure(w.main);
        const double oc = Value(data, Has(data, "OC=BC=") ? "$OC=BC=" : "$OC=");
        const double bc = Has(data, "OC=BC=") ? oc : Value(data, "$BC=");
        const Vec2 o = LabelledPoint(w.main, "$O$"), b = LabelledPoint(w.main, "$B$");
        const Vec2 c = LabelledPoint(w.main, "$C$");
        EXPECT_NEAR(Norm(c - o) / Norm(b - c), oc / bc, 0.05 * oc / bc);
      }
    }
  }
  // Scheme 9: C on the crank OB, and DE, EC, BC, AB in their printed
  // proportions (the joint C once stood off OB, EC drawn 0.88 of DE).
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (int p4 = 1; p4 <= 3; ++p4) {
      for (int p7 = 1; p7 <= 128; ++p7) {  // d1..d8 set a, b, c and e
        SCOPED_TRACE(::testing::Message() << "scheme 9 P4 " << p4 << " P6 " << p6 << " P7 " << p7);
        const KinWritten w = Level1({9, 1, 1, p4, 3, p6, p7});
        const std::string data = AfterFigure(w.main);
        const bool equal = Has(data, "$DE=EC=BC=");
        const double de = Value(data, equal ? "$DE=EC=BC=" : "$DE=EC=");
        const double bc = equal ? de : Value(data, "$BC="), ab = Value(data, "$AB=");
        const Vec2 a = LabelledPoint(w.main, "$A$"), b = LabelledPoint(w.main, "$B$");
        const Vec2 c = LabelledPoint(w.main, "$C$"), d = LabelledPoint(w.main, "$D$");
        const Vec2 e = LabelledPoint(w.main, "$E$"), o = LabelledPoint(w.main, "$O$");
        const double unit = Norm(b - a) / ab;
        EXPECT_NEAR(Norm(e - d), de * unit, 0.01 * de * unit);
        EXPECT_NEAR(Norm(c - e), de * unit, 0.01 * de * unit);
        EXPECT_NEAR(Norm(c - b), bc * unit, 0.01 * bc * unit);
        EXPECT_NEAR(std::fabs(Cross(Unit(b - o), c - o)), 0, 0.05);
      }
    }
  }
  KinHead(14, 2);
  for (int p2 = 1; p2 <= 2; ++p2) {
    for (int p4 = 1; p4 <= 3; ++p4) {
      for (int p6 = 1; p6 <= 4; ++p6) {
        SCOPED_TRACE(::testing::Message() << "scheme 8 P2 " << p2 << " P4 " << p4 << " P6 " << p6);
        const KinWritten w = Alt({8, p2, 1, p4, 1, p6, 1});
        const std::string data = AfterFigure(w.main);
        const Vec2 o = LabelledPoint(w.main, "$O$"), a = LabelledPoint(w.main, "$A$");
        const Vec2 b = LabelledPoint(w.main, "$B$");
        const double printed = Value(data, "$OA=") / Value(data, "$AB=");
        EXPECT_NEAR(Norm(a - o) / Norm(b - a), printed, 0.03 * printed);
      }
    }
  }
}


TEST_F(SleeveRodTest, OtherLevelsPinnedTexts) {
  KinHead(14, 2);
  struct Case {
    KinParams p;
    const char* text;
  };
  const Case cases[] = {
      // ε0 by P3: 6 gives -180, 7 gives 1, 1 gives -100.
      {{1, 1, 6, 1, 1, 1, 1}, "$\\varepsilon_{AD z}=-180$.}"},
      {{1, 1, 7, 1, 1, 1, 1}, "$\\varepsilon_{AD z}=1$.}"},
      {{1, 1, 1, 1, 1, 1, 1}, "$\\varepsilon_{AD z}=-100$.}"},
      {{1, 1, 7, 1, 1, 1, 1}, "\\vskip2mm{\\small $h=BC$,$AB=4$, $\\alpha=\\pi/4$,\n"},
      {{1, 1, 7, 2, 1, 1, 1}, "\\vskip2mm{\\small $h=2BC$,\n$AB=8$, "},
      // Scheme 2, P5 = 1: multiples of \sqrt{3}; E = 1 is a blank, -1 a minus sign.
      {{2, 1, 7, 1, 1, 1, 1},
       "$OA=AB=8$,  $\\alpha=\\pi/3$, $\\omega_{OA z}= \\sqrt{3}$,\\\\ $\\varepsilon_{OA z}= "
       "\\sqrt{3}$.}\n$OACD$ --- параллелограмм"},
      {{2, 1, 7, 1, 1, 2, 1}, "$\\omega_{OA z}=-\\sqrt{3}$,\\\\ $\\varepsilon_{OA z}=-\\sqrt{3}$"},
      {{2, 1, 1, 1, 1, 1, 6},
       "$\\omega_{OA z}=  3\\sqrt{3}$,\\\\ $\\varepsilon_{OA z}=-100\\sqrt{3}$"},
      {{4, 1, 1, 2, 1, 1, 1},
       "$OC=5$,  $AC=4$, $AB=6$,  $\\tg\\alpha=4/3$, \\\\ $\\omega_{AB z}=6$, "},
      {{3, 1, 2, 1, 1, 1, 1}, "$OB=2$,  $OC=1$,  $\\omega_{OA z}=2$,\\\\ \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const KinWritten w = Alt(c.p);
    EXPECT_TRUE(Has(w.main, c.text)) << w.main;
  }
  // Every scheme's data end with a full stop, none with a comma before the brace.
  for (int scheme = 1; scheme <= 9; ++scheme) {
    SCOPED_TRACE(scheme);
    const std::string data = AfterFigure(Alt({scheme, 1, 1, 1, 1, 1, 1}).main);
    const std::size_t close = data.find("$.}");
    EXPECT_NE(close, std::string::npos) << data;
    EXPECT_FALSE(Has(data, "$,  }") || Has(data, "$, }") || Has(data, "$,}")) << data;
  }
  // Scheme 4: AB = 3k and the last cell -3k² with two decimals.
  for (int k = 1; k <= 3; ++k) {
    const KinWritten w = Alt({4, 1, 1, k, 1, 1, 1});
    EXPECT_TRUE(Has(w.main, "$AB=" + std::to_string(3 * k) + "$"));
    EXPECT_TRUE(Has(w.ans, "& -- &" + std::string(k == 1   ? "-3.00"
                                                 : k == 2 ? "-12.00"
                                                          : "-27.00")))
        << w.ans;
  }
  // Scheme 9: the relative speed is the literal cell "& 0 &".
  EXPECT_EQ(Alt({9, 1, 1, 1, 1, 1, 1}).ans, "   1& 0 &  24& -- & --\n");
  // Scheme 3 with g = -1 (d4 = d5 = 0): the sleeve and BC stand still at
  // this instant, a valid position whose answers are 0.
  const KinWritten still = Alt({3, 1, 5, 2, 1, 1, 1});
  EXPECT_TRUE(Has(still.main, "$v_C=4$.}")) << still.main;
  const std::vector<double> cells = Cells(still.ans);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0], 0);
  EXPECT_EQ(cells[2], 0);
}

TEST_F(SleeveRodTest, OtherLevelsHead) {
  const KinWritten head = KinHead(14, 3);
  EXPECT_TRUE(Has(head.ans,
                  "\\ru \\No &\\mc{$v_{\\mbox{\\scriptsize от}}$}&\\mc{$a_{\\mbox{\\scriptsize "
                  "от}}$}&\\mc{$\\omega_{BCz}$}&"
                  "\\mc{$\\omega_{OCz}$} \\\\\\hline\n"));
  EXPECT_TRUE(Has(head.main, "\\newsavebox{\\muftaGoriz}"));
  EXPECT_TRUE(Has(head.main, "размеры в сантиметрах. Стержни"));
}

// Schemes 6 and 7 draw their bars and the arc of α at the printed sin α in
// every mirroring, read from the written picture: OE (6) or OB (7) leans
// at α from the horizontal, the arc about O's hinge (its centre on O's
// support, where its letter keeps off the bar OE) runs from the horizontal
// to the bar; the rhombus OECD has OE = OD.
TEST_F(SleeveRodTest, OtherLevelsSchemes6And7AtThePrintedAngle) {
  KinHead(14, 2);
  for (int scheme : {6, 7}) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p6 = 1; p6 <= 4; ++p6) {
          SCOPED_TRACE(::testing::Message()
                       << "scheme " << scheme << " P2 " << p2 << " P4 " << p4 << " P6 " << p6);
          const std::string main = Alt({scheme, p2, 1, p4, 1, p6, 1}).main;
          const double alpha = std::asin(Value(main, "$\\sin\\alpha=")) * 180 / std::numbers::pi;
          std::vector<Vec2> hinges = Puts(main, "\\usebox{\\hing}");
          if (hinges.empty()) hinges = Puts(main, "\\usebox{\\uphing}");
          const std::vector<Vec2> joints = Joints(main);
          ASSERT_EQ(hinges.size(), scheme == 6 ? 2u : 1u);
          ASSERT_GE(joints.size(), 3u);
          const Vec2 o = hinges[0], bar = joints[scheme == 6 ? 0 : 2];
          const double dx = bar.x - o.x, dy = bar.y - o.y;
          EXPECT_NEAR(std::atan2(std::fabs(dy), std::fabs(dx)) * 180 / std::numbers::pi, alpha, 1);
          if (scheme == 6) {
            EXPECT_NEAR(std::hypot(dx, dy) / std::hypot(hinges[1].x - o.x, hinges[1].y - o.y), 1,
                        0.01);
          }
          // The arc: the stroke ends 10 from O, turned towards the bar.
          double from = 360, to = -360;
          for (const char* stroke : {"\\mt{", "\\pp{"}) {
            for (std::size_t at = main.find(stroke); at != std::string::npos;
                 at = main.find(stroke, at + 1)) {
              double x = 0, y = 0;
              ASSERT_EQ(std::sscanf(main.c_str() + at + 4, "%lf}{%lf}", &x, &y), 2);
              if (std::fabs(std::hypot(x - o.x, y - o.y) - 10) > 0.05) continue;
              const double a =
                  std::atan2((y - o.y) * (dy < 0 ? -1 : 1), (x - o.x) * (dx < 0 ? -1 : 1)) * 180 /
                  std::numbers::pi;
              from = std::min(from, a), to = std::max(to, a);
            }
          }
          EXPECT_NEAR(from, 0, 1);
          EXPECT_NEAR(to, alpha, 1);
        }
      }
    }
  }
}

// The given rotations change sign with the orientation of the figure in
// schemes 1, 2, 3, 5 and 6 (only ε in 6), nowhere in 4 and 7. Where all of
// them change, the motion is the mirror image and the answers stay (scheme
// 1's and 3's signed ω_BC turn with the figure); in schemes 4 and 7 the relative
// speed stays and the acceleration is checked against the rebuilt linkages.
// In scheme 6 the ε-term of the acceleration is ε times the turn of the
// rhombus angle per unit turn of OE, and both flip together: it stays.
TEST_F(SleeveRodTest, OtherLevelsMirroringsAgree) {
  KinHead(14, 2);
  struct Scheme {
    int scheme;
    std::vector<std::string> flipped;  // keys whose numbers change sign
  };
  const Scheme schemes[] = {
      {1, {"\\omega_{AD z}=", "\\varepsilon_{AD z}="}},
      {2, {"\\omega_{OA z}=", "\\varepsilon_{OA z}="}},
      {3, {"\\omega_{OA z}=", "\\varepsilon_{OA z}="}},
      {4, {}},
      {5, {"z}="}},
      {6, {"\\varepsilon_{OE z}="}},
      {7, {}},
  };
  for (const Scheme& s : schemes) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p3 = 1; p3 <= 12; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p7 : {1, 2, 4, 8, 16, 24, 31, 64, 100, 128}) {
              SCOPED_TRACE(::testing::Message() << s.scheme << " " << p2 << " " << p3 << " " << p4
                                                << " " << p5 << " " << p7);
              const KinWritten plain = Alt({s.scheme, p2, p3, p4, p5, 1, p7});
              const std::string data = AfterFigure(plain.main);
              const std::vector<double> cells = Cells(plain.ans);
              for (int p6 = 2; p6 <= 4; ++p6) {
                const KinWritten w = Alt({s.scheme, p2, p3, p4, p5, p6, p7});
                const bool turned = p6 != 4;  // x or y mirrored alone
                std::string expected = data;
                if (turned) {
                  // Flip each listed number's sign in the text.
                  for (const std::string& key : s.flipped) {
                    for (std::size_t at = expected.find(key); at != std::string::npos;
                         at = expected.find(key, at + 1)) {
                      std::size_t n = at + key.size();
                      while (expected[n] == ' ') ++n;
                      if (expected[n] == '-') {
                        expected.erase(n, 1);
                      } else if (expected.compare(n, 7, "\\sqrt{3") == 0) {
                        expected.insert(n, "-");
                      } else {
                        expected.insert(n, "-");
                      }
                    }
                  }
                }
                if (s.scheme == 2) {
                  // Coefficients of \sqrt{3} are set in three characters.
                  EXPECT_EQ(RowNumbers(AfterFigure(w.main)).size(), RowNumbers(data).size());
                  const std::vector<double> a = RowNumbers(AfterFigure(w.main)),
                                            b = RowNumbers(data);
                  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
                    EXPECT_EQ(std::abs(a[i]), std::abs(b[i]));
                } else {
                  ASSERT_EQ(AfterFigure(w.main), expected);
                }
                std::vector<double> mirrored = Cells(w.ans);
                ASSERT_EQ(mirrored.size(), cells.size());
                const bool sameAcceleration = s.scheme != 4 && s.scheme != 7;
                for (std::size_t i = 0; i < cells.size(); ++i) {
                  if (i == 1 && !sameAcceleration) continue;
                  const double sign =
                      (s.scheme == 1 || s.scheme == 3) && i == 2 && turned ? -1 : 1;
                  ASSERT_EQ(mirrored[i], sign * cells[i]) << w.ans;
                }
              }
            }
          }
        }
      }
    }
  }
}

// The rebuilt mechanisms move by time, the driving rotation given by the
// printed ω and ε (and in scheme 3 the slider by the printed v_C).
struct Motion {
  double v, a;  // relative to the rod
};

Motion RelativeMotion(const std::function<std::vector<Vec2>(double)>& at, int slot) {
  const FiniteDifferenceMotion fd(at, 1);
  return {fd.velocity[slot].x, fd.acceleration[slot].x};
}

// The first two cells against m; printed to `printed` (half a unit of the
// last decimal) past the differences' own error.
void ExpectAnswers(const KinWritten& w, Motion m, double printed = 0) {
  const std::vector<double> cells = Cells(w.ans);
  ASSERT_GE(cells.size(), 2u) << w.ans;
  EXPECT_NEAR(cells[0], std::abs(m.v), printed + 1e-5 * (1 + cells[0]));
  EXPECT_NEAR(cells[1], std::abs(m.a), printed + 1e-4 * (1 + cells[1]));
}

double Sign(int p6, bool x) {
  if (x) return p6 == 2 || p6 == 4 ? -1 : 1;
  return p6 == 3 || p6 == 4 ? -1 : 1;
}

// Scheme 1, read as drawn: the rod AD turns about the hinge A (the support
// on the 45° line through the ring B) at the printed ω and ε, z towards the
// reader; the sleeve B on it is held by the bar BC from the hinge C level
// with B, h = k·BC being the height of C over A. The signed ω_BC comes from
// the moved linkage.
TEST_F(SleeveRodTest, OtherLevelsScheme1AgainstTheDrawnLinkage) {
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (auto [p2, p3, p4, p7] :
         std::initializer_list<std::array<int, 4>>{{1, 1, 1, 1}, {2, 6, 2, 7}, {1, 12, 3, 100}}) {
      SCOPED_TRACE(::testing::Message() << p6 << " " << p2 << " " << p3 << " " << p4);
      const KinWritten w = Alt({1, p2, p3, p4, 1, p6, p7});
      const std::string data = AfterFigure(w.main);
      const std::vector<Vec2> supports = Supports(w.main), joints = Joints(w.main);
      ASSERT_EQ(supports.size(), 2u);
      ASSERT_EQ(joints.size(), 1u);
      const Vec2 ringB = joints[0];
      const bool cFirst = std::abs(supports[0].y - ringB.y) < 1;
      const Vec2 hingeA = supports[cFirst ? 1 : 0], hingeC = supports[cFirst ? 0 : 1];
      ASSERT_NEAR(std::abs(hingeC.y - ringB.y), 0, 1);
      const double k = Has(data, "$h=BC$") ? 1 : Value(data, "$h=");
      // Drawn as printed: h = k·BC (once BC was drawn 1.25 h for every k).
      EXPECT_NEAR(std::abs(hingeC.y - hingeA.y) / std::abs(hingeC.x - ringB.x), k, 0.03 * k);
      const double ab = Value(data, "$AB="), bc = ab * std::sin(kPi / 4) / k;
      const double omega = Value(data, "\\omega_{AD z}="),
                   eps = Value(data, "\\varepsilon_{AD z}=");
      const Vec2 drawnU = Unit(ringB - hingeA);
      ASSERT_NEAR(std::abs(drawnU.x), std::abs(drawnU.y), 0.02);
      // The printed α = π/4 in the drawn quadrant: the picture's two decimals
      // would move the motion in the fourth.
      const Vec2 u0{std::copysign(std::sqrt(0.5), drawnU.x), std::copysign(std::sqrt(0.5), drawnU.y)};
      const Vec2 b0 = ab * u0, c = b0 + Vec2{(hingeC.x > ringB.x ? 1 : -1) * bc, 0};
      const double theta0 = std::atan2(u0.y, u0.x);
      auto at = [&](double t) {
        const Vec2 b = CircleLine(c, bc, {0, 0}, Dir(theta0 + omega * t + eps * t * t / 2), b0);
        return std::vector<Vec2>{{Norm(b), 0}, b, c};
      };
      ExpectAnswers(w, RelativeMotion(at, 0));
      const std::vector<double> cells = Cells(w.ans);
      ASSERT_EQ(cells.size(), 3u) << w.ans;
      EXPECT_NEAR(cells[2], FiniteDifferenceMotion(at, 1).Omega(2, 1), 1e-6) << w.ans;
    }
  }
}

// A printed rotation of scheme 2: a number, or a coefficient of √3 set in
// three characters (a blank for 1, "-" for -1).
double Rotation(const std::string& data, const std::string& key) {
  const std::size_t at = data.find(key) + key.size();
  const std::size_t end = data.find('$', at);
  std::string text = data.substr(at, end - at);
  const std::size_t root = text.find("\\sqrt{3}");
  if (root == std::string::npos) return std::strtod(text.c_str(), nullptr);
  text.erase(root);
  text.erase(0, text.find_first_not_of(' '));
  const double c = text.empty() ? 1 : text == "-" ? -1 : std::strtod(text.c_str(), nullptr);
  return c * std::sqrt(3.0);
}

// Scheme 2, read as drawn: the parallelogram OACD turns about the fixed O
// (the support with a ring) and D; its coupler AC moves in translation and
// the sleeve B slides on it, while the bar OB of fixed length ends at B's
// hinge. The printed ω and ε turn OA, z towards the reader; the answers
// are B's motion along AC.
TEST_F(SleeveRodTest, OtherLevelsScheme2AgainstTheDrawnLinkage) {
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (int p5 = 1; p5 <= 4; ++p5) {
      for (auto [p2, p3, p4, p7] : std::initializer_list<std::array<int, 4>>{
               {1, 1, 1, 1}, {2, 6, 2, 6}, {1, 12, 3, 3}}) {
        SCOPED_TRACE(::testing::Message() << p6 << " " << p5 << " " << p2 << " " << p3 << " "
                                          << p4 << " " << p7);
        const KinWritten w = Alt({2, p2, p3, p4, p5, p6, p7});
        const std::string data = AfterFigure(w.main);
        const std::vector<Vec2> supports = Supports(w.main), joints = Joints(w.main);
        ASSERT_EQ(supports.size(), 2u);
        ASSERT_EQ(joints.size(), 4u);
        auto ringed = [&](Vec2 p) {
          return std::any_of(joints.begin(), joints.end(),
                             [&](Vec2 j) { return Norm(j - p) < 0.5; });
        };
        const bool oFirst = ringed(supports[0]);
        const Vec2 o = supports[oFirst ? 0 : 1], d = supports[oFirst ? 1 : 0];
        // The coupler's rings: C and A stand over D and O as the sides are
        // parallel; B is the third.
        std::vector<Vec2> coupler;
        for (Vec2 j : joints) {
          if (Norm(j - o) > 0.5) coupler.push_back(j);
        }
        ASSERT_EQ(coupler.size(), 3u);
        Vec2 a{}, c{}, b{};
        for (int i = 0; i < 3; ++i) {
          for (int j = 0; j < 3; ++j) {
            if (i != j && Norm((coupler[i] - o) - (coupler[j] - d)) < 0.5) {
              a = coupler[i], c = coupler[j], b = coupler[3 - i - j];
            }
          }
        }
        ASSERT_GT(Norm(a - c), 1);
        double alpha = kPi / 4, oa = 0, ab = 0, ob = 0;
        if (Has(data, "\\alpha=\\pi/3")) {
          alpha = kPi / 3;
          oa = ab = Value(data, "$OA=AB=");
        } else if (Has(data, "$OA=OB=")) {
          oa = ob = Value(data, "$OA=OB=");
        } else {
          alpha = Has(data, "\\tg\\alpha=3/4") ? std::atan(0.75) : std::atan(4.0 / 3);
          oa = Value(data, "$OA=");
          ab = Value(data, "$AB=");
        }
        const double omega = Rotation(data, "\\omega_{OA z}="),
                     eps = Rotation(data, "\\varepsilon_{OA z}=");
        const Vec2 ac = Unit(c - a), drawnOa = a - o;
        const double theta0 = std::atan2((drawnOa.y < 0 ? -1 : 1) * std::sin(alpha),
                                         (drawnOa.x < 0 ? -1 : 1) * std::cos(alpha));
        const Vec2 a0 = oa * Dir(theta0);
        const Vec2 b0 = ab > 0 ? a0 + ab * ac
                               : CircleLine({0, 0}, ob, a0, ac, (oa / Norm(drawnOa)) * (b - o));
        if (ob == 0) ob = Norm(b0);
        auto at = [&](double t) {
          const Vec2 a1 = oa * Dir(theta0 + omega * t + eps * t * t / 2);
          const Vec2 b1 = CircleLine({0, 0}, ob, a1, ac, b0);
          return std::vector<Vec2>{{Dot(b1 - a1, ac), 0}};
        };
        ExpectAnswers(w, RelativeMotion(at, 0), 0.005);
      }
    }
  }
}

// Scheme 3: the rod OA turning about O, the sleeve B on it, the bar BC to the
// slider C driven along OC at the printed speed.
TEST_F(SleeveRodTest, OtherLevelsScheme3AgainstTheRebuiltLinkage) {
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (int p7 : {1, 3, 8, 16, 24, 27, 31}) {
      for (auto [p2, p3, p4] : std::initializer_list<std::array<int, 3>>{{1, 1, 1}, {2, 7, 3}}) {
        SCOPED_TRACE(::testing::Message()
                     << p6 << " " << p7 << " " << p2 << " " << p3 << " " << p4);
        const KinWritten w = Alt({3, p2, p3, p4, 1, p6, p7});
        const std::string data = AfterFigure(w.main);
        const double b = Value(data, "$OB="), c = Value(data, "$OC=");
        const double omega = Value(data, "\\omega_{OA z}="),
                     eps = Value(data, "\\varepsilon_{OA z}=");
        const double sx = Sign(p6, true), sy = Sign(p6, false);
        // The arrow of v_C points along +x of the figure, reversed when g < 0.
        const double g = ((p7 >> 3 & 1) + 1) * (2 * (p7 >> 4 & 1) - 1);
        const double vc = sx * (g < 0 ? -1 : 1) * Value(data, "$v_C=");
        const Vec2 b0{0, sy * b};
        const double len = std::hypot(b, c), theta0 = std::atan2(sy, 0);
        auto at = [&](double t) {
          const Vec2 cc{sx * c + vc * t, 0};
          const Vec2 bb =
              CircleLine(cc, len, {0, 0}, Dir(theta0 + omega * t + eps * t * t / 2), b0);
          return std::vector<Vec2>{{Norm(bb), 0}, bb, cc};
        };
        ExpectAnswers(w, RelativeMotion(at, 0));
        const FiniteDifferenceMotion fd(at, 1);
        const std::vector<double> cells = Cells(w.ans);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_NEAR(cells[2], fd.Omega(1, 2), 1e-6);
      }
    }
  }
}

// Scheme 5: OA = AC = OB = 2.5, OC = 3; the slider-crank OAC with the crank
// OB whose sleeve B slides on AC. Either crank may be the given one.
TEST_F(SleeveRodTest, OtherLevelsScheme5AgainstTheRebuiltLinkage) {
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (auto [p4, p5] : std::initializer_list<std::array<int, 2>>{{1, 1}, {2, 4}, {3, 2}}) {
        SCOPED_TRACE(::testing::Message() << p6 << " " << p2 << " " << p4 << " " << p5);
        const KinWritten w = Alt({5, p2, 1, p4, p5, p6, 1});
        const std::string data = AfterFigure(w.main);
        const bool givenOa = Has(data, "\\omega_{OA z}=");
        const double omega = Value(data, givenOa ? "\\omega_{OA z}=" : "\\omega_{OB z}=");
        const double eps = Value(data, givenOa ? "\\varepsilon_{OA z}=" : "\\varepsilon_{OB z}=");
        const double sx = Sign(p6, true), sy = Sign(p6, false);
        const Vec2 o{0, 0}, a0{1.5 * sx, 2 * sy}, c0{3 * sx, 0};
        const Vec2 b0 = CircleLine(o, 2.5, a0, c0 - a0, a0 + 1.4 / 2.5 * (c0 - a0));
        auto linkage = [&](double thetaA) {
          const Vec2 a = 2.5 * Dir(thetaA);
          const Vec2 c = CircleLine(a, 2.5, o, {1, 0}, c0);
          return std::pair{a, c};
        };
        const double thetaA0 = std::atan2(a0.y, a0.x), thetaB0 = std::atan2(b0.y, b0.x);
        auto at = [&](double t) {
          const double turn = omega * t + eps * t * t / 2;
          double thetaA = thetaA0 + turn;
          Vec2 b{};
          if (givenOa) {
            auto [a, c] = linkage(thetaA);
            b = CircleLine(o, 2.5, a, c - a, b0);
          } else {
            b = 2.5 * Dir(thetaB0 + turn);
            thetaA = SolveNear(
                [&](double th) {
                  auto [a, c] = linkage(th);
                  return Cross(c - a, b - a);
                },
                thetaA0);
          }
          auto [a, c] = linkage(thetaA);
          return std::vector<Vec2>{{Norm(b - a), 0}};
        };
        ExpectAnswers(w, RelativeMotion(at, 0));
      }
    }
  }
}

// Scheme 7: the crank OB of length 2·OA at sin α = p/5; the sleeve B slides
// on the vertical rod that the slider C carries, so its relative motion is
// the vertical motion of B.
TEST_F(SleeveRodTest, OtherLevelsScheme7AgainstTheRebuiltLinkage) {
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (auto [p2, p3, p4, p5] :
         std::initializer_list<std::array<int, 4>>{{1, 1, 1, 1}, {2, 5, 2, 3}, {1, 12, 3, 4}}) {
      SCOPED_TRACE(::testing::Message() << p6 << " " << p2 << " " << p3 << " " << p4);
      const KinWritten w = Alt({7, p2, p3, p4, p5, p6, 1});
      const std::string data = AfterFigure(w.main);
      const double oa = Value(data, "$OA=AB=AC="), sinAlpha = Value(data, "\\sin\\alpha=");
      const double omega = Value(data, "\\omega_{OB z}="),
                   eps = Value(data, "\\varepsilon_{OB z}=");
      const double sx = Sign(p6, true), sy = Sign(p6, false);
      const double theta0 = std::atan2(sy * sinAlpha, sx * std::sqrt(1 - sinAlpha * sinAlpha));
      ExpectAnswers(w, RelativeMotion(
                           [&](double t) {
                             const Vec2 b = 2 * oa * Dir(theta0 + omega * t + eps * t * t / 2);
                             const Vec2 a = 0.5 * b;
                             const Vec2 c = CircleLine(a, oa, {0, 0}, {1, 0}, {b.x, 0});
                             return std::vector<Vec2>{{b.y - c.y, 0}};
                           },
                           0));
    }
  }
}

// Scheme 4, read as drawn: the angle piece CAB (its corner A under or over
// the ring C, level with the sleeve B) turns at the printed ω and ε, z
// towards the reader; C rides the crank OC = 5 about the hinge O, the leg AB
// slides through the sleeve rocking on its fixed hinge B. The signed ω_OC
// comes from the moved linkage.
TEST_F(SleeveRodTest, OtherLevelsScheme4AgainstTheDrawnLinkage) {
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (auto [p2, p3, p4] :
         std::initializer_list<std::array<int, 3>>{{1, 1, 1}, {2, 7, 2}, {1, 12, 3}}) {
      SCOPED_TRACE(::testing::Message() << p6 << " " << p2 << " " << p3 << " " << p4);
      const KinWritten w = Alt({4, p2, p3, p4, 1, p6, 1});
      const std::string data = AfterFigure(w.main);
      const std::vector<Vec2> supports = Supports(w.main), joints = Joints(w.main),
                              sleeves = Puts(w.main, "\\usebox{\\muftaGoriz}");
      ASSERT_EQ(supports.size(), 1u);
      ASSERT_EQ(joints.size(), 1u);
      ASSERT_EQ(sleeves.size(), 1u);
      const double ab = Value(data, "$AB="), omega = Value(data, "\\omega_{AB z}=");
      const double eps = Value(data, "\\varepsilon_{AB z}=");
      // The printed lengths on the drawn sides, O at the origin: B level
      // with O, A under or over C level with B, so OC = 5 and AC = 4 put C
      // 3 across from O.
      const Vec2 drawnC = joints[0] - supports[0], drawnB = sleeves[0] - supports[0];
      ASSERT_NEAR(drawnB.y, 0, 0.5);
      const double sx = drawnC.x < 0 ? -1 : 1, sy = drawnC.y < 0 ? -1 : 1;
      const Vec2 c0{3 * sx, 4 * sy}, a0{3 * sx, 0};
      const Vec2 b = a0 + Vec2{(drawnB.x < drawnC.x ? -1 : 1) * ab, 0};
      const Vec2 leg = Unit(b - a0), down = a0 - c0;  // AB and C→A at rest
      const double psi0 = std::atan2(c0.y, c0.x);
      auto at = [&](double t) {
        const double turn = omega * t + eps * t * t / 2;
        const Vec2 u = Rotated(leg, {0, 0}, turn), toA = Rotated(down, {0, 0}, turn);
        auto corner = [&](double psi) { return 5 * Dir(psi) + toA; };
        const double psi = SolveNear([&](double p) { return Cross(u, b - corner(p)); }, psi0);
        return std::vector<Vec2>{{Dot(b - corner(psi), u), 0}, {0, 0}, 5 * Dir(psi)};
      };
      ExpectAnswers(w, RelativeMotion(at, 0));
      const std::vector<double> cells = Cells(w.ans);
      ASSERT_EQ(cells.size(), 3u) << w.ans;
      EXPECT_NEAR(cells[2], FiniteDifferenceMotion(at, 1).Omega(1, 2),
                  1e-5 * (1 + std::abs(cells[2])))
          << w.ans;
    }
  }
}

// Scheme 6: the rhombus OECD (side not given; the answers do not depend on
// it) turning about the fixed O and D at the angle α at O, A on EC with
// AC = AB, the bar AB to the sleeve B on the rod CD.
TEST_F(SleeveRodTest, OtherLevelsScheme6AgainstTheRebuiltLinkage) {
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (auto [p2, p3, p4, p5] : std::initializer_list<std::array<int, 4>>{
             {1, 1, 1, 1}, {2, 6, 2, 3}, {1, 12, 3, 4}, {2, 9, 3, 2}, {1, 12, 2, 3}}) {
      for (double side : {15.0, 40.0}) {
        SCOPED_TRACE(::testing::Message()
                     << p6 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " " << side);
        const KinWritten w = Alt({6, p2, p3, p4, p5, p6, 1});
        const std::string data = AfterFigure(w.main);
        const double ac = Value(data, "$AB=AC="), sinAlpha = Value(data, "\\sin\\alpha=");
        const double cosAlpha = std::sqrt(1 - sinAlpha * sinAlpha);
        const double omega = Value(data, "\\omega_{OE z}="),
                     eps = Value(data, "\\varepsilon_{OE z}=");
        const double sx = Sign(p6, true), sy = Sign(p6, false);
        const double theta0 = std::atan2(sy * sinAlpha, sx * cosAlpha);
        const Vec2 d{sx * side, 0};
        auto at = [&](double t) {
          const Vec2 e = side * Dir(theta0 + omega * t + eps * t * t / 2);
          const Vec2 c = CircleCircle(e, side, d, side, e + d);
          const Vec2 a = c + ac / side * (e - c);
          // The circle about A meets the rod at C too; B is the other point.
          const Vec2 b = CircleLine(a, ac, d, c - d, c + 2 * ac * cosAlpha / side * (d - c));
          return std::vector<Vec2>{{Norm(b - d), 0}};
        };
        ExpectAnswers(w, RelativeMotion(at, 0));
      }
    }
  }
}

// Scheme 6 in every mirroring and at both α: the letters of A (beside the
// bar AB under EC) and D (beside the rod from D) keep their ink and their
// foot serifs a letter's clearance off every stroke. A's right foot's serif
// stood on AB at sin α = 0.6, P6 = 1; D stood on its rod, mirrored.
TEST_F(SleeveRodTest, OtherLevelsScheme6LettersKeepOffTheBars) {
  constexpr double kBarHalfWidth = 0.4;
  KinHead(14, 2);
  for (int p6 = 1; p6 <= 4; ++p6) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      SCOPED_TRACE(::testing::Message() << "P2 " << p2 << " P6 " << p6);
      const std::string main = Alt({6, p2, 3, 1, 1, p6, 1}).main;
      std::vector<std::array<double, 4>> strokes;
      for (std::size_t m = main.find("\\mt{"); m != std::string::npos;
           m = main.find("\\mt{", m + 1)) {
        std::array<double, 4> b{};
        if (std::sscanf(main.c_str() + m, "\\mt{%lf}{%lf}\\pp{%lf}{%lf}", &b[0], &b[1], &b[2],
                        &b[3]) == 4) {
          strokes.push_back(b);
        }
      }
      int letters = 0;
      for (const PictureLabel& l : PictureLabels(main)) {
        if (l.text != "$A$" && l.text != "$D$") continue;
        ++letters;
        for (const PlaceBox& glyph :
             ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).glyphs) {
          const PlaceBox feet = FootSerifBox(glyph);
          for (const auto& b : strokes) {
            for (const PlaceBox& g : {LetterInkBox(glyph), feet}) {
              EXPECT_GE(SegmentBoxDistance(b[0], b[1], b[2], b[3], g),
                        kBarHalfWidth + kLetterClearancePt)
                  << l.text << " by the stroke " << b[0] << " " << b[1] << " " << b[2] << " "
                  << b[3];
            }
          }
        }
      }
      EXPECT_EQ(letters, 2);
    }
  }
}

// Schemes 8 and 9: the crank OA, horizontal here, AB = 5 to the slider B on
// its guide line through the sleeve. Scheme 8: A at the height p (the
// figure's dimension) above the horizontal line of B; the rod hinged at A
// stays upright in the sleeve fixed to the horizontal rod that B slides
// along, so that rod follows A across and B moves on it by x_B - x_A.
// Scheme 9 is the same turned a quarter: A on the horizontal rod through the
// sleeve at p (the dimension less OA) from B's upright line; B moves on the
// upright rod by y_B - y_A.
TEST_F(SleeveRodTest, OtherLevelsSchemes8And9AgainstTheRebuiltLinkage) {
  KinHead(14, 2);
  for (int scheme : {8, 9}) {
    for (int p6 = 1; p6 <= 4; ++p6) {
      for (auto [p2, p3, p4, p5] : std::initializer_list<std::array<int, 4>>{
               {1, 1, 1, 1}, {2, 6, 2, 3}, {1, 12, 3, 4}, {2, 12, 1, 2}}) {
        SCOPED_TRACE(::testing::Message()
                     << scheme << " " << p6 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
        const KinWritten w = Alt({scheme, p2, p3, p4, p5, p6, 1});
        const std::string data = AfterFigure(w.main);
        const double oa = Value(data, "$OA="), omega = Value(data, "\\omega_{OA z}=");
        const double eps = Value(data, "\\varepsilon_{OA z}=");
        const double dimension = Value(w.main, "{\\scriptsize ");
        const double p = scheme == 8 ? dimension : dimension - oa, q = std::sqrt(25 - p * p);
        const double sx = Sign(p6, true), sy = Sign(p6, false);
        const Vec2 guide = scheme == 8 ? Vec2{1, 0} : Vec2{0, 1};
        const Vec2 a0 = scheme == 8 ? Vec2{0, sy * p} : Vec2{-sx * p, 0};
        const Vec2 b0 = scheme == 8 ? Vec2{-sx * q, 0} : Vec2{0, -sy * q};
        const Vec2 o = a0 - Vec2{sx * oa, 0};
        const double theta0 = std::atan2(0.0, sx);
        auto at = [&](double t) {
          const Vec2 a = o + oa * Dir(theta0 + omega * t + eps * t * t / 2);
          const Vec2 b = CircleLine(a, 5, {0, 0}, guide, b0);
          return std::vector<Vec2>{{Dot(b - a, guide), 0}};
        };
        ExpectAnswers(w, RelativeMotion(at, 0));
      }
    }
  }
}

// ---------------------------------------------------------------- keys as drawn

// A plane linkage read off a figure: rigid bodies that keep their drawn
// shape (body 0 the ground), hinges where two bodies share a point, sleeves
// that keep their rod's direction and hold a point on its line, and drives,
// each a residual the positions at time t make zero.
class DrawnLinkage {
 public:
  struct Pose {
    double x = 0, y = 0, turn = 0;
  };
  using Poses = std::vector<Pose>;
  using Drive = std::function<double(const Poses&, double)>;

  int Body() { return bodies_++; }
  void Hinge(int a, int b, Vec2 p) { hinges_.push_back({a, b, p}); }
  // The sleeve keeps the direction of the rod's line r1 -> r2 and its point p on it.
  int Sleeve(int sleeve, int rod, Vec2 p, Vec2 r1, Vec2 r2) {
    sleeves_.push_back({sleeve, rod, p, r1, r2});
    return static_cast<int>(sleeves_.size()) - 1;
  }
  void Turn(int body, std::function<double(double)> angle) {
    drives_.push_back([body, angle](const Poses& q, double t) { return q[body].turn - angle(t); });
  }
  void Add(Drive d) { drives_.push_back(std::move(d)); }

  static Vec2 Place(const Pose& q, Vec2 p) { return Vec2{q.x, q.y} + Rotated(p, {0, 0}, q.turn); }

  Poses At(double t) const {
    Poses q(bodies_);
    const int n = 3 * (bodies_ - 1);
    for (int it = 0; it < 40; ++it) {
      const std::vector<double> f = Residuals(q, t);
      double worst = 0;
      for (double v : f) worst = std::max(worst, std::abs(v));
      if (worst < 1e-12) break;
      // Gauss-Newton on a numeric Jacobian: a parallelogram's repeated
      // condition is consistent, the damping keeps its system regular.
      std::vector<std::vector<double>> jac(f.size(), std::vector<double>(n));
      for (int k = 0; k < n; ++k) {
        Poses up = q, down = q;
        Coordinate(up, k) += 1e-6;
        Coordinate(down, k) -= 1e-6;
        const std::vector<double> fu = Residuals(up, t), fd = Residuals(down, t);
        for (std::size_t i = 0; i < f.size(); ++i) jac[i][k] = (fu[i] - fd[i]) / 2e-6;
      }
      std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
          for (std::size_t i = 0; i < f.size(); ++i) a[r][c] += jac[i][r] * jac[i][c];
        }
        a[r][r] += 1e-12;
        for (std::size_t i = 0; i < f.size(); ++i) a[r][n] -= jac[i][r] * f[i];
      }
      for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
          if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        }
        std::swap(a[c], a[pivot]);
        for (int r = 0; r < n; ++r) {
          if (r == c || a[c][c] == 0) continue;
          const double m = a[r][c] / a[c][c];
          for (int k = c; k <= n; ++k) a[r][k] -= m * a[c][k];
        }
      }
      for (int k = 0; k < n; ++k) Coordinate(q, k) += a[k][k] == 0 ? 0 : a[k][n] / a[k][k];
    }
    return q;
  }

  // The sleeve's travel along its rod.
  double Travel(const Poses& q, int k) const {
    const SleeveOn& s = sleeves_[k];
    const Vec2 u = Rotated(s.r2 - s.r1, {0, 0}, q[s.rod].turn);
    return Dot(Place(q[s.sleeve], s.p) - Place(q[s.rod], s.r1), u) / Norm(u);
  }

 private:
  struct Joint {
    int a, b;
    Vec2 p;
  };
  struct SleeveOn {
    int sleeve, rod;
    Vec2 p, r1, r2;
  };

  static double& Coordinate(Poses& q, int k) {
    Pose& pose = q[1 + k / 3];
    return k % 3 == 0 ? pose.x : k % 3 == 1 ? pose.y : pose.turn;
  }

  std::vector<double> Residuals(const Poses& q, double t) const {
    std::vector<double> f;
    for (const Joint& j : hinges_) {
      const Vec2 d = Place(q[j.a], j.p) - Place(q[j.b], j.p);
      f.push_back(d.x);
      f.push_back(d.y);
    }
    for (const SleeveOn& s : sleeves_) {
      f.push_back(q[s.sleeve].turn - q[s.rod].turn);
      const Vec2 u = Rotated(Unit(s.r2 - s.r1), {0, 0}, q[s.rod].turn);
      f.push_back(Cross(u, Place(q[s.sleeve], s.p) - Place(q[s.rod], s.r1)));
    }
    for (const Drive& d : drives_) f.push_back(d(q, t));
    return f;
  }

  int bodies_ = 1;
  std::vector<Joint> hinges_;
  std::vector<SleeveOn> sleeves_;
  std::vector<Drive> drives_;
};

// The written page of one variant as a reader takes it: the printed data and
// answer cells, and the picture's named points (rings and supports).
struct Page {
  KinWritten w;
  std::string data;
  std::vector<double> cells;
  Vec2 At(const char* name) const { return LabelledPoint(w.main, name); }
  // The support nearest p other than those listed (an unnamed rocker's foot).
  Vec2 SupportNear(Vec2 p, std::initializer_list<Vec2> other) const {
    Vec2 best{1e9, 1e9};
    for (Vec2 s : Supports(w.main)) {
      if (std::any_of(other.begin(), other.end(), [&](Vec2 o) { return Norm(s - o) < 0.5; })) continue;
      if (Norm(s - p) < Norm(best - p)) best = s;
    }
    return best;
  }
};

// p moved onto the line a-b (a ring drawn a little off its bar).
Vec2 OntoLine(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 u = Unit(b - a);
  return a + Dot(p - a, u) * u;
}

// A level-1 reading: the linkage, the crank it turns at unit rate, the
// sleeve whose travel is asked, and centimetres per picture unit.
struct Level1Linkage {
  DrawnLinkage linkage;
  int crank = 0, sleeve = 0;
  double scale = 1;
  double crankSense = 1;  // the drawn sense of the crank's rotation
};

// The four-bar of the rockers from two supports to A and C, the coupler AC
// carrying the sleeve B that the crank OB holds (schemes 1 and 4).
Level1Linkage CrankOnCoupler(const Page& page, const char* crankLength) {
  Level1Linkage m;
  const Vec2 a = page.At("$A$"), b = page.At("$B$"), c = page.At("$C$"), o = page.At("$O$");
  const Vec2 footA = page.SupportNear(a, {o}), footC = page.SupportNear(c, {o, footA});
  DrawnLinkage& l = m.linkage;
  const int rockA = l.Body(), coupler = l.Body(), rockC = l.Body(), sleeve = l.Body();
  m.crank = l.Body();
  l.Hinge(0, rockA, footA);
  l.Hinge(rockA, coupler, a);
  l.Hinge(coupler, rockC, c);
  l.Hinge(rockC, 0, footC);
  l.Hinge(0, m.crank, o);
  l.Hinge(m.crank, sleeve, b);
  m.sleeve = l.Sleeve(sleeve, coupler, b, a, c);
  m.scale = Value(page.data, crankLength) / Norm(b - o);
  return m;
}

// Scheme 3: the rod AC through the sleeve A on the fixed inclined guide,
// held at D by the rocker from the support and carrying the sleeve B of the
// crank OB. The guide's direction is the drawn one (the stroke beyond A).
Level1Linkage Scheme3Drawn(const Page& page) {
  Level1Linkage m;
  const Vec2 a = page.At("$A$"), b = page.At("$B$"), o = page.At("$O$");
  const Vec2 d = OntoLine(page.At("$D$"), a, b), foot = page.SupportNear(d, {o});
  // The guide: the slope printed as tg α, turned as the drawn hatching end
  // stands below or above A.
  const double tga = Value(page.data, "\\tg\\alpha=");
  Vec2 hatch{};
  for (const char* m : {"\\strichl", "\\strichr"}) {
    const std::size_t at = page.w.main.find(m);
    if (at == std::string::npos) continue;
    const std::size_t put = page.w.main.rfind("\\put(", at);
    EXPECT_EQ(std::sscanf(page.w.main.c_str() + put, "\\put(%lf,%lf)", &hatch.x, &hatch.y), 2);
  }
  const Vec2 guide{hatch.x < a.x ? -1.0 : 1.0, (hatch.y < a.y ? -1.0 : 1.0) * tga};
  DrawnLinkage& l = m.linkage;
  const int rod = l.Body(), sleeveA = l.Body(), rocker = l.Body(), sleeveB = l.Body();
  m.crank = l.Body();
  l.Hinge(rod, sleeveA, a);
  l.Sleeve(sleeveA, 0, a, a, a + guide);
  l.Hinge(0, rocker, foot);
  l.Hinge(rocker, rod, d);
  l.Hinge(0, m.crank, o);
  l.Hinge(m.crank, sleeveB, b);
  m.sleeve = l.Sleeve(sleeveB, rod, b, a, b);
  m.scale = Value(page.data, "$OB=") / Norm(b - o);
  return m;
}

// Scheme 5: the angle piece CAB — the leg BC from the crank's end B down to
// the corner C, the leg CA through the sleeve A rocking on its fixed hinge.
// The corner stands under B and level with A (legs not given are upright
// or level).
Level1Linkage Scheme5Drawn(const Page& page) {
  Level1Linkage m;
  const Vec2 o = page.At("$O$"), b = page.At("$B$");
  const std::vector<Vec2> sleeves = Puts(page.w.main, "\\usebox{\\muftaGoriz}");
  EXPECT_EQ(sleeves.size(), 1u);
  const Vec2 a = sleeves.empty() ? Vec2{} : sleeves[0], c{b.x, a.y};
  DrawnLinkage& l = m.linkage;
  const int piece = l.Body(), sleeve = l.Body();
  m.crank = l.Body();
  l.Hinge(0, m.crank, o);
  l.Hinge(m.crank, piece, b);
  l.Hinge(0, sleeve, a);
  m.sleeve = l.Sleeve(sleeve, piece, a, c, a);
  m.scale = Value(page.data, "$OB=") / Norm(b - o);
  return m;
}

// Scheme 6: the crank OB with the sleeve C hinged at its middle, the bar
// BA to A (a slider on its level ground, or on the rocker from the second
// support), the rod AC from A through the sleeve.
Level1Linkage Scheme6Drawn(const Page& page) {
  Level1Linkage m;
  const Vec2 o = page.At("$O$"), b = page.At("$B$"), a = page.At("$A$"), c = page.At("$C$");
  DrawnLinkage& l = m.linkage;
  const int bar = l.Body(), rod = l.Body(), foot = l.Body(), sleeve = l.Body();
  m.crank = l.Body();
  l.Hinge(0, m.crank, o);
  l.Hinge(m.crank, bar, b);
  l.Hinge(bar, rod, a);
  l.Hinge(rod, foot, a);
  if (Supports(page.w.main).size() == 2) {
    l.Hinge(0, foot, page.SupportNear(a, {o}));
  } else {
    l.Sleeve(foot, 0, a, a, a + Vec2{1, 0});
  }
  l.Hinge(m.crank, sleeve, c);
  m.sleeve = l.Sleeve(sleeve, rod, c, a, c);
  m.scale = Value(page.data, Has(page.data, "OC=BC=") ? "$OC=BC=" : "$OC=") / Norm(c - o);
  return m;
}

// Scheme 7: the parallelogram of the rocker from the second support, the
// side AB and the crank OB; the sleeve on AB held by the bar from C on OB.
Level1Linkage Scheme7Drawn(const Page& page) {
  Level1Linkage m;
  const Vec2 a = page.At("$A$"), b = page.At("$B$"), o = page.At("$O$");
  const Vec2 c = OntoLine(page.At("$C$"), o, b), foot = page.SupportNear(a, {o});
  Vec2 s{};
  for (Vec2 j : Joints(page.w.main)) {
    if (std::abs(Cross(Unit(b - a), j - a)) < 0.5 && Norm(j - a) > 1 && Norm(j - b) > 1) s = j;
  }
  DrawnLinkage& l = m.linkage;
  const int rocker = l.Body(), side = l.Body(), bar = l.Body(), sleeve = l.Body();
  m.crank = l.Body();
  l.Hinge(0, rocker, foot);
  l.Hinge(rocker, side, a);
  l.Hinge(side, m.crank, b);
  l.Hinge(m.crank, 0, o);
  l.Hinge(m.crank, bar, c);
  l.Hinge(bar, sleeve, s);
  m.sleeve = l.Sleeve(sleeve, side, s, a, b);
  m.scale = Value(page.data, Has(page.data, "OC=BC=") ? "$OC=BC=" : "$OC=") / Norm(c - o);
  return m;
}

// Scheme 9: the parallelogram of the rocker from the second support, the
// side AB and the crank OB; the rod DC from C on OB, held at D by the bar
// AD, carries the sleeve E that the bar AE holds.
Level1Linkage Scheme9Drawn(const Page& page) {
  Level1Linkage m;
  const Vec2 a = page.At("$A$"), b = page.At("$B$"), o = page.At("$O$");
  const Vec2 c = OntoLine(page.At("$C$"), o, b), d = page.At("$D$"), e = page.At("$E$");
  const Vec2 foot = page.SupportNear(a, {o});
  DrawnLinkage& l = m.linkage;
  const int rocker = l.Body(), side = l.Body(), ad = l.Body(), dc = l.Body(), ae = l.Body(),
            sleeve = l.Body();
  m.crank = l.Body();
  l.Hinge(0, rocker, foot);
  l.Hinge(rocker, side, a);
  l.Hinge(side, m.crank, b);
  l.Hinge(m.crank, 0, o);
  l.Hinge(side, ad, a);
  l.Hinge(ad, dc, d);
  l.Hinge(dc, m.crank, c);
  l.Hinge(side, ae, a);
  l.Hinge(ae, sleeve, e);
  m.sleeve = l.Sleeve(sleeve, dc, e, d, c);
  m.scale = Value(page.data, "$AB=") / Norm(b - a);
  return m;
}

// The sense of a rotation mark at p: +1 counter-clockwise, -1 clockwise.
double MarkedSense(const std::string& main, Vec2 p) {
  for (const char* box : {"Umomentp", "MmentpLeftdplu", "Lmmp", "bMmentpLeftp"}) {
    for (Vec2 at : Puts(main, std::string("\\usebox{\\") + box + "}")) {
      if (Norm(at - p) < 0.5) return 1;
    }
  }
  for (const char* box : {"Umomentm", "MmentpLeftdmin", "Lmmm", "bMmentpLeftm"}) {
    for (Vec2 at : Puts(main, std::string("\\usebox{\\") + box + "}")) {
      if (Norm(at - p) < 0.5) return -1;
    }
  }
  ADD_FAILURE() << "no rotation mark at " << p.x << "," << p.y;
  return 0;
}

// Scheme 8: two cranks, OB and the rod CD about the fixed D, each in its
// marked sense; BA and CA meet at A, and the bar AE holds the sleeve E on CD.
Level1Linkage Scheme8Drawn(const Page& page) {
  Level1Linkage m;
  const Vec2 o = page.At("$O$"), b = page.At("$B$"), a = page.At("$A$"), d = page.At("$D$");
  const Vec2 e = page.At("$E$"), c = OntoLine(page.At("$C$"), d, e);
  DrawnLinkage& l = m.linkage;
  const int ba = l.Body(), ca = l.Body(), rod = l.Body(), ae = l.Body(), sleeve = l.Body();
  m.crank = l.Body();
  l.Hinge(0, m.crank, o);
  l.Hinge(m.crank, ba, b);
  l.Hinge(ba, ca, a);
  l.Hinge(ca, rod, c);
  l.Hinge(rod, 0, d);
  l.Hinge(ba, ae, a);
  l.Hinge(ae, sleeve, e);
  m.sleeve = l.Sleeve(sleeve, rod, e, d, c);
  const double omegaCd = MarkedSense(page.w.main, d) * Value(page.data, "\\omega_{CD}=");
  l.Turn(rod, [omegaCd](double t) { return omegaCd * t; });
  m.crankSense = MarkedSense(page.w.main, o);
  m.scale = Value(page.data, "$CD=") / Norm(c - d);
  return m;
}

// Level 1 read from the written page: the linkage as
// drawn (its lengths scaled by one printed length), turned by its crank;
// the answer is the sleeve's speed along its rod for the printed ω, or the
// ω that gives the printed speed.
TEST_F(SleeveRodTest, Level1KeysAsDrawn) {
  KinHead(14, 1);
  struct Scheme {
    int scheme;
    std::function<Level1Linkage(const Page&)> read;
  };
  const Scheme schemes[] = {
      {1, [](const Page& p) { return CrankOnCoupler(p, "$OB="); }},
      {3, Scheme3Drawn},
      {4, [](const Page& p) { return CrankOnCoupler(p, "$OB="); }},
      {5, Scheme5Drawn},
      {6, Scheme6Drawn},
      {7, Scheme7Drawn},
      {8, Scheme8Drawn},
      {9, Scheme9Drawn},
  };
  for (const Scheme& s : schemes) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p6 = 1; p6 <= 4; ++p6) {
          for (int p7 : {1, 22, 45, 76, 107, 128}) {
            SCOPED_TRACE(::testing::Message()
                         << "scheme " << s.scheme << " P2 " << p2 << " P4 " << p4 << " P6 " << p6
                         << " P7 " << p7);
            Page page{Level1({s.scheme, p2, 5, p4, 3, p6, p7}), "", {}};
            page.data = AfterFigure(page.w.main);
            page.cells = Cells(page.w.ans);
            ASSERT_EQ(page.cells.size(), 1u);
            const Level1Linkage m = s.read(page);
            // The sleeve's speed when the crank turns at omega (in its drawn
            // sense, where the figure marks one).
            auto speed = [&](double omega) {
              const FiniteDifferenceMotion fd(
                  [&](double t) {
                    DrawnLinkage l = m.linkage;
                    const double rate = m.crankSense * omega;
                    l.Turn(m.crank, [rate](double time) { return rate * time; });
                    return std::vector<Vec2>{{l.Travel(l.At(t), m.sleeve), 0}};
                  },
                  1, 0, 1e-3 / (1 + std::abs(omega)));  // steps of a thousandth of a radian
              return m.scale * std::abs(fd.velocity[0].x);
            };
            if (Has(page.data, "$\\omega_{OB}=")) {
              EXPECT_NEAR(page.cells[0], speed(Value(page.data, "$\\omega_{OB}=")),
                          0.01 * page.cells[0]);
            } else {
              const std::size_t given = page.data.find('=', page.data.find("$v_"));
              const double v = std::strtod(page.data.c_str() + given + 1, nullptr);
              EXPECT_NEAR(speed(page.cells[0]), v, 0.01 * v);
            }
          }
        }
      }
    }
  }
}

// A reading of the other levels: the linkage with its printed drives, the
// sleeve whose travel is asked, centimetres per unit of its coordinates,
// and the bodies whose signed ω fill the cells after the two magnitudes.
struct AltLinkage {
  DrawnLinkage linkage;
  int sleeve = 0;
  double scale = 1;
  std::vector<int> turning;
};

// The body turns at the printed ω and ε (z towards the reader: counter-
// clockwise in the picture).
void TurnAsPrinted(DrawnLinkage& l, int body, const Page& page, const std::string& link) {
  const double omega = Value(page.data, "\\omega_{" + link + " z}="),
               eps = Value(page.data, "\\varepsilon_{" + link + " z}=");
  l.Turn(body, [omega, eps](double t) { return omega * t + eps * t * t / 2; });
}

// Scheme 3: the rod OA turning about O, the sleeve B on it, the bar BC to
// the slider C that runs along its ground at the printed v_C, in the sense
// of the drawn arrow.
AltLinkage AltScheme3Drawn(const Page& page) {
  AltLinkage m;
  const Vec2 o = page.At("$O$"), b = page.At("$B$"), c = page.At("$C$");
  const std::size_t arrow = page.w.main.find("\\vector(");
  Vec2 sense{};
  EXPECT_EQ(std::sscanf(page.w.main.c_str() + arrow, "\\vector(%lf,%lf)", &sense.x, &sense.y), 2);
  m.scale = Value(page.data, "$OB=") / Norm(b - o);
  const double vc = Value(page.data, "$v_C=") / m.scale;
  DrawnLinkage& l = m.linkage;
  const int rod = l.Body(), sleeve = l.Body(), bar = l.Body(), slider = l.Body();
  l.Hinge(0, rod, o);
  l.Hinge(sleeve, bar, b);
  m.sleeve = l.Sleeve(sleeve, rod, b, o, b);
  l.Hinge(bar, slider, c);
  l.Sleeve(slider, 0, c, c, c + sense);
  l.Add([slider, c, sense, vc](const DrawnLinkage::Poses& q, double t) {
    return Dot(DrawnLinkage::Place(q[slider], c) - c, Unit(sense)) - vc * t;
  });
  TurnAsPrinted(l, rod, page, "OA");
  m.turning = {bar};
  return m;
}

// Scheme 5: the slider-crank O-A-C with the rod AC, and the crank OB whose
// sleeve B slides on AC; either crank is the given one. Built to the printed
// OA = OB = AC = 2.5 and OC = 3 on the drawn sides.
AltLinkage AltScheme5Drawn(const Page& page) {
  AltLinkage m;
  const Vec2 o = page.At("$O$");
  const Vec2 c = o + 3 * Unit(page.At("$C$") - o);
  const Vec2 a = CircleCircle(o, 2.5, c, 2.5, o + (3 / Norm(page.At("$C$") - o)) * (page.At("$A$") - o));
  const Vec2 b = CircleLine(o, 2.5, a, c - a, o + (3 / Norm(page.At("$C$") - o)) * (page.At("$B$") - o));
  DrawnLinkage& l = m.linkage;
  const int oa = l.Body(), ac = l.Body(), slider = l.Body(), ob = l.Body(), sleeve = l.Body();
  l.Hinge(0, oa, o);
  l.Hinge(oa, ac, a);
  l.Hinge(ac, slider, c);
  l.Sleeve(slider, 0, c, o, c);
  l.Hinge(0, ob, o);
  l.Hinge(ob, sleeve, b);
  m.sleeve = l.Sleeve(sleeve, ac, b, a, c);
  if (Has(page.data, "\\omega_{OA z}")) {
    TurnAsPrinted(l, oa, page, "OA");
  } else {
    TurnAsPrinted(l, ob, page, "OB");
  }
  return m;
}

// Scheme 6: the rhombus OECD on the supports O and D, A on EC, the bar AB
// to the sleeve B on the rod DC.
AltLinkage AltScheme6Drawn(const Page& page) {
  AltLinkage m;
  const Vec2 o = page.At("$O$"), d = page.At("$D$"), e = page.At("$E$"), c = page.At("$C$");
  const Vec2 a = OntoLine(page.At("$A$"), e, c), b = page.At("$B$");
  DrawnLinkage& l = m.linkage;
  const int oe = l.Body(), ec = l.Body(), dc = l.Body(), ab = l.Body(), sleeve = l.Body();
  l.Hinge(0, oe, o);
  l.Hinge(oe, ec, e);
  l.Hinge(ec, dc, c);
  l.Hinge(dc, 0, d);
  l.Hinge(ec, ab, a);
  l.Hinge(ab, sleeve, b);
  m.sleeve = l.Sleeve(sleeve, dc, b, d, c);
  TurnAsPrinted(l, oe, page, "OE");
  m.scale = Value(page.data, "$AB=AC=") / Norm(c - a);
  return m;
}

// Scheme 7: the crank OB with A at its middle, the bar AC to the slider C on
// the level through O, the upright rod on C through the sleeve B of the crank.
AltLinkage AltScheme7Drawn(const Page& page) {
  AltLinkage m;
  const Vec2 o = page.At("$O$"), b = page.At("$B$"), c = page.At("$C$");
  const Vec2 a = 0.5 * (o + b);
  DrawnLinkage& l = m.linkage;
  const int ob = l.Body(), ac = l.Body(), slider = l.Body(), sleeve = l.Body();
  l.Hinge(0, ob, o);
  l.Hinge(ob, ac, a);
  l.Hinge(ac, slider, c);
  l.Sleeve(slider, 0, c, o, c);
  l.Hinge(ob, sleeve, b);
  m.sleeve = l.Sleeve(sleeve, slider, b, c, b);
  TurnAsPrinted(l, ob, page, "OB");
  m.scale = Value(page.data, "$OA=AB=AC=") / Norm(a - o);
  return m;
}

// Schemes 8 and 9: the crank OA, the bar AB to the slider B on a rod that a
// fixed guide lets move only along itself; that rod carries the sleeve (where
// the rod through A meets it) in which the rod hinged at A keeps its
// direction square to it. Scheme 8's guide rod is level, 9's upright.
AltLinkage AltCrankAndGuidedRod(const Page& page) {
  AltLinkage m;
  const std::vector<Vec2> hinges = Supports(page.w.main), joints = Joints(page.w.main);
  EXPECT_EQ(hinges.size(), 1u);
  EXPECT_EQ(joints.size(), 2u);
  const Vec2 o = hinges.at(0);
  // A is the ring level with O (the crank drawn level), B the other.
  const bool aFirst = std::abs(joints.at(0).y - o.y) < 0.5;
  const Vec2 a = joints.at(aFirst ? 0 : 1), b = joints.at(aFirst ? 1 : 0);
  const bool level = page.w.main.find("\\strichl") == std::string::npos;  // scheme 8
  const Vec2 along = level ? Vec2{1, 0} : Vec2{0, 1}, across{along.y, along.x};
  const Vec2 sleeveAt = level ? Vec2{a.x, b.y} : Vec2{b.x, a.y};
  DrawnLinkage& l = m.linkage;
  const int crank = l.Body(), ab = l.Body(), guided = l.Body(), rod = l.Body(), slider = l.Body();
  l.Hinge(0, crank, o);
  l.Hinge(crank, ab, a);
  l.Hinge(crank, rod, a);
  l.Sleeve(guided, 0, sleeveAt, sleeveAt, sleeveAt + along);
  l.Sleeve(guided, rod, sleeveAt, a, a + across);
  l.Hinge(ab, slider, b);
  m.sleeve = l.Sleeve(slider, guided, b, sleeveAt, sleeveAt + along);
  TurnAsPrinted(l, crank, page, "OA");
  m.scale = Value(page.data, "$AB=") / Norm(b - a);
  return m;
}

// The other levels' schemes not read elsewhere, from the written page: the
// sleeve's speed and acceleration along its rod and the signed ω cells by
// small steps of the drawn linkage under the printed drives.
TEST_F(SleeveRodTest, OtherLevelsKeysAsDrawn) {
  KinHead(14, 2);
  struct Scheme {
    int scheme;
    std::function<AltLinkage(const Page&)> read;
  };
  const Scheme schemes[] = {
      {3, AltScheme3Drawn},      {5, AltScheme5Drawn},      {6, AltScheme6Drawn},
      {7, AltScheme7Drawn},      {8, AltCrankAndGuidedRod}, {9, AltCrankAndGuidedRod},
  };
  for (const Scheme& s : schemes) {
    for (int p6 = 1; p6 <= 4; ++p6) {
      for (auto [p2, p3, p4, p5, p7] : std::initializer_list<std::array<int, 5>>{
               {1, 1, 1, 1, 1}, {2, 6, 2, 3, 24}, {1, 12, 3, 4, 31}, {2, 9, 1, 2, 8}, {1, 7, 2, 1, 16}}) {
        SCOPED_TRACE(::testing::Message() << "scheme " << s.scheme << " P2 " << p2 << " P3 " << p3
                                          << " P4 " << p4 << " P5 " << p5 << " P6 " << p6
                                          << " P7 " << p7);
        Page page{Alt({s.scheme, p2, p3, p4, p5, p6, p7}), "", {}};
        page.data = AfterFigure(page.w.main);
        page.cells = Cells(page.w.ans);
        const AltLinkage m = s.read(page);
        std::vector<Vec2> at0;
        const FiniteDifferenceMotion fd(
            [&](double t) {
              const DrawnLinkage::Poses q = m.linkage.At(t);
              std::vector<Vec2> out{{m.linkage.Travel(q, m.sleeve), 0}};
              for (int body : m.turning) out.push_back({q[body].turn, 0});
              return out;
            },
            1);
        ASSERT_GE(page.cells.size(), 2 + m.turning.size()) << page.w.ans;
        const double v = m.scale * fd.velocity[0].x, a = m.scale * fd.acceleration[0].x;
        // Whole keys; the picture's two decimals leave a few hundredths
        // where large terms cancel.
        EXPECT_NEAR(page.cells[0], std::abs(v), 0.005 * std::abs(v) + 0.05);
        EXPECT_NEAR(page.cells[1], std::abs(a), 0.005 * std::abs(a) + 0.05);
        for (std::size_t i = 0; i < m.turning.size(); ++i) {
          EXPECT_NEAR(page.cells[2 + i], fd.velocity[1 + i].x, 1e-3 * (1 + std::abs(page.cells[2 + i])));
        }
      }
    }
  }
}

// ---------------------------------------------------------------- runs

TEST(SleeveRodSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {14}); }

// The level-1 problem and the other levels leave BlockCentered set and may
// leave BlockColor at "\OliveGreen": a later run in the same program writes
// what it writes alone.
TEST(SleeveRodSets, ALaterRunIsNotChangedByTheSleeves) {
  for (int level : {1, 2, 10}) {
    SCOPED_TRACE(level);
    TempDir sleeve, after, fresh;
    ResetState();
    EXPECT_EQ(RunSetToFiles(6, 14, level, 7, sleeve.path()).message, "");
    EXPECT_EQ(BlockCentered, 1);
    BlockColor = "\\Red";  // as a colour another problem might have left
    EXPECT_EQ(RunSetToFiles(6, 10, 2, 7, after.path()).message, "");
    ResetState();
    EXPECT_EQ(RunSetToFiles(6, 10, 2, 7, fresh.path()).message, "");
    EXPECT_EQ(FilesUnder(after.path()), FilesUnder(fresh.path()));
  }
}

}  // namespace

// Problem 19 of the "Кинематика" tab: the six-link mechanism driven by OA or
// BC. Every parameter set solved, checked as a rigid linkage and against
// finite differences of the mechanism rebuilt from its lengths.
#include "problems/kinematics/multi_link_accelerations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/problem_set_support.h"

namespace {

constexpr int O = kMultiO, A = kMultiA, B = kMultiB, C = kMultiC, D = kMultiD, E = kMultiE;

class MultiLinkTest : public StateTest {};

// Every one of the 640 parameter sets, written: check gets its P1..P5 as
// digits ("32141") and the variant's text.
void ForEverySet(const std::function<void(const std::string&, const std::string&)>& check) {
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            const std::string set = std::to_string(p1 * 10000 + p2 * 1000 + p3 * 100 + p4 * 10 + p5);
            check(set, KinVariant(19, {p1, p2, p3, p4, p5, 1, 1}).main);
          }
}

// All 640 sets: the points have the printed lengths, the solution moves the
// links rigidly (which is the equation of three angular accelerations of
// each loop, O-A-B-C and B-D-E), and every ω and ε equals the finite
// differences of the mechanism turned about its driving hinge.
TEST_F(MultiLinkTest, EverySetAgainstFiniteDifferences) {
  int minDe = 1000;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << p5);
            const MultiLinkLengths l = BuildMultiLinkPoints(p1, p2, p3, p4, p5);
            const std::pair<int, int> links[] = {{O, A}, {A, B}, {B, C}, {B, D}, {D, E}};
            const int lengths[] = {l.oa, l.ab, l.bc, l.bd, l.de};
            for (int k = 0; k < 5; ++k) {
              const auto [i, j] = links[k];
              EXPECT_NEAR(Norm(PositionOf(i) - PositionOf(j)), lengths[k], 1e-9);
            }
            if (p1 == 1) minDe = std::min(minDe, l.de);
            if (p1 == 5) {
              EXPECT_EQ(l.oa, 2 * p4 + (p2 == 1 ? 10 : 28));
            }
            std::vector<Vec2> start(7);
            for (int i = O; i <= E; ++i) start[i] = PositionOf(i);
            ASSERT_NO_THROW(SolveMultiLinkMotion(p2, p3, p4));
            ExpectAtRest(O);
            ExpectAtRest(C);
            ExpectAtRest(E);
            for (auto [i, j] : links) {
              ExpectRigidPair(i, j);
              ExpectLinkMotion(i, j);
            }
            const MechanismPositions positions = [&](double s) {
              std::vector<Vec2> p = start;
              if (p2 == 1) {
                p[A] = Rotated(start[A], start[O], s);
                p[B] = CircleCircle(p[A], l.ab, p[C], l.bc, start[B]);
              } else {
                p[B] = Rotated(start[B], start[C], s);
                p[A] = CircleCircle(p[B], l.ab, p[O], l.oa, start[A]);
              }
              p[D] = CircleCircle(p[B], l.bd, p[E], l.de, start[D]);
              return p;
            };
            const FiniteDifferenceMotion fd(positions, p3, p4);
            ExpectMotionMatches(fd, {A, B, D});
            for (auto [i, j] : links) {
              const double scale = 1 + std::abs(fd.Epsilon(i, j));
              EXPECT_NEAR(LinkOmega[i][j], fd.Omega(i, j), 1e-5 * (1 + std::abs(fd.Omega(i, j))));
              EXPECT_NEAR(LinkEpsilon[i][j], fd.Epsilon(i, j), 1e-4 * scale);
            }
          }
  EXPECT_GE(minDe, 2);
}

// All 640 sets: no hinge stands on the support of a fixed one (its triangle
// and ground line, some 5 cm wide and 6 cm deep under the hinge, over it for
// C hanging in scheme 2). Scheme 4 put E under C's support on a short BD.
TEST_F(MultiLinkTest, NoHingeOnAFixedOnesSupport) {
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            BuildMultiLinkPoints(p1, p2, p3, p4, p5);
            for (int fixed : {O, C, E}) {
              const double down = fixed == C && p1 == 2 ? -1 : 1;
              for (int i = O; i <= E; ++i) {
                if (i == fixed) continue;
                const Vec2 d = PositionOf(i) - PositionOf(fixed);
                EXPECT_FALSE(std::abs(d.x) < 5 && down * d.y < 0 && down * d.y > -6)
                    << p1 << p2 << p3 << p4 << p5 << ": point " << i << " on " << fixed
                    << "'s support";
              }
            }
          }
}

TEST_F(MultiLinkTest, DataTextAndRow) {
  struct Case {
    KinParams p;
    const char* text;
    const char* row;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1},
       "\\end{center}\\small$\\omega_{OA}{=}1$,\n$\\varepsilon_{OA}{=}1$,\n"
       "$\\alpha{=}45^\\circ$, $\\beta{=}30^\\circ$,\\\\\n$OA{=}22$, $AB{=}13$,\n"
       "$BC{=}21$, $BD{=}30$,\\\\\n$DE{=}2$.\n",
       "1&   1.000&  -1.466&   0.524&   0.000&   5.500&   1.000&  -1.063&   2.761&  -2.580&  "
       "56.357"},
      // BC drives: its name in the data, α = 60° and β = 45° (P4, P5 = 3).
      {{5, 2, 2, 3, 3, 1, 1},
       "$\\omega_{BC}{=}2$,\n$\\varepsilon_{BC}{=}3$,\n"
       "$\\alpha{=}60^\\circ$, $\\beta{=}45^\\circ$,",
       "1&  -1.941&   0.000&   2.000&   1.259&   1.074&  -2.912&   8.391&   3.000&   2.624&   "
       "0.868"},
  };
  for (const Case& c : cases) {
    const KinWritten w = KinVariant(19, c.p);
    EXPECT_NE(w.main.find(c.text), std::string::npos) << w.main;
    EXPECT_EQ(w.ans, c.row);
  }
}

// All 640 drawings: the letters stand apart, and the picture reserves the
// ink above its topmost hinge: a letter over it (\small, 7.5 units high), a
// hanging support. On a short DE the letters of D and E overprinted; the
// hinges reached 8 units above the picture, onto the heading and a ticket's
// statement.
TEST_F(MultiLinkTest, LettersApartAndUnderThePictureTop) {
  const std::regex picture(R"(\\begin\{picture\}\(([-0-9.]+),([-0-9.]+)\)\(([-0-9.]+),([-0-9.]+)\))");
  KinHead(19);
  int faults = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            const std::string main = KinVariant(19, {p1, p2, p3, p4, p5, 1, 1}).main;
            std::smatch pic;
            ASSERT_TRUE(std::regex_search(main, pic, picture)) << main;
            const double top = std::stod(pic[2]) + std::stod(pic[4]);
            // The points are back in centimetres after the variant.
            double highest = 0;
            for (int i = 1; i <= 6; ++i) highest = std::max(highest, PointY[i] * DimScale);
            bool under = highest + 10.5 <= top;
            for (const PictureLabel& l : PictureLabels(main)) under = under && l.y + 7.5 <= top;
            const std::string pair = OverprintingLabels(main);
            if ((!pair.empty() || !under) && ++faults <= 10) {
              ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << " " << pair
                            << (under ? "" : " ink above the picture");
            }
          }
  EXPECT_EQ(faults, 0);
}

// All 640 sets, read from the written picture: β's value stands by its own
// arc (the arc's box at its vertex, radius 12), no farther out than a
// text's height past the arc, and nearer that arc than the couple's (radius 7
// about its mark) and α's (radius 11). Scheme 1 stepped it out along the
// opening, 13 to 23 units past its arc, next to the couple on OA.
TEST_F(MultiLinkTest, BetaByItsOwnArc) {
  constexpr double kRadius = 12, kAlphaRadius = 11, kCoupleRadius = 7, kPi = std::numbers::pi;
  // Distance from (x, y) to the arc of radius r about (cx, cy) from a1 to a2.
  auto toArc = [](double x, double y, double cx, double cy, double r, double a1, double a2) {
    double f = std::atan2(y - cy, x - cx);
    while (f < a1) f += 2 * kPi;
    if (f <= a2) return std::abs(std::hypot(x - cx, y - cy) - r);
    return std::min(std::hypot(x - cx - r * std::cos(a1), y - cy - r * std::sin(a1)),
                    std::hypot(x - cx - r * std::cos(a2), y - cy - r * std::sin(a2)));
  };
  // The couples' arcs as their boxes draw them (degrees).
  const std::map<std::string, std::pair<double, double>> couples = {
      {"umomentp", {20, 160}}, {"rmomentp", {-70, 70}}, {"dmomentp", {200, 340}},
      {"vmomentp", {-45, 225}}};
  KinHead(19);
  int faults = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5) {
            const std::string main = KinVariant(19, {p1, p2, p3, p4, p5, 1, 1}).main;
            const double beta = (p5 <= 2 ? 30 : p4 <= 2 ? 60 : 45) * kPi / 180;
            const double alpha = (p4 <= 2 ? 45 : 60) * kPi / 180;
            std::optional<PutBox> arc, couple;
            std::vector<PutBox> alphas;
            for (const PutBox& b : PutBoxes(main)) {
              if (b.name.rfind("anGL", 0) == 0) arc = b;
              if (b.name.rfind("angL", 0) == 0) alphas.push_back(b);
              if (couples.count(b.name)) couple = b;
            }
            std::optional<PictureLabel> label;
            for (const PictureLabel& l : PictureLabels(main)) {
              if (l.text == "$\\beta$") label = l;
            }
            ASSERT_TRUE(arc && couple && label) << main;
            const PlaceBox box = ShapeOfPutText("\\scriptsize " + label->text).Bounds();
            const double x = label->x + (box.x0 + box.x1) / 2, y = label->y + (box.y0 + box.y1) / 2;
            const double own = toArc(x, y, arc->x, arc->y, kRadius, 0, beta);
            const auto [c1, c2] = couples.at(couple->name);
            double other =
                toArc(x, y, couple->x, couple->y, kCoupleRadius, c1 * kPi / 180, c2 * kPi / 180);
            for (const PutBox& a : alphas) {
              other = std::min(other, toArc(x, y, a.x, a.y, kAlphaRadius, kPi - alpha, kPi));
            }
            if ((own > 10 || own >= other) && ++faults <= 10) {
              ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << ": β " << own << " from its arc, "
                            << other << " from another";
            }
          }
  EXPECT_EQ(faults, 0);
}

// All 640 sets, read from the written picture: the driving couple's arc,
// arrowhead included, keeps clear of every bar but its own link. Slid along
// BC away from β's value, the couple of scheme 3 put its arrowhead on AB by B.
TEST_F(MultiLinkTest, TheCoupleClearOfTheOtherBars) {
  constexpr double kPi = std::numbers::pi, kClearance = 2.5;
  // The couples' arcs as their boxes draw them: radius, degrees.
  struct Arc {
    double r, a1, a2;
  };
  const std::map<std::string, Arc> couples = {{"umomentp", {7, 20, 160}},
                                              {"rmomentp", {7, -70, 70}},
                                              {"dmomentp", {7, 200, 340}},
                                              {"vmomentp", {6, -45, 225}}};
  const std::regex bars(R"(em:linewidth0\.8pt\}%\s*((?:\\mt\{[^}]*\}\{[^}]*\}\\pp\{[^}]*\}\{[^}]*\})+))");
  const std::regex step(R"(\\mt\{([^}]*)\}\{([^}]*)\}\\pp\{([^}]*)\}\{([^}]*)\})");
  auto toSegment = [](double x, double y, const double (&s)[4]) {
    const double dx = s[2] - s[0], dy = s[3] - s[1];
    const double t = std::clamp(((x - s[0]) * dx + (y - s[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - s[0] - t * dx, y - s[1] - t * dy);
  };
  KinHead(19);
  int faults = 0;
  ForEverySet([&](const std::string& set, const std::string& main) {
    std::optional<PutBox> couple;
    for (const PutBox& b : PutBoxes(main)) {
      if (couples.count(b.name)) couple = b;
    }
    std::smatch m;
    ASSERT_TRUE(couple && std::regex_search(main, m, bars)) << set;
    std::vector<std::array<double, 4>> others;
    const std::string steps = m[1];
    for (std::sregex_iterator it(steps.begin(), steps.end(), step), end; it != end; ++it) {
      const double s[4] = {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                           std::stod((*it)[4])};
      // The couple's own link runs through its mark.
      if (toSegment(couple->x, couple->y, s) > 1) others.push_back({s[0], s[1], s[2], s[3]});
    }
    ASSERT_EQ(others.size(), 4u) << set;
    const Arc arc = couples.at(couple->name);
    double nearest = 1e9;
    for (double a = arc.a1; a <= arc.a2; a += 2) {
      const double x = couple->x + arc.r * std::cos(a * kPi / 180);
      const double y = couple->y + arc.r * std::sin(a * kPi / 180);
      for (const auto& o : others) {
        const double s[4] = {o[0], o[1], o[2], o[3]};
        nearest = std::min(nearest, toSegment(x, y, s));
      }
    }
    if (nearest < kClearance && ++faults <= 10) {
      ADD_FAILURE() << set << ": " << couple->name << " " << nearest << " from another bar";
    }
  });
  EXPECT_EQ(faults, 0);
}
TEST_F(MultiLinkTest, WholeSets) { ExpectEverySetSound(6, {19}); }

}  // namespace

// Problem 16 of the "Кинематика" tab read as drawn, the items whose keys
// carry a sense or a drawn angle: the hinges, the vectors and the arcs are
// taken from the written picture, the mechanism is moved in small steps,
// and the key's formula is held against that motion.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class PlaneMotionQuestionsPageTest : public StateTest {};

struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
double Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
double Len(V a) { return std::hypot(a.x, a.y); }
V Unit(V a) { return (1 / Len(a)) * a; }
V Turned(V a, double t) {
  return {a.x * std::cos(t) - a.y * std::sin(t), a.x * std::sin(t) + a.y * std::cos(t)};
}

double Num(const std::ssub_match& m) { return std::stod(m.str()); }

// Velocity and acceleration at t = 0 of a moving point, fourth order.
std::pair<V, V> Motion(const std::function<V(double)>& p) {
  const double h = 1e-3;
  const V m2 = p(-2 * h), m1 = p(-h), z = p(0), p1 = p(h), p2 = p(2 * h);
  const V v = (1 / (12 * h)) * (m2 - 8 * m1 + 8 * p1 - p2);
  const V a = (1 / (12 * h * h)) * (-1 * m2 + 16 * m1 - 30 * z + 16 * p1 - p2);
  return {v, a};
}

// The mark (of marks) nearest to the letter name, "\put(x,y){\scriptsize \Brown{O}}".
V MarkNamed(const std::string& page, const std::vector<V>& marks, const std::string& name) {
  const std::regex letter(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{)" + name +
                          R"(\}\})");
  std::smatch m;
  if (!std::regex_search(page, m, letter)) {
    ADD_FAILURE() << "no letter " << name;
    return {};
  }
  const V at{Num(m[1]), Num(m[2])};
  V best = marks.front();
  for (const V& mark : marks) {
    if (Len(mark - at) < Len(best - at)) best = mark;
  }
  EXPECT_LT(Len(best - at), 12) << name << " far from every mark";
  return best;
}

// The sense of the arrowed arc about centre of radius r: +1 counter-
// clockwise, -1 clockwise, 0 when none is drawn. Its chords are the short
// strokes on the circle; the tip is the chain's end two longer strokes (the
// barbs) leave from.
int ArcSense(const std::vector<statics_test::Stroke>& strokes, V centre, double r) {
  std::map<std::pair<long, long>, int> ends;
  auto key = [](V p) { return std::pair{std::lround(p.x * 100), std::lround(p.y * 100)}; };
  std::vector<V> barbs;
  for (const statics_test::Stroke& s : strokes) {
    const V a{s.from.x, s.from.y}, b{s.to.x, s.to.y};
    const bool onCircle =
        std::abs(Len(a - centre) - r) < 0.3 && std::abs(Len(b - centre) - r) < 0.3;
    if (onCircle && Len(b - a) < 1.5) {
      ++ends[key(a)], ++ends[key(b)];
    } else if (Len(b - a) > 2 && Len(b - a) < 5) {
      barbs.push_back(a);
    }
  }
  std::vector<V> chainEnds;
  for (const auto& [k, n] : ends) {
    if (n == 1) chainEnds.push_back({k.first / 100.0, k.second / 100.0});
  }
  if (chainEnds.size() != 2) return 0;
  for (int tip = 0; tip < 2; ++tip) {
    int leaving = 0;
    for (const V& b : barbs) leaving += Len(b - chainEnds[tip]) < 0.02;
    if (leaving == 2) {
      const V from = chainEnds[1 - tip] - centre, to = chainEnds[tip] - centre;
      return Cross(from, to) > 0 ? 1 : -1;
    }
  }
  return 0;
}

// Item 27: the four-bar OABC as drawn, OA driven at the drawn ω, M running
// from A to B at v. The key: the projection of M's velocity on BA is ωb - v
// (its whole velocity, as it lies along AB), and M's acceleration is 0.
TEST_F(PlaneMotionQuestionsPageTest, ItemTwentySevenAsDrawn) {
  KinHead(16);
  const KinWritten w = KinVariant(16, {27, 1, 1, 1, 1, 1, 1});
  const std::string& page = w.main;
  static const std::regex ring(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  static const std::regex dot(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\*\{2\}\})");
  static const std::regex arrow(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\vector\((-?\d+),(-?\d+)\))");
  std::vector<V> marks;
  for (std::sregex_iterator i(page.begin(), page.end(), ring), e; i != e; ++i) {
    marks.push_back({Num((*i)[1]), Num((*i)[2])});
  }
  for (const PutBox& box : PutBoxes(page)) {
    if (box.name == "hing" || box.name == "uphing") marks.push_back({box.x, box.y});
  }
  ASSERT_EQ(marks.size(), 4u) << page;
  const V O = MarkNamed(page, marks, "O"), A = MarkNamed(page, marks, "A");
  const V B = MarkNamed(page, marks, "B"), C = MarkNamed(page, marks, "C");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(page, m, dot));
  const V M{Num(m[1]), Num(m[2])};
  ASSERT_TRUE(std::regex_search(page, m, arrow));
  const V vDir = Unit(V{Num(m[3]), Num(m[4])});
  const int sense = ArcSense(statics_test::ReadStrokes(page), O, 10);
  ASSERT_NE(sense, 0) << "no arrowed arc about O";

  // What the statement gives is what is drawn: OA = BC, AM = MB, v from A to B.
  const double b = Len(A - O);
  ASSERT_NEAR(Len(C - B), b, 1e-9);
  ASSERT_NEAR(Len(M - A), Len(B - M), 1e-9);
  ASSERT_NEAR(Dot(vDir, Unit(B - A)), 1, 1e-9);
  const std::string key =
      "$v_{\\mbox{абс}}=\\omega b-v$ (проекция на направление от $B$ к $A$), "
      "$a_{\\mbox{абс}}=0.$";
  ASSERT_NE(w.ans.find(key), std::string::npos) << w.ans;

  const double ab = Len(B - A), am = Len(M - A);
  for (const auto& [omega, v] : {std::pair{1.3, 0.7}, std::pair{0.5, 20.0}, std::pair{2.0, 40.0}}) {
    SCOPED_TRACE(::testing::Message() << "omega " << omega << ", v " << v);
    auto pointM = [&](double t) {
      const V a = O + Turned(A - O, sense * omega * t);
      // B on its circle about C, at AB from A, on the drawn branch.
      const V d = a - C;
      const double dd = Len(d), x = (dd * dd + b * b - ab * ab) / (2 * dd);
      const V u = Unit(d), n{-u.y, u.x};
      const V b1 = C + x * u + std::sqrt(b * b - x * x) * n;
      const V b2 = C + x * u - std::sqrt(b * b - x * x) * n;
      const V bt = Len(b1 - B) < Len(b2 - B) ? b1 : b2;
      return a + ((am + v * t) / ab) * (bt - a);
    };
    const auto [vM, aM] = Motion(pointM);
    const V ba = Unit(A - B);
    EXPECT_NEAR(Dot(vM, ba), omega * b - v, 1e-6 * (1 + omega * b));
    EXPECT_NEAR(Cross(ba, vM), 0, 1e-6 * (1 + omega * b)) << "the velocity leaves AB";
    EXPECT_NEAR(Len(aM), 0, 1e-5 * (1 + omega * omega * b));
  }
}

// Item 10: the bar BC as drawn, a_B at the drawn 30°, ε clockwise as the
// statement says. The key a_C = √((a_B cos30° - ω²l)² + (a_B sin30° - εl)²)
// against the bar moved in small steps from that state.
TEST_F(PlaneMotionQuestionsPageTest, ItemTenAsDrawn) {
  KinHead(16);
  const KinWritten w = KinVariant(16, {10, 1, 1, 1, 1, 1, 1});
  const std::string& page = w.main;
  static const std::regex bar(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\line\((-?\d+),(-?\d+)\)\{([\d.]+)\}\})");
  static const std::regex letter(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\$([BC])\$\})");
  static const std::regex arrow(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\vector\((-?\d+),(-?\d+)\)\{[\d.]+\}\}\s*\\put\([^)]*\)\{\$\\accb\$\})");
  static const std::regex degrees(R"((\d+)\^\\circ)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(page, m, bar)) << page;
  const V end1{Num(m[1]), Num(m[2])};
  const V end2 = end1 + Num(m[5]) * Unit(V{Num(m[3]), Num(m[4])});
  std::map<std::string, V> letters;
  for (std::sregex_iterator i(page.begin(), page.end(), letter), e; i != e; ++i) {
    letters[(*i)[3]] = {Num((*i)[1]), Num((*i)[2])};
  }
  ASSERT_EQ(letters.size(), 2u) << page;
  const bool bFirst = Len(letters["B"] - end1) < Len(letters["B"] - end2);
  const V B = bFirst ? end1 : end2, C = bFirst ? end2 : end1;
  ASSERT_LT(Len(letters["C"] - C), Len(letters["C"] - B));
  ASSERT_TRUE(std::regex_search(page, m, arrow)) << page;
  ASSERT_LT(Len(V{Num(m[1]), Num(m[2])} - B), 0.01) << "a_B drawn from B";
  const V aDir = Unit(V{Num(m[3]), Num(m[4])});
  ASSERT_TRUE(std::regex_search(page, m, degrees));
  const double marked = Num(m[1]) * std::numbers::pi / 180;
  // The mark names the angle between BC and a_B, turned towards a_B.
  ASSERT_NEAR(std::acos(Dot(aDir, Unit(C - B))), marked, 0.01);
  ASSERT_NE(page.find("угловое ускорение $\\varepsilon$, направленное по часовой стрелке"),
            std::string::npos);
  ASSERT_NE(w.ans.find("$a_c=\\sqrt{(a_B\\cos30^\\circ-\\omega^2l)^2+(a_B\\sin30^\\circ-"
                       "\\varepsilon l)^2}$"),
            std::string::npos)
      << w.ans;

  const double l = Len(C - B);
  const double theta0 = std::atan2(C.y - B.y, C.x - B.x);
  struct Case {
    double aB, omega, eps;
  };
  for (const Case c : {Case{2, 0.3, 0.05}, Case{1, 0.5, 0.2}, Case{5, 0.1, 0.01}}) {
    SCOPED_TRACE(::testing::Message() << "a_B " << c.aB << ", omega " << c.omega << ", eps " << c.eps);
    const V vB{0.4, -0.2};  // any: the acceleration of C does not depend on it
    auto pointC = [&](double t) {
      const double theta = theta0 + c.omega * t - c.eps * t * t / 2;  // ε clockwise
      const V b = B + t * vB + (t * t / 2) * (c.aB * aDir);
      return b + l * V{std::cos(theta), std::sin(theta)};
    };
    const V aC = Motion(pointC).second;
    const double cos30 = std::cos(marked), sin30 = std::sin(marked);
    const double key = std::hypot(c.aB * cos30 - c.omega * c.omega * l, c.aB * sin30 - c.eps * l);
    EXPECT_NEAR(Len(aC), key, 1e-5 * (1 + key));
  }
}

// Item 11 prints the rim point's acceleration as 3a against the centre's a:
// the two level arrows, each named by the letter nearest its shaft, are
// drawn 3 : 1 (they were 19 against 10), and the rim point's stands on the
// rim where the key puts it, 30° over the centre's level.
TEST_F(PlaneMotionQuestionsPageTest, ItemElevenArrowsInThePrintedRatio) {
  KinHead(16);
  const std::string page = KinVariant(16, {11, 1, 1, 1, 1, 1, 1}).main;
  static const std::regex arrow(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\vector\((-?\d+),0\)\{([\d.]+)\}\})");
  static const std::regex wheel(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{(\d+)\}\})");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(page, m, wheel)) << page;
  const V centre{Num(m[1]), Num(m[2])};
  const double R = Num(m[3]) / 2;
  struct Shaft {
    V tail, tip;
  };
  std::vector<Shaft> arrows;
  for (std::sregex_iterator i(page.begin(), page.end(), arrow), e; i != e; ++i) {
    const V tail{Num((*i)[1]), Num((*i)[2])};
    arrows.push_back({tail, tail + Num((*i)[4]) * V{Num((*i)[3]), 0}});
  }
  ASSERT_EQ(arrows.size(), 2u) << page;
  std::map<std::string, double> lengths;
  static const std::regex named(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\\w+\{(3?\$\\bar a\$)\}\})");
  for (std::sregex_iterator i(page.begin(), page.end(), named), e; i != e; ++i) {
    const V mid{Num((*i)[1]) + 3, Num((*i)[2]) + 2};
    double best = 1e9;
    for (const Shaft& a : arrows) {
      const double x = std::clamp(mid.x, std::min(a.tail.x, a.tip.x), std::max(a.tail.x, a.tip.x));
      const double d = Len(mid - V{x, a.tail.y});
      if (d < best) best = d, lengths[(*i)[3]] = Len(a.tip - a.tail);
    }
  }
  ASSERT_TRUE(lengths.count("$\\bar a$") && lengths.count("3$\\bar a$")) << page;
  EXPECT_NEAR(lengths["3$\\bar a$"] / lengths["$\\bar a$"], 3, 0.05);
  for (const Shaft& a : arrows) {
    if (Len(a.tail - centre) < 1) continue;
    EXPECT_NEAR(Len(a.tail - centre), R, 0.05);
    EXPECT_NEAR(std::atan2(a.tail.y - centre.y, a.tail.x - centre.x) * 180 / std::numbers::pi, 30,
                0.5);
  }
}

// The items whose keys give ω or ε with a sign from a given ω: the head
// counts counter-clockwise as positive and the keys take the given ω that
// way, so each drawn ω arc (about a fixed hinge, radius 10 or 20) turns
// counter-clockwise.
TEST_F(PlaneMotionQuestionsPageTest, GivenOmegaIsDrawnCounterClockwise) {
  const std::string head = KinHead(16).main;
  ASSERT_NE(head.find("положительны при вращении против часовой стрелки"), std::string::npos);
  for (const int item : {16, 18, 19, 21, 22, 24, 27}) {
    SCOPED_TRACE(::testing::Message() << "item " << item);
    const std::string page = KinVariant(16, {item, 1, 1, 1, 1, 1, 1}).main;
    const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(page);
    std::vector<int> senses;
    for (const PutBox& box : PutBoxes(page)) {
      if (box.name.find("hing") == std::string::npos) continue;
      for (const double r : {10.0, 20.0}) {
        if (const int sense = ArcSense(strokes, {box.x, box.y}, r)) senses.push_back(sense);
      }
    }
    ASSERT_EQ(senses.size(), 1u) << page;
    EXPECT_EQ(senses[0], 1) << page;
  }
}

}  // namespace

namespace {

// Items 16 to 24: a rod through B's fixed hinge and the crank OA, joined at
// C, as drawn: C a point of the crank the rod runs through (B's sleeve, or
// C's on the crank), or the rod's end whose sleeve rides along OA (items
// 16 to 18). C is where the drawn rod's line crosses OA's, α the angle at B
// between BO and the rod, b the drawn dimension. The body that carries C
// turned by χ about its hinge P moves C about the other's hinge Q through
// the angle η(χ) and to the distance d(χ); the rod or the crank turns
// steadily at the drawn (counter-clockwise) ω, or d grows steadily at v, and
// the key's ω and ε of the other body are held against that motion, signs
// and all.
TEST_F(PlaneMotionQuestionsPageTest, RodThroughASleeveAsDrawn) {
  enum Given { kRod, kCrank, kDistance };  // turns or grows steadily
  struct Case {
    int item;
    bool rides;  // C the rod's end, its sleeve riding along OA
    Given given;
    const char* key;
    double (*omega)(double w, double alpha, double b);
    double (*eps)(double w, double alpha, double b);
  };
  static const auto crankOmega = [](double w, double a, double) {
    return w / std::pow(std::sin(a), 2);
  };
  static const auto crankEps = [](double w, double a, double) {
    return -std::pow(w / 2, 2) * std::sin(4 * a) / std::pow(std::sin(a), 6);
  };
  static const auto rodOmega = [](double w, double a, double) {
    return w * std::pow(std::sin(a), 2);
  };
  static const auto rodEps = [](double w, double a, double) {
    return std::pow(w / 2, 2) * std::sin(4 * a);
  };
  static const auto slideOmega = [](double v, double a, double b) { return v / (b * std::sin(a)); };
  static const auto slideEps = [](double v, double a, double b) {
    return std::pow(v / b, 2) / std::tan(a);
  };
  const char* slideKey =
      "$\\omega_{OA}=v/(b\\sin\\alpha), \\ \\varepsilon_{OA}=(v/b)^2\\mbox{ctg}\\alpha.$";
  const Case cases[] = {
      {16, true, kRod, "$\\omega_{OA}=\\omega, \\ \\varepsilon_{OA}=\\omega^2\\mbox{ctg}\\alpha.$",
       [](double w, double, double) { return w; },
       [](double w, double a, double) { return w * w / std::tan(a); }},
      {17, true, kDistance, "$\\omega_{OA}=-v/b, \\ \\varepsilon_{OA}=(v/b)^2\\mbox{ctg}\\alpha.$",
       [](double v, double, double b) { return -v / b; },
       [](double v, double a, double b) { return std::pow(v / b, 2) / std::tan(a); }},
      {18, true, kCrank,
       "$\\omega_{BC}=\\omega, \\ \\varepsilon_{BC}=-\\omega^2\\mbox{ctg}\\alpha.$",
       [](double w, double, double) { return w; },
       [](double w, double a, double) { return -w * w / std::tan(a); }},
      {20, false, kDistance, slideKey, slideOmega, slideEps},
      {23, false, kDistance, slideKey, slideOmega, slideEps},
      {19, false, kRod,
       "$\\omega_{OA}=\\omega/\\sin^2\\alpha, \\ "
       "\\varepsilon_{OA}=-(\\omega/2)^2\\sin4\\alpha/\\sin^6\\alpha.$",
       crankOmega, crankEps},
      {22, false, kRod,
       "$\\omega_{OA}=\\omega/\\sin^2\\alpha, \\ "
       "\\varepsilon_{OA}=-(\\omega/2)^2\\sin4\\alpha/\\sin^6\\alpha.$",
       crankOmega, crankEps},
      {21, false, kCrank,
       "$\\omega_{CD}=\\omega\\sin^2\\alpha, \\ \\varepsilon_{CD}=(\\omega/2)^2\\sin4\\alpha.$",
       rodOmega, rodEps},
      {24, false, kCrank,
       "$\\omega_{DB}=\\omega\\sin^2\\alpha, \\ \\varepsilon_{BD}= (\\omega/2)^2\\sin4\\alpha.$",
       rodOmega, rodEps},
  };
  KinHead(16);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "item " << c.item);
    const KinWritten w = KinVariant(16, {c.item, 1, 1, 1, 1, 1, 1});
    const std::string& page = w.main;
    ASSERT_NE(w.ans.find(c.key), std::string::npos) << w.ans;
    std::vector<V> supports;
    for (const PutBox& box : PutBoxes(page)) {
      if (box.name.find("hing") != std::string::npos) supports.push_back({box.x, box.y});
    }
    ASSERT_EQ(supports.size(), 2u);
    const V O = MarkNamed(page, supports, "O"), B = MarkNamed(page, supports, "B");
    ASSERT_GT(Len(B - O), 1);
    // OA: the long upright stroke from O; the rod: the long slanted stroke on
    // a line through B.
    V up{0, 0}, rodFrom{0, 0}, rodDir{0, 0};
    for (const statics_test::Stroke& st : statics_test::ReadStrokes(page)) {
      const V a{st.from.x, st.from.y}, b{st.to.x, st.to.y};
      if (Len(b - a) < 8) continue;
      const V u = Unit(b - a);
      if (std::abs(Cross(u, O - a)) < 0.3 && Len(up) == 0) up = u;
      if (std::abs(Cross(u, B - a)) < 0.3 && std::abs(u.x) > 0.1 && std::abs(u.y) > 0.1) {
        rodFrom = a, rodDir = u;
      }
    }
    ASSERT_GT(Len(up), 0) << "no crank OA";
    ASSERT_GT(Len(rodDir), 0) << "no rod through B";
    // C: the rod's line across OA's.
    const double t = Cross(rodFrom - O, rodDir) / Cross(up, rodDir);
    const V C = O + t * up;
    ASSERT_GT(t, 1);
    const double alpha = std::acos(Dot(Unit(C - B), Unit(O - B)));
    const V P = c.rides ? B : O, Q = c.rides ? O : B;
    const auto angle = [&](double chi) {
      const V p = P + Turned(C - P, chi) - Q;
      return std::atan2(p.y, p.x);
    };
    double b = Len(B - O);
    if (c.given == kDistance) {
      // The dimension b: the level line under O and B with its letter, its
      // ends upright under them.
      b = 0;
      for (const statics_test::Stroke& st : statics_test::ReadStrokes(page)) {
        const V a{st.from.x, st.from.y}, e{st.to.x, st.to.y};
        if (a.y == e.y && a.y < O.y && std::min(a.x, e.x) == O.x && std::max(a.x, e.x) == B.x) {
          b = Len(e - a);
        }
      }
      ASSERT_GT(b, 0) << "no dimension b from O to B";
      // ε takes v steady: the statement says so.
      EXPECT_NE(page.find("с постоянной скоростью $v$"), std::string::npos);
      ASSERT_NE(page.find("{$b$}"), std::string::npos);
    }
    const auto distance = [&](double chi) { return Len(P + Turned(C - P, chi) - Q); };
    const auto [d1, d2] = NumericDerivatives(distance, 0.0, 1e-4);
    const auto [eta1, eta2] = NumericDerivatives(
        [&](double chi) { return std::remainder(angle(chi) - angle(0), 2 * std::numbers::pi); },
        0.0, 1e-4);
    // The crank carries C where C does not ride on it; v is along OA or
    // the rod from the other hinge, and asks the crank's ω.
    const bool givenCarries = c.given == (c.rides ? kRod : kCrank);
    for (const double given : {1.3, 0.4}) {
      SCOPED_TRACE(::testing::Message() << "ω " << given);
      // χ' and χ'': the carrier given steady; η or d given steady:
      // χ' = ω/η', χ'' = -η''χ'²/η' (with d alike).
      double chi1 = given, chi2 = 0;
      if (c.given == kDistance) {
        chi1 = given / d1, chi2 = -d2 * chi1 * chi1 / d1;
      } else if (!givenCarries) {
        chi1 = given / eta1, chi2 = -eta2 * chi1 * chi1 / eta1;
      }
      // The asked body: the carrier turns at χ, the other at η.
      const bool askedCarries = c.given == kDistance ? !c.rides : !givenCarries;
      const double omega = askedCarries ? chi1 : eta1 * chi1;
      const double eps = askedCarries ? chi2 : eta2 * chi1 * chi1 + eta1 * chi2;
      EXPECT_NEAR(c.omega(given, alpha, b), omega, 1e-6 * (1 + std::abs(omega)));
      EXPECT_NEAR(c.eps(given, alpha, b), eps, 1e-4 * (1 + std::abs(eps)));
    }
  }
}

}  // namespace

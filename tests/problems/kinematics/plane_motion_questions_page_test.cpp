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

namespace {

// The items whose keys are magnitudes, read off their pictures: the bars,
// the vectors (\line and \vector puts, and paths), the rings, dots and
// circles, the letters by the mark nearest to each. Every key is held
// against a model of the drawn body (instant centres, the acceleration
// field about its pole, a mechanism moved in small steps) at the drawn
// lengths and angles.
struct QuestionPage {
  std::vector<std::pair<V, V>> lines, vectors, paths;  // from, to
  std::vector<std::pair<V, double>> circles;           // centre, radius
  std::vector<V> marks;                                // rings, dots and supports
  std::map<std::string, V> letters;
  std::string main, ans;  // the picture, and the answer line
  std::string statement;  // what follows the picture
};

QuestionPage ReadQuestionPage(int item) {
  QuestionPage q;
  const KinWritten w = KinVariant(16, {item, 1, 1, 1, 1, 1, 1});
  q.main = w.main.substr(0, w.main.find("\\end{picture}"));
  q.statement = w.main.substr(q.main.size());
  q.ans = w.ans;
  const std::string& page = q.main;
  static const std::regex put(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\(line|vector)\((-?\d+),(-?\d+)\)\{([\d.]+)\}\})");
  for (std::sregex_iterator i(page.begin(), page.end(), put), e; i != e; ++i) {
    const V from{Num((*i)[1]), Num((*i)[2])};
    const double dx = Num((*i)[4]), dy = Num((*i)[5]), len = Num((*i)[6]);
    // A put line's length is its horizontal extent, its vertical one when upright.
    const V to = dx != 0 ? from + V{std::copysign(len, dx), len * dy / std::abs(dx)}
                         : from + V{0, std::copysign(len, dy)};
    ((*i)[3] == "line" ? q.lines : q.vectors).emplace_back(from, to);
  }
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(page)) {
    q.paths.emplace_back(V{s.from.x, s.from.y}, V{s.to.x, s.to.y});
  }
  static const std::regex circle(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\(circle\*?|CR)(?:\{ ?([\d.]+)\})?\})");
  for (std::sregex_iterator i(page.begin(), page.end(), circle), e; i != e; ++i) {
    const V at{Num((*i)[1]), Num((*i)[2])};
    const double d = (*i)[4].matched ? Num((*i)[4]) : 0;
    if (d > 3) {
      q.circles.emplace_back(at, d / 2);
    } else {
      q.marks.push_back(at);
    }
  }
  for (const PutBox& box : PutBoxes(page)) {
    if (box.name.find("hing") != std::string::npos) q.marks.push_back({box.x, box.y});
  }
  static const std::regex letter(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(?:\\scriptsize \\Brown\{ *([A-Za-z])\}|\$([A-Z])\$)\})");
  for (std::sregex_iterator i(page.begin(), page.end(), letter), e; i != e; ++i) {
    q.letters[(*i)[3].matched ? (*i)[3].str() : (*i)[4].str()] = {Num((*i)[1]) + 2,
                                                                  Num((*i)[2]) + 2.5};
  }
  return q;
}

// The drawn point a letter names: the mark, or the end of a bar, nearest it.
V Named(const QuestionPage& q, const std::string& name) {
  const auto at = q.letters.find(name);
  if (at == q.letters.end()) {
    ADD_FAILURE() << "no letter " << name << "\n" << q.main;
    return {};
  }
  std::vector<V> points = q.marks;
  for (const auto& [from, to] : q.lines) points.push_back(from), points.push_back(to);
  for (const auto& [centre, r] : q.circles) points.push_back(centre);
  V best = points.at(0);
  for (const V& p : points) {
    if (Len(p - at->second) < Len(best - at->second)) best = p;
  }
  EXPECT_LT(Len(best - at->second), 14) << name << " far from every point";
  return best;
}

// The unit direction of the vector drawn from p.
V VectorFrom(const QuestionPage& q, V p) {
  for (const auto& [from, to] : q.vectors) {
    if (Len(from - p) < 0.05) return Unit(to - from);
  }
  ADD_FAILURE() << "no vector from " << p.x << " " << p.y << "\n" << q.main;
  return {1, 0};
}

V Perp(V a) { return {-a.y, a.x}; }
// Where the lines p + t·d and r + s·e meet.
V Meet(V p, V d, V r, V e) { return p + (Cross(r - p, e) / Cross(d, e)) * d; }
// The angle from a to b, counter-clockwise, in (-π, π].
double AngleFrom(V a, V b) { return std::atan2(Cross(a, b), Dot(a, b)); }

// What a key gives and what the drawn body gives, for some values of the
// letters they both use (a second pair for a key of two values).
struct KeyAndModel {
  double key, model;
  double key2 = NAN, model2 = NAN;
};

TEST_F(PlaneMotionQuestionsPageTest, MagnitudeItemsAsDrawn) {
  struct Case {
    int item;
    const char* key;
    std::function<KeyAndModel(const QuestionPage&)> read;
  };
  // Items 6 and 7: |v| of one end given, the other end's velocity drawn;
  // the body's velocities v(P) = v_0 + ω×(P - P_0) with the ω that gives
  // the other end its printed speed, both roots; the middle's speed.
  auto middleSpeed = [](const QuestionPage& q, const char* drawnEnd, double drawnSpeed,
                        double otherSpeed) {
    const V P = Named(q, drawnEnd), Q = Named(q, drawnEnd == std::string("A") ? "B" : "A");
    const V v0 = drawnSpeed * VectorFrom(q, P), arm = Perp(Q - P);
    // |v0 + ω·arm| = otherSpeed: a quadratic in ω.
    const double a = Dot(arm, arm), b = 2 * Dot(v0, arm), c = Dot(v0, v0) - otherSpeed * otherSpeed;
    const double root = std::sqrt(std::max(0.0, b * b - 4 * a * c));
    const double w1 = (-b + root) / (2 * a), w2 = (-b - root) / (2 * a);
    const double m1 = Len(v0 + 0.5 * w1 * arm), m2 = Len(v0 + 0.5 * w2 * arm);
    EXPECT_NEAR(m1, m2, 1e-9) << "the middle's speed depends on the sense of ω";
    return m1;
  };
  // Items 8 and 9: the acceleration field a(P) = z·(P - Q) about the pole
  // Q, z = -ω² + iε; a vertex's drawn acceleration gives arg z.
  auto epsilonAboutPole = [](V pole, V at, V drawn, double size) {
    const double arg = AngleFrom(at - pole, drawn);
    const double z = size / Len(at - pole);
    EXPECT_LT(std::cos(arg), 0) << "-ω² would be positive";
    return std::pair{z * std::sin(arg), -z * std::cos(arg)};  // ε, ω²
  };
  // Items 11 and 12: the wheel on the ground line under it, rolling; its
  // centre's acceleration a as drawn, ε = -a_x/R (counter-clockwise
  // positive), a(P) = a_O + ε×r - ω²r.
  struct Wheel {
    V centre, aO;
    double R, eps;
    V At(V p, double w2) const {
      const V r = p - centre;
      return aO + eps * Perp(r) - w2 * r;
    }
  };
  auto wheel = [](const QuestionPage& q, double a) {
    Wheel wh;
    for (const auto& [c, r] : q.circles) {
      if (r > 10) wh.centre = c, wh.R = r;
    }
    bool onGround = false;
    for (const auto& [from, to] : q.lines) {
      onGround = onGround || (from.y == to.y && std::abs(wh.centre.y - wh.R - from.y) < 0.05);
    }
    EXPECT_TRUE(onGround) << "the wheel stands on no ground line";
    wh.aO = a * VectorFrom(q, wh.centre);
    wh.eps = -wh.aO.x / wh.R;
    return wh;
  };

  // Items 28 and 29: the circle on its post, turning about O at the drawn
  // ω; M runs round it at a steady relative speed x, counter-clockwise
  // positive. M's acceleration at P on the rim: the carrier's -ω²(P - O),
  // the relative -x²/R²·(P - centre) and Coriolis 2ω×v_rel.
  struct Ring {
    V O, centre;
    double R = 0, omega = 0;
    V At(V p, double x) const {
      const V rel = (x / R) * Perp(p - centre);
      return -omega * omega * (p - O) - (x * x / (R * R)) * (p - centre) + 2 * omega * Perp(rel);
    }
    // The rim point a letter names: the end of a drawn diameter (a stroke
    // on a line through the centre) nearest it.
    V Rim(const QuestionPage& q, const std::string& name) const {
      const V letter = q.letters.at(name);
      V best{1e9, 1e9};
      for (const auto& [from, to] : q.paths) {
        if (Len(to - from) < 1e-9 || std::abs(Cross(Unit(to - from), centre - from)) > 0.05)
          continue;
        for (const double k : {R, -R}) {
          const V end = centre + k * Unit(to - from);
          if (Len(end - letter) < Len(best - letter)) best = end;
        }
      }
      return best;
    }
  };
  auto ring = [](const QuestionPage& q, double omega) {
    Ring r;
    r.O = Named(q, "O");
    EXPECT_EQ(q.circles.size(), 1u);
    for (const auto& [c, rad] : q.circles) r.centre = c, r.R = rad;
    const int sense = ArcSense(statics_test::ReadStrokes(q.main), r.O, 10);
    EXPECT_NE(sense, 0) << "no ω drawn about O";
    r.omega = sense * omega;
    return r;
  };
  // The x of [-span, span] where |g| is least, each local least of a fine
  // scan refined: those where g is 0 (to tol).
  auto zeros = [](const std::function<double(double)>& g, double span, double tol) {
    std::vector<double> found;
    const int n = 4000;
    auto at = [&](int i) { return std::abs(g(-span + 2 * span * i / n)); };
    for (int i = 1; i < n; ++i) {
      if (at(i) > at(i - 1) || at(i) > at(i + 1)) continue;
      double lo = -span + 2 * span * (i - 1) / n, hi = -span + 2 * span * (i + 1) / n;
      for (int k = 0; k < 200; ++k) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        (std::abs(g(m1)) < std::abs(g(m2)) ? hi : lo) = std::abs(g(m1)) < std::abs(g(m2)) ? m2 : m1;
      }
      if (std::abs(g(lo)) < tol) found.push_back(lo);
    }
    return found;
  };

  // Items 25 and 26: the length of the level dimension line under a
  // letter (D, d): the line from end tick to end tick.
  auto dimension = [](const QuestionPage& q, const std::string& name) {
    const V at = q.letters.at(name);
    double best = 1e9, length = 0;
    for (const auto& [from, to] : q.paths) {
      if (from.y != to.y || Len(to - from) < 5) continue;
      const double gap = Len(0.5 * (from + to) - at);
      if (gap < best) best = gap, length = Len(to - from);
    }
    EXPECT_LT(best, 6) << "no dimension line by " << name;
    return length;
  };
  // A roll wound at tape speed u(r) from radius r0 for time t, tape h
  // thick: its radius, in small steps (dr/dt = h·u/(2πr)).
  auto wound = [](double r0, double h, double t, const std::function<double(double)>& u) {
    const int n = 20000;
    double r = r0;
    for (int i = 0; i < n; ++i) {
      const double dt = t / n, k1 = h * u(r) / (2 * std::numbers::pi * r);
      const double mid = r + 0.5 * dt * k1;
      r += dt * h * u(mid) / (2 * std::numbers::pi * mid);
    }
    return r;
  };

  const double w = 1.7, v = 2.3, a = 3.1, eps = 0.9;
  const Case cases[] = {
      {1, "$  \\omega=v\\sin\\beta/(l\\cos(\\alpha-\\beta))$",
       [&](const QuestionPage& q) {
         // The rod AB between the sliders' rings; each slider runs along
         // the guide line nearest it.
         const V A = Named(q, "A"), B = Named(q, "B");
         auto guide = [&](V p) {
           V best{0, 0};
           double gap = 1e9;
           for (const auto& [from, to] : q.lines) {
             const V u = Unit(to - from);
             if (std::abs(Cross(u, Unit(B - A))) < 1e-3) continue;  // the rod
             const double d = std::abs(Cross(u, p - from));
             if (d < gap) gap = d, best = u;
           }
           return best;
         };
         const V gA = guide(A), gB = guide(B), arm = Perp(B - A);
         // v_B = v gA + ω·arm along gB.
         const double omega = -v * Cross(gA, gB) / Cross(arm, gB);
         const double alpha = std::atan2(B.y - A.y, B.x - A.x), beta = std::atan2(gB.y, gB.x);
         EXPECT_NEAR(Len(gA - V{1, 0}), 0, 1e-9) << "A's guide level";
         return KeyAndModel{v * std::sin(beta) / (Len(B - A) * std::cos(alpha - beta)),
                            std::abs(omega)};
       }},
      {2, "$ v_A=\\omega l\\cos\\beta/\\sin(\\alpha-\\beta)$",
       [&](const QuestionPage& q) {
         // The instant centre off both drawn velocities.
         const V A = Named(q, "A"), B = Named(q, "B");
         const V vA = VectorFrom(q, A), vB = VectorFrom(q, B), ab = Unit(B - A);
         const V P = Meet(A, Perp(vA), B, Perp(vB));
         const double alpha = AngleFrom(ab, vA), beta = AngleFrom(ab, vB);
         return KeyAndModel{std::abs(w * Len(B - A) * std::cos(beta) / std::sin(alpha - beta)),
                            w * Len(A - P)};
       }},
      {3, "$\\omega=v_c/\\sqrt{(AB^2/(2BC))^2+(AB/2)^2}$",
       [&](const QuestionPage& q) {
         // v_A = v_B: the instant centre on AB's bisector, and across v_C.
         const V A = Named(q, "A"), B = Named(q, "B"), C = Named(q, "C");
         const V P = Meet(0.5 * (A + B), Perp(B - A), C, Perp(VectorFrom(q, C)));
         const double ab = Len(B - A), bc = Len(C - B);
         return KeyAndModel{v / std::sqrt(std::pow(ab * ab / (2 * bc), 2) + std::pow(ab / 2, 2)),
                            v / Len(C - P)};
       }},
      {4, "$ v=0.5\\omega\\sqrt{AC^2-BC^2}$",
       [&](const QuestionPage& q) {
         const V A = Named(q, "A"), B = Named(q, "B"), C = Named(q, "C");
         const V P = Meet(0.5 * (A + B), Perp(B - A), C, Perp(VectorFrom(q, C)));
         return KeyAndModel{0.5 * w * std::sqrt(std::pow(Len(C - A), 2) - std::pow(Len(C - B), 2)),
                            w * Len(C - P)};
       }},
      {5, "$ v_B=0.5vL/\\sqrt{l^2-(L-h)^2}$",
       [&](const QuestionPage& q) {
         // OA turns about O at ω, C slides up it at v, B along its guide;
         // AB and BC keep their lengths.
         const V O = Named(q, "O"), A = Named(q, "A"), B = Named(q, "B"), C = Named(q, "C");
         V guide{0, 0}, hFrom{0, 0}, hTo{0, 0};
         for (const auto& [from, to] : q.lines) {
           if (std::abs(Cross(Unit(to - from), B - from)) < 6) guide = Unit(to - from);
         }
         for (const auto& [from, to] : q.paths) {
           if (std::abs(from.x - to.x) < 1e-9 && Len(to - from) > 20 && from.x > B.x)
             hFrom = from, hTo = to;
         }
         EXPECT_GT(Len(guide), 0) << "no guide under B";
         EXPECT_NEAR(Len(B - A), Len(B - C), 0.05) << "AB = BC";
         EXPECT_NEAR(Unit(A - O).x, 0, 1e-9) << "OA upright";
         EXPECT_NEAR(hFrom.y, O.y, 0.05) << "h from O's level";
         EXPECT_NEAR(hTo.y, B.y, 0.05) << "h to B's level";
         // Unknowns ω and s (v_B = s·guide): (v_B - v_A)·(B - A) = 0,
         // (v_B - v_C)·(B - C) = 0.
         const V pa = Perp(A - O), pc = Perp(C - O), vc = v * Unit(A - O);
         const double a11 = -Dot(pa, B - A), a12 = Dot(guide, B - A), b1 = 0;
         const double a21 = -Dot(pc, B - C), a22 = Dot(guide, B - C), b2 = Dot(vc, B - C);
         const double s = (a11 * b2 - a21 * b1) / (a11 * a22 - a21 * a12);
         const double L = Len(A - O), h = Len(hTo - hFrom), l = Len(B - A);
         return KeyAndModel{0.5 * v * L / std::sqrt(l * l - (L - h) * (L - h)), std::abs(s)};
       }},
      {6, "$v_c=v\\sqrt{7}/4$",
       [&](const QuestionPage& q) {
         return KeyAndModel{v * std::sqrt(7.0) / 4, middleSpeed(q, "B", v / 2, v)};
       }},
      {7, "$v_c=v\\sqrt{7}/2$",
       [&](const QuestionPage& q) {
         return KeyAndModel{v * std::sqrt(7.0) / 2, middleSpeed(q, "A", 2 * v, v)};
       }},
      {8, "$\\varepsilon=2a\\cdot BD/(BC^2+BD^2)$, по часовой стрелке",
       [&](const QuestionPage& q) {
         // Equal accelerations at B, C, D: the pole is as far from each,
         // the middle of the hypotenuse CD of the right angle at B. The
         // drawn a_D turns the triangle clockwise, as the key says.
         const V B = Named(q, "B"), C = Named(q, "C"), D = Named(q, "D");
         EXPECT_NEAR(Dot(C - B, D - B), 0, 1e-6) << "the right angle at B";
         const double e = epsilonAboutPole(0.5 * (C + D), D, VectorFrom(q, D), a).first;
         return KeyAndModel{-2 * a * Len(D - B) / (Dot(C - B, C - B) + Dot(D - B, D - B)), e};
       }},
      {9, "$\\varepsilon=\\sqrt{3}\\omega^2$",
       [&](const QuestionPage& q) {
         // The pole at D; a_C = 2a_B asks CD = 2BD of the drawing.
         const V B = Named(q, "B"), C = Named(q, "C"), D = Named(q, "D");
         EXPECT_NEAR(Len(C - D) / Len(B - D), 2, 0.12 * 2) << "a_C = 2a_B against the drawn CD/BD";
         const auto [e, w2] = epsilonAboutPole(D, C, VectorFrom(q, C), 1);
         return KeyAndModel{std::sqrt(3.0) * w * w, e / w2 * w * w};
       }},
      {11, "$v=\\sqrt{\\sqrt{3}aR}$",
       [&](const QuestionPage& q) {
         // The rim point whose acceleration is drawn level: ω² from that.
         const Wheel wh = wheel(q, a);
         V P{0, 0};
         for (const V& m : q.marks) {
           if (std::abs(Len(m - wh.centre) - wh.R) < 0.05) P = m;
         }
         const V along = VectorFrom(q, P);
         // Cross(a(P, w2), along) = 0, linear in w2.
         const double c0 = Cross(wh.At(P, 0), along), c1 = Cross(wh.At(P, 1), along) - c0;
         const double w2 = -c0 / c1;
         EXPECT_NEAR(Len(wh.At(P, w2)), 3 * a, 0.01 * a) << "the rim point's acceleration is 3a";
         EXPECT_GT(Dot(wh.At(P, w2), along), 0) << "drawn against its sense";
         return KeyAndModel{std::sqrt(std::sqrt(3.0) * a * wh.R), std::sqrt(w2) * wh.R};
       }},
      {12, "$v=\\sqrt{aR}$",
       [&](const QuestionPage& q) {
         const Wheel wh = wheel(q, a);
         const V B = Named(q, "B"), D = Named(q, "D");
         // |a_B|² - |a_D|², a quadratic in w2: its non-negative root.
         auto f = [&](double w2) {
           return Dot(wh.At(B, w2), wh.At(B, w2)) - Dot(wh.At(D, w2), wh.At(D, w2));
         };
         const double f0 = f(0), f1 = f(1), f2 = f(2);
         const double qa = (f2 - 2 * f1 + f0) / 2, qb = f1 - f0 - qa;
         const double w2 = std::abs(qa) < 1e-9 * std::abs(qb)
                               ? -f0 / qb
                               : (-qb + std::sqrt(qb * qb - 4 * qa * f0)) / (2 * qa);
         EXPECT_GE(w2, 0);
         return KeyAndModel{std::sqrt(a * wh.R), std::sqrt(w2) * wh.R};
       }},
      {13, "$a_c=\\omega^2l(1+l/r)$",
       [&](const QuestionPage& q) {
         // The wheel about B rolls on the fixed one about O: at rest where
         // they touch; OB turns steadily, so the wheel does too.
         const V O = Named(q, "O"), B = Named(q, "B"), C = Named(q, "C");
         double R0 = 0, r = 0;
         for (const auto& [c, rad] : q.circles) (Len(c - O) < 0.05 ? R0 : r) = rad;
         EXPECT_NEAR(Len(B - O), R0 + r, 0.05) << "the wheels touch";
         EXPECT_NEAR(Len(C - B), r, 0.05) << "C on the rim";
         const V K = O + (R0 / Len(B - O)) * (B - O);
         const V vB = w * Perp(B - O);
         const double Omega = -Dot(vB, Perp(K - B)) / Dot(Perp(K - B), Perp(K - B));
         const V aC = -w * w * (B - O) - Omega * Omega * (C - B);
         const double l = Len(B - O);
         return KeyAndModel{w * w * l * (1 + l / r), Len(aC)};
       }},
      {14, "$\\omega=\\sqrt{\\varepsilon(\\sqrt{3}-1)}$",
       [&](const QuestionPage& q) {
         // a_C = a_B + ε×BC - ω²BC with |a_C| = 2|a_B|, both as drawn.
         const V B = Named(q, "B"), C = Named(q, "C");
         const V b = VectorFrom(q, B), c = VectorFrom(q, C), e = Unit(C - B), n = Perp(e);
         const double l = Len(C - B);
         double aB = eps * l / (2 * Dot(c, n) - Dot(b, n));
         const double sign = aB > 0 ? 1 : -1;
         aB *= sign;  // ε's sense is the one a positive |a_B| takes
         const double w2 = -aB * (2 * Dot(c, e) - Dot(b, e)) / l;
         EXPECT_GE(w2, 0);
         EXPECT_NEAR(std::acos(Dot(c, Unit(B - C))), std::numbers::pi / 6,
                     3 * std::numbers::pi / 180)
             << "the 30° mark";
         return KeyAndModel{std::sqrt(eps * (std::sqrt(3.0) - 1)), std::sqrt(w2)};
       }},
      {15, "$\\varepsilon=\\sqrt{(a_c^2+a_B^2-2a_ca_B\\cos\\beta)/l^2-\\omega^4}$ ",
       [&](const QuestionPage& q) {
         // The rollers' axes run along their guides, both accelerations to
         // the right as the statement says. The rod BC turning at ω and ε_z
         // fixes both axes' accelerations: a_C·g_C - a_B·g_B = ε×BC - ω²BC.
         EXPECT_NE(q.statement.find("направлены вдоль направляющих вправо"), std::string::npos)
             << "the senses of a_B and a_C";
         const V B = Named(q, "B"), C = Named(q, "C"), r = C - B;
         auto guide = [&](V p) {
           V best{0, 0};
           double gap = 1e9;
           for (const auto& [from, to] : q.lines) {
             const V u = Unit(to - from);
             if (std::abs(Cross(u, Unit(r))) < 1e-3) continue;  // the rod
             const double d = std::abs(Cross(u, p - from));
             if (d < gap) gap = d, best = u.x < 0 ? -1 * u : u;
           }
           return best;
         };
         const V gB = guide(B), gC = guide(C);
         const double beta = std::acos(Dot(gB, gC));
         int checked = 0;
         double key = 0, model = 0;
         for (const auto& [omega, e] : {std::pair{w, 2.0}, std::pair{0.3, eps}}) {
           for (const double ez : {e, -e}) {
             const V rhs = ez * Perp(r) - omega * omega * r;
             // aC·gC - aB·gB = rhs.
             const double det = Cross(gC, -1 * gB);
             const double aC = Cross(rhs, -1 * gB) / det, aB = Cross(gC, rhs) / det;
             if (aB <= 0 || aC <= 0) continue;  // not the stated senses
             ++checked;
             key = std::sqrt((aC * aC + aB * aB - 2 * aC * aB * std::cos(beta)) / Dot(r, r) -
                             std::pow(omega, 4));
             model = std::abs(ez);
             EXPECT_NEAR(key, model, 1e-6 * model) << "ω " << omega << ", ε " << ez;
           }
         }
         EXPECT_GT(checked, 0);
         return KeyAndModel{key, model};
       }},
      {25, "$\\omega_1=\\omega d/\\sqrt{(D^2+d^2)/2}$",
       [&](const QuestionPage& q) {
         // Playback at a steady tape speed v: the take-up reel turns fastest
         // empty; half the time later it holds half the tape.
         const double D = dimension(q, "D"), d = dimension(q, "d"), h = 0.01;
         const double T = std::numbers::pi * (D * D - d * d) / 4 / (h * v);  // all the tape
         const double half = wound(d / 2, h, T / 2, [&](double) { return v; });
         EXPECT_NEAR(wound(d / 2, h, T, [&](double) { return v; }), D / 2, 1e-6 * D)
             << "the full roll";
         const double omega = v / (d / 2);
         return KeyAndModel{omega * d / std::sqrt((D * D + d * d) / 2), v / half};
       }},
      {26, "$\\omega=4(t_1/t_2)v/(D+d)$",
       [&](const QuestionPage& q) {
         // The tape played at v for t1 fills the roll from d to D; rewound
         // at a steady ω it must fill it again in t2: ω by bisection.
         const double D = dimension(q, "D"), d = dimension(q, "d"), t1 = 3, t2 = 0.4;
         const double h = std::numbers::pi * (D * D - d * d) / 4 / (v * t1);
         double lo = 0, hi = 100;
         for (int i = 0; i < 60; ++i) {
           const double mid = (lo + hi) / 2;
           (wound(d / 2, h, t2, [&](double r) { return mid * r; }) < D / 2 ? lo : hi) = mid;
         }
         return KeyAndModel{4 * (t1 / t2) * v / (D + d), lo};
       }},
      {28, "$v=\\omega R$",
       [&](const QuestionPage& q) {
         // M at its drawn place, running along the drawn v̄; |a| = 2ω²R.
         const Ring r = ring(q, w);
         EXPECT_NEAR(Len(r.centre - r.O) - r.R, r.R, 0.12 * r.R) << "the post OA is R long";
         const V M = Named(q, "M"), along = VectorFrom(q, M);
         EXPECT_NEAR(Dot(along, Unit(M - r.centre)), 0, 1e-3) << "v̄ along the circle";
         const double sense = Cross(M - r.centre, along) > 0 ? 1 : -1;
         const std::vector<double> x =
             zeros([&](double u) { return Len(r.At(M, sense * u)) - 2 * w * w * r.R; }, 4 * w * r.R,
                   1e-9);
         EXPECT_EQ(x.size(), 1u) << "the relative speeds that give |a| = 2ω²R";
         return KeyAndModel{w * r.R, x.empty() ? 0 : x[0]};
       }},
      {29, "$v=\\omega R$",
       [&](const QuestionPage& q) {
         // |a| alike at both ends of the diameter AB: every such x.
         const Ring r = ring(q, w);
         const V A = r.Rim(q, "A"), B = r.Rim(q, "B");
         EXPECT_NEAR(Dot(Unit(A - r.centre), Unit(B - r.centre)), -1, 1e-3) << "AB a diameter";
         const std::vector<double> x =
             zeros([&](double u) { return Len(r.At(A, u)) - Len(r.At(B, u)); }, 4 * w * r.R, 1e-9);
         EXPECT_EQ(x.size(), 1u) << "the relative speeds that make them alike";
         if (x.empty()) return KeyAndModel{w * r.R, 0};
         // M drawn running the way that x does.
         const V M = Named(q, "M");
         EXPECT_GT(Cross(M - r.centre, VectorFrom(q, M)) * x[0], 0) << "v̄ drawn against the sense";
         return KeyAndModel{w * r.R, std::abs(x[0])};
       }},
      {30, "$v=\\omega b, \\ a=\\omega^2b^2/\\sqrt{l^2-b^2}$",
       [&](const QuestionPage& q) {
         // OABC moved by OA's angle: B on its circles about A and C, D on
         // OA at DB = l; D's speed and acceleration along OA as it turns
         // steadily.
         const V O = Named(q, "O"), A = Named(q, "A"), B = Named(q, "B"), C = Named(q, "C");
         const V D = Named(q, "D");
         const double b = Len(A - O), l = Len(B - D);
         EXPECT_NEAR(Len(B - A), b, 0.05);
         EXPECT_NEAR(Len(C - B), b, 0.05);
         EXPECT_NEAR(Cross(Unit(A - O), D - O), 0, 0.05) << "D on OA";
         auto along = [&](double t) {
           const V a1 = O + Turned(A - O, w * t);
           const V d = a1 - C;
           const double dd = Len(d), x = dd / 2, y = std::sqrt(b * b - x * x);
           const V u = Unit(d), n = Perp(u);
           const V b1 = C + x * u + y * n, b2 = C + x * u - y * n;
           const V bt = Len(b1 - B) < Len(b2 - B) ? b1 : b2;
           // s along OA with |O + s·û - B| = l, on D's side.
           const V ua = Unit(a1 - O), ob = bt - O;
           const double m = Dot(ob, ua), k = std::sqrt(l * l - (Dot(ob, ob) - m * m));
           const double s1 = m + k, s2 = m - k;
           return std::abs(s1 - Len(D - O)) < std::abs(s2 - Len(D - O)) ? s1 : s2;
         };
         const auto [s1, s2] = NumericDerivatives(along, 0.0, 1e-4);
         return KeyAndModel{w * b, std::abs(s1), w * w * b * b / std::sqrt(l * l - b * b),
                            std::abs(s2)};
       }},
  };
  KinHead(16);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "item " << c.item);
    const QuestionPage q = ReadQuestionPage(c.item);
    ASSERT_NE(q.ans.find(c.key), std::string::npos) << q.ans;
    const KeyAndModel k = c.read(q);
    EXPECT_NEAR(k.key, k.model, 1e-3 * std::abs(k.model)) << q.main;
    if (!std::isnan(k.key2)) {
      EXPECT_NEAR(k.key2, k.model2, 1e-3 * std::abs(k.model2)) << q.main;
    }
  }
}

}  // namespace

// Problem 13 of the "Кинематика" tab, the sleeve mechanism (1). Every
// geometry is rebuilt from its lengths and turned by the crank; the sleeve's
// relative speed and acceleration and the rod's ω and ε are checked against
// finite differences of that motion.
#include "problems/kinematics/sleeve_mechanism.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "shell/error.h"
#include "shell/state.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

constexpr int O = kSleeveO, A = kSleeveA, B = kSleeveB, C = kSleeveC, D = kSleeveD, E = kSleeveE;
constexpr int kSleeve = 7;  // the sleeve itself in arrangement 1
constexpr int kScalar = 8;  // x: the relative coordinate of the sleeve

class SleeveTest : public StateTest {};

struct Reference {
  double vr, omegaRod, ar, epsRod;
};

// The mechanism turned by the crank through s from the built position, and
// the sleeve's relative coordinate:
// - arrangement 1: the sleeve stays on the circle of the rod's length about
//   E; its coordinate runs along the carrier from the second point to the first;
// - arrangement 2: minus the distance of D from E along the rod;
// - arrangement 3: minus the length of the rod from D to the fixed sleeve.
// The signs are those of the relation the problem solves (relative speeds
// along its u).
MechanismPositions SleevePositions(const SleeveSetup& s) {
  std::vector<Vec2> start(9);
  for (int i = O; i <= E; ++i) start[i] = PositionOf(i);
  const double rod = Norm(start[E] - start[D]);
  return [=](double phi) {
    std::vector<Vec2> p = start;
    p[A] = Rotated(start[A], start[O], phi);
    if (s.scheme <= 5) {
      p[B] = CircleCircle(p[A], s.ab, p[C], s.bc, start[B]);
    } else {
      const Vec2 dir = s.guideCode == 1 ? Vec2{1, 0} : Vec2{0, 1};
      p[B] = CircleLine(p[A], s.ab, start[B], dir, start[B]);
    }
    p[D] = 0.5 * (p[s.carrierA] + p[s.carrierB]);
    if (s.pivot == 'A') p[E] = p[A];
    if (s.pivot == 'B') p[E] = p[B];
    const Vec2 from = p[s.carrierB], to = p[s.carrierA];
    switch (s.arrangement) {
      case 1: {
        const Vec2 u = (1 / Norm(to - from)) * (to - from);
        p[kSleeve] = CircleLine(p[E], rod, from, u, start[D]);
        p[kScalar] = {Dot(p[kSleeve] - from, u), 0};
        break;
      }
      default:
        p[kScalar] = {-Norm(p[E] - p[D]), 0};
        break;
    }
    return p;
  };
}

Reference FiniteDifferenceReference(const SleeveSetup& s, double h) {
  const FiniteDifferenceMotion fd(SleevePositions(s), s.omega, 0, h);
  const int rodEnd = s.arrangement == 1 ? kSleeve : D;
  return {fd.velocity[kScalar].x, fd.Omega(rodEnd, E), fd.acceleration[kScalar].x,
          fd.Epsilon(rodEnd, E)};
}

void ExpectMatches(const SleeveMotion& m, const Reference& r) {
  const double v = 1 + std::abs(r.vr) + std::abs(r.omegaRod);
  const double a = 1 + std::abs(r.ar) + std::abs(r.epsRod);
  EXPECT_NEAR(m.vr, r.vr, 1e-5 * v);
  EXPECT_NEAR(m.omegaRod, r.omegaRod, 1e-5 * v);
  EXPECT_NEAR(m.ar, r.ar, 1e-4 * a);
  EXPECT_NEAR(m.epsRod, r.epsRod, 1e-4 * a);
}

// Calls f(P1, ..., P5) for every geometry: schemes, arrangements, carriers
// and the two small lengths (P6 only scales the motion).
template <class F>
void ForEachGeometry(F f) {
  for (int p1 = 1; p1 <= 8; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5) f(p1, p2, p3, p4, p5);
}

// All 1,728 geometries (P6 only scales the motion; P6 = 3 here): the
// mechanism closes, the sleeve's system is regular (its smallest |det| over
// |E − D| is reported), and the solution equals the finite differences.
TEST_F(SleeveTest, EveryGeometryAgainstFiniteDifferences) {
  double smallest = 1;
  std::string where;
  ForEachGeometry([&](int p1, int p2, int p3, int p4, int p5) {
            const std::string name = "P1..P5 " + std::to_string(p1) + std::to_string(p2) +
                                     std::to_string(p3) + std::to_string(p4) + std::to_string(p5);
            SCOPED_TRACE(name);
            SleeveSetup s = MakeSleeveSetup(p1, p2, p3, p4, p5, 3);
            BuildSleevePoints(s, p3, p4, p5);
            EXPECT_NEAR(Norm(PositionOf(A) - PositionOf(B)), s.ab, 1e-9);
            if (p1 <= 5) {
              EXPECT_NEAR(Norm(PositionOf(C) - PositionOf(B)), s.bc, 1e-9);
            }
            SleeveMotion m;
            ASSERT_NO_THROW(m = SolveSleeveMotion(s));
            ExpectRigidPair(O, A);
            ExpectRigidPair(A, B);
            if (p1 <= 5) ExpectRigidPair(B, C);
            if (m.det < smallest) smallest = m.det, where = name;
            // A few geometries lie within 1e-4 rad of the crank from a locked
            // position (the rod almost square to the guide): there only a
            // finer step keeps the rebuilt sleeve on its guide.
            ExpectMatches(m, FiniteDifferenceReference(s, m.det < 0.05 ? 1e-6 : 1e-4));
  });
  RecordProperty("smallest_det_over_ED", std::to_string(smallest) + " at " + where);
  std::printf("smallest |det|/|E-D| %.4f at %s\n", smallest, where.c_str());
  EXPECT_GT(smallest, 1e-6);
}

// The sense of v_r that each variant prints: the sleeve closes on the named
// point along its guide at the rate the key gives, in every geometry. The
// gap is taken from the rebuilt mechanism, not from the solver's u. Only a
// sleeve that does not slide at all is refused to a new set.
TEST_F(SleeveTest, PrintedSenseOfTheRelativeSpeed) {
  KinHead(13);
  const std::regex sense(R"(\$v_r>0\$, если муфта движется относительно стержня к \$([OABCDE])\$)");
  ForEachGeometry([&](int p1, int p2, int p3, int p4, int p5) {
            SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << p5);
            DrawRejected = false;
            const KinWritten w = KinVariant(13, {p1, p2, p3, p4, p5, 3, 1});
            std::smatch named;
            ASSERT_TRUE(std::regex_search(w.main, named, sense)) << w.main;
            const int target = static_cast<int>(std::string("?OABCDE").find(named.str(1)));
            SleeveSetup s = MakeSleeveSetup(p1, p2, p3, p4, p5, 3);
            BuildSleevePoints(s, p3, p4, p5);
            const MechanismPositions at = SleevePositions(s);
            const int sleeve = s.arrangement == 1 ? kSleeve : s.arrangement == 2 ? D : E;
            const double h = 1e-6;
            const auto gap = [&](double phi) {
              const std::vector<Vec2> p = at(phi);
              return Norm(p[sleeve] - p[target]);
            };
            const double closing = -(gap(h) - gap(-h)) / (2 * h) * s.omega;
            const double vr = RowNumbers(w.ans).at(4);
            EXPECT_NEAR(vr, closing, 1e-3 * (1 + std::abs(vr)));
            // A sleeve that cannot slide leaves nothing to find: a new set
            // draws such a variant again.
            EXPECT_EQ(DrawRejected, std::abs(closing) < 1e-3);
  });
}

// Reference values of the finite differences (P6 = 3), two geometries of
// each arrangement: the rod hinged on B, on A (moving with the crank's end)
// and on fixed hinges.
TEST_F(SleeveTest, ReferenceValuesPerArrangement) {
  const struct {
    int p[5];
    double vr, omegaRod, ar, epsRod;
  } cases[] = {
      {{1, 1, 1, 1, 1}, 35.4578, -0.23616, 360.000, 7.81905},     // 1, E on B
      {{6, 2, 3, 2, 2}, -50.8701, 2.86266, -1408.782, -0.98406},  // 1, slider, E on B
      {{2, 3, 2, 2, 2}, -13.9210, -1.35600, -208.708, 2.23021},   // 2, E fixed
      {{4, 4, 2, 3, 1}, 0.0000, 1.47835, 0.000, 1.94220},         // 2, E on A: no sliding
      {{3, 5, 3, 1, 2}, -48.4509, -0.46968, -183.268, 3.72346},   // 3
      {{7, 6, 4, 2, 3}, -58.4884, 1.75106, -79.804, -34.42400},   // 3, slider
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "P1..P5 " << c.p[0] << c.p[1] << c.p[2] << c.p[3] << c.p[4]);
    SleeveSetup s = MakeSleeveSetup(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], 3);
    BuildSleevePoints(s, c.p[2], c.p[3], c.p[4]);
    const SleeveMotion m = SolveSleeveMotion(s);
    EXPECT_NEAR(m.vr, c.vr, 1e-4);
    EXPECT_NEAR(m.omegaRod, c.omegaRod, 1e-5);
    EXPECT_NEAR(m.ar, c.ar, 1e-3);
    EXPECT_NEAR(m.epsRod, c.epsRod, 1e-5);
  }
}

TEST_F(SleeveTest, DataTextAndRows) {
  KinHead(13);
  // Scheme 7 (a slider), P2 = 2: α = 60°, arrangement 1 on the carrier AB,
  // no BC; v_A = OA·ω whole, a_A = OA·ω² in m/s²; ω_e and ε_e are AB's, the
  // guide's.
  KinWritten w = KinVariant(13, {7, 2, 2, 1, 1, 3, 1});
  EXPECT_NE(w.main.find("$\\alpha=60^\\circ$, $OA=30$,\\\\\n$AB=53$,\n$AD=AB/2$,\\\\ $v_r>0$, если муфта "
                       "движется относительно стержня к $A$.}"),
            std::string::npos)
      << w.main;
  EXPECT_EQ(w.main.find("$BC="), std::string::npos);
  EXPECT_EQ(w.ans, " 1&   90&  52.6337&  69.0563&   82.5879& -31.195&   0.000");
  EXPECT_EQ(w.ans2,
            " 1&    0.974&   --    &    0.974&   -4.528&   --    &     -4.528& 2.700&     "
            "2.088&     2.079&$      0.500$ ");
  // Scheme 1, P2 = 1: α = 45°, the sleeve on OA, the rod hinged on B; the
  // guide OA turns steadily, ε_e = 0.
  w = KinVariant(13, {1, 1, 1, 1, 1, 3, 1});
  EXPECT_NE(w.main.find("$\\alpha=45^\\circ$, $OA=30$,\\\\\n$AB=37$,\n $BC=27$,\n$OD=OA/2$,\\\\ "
                       "$v_r>0$, если муфта движется относительно стержня к $O$.}"),
            std::string::npos);
  EXPECT_EQ(w.ans, " 1&   90&  53.2240&  45.0000&   35.4578&  57.772&  26.908");
  EXPECT_EQ(w.ans2,
            " 1&   -1.861&    1.971&    3.000&    2.135&   12.574&      0.000& 2.700&     "
            "3.553&     1.350&$      3.600$ ");
}

// The slider B's label stands beside B (within a label's width of its
// block) in every scheme with a slider and every arrangement.
TEST_F(SleeveTest, SliderLabelBesideB) {
  KinHead(13);
  for (int scheme = 6; scheme <= 8; ++scheme) {
    for (int p3 = 1; p3 <= 4; ++p3) {
      SCOPED_TRACE(::testing::Message() << "scheme " << scheme << " P3 " << p3);
      const std::string main = KinVariant(13, {scheme, 1, p3, 1, 1, 3, 1}).main;
      const std::size_t at = main.find("{$B$}}");
      ASSERT_NE(at, std::string::npos) << main;
      const std::size_t put = main.rfind("\\put(", at);
      const double x = std::strtod(main.c_str() + put + 5, nullptr);
      // The solution leaves the points in centimetres: DimScale gives the picture's.
      EXPECT_LT(std::abs(x - PointX[kSleeveB] * DimScale), 15) << main.substr(put, at - put);
    }
  }
}

// Runs fault over every drawing (P1..P5; P6 and P7 change lengths only, and
// take each pair of `lengths`) and fails with the first 10 of its messages:
// fault says what is wrong with a variant's text, or nothing.
template <typename F>
void ExpectEveryDrawing(std::initializer_list<std::pair<int, int>> lengths, F fault) {
  KinHead(13);
  int faults = 0;
  for (int p1 = 1; p1 <= 8; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5)
            for (auto [p6, p7] : lengths) {
              const std::string what = fault(KinVariant(13, {p1, p2, p3, p4, p5, p6, p7}).main);
              if (!what.empty() && ++faults <= 10) {
                ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p7 << ": "
                              << what;
              }
            }
  EXPECT_EQ(faults, 0);
}

// Every drawing: no two labels overprint, the letters and the angle's text
// at O among them. In scheme 2 D's letter, set beyond the guide's end,
// stood on the angle's text.
TEST_F(SleeveTest, LabelsNeverOverprint) { ExpectEveryDrawing({{1, 1}}, OverprintingLabels); }

// Every drawing, with the lengths that crowded A's end on E's sleeve: no two
// texts read as one word. E's letter by the sleeve and A's beyond OA stood
// on one line a letter's width apart («A E»).
TEST_F(SleeveTest, TextsReadApart) {
  ExpectEveryDrawing({{26, 13}, {3, 20}, {21, 25}, {16, 2}, {7, 11}}, [](const std::string& main) {
    const std::vector<PictureLabel> labels = PictureLabels(main);
    for (const PictureLabel& a : labels) {
      for (const PictureLabel& b : labels) {
        if (&a != &b && ReadAsOneWord(a, b)) return a.text + " " + b.text;
      }
    }
    return std::string();
  });
}

// Every drawing, with short and long lengths: no letter reaches over the
// picture's top, where the heading or, on a ticket, the statement stands.
// B beyond a vertical bar CB stood on the statement's last line.
TEST_F(SleeveTest, LettersUnderThePicturesTop) {
  ExpectEveryDrawing({{1, 1}, {25, 19}, {33, 33}, {16, 32}}, [](const std::string& main) {
    if (main.find("\\begin{picture}(") == std::string::npos) return std::string("no picture");
    const double top = statics_test::FirstPictureFrame(main).y1;
    for (const PictureLabel& l : PictureLabels(main)) {
      // A capital's height at \scriptsize, in points (the unit); a point
      // over the top still clears the line above.
      if (l.y + 5.5 > top + 1) return l.text + " at " + std::to_string(l.y);
    }
    return std::string();
  });
}

// Texts clear of the bars and supports around them (no stroke through a
// glyph; one may pass close by), judged on the picture without the text: B, E and A beside bars and hinges on the mechanism's
// right, where the picture's frame used to end before the mechanism did and
// kept them from moving; a dimension's number between two close supports.
TEST_F(SleeveTest, TextsClearOfBarsAndSupports) {
  struct Case {
    int level;
    KinParams p;
    const char* text;
  };
  const Case cases[] = {
      {5, {6, 4, 3, 1, 2, 16, 32}, "B"}, {1, {5, 5, 2, 1, 3, 1, 29}, "E"},
      {10, {2, 6, 4, 2, 1, 2, 2}, "E"},  {2, {3, 6, 3, 1, 2, 27, 5}, "A"},
      {7, {3, 5, 4, 1, 3, 33, 13}, "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " P1 " << c.p.p1 << ": " << c.text);
    KinHead(13, c.level);
    const std::optional<double> cost = LetterCostOnItsPicture(KinVariant(13, c.p).main, c.text);
    ASSERT_TRUE(cost.has_value());
    EXPECT_LT(*cost, FreePlaceFinder::kThroughGlyph) << "a stroke through the text";
  }
}

TEST_F(SleeveTest, WholeSets) { ExpectEverySetSound(6, {13}); }

}  // namespace

namespace {

// The strokes of the text's groups that open with `open` ("\Blue{"), each
// to its matching brace.
std::vector<statics_test::Stroke> GroupStrokes(const std::string& text, const std::string& open) {
  std::string groups;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    std::size_t end = at + open.size();
    for (int depth = 1; end < text.size() && depth > 0; ++end) {
      depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
    }
    groups += text.substr(at + open.size(), end - at - open.size() - 1);
  }
  return statics_test::ReadStrokes(groups);
}

Vec2 From(const statics_test::Stroke& s) { return {s.from.x, s.from.y}; }
Vec2 To(const statics_test::Stroke& s) { return {s.to.x, s.to.y}; }
Vec2 Unit(Vec2 d) { return (1 / Norm(d)) * d; }
double Angle(Vec2 d) { return std::atan2(d.y, d.x); }

// One variant's keys against the mechanism its page draws and prints. The
// hinges (supports, rings, the slider's block) are named by the letters
// nearest them; the scale is the drawn OA's; the fixed hinges and the
// slider's line stand on whole centimetres (the dimensions' numbers), A at
// the printed OA and α, B at the printed AB (and BC) on its drawn side, D in
// the middle of the printed carrier. The sleeve's block tells where it
// slides (its short sides run along its guide): on the carrier, on the rod
// through D, or fixed at E with the rod through it; the rod's other end is
// the hinge a bar (or the guide) runs to from D. The crank turns the drawn
// mechanism at the printed ω; every cell is a difference quotient of that
// motion, v_r and a_r along the sleeve's way to the printed point.
void ExpectSleeveKeysAsDrawn(const std::string& box, const std::vector<std::string>& row,
                             const std::vector<std::string>& row2) {
  static const std::regex mark(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\CR|\\usebox\{\\[a-z]*hing[a-z]*\}|\\usebox\{\\slblock([hv])l?\})\})");
  std::vector<Vec2> marks;
  Vec2 sliderGuide{0, 0};
  std::vector<bool> fixed;
  // The guide's rings are the rod's hinged end beside D, no hinge of their own.
  const std::string hinges = WithoutGroups(box, "\\Blue{");
  for (std::sregex_iterator it(hinges.begin(), hinges.end(), mark), end; it != end; ++it) {
    const Vec2 p{std::stod((*it)[1]), std::stod((*it)[2])};
    if ((*it)[4].matched) sliderGuide = (*it)[4] == "h" ? Vec2{1, 0} : Vec2{0, 1};
    const bool support = std::string((*it)[3]).find("hing") != std::string::npos;
    bool known = false;
    for (std::size_t k = 0; k < marks.size(); ++k) {
      if (Norm(marks[k] - p) < 1) known = true, fixed[k] = fixed[k] || support;
    }
    if (!known) marks.push_back(p), fixed.push_back(support);
  }
  // The letters but D (whose rod end may carry no ring), each to its own
  // mark, the nearest in all.
  std::vector<char> letters;
  std::vector<Vec2> centres;
  for (const PictureLabel& l : PictureLabels(box)) {
    if (l.text.size() == 3 && l.text[1] >= 'A' && l.text[1] <= 'Z' && l.text[1] != 'D') {
      letters.push_back(l.text[1]), centres.push_back({l.x + 2.5, l.y + 2.5});
    }
  }
  ASSERT_LE(letters.size(), marks.size()) << box;
  const std::vector<int> best = NearestMarks(marks, centres);
  std::map<char, Vec2> drawn;
  std::map<char, bool> still;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    drawn[letters[k]] = marks[best[k]], still[letters[k]] = fixed[best[k]];
  }
  ASSERT_TRUE(drawn.count('O') && drawn.count('A') && drawn.count('B')) << box;
  ASSERT_TRUE(still['O']);
  const bool fourBar = drawn.count('C') > 0;
  if (fourBar) {
    ASSERT_TRUE(still['C']);
  }
  ASSERT_EQ(Norm(sliderGuide) > 0, !fourBar) << "B's slider";

  // The printed data.
  const std::string data = box.substr(box.find("\\end{picture}"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(data, m, std::regex(R"(\\omega_\{OA\}=(\d+))")));
  const double omega = std::stod(m[1]);
  ASSERT_TRUE(std::regex_search(data, m, std::regex(R"(\\alpha=(\d+)\^\\circ\$, \$OA=(\d+))")));
  const double alpha = std::stod(m[1]) * std::numbers::pi / 180, oa = std::stod(m[2]);
  ASSERT_TRUE(std::regex_search(data, m, std::regex(R"(\$AB=(\d+)\$)")));
  const double ab = std::stod(m[1]);
  double bc = 0;
  if (fourBar) {
    ASSERT_TRUE(std::regex_search(data, m, std::regex(R"(\$BC=(\d+)\$)")));
    bc = std::stod(m[1]);
  }
  ASSERT_TRUE(std::regex_search(data, m, std::regex(R"(\$([OABC])D=\1([OABC])/2\$)")));
  const char carrier1 = m.str(1)[0], carrier2 = m.str(2)[0];
  ASSERT_TRUE(std::regex_search(
      data, m,
      std::regex(R"(\$v_r>0\$, если муфта движется относительно стержня к \$([A-E|O])\$)")));
  const char target = m.str(1)[0];

  // Centimetres from O, the fixed points on whole ones.
  const Vec2 o = drawn['O'];
  const double scale = Norm(drawn['A'] - o) / oa;
  const auto cm = [&](Vec2 p) { return (1 / scale) * (p - o); };
  const auto whole = [&](Vec2 p) {
    const Vec2 q = cm(p), r{std::nearbyint(q.x), std::nearbyint(q.y)};
    EXPECT_LT(Norm(q - r), 0.05) << "a fixed hinge off whole centimetres";
    return r;
  };
  const Vec2 a0{oa * std::cos(alpha), oa * std::sin(alpha)};
  EXPECT_LT(Norm(cm(drawn['A']) - a0), 0.05) << "A not at the printed α";
  Vec2 c{0, 0}, lineAt{0, 0};
  if (fourBar) {
    c = whole(drawn['C']);
  } else {
    const Vec2 q = cm(drawn['B']);
    lineAt = sliderGuide.x > 0 ? Vec2{0, std::nearbyint(q.y)} : Vec2{std::nearbyint(q.x), 0};
    EXPECT_LT(std::abs(Cross(sliderGuide, q - lineAt)), 0.05) << "B's line off whole centimetres";
  }
  const auto placeB = [&](Vec2 a, Vec2 near) {
    return fourBar ? CircleCircle(a, ab, c, bc, near)
                   : CircleLine(a, ab, lineAt, sliderGuide, near);
  };
  const Vec2 b0 = placeB(a0, cm(drawn['B']));
  EXPECT_LT(Norm(b0 - cm(drawn['B'])), 0.05) << "B not at the printed lengths";
  const auto at0 = [&](char letter) {
    return letter == 'O' ? Vec2{0, 0} : letter == 'A' ? a0 : letter == 'B' ? b0 : c;
  };
  const Vec2 d0 = 0.5 * (at0(carrier1) + at0(carrier2));

  // The sleeve's block: where it is and the way it slides.
  const std::vector<statics_test::Stroke> block = GroupStrokes(box, "\\OliveGreen{");
  ASSERT_EQ(block.size(), 4u) << box;
  Vec2 sum{0, 0}, way{0, 0};
  for (const statics_test::Stroke& s : block) {
    sum = sum + From(s);
    if (Norm(To(s) - From(s)) < 7) way = Unit(To(s) - From(s));
  }
  const Vec2 sleeve = cm(0.25 * sum);
  const Vec2 carrierWay = Unit(at0(carrier2) - at0(carrier1));
  int arrangement = 0;
  if (Norm(sleeve - d0) < 0.3) {
    arrangement = std::abs(Cross(way, carrierWay)) < 1e-2 ? 1 : 2;
  } else {
    ASSERT_TRUE(drawn.count('E') && still['E']) << "the sleeve neither at D nor at a fixed E";
    ASSERT_LT(Norm(cm(drawn['E']) - sleeve), 0.3);
    arrangement = 3;
  }
  // The rod's other end: a fixed E, or the hinge a stroke runs to from D.
  char pivot = 'E';
  Vec2 e0{0, 0};
  if (drawn.count('E')) {
    e0 = whole(drawn['E']);
  } else {
    const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
    const Vec2 d = o + scale * d0;
    pivot = 0;
    for (char x : {'A', 'B', 'C'}) {
      if (!drawn.count(x) || x == carrier1 || x == carrier2) continue;
      for (const statics_test::Stroke& s : strokes) {
        for (const auto& [near, far] : {std::pair{From(s), To(s)}, std::pair{To(s), From(s)}}) {
          if (Norm(near - drawn[x]) < 2 && Norm(far - d) < 6 &&
              std::abs(Cross(Unit(d - drawn[x]), far - drawn[x])) < 0.3) {
            pivot = x;
          }
        }
      }
    }
    ASSERT_NE(pivot, 0) << "no rod from D";
    e0 = at0(pivot);
  }
  if (arrangement != 1) {
    EXPECT_LT(std::abs(Cross(way, Unit(d0 - e0))), 1e-2) << "the sleeve off the rod's line";
  }
  // Each printed dimension spans two of the fixed hinges and B's line, as
  // read above.
  std::vector<double> xs{0}, ys{0};
  if (fourBar) xs.push_back(c.x), ys.push_back(c.y);
  if (!fourBar) (sliderGuide.x > 0 ? ys : xs).push_back(sliderGuide.x > 0 ? lineAt.y : lineAt.x);
  if (pivot == 'E') xs.push_back(e0.x), ys.push_back(e0.y);
  static const std::regex dimension(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\scriptsize (\d+)\})");
  // (Scheme 7's B runs on the level through O: with E on B nothing is dimensioned.)
  for (std::sregex_iterator it(box.begin(), box.end(), dimension), end; it != end; ++it) {
    const double printed = std::stod((*it)[3]);
    bool spans = false;
    for (const std::vector<double>* axis : {&xs, &ys}) {
      for (double u : *axis) {
        for (double w : *axis) spans = spans || std::abs(std::abs(u - w) - printed) < 1e-6;
      }
    }
    EXPECT_TRUE(spans) << "a dimension of " << printed << " spans no two fixed points";
  }

  // The drawn mechanism turned by the crank through φ.
  struct State {
    Vec2 a, b, d, e, s;
    double rod, guide;
  };
  const double rodLength = Norm(e0 - d0);
  const auto at = [&](double phi) {
    State q;
    q.a = Rotated(a0, {0, 0}, phi);
    q.b = placeB(q.a, b0);
    const auto point = [&](char x) {
      return x == 'O' ? Vec2{0, 0} : x == 'A' ? q.a : x == 'B' ? q.b : c;
    };
    q.d = 0.5 * (point(carrier1) + point(carrier2));
    q.e = pivot == 'E' ? e0 : point(pivot);
    const Vec2 along = point(carrier2) - point(carrier1);
    switch (arrangement) {
      case 1:
        q.s = CircleLine(q.e, rodLength, point(carrier1), along, q.d);
        q.rod = Angle(q.s - q.e), q.guide = Angle(along);
        break;
      case 2:
        q.s = q.d, q.rod = q.guide = Angle(q.d - q.e);
        break;
      default:
        q.s = q.e, q.rod = q.guide = Angle(q.e - q.d);
        break;
    }
    return q;
  };
  const auto targetAt = [&](const State& q) {
    return target == 'O'   ? Vec2{0, 0}
           : target == 'A' ? q.a
           : target == 'B' ? q.b
           : target == 'C' ? c
           : target == 'D' ? q.d
                           : q.e;
  };
  {
    const State q = at(0);
    const Vec2 u = arrangement == 1 ? carrierWay : Unit(q.e - q.d);
    EXPECT_LT(std::abs(Cross(u, targetAt(q) - q.s)), 0.01) << target << " off the sleeve's guide";
  }
  const double h = 1e-4;
  const auto rate = [&](const std::function<double(const State&)>& f) {
    const auto [first, second] = NumericDerivatives([&](double phi) { return f(at(phi)); }, 0.0, h);
    return std::pair{first * omega, second * omega * omega};
  };
  const auto turn = [&](const std::function<double(const State&)>& angle) {
    const double base = angle(at(0));
    return rate(
        [&](const State& q) { return std::remainder(angle(q) - base, 2 * std::numbers::pi); });
  };
  const auto point = [&](const std::function<Vec2(const State&)>& p) {
    const auto [vx, ax] = rate([&](const State& q) { return p(q).x; });
    const auto [vy, ay] = rate([&](const State& q) { return p(q).y; });
    return std::pair{std::hypot(vx, vy), std::hypot(ax, ay) * 0.01};
  };
  const auto [vA, aA] = point([](const State& q) { return q.a; });
  const auto [vB, aB] = point([](const State& q) { return q.b; });
  const auto [vD, aD] = point([](const State& q) { return q.d; });
  const auto [vr, ar] = rate([&](const State& q) { return -Norm(q.s - targetAt(q)); });
  const auto [wAB, eAB] = turn([](const State& q) { return Angle(q.b - q.a); });
  const auto [wBC, eBC] = turn([&](const State& q) { return Angle(q.b - c); });
  const auto [wE, eE] = turn([](const State& q) { return q.guide; });
  const auto expect = [](const std::vector<std::string>& cells, const std::vector<double>& want,
                         const char* file) {
    ASSERT_EQ(cells.size(), want.size()) << file;
    for (std::size_t k = 0; k < want.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << file << " cell " << k + 1);
      const PrintedCell cell = ReadPrintedCell(cells[k]);
      if (std::isnan(want[k])) {
        EXPECT_FALSE(cell.found) << cells[k];
      } else {
        ASSERT_TRUE(cell.found) << cells[k];
        EXPECT_NEAR(cell.value, want[k], cell.half + 2e-3 * (1 + std::abs(want[k])));
      }
    }
  };
  expect(row, {vA, vB, vD, vr, b0.x, b0.y}, "the first");
  expect(row2,
         {wAB, fourBar ? wBC : std::nan(""), wE, eAB, fourBar ? eBC : std::nan(""), eE, aA, aB, aD,
          ar * 0.01},
         "the second");
}

// Every scheme, carrier and arrangement (P4, P5 cycled), and fresh sets.
TEST_F(SleeveTest, KeysFollowTheDrawnMechanism) {
  KinHead(13);
  int k = 0;
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3, ++k) {
        const KinParams p{p1, p2, p3, k % 3 + 1, k / 3 % 3 + 1, k % 7 + 2, 1};
        SCOPED_TRACE(::testing::Message() << "P " << p1 << p2 << p3 << p.p4 << p.p5 << p.p6);
        DrawRejected = false;
        const KinWritten w = KinVariant(13, p);
        if (DrawRejected) continue;  // no sliding: a run draws another
        ExpectSleeveKeysAsDrawn(w.main, RowCells(w.ans), RowCells(w.ans2));
      }
    }
  }
  // The second table's head runs on to a row of units, read as its first.
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    FreshSet set = ReadFreshSet(6, 13, level, 1300u + static_cast<unsigned>(level), dir.path());
    ASSERT_EQ(set.rows2.size(), set.boxes.size() + 1);
    EXPECT_TRUE(set.rows2.front().empty());
    set.rows2.erase(set.rows2.begin());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectSleeveKeysAsDrawn(set.boxes[v], set.rows[v], set.rows2[v]);
    }
  }
}

}  // namespace

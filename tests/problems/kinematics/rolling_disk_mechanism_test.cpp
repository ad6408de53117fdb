// Problem 26 of the "Кинематика" tab and problem 24 of the "Динамика" tab,
// the mechanism with a rolling disk: the angular velocities against the
// linkage's closure with rolling solved numerically, the printed lengths
// against the geometry, the equilibrium form against the virtual power of
// the drawn force and moments, every key cell of both forms against the
// linkage, arrow and arcs read off the written page, and the pinned texts.
#include "problems/kinematics/rolling_disk_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "shell/textbooks.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class RollingDiskMechanismTest : public StateTest {};

// Where each scheme keeps its hinges, and how its links join: "carried"
// schemes hang N and B on one piece from A, then B-C, C-D and the disk
// holding N and D; the others have A-B, B-C, the disk holding C and D, and
// D-A. W1..W4 belong to the links in that order; the others' rows print
// D-A before the disk.
struct Layout {
  bool carried;
  int b, c, d, n, k, contact;
  const char* letters;  // letter of points 1..8 ('.' for none)
  int momentLink1, momentLink2;  // the unknowns the moments M1, M2 turn with
};
const Layout kLayouts[6] = {
    {},
    {true, 3, 4, 5, 7, 0, 6, "OABCD.N.", 2, 3},
    {false, 3, 4, 6, 0, 0, 5, "OABC.D..", 1, 2},
    {true, 3, 4, 5, 7, 8, 6, "OABCD.NK", 1, 3},
    {false, 3, 4, 7, 0, 0, 5, "OABC..D.", 0, 2},
    {true, 3, 4, 5, 7, 0, 6, "OABCD.N.", 1, 3},
};

Vec2 P(const RollingDiskMechanism& m, int i) { return {m.x[i], m.y[i]}; }

// The unknowns x: carried: piece through A, BC, CD, disk; others: AB, BC,
// disk, DA. The disk rolls: its centre moves at -R·ω along the ground.
std::vector<double> Closure(const RollingDiskMechanism& m, const std::vector<double>& x) {
  const Layout& L = kLayouts[m.scheme];
  const double r = m.a;
  const Vec2 centre = P(m, L.contact) + Vec2{0, r};
  const Vec2 a = P(m, 2), b = P(m, L.b), c = P(m, L.c), d = P(m, L.d);
  const Vec2 vA = Turn(m.w[0], a - P(m, 1));
  const double disk = L.carried ? x[3] : x[2];
  auto onDisk = [&](Vec2 p) { return Vec2{-r * disk, 0} + Turn(disk, p - centre); };
  const Vec2 vB = vA + Turn(x[0], b - a);
  const Vec2 vC = vB + Turn(x[1], c - b);
  if (L.carried) {
    const Vec2 n = P(m, L.n);
    const Vec2 rN = vA + Turn(x[0], n - a) - onDisk(n);
    const Vec2 rD = vC + Turn(x[2], d - c) - onDisk(d);
    return {rN.x, rN.y, rD.x, rD.y};
  }
  const Vec2 rC = vC - onDisk(c);
  const Vec2 rD = vA + Turn(x[3], d - a) - onDisk(d);
  return {rC.x, rC.y, rD.x, rD.y};
}

// The moment arcs drawn for M_1 and M_2: where each stands (its arc's
// centre) and its sense (+1 counterclockwise); each label takes the arc
// that, of the two pairings, leaves the labels nearer their arcs; sense 0
// for a moment with no arc or no label.
struct DrawnMoment {
  Vec2 at;
  int sense = 0;
};
std::array<DrawnMoment, 2> DrawnMoments(const std::string& main) {
  static const std::regex arc(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\[ru]moment([pm])\}\})");
  static const std::regex label(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$M_([12])\$\}\})");
  std::vector<DrawnMoment> arcs;
  for (std::sregex_iterator it(main.begin(), main.end(), arc), end; it != end; ++it)
    arcs.push_back({{std::stod((*it)[1]), std::stod((*it)[2])}, (*it)[3] == "p" ? 1 : -1});
  std::array<Vec2, 2> at;
  std::array<bool, 2> named = {false, false};
  for (std::sregex_iterator it(main.begin(), main.end(), label), end; it != end; ++it) {
    const int i = std::stoi((*it)[3]) - 1;
    at[i] = {std::stod((*it)[1]), std::stod((*it)[2])}, named[i] = true;
  }
  if (arcs.size() == 1) {
    const int i =
        named[0] && (!named[1] || Norm(at[0] - arcs[0].at) < Norm(at[1] - arcs[0].at)) ? 0 : 1;
    std::array<DrawnMoment, 2> out;
    out[i] = arcs[0];
    return out;
  }
  if (arcs.size() != 2 || !named[0] || !named[1]) return {};
  const bool straight = Norm(at[0] - arcs[0].at) + Norm(at[1] - arcs[1].at) <=
                        Norm(at[0] - arcs[1].at) + Norm(at[1] - arcs[0].at);
  return straight ? std::array<DrawnMoment, 2>{arcs[0], arcs[1]}
                  : std::array<DrawnMoment, 2>{arcs[1], arcs[0]};
}

std::array<int, 2> DrawnMomentSenses(const std::string& main) {
  const std::array<DrawnMoment, 2> m = DrawnMoments(main);
  return {m[0].sense, m[1].sense};
}

// Whether the picture puts two hinge rings or supports on one place.
bool RingsOnOnePlace(const std::string& main) {
  static const std::regex ring(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(?:\\CR|\\usebox\{\\(?:up)?hing\})\})");
  std::vector<Vec2> at;
  for (std::sregex_iterator it(main.begin(), main.end(), ring), end; it != end; ++it)
    at.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  for (std::size_t i = 0; i < at.size(); ++i) {
    for (std::size_t j = i + 1; j < at.size(); ++j) {
      if (Norm(at[i] - at[j]) < 3) return true;
    }
  }
  return false;
}

// |M_i| as the statement prints it: "$M_1=M_2=3$" or "$M_1=3$, $M_2=5$".
double PrintedMoment(const std::string& main, int i) {
  const std::size_t both = main.find("$M_1=M_2=");
  if (both != std::string::npos) return std::strtod(main.c_str() + both + 9, nullptr);
  const std::size_t at = main.find("$M_" + std::to_string(i) + "=");
  return at == std::string::npos ? NAN : std::strtod(main.c_str() + at + 5, nullptr);
}

template <typename F>
void ForEachSet(F f) {
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 4; ++p6)
              for (int p7 = 1; p7 <= 4; ++p7) f(KinParams{p1, p2, p3, p4, p5, p6, p7});
}

// Every parameter set: the linkage with the rolling disk determines the four
// angular velocities, and the reduced answers are its solution for the
// stated crank velocity; the hinges the disk carries are on its rim or at
// its centre; every printed length matches the geometry and none is 0.
TEST_F(RollingDiskMechanismTest, AnswersSatisfyClosureWithRolling) {
  KinHead(26);
  const std::regex length(R"(\$\s*((?:[A-Z]{2}=)+)(\d+)(\\sqrt\{2\})?\$)");
  ForEachSet([&](const KinParams& p) {
    SCOPED_TRACE(::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
    const RollingDiskMechanism m = MakeRollingDiskMechanism(p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7);
    const Layout& L = kLayouts[m.scheme];
    ASSERT_NE(m.w[0], 0);
    const AffineSolution s = SolveAffine(4, [&](const std::vector<double>& x) { return Closure(m, x); });
    ASSERT_EQ(s.rank, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.x[i], m.w[i + 1], 1e-9) << i;
    const Vec2 centre = P(m, L.contact) + Vec2{0, double(m.a)};
    for (int i : {L.carried ? L.n : L.c, L.d}) {
      const double r = Norm(P(m, i) - centre);
      EXPECT_TRUE(std::abs(r - m.a) < 1e-9 || r < 1e-9) << i;
    }

    const KinWritten w = KinVariant(26, p, 7);
    EXPECT_EQ(RowNumbers(w.ans), (std::vector<double>{7, double(m.w[1]), double(m.w[2]),
                                                       double(L.carried ? m.w[3] : m.w[4]),
                                                       double(L.carried ? m.w[4] : m.w[3])}));
    const std::string text = w.main.substr(w.main.find("\\end{picture}"));
    EXPECT_NE(text.find("$\\omega_{OA_z}=" + std::to_string(m.w[0]) + "$~рад/с"),
              std::string::npos);
    EXPECT_NE(text.find(" $R=" + std::to_string(m.a) + "$"), std::string::npos);
    int lengths = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), length), end; it != end; ++it) {
      const std::string names = (*it)[1];
      double value = std::stod((*it)[2]);
      ASSERT_GT(value, 0);
      if ((*it)[3].matched) value *= std::sqrt(2.0);
      for (std::size_t k = 0; k < names.size(); k += 3, ++lengths) {
        const int i = int(std::string(L.letters).find(names[k])) + 1;
        const int j = int(std::string(L.letters).find(names[k + 1])) + 1;
        EXPECT_NEAR(Norm(P(m, i) - P(m, j)), value, 1e-9) << names;
      }
    }
    EXPECT_GE(lengths, 2);
  });
}

// The equilibrium form: with the force drawn at A and the moments on their
// links, F·(v_A along the arrow) + M1·ω1 + M2·ω2 vanishes for the velocities
// of the linkage; the row ends with ω_OA and F, the text gives |M1|, |M2|.
TEST_F(RollingDiskMechanismTest, VirtualPowerOfTheEquilibriumVanishes) {
  TabHead(7, 24);
  const std::regex vector(R"(\\vector\((-?\d),(-?\d)\))");
  int zeroForce = 0;
  ForEachSet([&](const KinParams& p) {
    SCOPED_TRACE(::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
    const RollingDiskMechanism m = MakeRollingDiskMechanism(p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7);
    const Layout& L = kLayouts[m.scheme];
    const AffineSolution s = SolveAffine(4, [&](const std::vector<double>& x) { return Closure(m, x); });
    DrawRejected = false;
    const KinWritten w = TabVariant(7, 24, p, 3);
    // No force to find, or two rings drawn on one place: a new set draws
    // the variant again.
    EXPECT_EQ(DrawRejected, m.force == 0 || RingsOnOnePlace(w.main));
    std::smatch arrow;
    ASSERT_TRUE(std::regex_search(w.main, arrow, vector));
    const Vec2 dir{std::stod(arrow[1]), std::stod(arrow[2])};
    const double along = Dot(Turn(m.w[0], P(m, 2) - P(m, 1)), dir);
    ASSERT_NE(along, 0);
    // The moments as the page gives them: |M_i| printed, the sense of its arc.
    const std::array<int, 2> sense = DrawnMomentSenses(w.main);
    const double m1 = sense[0] * PrintedMoment(w.main, 1), m2 = sense[1] * PrintedMoment(w.main, 2);
    const double power = m.force * along + m1 * s.x[L.momentLink1] + m2 * s.x[L.momentLink2];
    EXPECT_NEAR(power, 0, 1e-6);
    if (m.force == 0) ++zeroForce;

    const std::vector<double> row = RowNumbers(w.ans);
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[5], m.w[0]);
    EXPECT_EQ(row[6], m.force);
    EXPECT_EQ(w.ans.substr(w.ans.size() - 2), "$\n");
    const int boxes = CountOf(w.main, "momentp}") + CountOf(w.main, "momentm}");
    EXPECT_EQ(boxes, (m.moment1 != 0) + (m.moment2 != 0));
    EXPECT_EQ(std::abs(sense[0]) + std::abs(sense[1]), boxes);  // each arc read with its label
    EXPECT_EQ(CountOf(w.main, "$M_1$"), 1);
    EXPECT_EQ(CountOf(w.main, "$M_2$"), 1);
    const int a1 = std::abs(m.moment1), a2 = std::abs(m.moment2);
    const std::string moments = a1 == a2 ? " $M_1=M_2=" + std::to_string(a1) + "$"
                                         : " $M_1=" + std::to_string(a1) + "$, $M_2=" +
                                               std::to_string(a2) + "$";
    EXPECT_NE(w.main.find(moments), std::string::npos);
  });
  EXPECT_GT(zeroForce, 0);
}

TEST_F(RollingDiskMechanismTest, SecondSchemeWithAHorizontalCrank) {
  KinHead(26);
  const KinParams p{2, 1, 1, 1, 4, 1, 1};
  const RollingDiskMechanism m = MakeRollingDiskMechanism(2, 1, 1, 1, 4, 1, 1);
  EXPECT_EQ(m.w, (std::array<int, 5>{3, -1, -1, 0, -3}));
  const KinWritten w = KinVariant(26, p);
  EXPECT_EQ(w.ans, "   1&  -1&  -1& $-$&  -3&   0");
  EXPECT_NE(w.main.find("\\small\\vskip1mm  $\\omega_{OA_z}=3$~рад/с,  \n"), std::string::npos);
  TabHead(7, 24);
  const KinWritten d = TabVariant(7, 24, p);
  EXPECT_EQ(d.ans.rfind(w.ans + "&$   3$&$", 0), 0u) << d.ans;
}

TEST_F(RollingDiskMechanismTest, ThirdSchemeCanNeedNoForce) {
  // m1 = P5 + 1 equals m2 = P6 + 2, and BC turns with the disk.
  const RollingDiskMechanism m = MakeRollingDiskMechanism(3, 1, 1, 1, 2, 1, 1);
  EXPECT_EQ(m.w[2], m.w[4]);
  EXPECT_EQ(m.force, 0);
  TabHead(7, 24);
  const KinWritten w = TabVariant(7, 24, {3, 1, 1, 1, 2, 1, 1});
  EXPECT_EQ(w.ans.substr(w.ans.size() - 9), "$&$   0$\n");
}

// Every parameter set of both kinds: each point letter is written once, and
// no two labels of the figure (letters, the angle's α, the moments and the
// force) overprint or read as one word (scheme 4 wrote «O α» where OA runs
// right to A's angle).
TEST_F(RollingDiskMechanismTest, EveryLabelOnceAndApart) {
  int faults = 0;
  for (const auto& [tab, index] : {std::pair{6, 26}, std::pair{7, 24}}) {
    TabHead(tab, index);
    ForEachSet([&, tab = tab, index = index](const KinParams& p) {
      const std::string main = TabVariant(tab, index, p).main;
      const std::vector<PictureLabel> labels = PictureLabels(main);
      for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          const PictureLabel &a = labels[i], &b = labels[j];
          const bool letter = a.text.size() == 3 && b.text.size() == 3;
          if (((letter && a.text == b.text) || LabelsOverprint(a, b) || ReadAsOneWord(a, b)) &&
              ++faults <= 20) {
            ADD_FAILURE() << tab << "/" << index << " P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5
                          << p.p6 << p.p7 << ": " << a.text << " at " << a.x << "," << a.y
                          << " and " << b.text << " at " << b.x << "," << b.y;
          }
        }
      }
    });
  }
  EXPECT_EQ(faults, 0);
}

// A letter stands beside its point, and its point's nearest letter, in both
// kinds: C where scheme 4 without the offset (P7 = 4) sets it on the disk's
// top with B's ring just over it (C once stood far inside the disk, B's
// letter the nearer to C), D on scheme 3's so, under C, N where scheme 1's large disk reaches past the
// picture's right edge (N once stood off in the picture, between the bars).
TEST_F(RollingDiskMechanismTest, LetterBesideItsPoint) {
  struct Case {
    KinParams p;
    int point;
    const char* letter;
  };
  const Case cases[] = {{{4, 3, 1, 3, 1, 3, 4}, 4, "$C$"}, {{4, 2, 2, 1, 2, 1, 4}, 4, "$C$"},
                        {{4, 1, 3, 1, 2, 3, 4}, 4, "$C$"}, {{4, 3, 3, 3, 3, 3, 4}, 4, "$C$"},
                        {{3, 5, 1, 3, 4, 2, 4}, 5, "$D$"}, {{1, 6, 1, 2, 4, 3, 2}, 7, "$N$"}};
  for (const auto& [tab, index] : {std::pair{6, 26}, std::pair{7, 24}}) {
    TabHead(tab, index);
    for (const Case& c : cases) {
      const KinParams& p = c.p;
      SCOPED_TRACE(std::to_string(tab) + " " + c.letter + " " + std::to_string(p.p1) +
                   std::to_string(p.p2) + std::to_string(p.p3) + std::to_string(p.p4) +
                   std::to_string(p.p5) + std::to_string(p.p6) + std::to_string(p.p7));
      const std::string main = TabVariant(tab, index, p).main;
      // The points as drawn: the variant leaves them in centimetres.
      const RollingDiskMechanism m =
          MakeRollingDiskMechanism(p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7);
      for (int i = 1; i <= 8; ++i) PointX[i] = m.x[i], PointY[i] = m.y[i];
      PictureWidth = 140;
      PictureHeight = 63;
      FitPointsToPicture(8, 0);
      const PlaceAnchor point{PointX[c.point], PointY[c.point], PointX[c.point], PointY[c.point]};
      double own = 1e9, others = 1e9;
      for (const PictureLabel& l : PictureLabels(main)) {
        if (l.text.size() != 3 || l.text[1] < 'A' || l.text[1] > 'Z') continue;
        const PlaceBox box = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
        double& nearest = l.text == c.letter ? own : others;
        nearest = std::min(nearest, point.Distance(box));
      }
      EXPECT_LT(own, 4);
      EXPECT_LT(own, others);
    }
  }
}

// Every slanted bar is one the data print at 45° (a crank OA = l√2, BC,
// AD or CD = a√2, α = 45°): each is drawn within 1° of 45°. A bar is a move
// and one line ("\mt{x}{y}\pp{x}{y}" not followed by another "\pp"); arcs
// run on. Scheme 1 lifted B off its bar, drawing BC at 43.6°.
TEST_F(RollingDiskMechanismTest, SlantedBarsAtThePrintedFortyFiveDegrees) {
  static const std::regex bar(
      R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\}(?!\\pp))");
  const KinParams sizes[] = {{0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 3, 4, 4, 4}, {0, 0, 0, 2, 2, 3, 1}};
  TabHead(6, 26);
  int slanted = 0;
  for (int p1 = 1; p1 <= 5; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (const KinParams& s : sizes) {
          const KinParams p{p1, p2, p3, s.p4, s.p5, s.p6, s.p7};
          const std::string main = TabVariant(6, 26, p).main;
          const std::string picture = main.substr(0, main.find("\\end{picture}"));
          for (std::sregex_iterator i(picture.begin(), picture.end(), bar), end; i != end; ++i) {
            const double dx = std::stod((*i)[3]) - std::stod((*i)[1]);
            const double dy = std::stod((*i)[4]) - std::stod((*i)[2]);
            if (std::abs(dx) < 0.01 || std::abs(dy) < 0.01) continue;
            ++slanted;
            const double angle = std::atan2(std::abs(dy), std::abs(dx)) * 180 / std::numbers::pi;
            if (std::abs(angle - 45) > 1) {
              ADD_FAILURE() << "P " << p1 << p2 << p3 << p.p4 << p.p5 << p.p6 << p.p7 << ": "
                            << i->str() << " at " << angle << "°";
            }
          }
        }
      }
    }
  }
  EXPECT_GT(slanted, 0);
}

TEST_F(RollingDiskMechanismTest, HeadsOfBothKinds) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач.", "7", "", "7"});
  struct Case {
    int tab, index;
    bool ticket;
    const char* header;
    const char* statement;
  };
  // A ticket carries the same task as a problem set: the ticket shows no
  // heading of its own to say it.
  const Case cases[] = {
      {6, 26, false, "\\mc{$\\omega_{\\mbox{\\scriptsize диск}_z}$}\\\\ \\hline", "Диск катится по горизонтальной"},
      {7, 24, false, "\\mc{$\\omega_{OA_z}$}&\\mc{$F$}\\\\ \\hline", "Найти величину $F$ (в Н; "},
      {6, 26, true, "\\mc{$\\omega_{\\mbox{\\scriptsize диск}_z}$}\\\\ \\hline", "Найти угловые скорости всех звеньев механизма (рад/с)"},
      {7, 24, true, "\\mc{$\\omega_{OA_z}$}&\\mc{$F$}\\\\ \\hline", "$F>0$, если сила направлена так"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tab << " " << c.ticket);
    TicketMode = c.ticket;
    const KinWritten w = TabHead(c.tab, c.index);
    EXPECT_NE(w.main.find("\\newsavebox{\\osnclndr}"), std::string::npos);
    EXPECT_NE(w.ans.find(c.header), std::string::npos);
    EXPECT_NE(w.main.find(c.statement), std::string::npos);
    EXPECT_EQ(w.main.find("(с.7.)") == std::string::npos, c.ticket);
  }
}

}  // namespace

namespace {

TEST(RollingDiskMechanismSets, EveryLevelMakesSoundSets) {
  ExpectEverySetSound(6, {26});
  ExpectEverySetSound(7, {24});
}

}  // namespace

namespace {

// Whether the drawn linkage holds marks i and j on one body: a bar between
// them or one straight body through both.
bool OnOneBody(const DrawnLinkage& l, int i, int j) {
  return HasBar(l.bars, i, j) ||
         std::any_of(l.straight.begin(), l.straight.end(), [&](const std::vector<int>& s) {
           return std::count(s.begin(), s.end(), i) && std::count(s.begin(), s.end(), j);
         });
}

// One variant's key against the linkage its picture draws: hinges, letters
// and bars off the picture held to the printed lengths, the disk (its
// centre's ring and rim) on the floor drawn under it at the printed R, the
// hinges on its rim or centre carried by it, and the given ω as printed.
// Rolling without slip holds the disk's point on the floor at rest, so it
// turns about that point; each column's link (or the disk) turns as the
// drawn linkage then moves, and a link no bar draws wants a dash. The
// equilibrium form prints no ω: its row's ω_OA drives the linkage, and its
// F (along the drawn arrow, at the hinge the arrow starts or ends at) does
// no work against the printed moments, each on the body its arc stands on.
// A figure stated not to scale is read by its printed lengths: the scale of
// the first, the disk and the hinges it carries where they are drawn, and
// the other hinges moved the least way to the printed lengths.
void ExpectRollingKeyAsDrawn(const std::string& box, const std::vector<std::string>& cells) {
  const bool toScale = box.find("не в масштабе") == std::string::npos;
  // K joins AK to the bar through it without a ring: read as a ring there,
  // the piece then held rigid by a bar AB.
  const bool joinedAtK = DataUnderPicture(box).find("AK=") != std::string::npos;
  std::string read = box;
  if (joinedAtK) {
    const std::vector<statics_test::Stroke> all = statics_test::ReadStrokes(box);
    std::optional<Vec2> k;
    const auto bar = [](const statics_test::Stroke& s) {
      return std::hypot(s.to.x - s.from.x, s.to.y - s.from.y) > 10;
    };
    for (const statics_test::Stroke& s : all) {
      for (const statics_test::Stroke& t : all) {
        if (!bar(s) || !bar(t)) continue;
        for (const eqcheck::Vec2 end : {s.from, s.to}) {
          const Vec2 e{end.x, end.y}, a{t.from.x, t.from.y}, b{t.to.x, t.to.y};
          const double along = Dot(e - a, b - a) / Dot(b - a, b - a);
          if (along > 0.1 && along < 0.9 && std::abs(Cross(b - a, e - a)) / Norm(b - a) < 1.6) {
            k = a + along * (b - a);
          }
        }
      }
    }
    ASSERT_TRUE(k) << "no joint K";
    std::ostringstream ring;
    ring << "\\put(" << k->x << "," << k->y << "){\\CR}";
    read = std::regex_replace(box, std::regex(R"(\\end\{picture\})"), ring.str() + "$&");
  }
  DrawnLinkage l;
  ASSERT_EQ(ReadDrawnLinkage(read, l), "") << read;
  if (joinedAtK) {
    int a = 0, b = 0, k = 0;
    ASSERT_TRUE(l.Ends("AB", a, b) && l.Ends("AK", a, k));
    l.bars.push_back({a, b});
    if (!HasBar(l.bars, a, k)) l.bars.push_back({a, k});  // drawn right up to K
  }
  // A link bent at a right angle: two strokes meeting at a corner with no
  // hinge, each from within 2 of a hinge.
  std::vector<std::array<Vec2, 2>> strokes;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(box)) {
    strokes.push_back({Vec2{s.from.x, s.from.y}, Vec2{s.to.x, s.to.y}});
  }
  const auto hingeNear = [&](Vec2 p) {
    for (std::size_t k = 0; k < l.marks.size(); ++k) {
      if (Norm(l.marks[k] - p) < 2) return static_cast<int>(k);
    }
    return -1;
  };
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    for (std::size_t t = s + 1; t < strokes.size(); ++t) {
      for (int e = 0; e < 4; ++e) {
        const Vec2 corner = strokes[s][e % 2], far1 = strokes[s][1 - e % 2];
        const Vec2 meet = strokes[t][e / 2], far2 = strokes[t][1 - e / 2];
        const int i = hingeNear(far1), j = hingeNear(far2);
        if (Norm(meet - corner) > 0.05 || hingeNear(corner) >= 0 || i < 0 || j < 0 || i == j ||
            std::abs(Dot(far1 - corner, far2 - corner)) > 1e-6 || HasBar(l.bars, i, j)) {
          continue;
        }
        l.bars.push_back({std::min(i, j), std::max(i, j)});
      }
    }
  }
  // A hinge with no bar of its own drawn within a ring's width of a bar's
  // line, off its ends, rides on that bar.
  for (int k = 0; k < static_cast<int>(l.marks.size()); ++k) {
    if (std::any_of(l.bars.begin(), l.bars.end(),
                    [&](std::pair<int, int> b) { return b.first == k || b.second == k; })) {
      continue;
    }
    for (std::size_t b = 0; b < l.bars.size(); ++b) {
      const auto [i, j] = l.bars[b];
      const Vec2 along = l.marks[j] - l.marks[i], off = l.marks[k] - l.marks[i];
      const double t = Dot(off, along) / Dot(along, along);
      if (t > 0.05 && t < 0.95 && std::abs(Cross(along, off)) / Norm(along) < 1.6) {
        l.marks[k] = l.marks[i] + t * along;  // its ring drawn clear of the bar
        l.straight.push_back({i, k, j});
        l.bars.erase(l.bars.begin() + static_cast<std::ptrdiff_t>(b));
        break;
      }
    }
  }
  std::smatch disk, floor, radius, given;
  ASSERT_TRUE(std::regex_search(
      box, disk,
      std::regex(
          R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ 2\}\}\\put\(\1,\2\)\{\\circle\{([0-9]+)\}\})")))
      << "no disk";
  Vec2 centre{std::stod(disk[1]), std::stod(disk[2])};
  const Vec2 drawnCentre = centre;
  const double diameter = std::stod(disk[3]);
  ASSERT_TRUE(std::regex_search(
      box, floor, std::regex(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\osnclndr\}\})")));
  const Vec2 ground{std::stod(floor[1]), std::stod(floor[2])};
  EXPECT_TRUE(ground.x < centre.x && centre.x < ground.x + 30) << "the floor not under the disk";
  EXPECT_NEAR(centre.y - ground.y, diameter / 2, 0.6) << "the floor not under the rim";
  const std::string data = DataUnderPicture(box);
  ASSERT_TRUE(std::regex_search(data, radius, std::regex(R"(R=([0-9]+))"))) << data;
  const double scale = DrawnScale(l, data, toScale ? 0.01 : 1e9);
  ASSERT_GT(scale, 0);
  const double r = std::stod(radius[1]) * scale;
  EXPECT_NEAR(diameter, 2 * r, 2) << "the printed radius";  // drawn 1 short, to a whole unit
  const std::vector<Vec2> drawn = l.marks;
  std::vector<int> onDisk;
  for (int k = 0; k < static_cast<int>(drawn.size()) && !toScale; ++k) {
    const double d = Norm(drawn[k] - centre);
    if (std::abs(d - r) < 0.3 + 0.03 * r || d < 0.3) onDisk.push_back(k);
  }
  ASSERT_TRUE(toScale || !onDisk.empty()) << "no hinge on the disk";
  ASSERT_TRUE(HoldPrintedLengths(l, data, scale, onDisk)) << box;
  // A hinge at the centre is the centre held to the printed lengths.
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    if (Norm(drawn[k] - centre) < 0.3) centre = l.marks[k];
  }
  // The disk as one body: its centre, its point on the floor (at rest) and
  // the hinges it carries.
  // The disk as one body: its centre, its point on the floor (at rest) and
  // a point of its rim beside the centre, each hinge it carries held to the
  // two of those it stands least in line with.
  const int n = static_cast<int>(l.marks.size());
  const int frame[3] = {n, n + 1, n + 2};
  for (const Vec2 p : {centre, centre - Vec2{0, r}, centre + Vec2{r, 0}}) {
    l.marks.push_back(p), l.fixed.push_back(false), l.guide.push_back({0, 0});
  }
  l.fixed[n + 1] = true;
  l.bars.push_back({n, n + 1}), l.bars.push_back({n, n + 2}), l.bars.push_back({n + 1, n + 2});
  int carried = 0;
  for (int k = 0; k < n; ++k) {
    const double d = Norm(l.marks[k] - centre);
    if (std::abs(d - r) > 0.3 + 0.03 * r && d > 0.3) continue;
    ++carried;
    std::pair<int, int> best{frame[0], frame[1]};
    double most = -1;
    for (int a = 0; a < 3; ++a) {
      for (int b = a + 1; b < 3; ++b) {
        const double area =
            std::abs(Cross(l.marks[frame[a]] - l.marks[k], l.marks[frame[b]] - l.marks[k]));
        if (area > most) most = area, best = {frame[a], frame[b]};
      }
    }
    l.bars.push_back({k, best.first}), l.bars.push_back({k, best.second});
  }
  ASSERT_GT(carried, 0) << "no hinge on the disk";
  const int middle = n, contact = n + 1;
  const bool equilibrium = cells.size() == 7;
  std::map<std::string, double> givenOmega;
  if (equilibrium) {
    const PrintedCell crank = ReadPrintedCell(cells[5]);
    ASSERT_TRUE(crank.found) << cells[5];
    givenOmega["OA"] = crank.value;
  } else {
    ASSERT_TRUE(
        std::regex_search(data, given, std::regex(R"(\\omega_\{([A-Z]{2})_z\}=(-?[0-9]+))")))
        << data;
    givenOmega[given[1].str()] = std::stod(given[2]);
    ASSERT_EQ(cells.size(), 5u);
  }
  const std::vector<Vec2> v = DrawnLinkageVelocities(l, givenOmega);
  ASSERT_FALSE(v.empty()) << "the given ω does not fix the drawn linkage";
  const std::string heads[4] = {"AB", "BC", "CD", "DA"};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c < 4 ? "ω_" + heads[c] : std::string("ω of the disk"));
    const PrintedCell cell = ReadPrintedCell(cells[c]);
    int i = 0, j = 0;
    const bool drawn = c == 4 || (l.Ends(heads[c], i, j) && OnOneBody(l, i, j));
    if (!drawn) {
      EXPECT_FALSE(cell.found) << cells[c];
      continue;
    }
    ASSERT_TRUE(cell.found) << cells[c];
    const Vec2 arm = l.marks[middle] - l.marks[contact];
    const double want =
        c < 4 ? DrawnLinkOmega(l, v, heads[c]) : Cross(arm, v[middle]) / Dot(arm, arm);
    // The picture's points rounded to a hundredth, and a ring drawn clear of
    // the bar it rides on, move a large ω by up to a percent and a half.
    EXPECT_NEAR(cell.value, want, cell.half + 0.02 + 0.015 * std::abs(want));
  }
  if (!equilibrium) return;
  // The body under each moment's arc: the disk within its rim, else the
  // link of the longest stroke through the arc's centre, a stroke ending at
  // a corner going on along the stroke that meets it there.
  const auto drawnHinge = [&](Vec2 p) {
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      if (Norm(drawn[k] - p) < 2) return static_cast<int>(k);
    }
    return -1;
  };
  const auto omegaUnder = [&](Vec2 p) {
    if (Norm(p - drawnCentre) < diameter / 2) {
      const Vec2 arm = l.marks[middle] - l.marks[contact];
      return Cross(arm, v[middle]) / Dot(arm, arm);
    }
    double longest = 0, omega = NAN;
    for (const auto& s : strokes) {
      const Vec2 along = s[1] - s[0];
      const double len = Norm(along), t = Dot(p - s[0], along) / Dot(along, along);
      if (len < 5 || len < longest || t < 0 || t > 1 ||
          std::abs(Cross(along, p - s[0])) / len > 1.5) {
        continue;
      }
      std::array<int, 2> ends{};
      for (int e = 0; e < 2; ++e) {
        ends[e] = drawnHinge(s[e]);
        for (const auto& other : strokes) {
          if (ends[e] >= 0) break;
          for (int f = 0; f < 2; ++f) {
            if (Norm(other[f] - s[e]) < 0.05 && Norm(other[1 - f] - s[1 - e]) > 0.05)
              ends[e] = drawnHinge(other[1 - f]);
          }
        }
      }
      if (ends[0] < 0 || ends[1] < 0 || ends[0] == ends[1]) continue;
      const Vec2 arm = l.marks[ends[1]] - l.marks[ends[0]];
      longest = len, omega = Cross(arm, v[ends[1]] - v[ends[0]]) / Dot(arm, arm);
    }
    return omega;
  };
  double momentPower = 0;
  const std::array<DrawnMoment, 2> moments = DrawnMoments(box);
  for (int i = 0; i < 2; ++i) {
    if (moments[i].sense == 0) continue;
    const double omega = omegaUnder(moments[i].at);
    ASSERT_FALSE(std::isnan(omega)) << "M_" << i + 1 << " on no drawn body";
    momentPower += moments[i].sense * PrintedMoment(box, i + 1) * omega;
  }
  std::smatch arrow;
  ASSERT_TRUE(std::regex_search(
      box, arrow,
      std::regex(
          R"(\\Red\{\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\thicklines\\vector\((-?[01]),(-?[01])\)\{([0-9.]+)\})")))
      << "no force";
  const Vec2 tail{std::stod(arrow[1]), std::stod(arrow[2])},
      dir{std::stod(arrow[3]), std::stod(arrow[4])};
  int at = drawnHinge(tail);
  if (at < 0) at = drawnHinge(tail + std::stod(arrow[5]) * dir);
  ASSERT_GE(at, 0) << "the force's arrow touches no hinge";
  const double along = Dot(v[at], dir) / scale;  // cm/s
  ASSERT_GT(std::abs(along), 1e-9);
  const PrintedCell force = ReadPrintedCell(cells[6]);
  ASSERT_TRUE(force.found) << cells[6];
  const double want = -momentPower / along;
  EXPECT_NEAR(force.value, want, force.half + 0.02 + 0.015 * std::abs(want)) << "F";
}

// A spread of the five schemes and their sizes, and every shape of scheme
// 1 whose printed lengths put C on the crank's line (AB = BC, the crank at
// 45 degrees: the crank drawn behind C's ring, or C on O's place, which a
// new set draws again); every short BC of scheme 4 (drawn long, the figure
// stated not to scale); and fresh sets.
bool SpreadOrCrankOverC(const KinParams& p, int k) {
  return k % 97 == 0 || (p.p1 == 1 && p.p2 == 5 && p.p3 == 2 && p.p4 == 1);
}

TEST_F(RollingDiskMechanismTest, KeysFollowTheDrawnLinkage) {
  KinHead(26);
  int k = 0, notToScale = 0;
  ForEachSet([&](const KinParams& p) {
    const bool shortBC = p.p1 == 4 && p.p3 == 1 && p.p5 == 4 && p.p7 % 2 == 0;
    if (!SpreadOrCrankOverC(p, ++k) && !shortBC) return;
    SCOPED_TRACE(::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
    DrawRejected = false;
    const KinWritten w = KinVariant(26, p, 7);
    if (!DrawRejected) ExpectRollingKeyAsDrawn(w.main, RowCells(w.ans));
    notToScale += w.main.find("не в масштабе") != std::string::npos;
  });
  EXPECT_GT(notToScale, 0);
  ForEachFreshVariant(6, 26, {1, 5, 10}, 2600u,
                      [&](const std::string& box, const std::vector<std::string>& row) {
                        ExpectRollingKeyAsDrawn(box, row);
                      });
}

// The equilibrium form ("Динамика"): every ω and F off the drawn linkage,
// the moments' arcs and the force's arrow, over a spread and fresh sets.
TEST_F(RollingDiskMechanismTest, ForceBalancesTheDrawnMoments) {
  TabHead(7, 24);
  int k = 0;
  ForEachSet([&](const KinParams& p) {
    if (!SpreadOrCrankOverC(p, ++k)) return;
    SCOPED_TRACE(::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
    DrawRejected = false;
    const KinWritten w = TabVariant(7, 24, p, 3);
    if (!DrawRejected) ExpectRollingKeyAsDrawn(w.main, RowCells(w.ans));
  });
  ForEachFreshVariant(7, 24, {1, 5, 10}, 2400u,
                      [&](const std::string& box, const std::vector<std::string>& row) {
                        ExpectRollingKeyAsDrawn(box, row);
                      });
}

}  // namespace

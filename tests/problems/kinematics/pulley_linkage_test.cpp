// Problem 28 of the "Кинематика" tab, the plane mechanism with a pulley: the
// answers against the velocity closure of the linkage and the thread on the
// disk, the printed lengths against the geometry, and the pinned texts.
#include "problems/kinematics/pulley_linkage.h"

#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class PulleyLinkageTest : public StateTest {};

// The points of each scheme that the relations use.
struct Layout {
  int o, a, b, c, d, centre, g, tanG, holder, tanHolder;  // holder: the thread's end on CD
  bool holderOnCd;  // scheme 1 ties the thread to C, which CD carries as well
  std::map<std::string, std::array<int, 2>> names;  // printed lengths and their ends
};
const Layout kLayouts[4] = {
    {},
    {4, 3, 2, 1, 5, 6, 7, 8, 1, 9, true,
     {{"OA", {4, 3}}, {"CD", {1, 5}}, {"AB", {3, 2}}, {"OG", {4, 7}}}},
    {4, 3, 2, 1, 5, 10, 7, 9, 8, 11, true,
     {{"OE", {4, 6}}, {"CB", {1, 2}}, {"AB", {3, 2}}, {"CD", {1, 5}}, {"CH", {1, 8}},
      {"AG", {3, 7}}, {"GE", {7, 6}}}},
    {1, 4, 5, 6, 7, 8, 3, 10, 11, 9, true,
     {{"OH", {1, 2}}, {"CB", {6, 5}}, {"HA", {2, 4}}, {"AB", {4, 5}}, {"CD", {6, 7}},
      {"CL", {6, 11}}, {"AG", {4, 3}}}},
};

using Vec = std::array<double, 2>;
Vec Turn(double w, const PulleyLinkage& l, int p, int about) {
  return {-w * (l.y[p] - l.y[about]), w * (l.x[p] - l.x[about])};
}
Vec Sum(Vec a, Vec b) { return {a[0] + b[0], a[1] + b[1]}; }

// The four residuals of a velocity state: closure of O-A-B-C-D in x and y,
// and for each straight thread piece the speed along it at its two ends
// (inextensible), the disk end moving with the rim (no slip).
std::array<double, 4> Residuals(const PulleyLinkage& l, const std::array<double, 6>& w) {
  const Layout& s = kLayouts[l.scheme];
  const Vec vA = Turn(w[1], l, s.a, s.o);
  const Vec vB = Sum(vA, Turn(w[2], l, s.b, s.a));
  const Vec vC = Turn(w[4], l, s.c, s.d);
  const Vec vB2 = Sum(vC, Turn(w[3], l, s.b, s.c));
  auto along = [&](int end, Vec vEnd, int tangent) {
    const Vec e = {l.x[tangent] - l.x[end], l.y[tangent] - l.y[end]};
    const Vec rim = Turn(w[5], l, tangent, s.centre);
    return (vEnd[0] - rim[0]) * e[0] + (vEnd[1] - rim[1]) * e[1];
  };
  return {vB[0] - vB2[0], vB[1] - vB2[1], along(s.g, Turn(w[1], l, s.g, s.o), s.tanG),
          along(s.holder, Turn(w[4], l, s.holder, s.d), s.tanHolder)};
}

int Rank(std::array<std::array<double, 5>, 4> m) {
  int rank = 0;
  for (int col = 0; col < 5 && rank < 4; ++col) {
    int best = rank;
    for (int r = rank; r < 4; ++r) {
      if (std::abs(m[r][col]) > std::abs(m[best][col])) best = r;
    }
    if (std::abs(m[best][col]) < 1e-9) continue;
    std::swap(m[best], m[rank]);
    for (int r = 0; r < 4; ++r) {
      if (r == rank) continue;
      const double f = m[r][col] / m[rank][col];
      for (int c = 0; c < 5; ++c) m[r][c] -= f * m[rank][c];
    }
    ++rank;
  }
  return rank;
}

// Every parameter set of every scheme: the mechanism has one degree of
// freedom (the relations have rank 4), the answers satisfy them exactly, no
// answer vector is all zero and the stated angular velocity is never zero.
TEST_F(PulleyLinkageTest, AnswersSatisfyClosureAndThread) {
  int zeroCb = 0;
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 128; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p6 = 1; p6 <= 5; ++p6) {
              const PulleyLinkage l = MakePulleyLinkage(p1, p2, p3, p4, p5, p6, 1);
              SCOPED_TRACE(::testing::Message()
                           << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " " << p6);
              std::array<double, 6> w{};
              for (int i = 1; i <= 5; ++i) w[i] = l.omega[i];
              for (double r : Residuals(l, w)) ASSERT_EQ(r, 0);
              ASSERT_NE(l.omega[l.given], 0);
              if (l.omega[3] == 0) ++zeroCb;
              if (p6 == 1) {
                std::array<std::array<double, 5>, 4> m{};
                for (int i = 1; i <= 5; ++i) {
                  std::array<double, 6> unit{};
                  unit[i] = 1;
                  const auto r = Residuals(l, unit);
                  for (int e = 0; e < 4; ++e) m[e][i - 1] = r[e];
                }
                ASSERT_EQ(Rank(m), 4);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(zeroCb, 0);  // the moved statement is reached
}

// P4 (scheme 1) and k (scheme 3) are common factors that the reduction
// removes; t = 0 becomes 4.
TEST_F(PulleyLinkageTest, CommonFactorsAndTheOffsetOfH) {
  for (int p2 : {1, 37, 125}) {
    SCOPED_TRACE(p2);
    const PulleyLinkage one = MakePulleyLinkage(1, p2, 1, 1, 1, 1, 1);
    for (int p4 : {2, 3}) EXPECT_EQ(MakePulleyLinkage(1, p2, 1, p4, 1, 1, 1).omega, one.omega);
    // Bit 1 of P2 sets k in scheme 3 (3 or 4); P3 one lower keeps 2 P3 + P2.
    EXPECT_EQ(MakePulleyLinkage(3, p2 | 2, 1, 1, 1, 1, 1).omega,
              MakePulleyLinkage(3, p2 & ~2, 2, 1, 1, 1, 1).omega);
  }
  // 4 - P5 - P4 + d3 = 4 - 4 - 1 + 1.
  EXPECT_EQ(MakePulleyLinkage(3, 2, 1, 1, 4, 1, 1).t, 4);
  EXPECT_EQ(MakePulleyLinkage(3, 2, 1, 1, 3, 1, 1).t, 1);
}

// The data text names lengths that the geometry has, joined where equal; the
// texts of every P7 are the same, and only the figure changes.
TEST_F(PulleyLinkageTest, PrintedLengthsAndMirroring) {
  KinHead(28);
  std::map<std::string, int> joined;
  const std::regex chain(R"(\$((?:[A-Z]{2}=)+)(\d+)(\\sqrt\{2\})?\$)");
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 128; p2 += 3) {
      for (int p5 = 1; p5 <= 4; ++p5) {
        const int p3 = p2 % 2 + 1, p4 = p5 % 3 + 1, p6 = p2 % 5 + 1;
        std::string text, row;
        std::string figure[5];
        for (int p7 = 1; p7 <= 4; ++p7) {
          const KinWritten w = KinVariant(28, {p1, p2, p3, p4, p5, p6, p7}, 3);
          const std::size_t end = w.main.find("\\end{picture}");
          ASSERT_NE(end, std::string::npos);
          figure[p7] = w.main.substr(0, end);
          if (p7 == 1) {
            text = w.main.substr(end);
            row = w.ans;
          } else {
            EXPECT_EQ(w.main.substr(end), text);
            EXPECT_EQ(w.ans, row);
            EXPECT_NE(figure[p7], figure[1]);
          }
        }
        const PulleyLinkage l = MakePulleyLinkage(p1, p2, p3, p4, p5, p6, 1);
        SCOPED_TRACE(text);
        for (std::sregex_iterator it(text.begin(), text.end(), chain), e; it != e; ++it) {
          const std::string names = (*it)[1];
          if (names.size() > 3) ++joined[std::to_string(p1) + names];
          double value = std::stod((*it)[2]);
          if ((*it)[3].matched) value *= std::sqrt(2.0);
          for (std::size_t k = 0; k < names.size(); k += 3) {
            const std::string name = names.substr(k, 2);
            if (p1 == 1 && name == "CB") {
              EXPECT_NEAR(std::hypot(l.x[1] - l.x[2], l.y[1] - l.y[2]), value, 1e-9);
              continue;
            }
            const auto& ends = kLayouts[p1].names.at(name);
            EXPECT_NEAR(std::hypot(l.x[ends[0]] - l.x[ends[1]], l.y[ends[0]] - l.y[ends[1]]),
                        value, 1e-9)
                << name;
          }
        }
        // The answer row: the number, a dash for the given body, values for the others.
        const std::vector<double> numbers = RowNumbers(row);
        ASSERT_EQ(numbers.size(), 5u);
        EXPECT_EQ(numbers[0], 3);
        EXPECT_EQ(CountOf(row, " & ---"), 1);
        const char* const bodies[6] = {"", "OA", "AB", "CB", "CD", "disk"};
        EXPECT_NE(text.find(std::string("\\omega_{") + bodies[l.given] + "}="), std::string::npos);
      }
    }
  }
  EXPECT_GT(joined["1CD=AB="], 0);
  EXPECT_GT(joined["2CB=AB="], 0);
  EXPECT_GT(joined["2CH=AG="], 0);
  EXPECT_GT(joined["3CB=HA=AB="], 0);
}

// Every scheme, size and mirroring: no two labels overprint (scheme 3 put
// G's letter on O's, or A's).
TEST_F(PulleyLinkageTest, LabelsNeverOverprint) {
  KinHead(28);
  int faults = 0;
  for (int p1 = 1; p1 <= 3; ++p1) {
    for (int p2 = 1; p2 <= 128; ++p2) {
      for (int p5 = 1; p5 <= 4; ++p5) {
        for (int p7 = 1; p7 <= 4; ++p7) {
          const int p3 = p2 % 2 + 1, p4 = p5 % 3 + 1, p6 = p2 % 5 + 1;
          const std::string pair =
              OverprintingLabels(KinVariant(28, {p1, p2, p3, p4, p5, p6, p7}).main);
          if (!pair.empty() && ++faults <= 1000) {
            ADD_FAILURE() << p1 << " " << p2 << " " << p3 << p4 << p5 << p6 << p7 << ": " << pair;
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

// CB standing still (scheme 3 with r = m = 1 and t = 2) moves the stated body
// from CB to CD: the row shows the dash under CD and 0 under CB.
TEST_F(PulleyLinkageTest, StandingCbMovesTheStatement) {
  KinHead(28);
  // P2 = 4: b1 = b7 = 0, d = bits of 6 (d1 = 0, d2 = 1)... search the first such set.
  for (int p2 = 1; p2 <= 128; ++p2) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int p5 = 1; p5 <= 4; ++p5) {
        const PulleyLinkage l = MakePulleyLinkage(3, p2, p3, 1, p5, 3, 1);
        if (l.omega[3] != 0) continue;
        EXPECT_EQ(l.given, 4);
        const KinWritten w = KinVariant(28, {3, p2, p3, 1, p5, 3, 1});
        EXPECT_NE(w.main.find("$\\omega_{CD}="), std::string::npos);
        EXPECT_EQ(VariantParam6, 4);
        EXPECT_NE(w.ans.find(" & 0  & ---"), std::string::npos) << w.ans;
        return;
      }
    }
  }
  ADD_FAILURE() << "no set with CB at rest";
}

}  // namespace

namespace {

TEST(PulleyLinkageSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {28}); }

}  // namespace

namespace {

// A support's drawing read back from the picture: its box (hinge, legs,
// ground and hatching) and its ground line.
struct DrawnSupport {
  double x0, y0, x1, y1;   // the whole drawing
  double gx0, gy0, gx1, gy1;  // the ground line
};

std::vector<DrawnSupport> DrawnSupports(const std::string& main) {
  // Local drawing of a fixed hinge, ground below: legs to 8.5 under the
  // hinge, ground from -8 to 8, hatching 2 units past it.
  std::vector<DrawnSupport> out;
  for (const auto& [name, x, y] : PutBoxes(main)) {
    if (name == "hing") out.push_back({x - 8, y - 10.5, x + 8, y + 1.5, x - 8, y - 8.5, x + 8, y - 8.5});
    if (name == "uphing") out.push_back({x - 8, y - 1.5, x + 8, y + 10.5, x - 8, y + 8.5, x + 8, y + 8.5});
    if (name == "lefthing") out.push_back({x - 10.5, y - 8, x + 1.5, y + 8, x - 8.5, y - 8, x - 8.5, y + 8});
    if (name == "righthing") out.push_back({x - 1.5, y - 8, x + 10.5, y + 8, x + 8.5, y - 8, x + 8.5, y + 8});
    // Leaning: the foot 5 units along the ground, which runs from -3 to 13.
    const double lx0 = name.back() == 'r' ? x - 3 : x - 13, lx1 = lx0 + 16;
    if (name == "leanhingr" || name == "leanhingl") out.push_back({lx0, y - 10.5, lx1, y + 1.5, lx0, y - 8.5, lx1, y - 8.5});
    if (name == "upleanhingr" || name == "upleanhingl") out.push_back({lx0, y - 1.5, lx1, y + 10.5, lx0, y + 8.5, lx1, y + 8.5});
  }
  return out;
}

// The thread's straight pieces: the moves and lines inside \OliveGreen{...}.
std::vector<std::array<double, 4>> ThreadPieces(const std::string& main) {
  std::vector<std::array<double, 4>> out;
  const std::size_t at = main.find("\\OliveGreen{");
  if (at == std::string::npos) return out;
  std::size_t end = at + 12;
  for (int depth = 1; end < main.size() && depth > 0; ++end) depth += main[end] == '{' ? 1 : main[end] == '}' ? -1 : 0;
  const std::string thread = main.substr(at, end - at);
  const std::regex piece(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  for (std::sregex_iterator it(thread.begin(), thread.end(), piece), e; it != e; ++it) {
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                   std::stod((*it)[4])});
  }
  return out;
}

// How far (units) a straight piece runs beside a ground line, both axis-parallel,
// nearer than a unit: 0 when they are apart or across.
double AlongGround(const std::array<double, 4>& p, const DrawnSupport& s) {
  const bool flat = s.gy0 == s.gy1;
  if (flat ? std::abs(p[1] - p[3]) > 1e-6 : std::abs(p[0] - p[2]) > 1e-6) return 0;
  if (flat ? std::abs(p[1] - s.gy0) >= 1 : std::abs(p[0] - s.gx0) >= 1) return 0;
  const double a0 = flat ? std::min(p[0], p[2]) : std::min(p[1], p[3]);
  const double a1 = flat ? std::max(p[0], p[2]) : std::max(p[1], p[3]);
  const double g0 = flat ? s.gx0 : s.gy0, g1 = flat ? s.gx1 : s.gy1;
  return std::max(0.0, std::min(a1, g1) - std::max(a0, g0));
}

// Every scheme, size and mirroring: no two supports overlap (scheme 2 stood
// O's and D's on one spot where O is right above D), and no thread runs
// along a support's ground (the disk's stood on the thread leaving it).
TEST_F(PulleyLinkageTest, SupportsApartAndOffTheThread) {
  KinHead(28);
  int faults = 0;
  ForEachPulleyLinkageLayout([&](const KinParams& p) {
    const std::string main = KinVariant(28, p).main;
    const std::vector<DrawnSupport> s = DrawnSupports(main);
    ASSERT_EQ(s.size(), 3u);
    std::string fault;
    for (std::size_t i = 0; i < s.size(); ++i) {
      for (std::size_t j = i + 1; j < s.size(); ++j) {
        if (s[i].x0 < s[j].x1 && s[j].x0 < s[i].x1 && s[i].y0 < s[j].y1 && s[j].y0 < s[i].y1) {
          fault = "supports overlap";
        }
      }
      for (const auto& piece : ThreadPieces(main)) {
        if (AlongGround(piece, s[i]) > 2) fault = "thread along a ground";
      }
    }
    if (!fault.empty() && ++faults <= 1000) {
      ADD_FAILURE() << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4 << " " << p.p5 << " 1 " << p.p7 << ": "
                    << fault;
    }
  });
  EXPECT_EQ(faults, 0);
}

}  // namespace

namespace {

Vec2 At(const eqcheck::Vec2 p) { return {p.x, p.y}; }

// One variant's key against the mechanism its page draws: the hinges (rings
// and supports) named by their letters, the disk about the support its circle
// stands on, the links as the bars run between hinges (a bent one through a
// corner no hinge marks), and each thread piece from its rim point, moving
// with the disk, to a hinge or a point of the link whose bar it leaves.
// The bars keep their lengths, the threads theirs, the given ω is as
// printed (counter-clockwise positive); every other cell is the link's ω.
void ExpectPulleyKeyAsDrawn(const std::string& box, const std::vector<std::string>& cells) {
  static const std::regex mark(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\CR|\\usebox\{\\[a-z]*hing[a-z]*\})\})");
  static const std::regex circle(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{([0-9.]+)\}\})");
  std::smatch disk;
  ASSERT_TRUE(std::regex_search(box, disk, circle)) << "no disk";
  const Vec2 centre{std::stod(disk[1]), std::stod(disk[2])};
  const double radius = std::stod(disk[3]) / 2;
  std::vector<Vec2> marks;
  std::vector<bool> fixed;
  for (std::sregex_iterator it(box.begin(), box.end(), mark), end; it != end; ++it) {
    const Vec2 p{std::stod((*it)[1]), std::stod((*it)[2])};
    if (Norm(p - centre) < 0.5) continue;
    marks.push_back(p), fixed.push_back((*it)[3] != "\\CR");
  }
  std::vector<char> letters;
  std::vector<Vec2> centres;
  for (const PictureLabel& l : PictureLabels(box)) {
    if (l.text.size() == 3 && std::string("OABCD").find(l.text[1]) != std::string::npos) {
      letters.push_back(l.text[1]), centres.push_back({l.x + 2.5, l.y + 2.5});
    }
  }
  ASSERT_EQ(letters.size(), 5u);
  ASSERT_EQ(marks.size(), 5u) << box;
  const std::vector<int> named = NearestMarks(marks, centres);
  std::map<char, int> hinge;
  for (std::size_t k = 0; k < letters.size(); ++k) hinge[letters[k]] = named[k];
  ASSERT_TRUE(fixed[hinge['O']] && fixed[hinge['D']]);
  const auto hingeNear = [&](Vec2 p) {
    for (std::size_t k = 0; k < marks.size(); ++k) {
      if (Norm(marks[k] - p) < 2) return static_cast<int>(k);
    }
    return -1;
  };
  // The bars, each to the link (two hinges) it belongs to: from a hinge, or
  // from a corner on to the stroke that leaves it for another hinge.
  const std::string picture = box.substr(0, box.find("\\OliveGreen{"));
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(picture);
  const auto endHinge = [&](std::size_t s, Vec2 end) {
    const int k = hingeNear(end);
    if (k >= 0) return k;
    for (std::size_t t = 0; t < strokes.size(); ++t) {
      if (t == s || Norm(At(strokes[t].from) - At(strokes[t].to)) < 5) continue;
      for (const auto& [near, far] : {std::pair{At(strokes[t].from), At(strokes[t].to)},
                                      std::pair{At(strokes[t].to), At(strokes[t].from)}}) {
        if (Norm(near - end) < 0.6 && hingeNear(far) >= 0) return hingeNear(far);
      }
    }
    return -1;
  };
  struct Bar {
    Vec2 from, to;
    int i, j;
  };
  std::vector<Bar> bars;
  std::vector<std::pair<int, int>> links;
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    const Vec2 a = At(strokes[s].from), b = At(strokes[s].to);
    if (Norm(b - a) < 5) continue;
    const int i = endHinge(s, a), j = endHinge(s, b);
    if (i < 0 || j < 0 || i == j) continue;
    bars.push_back({a, b, std::min(i, j), std::max(i, j)});
    if (!HasBar(links, i, j)) links.push_back({std::min(i, j), std::max(i, j)});
  }
  ASSERT_EQ(links.size(), 4u) << "the chain O-A-B-C-D";
  // The threads: each piece's end on the rim, and the point it leaves.
  struct Thread {
    Vec2 rim, end;
    int hinge, i, j;  // at a hinge, or on the link i-j
  };
  std::vector<Thread> threads;
  for (const std::array<double, 4>& piece : ThreadPieces(box)) {
    Vec2 rim{piece[0], piece[1]}, end{piece[2], piece[3]};
    if (std::abs(Norm(end - centre) - radius) < std::abs(Norm(rim - centre) - radius)) {
      std::swap(rim, end);
    }
    EXPECT_NEAR(Norm(rim - centre), radius, 0.6) << "a thread off the rim";
    EXPECT_NEAR(Dot(end - rim, rim - centre), 0, 0.01 * Norm(end - rim) * radius)
        << "a thread not along a tangent";
    Thread t{rim, end, hingeNear(end), -1, -1};
    for (const Bar& b : bars) {
      const Vec2 d = b.to - b.from;
      const double along = Dot(end - b.from, d) / Dot(d, d);
      if (t.hinge < 0 && along > -0.05 && along < 1.05 &&
          std::abs(Cross(d, end - b.from)) / Norm(d) < 0.3) {
        t.i = b.i, t.j = b.j;
      }
    }
    ASSERT_TRUE(t.hinge >= 0 || t.i >= 0) << "a thread from no link";
    threads.push_back(t);
  }
  ASSERT_EQ(threads.size(), 2u);

  // Unknowns: the moving hinges' velocities, then the disk's ω.
  std::vector<int> unknown(marks.size(), -1);
  int n = 0;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    if (!fixed[k]) unknown[k] = n++;
  }
  const int diskAt = 2 * n;
  const std::string data = DataUnderPicture(box);
  std::smatch given;
  ASSERT_TRUE(std::regex_search(data, given, std::regex(R"(\\omega_\{([A-Za-z]+)\}=(-?[0-9]+))")))
      << data;
  const std::string givenLink = given[1];
  const double givenOmega = std::stod(given[2]);
  const auto velocity = [&](const std::vector<double>& x, int k) {
    return unknown[k] < 0 ? Vec2{0, 0} : Vec2{x[2 * unknown[k]], x[2 * unknown[k] + 1]};
  };
  const auto omega = [&](const std::vector<double>& x, int i, int j) {
    const Vec2 d = marks[j] - marks[i];
    return Cross(d, velocity(x, j) - velocity(x, i)) / Dot(d, d);
  };
  const auto residuals = [&](const std::vector<double>& x) {
    std::vector<double> r;
    for (const auto& [i, j] : links) {
      r.push_back(Dot(marks[j] - marks[i], velocity(x, j) - velocity(x, i)));
    }
    for (const Thread& t : threads) {
      const Vec2 v = t.hinge >= 0 ? velocity(x, t.hinge)
                                  : velocity(x, t.i) + Turn(omega(x, t.i, t.j), t.end - marks[t.i]);
      r.push_back(Dot(v - Turn(x[diskAt], t.rim - centre), t.end - t.rim));
    }
    if (givenLink == "disk") {
      r.push_back(x[diskAt] - givenOmega);
    } else {
      r.push_back(omega(x, hinge[givenLink[0]], hinge[givenLink[1]]) - givenOmega);
    }
    return r;
  };
  const AffineSolution s = SolveAffine(diskAt + 1, residuals);
  ASSERT_EQ(s.rank, diskAt + 1) << "the drawn mechanism is not fixed by the given ω";
  const char* const columns[5] = {"OA", "AB", "CB", "CD", "disk"};
  ASSERT_EQ(cells.size(), 5u);
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(columns[c]);
    const PrintedCell cell = ReadPrintedCell(cells[c]);
    if (givenLink == columns[c]) {
      EXPECT_FALSE(cell.found) << cells[c];
      continue;
    }
    ASSERT_TRUE(cell.found) << cells[c];
    const double want =
        c == 4 ? s.x[diskAt] : omega(s.x, hinge[columns[c][0]], hinge[columns[c][1]]);
    EXPECT_NEAR(cell.value, want, cell.half + 0.01 + 0.01 * std::abs(want));
  }
}

// A spread of the schemes, sizes, given links and mirrorings, and fresh sets.
TEST_F(PulleyLinkageTest, KeysFollowTheDrawnMechanism) {
  KinHead(28);
  int k = 0;
  ForEachPulleyLinkageLayout([&](KinParams p) {
    if (++k % 23 != 0) return;
    p.p6 = k / 23 % 5 + 1;
    SCOPED_TRACE(::testing::Message()
                 << p.p1 << " " << p.p2 << " " << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
    const KinWritten w = KinVariant(28, p);
    ExpectPulleyKeyAsDrawn(w.main, RowCells(w.ans));
  });
  ForEachFreshVariant(6, 28, {1, 5, 10}, 2800u,
                      [](const std::string& box, const std::vector<std::string>& row) {
                        ExpectPulleyKeyAsDrawn(box, row);
                      });
}

}  // namespace

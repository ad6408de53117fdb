// Problem 22 of the "Динамика" tab: the degrees of freedom of each drawn
// linkage, counted from its drawing as 3·(links) - 2·(lower pairs) - (support
// constraints).
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "figures/trussstate.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class LinkageTest : public StateTest {};

struct Point {
  double x, y;
};

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The pictures of a variant's text, in order.
std::vector<std::string> Pictures(const std::string& main) {
  std::vector<std::string> pictures;
  for (std::size_t a = main.find("\\begin{picture}"); a != std::string::npos;
       a = main.find("\\begin{picture}", a + 1)) {
    pictures.push_back(main.substr(a, main.find("\\end{picture}", a) - a));
  }
  return pictures;
}

std::vector<Point> Placed(const std::string& picture, const std::string& what) {
  const std::regex put(R"(\\put\(([-\d.]+),([-\d.]+)\)\{)" + what);
  std::vector<Point> points;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), put);
       it != std::sregex_iterator(); ++it) {
    points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return points;
}

// The degrees of freedom of the linkage a picture draws. Hinges are the joint
// rings, the fixed hinges and the rings of the sliders; a line whose ends stop
// 1.5 short of two hinges is a bar between them; a line from 1.5 off a hinge
// to 5 short of a slider's ring is half of the guide rod the slider runs on;
// the lines close around a ring are the slider's block.
// A fixed hinge's support, its ground turned any way, and a support rod
// standing up, hanging down or lying left or right.
const char* const kFixed = R"(\\usebox\{\\(hing|uphing|lefthing|righthing|leanhingr|leanhingl|upleanhingr|upleanhingl)\}\})";
const char* const kRods = R"(\\usebox\{\\(upstr|dnst|lster|rster)\}\})";

int CountDegreesOfFreedom(const std::string& picture) {
  const std::vector<Point> fixed = Placed(picture, kFixed);
  const std::vector<Point> rods = Placed(picture, kRods);
  // Joint rings are written as "\BrickRed{\put(..){\CR}}"; a slider's ring
  // stands alone.
  static const std::regex ring(R"((\\BrickRed\{)?\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  std::vector<Point> hinges, sliders;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), ring);
       it != std::sregex_iterator(); ++it) {
    const Point p{std::stod((*it)[2]), std::stod((*it)[3])};
    ((*it)[1].matched ? hinges : sliders).push_back(p);
  }
  auto find = [](const std::vector<Point>& set, Point p) {
    for (std::size_t i = 0; i < set.size(); ++i)
      if (Distance(set[i], p) < 0.05) return static_cast<int>(i);
    return -1;
  };
  for (Point f : fixed)
    if (find(hinges, f) < 0) hinges.push_back(f);  // a hinge of its own under a panel
  const int firstSlider = static_cast<int>(hinges.size());
  for (Point s : sliders) hinges.push_back(s);

  auto hingeNear = [&](Point p, double gap) {
    for (std::size_t i = 0; i < hinges.size(); ++i)
      if (std::abs(Distance(hinges[i], p) - gap) < 0.03) return static_cast<int>(i);
    return -1;
  };
  std::vector<int> discsAt(hinges.size(), 0);
  int links = 0, guides = 0;
  std::map<int, int> guideHalves;  // slider -> halves of its rod seen
  for (const ai_test::Segment& s : ai_test::Segments(picture)) {
    const Point a{s.x1, s.y1}, b{s.x2, s.y2};
    const int ha = hingeNear(a, 1.5), hb = hingeNear(b, 1.5);
    if (ha >= 0 && hb >= 0 && ha != hb) {  // a bar
      ++links;
      ++discsAt[ha];
      ++discsAt[hb];
      continue;
    }
    int slider = -1;
    for (int i = firstSlider; i < static_cast<int>(hinges.size()); ++i) {
      if (Distance(a, hinges[i]) < 5.5 && Distance(b, hinges[i]) < 5.5) slider = i;
    }
    if (slider >= 0) continue;  // a side of a slider's block
    const int end = ha >= 0 ? ha : hb;
    const Point other = ha >= 0 ? b : a;
    for (int i = firstSlider; i < static_cast<int>(hinges.size()); ++i) {
      if (std::abs(Distance(other, hinges[i]) - 5) < 0.03) slider = i;
    }
    EXPECT_TRUE(end >= 0 && slider >= 0) << "a line of no member: " << s.x1 << "," << s.y1 << " "
                                          << s.x2 << "," << s.y2;
    if (end < 0 || slider < 0) continue;
    ++discsAt[end];  // each guide rod is hinged at both its ends
    if (++guideHalves[slider] == 2) ++guides;
  }
  // Each slider: its block (a link) turns on its ring's hinge with the arm
  // and slides on its rod (one lower pair).
  const int blocks = static_cast<int>(sliders.size());
  EXPECT_EQ(guides, blocks);
  int pairs = blocks;
  for (int i = firstSlider; i < static_cast<int>(hinges.size()); ++i) ++discsAt[i];
  for (int n : discsAt) pairs += n > 0 ? n - 1 : 0;
  const int supports = 2 * static_cast<int>(fixed.size()) + static_cast<int>(rods.size());
  return 3 * (links + guides + blocks) - 2 * pairs - supports;
}

// Every parameter set at level 1 (P5 by its three kinds of support): the
// printed count is the drawn linkage's.
TEST_F(LinkageTest, CountIsTheDrawnLinkages) {
  DynamicsHead(22, 1);
  int checked = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 : {1, 3, 5}) {
            SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5);
            const DynWritten w = DynamicsVariant(22, {p1, p2, p3, p4, p5, 1, 1});
            const std::vector<std::string> pictures = Pictures(w.main);
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(AnswerCells(w.ans), std::vector<double>{double(CountDegreesOfFreedom(pictures[0]))});
            ++checked;
          }
  EXPECT_EQ(checked, 3240);
}

// Level L draws L numbered linkages, the parameters advancing from one to
// the next, and L answers.
TEST_F(LinkageTest, LevelTenDrawsTenNumberedLinkages) {
  const DynWritten head = DynamicsHead(22, 10);
  // A row holds the number and ten answers, and the student in named mode.
  EXPECT_NE(head.ans.find("\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}"), std::string::npos);
  // Each answer column is titled with its linkage's number.
  EXPECT_NE(head.ans.find("\\No & $W_{1}$ & $W_{2}$"), std::string::npos);
  EXPECT_NE(head.ans.find(" & $W_{10}$\\\\ \\hline"), std::string::npos);
  for (const VariantParams& p : {VariantParams{1, 1, 1, 1, 1}, VariantParams{5, 6, 3, 2, 9}}) {
    const DynWritten w = DynamicsVariant(22, p, 10, 7);
    const std::vector<std::string> pictures = Pictures(w.main);
    ASSERT_EQ(pictures.size(), 10u);
    std::vector<double> counts;
    for (const std::string& picture : pictures) counts.push_back(CountDegreesOfFreedom(picture));
    EXPECT_EQ(AnswerCells(w.ans), counts);
    EXPECT_EQ(w.ans.substr(0, 1), "7");
    for (int i = 1; i <= 10; ++i) {
      EXPECT_NE(w.main.find("\\par\\bf{" + std::to_string(i) + ".} \n"), std::string::npos) << i;
    }
    EXPECT_EQ(VariantParam1, (p.p1 + 9) % 5 + 1);  // advanced ten times
  }
  EXPECT_EQ(TrussNumberPanels, 0);
  EXPECT_EQ(TrussDimNode, 3);
  EXPECT_EQ(TrussHeightBase, 2);
  EXPECT_EQ(TrussHeightStep, 1);
}

TEST_F(LinkageTest, Supports) {
  DynamicsHead(22, 1);
  // P1 = 5 advances to 1: a fixed hinge at node 1 (the first joint).
  std::string picture = Pictures(DynamicsVariant(22, {5, 2, 2, 2, 9, 1, 1}).main).at(0);
  const std::vector<Point> nodes = Placed(picture, R"(\\CR\}\})");
  std::vector<Point> fixed = Placed(picture, kFixed);
  ASSERT_EQ(fixed.size(), 1u);
  EXPECT_LT(Distance(fixed[0], nodes.at(0)), 1e-9);
  // P5 of 5..9: nothing at node 4; 3 and 4: a support rod; 1 and 2: a hinge.
  for (int p5 = 1; p5 <= 9; ++p5) {
    picture = Pictures(DynamicsVariant(22, {4, 2, 2, 2, p5, 1, 1}).main).at(0);  // P1 -> 5: none at node 1
    SCOPED_TRACE(p5);
    EXPECT_EQ(Placed(picture, kFixed).size(), p5 <= 2 ? 1u : 0u);
    EXPECT_EQ(Placed(picture, kRods).size(), p5 == 3 || p5 == 4 ? 1u : 0u);
  }
}

// The ink of a support rod's box about its node: the rod past the node's
// ring and the hatched ground at its far end, as the macro file draws them.
struct RodInk {
  InkBox rod, ground;
};
const std::map<std::string, RodInk>& RodInks() {
  static const std::map<std::string, RodInk> kInks = {
      {"upstr", {{-1.5, 1.5, 1.5, 11.5}, {-6, 11.5, 6, 13.5}}},
      {"dnst", {{-1.5, -13.5, 1.5, -1.5}, {-6, -15.5, 6, -13.5}}},
      {"lster", {{-13.5, -1.5, -1.5, 1.5}, {-15.5, -6, -13.5, 6}}},
      {"rster", {{1.5, -1.5, 13.5, 1.5}, {13.5, -6, 15.5, 6}}}};
  return kInks;
}

// Every linkage's supports, over every parameter set at level 1: no
// support's ground (a rod's whole ink) within half a unit of another
// support's, no bar, guide or slider block through a support's ground or
// rod unless it ends at that support's own node, and none of those within
// half a unit of its own node's ground.
TEST_F(LinkageTest, SupportsClearOfTheLinkageAndEachOther) {
  DynamicsHead(22, 1);
  static const std::regex box(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\usebox\{\\([a-zA-Z]+)\}\})");
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5);
            const std::string picture = Pictures(DynamicsVariant(22, {p1, p2, p3, p4, p5, 1, 1}).main).at(0);
            struct Support {
              std::string name;
              Point at;
              std::vector<InkBox> inks;
            };
            std::vector<Support> supports;
            for (auto it = std::sregex_iterator(picture.begin(), picture.end(), box); it != std::sregex_iterator(); ++it) {
              const Point at{std::stod((*it)[1]), std::stod((*it)[2])};
              const std::string name = (*it)[3];
              const auto place = [&](const InkBox& b) { return InkBox{at.x + b.x0, at.y + b.y0, at.x + b.x1, at.y + b.y1}; };
              if (RodInks().count(name)) {
                supports.push_back({name, at, {place(RodInks().at(name).rod), place(RodInks().at(name).ground)}});
              } else {
                ASSERT_TRUE(SupportGrounds().count(name)) << name;
                supports.push_back({name, at, {place(SupportGrounds().at(name))}});
              }
            }
            for (std::size_t a = 0; a < supports.size(); ++a) {
              for (std::size_t b = a + 1; b < supports.size(); ++b) {
                for (const InkBox& u : supports[a].inks) {
                  for (const InkBox& v : supports[b].inks) {
                    EXPECT_FALSE(BoxesMeet(u, v, 0.5)) << supports[a].name << " and " << supports[b].name;
                  }
                }
              }
            }
            for (const ai_test::Segment& s : ai_test::Segments(picture)) {
              for (const Support& p : supports) {
                // A member of the support's own node leaves through its rod
                // or ring, but must still keep 0.3 off its ground: one
                // running into the ground's end reads as standing on it.
                const bool own =
                    Distance({s.x1, s.y1}, p.at) < 2 || Distance({s.x2, s.y2}, p.at) < 2;
                for (std::size_t i = own ? p.inks.size() - 1 : 0; i < p.inks.size(); ++i) {
                  const InkBox& k = p.inks[i];
                  const double grow = own ? 0.6 : 0;
                  EXPECT_FALSE(
                      statics_test::Crosses({k.x0 - grow, k.y0 - grow, k.x1 + grow, k.y1 + grow},
                                            {s.x1, s.y1}, {s.x2, s.y2}))
                      << "the line " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2
                      << " across the " << p.name << (own ? " (its own node's)" : "");
                }
              }
            }
          }
}

TEST_F(LinkageTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {22}); }

}  // namespace

// The continuous beam of the three-moment equation (problem 10 of the
// "Механика материалов" tab) read as written: spans, supports and loads off
// the picture, values from the data. The support moments come from a
// stiffness model of the drawn beam (beam elements between every tick, load
// end and support), the coefficients from the spans between the supports,
// and the right sides are what the printed equations then require. The
// moments do not depend on EI.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"

#include "shell/catalogue.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class ContinuousBeamPageTest : public StateTest {};

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(box, b), "") << box;
  ASSERT_EQ(b.supports.size(), 4u) << box;
  ASSERT_TRUE(b.hinges.empty()) << box;
  const double l1 = b.supports[1] - b.supports[0], l2 = b.supports[2] - b.supports[1],
               l3 = b.supports[3] - b.supports[2];
  const BeamStiffness beam(b);
  const double m1 = beam.SaggingRightOf(b.supports[1]), m2 = beam.SaggingRightOf(b.supports[2]);
  const double a11 = 2 * (l1 + l2), a12 = l2, a22 = 2 * (l2 + l3);
  const double want[7] = {a11, a12, a22, a11 * m1 + a12 * m2, a12 * m1 + a22 * m2, m1, m2};
  ASSERT_EQ(cells.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    // The right sides carry the moments' rounding times the coefficients.
    const double tolerance = i < 3 ? 0 : i < 5 ? 5.1e-4 * (a11 + a22) : 5.1e-4;
    EXPECT_NEAR(std::strtod(cells[i].c_str(), nullptr), want[i],
                tolerance + 1e-9 * std::abs(want[i]))
        << "cell " << i + 1 << "\n"
        << box;
  }
}

// A sample of every parameter's values at three levels: the spans, the
// loads' places and the overhangs vary with each.
TEST_F(ContinuousBeamPageTest, KeysFollowFromThePage) {
  int variant = 0;
  for (int level : {1, 5, 10}) {
    MechHead(10, level);
    for (int k = 0; k < 60; ++k, ++variant) {
      const auto pick = [&](int i, int step) {
        return 1 + variant / step % ParamRangeTable(2)[7 * (10 - 1) + i];
      };
      const MechParams p{pick(0, 1), pick(1, 7),  pick(2, 2), pick(3, 3),
                         pick(4, 5), pick(5, 11), pick(6, 13)};
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << p.p2 << p.p3
                                        << p.p4 << p.p5 << p.p6 << p.p7);
      const MechWritten w = MechVariant(10, p);
      ExpectKeyOfThePage(w.main, RowCells(w.ans2));
    }
  }
}

// What is wrong with the loads' letters of a written beam: each must stand
// clear of the drawing and nearer its own load's line than the other's (q1's
// letter over q2's last arrow reads as q2's); "" when nothing.
std::string LoadLettersOfThePicture(const std::string& text) {
  const std::size_t begin = text.find("\\begin{picture}(");
  const std::size_t end = text.find("\\end{picture}", begin);
  const std::string picture = text.substr(begin, end - begin);
  const std::string num = R"((-?[0-9.]+))";
  std::vector<PlaceAnchor> lines;  // q1's, then q2's: drawn in that order
  const std::regex line(R"(\\Blue\{\\put\()" + num + "," + num + R"(\)\{\\line\(1,0\)\{)" + num);
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), line);
       it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    lines.push_back({x, y, x + std::stod((*it)[3]), y});
  }
  if (lines.size() != 2) return "not two loads";
  std::string faults;
  for (int s = 1; s <= 2; ++s) {
    const std::string content = "{\\scriptsize \\Brown{$q_" + std::to_string(s) + "$}}";
    const std::size_t at = picture.find(content);
    if (at == std::string::npos) return "q" + std::to_string(s) + " not written";
    std::smatch m;
    const std::size_t put = picture.rfind("\\put(", at);
    const std::string head = picture.substr(put, at - put);
    if (!std::regex_match(head, m, std::regex(R"(\\put\()" + num + "," + num + R"(\))"))) {
      return "q" + std::to_string(s) + " unread";
    }
    std::string without = text;
    without.erase(begin + put, at + content.size() - put);
    FreePlaceFinder ink(UnitLengthAt(without, begin));
    ReadPictureInk(without, begin, without.find("\\end{picture}", begin), ink);
    for (const PlaceAnchor& a : lines) ink.Anchor(a);
    const TextShape shape = ShapeOfPutText(content, ink.PtPerUnit());
    const PlaceCostParts parts =
        ink.CostParts(shape, std::stod(m[1]), std::stod(m[2]), &lines[s - 1]);
    if (parts.Touched()) faults += " q" + std::to_string(s) + " touched;";
    if (parts.ambiguous) faults += " q" + std::to_string(s) + " by the other load;";
  }
  return faults;
}

// Every layout: the loads' spans and heights, the force's span and the
// span lengths each take every value.
TEST_F(ContinuousBeamPageTest, EachLoadsLetterReadsAsItsOwn) {
  MechHead(10, 7);
  std::array<int, 7> bounds{};
  for (int i = 0; i < 7; ++i) bounds[i] = ParamRangeTable(2)[7 * (10 - 1) + i];
  ForEveryParamTuple(bounds, [](const ParamArray& p) {
    return LoadLettersOfThePicture(
        MechVariant(10, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]}).main);
  });
}

// Fresh sets as a teacher draws them.
TEST_F(ContinuousBeamPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 10, level, 12980u + level, dir.path());
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(set.boxes[v], set.rows2[v]);
    }
  }
}

}  // namespace

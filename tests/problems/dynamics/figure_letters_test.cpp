// Letters of the "Динамика" figures drawn by the mechanism generators: each
// stands clear of the arcs, arrowheads, rims and outlines beside it, judged
// on the written picture without the letter (the sets where a letter was
// seen on a stroke).
#include <regex>
#include <string>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "tests/problems/dynamics/dynamics_test_support.h"

namespace {

class DynamicsFigureLettersTest : public StateTest {};

TEST_F(DynamicsFigureLettersTest, LettersClearOfTheDrawing) {
  struct Case {
    int problem, level;
    VariantParams p;
    const char* name;
  };
  const Case cases[] = {
      // 13: the moments' letters off the disc's rim and the other moment's
      // arc; the cylinder's M off the piston's outline.
      {13, 5, {7, 3, 3, 1, 7, 1, 12}, "M_1"},
      {13, 5, {7, 3, 3, 1, 7, 1, 12}, "M_2"},
      {13, 5, {11, 2, 6, 2, 4, 3, 10}, "M"},
      // 15: D under the arc and arrowhead of the moment on a short AB.
      {15, 9, {3, 3, 2, 4, 2, 17, 3}, "D"},
  };
  const std::regex put(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(\\scriptsize \\\w+\{\$([^$]*)\$\})\})");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " level " << c.level << " P1 "
                                      << c.p.p1 << ": " << c.name);
    DynamicsHead(c.problem, c.level);
    std::string v = DynamicsVariant(c.problem, c.p, c.level).main;
    std::smatch m;
    bool found = false;
    for (auto it = v.cbegin(); std::regex_search(it, v.cend(), m, put); it = m[0].second) {
      if (m[4] == c.name) {
        found = true;
        break;
      }
    }
    ASSERT_TRUE(found);
    const double x = std::stod(m[1]), y = std::stod(m[2]);
    const std::string content = m[3];
    v.erase(static_cast<std::size_t>(m[0].first - v.cbegin()), static_cast<std::size_t>(m.length(0)));
    const std::size_t begin = v.find("\\begin{picture}(");
    ASSERT_NE(begin, std::string::npos);
    FreePlaceFinder ink;
    ReadPictureInk(v, begin, v.find("\\end{picture}", begin), ink);
    EXPECT_EQ(ink.Cost(ShapeOfPutText(content), x, y), 0) << "at (" << x << ", " << y << ")";
  }
}

}  // namespace

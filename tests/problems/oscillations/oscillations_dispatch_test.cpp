// The "Колебания" tab's routing, its parameter bounds, and the truss node that
// the "Логика и вероятность" tab offers too.
#include <set>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class OscillationsDispatchTest : public StateTest {};

struct RouteCase {
  int tab, index, level;
  const char* head;     // a text only the expected head writes; "" = writes nothing
  const char* variant;  // the same for the variant entry
  VariantParams p = {};
};

// Index 0 and indexes past the list select nothing; problems 1 and 2 have the
// tab's own generators at level 1 and share problem 3's above.
const RouteCase kRouteCases[] = {
    {11, 0, 1, "", ""},
    {11, 10, 1, "", ""},
    {11, 10, 7, "", ""},
    {11, 1, 1, "Найти собственную частоту системы", "\\usebox{\\Pru}", {1, 1, 1, 1, 1, 32, 32}},
    {11, 1, 2, "частота $\\omega$", " $c=", {6, 1, 3, 1, 1, 32, 32}},
    {11, 2, 1, "пружины $c_2$", "\\usebox{\\pruzL}"},
    {11, 2, 10, "разность квадратов собственных частот", "$ -- ? "},
    {11, 3, 1, "три предельные частоты", " $c_2="},
    {11, 3, 8, "три предельные частоты", " $c_2="},
    {11, 4, 1, "двух однородных  цилиндров", "\\usebox{\\OsnPruz}"},
    {11, 4, 9, "двух однородных  цилиндров", "\\usebox{\\OsnPruz}"},
    {11, 5, 1, "скреплен с тремя", "\\usebox{\\Pruzina}"},
    {11, 5, 10, "скреплен с тремя", "\\usebox{\\Pruzina}"},
    {11, 6, 3, "оказывающей сопротивление", "$x(t)=e^{-5t}("},
    {11, 7, 5, "амплитуда вынужденных колебаний", "Найти массу точки."},
    {11, 8, 1, "частоты собственных малых колебаний", " $m=1$~кг,"},
    {11, 9, 1, "однородного стержня, двух цилиндров", "\\usebox{\\lins}"},
    {11, 9, 10, "однородного стержня, двух цилиндров", "\\usebox{\\lins}"},
    {11, 8, 6, "частоты собственных малых колебаний", " $m=4$~кг,", {1, 1, 1, 1, 2}},
    {9, 13, 1, "определить вероятность попадания", "$m_1=1$~кг, $m_2=2$~кг."},
    {9, 13, 3, "определить вероятность попадания", "$m_1=9$~кг, $m_2=10$~кг.", {1, 1, 1, 1, 3}},
};

// Nothing in any file for an empty text, else the text somewhere.
void ExpectWrites(const OscWritten& w, const std::string& text) {
  const std::string all = w.main + w.ans + w.ans2;
  if (text.empty()) {
    EXPECT_EQ(all, "");
  } else {
    EXPECT_NE(all.find(text), std::string::npos) << text;
  }
}

TEST_F(OscillationsDispatchTest, RoutesByIndexAndLevel) {
  for (const RouteCase& c : kRouteCases) {
    SCOPED_TRACE(::testing::Message()
                 << "tab " << c.tab << " index " << c.index << " level " << c.level);
    PictureWidth = PictureHeight = 0;
    const OscWritten head = OscHead(c.tab, c.index, c.level);
    if (c.tab == 11) {
      // Every head of the tab, even an empty one, leaves the 120 x 60 preset.
      EXPECT_EQ(PictureWidth, 120);
      EXPECT_EQ(PictureHeight, 60);
    }
    ExpectWrites(head, c.head);
    ExpectWrites(OscVariant(c.tab, c.index, c.p, c.level), c.variant);
  }
}

// The tab is complete: every problem of its list is routed and built at
// every level (problems 1 and 2 by the tab's own generator at level 1 and the
// Lagrange-equation generator above, problem 3 by the latter).
TEST_F(OscillationsDispatchTest, EveryProblemOfTheListIsBuiltAtEveryLevel) {
  std::vector<int> all;
  for (int index = 1; index <= LastProblemIndex(11); ++index) all.push_back(index);
  EXPECT_EQ(all.size(), 9u);
  EXPECT_EQ(RoutedProblems(11), all);
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    for (int index : all) EXPECT_TRUE(ProblemBuilt(11, index, level)) << index;
    EXPECT_TRUE(ProblemBuilt(9, 13, level));
  }
}

// Problem 3 is the Lagrange-equation generator's kind 19 at every level: the
// same head and variant whatever the level.
TEST_F(OscillationsDispatchTest, ProblemThreeIsTheSameAtEveryLevel) {
  const VariantParams p{3, 2, 1, 2, 3, 17, 9};
  const OscWritten head = OscHead(11, 3, 1), variant = OscVariant(11, 3, p, 1);
  EXPECT_NE(head.ans.find("\\hline"), std::string::npos);
  for (int level = 2; level <= 10; ++level) {
    SCOPED_TRACE(level);
    const OscWritten h = OscHead(11, 3, level), v = OscVariant(11, 3, p, level);
    EXPECT_EQ(h.main + h.ans, head.main + head.ans);
    EXPECT_EQ(v.main + v.ans, variant.main + variant.ans);
  }
}

TEST_F(OscillationsDispatchTest, BoundRowsOfTheTab) {
  struct Row {
    int tab, index;
    int bounds[7];
  };
  const Row rows[] = {
      {11, 1, {6, 5, 3, 3, 4, 32, 32}},  {11, 2, {4, 4, 4, 4, 6, 64, 64}},
      {11, 3, {5, 5, 2, 3, 4, 33, 32}},  {11, 4, {3, 2, 2, 2, 5, 5, 2}},
      {11, 5, {6, 4, 4, 4, 4, 4, 12}},   {11, 6, {3, 8, 8, 5, 5, 5, 9}},
      {11, 7, {18, 5, 5, 5, 5, 5, 5}},   {11, 8, {6, 2, 2, 2, 9, 4, 4}},
      {11, 9, {10, 3, 3, 3, 12, 32, 2}}, {9, 13, {6, 2, 2, 2, 9, 4, 4}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "tab " << r.tab << " row " << r.index);
    const BoundTable& table = ParamRangeTable(r.tab);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(table[7 * (r.index - 1) + k], r.bounds[k]) << k;
  }
}

// Problems 2 and 3 above level 1 (the Lagrange generator): the figure keeps
// its natural size, and the picture grows with it under the heading; the
// springs' labels stand clear of their coils (half the width 3 off the axis).
TEST_F(OscillationsDispatchTest, PulleyFiguresKeepUnderTheHeading) {
  for (const int index : {2, 3}) {
    const OscWritten head = OscHead(11, index, 3);
    for (const char* box : {"pruzR", "pruzL"}) {
      const auto labels = statics_test::OfKind(
          statics_test::ReadPicture(SaveboxText(head.main, box)), statics_test::Drawn::kLabel);
      ASSERT_EQ(labels.size(), 1u) << box;
      EXPECT_GE(statics_test::LabelExtent(labels[0]).y0, 1.5 + 1.5) << box;
    }
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 4; ++p2)
        for (int p3 = 1; p3 <= 2; ++p3)
          for (int p5 = 1; p5 <= 4; ++p5) {
            SCOPED_TRACE(::testing::Message() << index << ": " << p1 << p2 << p3 << p5);
            const std::string text = OscVariant(11, index, {p1, p2, p3, 1, p5, 1, 1}, 3).main;
            EXPECT_LE(statics_test::InkExtent(text).top, statics_test::FirstPictureFrame(text).y1);
          }
  }
}

}  // namespace

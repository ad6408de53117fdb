// The influence line of a support's reaction in a multi-span hinged beam
// (problem 37 of the "Механика материалов" tab) read as written: supports,
// hinges and the lettered support A off the picture, metres from the
// dimension chain, the two loads from the statement. The line is the
// reaction of the drawn beam under a unit load at every tick (it is straight
// between them), and the extremes load its positive or negative stretches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/texout/channel.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

using statics_test::Drawn;

class InfluenceBeamPageTest : public StateTest {};

// The integrals of the positive and the negative part of the straight
// stretch from (x0, y0) to (x1, y1).
std::pair<double, double> Parts(double x0, double y0, double x1, double y1) {
  if (y0 * y1 >= 0) {
    const double area = (y0 + y1) / 2 * (x1 - x0);
    return area >= 0 ? std::pair{area, 0.0} : std::pair{0.0, area};
  }
  const double cut = x0 + (x1 - x0) * y0 / (y0 - y1);
  const double left = y0 / 2 * (cut - x0), right = y1 / 2 * (x1 - cut);
  return y0 > 0 ? std::pair{left, right} : std::pair{right, left};
}

void ExpectKeyOfThePage(const std::string& head, const std::string& box,
                        const std::vector<std::string>& cells) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(box, b), "") << box;
  // A: the support whose box stands nearest the letter.
  const std::vector<Drawn> items = statics_test::ReadPicture(box);
  const std::vector<Drawn> letter = statics_test::OfKind(items, Drawn::kLabel, "A");
  ASSERT_EQ(letter.size(), 1u) << box;
  std::vector<double> boxes;
  for (const Drawn& d : statics_test::OfKind(items, Drawn::kBox)) boxes.push_back(d.x);
  std::sort(boxes.begin(), boxes.end());
  ASSERT_EQ(boxes.size(), b.supports.size()) << box;
  std::size_t a = 0;
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    if (std::abs(boxes[k] - letter[0].x) < std::abs(boxes[a] - letter[0].x)) a = k;
  }
  static const std::regex live(R"(q\^\{\\mbox\{\\scriptsize вр\}\}=([0-9.]+))"),
      dead(R"(q\^\{\\mbox\{\\scriptsize п\}\}=([0-9.]+))");
  std::smatch lm, dm;
  ASSERT_TRUE(std::regex_search(head, lm, live) && std::regex_search(head, dm, dead)) << head;
  const double qLive = std::stod(lm[1]), qDead = std::stod(dm[1]);
  // The line at every whole metre: the ticks stand on them.
  std::vector<double> xs, line;
  for (double x = 0; x <= b.length + 1e-9; x += 1) {
    PageBeam loaded = b;
    loaded.forces.push_back({x, -1.0});
    xs.push_back(x);
    line.push_back(BeamStiffness(loaded, {x}).Reaction(b.supports[a]));
  }
  double positive = 0, negative = 0;
  for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
    const auto [p, n] = Parts(xs[k], line[k], xs[k + 1], line[k + 1]);
    positive += p, negative += n;
  }
  const double want[5] = {qLive * positive, qLive * negative, qDead * (positive + negative),
                          qDead * (positive + negative) + qLive * positive,
                          qDead * (positive + negative) + qLive * negative};
  ASSERT_EQ(cells.size(), 5u) << box;
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(std::strtod(cells[k].c_str(), nullptr), want[k], 5.1e-4 + 1e-9 * std::abs(want[k]))
        << "cell " << k + 1 << "\n"
        << box;
  }
}

// A sample of every parameter's values at three levels, and fresh sets;
// on the sample, A's place on the answer picture as well.
TEST_F(InfluenceBeamPageTest, KeysFollowFromThePage) {
  const auto* bound = &ParamRangeTable(2)[7 * (37 - 1)];
  int variant = 0;
  for (int level : {1, 5, 10}) {
    const std::string head = MechHead(37, level).main;
    for (int k = 0; k < 40; ++k, ++variant) {
      const auto pick = [&](int i, int step) { return 1 + variant / step % bound[i]; };
      const MechParams p{pick(0, 1), pick(1, 3),  pick(2, 2), pick(3, 5),
                         pick(4, 7), pick(5, 11), pick(6, 13)};
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << p.p2 << p.p3
                                        << p.p4 << p.p5 << p.p6 << p.p7);
      const MechWritten w = MechVariant(37, p);
      ExpectKeyOfThePage(head, w.main, RowCells(w.ans2));
      // The answer's point A, under its support, keeps a letter's clearance
      // off the support's hatching and every other line.
      const std::optional<double> a = PutCostOnItsPicture(w.ans, "\\small $A$");
      ASSERT_TRUE(a.has_value()) << w.ans;
      EXPECT_EQ(*a, 0) << w.ans;
    }
  }
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "fresh set, level " << level);
    std::filesystem::remove_all(dir.path() / "dat2");
    const WholeSet set = RunWholeSet(2, 37, level, false, dir.path(), 13010u + level);
    ASSERT_EQ(set.result.message, "");
    const std::string main = TexFile.Text();
    const std::vector<std::string> boxes = VariantBoxes(main);
    const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile2.Text());
    ASSERT_EQ(boxes.size(), 34u);
    ASSERT_EQ(rows.size(), boxes.size());
    const std::string head = main.substr(0, main.find("\\fbox{\\parbox{"));
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(head, boxes[v], rows[v]);
    }
  }
}

}  // namespace

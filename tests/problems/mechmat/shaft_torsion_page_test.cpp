// The stepped shaft built in at both ends (problem 18 of the "Механика
// материалов" tab) read as written: the segments' lengths off the dimension
// chain, their diameters matched to their drawn heights, each moment's joint
// and sense off its symbol. Reactions and joint rotations are re-derived by
// the joints' equilibrium in their rotations (stiffness GJ/l per segment),
// not by the key's compatibility of twist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class ShaftTorsionPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct PageShaft {
  std::vector<double> length, diameter;  ///< per segment, left to right (m)
  double moment[3] = {};  ///< at the joints, kNm, about the axis to the right (right-hand rule)
};

double Printed(const std::string& box, const std::string& name) {
  std::smatch m;
  return std::regex_search(box, m, std::regex(name + R"(\s*=\s*)" + kNum)) ? std::stod(m[1]) : NAN;
}

std::string ReadShaft(const std::string& box, PageShaft& s) {
  // The chain: ticks under the shaft, each span's number between its ticks.
  std::vector<double> ticks;
  const std::regex tick(R"(\\mt\{)" + kNum + R"(\}\{-14\}\\pp\{\1\}\{-12\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), tick); it != std::sregex_iterator();
       ++it)
    ticks.push_back(std::stod((*it)[1]));
  std::sort(ticks.begin(), ticks.end());
  if (ticks.size() != 5) return std::to_string(ticks.size()) + " ticks";
  const std::regex number(R"(\\put\()" + kNum + R"(,-11\)\{\\scriptsize ([0-9]+)\})");
  for (std::size_t k = 0; k + 1 < ticks.size(); ++k) {
    for (auto it = std::sregex_iterator(box.begin(), box.end(), number);
         it != std::sregex_iterator(); ++it) {
      if (std::stod((*it)[1]) > ticks[k] && std::stod((*it)[1]) < ticks[k + 1])
        s.length.push_back(std::stod((*it)[2]));
    }
    if (s.length.size() != k + 1) return "span " + std::to_string(k + 1) + " without one number";
  }
  // The segments: outlines between the ticks, as high as 100 d.
  const std::regex outline(R"(\\speh%\s*\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum +
                           R"(\}\{\2\}\\mt\{\3\}\{\2\}\\pp\{\3\}\{)" + kNum + R"(\})");
  std::vector<double> printed;
  for (int k = 1; k <= 4; ++k) printed.push_back(Printed(box, "d_" + std::to_string(k)));
  s.diameter.assign(4, NAN);
  for (auto it = std::sregex_iterator(box.begin(), box.end(), outline);
       it != std::sregex_iterator(); ++it) {
    const double x0 = std::stod((*it)[1]),
                 height = std::abs(std::stod((*it)[4]) - std::stod((*it)[2]));
    const auto k = std::find(ticks.begin(), ticks.end(), x0) - ticks.begin();
    if (k >= 4) return "a segment off the ticks";
    for (double d : printed) {
      if (std::abs(100 * d - height) < 1e-6) s.diameter[k] = d;
    }
  }
  for (double d : s.diameter) {
    if (std::isnan(d)) return "a segment of no printed diameter";
  }
  // The moments: p turns the near side down (along the axis to the right by
  // the right-hand rule), m the other way; each labelled by its letter.
  const std::regex symbol(
      R"(\\put\()" + kNum +
      R"(,22\)\{\\usebox\{\\momnt([pm])\}\}\\put\([-0-9.]+,[-0-9.]+\)\{\\scriptsize \\Brown\{\$M_([1-3])\$\}\})");
  int seen = 0;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), symbol); it != std::sregex_iterator();
       ++it, ++seen) {
    const auto k = std::find(ticks.begin(), ticks.end(), std::stod((*it)[1])) - ticks.begin();
    if (k != std::stoi((*it)[3])) return "M_" + (*it)[3].str() + " off its joint";
    s.moment[k - 1] = ((*it)[2] == "p" ? 1 : -1) * Printed(box, "M_" + (*it)[3].str());
  }
  if (seen != 3) return std::to_string(seen) + " moments";
  return "";
}

// M_A, M_B (kNm) and 100 φ1..φ3 (rad), counter-clockwise seen from the left
// end positive, as the statement says: against the axis to the right.
std::vector<double> Solve(const PageShaft& s) {
  std::vector<double> k;  // N·m per rad
  for (int i = 0; i < 4; ++i) {
    k.push_back(80e9 * std::numbers::pi * std::pow(s.diameter[i], 4) / 32 / s.length[i]);
  }
  std::vector<std::vector<double>> a(3, std::vector<double>(4, 0.0));
  for (int i = 0; i < 3; ++i) {
    a[i][i] = k[i] + k[i + 1];
    if (i > 0) a[i][i - 1] = -k[i];
    if (i < 2) a[i][i + 1] = -k[i + 1];
    a[i][3] = 1e3 * s.moment[i];
  }
  const std::vector<double> phi = SolveDense(a);
  // The torque of the first and last segments; the walls hold their ends.
  const double first = k[0] * phi[0], last = -k[3] * phi[2];
  return {first * 1e-3, -last * 1e-3, -100 * phi[0], -100 * phi[1], -100 * phi[2]};
}

void ExpectShaftOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageShaft s;
  ASSERT_EQ(ReadShaft(box, s), "") << box;
  const std::vector<double> want = Solve(s);
  ASSERT_EQ(cells.size(), want.size());
  const char* names[5] = {"M_A", "M_B", "phi1", "phi2", "phi3"};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(std::strtod(cells[i].c_str(), nullptr), want[i], 5.1e-4 + 1e-9 * std::abs(want[i]))
        << names[i] << "\n"
        << box;
  }
}

TEST_F(ShaftTorsionPageTest, EveryLayoutFollowsFromThePage) {
  MechHead(18);
  int k = 0;
  // Each moment's sense and the zero product's 7 (p1..p3 round 5), every
  // length and diameter.
  for (int p1 : {1, 5, 6, 10})
    for (int p2 : {2, 5, 8})
      for (int p3 : {3, 5, 7, 10}) {
        const MechParams p{
            p1, p2, p3, 1 + k % 10, 1 + (k / 2) % 10, 1 + (k / 3) % 10, 1 + (k / 5) % 10};
        ++k;
        SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                          << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
        const MechWritten w = MechVariant(18, p);
        ExpectShaftOfThePage(w.main, RowCells(w.ans));
      }
}

TEST_F(ShaftTorsionPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const std::vector<std::string> boxes =
        ReadFreshSet(2, 18, level, 18160u + level, dir.path()).boxes;
    std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
    // The head's second row holds the units.
    if (!rows.empty() && rows[0].size() < 5) rows.erase(rows.begin());
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectShaftOfThePage(boxes[v], rows[v]);
    }
  }
}

}  // namespace

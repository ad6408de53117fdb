// The plane stress element of problem 3 of the "Механика материалов" tab at
// level 1 read as written: each stress's sign off its arrows (a normal arrow
// leaving its face pulls; the shear on the right face along y is positive),
// its magnitude off its number. The principal stresses, the largest shear and
// the principal plane's angle are found by turning the plane through every
// angle, in the sense the statement gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class PlaneStressPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

// The arrows with an end at the point (x, y): +1 for each along (dx, dy),
// -1 for each against it.
int SenseAt(const std::string& box, double x, double y, int dx, int dy) {
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum +
                         R"(\)\{\\vector\((-?[01]),(-?[01])\)\{)" + kNum + R"(\}\})");
  int sense = 0;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]), len = std::stod((*it)[5]);
    const int ax = std::stoi((*it)[3]), ay = std::stoi((*it)[4]);
    if (std::abs(ax) != std::abs(dx) || std::abs(ay) != std::abs(dy)) continue;
    const double x1 = x0 + ax * len, y1 = y0 + ay * len;
    if (std::hypot(x0 - x, y0 - y) < 1e-6) sense += (ax == dx && ay == dy) ? 1 : -1;
    if (std::hypot(x1 - x, y1 - y) < 1e-6) sense += (ax == dx && ay == dy) ? 1 : -1;
  }
  return sense;
}

double NumberAt(const std::string& box, const std::string& at) {
  std::smatch m;
  return std::regex_search(box, m, std::regex(R"(\\put\()" + at + R"(\)\{\\small ([0-9]+)\})"))
             ? std::stod(m[1])
             : NAN;
}

void ExpectElementOfThePage(const std::string& head, const std::string& box,
                            const std::vector<std::string>& cells) {
  // The right face x = 60 and the top face y = 60 of the square (30..60).
  const int sx = SenseAt(box, 60, 45, 1, 0), sy = SenseAt(box, 45, 60, 0, 1);
  // The shear's arrow beside the right face, between (63, 32) and (63, 58):
  // along y or against it.
  int st = SenseAt(box, 63, 32, 0, 1) + SenseAt(box, 63, 58, 0, 1);
  st = st > 0 ? 1 : st < 0 ? -1 : 0;
  const double x = sx * NumberAt(box, "89,42"), y = sy * NumberAt(box, "49,79"),
               t = st * NumberAt(box, "62,62");
  ASSERT_FALSE(std::isnan(x) || std::isnan(y) || std::isnan(t)) << box;
  ASSERT_NE(st, 0) << box;
  // The sense in which the statement counts the angle of a plane's normal.
  int turn = 0;
  if (head.find("по ходу часовой стрелки") != std::string::npos) turn = -1;
  if (head.find("против хода часовой стрелки") != std::string::npos) turn = 1;
  ASSERT_NE(turn, 0) << "the statement gives no sense of the angle";
  double top = -1e9, bottom = 1e9, shear = 0, at = 0;
  const int steps = 400000;
  for (int i = 0; i < steps; ++i) {
    const double a = std::numbers::pi * i / steps, c = std::cos(a), s = std::sin(a);
    const double normal = x * c * c + y * s * s + 2 * t * s * c;
    shear = std::max(shear, std::abs((y - x) * s * c + t * (c * c - s * s)));
    if (normal > top) top = normal, at = a;
    bottom = std::min(bottom, normal);
  }
  ASSERT_GE(cells.size(), 9u);
  const double want[8] = {x, y, t, top, bottom, shear, x + y, x * y - t * t};
  const char* names[8] = {"sigma_x", "sigma_y", "tau_xy", "sigma_1",
                          "sigma_3", "tau_max", "J_1",    "J_2"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(std::strtod(cells[i].c_str(), nullptr), want[i], 1e-6) << names[i] << "\n" << box;
  }
  std::smatch m;
  const std::string last = cells[8];
  ASSERT_TRUE(std::regex_search(last, m, std::regex(R"((-?[0-9]+)(?:/([0-9]+))?)"))) << last;
  const double tg = std::stod(m[1]) / (m[2].matched ? std::stod(m[2]) : 1.0);
  EXPECT_NEAR(tg, std::tan(2 * turn * at), 1e-3 * (1 + tg * tg)) << "tg 2 alpha\n" << box;
}

TEST_F(PlaneStressPageTest, EveryElementFollowsFromThePage) {
  const std::string head = MechHead(3, 1).main;
  // Both senses of the shear (p1), every pair (p2), every sigma_y (p3).
  for (int p1 : {1, 3})
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 10; ++p3) {
        SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3);
        const MechWritten w = MechVariant(3, {p1, p2, p3, 1, 1, 1, 1});
        ExpectElementOfThePage(head, w.main, RowCells(w.ans));
      }
}

TEST_F(PlaneStressPageTest, FreshSetKeysThePage) {
  TempDir dir;
  const WholeSet set = RunWholeSet(2, 3, 1, false, dir.path(), 3161u);
  ASSERT_EQ(set.result.message, "");
  const std::vector<std::string> boxes = VariantBoxes(TexFile.Text());
  const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
  ASSERT_EQ(boxes.size(), 34u);
  ASSERT_EQ(rows.size(), boxes.size());
  for (std::size_t v = 0; v < boxes.size(); ++v) {
    SCOPED_TRACE("variant " + std::to_string(v + 1));
    ExpectElementOfThePage(TexFile.Text(), boxes[v], rows[v]);
  }
}

}  // namespace

// The rod on an elastic support of problem 33 read as written: each end's
// support off the picture (clamp, pin, slider, sleeve, free end, and the
// linear or spiral spring on it) and the printed relative stiffness. The
// lowest critical force of that rod, found by scanning the buckling
// determinant of the beam-column from u = kl near 0 upwards, must give the
// printed μ to its three decimals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class ElasticSupportPageTest : public StateTest {};

// What holds an end of the rod, as drawn.
enum class Hold { kClamp, kPin, kSlider, kFree, kSliderOnSpring, kJointOnSpring, kPinOnSpiral };

struct PageRod {
  Hold left = Hold::kFree, right = Hold::kFree;
  bool linear = false;  ///< the stiffness printed is a (linear spring), else b (spiral)
  double stiffness = 0;
};

std::string ReadRod(const std::string& box, PageRod& rod) {
  bool leftSeen = false;
  const auto set = [&](double x, Hold hold) {
    leftSeen = leftSeen || x < 30;
    (x < 30 ? rod.left : rod.right) = hold;
  };
  const std::regex used(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\([A-Za-z]+)\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), used); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]);
    const std::string name = (*it)[3];
    if (name == "hingleft") {
      set(x, Hold::kPin);
    } else if (name == "hingleftp" || name == "hingrightp") {
      set(x, Hold::kPinOnSpiral);
    } else if (name == "slhingleft" || name == "slhingright") {
      set(x, Hold::kSlider);
    } else if (name == "slhingleftp" || name == "slhingrightp") {
      set(x, Hold::kSliderOnSpring);
    } else if (name == "pruzVl") {
      set(x, Hold::kJointOnSpring);
    } else {
      return "an unknown support " + name;
    }
  }
  // Hatching: a wall the left end is built into, or a fixed sleeve round
  // the right end (hatched above and below it).
  const std::regex hatch(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\strich([lrud]))");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), hatch); it != std::sregex_iterator();
       ++it) {
    set(std::stod((*it)[1]), Hold::kClamp);
  }
  if (!leftSeen) return "no support at the left end";
  const bool spring =
      [](Hold h) { return h == Hold::kSliderOnSpring || h == Hold::kJointOnSpring; }(rod.left) ||
      rod.right == Hold::kSliderOnSpring || rod.right == Hold::kJointOnSpring;
  const bool spiral = rod.left == Hold::kPinOnSpiral || rod.right == Hold::kPinOnSpiral;
  if (spring == spiral) return "not one spring";
  rod.linear = spring;
  const std::string letter = spring ? "$a=" : "$b=";
  const std::size_t at = box.find(letter);
  if (at == std::string::npos || box.find(spring ? "$b=" : "$a=") != std::string::npos)
    return "the stiffness printed is not " + letter;
  rod.stiffness = std::stod(box.substr(at + 3));
  return "";
}

using Row = std::array<double, 4>;

// Deflection y(ξ) = A + Bξ + C·cos uξ + D·sin uξ over the rod 0 ≤ ξ ≤ 1.
// From the energy ½∫y''² − ½u²∫y'² plus the springs' energies, an end at ξ
// (outward normal n = ±1) has: shear y''' + u²y' balanced by the linear
// spring, a·(y''' + u²y') = n·y, and the end moment by the spiral,
// b·y'' = −n·y'.
void EndConditions(Hold hold, bool right, double u, double s, std::vector<Row>& rows) {
  const double x = right ? 1 : 0, n = right ? 1 : -1;
  const double c = std::cos(u * x), sn = std::sin(u * x);
  const Row y{1, x, c, sn};
  const Row d1{0, 1, -u * sn, u * c};
  const Row d2{0, 0, -u * u * c, -u * u * sn};
  const Row d3{0, 0, u * u * u * sn, -u * u * u * c};
  Row shear, spring, spiral;
  for (int i = 0; i < 4; ++i) {
    shear[i] = d3[i] + u * u * d1[i];
    spring[i] = s * shear[i] - n * y[i];
    spiral[i] = s * d2[i] + n * d1[i];
  }
  const std::pair<Row, Row> pick = [&]() -> std::pair<Row, Row> {
    switch (hold) {
      case Hold::kClamp:
        return {y, d1};
      case Hold::kPin:
        return {y, d2};
      case Hold::kSlider:
        return {d1, shear};
      case Hold::kFree:
        return {d2, shear};
      case Hold::kSliderOnSpring:
        return {d1, spring};
      case Hold::kJointOnSpring:
        return {d2, spring};
      case Hold::kPinOnSpiral:
        return {y, spiral};
    }
    return {};
  }();
  rows.push_back(pick.first);
  rows.push_back(pick.second);
}

// The determinant of the four conditions by elimination with row pivots.
double Determinant(std::vector<Row> m) {
  double det = 1;
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
    }
    if (m[pivot][col] == 0) return 0;
    if (pivot != col) std::swap(m[pivot], m[col]), det = -det;
    det *= m[col][col];
    for (int r = col + 1; r < 4; ++r) {
      const double f = m[r][col] / m[col][col];
      for (int k = col; k < 4; ++k) m[r][k] -= f * m[col][k];
    }
  }
  return det;
}

double Buckling(const PageRod& rod, double u) {
  std::vector<Row> rows;
  EndConditions(rod.left, false, u, rod.stiffness, rows);
  EndConditions(rod.right, true, u, rod.stiffness, rows);
  return Determinant(rows);
}

// The smallest u > 0 where the determinant changes sign: the lowest
// critical force, P = u²EJ/l².
double LowestRoot(const PageRod& rod) {
  constexpr double kStep = 1e-3;
  double lo = 0.005, flo = Buckling(rod, lo);
  for (double hi = lo + kStep; hi < 8; lo = hi, hi += kStep) {
    const double fhi = Buckling(rod, hi);
    if ((flo < 0) == (fhi < 0)) {
      flo = fhi;
      continue;
    }
    double a = lo, b = hi;
    for (int k = 0; k < 60; ++k) {
      const double m = (a + b) / 2;
      ((Buckling(rod, m) < 0) == (flo < 0) ? a : b) = m;
    }
    return (a + b) / 2;
  }
  return -1;
}

void ExpectMuOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageRod rod;
  ASSERT_EQ(ReadRod(box, rod), "") << box;
  ASSERT_EQ(cells.size(), 1u);
  const PrintedCell mu = ReadPrintedCell(cells[0]);
  ASSERT_TRUE(mu.found) << cells[0];
  const double u = LowestRoot(rod);
  ASSERT_GT(u, 0) << box;
  EXPECT_NEAR(mu.value, std::numbers::pi / u, mu.half + 1e-9)
      << (rod.linear ? "a = " : "b = ") << rod.stiffness << "\n"
      << box;
}

TEST_F(ElasticSupportPageTest, EverySchemeAndStiffnessKeysThePage) {
  MechHead(33);
  for (int scheme = 1; scheme <= 10; ++scheme) {
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(::testing::Message() << "scheme " << scheme << ", point " << k);
      const MechWritten w = MechVariant(33, {scheme, k});
      ExpectMuOfThePage(w.main, RowCells(w.ans));
    }
  }
}

TEST_F(ElasticSupportPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 6}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 33, level, 33330u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectMuOfThePage(set.boxes[v], set.rows[v]);
    }
  }
}

}  // namespace

// The three-dimensional stress state of problem 11 of the "Механика
// материалов" tab read as written: the cube's faces (x to the viewer, drawn
// down to the left; y to the right; z up), each stress off its arrows' face,
// direction and sense, its size off the number by that face. The invariants
// come from the tensor, the principal stresses from Jacobi rotations.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class SpatialStressPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

// The centres of the cube's faces as the head's box draws them: the front
// (normal x), the right (normal y) and the top (normal z).
constexpr double kFace[3][2] = {{49, 35}, {112.85, 49.85}, {63.85, 84.85}};

int NearestFace(double x, double y) {
  int best = 0;
  for (int f = 1; f < 3; ++f) {
    if (std::hypot(x - kFace[f][0], y - kFace[f][1]) <
        std::hypot(x - kFace[best][0], y - kFace[best][1]))
      best = f;
  }
  return best;
}

// The picture's direction of each axis: x (-1, -1), y (1, 0), z (0, 1).
int Axis(int dx, int dy) { return dx != 0 && dy != 0 ? 0 : dy == 0 ? 1 : 2; }
int Sense(int dx, int dy) { return dx != 0 && dy != 0 ? -dx : dy == 0 ? dx : dy; }

// The stress tensor (MPa) the box draws; "" when it reads.
std::string ReadTensor(const std::string& box, std::array<std::array<double, 3>, 3>& s) {
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\((-?1|0),(-?1|0)\)\{)" +
                         kNum + R"(\}\})");
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([0-9]+)\})");
  const std::size_t blue = box.find("\\Blue{"), red = box.find("\\Red{");
  if (blue == std::string::npos || red == std::string::npos) return "no stresses";
  int sense[3][3] = {};
  double size[3][3] = {};
  for (int group = 0; group < 2; ++group) {
    const std::string part = group == 0 ? box.substr(blue, red - blue) : box.substr(red);
    for (auto it = std::sregex_iterator(part.begin(), part.end(), arrow);
         it != std::sregex_iterator(); ++it) {
      const int dx = std::stoi((*it)[3]), dy = std::stoi((*it)[4]);
      const double len = std::stod((*it)[5]), x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]);
      const int face = NearestFace(x0 + dx * len / 2, y0 + dy * len / 2), axis = Axis(dx, dy);
      if ((group == 0) != (face == axis)) return "an arrow along the wrong axis for its colour";
      // A stress's two arrows show one sense.
      int& at = sense[std::min(face, axis)][std::max(face, axis)];
      if (at != 0 && at != Sense(dx, dy)) return "a shear's arrows disagree";
      at = Sense(dx, dy);
    }
    for (auto it = std::sregex_iterator(part.begin(), part.end(), number);
         it != std::sregex_iterator(); ++it) {
      const int face = NearestFace(std::stod((*it)[1]), std::stod((*it)[2]));
      // The front face's red number is the shear zx, the right's xy, the top's yz.
      const int other = group == 0 ? face : (face + 2) % 3;
      size[std::min(face, other)][std::max(face, other)] = std::stod((*it)[3]);
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = i; j < 3; ++j) {
      if ((sense[i][j] == 0) != (size[i][j] == 0)) return "a stress without its arrow or number";
      s[i][j] = s[j][i] = sense[i][j] * size[i][j];
    }
  }
  return "";
}

// The eigenvalues of a symmetric matrix, by Jacobi rotations.
std::array<double, 3> Principal(std::array<std::array<double, 3>, 3> a) {
  for (int sweep = 0; sweep < 50; ++sweep) {
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        if (std::abs(a[p][q]) < 1e-15) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < 3; ++k) {
          const double kp = a[k][p], kq = a[k][q];
          a[k][p] = c * kp - s * kq, a[k][q] = s * kp + c * kq;
        }
        for (int k = 0; k < 3; ++k) {
          const double pk = a[p][k], qk = a[q][k];
          a[p][k] = c * pk - s * qk, a[q][k] = s * pk + c * qk;
        }
      }
    }
  }
  std::array<double, 3> e{a[0][0], a[1][1], a[2][2]};
  std::sort(e.begin(), e.end(), [](double x, double y) { return x > y; });
  return e;
}

void ExpectStateOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  std::array<std::array<double, 3>, 3> s{};
  ASSERT_EQ(ReadTensor(box, s), "") << box;
  const double i1 = s[0][0] + s[1][1] + s[2][2];
  const double i2 = s[0][0] * s[1][1] + s[1][1] * s[2][2] + s[2][2] * s[0][0] - s[0][1] * s[0][1] -
                    s[1][2] * s[1][2] - s[0][2] * s[0][2];
  const double i3 = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[1][2]) -
                    s[0][1] * (s[0][1] * s[2][2] - s[1][2] * s[0][2]) +
                    s[0][2] * (s[0][1] * s[1][2] - s[1][1] * s[0][2]);
  const std::array<double, 3> p = Principal(s);
  const double t1 = (p[1] - p[2]) / 2, t2 = (p[0] - p[2]) / 2, t3 = (p[0] - p[1]) / 2;
  const double oct = std::sqrt((p[0] - p[1]) * (p[0] - p[1]) + (p[1] - p[2]) * (p[1] - p[2]) +
                               (p[2] - p[0]) * (p[2] - p[0])) /
                     3;
  // The statement's equation σ³ + J1 σ² + J2 σ + J3 = 0.
  const double want[10] = {-i1, i2, -i3, p[0], p[1], p[2], t1, t2, t3, oct};
  const char* names[10] = {"J_1",     "J_2",   "J_3",   "sigma_1", "sigma_2",
                           "sigma_3", "tau_1", "tau_2", "tau_3",   "tau_okt"};
  ASSERT_EQ(cells.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const std::string cell = std::regex_replace(cells[i], std::regex(R"([$\s])"), "");
    EXPECT_NEAR(std::strtod(cell.c_str(), nullptr), want[i], 5.1e-4 + 1e-9 * std::abs(want[i]))
        << names[i] << "\n"
        << box;
  }
}

TEST_F(SpatialStressPageTest, EveryStressOfEitherSignFollowsFromThePage) {
  const std::string head = MechHead(11).main;
  // The cube's faces where the head's box draws them.
  ASSERT_NE(head.find("\\sbox{\\kubik}"), std::string::npos);
  int k = 0;
  // Each of the six components negative, zero and positive, the others varied.
  for (int c = 2; c <= 7; ++c)
    for (int v : {1, 14, 15, 16, 30}) {
      std::array<int, 8> p{0,
                           1,
                           1 + (k * 7) % 30,
                           1 + (k * 11) % 30,
                           1 + (k * 13) % 30,
                           1 + (k * 17) % 30,
                           1 + (k * 19) % 30,
                           1 + (k * 23) % 30};
      p[c] = v;
      ++k;
      const MechParams m{p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
      SCOPED_TRACE(::testing::Message() << "P " << m.p2 << " " << m.p3 << " " << m.p4 << " " << m.p5
                                        << " " << m.p6 << " " << m.p7);
      const MechWritten w = MechVariant(11, m);
      ExpectStateOfThePage(w.main, RowCells(w.ans));
    }
}

TEST_F(SpatialStressPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 11, level, 11160u + level, dir.path());
    const std::vector<std::string>& boxes = set.boxes;
    const std::vector<std::vector<std::string>>& rows = set.rows;
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectStateOfThePage(boxes[v], rows[v]);
    }
  }
}

}  // namespace

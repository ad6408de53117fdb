// The plane stress of problem 3 of the "Механика материалов" tab read as
// written. Level 1, an element: each stress's sign off its arrows (a normal
// arrow leaving its face pulls; the shear on the right face along y is
// positive), its magnitude off its number; the principal stresses, the
// largest shear and the principal plane's angle are found by turning the
// plane through every angle, in the sense the statement gives. Above it, a
// triangular plate: the given stresses off their arrows and numbers, the red
// ones sought; those come from the balance of the plate's forces on its three
// faces, the principal strains from Hooke's law with the printed E and ν.
#include <gtest/gtest.h>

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
  const std::vector<std::string> boxes =
      ReadFreshSet(2, 3, 1, 3161u, dir.path()).boxes;
  const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
  ASSERT_EQ(rows.size(), boxes.size());
  for (std::size_t v = 0; v < boxes.size(); ++v) {
    SCOPED_TRACE("variant " + std::to_string(v + 1));
    ExpectElementOfThePage(TexFile.Text(), boxes[v], rows[v]);
  }
}

// The plate's stresses in the key's order: σx, σy, σ, τxy, τ.
enum { kSx, kSy, kS, kTxy, kT };

void ExpectPlateOfThePage(const std::string& head, const std::string& box,
                          const std::vector<std::string>& cells) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(box, m,
                                std::regex(R"(\\mt\{20\}\{20\}\\pp\{20\}\{)" + kNum +
                                           R"(\}\\pp\{)" + kNum + R"(\}\{20\}\\pp\{20\}\{20\})")))
      << box;
  const double dy = std::stod(m[1]), fx = std::stod(m[2]);  // D = (20, dy), F = (fx, 20)
  const double bf = PrintedValue(box, "BF"), bd = PrintedValue(box, "BD");
  ASSERT_NEAR((dy - 20) / (fx - 20), bd / bf, 1e-3) << "the triangle drawn to another shape\n"
                                                    << box;
  const double df = std::hypot(bf, bd), s = bd / df, c = bf / df;  // DF's outward normal (s, c)
  // Each arrow, by its place and direction: which stress, and its sense
  // (+1 when it shows the stress's positive sense).
  const auto classify = [&](double x, double y, double ax, double ay, int& which, int& sense) {
    const double n = std::hypot(ax, ay);
    ax /= n, ay /= n;
    if (ay == 0 && std::abs(y - 15) < 1e-6) {
      which = kTxy, sense = ax < 0 ? 1 : -1;  // under BF: positive to -x
    } else if (ax == 0 && std::abs(x - 15) < 1e-6) {
      which = kTxy, sense = ay < 0 ? 1 : -1;  // left of BD: positive to -y
    } else if (ay == 0) {
      which = kSx, sense = ax < 0 ? 1 : -1;  // BD's outward normal is -x
    } else if (ax == 0) {
      which = kSy, sense = ay < 0 ? 1 : -1;  // BF's outward normal is -y
    } else if (std::abs(ax * s + ay * c) > 0.999) {
      which = kS, sense = ax * s + ay * c > 0 ? 1 : -1;
    } else if (std::abs(-ax * c + ay * s) > 0.999) {
      which = kT, sense = -ax * c + ay * s > 0 ? 1 : -1;  // from F to D
    } else {
      which = -1;
    }
  };
  double value[5] = {NAN, NAN, NAN, NAN, NAN};
  bool sought[5] = {};
  const std::size_t red = box.find("\\Red{", box.find("\\thicklines"));
  ASSERT_NE(red, std::string::npos) << box;
  const std::regex token(R"(\\put\()" + kNum + "," + kNum +
                         R"(\)\{(?:\\vector\((-?[0-9]+),(-?[0-9]+)\)|\\scriptsize ([0-9.]+)\}))");
  int last = -1, lastSense = 0;
  const std::string drawn = box.substr(box.find("\\spe%"));
  for (auto it = std::sregex_iterator(drawn.begin(), drawn.end(), token);
       it != std::sregex_iterator(); ++it) {
    const bool isRed = it->position() + box.find("\\spe%") > red;
    if ((*it)[5].matched) {
      ASSERT_GE(last, 0) << "a number before any arrow\n" << box;
      value[last] = lastSense * std::stod((*it)[5]);
      continue;
    }
    int which = -1, sense = 0;
    classify(std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]),
             which, sense);
    ASSERT_GE(which, 0) << "an arrow of no stress\n" << box;
    // Both arrows of the legs' shear show one sense.
    if (!isRed && which == last) {
      EXPECT_EQ(sense, lastSense) << "the shear's arrows disagree\n" << box;
    }
    if (isRed) {
      ASSERT_EQ(sense, 1) << "a sought stress drawn against its positive sense\n" << box;
      sought[which] = true;
    }
    last = which, lastSense = sense;
  }
  std::vector<int> unknown;
  for (int k = 0; k < 5; ++k) {
    if (sought[k]) {
      unknown.push_back(k);
    } else {
      ASSERT_FALSE(std::isnan(value[k])) << "stress " << k << " unread\n" << box;
    }
  }
  ASSERT_EQ(unknown.size(), 2u) << box;
  // The forces on the faces BD (normal -x), BF (normal -y) and DF.
  const auto balance = [&](double u, double v) {
    double st[5];
    std::copy(value, value + 5, st);
    st[unknown[0]] = u, st[unknown[1]] = v;
    const double x = -st[kSx] * bd - st[kTxy] * bf + (st[kS] * s - st[kT] * c) * df;
    const double y = -st[kTxy] * bd - st[kSy] * bf + (st[kS] * c + st[kT] * s) * df;
    return std::pair{x, y};
  };
  const auto [x0, y0] = balance(0, 0);
  const auto [x1, y1] = balance(1, 0);
  const auto [x2, y2] = balance(0, 1);
  const double a11 = x1 - x0, a12 = x2 - x0, a21 = y1 - y0, a22 = y2 - y0,
               det = a11 * a22 - a12 * a21;
  value[unknown[0]] = (-x0 * a22 + y0 * a12) / det;
  value[unknown[1]] = (-y0 * a11 + x0 * a21) / det;
  double top = -1e9, bottom = 1e9;
  const int steps = 200000;
  for (int i = 0; i < steps; ++i) {
    const double a = std::numbers::pi * i / steps, ca = std::cos(a), sa = std::sin(a);
    const double normal = value[kSx] * ca * ca + value[kSy] * sa * sa + 2 * value[kTxy] * sa * ca;
    top = std::max(top, normal), bottom = std::min(bottom, normal);
  }
  const double e = PrintedValue(head, "E"), nu = PrintedValue(head, "\\\\nu");
  ASSERT_FALSE(std::isnan(e) || std::isnan(nu));
  const double want[9] = {value[kSx],
                          value[kSy],
                          value[kS],
                          value[kTxy],
                          value[kT],
                          top,
                          bottom,
                          1e3 * (top - nu * bottom) / e,
                          1e3 * (bottom - nu * top) / e};
  const char* names[9] = {"sigma_x",   "sigma_y",   "sigma",   "tau_xy", "tau",
                          "sigma_max", "sigma_min", "eps_max", "eps_min"};
  ASSERT_EQ(cells.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(std::strtod(cells[i].c_str(), nullptr), want[i], 5.1e-4 + 1e-9 * std::abs(want[i]))
        << names[i] << "\n"
        << box;
  }
}

TEST_F(PlaneStressPageTest, EveryPlateLayoutFollowsFromThePage) {
  const std::string head = MechHead(3, 5).main;
  int k = 0;
  // Every pair sought (p1), both signs and the 4's exception of each stress
  // (p2..p6), every pair of legs (p7).
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p7 = 1; p7 <= 8; ++p7)
      for (int r = 0; r < 4; ++r) {
        const MechParams p{p1,
                           1 + (k * 3) % 10,
                           1 + (k * 7) % 10,
                           1 + (k + r) % 10,
                           1 + (k * 9 + 4) % 10,
                           1 + (k * 5 + r) % 10,
                           p7};
        ++k;
        SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                          << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
        const MechWritten w = MechVariant(3, p);
        ExpectPlateOfThePage(head, w.main, RowCells(w.ans));
      }
}

TEST_F(PlaneStressPageTest, FreshPlateSetsKeyThePage) {
  TempDir dir;
  for (int level : {5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 3, level, 3160u + level, dir.path());
    const std::vector<std::string>& boxes = set.boxes;
    const std::vector<std::vector<std::string>>& rows = set.rows;
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectPlateOfThePage(TexFile.Text(), boxes[v], rows[v]);
    }
  }
}

}  // namespace

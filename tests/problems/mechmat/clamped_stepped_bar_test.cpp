// The bar between two walls: its figure drawn from the printed lengths and
// areas, and its key read as written: the joints off the segments' outlines,
// each force's joint and sense off its arrow and the letter by it, the
// lengths, areas and forces off the data line. The joints' displacements
// come from their equilibrium (stiffness EA/l per segment, both walls
// holding), not from the key's compatibility of elongations.
#include "problems/mechmat/clamped_stepped_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"

namespace {

class ClampedBarFigureTest : public StateTest {};

// The segments' drawn widths stand in the printed l1 : l2 : l3 and their
// heights in F1 : F2 : F3, for every length triple (p1..p3 run over their
// bounds; the areas' parameters follow them, so each area takes every value).
// The segments were drawn 40 units wide whatever the lengths.
TEST_F(ClampedBarFigureTest, SegmentsDrawnInThePrintedRatio) {
  // Below the floor of 20 units (no printed data comes there) a segment is
  // drawn at the floor and the others share the rest in their ratio.
  struct Case {
    std::array<int, 4> length;
    std::array<double, 4> joint;
  } const cases[] = {
      {{0, 2, 2, 2}, {0, 40, 80, 120}},      // equal lengths, as drawn before
      {{0, 2, 3, 2}, {0, 34.5, 85.5, 120}},  // 34.29 and 85.71 to the half unit
      {{0, 2, 4, 4}, {0, 24, 72, 120}},      // the narrowest the data gives
      {{0, 1, 10, 1}, {0, 20, 100, 120}},    // both ends floored
      {{0, 1, 10, 4}, {0, 20, 91.5, 120}},   // 100 left for 10 : 4
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampedBarJoints(c.length), c.joint)
        << c.length[1] << " " << c.length[2] << " " << c.length[3];
  }

  MechHead(17);
  static const std::regex block(R"(\\OliveGreen\{\\speh%\n(.*?)\}\\spe%)");
  static const std::regex point(R"(\\(?:mt|pp)\{([-\d.]+)\}\{([-\d.]+)\})");
  static const std::regex printed(R"(\$(l|F)_(\d)=(\d+)\$)");
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 10; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        const std::string text = MechVariant(17, {p1, p2, p3, 1, p3, p1, p2}).main;
        SCOPED_TRACE(::testing::Message() << "p1..p3 = " << p1 << " " << p2 << " " << p3);
        std::array<double, 4> length{}, area{}, width{}, height{};
        for (std::sregex_iterator i(text.begin(), text.end(), printed), end; i != end; ++i) {
          const int j = std::stoi((*i)[2]);
          ((*i)[1] == "l" ? length : area)[j] = std::stod((*i)[3]);
        }
        int j = 0;
        for (std::sregex_iterator i(text.begin(), text.end(), block), end; i != end; ++i) {
          const std::string path = (*i)[1];
          double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
          for (std::sregex_iterator k(path.begin(), path.end(), point); k != end; ++k) {
            const double x = std::stod((*k)[1]), y = std::stod((*k)[2]);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
          if (++j <= 3) width[j] = x1 - x0, height[j] = y1 - y0;
        }
        ASSERT_EQ(j, 3);
        for (int a = 1; a <= 3; ++a) {
          const int b = a % 3 + 1;
          ASSERT_GT(length[b] * area[b], 0);
          // Joints on the half unit: within 2% of the ratio.
          EXPECT_NEAR(width[a] / width[b], length[a] / length[b], 0.02 * length[a] / length[b])
              << "segments " << a << " and " << b;
          EXPECT_DOUBLE_EQ(height[a] / height[b], area[a] / area[b]);
        }
      }
    }
  }
}

// What the page gives: segments left to right with the printed lengths (m)
// and areas (cm²), and each joint's force along x (kN, right positive).
struct PageBar {
  std::array<double, 4> joint{}, length{}, area{};
  std::array<double, 3> force{};  ///< [1], [2]: at the inner joints
};

std::string ReadBar(const std::string& text, PageBar& bar) {
  static const std::regex block(R"(\\OliveGreen\{\\speh%\n(.*?)\}\\spe%)");
  static const std::regex point(R"(\\(?:mt|pp)\{([-\d.]+)\}\{[-\d.]+\})");
  static const std::regex label(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\(?:small|scriptsize) \\(?:Blue|Brown)\{\$(l|F|P)_(\d)\$\}\})");
  static const std::regex printed(R"(\$(l|F|P)_(\d)=(\d+)\$)");
  static const std::regex arrow(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\vector\((-?1),0\)\{([\d.]+)\}\})");
  int segments = 0;
  for (std::sregex_iterator i(text.begin(), text.end(), block), end; i != end; ++i) {
    const std::string path = (*i)[1];
    double x0 = 1e9, x1 = -1e9;
    for (std::sregex_iterator k(path.begin(), path.end(), point); k != end; ++k) {
      x0 = std::min(x0, std::stod((*k)[1])), x1 = std::max(x1, std::stod((*k)[1]));
    }
    if (segments == 3) return "more than three segments";
    if (segments > 0 && std::fabs(bar.joint[segments] - x0) > 0.01) return "segments apart";
    bar.joint[segments] = x0, bar.joint[++segments] = x1;
  }
  if (segments != 3) return "not three segments";
  auto segmentAt = [&](double x) {
    for (int j = 1; j <= 3; ++j) {
      if (x > bar.joint[j - 1] && x < bar.joint[j]) return j;
    }
    return 0;
  };
  // The value printed for each name, then the name placed in each segment.
  std::map<std::string, double> value;
  for (std::sregex_iterator i(text.begin(), text.end(), printed), end; i != end; ++i) {
    value[(*i)[1].str() + (*i)[2].str()] = std::stod((*i)[3]);
  }
  struct Arrow {
    double tail, head;
  };
  std::vector<Arrow> arrows;
  for (std::sregex_iterator i(text.begin(), text.end(), arrow), end; i != end; ++i) {
    const double x = std::stod((*i)[1]);
    arrows.push_back({x, x + std::stoi((*i)[3]) * std::stod((*i)[4])});
  }
  if (arrows.size() != 2) return "not two force arrows";
  for (std::sregex_iterator i(text.begin(), text.end(), label), end; i != end; ++i) {
    const std::string name = (*i)[3].str() + (*i)[4].str();
    if (!value.count(name)) return name + " not printed";
    const double x = std::stod((*i)[1]) + 3;  // the letter's middle
    if ((*i)[3] != "P") {
      const int j = segmentAt(x);
      if (j == 0) return name + " outside the bar";
      ((*i)[3] == "l" ? bar.length : bar.area)[j] = value[name];
      continue;
    }
    // A force's letter names the arrow nearest to it; the arrow acts at the
    // joint one of its ends stands on.
    const Arrow* a = &arrows[0];
    for (const Arrow& b : arrows) {
      if (std::fabs((b.tail + b.head) / 2 - x) < std::fabs((a->tail + a->head) / 2 - x)) a = &b;
    }
    int at = 0;
    for (int j = 1; j <= 2; ++j) {
      if (std::fabs(a->tail - bar.joint[j]) < 0.01 || std::fabs(a->head - bar.joint[j]) < 0.01) {
        at = j;
      }
    }
    if (at == 0) return name + "'s arrow at no joint";
    bar.force[at] += (a->head > a->tail ? 1 : -1) * value[name];
  }
  for (int j = 1; j <= 3; ++j) {
    if (bar.length[j] <= 0 || bar.area[j] <= 0) return "segment " + std::to_string(j) + " unnamed";
  }
  return "";
}

// The inner joints' displacements (mm, right positive) of the bar held by
// both walls, and the left wall's reaction, positive to the left.
struct BarSolution {
  double reaction = 0;
  std::array<double, 3> shift{};
};

BarSolution SolveDrawnBar(const PageBar& bar) {
  // E = 2·10⁵ МПа: EA = 2·10⁴·A kN for A in cm², k = EA/l in kN per m.
  std::array<double, 4> k{};
  for (int j = 1; j <= 3; ++j) k[j] = 2e4 * bar.area[j] / bar.length[j];
  const double a11 = k[1] + k[2], a12 = -k[2], a22 = k[2] + k[3];
  const double det = a11 * a22 - a12 * a12;
  const double u1 = (bar.force[1] * a22 - a12 * bar.force[2]) / det;
  const double u2 = (a11 * bar.force[2] - a12 * bar.force[1]) / det;
  // The first segment's tension is what the left wall pulls with.
  return {k[1] * u1, {0, 1000 * u1, 1000 * u2}};
}

// Every force sign (P below, at and above its zero), length and area triple:
// the printed R_A, Δx1 and Δx2 are the drawn bar's.
TEST_F(ClampedBarFigureTest, KeyIsTheDrawnBarsInThePrintedSenses) {
  const std::string head = MechHead(17).main;
  ASSERT_NE(head.find("положительна, если она направлена влево"), std::string::npos);
  ASSERT_NE(head.find("положительны вправо"), std::string::npos);
  int negative = 0, positive = 0;
  for (int p1 = 1; p1 <= 10; ++p1) {
    for (int p2 = 1; p2 <= 10; ++p2) {
      for (int p3 = 1; p3 <= 10; ++p3) {
        const MechParams p{p1, p2, p3, 1, 1 + (p1 + p2) % 10, 1 + (p2 + p3) % 10, 1 + p1 * p3 % 10};
        SCOPED_TRACE(::testing::Message() << "P = " << p1 << " " << p2 << " " << p3 << " 1 " << p.p5
                                          << " " << p.p6 << " " << p.p7);
        const MechWritten v = MechVariant(17, p);
        PageBar bar;
        ASSERT_EQ(ReadBar(v.main, bar), "") << v.main;
        for (int j = 1; j <= 2; ++j) (bar.force[j] < 0 ? negative : positive) += 1;
        const BarSolution s = SolveDrawnBar(bar);
        const std::vector<std::string> cells = RowCells(v.ans);
        ASSERT_EQ(cells.size(), 3u) << v.ans;
        const double want[] = {s.reaction, s.shift[1], s.shift[2]};
        for (int c = 0; c < 3; ++c) {
          const PrintedCell cell = ReadPrintedCell(cells[static_cast<std::size_t>(c)]);
          ASSERT_TRUE(cell.found) << cells[static_cast<std::size_t>(c)];
          EXPECT_NEAR(cell.value, want[c], cell.half + 1e-9) << "cell " << c + 1 << "\n" << v.main;
        }
      }
    }
  }
  EXPECT_GT(negative, 0);
  EXPECT_GT(positive, 0);
}

}  // namespace

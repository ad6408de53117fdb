// The stepped bar of problem 16 of the "Механика материалов" tab read as
// written: the support (a base under it or a ceiling over it), the segments
// from the bottom with their printed lengths and areas (each drawn as tall as
// its share of the length and as wide as its area), each force's section
// and sense off its arrow. The elongations are re-derived by integrating the
// strain along each segment, the normal force at each height taken from the
// free part of the bar beyond it with its own weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

class SteppedBarPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct PageBar {
  bool base = false;  ///< standing on a base, else hanging from a ceiling
  double l[3] = {}, F[3] = {};
  struct Force {
    double h, p;  ///< height of its section (m from the bottom), upward kN
  };
  std::vector<Force> forces;
};

std::string ReadBar(const std::string& box, PageBar& bar) {
  std::smatch m;
  if (box.find("\\usebox{\\sosn}") != std::string::npos) {
    bar.base = true;
  } else if (box.find("\\usebox{\\sosv}") == std::string::npos) {
    return "no support";
  }
  // The segments' outlines, bottom to top; each is drawn as wide as its area.
  const std::regex outline(
      R"(\\speh%\s*((?:\\mt\{[-0-9.]+\}\{[-0-9.]+\}\\pp\{[-0-9.]+\}\{[-0-9.]+\})+))");
  const std::regex point(R"(\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  struct Outline {
    double bottom, top, width;
  };
  std::vector<Outline> outlines;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), outline);
       it != std::sregex_iterator(); ++it) {
    const std::string path = (*it)[1];
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (auto p = std::sregex_iterator(path.begin(), path.end(), point);
         p != std::sregex_iterator(); ++p) {
      x0 = std::min(x0, std::stod((*p)[1])), x1 = std::max(x1, std::stod((*p)[1]));
      y0 = std::min(y0, std::stod((*p)[2])), y1 = std::max(y1, std::stod((*p)[2]));
    }
    outlines.push_back({y0, y1, x1 - x0});
  }
  if (outlines.size() != 3) return std::to_string(outlines.size()) + " segments";
  std::sort(outlines.begin(), outlines.end(),
            [](const Outline& a, const Outline& b) { return a.bottom < b.bottom; });
  std::vector<double> picY{outlines[0].bottom}, metres{0};
  for (int j = 0; j < 3; ++j) {
    bar.l[j] = PrintedValue(box, "l_" + std::to_string(j + 1));
    bar.F[j] = PrintedValue(box, "F_" + std::to_string(j + 1));
    if (std::isnan(bar.l[j]) || std::isnan(bar.F[j]))
      return "segment " + std::to_string(j + 1) + "'s data missing";
    if (std::abs(outlines[j].width - bar.F[j]) > 1e-6)
      return "segment " + std::to_string(j + 1) + " drawn another width";
    if (j > 0 && std::abs(outlines[j].bottom - outlines[j - 1].top) > 1e-6)
      return "a gap between segments";
    picY.push_back(outlines[j].top);
    metres.push_back(metres.back() + bar.l[j]);
  }
  if (std::abs(picY[bar.base ? 0 : 3] - (bar.base ? 0.0 : 75.0)) > 1e-6)
    return "the support off the bar's end";
  // Each segment is drawn as tall as its share of the printed length (they
  // were 25 units each whatever the lengths).
  for (int j = 0; j < 3; ++j) {
    const double drawn = (picY[j + 1] - picY[j]) / (picY[3] - picY[0]);
    const double printed = bar.l[j] / metres[3];
    if (std::abs(drawn / printed - 1) > 0.01)
      return "segment " + std::to_string(j + 1) + " drawn " + std::to_string(drawn) +
             " of the bar's height for " + std::to_string(printed) + " of its length";
  }
  // A force acts at the section its arrow's tail or tip stands on.
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\(0,(-?1)\)\{)" + kNum +
                         R"(\}\})");
  const std::regex label(R"(\\put\()" + kNum + "," + kNum +
                         R"(\)\{\\scriptsize \\Brown\{\$P_([0-9])\$\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), tail = std::stod((*it)[2]), dy = std::stoi((*it)[3]);
    const double tip = tail + dy * std::stod((*it)[4]);
    int section = -1;
    for (int s = 0; s < 4; ++s) {
      if (std::abs(tail - picY[s]) < 1e-6 || std::abs(tip - picY[s]) < 1e-6) section = s;
    }
    if (section < 0) return "an arrow off the sections";
    std::string name;
    double nearest = 12;
    for (auto l = std::sregex_iterator(box.begin(), box.end(), label); l != std::sregex_iterator();
         ++l) {
      const double d = std::hypot(std::stod((*l)[1]) - x, std::stod((*l)[2]) - (tail + tip) / 2);
      if (d < nearest) nearest = d, name = "P_" + (*l)[3].str();
    }
    if (name.empty()) return "an arrow without its letter";
    bar.forces.push_back({metres[section], dy * PrintedValue(box, name)});
    if (std::isnan(bar.forces.back().p)) return name + " not printed";
  }
  if (bar.forces.size() != 3) return std::to_string(bar.forces.size()) + " forces";
  return "";
}

// The tension (kN) at height h, from the free part: above h on a base,
// below it under a ceiling; the weight of steel is 78 kN/m³.
double Tension(const PageBar& bar, double h) {
  double t = 0, bottom = 0;
  for (int j = 0; j < 3; ++j) {
    const double top = bottom + bar.l[j];
    const double below = std::clamp(h, bottom, top) - bottom;
    const double weight = 78 * bar.F[j] * 1e-4;  // per metre
    t += bar.base ? -weight * (bar.l[j] - below) : weight * below;
    bottom = top;
  }
  for (const PageBar::Force& f : bar.forces) {
    if (bar.base && f.h > h) t += f.p;
    if (!bar.base && f.h < h) t -= f.p;
  }
  return t;
}

void ExpectElongationsOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageBar bar;
  ASSERT_EQ(ReadBar(box, bar), "") << box;
  ASSERT_EQ(cells.size(), 4u);
  double total = 0, bottom = 0;
  for (int j = 0; j < 3; ++j) {
    // Two Gauss points integrate the linear force exactly; E = 2·10^5 MPa.
    const double mid = bottom + bar.l[j] / 2, off = bar.l[j] / (2 * std::sqrt(3.0));
    const double integral = (Tension(bar, mid - off) + Tension(bar, mid + off)) * bar.l[j] / 2;
    const double delta = integral * 1e3 / (2e11 * bar.F[j] * 1e-4) * 1e3;  // mm
    EXPECT_NEAR(std::strtod(cells[j].c_str(), nullptr), delta, 5.1e-4) << "delta" << j + 1 << "\n"
                                                                       << box;
    total += delta;
    bottom += bar.l[j];
  }
  EXPECT_NEAR(std::strtod(cells[3].c_str(), nullptr), total, 5.1e-4 * 3) << "delta\n" << box;
}

TEST_F(SteppedBarPageTest, EveryLayoutFollowsFromThePage) {
  MechHead(16);
  int k = 0;
  // Base or ceiling (p1), every force's sense and the zero product's 77
  // (p1..p3 round 5), every length and area.
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 : {1, 5, 6, 10})
      for (int p3 : {2, 5, 9}) {
        const MechParams p{
            p1, p2, p3, 1 + k % 10, 1 + (k / 2) % 10, 1 + (k / 3) % 10, 1 + (k / 5) % 10};
        ++k;
        SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                          << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
        const MechWritten w = MechVariant(16, p);
        ExpectElongationsOfThePage(w.main, RowCells(w.ans));
      }
}

TEST_F(SteppedBarPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 16, level, 16160u + level, dir.path());
    const std::vector<std::string>& boxes = set.boxes;
    const std::vector<std::vector<std::string>>& rows = set.rows;
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectElongationsOfThePage(boxes[v], rows[v]);
    }
  }
}

}  // namespace

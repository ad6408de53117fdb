// The sectorial properties of thin-walled sections (problem 29 of the
// "Механика материалов" tab above level 1) of fresh sets read as written:
// every printed dimension against its drawn span (one scale), the centre
// lines off the picture in the drawn axes' coordinates, and the properties
// integrated along them against every printed cell.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/mechmat/sectorial_reading.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/page_reading.h"

namespace {

class SectorialPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

void ExpectSectionOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  const std::string picture = Between(box, "\\begin{picture}", "\\end{picture}");
  // The axes: dashes along x at the x axis's height, along y at the y axis's abscissa.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(picture, m, std::regex(R"(\\multiput\()" + kNum + "," + kNum +
                                                       R"(\)\([0-9.]+,0\))")));
  const double y0 = std::stod(m[2]);
  ASSERT_TRUE(std::regex_search(picture, m, std::regex(R"(\\multiput\()" + kNum + "," + kNum +
                                                       R"(\)\(0,[0-9.]+\))")));
  const double x0 = std::stod(m[1]);
  // Each dimension's number stands after its two ticks and its line.
  const std::regex dimension(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum + R"(\}\{)" +
                             kNum + R"(\}\\put\([-0-9.]+,[-0-9.]+\)\{\\scriptsize ([0-9.]+)\})");
  int dims = 0;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), dimension);
       it != std::sregex_iterator(); ++it, ++dims) {
    const double span = std::hypot(std::stod((*it)[3]) - std::stod((*it)[1]),
                                   std::stod((*it)[4]) - std::stod((*it)[2]));
    EXPECT_NEAR(span, std::stod((*it)[5]), 0.011) << "a number off its span: 1 unit a centimetre";
  }
  EXPECT_GE(dims, 3);

  std::vector<Wall> walls;
  const std::vector<Vertex> ends = PathVertices(Between(picture, "linewidth2.5pt}%\n", "\\spe%"));
  ASSERT_EQ(ends.size() % 2, 0u);
  for (std::size_t k = 0; k < ends.size(); k += 2) {
    walls.push_back({{ends[k].x - x0, ends[k].y - y0}, {ends[k + 1].x - x0, ends[k + 1].y - y0}});
  }
  const Integrated got = Integrate(SplitAtJunctions(walls));
  ASSERT_EQ(cells.size(), 8u);
  const double want[8] = {got.area, got.xc, got.yc, got.alphaX, got.alphaY,
                          got.jxc * 1e-4, got.jyc * 1e-4, got.jOmega * 1e-6};
  const char* names[8] = {"A", "x_c", "y_c", "alpha_x", "alpha_y", "J_xc", "J_yc", "J_omega"};
  for (int k = 0; k < 8; ++k) {
    const PrintedCell c = ReadPrintedCell(cells[k]);
    EXPECT_NEAR(c.value, want[k], c.half + 1e-6) << names[k] << "\n" << box;
  }
}

TEST_F(SectorialPageTest, FreshSetsKeyThePage) {
  CheckFreshPages(29, {2, 9}, 29290u, "см", ExpectSectionOfThePage);
}

}  // namespace

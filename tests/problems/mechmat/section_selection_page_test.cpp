// The section selection of problem 32 read as written: the section's shape
// off the figure (circles, the triangle's letters, the dimension and wall
// labels in b), the material with its allowed stress, l and P off the text,
// μ off the scheme, and φ off the table the head prints. The printed b must
// carry P: the stress P/A over φ(λ)·[σ] within the precision the statement
// prints for φ (and what b's printed decimals move), λ = μl/i of that b, μ the
// drawn scheme's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/problems/mechmat/compressed_rod_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class SectionSelectionPageTest : public StateTest {};

constexpr double kPi = std::numbers::pi;
const std::string kNum = R"((-?[0-9.]+))";

// The head's table: φ at λ = 0, 10, ..., 200 for each material's name.
using PhiRows = std::map<std::string, std::vector<double>>;

PhiRows ReadPhiTable(const std::string& head) {
  PhiRows rows;
  std::istringstream in(head.substr(head.find("$\\lambda$&")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line) && line.find("\\end{tabular}") == std::string::npos) {
    std::vector<double> phi;
    const std::size_t first = line.find('&');
    for (std::size_t at = first; at != std::string::npos; at = line.find('&', at + 1))
      phi.push_back(std::stod(line.substr(at + 1)));
    rows[line.substr(0, first)] = phi;
  }
  return rows;
}

// Linear between the table's columns; λ past the last column has no φ.
double PhiOf(const std::vector<double>& phi, double lambda) {
  const int j = static_cast<int>(lambda / 10);
  if (j + 1 >= static_cast<int>(phi.size())) return NAN;
  return phi[j] + (lambda - 10 * j) / 10 * (phi[j + 1] - phi[j]);
}

struct PageRod {
  double area = 0, inertia = 0;  ///< A/b² and J/b⁴ of the drawn shape
  double mu = 0, l = 0, P = 0, sigma = 0;
  std::string material;
};

std::string ReadRod(const std::string& box, PageRod& rod) {
  std::smatch m;
  if (!std::regex_search(box, m,
                         std::regex(R"(\{\\small ([^,{}]+), +\$\[\\sigma\]=)" + kNum +
                                    R"(\$~МПа, \$l=)" + kNum + R"(\$~м, \$P=)" + kNum)))
    return "no data line";
  rod.material = m[1];
  rod.sigma = std::stod(m[2]), rod.l = std::stod(m[3]), rod.P = std::stod(m[4]);
  const std::size_t second = box.find("\\begin{picture}", box.find("\\begin{picture}") + 1);
  if (second == std::string::npos) return "no scheme";
  const std::string section = box.substr(0, second);
  std::string why;
  rod.mu = DrawnLengthCoefficient(box.substr(second), why);
  if (!why.empty()) return why;

  // Labels in b: the dimension under the shape and the wall's thickness.
  double width = 0, wall = 0;
  const std::regex factor(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize [^{]*\{\$)" +
                          kNum + R"(b\$\}\})");
  for (auto it = std::sregex_iterator(section.begin(), section.end(), factor);
       it != std::sregex_iterator(); ++it)
    (std::stod((*it)[2]) < 0 ? width : wall) = std::stod((*it)[3]);
  const int circles = CountOf(section, "\\circle{");
  const double e = 1 - 2 * wall;
  if (section.find("$AB=BC=AC=b$") != std::string::npos) {
    const double h = std::sqrt(3.0) / 2;  // equilateral, side b
    rod.area = h / 2, rod.inertia = h * h * h / 36;
  } else if (circles == 2) {
    if (wall == 0) return "a ring without its wall";
    rod.area = kPi / 4 * (1 - e * e), rod.inertia = kPi / 64 * (1 - e * e * e * e);
  } else if (circles == 1 && width > 0) {  // a square of side width·b with a hole b across
    rod.area = width * width - kPi / 4, rod.inertia = std::pow(width, 4) / 12 - kPi / 64;
  } else if (circles == 1) {
    rod.area = kPi / 4, rod.inertia = kPi / 64;
  } else {
    // A rectangle width·b by b (a square without a width label), hollow
    // when a wall is labelled: the weaker of its two axes.
    const double w = width > 0 ? width : 1;
    const double iw = w - 2 * wall, ih = wall > 0 ? e : 0;
    rod.area = w - iw * ih;
    rod.inertia = std::min(w - iw * std::pow(ih, 3), std::pow(w, 3) - ih * std::pow(iw, 3)) / 12;
  }
  return "";
}

// The precision of φ the head prints ("равной 0,5\%"), as a fraction.
double PrintedPrecision(const std::string& head) {
  std::smatch m;
  if (!std::regex_search(
          head, m,
          std::regex(R"(точность вычисления \$\\varphi\$ равной ([0-9]+)(?:,([0-9]+))?\\%)")))
    return NAN;
  return std::stod(m[1].str() + "." + (m[2].matched ? m[2].str() : "0")) / 100;
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& cells,
                        const PhiRows& table, double precision) {
  PageRod rod;
  ASSERT_EQ(ReadRod(box, rod), "") << box;
  ASSERT_EQ(cells.size(), 3u) << box;
  ASSERT_TRUE(table.count(rod.material)) << rod.material;
  const PrintedCell b = ReadPrintedCell(cells[0]), lambda = ReadPrintedCell(cells[1]),
                    mu = ReadPrintedCell(cells[2]);
  EXPECT_NEAR(mu.value, rod.mu, mu.half) << box;
  const double i = std::sqrt(rod.inertia / rod.area) * b.value;  // cm
  const double drawnLambda = rod.mu * rod.l * 100 / i;
  EXPECT_NEAR(lambda.value, drawnLambda, lambda.half + drawnLambda * b.half / b.value) << box;
  const double phi = PhiOf(table.at(rod.material), drawnLambda);
  ASSERT_FALSE(std::isnan(phi)) << "λ = " << drawnLambda << " past the table\n" << box;
  // The stress the printed b takes, MPa, against the allowed φ·[σ].
  const double stress = rod.P * 10 / (rod.area * b.value * b.value);
  // φ within the precision of the last pass; b's last printed digit moves
  // the stress by twice its share and φ(λ) by up to as much again.
  const double slack = precision / (1 - precision) + 4 * b.half / b.value;
  EXPECT_NEAR(stress / (phi * rod.sigma), 1, slack) << "φ = " << phi << "\n" << box;
}

TEST_F(SectionSelectionPageTest, EveryShapeSchemeAndMaterialKeysThePage) {
  const std::string head = MechHead(32).main;
  const PhiRows table = ReadPhiTable(head);
  ASSERT_EQ(table.size(), 5u);
  // The key is a section a student meets by iterating to the printed rule.
  const double precision = PrintedPrecision(head);
  ASSERT_LE(precision, 0.005) << head;
  int k = 0;
  for (int shape = 1; shape <= 7; ++shape)
    for (int scheme = 1; scheme <= 4; ++scheme)
      for (int material = 1; material <= 5; ++material)
        for (int p2 = 1; p2 <= 2; ++p2)
          for (int p4 : {1, 4, 7, 10}) {
            ++k;
            const MechParams p{shape, p2, scheme, p4, material, 1 + (k * 3) % 8, 1};
            SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                              << p.p4 << " " << p.p5 << " " << p.p6);
            const MechWritten w = MechVariant(32, p);
            ExpectKeyOfThePage(w.main, RowCells(w.ans), table, precision);
          }
}

TEST_F(SectionSelectionPageTest, FreshSetsKeyThePage) {
  const std::string head = MechHead(32).main;
  const PhiRows table = ReadPhiTable(head);
  const double precision = PrintedPrecision(head);
  TempDir dir;
  for (const int level : {1, 8}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 32, level, 3200u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyOfThePage(set.boxes[v], set.rows[v], table, precision);
    }
  }
}

}  // namespace

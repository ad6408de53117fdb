// Keys of the "Анализ" limit, derivative and definite-integral problems
// checked from the written page alone: each printed function is read back
// and the keyed number found again by another method (the sequence at large
// n, central differences, quadrature), over fresh sets at levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/analysis/analysis_test_support.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/analysis/quadrature.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// \mbox{sh} and its kin written as the commands they name, and \cdot as an
// empty group (which reads as a factor 1).
std::string Commands(std::string text) {
  static const std::regex mbox(R"(\\mbox\{([a-z]+)\})"), cdot(R"(\\cdot)");
  return std::regex_replace(std::regex_replace(text, mbox, "\\$1"), cdot, "{}");
}

// The formula with each letter of values put in as a bracketed number;
// command names (\exp, \sqrt) are left alone.
std::string WithValues(const std::string& text, const std::map<char, double>& values) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      out += text[i];
      while (i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) out += text[++i];
      continue;
    }
    const auto v = values.find(text[i]);
    out += v == values.end() ? std::string(1, text[i]) : "(" + std::to_string(v->second) + ")";
  }
  return out;
}

double Real(const std::string& text, double at, char variable) {
  return PrintedValue(text, at, variable).real();
}

// f' at a by five-point central differences; a small step, as some items
// are steep (fifth derivatives of 1e9).
double Slope(const std::string& text, double a, char variable) {
  const double h = 1e-4 * std::max(1.0, std::fabs(a));
  const auto f = [&](double t) { return Real(text, a + t * h, variable); };
  return (8 * (f(1) - f(-1)) - (f(2) - f(-2))) / (12 * h);
}

// How far a keyed number may be from the truth: half its last place, and
// FmtReal writes an integer within 0.01 of one.
double Tolerance(const std::string& cell) {
  const std::size_t point = cell.find('.');
  if (point == std::string::npos) return 0.0101;
  int places = 0;
  while (point + 1 + places < cell.size() && std::isdigit(static_cast<unsigned char>(cell[point + 1 + places])))
    ++places;
  return places >= 3 ? 0.51 * std::pow(10.0, -places) + 1e-9 : 0.0101;
}

std::string Between(const std::string& text, const std::string& from, const std::string& to,
                    std::size_t start = 0) {
  const std::size_t a = text.find(from, start);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(), b - a - from.size());
}

std::vector<double> Numbers(const std::string& tuple) {
  std::vector<double> numbers;
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  for (std::sregex_iterator it(tuple.begin(), tuple.end(), number), end; it != end; ++it)
    numbers.push_back(std::stod(it->str()));
  return numbers;
}

// One keyed number and the value found for it from the page.
struct Found {
  std::string cell;
  double value;
};

using Reader = std::function<std::vector<Found>(const std::string& box,
                                                const std::vector<std::string>& cells)>;

// Limit of a sequence: the printed fraction at n and 2n, extrapolated.
std::vector<Found> SequenceLimit(const std::string& box, const std::vector<std::string>& cells) {
  const std::string f = Between(box, "\\lim_{n\\to\\infty}", ".$$");
  const double n = 1e5;
  const double limit = 2 * Real(f, 2 * n, 'n') - Real(f, n, 'n');
  return {{cells.at(0), limit}};
}

// Derivatives at x = 1 of the numbered items y = f(x); at level 1 of the one
// y = v w + h, keyed as (v w)', h' and y'.
std::vector<Found> DerivativesAtOne(const std::string& box, const std::vector<std::string>& cells) {
  if (box.find("$y=") != std::string::npos && box.find(" $ \\par") == std::string::npos) {
    const std::string y = Commands(Between(box, "$y=", "$}"));
    const std::size_t plus = y.rfind("+\\frc");
    return {{cells.at(0), Slope(y.substr(0, plus), 1, 'x')},
            {cells.at(1), Slope(y.substr(plus + 1), 1, 'x')},
            {cells.at(2), Slope(y, 1, 'x')}};
  }
  std::vector<Found> found;
  static const std::regex item(R"(\$y=([\s\S]*?) \$ \\par)");
  std::size_t i = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it, ++i)
    found.push_back({cells.at(i), Slope(Commands((*it)[1]), 1, 'x')});
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

// dy/dx = y'(t)/x'(t) at t = 1 of x = x(t), y = y(t).
std::vector<Found> ParametricSlope(const std::string& box, const std::vector<std::string>& cells) {
  const std::string x = Commands(Between(box, "{l}x=", ",\\\\y="));
  const std::string y = Commands(Between(box, ",\\\\y=", "\\end{array}"));
  return {{cells.at(0), Slope(y, 1, 't') / Slope(x, 1, 't')}};
}

// The partial derivatives of u at a point: each letter free in turn.
std::vector<double> Gradient(const std::string& u, const std::vector<double>& at) {
  const std::string letters = "xyz";
  std::vector<double> g;
  for (std::size_t i = 0; i < at.size(); ++i) {
    std::map<char, double> fixed;
    for (std::size_t j = 0; j < at.size(); ++j)
      if (j != i) fixed[letters[j]] = at[j];
    g.push_back(Slope(WithValues(u, fixed), at[i], letters[i]));
  }
  return g;
}

// grad u at M(x0, y0) and its length.
std::vector<Found> GradientAtPoint(const std::string& box, const std::vector<std::string>& cells) {
  const std::string u = Commands(Between(box, "$u=", "$,"));
  const std::vector<double> g = Gradient(u, Numbers(Between(box, "$M(", ")")));
  return {{cells.at(0), g[0]}, {cells.at(1), g[1]}, {cells.at(2), std::hypot(g[0], g[1])}};
}

// grad u at A and du/dl along AB.
std::vector<Found> DirectionalDerivative(const std::string& box, const std::vector<std::string>& cells) {
  const std::string u = Commands(Between(box, "$u=", "$,"));
  const std::vector<double> a = Numbers(Between(box, "$A(", ")$")), b = Numbers(Between(box, "$B(", ")$"));
  const std::vector<double> g = Gradient(u, a);
  const std::vector<std::string> keyed = [&] {
    std::vector<std::string> parts;
    const std::string tuple = Between(cells.at(0), "\\{", "\\}");
    std::size_t from = 0;
    for (std::size_t comma; (comma = tuple.find(',', from)) != std::string::npos; from = comma + 1)
      parts.push_back(tuple.substr(from, comma - from));
    parts.push_back(tuple.substr(from));
    return parts;
  }();
  const double length = std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
  double along = 0;
  for (int i = 0; i < 3; ++i) along += g[i] * (b[i] - a[i]) / length;
  return {{keyed.at(0), g[0]}, {keyed.at(1), g[1]}, {keyed.at(2), g[2]}, {cells.at(1), along}};
}

// Definite integrals of the numbered items by quadrature, in s with x = s^2
// where the range starts at 0 or above (1/sqrt(x) at 0 is then smooth).
std::vector<Found> DefiniteIntegrals(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Found> found;
  // The integrand runs to the closing "$" ("\\frac{dx}{...}" has its dx inside).
  static const std::regex integral(R"(\\int_(\{[^}]*\}|[^{])\^(\{[^}]*\}|[^{])([\s\S]*?)\$)");
  std::size_t i = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), integral), end; it != end; ++it, ++i) {
    const double a = Real((*it)[1], 0, 'x'), b = Real((*it)[2], 0, 'x');
    const std::string f = Commands((*it)[3]);
    const double value =
        a >= 0 ? Integrate([&](double s) { return 2 * s * Real(f, s * s, 'x'); }, std::sqrt(a), std::sqrt(b))
               : Integrate([&](double x) { return Real(f, x, 'x'); }, a, b);
    found.push_back({cells.at(i), value});
  }
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

// The double integral over the parallelogram between two pairs of printed
// lines y = kx + m, straight in x and y over its two triangles (no change of
// variables), and the Jacobian of x, y by the two families' expressions
// u = y - k1 x, v = y - k2 x.
std::vector<Found> ParallelogramIntegral(const std::string& box, const std::vector<std::string>& cells) {
  struct Line {
    double k, m;
  };
  std::vector<Line> lines;
  static const std::regex line(R"(\$y=(-?\d*)x(\+(-?\d+))?)");
  for (std::sregex_iterator it(box.begin(), box.end(), line), end; it != end; ++it) {
    const std::string k = (*it)[1];
    lines.push_back({k.empty() ? 1.0 : k == "-" ? -1.0 : std::stod(k),
                     (*it)[3].matched ? std::stod((*it)[3]) : 0.0});
  }
  EXPECT_EQ(lines.size(), 4u) << box;
  if (lines.size() != 4) return {};
  const auto meet = [&](const Line& a, const Line& b) {
    const double x = (b.m - a.m) / (a.k - b.k);
    return std::pair{x, a.k * x + a.m};
  };
  const auto [x1, y1] = meet(lines[0], lines[2]);
  const auto [x2, y2] = meet(lines[0], lines[3]);
  const auto [x3, y3] = meet(lines[1], lines[3]);
  const auto [x4, y4] = meet(lines[1], lines[2]);
  const std::string f = Commands(Between(box, "\\limits_D", "\\ dxdy"));
  const auto value = [&](double x, double y) { return Real(WithValues(f, {{'y', y}}), x, 'x'); };
  const double integral = IntegrateOverTriangle(value, x1, y1, x2, y2, x3, y3, 4) +
                          IntegrateOverTriangle(value, x1, y1, x3, y3, x4, y4, 4);
  return {{cells.at(0), integral}, {cells.at(1), 1 / std::fabs(lines[2].k - lines[0].k)}};
}

// Line integral over the drawn triangle (30 picture units a unit) in the
// drawn sense ("umomentp" counterclockwise, "umomentm" clockwise): each side
// by Gauss quadrature along it, keyed as the header names them (the leg
// along Ox, the leg along Oy, the hypotenuse), and the whole contour again
// by Green's theorem.
std::vector<Found> TriangleLineIntegral(const std::string& box,
                                        const std::vector<std::string>& cells) {
  const std::string form = Between(box, "\\int\\limits_L ", "}$");
  const std::size_t dx = form.find("dx+");
  EXPECT_NE(dx, std::string::npos) << box;
  if (dx == std::string::npos || cells.size() != 4) return {};
  const std::string p = Commands(form.substr(0, dx)),
                    q = Commands(form.substr(dx + 3, form.rfind("dy") - dx - 3));
  const auto value = [](const std::string& f, double x, double y) {
    return Real(WithValues(f, {{'y', y}}), x, 'x');
  };
  const std::vector<double> drawn = Numbers(Between(box, "\\OliveGreen{", "}%"));
  EXPECT_EQ(drawn.size(), 8u) << box;
  if (drawn.size() != 8) return {};
  std::vector<std::pair<double, double>> v;
  for (int k = 0; k < 3; ++k) v.push_back({drawn[2 * k] / 30, drawn[2 * k + 1] / 30});
  const double area = ((v[1].first - v[0].first) * (v[2].second - v[0].second) -
                       (v[2].first - v[0].first) * (v[1].second - v[0].second)) /
                      2;
  const bool clockwise = box.find("{\\umomentm}") != std::string::npos;
  EXPECT_NE(clockwise, box.find("{\\umomentp}") != std::string::npos) << "no sense drawn\n" << box;
  if ((area > 0) == clockwise) std::reverse(v.begin(), v.end());
  EXPECT_NE(AnswersFile.Text().find(
                "по катету $\\parallel Ox$ & $I$ по катету $\\parallel Oy$ & $I$ по гипотенузе"),
            std::string::npos)
      << "the key does not say which side is which";
  std::vector<double> sides(3);
  for (int k = 0; k < 3; ++k) {
    const auto [x1, y1] = v[static_cast<std::size_t>(k)];
    const auto [x2, y2] = v[static_cast<std::size_t>((k + 1) % 3)];
    // Three-point Gauss: exact for the quadratic integrands here.
    const double nodes[] = {-std::sqrt(0.6), 0, std::sqrt(0.6)},
                 weights[] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
      const double t = (1 + nodes[i]) / 2, x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
      sum += weights[i] / 2 * (value(p, x, y) * (x2 - x1) + value(q, x, y) * (y2 - y1));
    }
    sides[std::fabs(y1 - y2) < 1e-9 ? 0 : std::fabs(x1 - x2) < 1e-9 ? 1 : 2] = sum;
  }
  std::vector<Found> found;
  for (std::size_t c = 0; c < 3; ++c) found.push_back({cells[c], sides[c]});
  const double h = 1e-3;
  const auto curl = [&](double x, double y) {
    return (value(q, x + h, y) - value(q, x - h, y)) / (2 * h) -
           (value(p, x, y + h) - value(p, x, y - h)) / (2 * h);
  };
  const double green = IntegrateOverTriangle(curl, v[0].first, v[0].second, v[1].first, v[1].second,
                                             v[2].first, v[2].second, 4);
  found.push_back({cells[3], clockwise ? -green : green});
  return found;
}

class AnalysisPageKeysTest : public StateTest {};

TEST_F(AnalysisPageKeysTest, KeysFoundAgainFromThePage) {
  struct Problem {
    int index;
    Reader read;
  } const problems[] = {
      {2, SequenceLimit},          {5, DerivativesAtOne},       {7, ParametricSlope},
      {12, GradientAtPoint},       {13, DirectionalDerivative}, {17, DefiniteIntegrals},
      {23, ParallelogramIntegral}, {24, TriangleLineIntegral},
  };
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE("problem " + std::to_string(problem.index) + ", level " + std::to_string(level));
      std::filesystem::remove_all(dir.path() / "dat1");
      const WholeSet set = RunWholeSet(1, problem.index, level, false, dir.path(),
                                       13100u + 20 * problem.index + level);
      ASSERT_EQ(set.result.message, "");
      const std::vector<std::string> boxes = VariantBoxes(TexFile.Text());
      const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
      ASSERT_EQ(boxes.size(), 34u);
      ASSERT_EQ(rows.size(), boxes.size());
      int checked = 0;
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        for (const Found& f : problem.read(boxes[v], rows[v])) {
          ++checked;
          EXPECT_NEAR(CellValue(f.cell), f.value, Tolerance(f.cell))
              << "variant " << v + 1 << ", keyed " << f.cell << "\n" << boxes[v];
        }
      }
      EXPECT_GE(checked, 34);  // every variant read
    }
  }
}

}  // namespace

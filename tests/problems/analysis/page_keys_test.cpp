// Keys of the "Анализ" limit, derivative, series-sum and integral problems
// checked from the written page alone: each printed function is read back
// and the keyed number found again by another method (the sequence at large
// n, extrapolation to the limit point from both sides, central differences,
// term-by-term sums, quadrature over the region the printed graphs bound),
// over fresh sets at levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <utility>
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

// The value of a printed formula, each text read once: the scans and
// integrals below evaluate a few formulas at thousands of points. Texts with
// numbers put in (WithValues) differ at every point, so the memory of texts
// read is kept small.
std::complex<double> Value(const std::string& text, double at, char variable = 'x') {
  static std::map<std::pair<std::string, char>, ParsedFormula> read;
  auto known = read.find({text, variable});
  if (known == read.end()) {
    if (read.size() >= 64) read.clear();
    known = read.emplace(std::pair{text, variable}, ParsedFormula(text, variable)).first;
  }
  return known->second.Value(at);
}

double Real(const std::string& text, double at, char variable) {
  return Value(text, at, variable).real();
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

// One keyed number and the value found for it from the page. A key given
// as a formula is evaluated by its reader (keyed); an exact key (a fraction,
// a power of e) must agree within a relative error, not to a printed last
// place: 1e-6 for sums and quadrature, 1e-4 for extrapolated limits (a
// printed (1 + c/n^3)^(n^3) loses digits to rounding at large n).
struct Found {
  std::string cell;
  double value;
  double keyed = NAN;
  double relative = 0;
};
constexpr double kExact = 1e-6, kLimit = 1e-4;

using Reader = std::function<std::vector<Found>(const std::string& box,
                                                const std::vector<std::string>& cells)>;

// The same item twice in a variant asks one question twice.
void ExpectAskedOnce(std::vector<std::string>& asked, const std::string& item) {
  EXPECT_EQ(std::ranges::count(asked, item), 0) << "asked again: " << item;
  asked.push_back(item);
}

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
  std::vector<std::string> asked;
  for (std::sregex_iterator it(box.begin(), box.end(), integral), end; it != end; ++it, ++i) {
    ExpectAskedOnce(asked, it->str());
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
// variables), and the Jacobian's modulus of x, y by the two families'
// expressions u = y - k1 x, v = y - k2 x (its sign follows the order of u and v).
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
  EXPECT_NE(AnswersFile.Text().find("& $|J|$"), std::string::npos)
      << "the key does not say it gives |J|";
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

// n(eps) of a_n -> a by the definition: at the keyed n the distance |a_n - a|
// is eps itself (it falls with n, so every later n is within eps), for two eps.
std::vector<Found> DefinitionBound(const std::string& box, const std::vector<std::string>& cells) {
  static const std::regex printed(R"(a_n=([\s\S]*?),\\ \\ +a=([\s\S]*?)\.\$\$)");
  std::smatch m;
  if (!std::regex_search(box, m, printed)) {
    ADD_FAILURE() << "no a_n, a in\n" << box;
    return {};
  }
  const std::string an = m[1], a = m[2];
  std::string key = std::regex_replace(cells.at(0), std::regex(R"(\\varepsilon)"), "E");
  std::erase(key, '$');
  std::vector<Found> found;
  for (double eps : {1e-3, 1e-5}) {
    const double n = Real(key, eps, 'E');
    const auto distance = [&](double at) { return std::fabs(Real(an, at, 'n') - Real(a, 0, 'x')); };
    EXPECT_LT(distance(2 * n), eps) << "at 2n(eps), eps = " << eps << "\n" << box;
    found.push_back({cells.at(0), distance(n), eps, kExact});
  }
  return found;
}

// The limit of g at the printed point, by extrapolation to h = 0 of g at
// three steps h (g = L + a h + b h^2): x -> x0 from each side, or n -> oo
// with h = 1/n.
std::vector<double> Limits(const std::function<double(double)>& g, const std::string& point) {
  const auto extrapolate = [](double g1, double g2, double g4) { return (8 * g4 - 6 * g2 + g1) / 3; };
  if (point == "\\infty") return {extrapolate(g(1000), g(2000), g(4000))};
  if (point == "-\\infty") return {extrapolate(g(-1000), g(-2000), g(-4000))};
  const double x0 = Real(point, 0, 'x'), h = 1e-3;
  return {extrapolate(g(x0 + h), g(x0 + h / 2), g(x0 + h / 4)),
          extrapolate(g(x0 - h), g(x0 - h / 2), g(x0 - h / 4))};
}

// lim f at x -> 0, from each side where f is real (a printed \sqrt{x}
// leaves the right one only).
std::vector<Found> RemarkableLimit(const std::string& box, const std::vector<std::string>& cells) {
  const std::string f = Commands(Between(box, "\\lim_{x\\to 0}", "$"));
  const bool infinite = cells.at(0).find("\\infty") != std::string::npos;
  const std::vector<double> limits = Limits([&](double x) { return Real(f, x, 'x'); }, "0");
  std::vector<Found> found;
  for (int side = 0; side < 2; ++side) {
    const double h = side == 0 ? 1e-3 : -1e-3;
    const std::complex<double> near = Value(f, h / 10);
    if (std::fabs(near.imag()) > 1e-12 * std::max(1.0, std::fabs(near.real()))) continue;
    if (infinite) {
      // |f| grows without bound: tenfold as x shrinks tenfold.
      found.push_back(
          {cells.at(0), std::fabs(near.real() / Real(f, h, 'x')) > 9 ? 1.0 : 0.0, 1, kExact});
    } else {
      found.push_back({cells.at(0), limits[static_cast<std::size_t>(side)], NAN, kLimit});
    }
  }
  EXPECT_FALSE(found.empty()) << "no side of 0 where the limit's function is real\n" << box;
  return found;
}

// The numbered limits of powers, keyed as e^k: k is the limit of ln f (from
// both sides at a finite point).
std::vector<Found> PowerLimits(const std::string& box, const std::vector<std::string>& cells) {
  static const std::regex limit(R"(\\lim_\{([nx])\\to ?([^}]*)\}([\s\S]*?)\$)");
  std::vector<Found> found;
  std::size_t i = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), limit), end; it != end; ++it, ++i) {
    const char variable = (*it)[1].str()[0];
    const std::string f = Commands((*it)[3]), point = (*it)[2];
    const auto ln = [&](double t) { return std::log(Value(f, t, variable)).real(); };
    // A limit e^0 is keyed as 1.
    const std::string& cell = cells.at(i);
    const double keyed = cell.find("e^") == std::string::npos ? std::log(CellValue(cell)) : CellValue(cell);
    for (double l : Limits(ln, point)) found.push_back({cell, l, keyed, kLimit});
  }
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

// Derivatives at x = 1 of the numbered items y = u^v.
std::vector<Found> PowerDerivatives(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Found> found;
  static const std::regex item(R"(\$ \\  y=([\s\S]*?)\$)");
  std::size_t i = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it, ++i)
    found.push_back({cells.at(i), Slope((*it)[1], 1, 'x')});
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

// y'' at x = 1 of the numbered items, by five-point second differences.
std::vector<Found> SecondDerivatives(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Found> found;
  static const std::regex item(R"(\$  y=([\s\S]*?)\$)");
  std::size_t i = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it, ++i) {
    const std::string y = Commands((*it)[1]);
    const double h = 1e-3;
    const auto f = [&](double t) { return Real(y, 1 + t * h, 'x'); };
    found.push_back({cells.at(i), (16 * (f(1) + f(-1)) - (f(2) + f(-2)) - 30 * f(0)) / (12 * h * h)});
  }
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

// y' at (1, 1) of the numbered curves F(x, y) = c, as -F_x/F_y; the point
// must lie on each curve, as the statement says.
std::vector<Found> ImplicitSlopes(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Found> found;
  static const std::regex item(R"(\\ \$([\s\S]*?)=(-?[\d.]+)\.\$)"), sign(R"(\{([+-])\})");
  std::size_t i = 0;
  std::vector<std::string> asked;
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it, ++i) {
    ExpectAskedOnce(asked, it->str());
    const std::string F = std::regex_replace(Commands((*it)[1]), sign, "$1");
    EXPECT_NEAR(Real(WithValues(F, {{'y', 1}}), 1, 'x'), std::stod((*it)[2]), 1e-9 * std::stod((*it)[2]))
        << "(1, 1) is not on " << F;
    const double fx = Slope(WithValues(F, {{'y', 1}}), 1, 'x'), fy = Slope(WithValues(F, {{'x', 1}}), 1, 'y');
    found.push_back({cells.at(i), -fx / fy});
  }
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

// Sums at the printed x of the numbered power series, term by term until
// the terms fall below rounding (every printed x lies well inside the
// radius, so the tail is geometric).
std::vector<Found> SeriesSums(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Found> found;
  static const std::regex item(R"(\\sum_\{n=(\d+)\}\^\{\\infty\}([\s\S]*?)\}\$, \\ \$x=([-\d.]+) \$)");
  std::size_t i = 0;
  std::vector<std::string> asked;
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it, ++i) {
    ExpectAskedOnce(asked, it->str());
    const std::string term = WithValues((*it)[2], {{'x', std::stod((*it)[3])}});
    double sum = 0;
    for (int n = std::stoi((*it)[1]), small = 0; n < 5000 && small < 5; ++n) {
      const double a = Real(term, n, 'n');
      sum += a;
      small = std::fabs(a) < 1e-17 * std::max(1.0, std::fabs(sum)) ? small + 1 : 0;
    }
    found.push_back({cells.at(i), sum});
    // Four decimals print a sum of 4.9e-5 as 0.0000: a small sum keeps
    // its significant digits.
    EXPECT_LE(Tolerance(cells.at(i)), 1e-3 * std::fabs(sum))
        << "keyed " << cells.at(i) << " for " << sum;
  }
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

// The points where two printed graphs meet on [-60, 60], by sign changes on a
// fine scan and bisection.
std::vector<double> Meetings(const std::function<double(double)>& d) {
  std::vector<double> roots;
  for (double x = -60; x < 60; x += 1.0 / 64) {
    double lo = x, hi = x + 1.0 / 64;
    if (d(lo) == 0) {
      roots.push_back(lo);
      continue;
    }
    if (d(hi) == 0 || (d(lo) < 0) == (d(hi) < 0)) continue;  // a zero at hi is the next lo
    for (int k = 0; k < 60; ++k) ((d(lo) < 0) == (d((lo + hi) / 2) < 0) ? lo : hi) = (lo + hi) / 2;
    roots.push_back((lo + hi) / 2);
  }
  return roots;
}

// The double integral over the region between the parabola and the line,
// bounded where they meet (found on the graphs, not from the key's ends).
std::vector<Found> RegionBetweenGraphs(const std::string& box, const std::vector<std::string>& cells) {
  const std::string f = Commands(Between(box, "\\limits_D", "\\ dxdy"));
  std::vector<std::string> graphs;
  static const std::regex graph(R"(\$y=([^$]*?)\.?\s*\$)");
  for (std::sregex_iterator it(box.begin(), box.end(), graph), end; it != end; ++it) graphs.push_back((*it)[1]);
  EXPECT_EQ(graphs.size(), 2u) << box;
  if (graphs.size() != 2) return {};
  const auto lower = [&](double x) { return std::min(Real(graphs[0], x, 'x'), Real(graphs[1], x, 'x')); };
  const auto upper = [&](double x) { return std::max(Real(graphs[0], x, 'x'), Real(graphs[1], x, 'x')); };
  const std::vector<double> ends = Meetings([&](double x) { return Real(graphs[0], x, 'x') - Real(graphs[1], x, 'x'); });
  EXPECT_EQ(ends.size(), 2u) << box;
  if (ends.size() != 2) return {};
  const double value = Integrate(
      [&](double x) {
        const std::string fx = WithValues(f, {{'x', x}});
        return Integrate([&](double y) { return Real(fx, y, 'y'); }, lower(x), upper(x), 4);
      },
      ends[0], ends[1], 16);
  return {{cells.at(0), value}, {cells.at(1), ends[0], NAN, kExact}, {cells.at(2), ends[1], NAN, kExact}};
}

// The value of a printed expression in x, y (and z) at a point.
double At(const std::string& text, const std::vector<double>& point) {
  std::map<char, double> values{{'y', point.at(1)}};
  if (point.size() > 2) values['z'] = point[2];
  return Real(WithValues(text, values), point[0], 'x');
}

// The double integral over the triangle ABC by quadrature, and each keyed
// side's equation: zero at both its vertices and not at the third.
std::vector<Found> TriangleIntegral(const std::string& box, const std::vector<std::string>& cells) {
  const std::string f = Commands(Between(box, "\\limits_D", "dxdy$$"));
  const std::vector<double> a = Numbers(Between(box, "$A(", ")$")), b = Numbers(Between(box, "$B(", ")$")),
                            c = Numbers(Between(box, "$C(", ")$"));
  const struct {
    const std::vector<double>&p, &q, &other;
  } sides[] = {{a, b, c}, {a, c, b}, {b, c, a}};
  for (int k = 0; k < 3; ++k) {
    const std::string line = Between(cells.at(k + 1), "$", "=0$");
    EXPECT_NEAR(At(line, sides[k].p), 0, 1e-9) << line << "\n" << box;
    EXPECT_NEAR(At(line, sides[k].q), 0, 1e-9) << line << "\n" << box;
    EXPECT_GT(std::fabs(At(line, sides[k].other)), 0.5) << line << "\n" << box;
  }
  const double value = IntegrateOverTriangle([&](double x, double y) { return At(f, {x, y}); }, a[0], a[1], b[0],
                                             b[1], c[0], c[1], 4);
  return {{cells.at(0), value, NAN, kExact}};
}

// The triple integral over the tetrahedron cut off by the plane x/a + y/b +
// z/c = 1, as its volume times the integrand at its centroid (the integrands
// are linear).
std::vector<Found> TetrahedronIntegral(const std::string& box, const std::vector<std::string>& cells) {
  const std::string f = Commands(Between(box, "\\limits_D", "\\ dxdydz"));
  const std::string plane = Between(box, "\\vskip1mm $", "=1$");
  static const std::regex part(R"(([+-]?)\s*([xyz])/(\d+))");
  std::map<char, double> cut;
  for (std::sregex_iterator it(plane.begin(), plane.end(), part), end; it != end; ++it)
    cut[(*it)[2].str()[0]] = ((*it)[1] == "-" ? -1 : 1) * std::stod((*it)[3]);
  EXPECT_EQ(cut.size(), 3u) << plane;
  const double volume = std::fabs(cut['x'] * cut['y'] * cut['z']) / 6;
  return {{cells.at(0), volume * At(f, {cut['x'] / 4, cut['y'] / 4, cut['z'] / 4})}};
}

// The integral of f dl along x(t), y(t), z(t) by quadrature with the speed
// from differences.
std::vector<Found> ArcIntegral(const std::string& box, const std::vector<std::string>& cells) {
  const std::string f = Commands(Between(box, "\\int_L", "dl,$$"));
  const std::string x = Between(box, "$x=", "$"), y = Between(box, "$y=", "$"), z = Between(box, "$z=", "$");
  static const std::regex range(R"(\$(-?[\d.]+)\\le t\\le ([^$]*)\$)");
  std::smatch m;
  if (!std::regex_search(box, m, range)) {
    ADD_FAILURE() << "no range of t in\n" << box;
    return {};
  }
  const double value = Integrate(
      [&](double t) {
        const double speed = std::hypot(Slope(x, t, 't'), Slope(y, t, 't'), Slope(z, t, 't'));
        return At(f, {Real(x, t, 't'), Real(y, t, 't'), Real(z, t, 't')}) * speed;
      },
      std::stod(m[1]), Real(m[2], 0, 't'));
  return {{cells.at(0), value}};
}

// The flux of F through the triangle ABC, its normal turned up (n_z > 0).
std::vector<Found> FluxThroughTriangle(const std::string& box, const std::vector<std::string>& cells) {
  const std::string fx = Between(box, "$F_x=", "$"), fy = Between(box, "$F_y=", "$"), fz = Between(box, "$F_z=", "$");
  const std::vector<double> a = Numbers(Between(box, "$A(", ")$")), b = Numbers(Between(box, "$B(", ")$")),
                            c = Numbers(Between(box, "$C(", ")$"));
  double u[3], v[3];
  for (int k = 0; k < 3; ++k) u[k] = b[k] - a[k], v[k] = c[k] - a[k];
  double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  EXPECT_NE(n[2], 0) << box;
  if (n[2] < 0)
    for (double& k : n) k = -k;
  const double value = IntegrateOverTriangle(
      [&](double s, double t) {
        const std::vector<double> p = {a[0] + s * u[0] + t * v[0], a[1] + s * u[1] + t * v[1],
                                       a[2] + s * u[2] + t * v[2]};
        return At(fx, p) * n[0] + At(fy, p) * n[1] + At(fz, p) * n[2];
      },
      0, 0, 1, 0, 0, 1, 4);
  return {{cells.at(0), value, NAN, kExact}};
}

// The rows of an answer table without a heading row, each as its cells.
std::vector<std::vector<std::string>> HeadlessRows(const std::string& ans) {
  const std::size_t from = ans.find("\\hline", ans.find("\\begin{tabular}")) + 6;
  const std::size_t to = ans.find("\\\\\\hline\\end{tabular}", from);
  std::vector<std::vector<std::string>> rows;
  for (std::size_t at = from; at < to;) {
    const std::size_t next = std::min(ans.find("\\\\", at), to);
    rows.push_back(RowCells(ans.substr(at, next - at)));
    at = next + 2;
  }
  return rows;
}

// The oblique asymptotes y = kx + b of the numbered items at +oo and -oo,
// keyed in that order: k = lim y/x, b = lim (y - kx) on each side.
std::vector<Found> ObliqueAsymptotes(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Found> found;
  static const std::regex item(R"(\$\\displaystyle (?:\d+\)\\  )?y=([\s\S]*?)\$\\vskip2mm)");
  static const std::regex line(R"(\$y=(-?[\d.]*)x\s*([+-]\s*[\d.]+)?\s*\$)");
  std::size_t i = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it, ++i) {
    const std::string y = Commands((*it)[1]);
    for (const char* side : {"\\infty", "-\\infty"}) {
      const std::string& cell = cells.at(2 * i + (side[0] == '-'));
      std::smatch m;
      if (!std::regex_search(cell, m, line)) {
        ADD_FAILURE() << "no line y = kx + b in " << cell;
        continue;
      }
      const std::string ks = m[1], bs = std::regex_replace(m[2].str(), std::regex(R"(\s)"), "");
      const double k = ks.empty() ? 1 : ks == "-" ? -1 : std::stod(ks), b = bs.empty() ? 0 : std::stod(bs);
      const double slope = Limits([&](double x) { return Real(y, x, 'x') / x; }, side)[0];
      const double shift = Limits([&](double x) { return Real(y, x, 'x') - slope * x; }, side)[0];
      found.push_back({ks + "x", slope, k});
      found.push_back({bs, shift, b});
    }
  }
  EXPECT_EQ(2 * i, cells.size()) << box;
  return found;
}

// The numbered items of a box ("\vskip1pt 1)" ...), each as its text.
std::vector<std::string> Items(const std::string& box) {
  std::vector<std::string> items;
  static const std::regex mark(R"(\\vskip1pt \d+\)\n)");
  std::vector<std::size_t> at;
  for (std::sregex_iterator it(box.begin(), box.end(), mark), end; it != end; ++it)
    at.push_back(it->position() + it->length());
  for (std::size_t k = 0; k < at.size(); ++k)
    items.push_back(box.substr(at[k], (k + 1 < at.size() ? at[k + 1] : box.size()) - at[k]));
  return items;
}

// Every "$y=...$" of a text, the formula after the sign.
std::vector<std::string> Graphs(const std::string& text) {
  std::vector<std::string> graphs;
  static const std::regex graph(R"(\$ ?y ?= ?([^$]*?)\s*\$)");
  for (std::sregex_iterator it(text.begin(), text.end(), graph), end; it != end; ++it) graphs.push_back((*it)[1]);
  return graphs;
}

// The volume of the body the region between two graphs sweeps about Ox, from
// a to b: a washer, or a disc where the region crosses the axis.
double VolumeAboutOx(const std::string& f, const std::string& g, double a, double b) {
  return std::acos(-1.0) * Integrate(
                               [&](double x) {
                                 const double u = Real(f, x, 'x'), v = Real(g, x, 'x');
                                 const double outer = std::max(std::fabs(u), std::fabs(v));
                                 const double inner = u * v < 0 ? 0 : std::min(std::fabs(u), std::fabs(v));
                                 return outer * outer - inner * inner;
                               },
                               a, b);
}

bool IsReal(std::complex<double> z) { return std::fabs(z.imag()) <= 1e-12 * std::max(1.0, std::fabs(z.real())); }

// The decimal of a cell "0.6905=\n29/42" and its exact value after "=".
std::vector<Found> DecimalAndExact(const std::string& cell, double value) {
  std::string exact = cell.substr(cell.find('=') + 1);
  std::erase(exact, '$');
  return {{cell.substr(0, cell.find('=')), value}, {cell, value, Real(exact, 0, 'x'), kExact}};
}

// The area between y = x^(1/k) and y = x^m (on both sides of 0 where both
// are real), the area inside the polar rose as the whole curve draws it (a
// negative rho at phi + pi draws at phi, so the figure reaches max(rho(phi),
// -rho(phi + pi)) in each direction), and the volume about Ox of the region
// between a parabola and a line.
std::vector<Found> AreasAndVolume(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<std::string> items = Items(box);
  EXPECT_EQ(items.size(), 3u) << box;
  if (items.size() != 3) return {};
  std::vector<Found> found;
  const std::vector<std::string> curves = Graphs(items[0]);
  EXPECT_EQ(curves.size(), 2u) << items[0];
  double area = 0;
  const bool bothSides = IsReal(Value(curves.at(0), -0.5)) && IsReal(Value(curves.at(1), -0.5));
  for (double piece : AreasBetweenCurves([&](double x) { return Real(curves.at(0), x, 'x'); },
                                         [&](double x) { return Real(curves.at(1), x, 'x'); },
                                         bothSides ? -1.5 : 0, 1.5))
    area += piece;
  for (const Found& f : DecimalAndExact(cells.at(0), area)) found.push_back(f);
  const std::string rho =
      std::regex_replace(Between(items[1], "\\rho = ", "$"), std::regex(R"(\\varphi)"), "t");
  const double petals = Integrate(
      [&](double t) {
        const double r = std::max({Real(rho, t, 't'), -Real(rho, t + std::acos(-1.0), 't'), 0.0});
        return r * r / 2;
      },
      0, 2 * std::acos(-1.0), 720);
  for (const Found& f : DecimalAndExact(cells.at(1), petals)) found.push_back(f);
  const std::vector<std::string> lines = Graphs(items[2]);
  EXPECT_EQ(lines.size(), 2u) << items[2];
  const std::vector<double> ends =
      Meetings([&](double x) { return Real(lines.at(0), x, 'x') - Real(lines.at(1), x, 'x'); });
  EXPECT_EQ(ends.size(), 2u) << items[2];
  if (ends.size() == 2)
    for (const Found& f : DecimalAndExact(cells.at(2), VolumeAboutOx(lines[0], lines[1], ends[0], ends[1])))
      found.push_back(f);
  return found;
}

// The volume about Ox of the region between two exponential graphs and x =
// 0, the length of a parametric arc and of a polar arc.
std::vector<Found> VolumeAndLengths(const std::string& box, const std::vector<std::string>& cells) {
  const std::vector<std::string> items = Items(box);
  EXPECT_EQ(items.size(), 3u) << box;
  if (items.size() != 3) return {};
  const std::vector<std::string> graphs = Graphs(items[0]);
  EXPECT_EQ(graphs.size(), 2u) << items[0];
  double meet = NAN;
  for (double x : Meetings([&](double x) { return Real(graphs.at(0), x, 'x') - Real(graphs.at(1), x, 'x'); }))
    if (x > 0 && std::isnan(meet)) meet = x;
  EXPECT_FALSE(std::isnan(meet)) << items[0];
  std::vector<Found> found = {{cells.at(0), VolumeAboutOx(graphs[0], graphs[1], 0, meet)}};

  static const std::regex parametric(R"(x = ([^,$]*)[,$][\s\S]*?y ?= ?([^,$]*)[,$][\s\S]*?t = ([^.]*?) ?\.\.\. ?([^$]*)\$)");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(items[1], m, parametric)) << items[1];
  const std::string x = m[1], y = m[2];
  found.push_back({cells.at(1), Integrate([&](double t) { return std::hypot(Slope(x, t, 't'), Slope(y, t, 't')); },
                                          Real(m[3], 0, 't'), Real(m[4], 0, 't'))});

  const std::string polar = std::regex_replace(items[2], std::regex(R"(\\varphi)"), "t");
  static const std::regex curve(R"(\\rho ?= ?([^$,]*)[\s\S]*?t = ([^.]*?) ?\.\.\. ?([^$]*)\$)");
  EXPECT_TRUE(std::regex_search(polar, m, curve)) << items[2];
  const std::string rho = m[1];
  found.push_back({cells.at(2), Integrate([&](double t) { return std::hypot(Real(rho, t, 't'), Slope(rho, t, 't')); },
                                          Real(m[2], 0, 't'), Real(m[3], 0, 't'))});
  return found;
}

// Whether the printed series of terms t(n) converges, from its terms: a
// geometric rate over n = 40..250 decides; else the power of their decay
// (above 1.5 converges, below 0.5 the terms do not vanish), and between
// those, whether they alternate (Leibniz) or keep one sign (like 1/n).
bool Converges(const std::function<double(int)>& t) {
  double early = 0, late = 0;
  for (int n = 40; n < 50; ++n) early += std::fabs(t(n));
  for (int n = 240; n < 250; ++n) late += std::fabs(t(n));
  const double rate = std::pow(late / early, 1.0 / 200);
  if (rate > 1.02 || rate < 0.98) return rate < 1;
  const double power = -std::log(late / early) / std::log(244.5 / 44.5);
  if (power > 1.5 || power < 0.5) return power > 1.5;
  bool alternate = true;
  for (int n = 240; n < 250; ++n) alternate = alternate && t(n) * t(n + 1) < 0;
  return alternate;
}

// Regions of convergence of the numbered power series: the series is tried
// at each keyed end, just inside and just outside each.
std::vector<Found> PowerSeriesRegions(const std::string& box, const std::vector<std::string>& cells) {
  std::vector<Found> found;
  static const std::regex item(R"(\\sum_\{n=\d+\}\^\{\\infty\}([\s\S]*?)\}\$)");
  static const std::regex interval(R"(([\[(])\s*(-?[\d.]+)\s*,\s*(-?[\d.]+)\s*([\])]))");
  std::size_t i = 0;
  for (std::sregex_iterator it(box.begin(), box.end(), item), end; it != end; ++it, ++i) {
    const std::string term = (*it)[1];
    const std::string& cell = cells.at(i);
    std::smatch m;
    if (!std::regex_search(cell, m, interval)) {
      ADD_FAILURE() << "no interval in " << cell;
      continue;
    }
    const double lo = std::stod(m[2]), hi = std::stod(m[3]), step = (hi - lo) / 20;
    const auto at = [&](double x) {
      const std::string tx = WithValues(term, {{'x', x}});
      return Converges([&](int n) { return Real(tx, n, 'n'); }) ? 1.0 : 0.0;
    };
    found.push_back({cell, at(lo), m[1] == "[" ? 1.0 : 0.0, kExact});
    found.push_back({cell, at(hi), m[4] == "]" ? 1.0 : 0.0, kExact});
    found.push_back({cell, at(lo + 2 * step), 1, kExact});
    found.push_back({cell, at(hi - 2 * step), 1, kExact});
    found.push_back({cell, at(lo - 2 * step), 0, kExact});
    found.push_back({cell, at(hi + 2 * step), 0, kExact});
  }
  EXPECT_EQ(i, cells.size()) << box;
  return found;
}

class AnalysisPageKeysTest : public StateTest {};

TEST_F(AnalysisPageKeysTest, KeysFoundAgainFromThePage) {
  struct Problem {
    int index;
    Reader read;
    bool headless = false;  // the answer table has no heading row
  } const problems[] = {
      {2, SequenceLimit},   {5, DerivativesAtOne},  {7, ParametricSlope},
      {12, GradientAtPoint}, {13, DirectionalDerivative}, {17, DefiniteIntegrals},
      {23, ParallelogramIntegral}, {1, DefinitionBound}, {3, RemarkableLimit},
      {4, PowerLimits}, {6, PowerDerivatives}, {8, SecondDerivatives},
      {9, ImplicitSlopes}, {29, SeriesSums}, {22, RegionBetweenGraphs},
      {26, TriangleIntegral}, {32, TetrahedronIntegral}, {33, ArcIntegral, true},
      {34, FluxThroughTriangle, true}, {10, ObliqueAsymptotes},
      {30, AreasAndVolume},      {31, VolumeAndLengths},
      {28, PowerSeriesRegions},  {24, TriangleLineIntegral},
  };
  TempDir dir;
  for (const Problem& problem : problems) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE("problem " + std::to_string(problem.index) + ", level " + std::to_string(level));
      const FreshSet set = ReadFreshSet(1, problem.index, level, 13100u + 20 * problem.index + level, dir.path());
      const std::vector<std::string>& boxes = set.boxes;
      const std::vector<std::vector<std::string>> rows =
          problem.headless ? HeadlessRows(AnswersFile.Text()) : set.rows;
      ASSERT_EQ(rows.size(), boxes.size());
      int checked = 0;
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        for (const Found& f : problem.read(boxes[v], rows[v])) {
          ++checked;
          const double keyed = std::isnan(f.keyed) ? CellValue(f.cell) : f.keyed;
          EXPECT_NEAR(keyed, f.value, f.relative > 0 ? f.relative * std::max(1.0, std::fabs(keyed)) : Tolerance(f.cell))
              << "variant " << v + 1 << ", keyed " << f.cell << "\n" << boxes[v];
        }
      }
      EXPECT_GE(checked, 34);  // every variant read
    }
  }
}

}  // namespace

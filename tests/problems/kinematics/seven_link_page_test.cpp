// The seven-link mechanism ("Кинематика" 9) read as written: the hinges,
// fixed supports and sliders off the picture, each named by the letter
// printed nearest to it, the bars between them (a three-hinge link drawn
// whole round its middle hinge or through its slider block), the lengths, α
// and the driving ω as printed. The mechanism is rebuilt at the whole
// centimetres the lengths give, and every key cell re-derived from the
// velocity and acceleration relations of its rigid links, the sliders on
// level guides.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/test_support.h"

namespace {

using statics_test::Drawn;

// The lettered points: the hinges, the sliders, the fixed supports.
constexpr char kLetters[] = "ABCEFGDHONK";
enum : int { kA, kB, kC, kE, kF, kG, kD, kH, kO, kN, kK, kPoints };

class SevenLinkPageTest : public StateTest {};

int Letter(char c) {
  for (int i = 0; i < kPoints; ++i) {
    if (kLetters[i] == c) return i;
  }
  return -1;
}

// What a student reads off one variant, centimetres with B at the origin.
struct PageSevenLink {
  std::array<Vec2, kPoints> at{};
  std::vector<std::vector<int>> links;  // the rigid links, by their points
  int drive = -1;                       // the link turning at omega
  double omega = 0;
  bool asksGFE = false;
};

// The velocities and accelerations of the points, the links' ω and ε.
struct Motion {
  std::array<Vec2, kPoints> v{}, a{};
  std::vector<double> omega, epsilon;
};

bool Fixed(int i) { return i == kO || i == kN || i == kK; }
bool Slider(int i) { return i == kD || i == kH; }

// Solves the rigid links' relations for the unknowns: each moving point's
// two components, then each link's one; rhs(link, i) is what stays on the
// right of "x_i - x_first - e × r" for point i of a link. Least squares by
// the normal equations; false when the relations do not fix the unknowns
// or do not agree.
bool SolveRelations(const PageSevenLink& m, double driven,
                    const std::function<Vec2(std::size_t, int)>& rhs, std::vector<double>& x) {
  const std::size_t links = m.links.size(), n = 2 * kPoints + links;
  std::vector<std::vector<double>> rows;
  std::vector<double> b;
  const auto add = [&](std::vector<double> row, double value) {
    rows.push_back(std::move(row)), b.push_back(value);
  };
  for (int i = 0; i < kPoints; ++i) {
    std::vector<double> row(n, 0);
    if (Fixed(i)) {
      row[2 * i] = 1, add(row, 0);
      row[2 * i] = 0, row[2 * i + 1] = 1, add(row, 0);
    } else if (Slider(i)) {
      row[2 * i + 1] = 1, add(row, 0);
    }
  }
  for (std::size_t l = 0; l < links; ++l) {
    const std::vector<int>& link = m.links[l];
    for (std::size_t k = 1; k < link.size(); ++k) {
      const int i = link[k], f = link[0];
      const Vec2 r = m.at[i] - m.at[f], c = rhs(l, i);
      // x_i - x_f - e (-r.y, r.x) = c
      std::vector<double> row(n, 0);
      row[2 * i] = 1, row[2 * f] = -1, row[2 * kPoints + l] = r.y;
      add(row, c.x);
      row.assign(n, 0);
      row[2 * i + 1] = 1, row[2 * f + 1] = -1, row[2 * kPoints + l] = -r.x;
      add(row, c.y);
    }
  }
  std::vector<double> row(n, 0);
  row[2 * kPoints + static_cast<std::size_t>(m.drive)] = 1;
  add(row, driven);
  // Normal equations, solved by elimination with pivoting.
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) a[i][j] += rows[r][i] * rows[r][j];
      a[i][n] += rows[r][i] * b[r];
    }
  }
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t i = c + 1; i < n; ++i) {
      if (std::abs(a[i][c]) > std::abs(a[pivot][c])) pivot = i;
    }
    std::swap(a[c], a[pivot]);
    if (std::abs(a[c][c]) < 1e-9) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (i == c) continue;
      const double g = a[i][c] / a[c][c];
      for (std::size_t j = c; j <= n; ++j) a[i][j] -= g * a[c][j];
    }
  }
  x.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) x[i] = a[i][n] / a[i][i];
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (std::abs(std::inner_product(x.begin(), x.end(), rows[r].begin(), 0.0) - b[r]) > 1e-7) {
      return false;
    }
  }
  return true;
}

bool Solve(const PageSevenLink& m, Motion& out) {
  std::vector<double> x;
  if (!SolveRelations(
          m, m.omega, [](std::size_t, int) { return Vec2{}; }, x))
    return false;
  const std::size_t links = m.links.size();
  for (int i = 0; i < kPoints; ++i) out.v[i] = {x[2 * i], x[2 * i + 1]};
  out.omega.assign(x.begin() + 2 * kPoints, x.end());
  // a_i - a_f - ε × r = -ω² r
  const auto centripetal = [&](std::size_t l, int i) {
    const double w = out.omega[l];
    return -(w * w) * (m.at[i] - m.at[m.links[l][0]]);
  };
  if (!SolveRelations(m, 0, centripetal, x)) return false;
  for (int i = 0; i < kPoints; ++i) out.a[i] = {x[2 * i], x[2 * i + 1]};
  out.epsilon.assign(x.begin() + 2 * kPoints, x.begin() + 2 * kPoints + links);
  return true;
}

// The link that holds both points, -1 when none does.
int LinkOf(const PageSevenLink& m, int i, int j) {
  for (std::size_t l = 0; l < m.links.size(); ++l) {
    const std::vector<int>& link = m.links[l];
    if (std::ranges::count(link, i) && std::ranges::count(link, j)) return static_cast<int>(l);
  }
  return -1;
}

double After(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// Reads box (a variant's text); an empty string when it reads.
std::string ReadSevenLink(const std::string& box, PageSevenLink& m) {
  std::vector<Vec2> joints, supports, sliders;
  for (const Drawn& d : statics_test::ReadPicture(box)) {
    if (d.kind == Drawn::kCircle) joints.push_back({d.x, d.y});
    if (d.kind == Drawn::kBox && (d.name.ends_with("hing") || d.name.starts_with("leanhing")))
      supports.push_back({d.x, d.y});
    if (d.kind == Drawn::kBox && d.name.ends_with("slblockh")) sliders.push_back({d.x, d.y});
  }
  if (joints.size() != 6 || supports.size() != 3 || sliders.size() != 2) {
    return "not six hinges, three supports and two sliders";
  }
  // Each letter goes to the point of its kind nearest to it: the assignment
  // of least total distance.
  std::array<Vec2, kPoints> label{};
  std::array<bool, kPoints> labelled{};
  static const std::regex letter(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\s([A-Z])\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), letter); it != std::sregex_iterator();
       ++it) {
    const int i = Letter((*it)[3].str()[0]);
    if (i < 0) return "an unknown letter";
    label[i] = Vec2{std::stod((*it)[1]), std::stod((*it)[2])} + Vec2{2, 2};
    labelled[i] = true;
  }
  if (!std::ranges::all_of(labelled, [](bool b) { return b; })) return "a letter missing";
  std::array<Vec2, kPoints> drawn{};
  const auto assign = [&](const std::vector<Vec2>& marks, int first) {
    std::vector<int> order(marks.size()), best;
    std::iota(order.begin(), order.end(), 0);
    double least = 1e300;
    do {
      double sum = 0;
      for (std::size_t k = 0; k < order.size(); ++k) {
        sum += Norm(marks[static_cast<std::size_t>(order[k])] - label[first + k]);
      }
      if (sum < least) least = sum, best = order;
    } while (std::next_permutation(order.begin(), order.end()));
    for (std::size_t k = 0; k < best.size(); ++k) {
      drawn[first + k] = marks[static_cast<std::size_t>(best[k])];
    }
  };
  assign(joints, kA), assign(sliders, kD), assign(supports, kO);

  // The bars: two-hinge ones and three-hinge ones, each a rigid link.
  const std::vector<Vec2> marks(drawn.begin(), drawn.end());
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
  std::vector<Vec2> rounds = OvalCentres(box);
  rounds.insert(rounds.end(), sliders.begin(), sliders.end());
  for (const auto& [i, j] : DrawnBars(strokes, marks)) m.links.push_back({i, j});
  for (const ThroughBar& t : DrawnBarsThrough(strokes, marks, rounds)) {
    m.links.push_back({t.i, t.k, t.j});
  }
  if (m.links.size() != 7) {
    std::string found = "not seven bars:";
    for (const std::vector<int>& link : m.links) {
      found += ' ';
      for (int i : link) found += kLetters[i];
    }
    return found;
  }

  // The data.
  static const std::regex drive(R"(\\omega_\{([A-Z])([A-Z])\}=([0-9]+)\$)");
  std::smatch found;
  if (!std::regex_search(box, found, drive)) return "no driving omega";
  m.drive = LinkOf(m, Letter(found[1].str()[0]), Letter(found[2].str()[0]));
  m.omega = std::stod(found[3]);
  if (m.drive < 0) return "the driven link not drawn";
  const double alpha = After(box, "$\\alpha=");
  if (!(alpha > 0)) return "no alpha";
  m.asksGFE = box.find("$a_G,\\ a_F,\\ a_E$") != std::string::npos;
  if (!m.asksGFE && box.find("$a_A,\\ a_B,\\ a_C$") == std::string::npos) {
    return "no accelerations asked";
  }
  static const std::regex length(R"(\$([A-Z])([A-Z])=([0-9]+) ?\$)");
  std::vector<std::array<int, 3>> lengths;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), length); it != std::sregex_iterator();
       ++it) {
    const int i = Letter((*it)[1].str()[0]), j = Letter((*it)[2].str()[0]);
    if (i < 0 || j < 0) return "an unknown length";
    lengths.push_back({i, j, std::stoi((*it)[3])});
  }
  if (lengths.size() != 10) return "not ten lengths";

  // The scale from all the printed lengths (the picture's coordinates are
  // rounded); every one is a length of a drawn link.
  double drawnSum = 0, printedSum = 0;
  for (const auto& [i, j, value] : lengths) {
    drawnSum += Norm(drawn[i] - drawn[j]), printedSum += value;
  }
  const double scale = drawnSum / printedSum;
  const auto cm = [&](int i) { return (1 / scale) * (drawn[i] - drawn[kB]); };
  for (const auto& [i, j, value] : lengths) {
    if (LinkOf(m, i, j) < 0) return std::string("no link ") + kLetters[i] + kLetters[j];
    if (std::abs(Norm(cm(i) - cm(j)) / value - 1) > 0.01) {
      return std::string{kLetters[i], kLetters[j]} + " off its length";
    }
  }
  // The points at whole centimetres; O, K and H at α off the level from A,
  // G and E, at the printed lengths, on the sides drawn.
  for (int i = 0; i < kPoints; ++i) {
    const Vec2 p = cm(i), whole{std::round(p.x), std::round(p.y)};
    m.at[i] = whole;
    if (i == kO || i == kK || i == kH) continue;
    if (Norm(p - whole) > 0.05) {
      return std::string(1, kLetters[i]) + " off the whole centimetres";
    }
  }
  const double r = alpha * std::numbers::pi / 180;
  for (const auto& [end, from] : {std::array<int, 2>{kO, kA}, {kK, kG}, {kH, kE}}) {
    double l = 0;
    for (const auto& [i, j, value] : lengths) {
      if ((i == end && j == from) || (i == from && j == end)) l = value;
    }
    const Vec2 p = cm(end) - m.at[from];
    m.at[end] =
        m.at[from] + Vec2{std::copysign(l * std::cos(r), p.x), std::copysign(l * std::sin(r), p.y)};
    if (Norm(m.at[end] - cm(end)) > 0.01 * l) return std::string(1, kLetters[end]) + " off α";
  }
  return "";
}

// A cell printed to three decimals.
std::vector<double> Printed(const std::vector<double>& want) {
  std::vector<double> tolerance;
  for (double x : want) tolerance.push_back(5.1e-4 + 1e-6 * std::abs(x));
  return tolerance;
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& first,
                        const std::vector<std::string>& second) {
  PageSevenLink m;
  const std::string unread = ReadSevenLink(box, m);
  ASSERT_EQ(unread, "") << box;
  Motion motion;
  ASSERT_TRUE(Solve(m, motion)) << "the drawn links do not move as one mechanism";
  std::vector<double> want;
  for (int i : {kA, kB, kC, kD, kE, kF, kG, kH}) want.push_back(Norm(motion.v[i]));
  ExpectCells(first, want, Printed(want), "first answer file");

  const double none = std::nan("");
  const auto omega = [&](int i, int j) {
    const int l = LinkOf(m, i, j);
    return l < 0 ? none : motion.omega[static_cast<std::size_t>(l)];
  };
  std::vector<double> want2 = {omega(kO, kA), omega(kC, kA), omega(kC, kD), omega(kB, kF),
                               omega(kF, kE), omega(kK, kG), omega(kE, kH), omega(kN, kC)};
  for (int i : {kA, kB, kC, kE, kF, kG}) {
    const bool asked = (i == kE || i == kF || i == kG) == m.asksGFE;
    want2.push_back(asked ? 0.01 * Norm(motion.a[i]) : none);
  }
  ExpectCells(second, want2, Printed(want2), "second answer file");
}

// Every scheme in every placing of its three angled links, ω varied.
TEST_F(SevenLinkPageTest, EverySchemesKeyFollowsFromThePage) {
  KinHead(9, 5);
  for (int p5 = 1; p5 <= 10; ++p5)
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 2; ++p2)
        for (int p3 = 1; p3 <= 4; ++p3)
          for (int p4 = 1; p4 <= 4; ++p4) {
            const KinParams p{p1, p2, p3, p4, p5, 1 + (p1 + p3 + p4) % 5, 1};
            SCOPED_TRACE(::testing::Message() << "P " << p1 << p2 << p3 << p4 << p5 << p.p6);
            const KinWritten w = KinVariant(9, p);
            ExpectKeyOfThePage(w.main, RowCells(w.ans), RowCells(w.ans2));
          }
}

// Fresh sets as a teacher draws them.
TEST_F(SevenLinkPageTest, FreshSetsKeyThePage) {
  ForEachFreshVariant(9, {1, 8}, 14090u, ExpectKeyOfThePage);
}

}  // namespace

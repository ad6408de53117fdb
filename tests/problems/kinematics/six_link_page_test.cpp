// The six-link mechanism with a rolling disc ("Кинематика" 8) read as
// written: hinges, supports, the slider, the disc and its point F, the bars
// and the crank's arc off the picture (O is the support the arc turns
// about), the scale from the disc's radius, the lengths, α and ω as printed,
// the fixed points and guides at the whole centimetres the dimensions give.
// The mechanism is closed again from the printed lengths and every key cell
// re-derived by finite differences of its positions, the disc rolling on the
// surface under it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/picture_ink.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using statics_test::Drawn;

// The points of the model, by letter.
enum : int { kO, kA, kB, kC, kD, kE, kF, kG, kPoints };
constexpr char kLetters[] = "OABCDEFG";

class SixLinkPageTest : public StateTest {};

double After(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

int Letter(char c) {
  for (int i = 0; i < kPoints; ++i) {
    if (kLetters[i] == c) return i;
  }
  return -1;
}

// A bar between two lettered points, with its printed length (0: the crank,
// whose length is OA).
struct Bar {
  int i = 0, j = 0;
  double length = 0;
};

// What a student reads off one variant, lengths in cm with O at the origin.
struct PageSixLink {
  Vec2 at[kPoints];
  std::vector<Bar> bars;  // the named bars (DE among them), not the crank
  Vec2 guideB;            // B's guide; C's is horizontal
  int carrier = kB;       // G is the middle of A and this point
  int asked = kB;         // the point whose acceleration is asked
  double oa = 0, alpha = 0, omega = 0, radius = 0;
};

// Closes the mechanism for the crank at alpha + s (s in radians): B and C on their guides
// and D where the printed lengths put them, by Newton's method from p.
bool Close(const PageSixLink& m, double s, std::vector<Vec2>& p) {
  p[kA] = m.oa * UnitAt(m.alpha + s / statics_test::kDegree);
  // Unknowns: B along its guide, C along the horizontal, D.
  const auto place = [&](const std::array<double, 4>& u) {
    p[kB] = m.at[kB] + u[0] * m.guideB;
    p[kC] = m.at[kC] + Vec2{u[1], 0};
    p[kD] = m.at[kD] + Vec2{u[2], u[3]};
  };
  const auto residual = [&](const std::array<double, 4>& u) {
    place(u);
    std::array<double, 4> r{};
    for (std::size_t k = 0; k < 4; ++k) {
      const Bar& b = m.bars[k];
      r[k] = Norm(p[b.i] - p[b.j]) - b.length;
    }
    return r;
  };
  std::array<double, 4> u{Dot(p[kB] - m.at[kB], m.guideB), p[kC].x - m.at[kC].x,
                          p[kD].x - m.at[kD].x, p[kD].y - m.at[kD].y};
  for (int step = 0; step < 50; ++step) {
    const std::array<double, 4> r = residual(u);
    double size = 0;
    for (double x : r) size = std::max(size, std::abs(x));
    if (size < 1e-12) {
      place(u);
      return true;
    }
    // The Jacobian by differences, solved by elimination with pivoting.
    double a[4][5];
    for (std::size_t j = 0; j < 4; ++j) {
      std::array<double, 4> v = u;
      v[j] += 1e-7;
      const std::array<double, 4> rv = residual(v);
      for (std::size_t i = 0; i < 4; ++i) a[i][j] = (rv[i] - r[i]) / 1e-7;
    }
    for (std::size_t i = 0; i < 4; ++i) a[i][4] = -r[i];
    for (std::size_t c = 0; c < 4; ++c) {
      std::size_t pivot = c;
      for (std::size_t i = c + 1; i < 4; ++i) {
        if (std::abs(a[i][c]) > std::abs(a[pivot][c])) pivot = i;
      }
      for (std::size_t j = 0; j < 5; ++j) std::swap(a[c][j], a[pivot][j]);
      if (std::abs(a[c][c]) < 1e-12) return false;
      for (std::size_t i = 0; i < 4; ++i) {
        if (i == c) continue;
        const double g = a[i][c] / a[c][c];
        for (std::size_t j = c; j < 5; ++j) a[i][j] -= g * a[c][j];
      }
    }
    for (std::size_t j = 0; j < 4; ++j) u[j] += a[j][4] / a[j][j];
  }
  return false;
}

// Reads box (a variant's text); an empty string when it reads.
std::string ReadSixLink(const std::string& box, PageSixLink& m) {
  const std::vector<Drawn> items = statics_test::ReadPicture(box);
  std::vector<Vec2> joints, supports;
  Vec2 block{};
  int blocks = 0;
  for (const Drawn& d : items) {
    if (d.kind == Drawn::kCircle) joints.push_back({d.x, d.y});
    if (d.kind != Drawn::kBox) continue;
    if (d.name.find("slblock") != std::string::npos) {
      // On a level guide (under the block, over it or reaching one way) or
      // an upright one.
      block = {d.x, d.y}, ++blocks;
      m.guideB = d.name.find("slblockh") != std::string::npos ? Vec2{1, 0} : Vec2{0, 1};
    } else {
      supports.push_back({d.x, d.y});
    }
  }
  // The disc: a \put whose group holds a circle, drawn about the centre.
  static const std::regex put(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{)");
  static const std::regex dot(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\*\{2\}\})");
  Vec2 centre{};
  double drawnRadius = 0;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), put); it != std::sregex_iterator();
       ++it) {
    const std::size_t open = static_cast<std::size_t>(it->position() + it->length()) - 1;
    const std::string group = box.substr(open, GroupEnd(box, open) - open);
    const std::size_t circle = group.find("\\circle{");
    if (circle == std::string::npos) continue;
    centre = {std::stod((*it)[1]), std::stod((*it)[2])};
    drawnRadius = std::strtod(group.c_str() + circle + 8, nullptr) / 2;
    break;
  }
  if (drawnRadius == 0) return "no disc";
  std::smatch found;
  std::vector<Vec2> dots;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), dot); it != std::sregex_iterator();
       ++it) {
    dots.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  if (joints.size() != 4 || supports.size() != 2 || blocks != 1 || dots.size() != 2) {
    return "not four joints, two supports, a slider and two points";
  }
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
  // O: the support the crank's angle turns about.
  int o = -1;
  for (const statics_test::DrawnArc& arc : statics_test::ReadArcs(strokes)) {
    for (int k = 0; k < 2; ++k) {
      if (Norm(supports[k] - Vec2{arc.centre.x, arc.centre.y}) < 0.5) o = k;
    }
  }
  if (o < 0) return "no angle at a support";
  std::vector<Vec2> marks = joints;  // 0..3 the joints, 4 O, 5 E
  marks.push_back(supports[o]);
  marks.push_back(supports[1 - o]);
  const std::vector<std::pair<int, int>> drawn = DrawnBars(strokes, marks);
  const auto other = [&drawn](int k) {
    int found = -1, count = 0;
    for (const auto& [a, b] : drawn) {
      if (a == k) found = b, ++count;
      if (b == k) found = a, ++count;
    }
    return count == 1 ? found : -1;
  };
  // The letters by the drawing: A on the crank, D on the rocker, B in the
  // slider, C at the disc's centre.
  int mark[kPoints];
  mark[kO] = 4, mark[kE] = 5, mark[kA] = other(4), mark[kD] = other(5);
  mark[kB] = mark[kC] = -1;
  for (int k = 0; k < 4; ++k) {
    if (Norm(joints[k] - block) < 0.05) mark[kB] = k;
    if (Norm(joints[k] - centre) < 0.05) mark[kC] = k;
  }
  for (int i : {kA, kB, kC, kD}) {
    if (mark[i] < 0) return std::string("no hinge ") + kLetters[i];
  }
  if (mark[kA] == mark[kD] || mark[kB] == mark[kC]) return "two letters at one hinge";

  m.oa = After(box, "$OA="), m.alpha = After(box, "$\\alpha="),
  m.omega = After(box, "\\omega_{OA}=");
  m.radius = After(box, "$R=");
  if (!(m.oa > 0 && m.alpha > 0 && m.omega > 0 && m.radius > 0)) return "a datum missing";
  static const std::regex named(R"(\$([A-E])([A-E])=([0-9]+)\$~)");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), named); it != std::sregex_iterator();
       ++it) {
    const int i = Letter((*it)[1].str()[0]), j = Letter((*it)[2].str()[0]);
    if (i == kO || j == kO) continue;  // OA
    m.bars.push_back({i, j, std::stod((*it)[3])});
  }
  if (m.bars.size() != 4) return "not four named lengths";
  static const std::regex middle(R"(\$AG=A([BC])/2\$)"), asked(R"(\$a_([BC])\$ --- \?)");
  if (!std::regex_search(box, found, middle)) return "no G";
  m.carrier = Letter(found[1].str()[0]);
  if (!std::regex_search(box, found, asked)) return "no acceleration asked";
  m.asked = Letter(found[1].str()[0]);

  // The bars drawn are the crank and the named ones.
  if (drawn.size() != 5) return "not five bars";
  const auto drawnBar = [&](int i, int j) { return HasBar(drawn, mark[i], mark[j]); };
  if (!drawnBar(kO, kA)) return "no crank OA";
  for (const Bar& b : m.bars) {
    if (!drawnBar(b.i, b.j)) return std::string("no bar ") + kLetters[b.i] + kLetters[b.j];
  }

  // F: the point on the disc's rim (the circle's diameter is drawn whole).
  const int f = std::abs(Norm(dots[0] - centre) - drawnRadius) < 1 ? 0 : 1;
  if (std::abs(Norm(dots[f] - centre) - drawnRadius) >= 1) return "no point F on the disc";
  const double scale = Norm(dots[f] - centre) / m.radius;
  const Vec2 origin = marks[4];
  const auto cm = [&](Vec2 p) { return (1 / scale) * (p - origin); };
  // The fixed points and guides stand at whole centimetres from O.
  const auto whole = [](double x, double& snapped) {
    snapped = std::round(x);
    return std::abs(x - snapped) < 0.05;
  };
  Vec2 e, b = cm(block), c = cm(centre);
  double guide = 0, level = 0;
  if (!whole(cm(marks[5]).x, e.x) || !whole(cm(marks[5]).y, e.y) ||
      !whole(m.guideB.x == 1 ? b.y : b.x, guide) || !whole(c.y, level)) {
    return "a support or a guide off the whole centimetres" + std::to_string(cm(marks[5]).x) + " " +
           std::to_string(cm(marks[5]).y) + " " + std::to_string(b.x) + " " + std::to_string(b.y) +
           " " + std::to_string(c.y) + " s " + std::to_string(scale);
  }
  if (m.guideB.x == 1) {
    b.y = guide;
  } else {
    b.x = guide;
  }
  c.y = level;
  // The drawing keeps the printed lengths and angle.
  if (std::abs(Norm(cm(marks[mark[kA]])) / m.oa - 1) > 0.01) return "OA off its length";
  if (Norm(cm(marks[mark[kA]]) - m.oa * UnitAt(m.alpha)) > 0.01 * m.oa) return "OA off its angle";
  for (int k = 0; k < kPoints; ++k) m.at[k] = Vec2{};
  m.at[kE] = e, m.at[kB] = b, m.at[kC] = c;
  m.at[kD] = cm(marks[mark[kD]]);
  for (const Bar& bar : m.bars) {
    const double length = Norm(cm(marks[mark[bar.i]]) - cm(marks[mark[bar.j]]));
    if (std::abs(length / bar.length - 1) > 0.01) {
      return std::string("bar ") + kLetters[bar.i] + kLetters[bar.j] + " off its length";
    }
  }
  std::vector<Vec2> p(m.at, m.at + kPoints);
  if (!Close(m, 0, p)) return "the printed lengths do not close";
  for (int k = 0; k < kPoints; ++k) m.at[k] = p[static_cast<std::size_t>(k)];
  const Vec2 toF = cm(dots[f]) - cm(centre);
  m.at[kF] = m.at[kC] + (m.radius / Norm(toF)) * toF;
  return "";
}

// The motion with the crank turning counter-clockwise at ω (the printed
// rule: positive is counter-clockwise); the disc rolls on the surface under
// it, so it turns by -Δx/R.
FiniteDifferenceMotion Motion(const PageSixLink& m) {
  const MechanismPositions positions = [m](double s) {
    std::vector<Vec2> p(m.at, m.at + kPoints);
    EXPECT_TRUE(Close(m, s, p)) << "at " << s;
    p[kF] = Rotated(m.at[kF], m.at[kC], -(p[kC].x - m.at[kC].x) / m.radius) + (p[kC] - m.at[kC]);
    p[kG] = 0.5 * (p[kA] + p[m.carrier]);
    return p;
  };
  return FiniteDifferenceMotion(positions, m.omega);
}

void ExpectKeyOfThePage(const std::string& box, const std::vector<std::string>& first,
                        const std::vector<std::string>& second) {
  PageSixLink m;
  const std::string unread = ReadSixLink(box, m);
  ASSERT_EQ(unread, "") << box;
  const FiniteDifferenceMotion fd = Motion(m);
  const double none = std::nan("");
  std::vector<double> want;
  for (int i : {kA, kB, kC, kD, kF, kG}) want.push_back(Norm(fd.velocity[i]));
  want.push_back(Norm(fd.acceleration[kA]));
  for (int i : {kB, kC}) want.push_back(i == m.asked ? Norm(fd.acceleration[i]) : none);
  std::vector<double> tolerance(want.size());
  for (std::size_t k = 0; k < want.size(); ++k) tolerance[k] = 5.1e-4 + 1e-6 * std::abs(want[k]);
  tolerance[0] = tolerance[6] = 0.5;  // v_A and a_A are printed whole
  ExpectCells(first, want, tolerance, "first answer file");

  const auto has = [&m](int i, int j) {
    for (const Bar& b : m.bars) {
      if ((b.i == i && b.j == j) || (b.i == j && b.j == i)) return true;
    }
    return false;
  };
  std::vector<double> want2;
  const int links[6][2] = {{kA, kB}, {kA, kC}, {kA, kD}, {kB, kC}, {kB, kD}, {kC, kD}};
  for (const auto& l : links) want2.push_back(has(l[0], l[1]) ? fd.Omega(l[0], l[1]) : none);
  want2.push_back(fd.Omega(kD, kE));
  for (int i : {kB, kC}) want2.push_back(i == m.asked ? fd.Epsilon(kA, i) : none);
  std::vector<double> tolerance2(want2.size());
  for (std::size_t k = 0; k < want2.size(); ++k) {
    tolerance2[k] = 5.1e-4 + 1e-6 * std::abs(want2[k]);
  }
  ExpectCells(second, want2, tolerance2, "second answer file");
}

// Every scheme at each of its three crank angles, the lengths varied along.
TEST_F(SixLinkPageTest, EverySchemesKeyFollowsFromThePage) {
  int variant = 0;
  for (int level : {1, 5, 10}) {
    KinHead(8, level);
    for (int p1 = 1; p1 <= 15; ++p1)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p2 = 1; p2 <= 3; ++p2) {
          if ((p1 + p4 + p2) % 3 != level % 3) continue;  // a third at each level
          const KinParams p{p1, p2, 1 + variant % 3, p4, 1 + (variant / 3) % 3, 1 + variant % 3, 1};
          ++variant;
          SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << " " << p.p2
                                            << p.p3 << p.p4 << p.p5 << p.p6);
          const KinWritten w = KinVariant(8, p);
          ExpectKeyOfThePage(w.main, RowCells(w.ans), RowCells(w.ans2));
        }
  }
  EXPECT_EQ(variant, 15 * 3 * 3);
}

// Fresh sets as a teacher draws them.
TEST_F(SixLinkPageTest, FreshSetsKeyThePage) {
  ForEachFreshVariant(8, {1, 5, 10}, 12950u, ExpectKeyOfThePage);
}

}  // namespace

// The constrained torsion of a thin-walled bar (problem 30 of the "Механика
// материалов" tab) of fresh sets read as written: the end section's walls and
// numbered points off the macro box the picture uses, sized by the printed b
// and h through the letters drawn beside the walls; the forces and torques
// off the picture's arrows and symbols; and every key cell re-derived by a
// thin-walled model of that section (sectorial coordinates integrated along
// its centre lines) and a boundary-value solution of the twisted bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/latex.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/page_reading.h"

namespace {

const std::string kNum = R"((-?[0-9.]+))";
constexpr double kE = 2e11, kG = 8e10;

std::string MacroFile() {
  std::ifstream in(FindTexDir() / "ris1.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The body of the macro box name: the rest of its line.
std::string MacroBox(const std::string& macros, const std::string& name) {
  const auto at = macros.find("\\sav@box{" + name + "}");
  EXPECT_NE(at, std::string::npos) << name;
  if (at == std::string::npos) return "";
  return macros.substr(at, macros.find('\n', at) - at);
}

double Number(const std::string& text, const std::string& name) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(text, m, std::regex("\\$" + name + "=([0-9.]+)\\$")))
      << name << " not printed";
  return m.empty() ? 0 : std::stod(m[1]);
}

struct Segment {
  Vertex p, q;
};

double Distance(Vertex c, const Segment& s) {
  const double dx = s.q.x - s.p.x, dy = s.q.y - s.p.y;
  const double t =
      std::clamp(((c.x - s.p.x) * dx + (c.y - s.p.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(c.x - s.p.x - t * dx, c.y - s.p.y - t * dy);
}

/// The end section as drawn: its walls and numbered points in the section's
/// own axes (millimetres; x along the receding flange direction of the
/// oblique view, away from the reader; y up), and the picture abscissa of the
/// bar's axis at the free end.
struct DrawnSection {
  std::vector<Segment> walls;
  Vertex points[4];
  double axisOffset = 0;
};

DrawnSection ReadSection(const std::string& box, double b, double h) {
  std::vector<Segment> walls;  // picture units
  const std::regex wall(R"(\\sav@(?:wall|W\{0\.8pt\})\{)" + kNum + R"(\}\{)" + kNum + R"(\}\{)" +
                        kNum + R"(\}\{)" + kNum + R"(\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), wall); it != std::sregex_iterator();
       ++it) {
    walls.push_back(
        {{std::stod((*it)[1]), std::stod((*it)[2])}, {std::stod((*it)[3]), std::stod((*it)[4])}});
  }
  std::smatch m;
  std::string pts = R"(\\sav@pts)";
  for (int k = 0; k < 6; ++k) pts += R"(\{)" + kNum + R"(\})";
  EXPECT_TRUE(std::regex_search(box, m, std::regex(pts))) << box;
  DrawnSection s;
  if (walls.empty() || m.empty()) return s;

  // The oblique view: every wall not upright recedes at one slope.
  double x0 = walls[0].p.x, x1 = x0, slope = 0;
  for (const Segment& w : walls) {
    x0 = std::min({x0, w.p.x, w.q.x}), x1 = std::max({x1, w.p.x, w.q.x});
    if (w.p.x != w.q.x) slope = (w.q.y - w.p.y) / (w.q.x - w.p.x);
  }
  for (const Segment& w : walls) {
    if (w.p.x != w.q.x) {
      EXPECT_DOUBLE_EQ((w.q.y - w.p.y) / (w.q.x - w.p.x), slope);
    }
  }
  s.axisOffset = (x1 - x0) / 2;

  // Scales: the flange direction by the b letters beside its walls (two on
  // one wall make it 2b), the height by the h beside an upright wall.
  std::map<int, int> bLetters;
  int hWall = -1;
  const std::regex letter(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\tiny\$([bh])\$\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), letter); it != std::sregex_iterator();
       ++it) {
    const Vertex c{std::stod((*it)[1]) + 1.5, std::stod((*it)[2]) + 1.5};
    const bool upright = (*it)[3] == "h";
    int best = -1;
    for (int i = 0; i < static_cast<int>(walls.size()); ++i) {
      if ((walls[i].p.x == walls[i].q.x) != upright) continue;
      if (best < 0 || Distance(c, walls[i]) < Distance(c, walls[best])) best = i;
    }
    if (upright) {
      hWall = best;
    } else {
      ++bLetters[best];
    }
  }
  EXPECT_EQ(bLetters.size(), 1u);
  EXPECT_GE(hWall, 0);
  if (bLetters.size() != 1 || hWall < 0) return s;
  const Segment& bw = walls[bLetters.begin()->first];
  const double perB = std::abs(bw.q.x - bw.p.x) / (bLetters.begin()->second * b);
  const Segment& hw = walls[hWall];
  const double perH = std::abs(hw.q.y - hw.p.y) / h;
  const auto toSection = [&](double x, double y) {
    return Vertex{(x - x0) / perB, (y - slope * (x - x0)) / perH};
  };
  for (const Segment& w : walls)
    s.walls.push_back({toSection(w.p.x, w.p.y), toSection(w.q.x, w.q.y)});
  for (int i = 1; i <= 3; ++i)
    s.points[i] = toSection(std::stod(m[2 * i - 1]), std::stod(m[2 * i]));

  // A gap between two walls of one line is a slit: both ends close to its
  // middle, one hair apart, so the walls stay unjoined.
  for (Segment& u : s.walls) {
    for (Segment& v : s.walls) {
      Vertex& ue = u.p.x > u.q.x ? u.p : u.q;
      Vertex& vs = v.p.x < v.q.x ? v.p : v.q;
      if (&u == &v || u.p.y != u.q.y || v.p.y != v.q.y || u.p.y != v.p.y) continue;
      const double gap = vs.x - ue.x;
      if (gap <= 0 || gap > 0.25 * std::abs(u.q.x - u.p.x)) continue;
      const double mid = (ue.x + vs.x) / 2;
      ue.x = mid - 1e-4, vs.x = mid + 1e-4;
    }
  }
  return s;
}

/// Integral along a wall of the product of two functions linear along it.
double Product(double l, double f1, double f2, double g1, double g2) {
  return l / 6 * (2 * f1 * g1 + f1 * g2 + f2 * g1 + 2 * f2 * g2);
}

/// Thin-walled properties of a branched open section of unit thickness: the
/// principal sectorial coordinate at each wall end, J_omega and the wall
/// length. The sectorial coordinate turns counter-clockwise in the section's
/// axes, which seen from the free end is the statement's sense.
struct SectionModel {
  std::vector<Segment> walls;
  std::vector<double> w1, w2;  // at p and q of each wall
  double jOmega = 0, length = 0;
  bool tree = true;

  double OmegaAt(Vertex v) const {
    double best = 1e9, omega = 0;
    for (std::size_t i = 0; i < walls.size(); ++i) {
      for (const auto& [e, w] : {std::pair{walls[i].p, w1[i]}, std::pair{walls[i].q, w2[i]}}) {
        const double d = std::hypot(e.x - v.x, e.y - v.y);
        if (d < best) best = d, omega = w;
      }
    }
    EXPECT_LT(best, 1e-6) << "a numbered point off every wall end";
    return omega;
  }
};

SectionModel Model(std::vector<Segment> drawn) {
  // Walls meet only at their ends: split each where another ends inside it.
  SectionModel r;
  for (const Segment& w : drawn) {
    std::vector<double> at = {0, 1};
    const double dx = w.q.x - w.p.x, dy = w.q.y - w.p.y, l2 = dx * dx + dy * dy;
    for (const Segment& o : drawn) {
      for (const Vertex& e : {o.p, o.q}) {
        const double t = ((e.x - w.p.x) * dx + (e.y - w.p.y) * dy) / l2;
        const double off = std::abs((e.x - w.p.x) * dy - (e.y - w.p.y) * dx) / std::sqrt(l2);
        if (t > 1e-6 && t < 1 - 1e-6 && off < 1e-6) at.push_back(t);
      }
    }
    std::sort(at.begin(), at.end());
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
      r.walls.push_back({{w.p.x + at[k] * dx, w.p.y + at[k] * dy},
                         {w.p.x + at[k + 1] * dx, w.p.y + at[k + 1] * dy}});
    }
  }
  const auto len = [](const Segment& w) { return std::hypot(w.q.x - w.p.x, w.q.y - w.p.y); };
  double sx = 0, sy = 0;
  for (const Segment& w : r.walls) {
    r.length += len(w);
    sx += len(w) * (w.p.x + w.q.x) / 2, sy += len(w) * (w.p.y + w.q.y) / 2;
  }
  const Vertex c{sx / r.length, sy / r.length};
  for (Segment& w : r.walls) w.p.x -= c.x, w.q.x -= c.x, w.p.y -= c.y, w.q.y -= c.y;

  // Sectorial coordinate about the centroid, walking the walls from one end.
  const auto key = [](Vertex v) {
    return std::pair{std::llround(v.x * 1e7), std::llround(v.y * 1e7)};
  };
  const std::size_t n = r.walls.size();
  r.w1.assign(n, 0), r.w2.assign(n, 0);
  std::map<std::pair<long long, long long>, double> known = {{key(r.walls[0].p), 0.0}};
  std::vector<bool> done(n, false);
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (done[i]) continue;
      Segment w = r.walls[i];
      const bool fromP = known.count(key(w.p)) > 0;
      if (!fromP && !known.count(key(w.q))) continue;
      if (fromP && known.count(key(w.q))) r.tree = false;
      const Vertex a = fromP ? w.p : w.q, b = fromP ? w.q : w.p;
      const double wa = known[key(a)], wb = wa + a.x * (b.y - a.y) - a.y * (b.x - a.x);
      known[key(b)] = wb;
      r.w1[i] = fromP ? wa : wb, r.w2[i] = fromP ? wb : wa;
      done[i] = grew = true;
    }
  }
  EXPECT_TRUE(std::all_of(done.begin(), done.end(), [](bool d) { return d; })) << "a wall apart";

  // Pole at the shear centre: omega - px*y + py*x orthogonal to x and y.
  double jxx = 0, jyy = 0, jxy = 0, wx = 0, wy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Segment& w = r.walls[i];
    const double l = len(w);
    jxx += Product(l, w.p.y, w.q.y, w.p.y, w.q.y), jyy += Product(l, w.p.x, w.q.x, w.p.x, w.q.x);
    jxy += Product(l, w.p.x, w.q.x, w.p.y, w.q.y);
    wx += Product(l, r.w1[i], r.w2[i], w.p.x, w.q.x),
        wy += Product(l, r.w1[i], r.w2[i], w.p.y, w.q.y);
  }
  // wx - px*jxy + py*jyy = 0, wy - px*jxx + py*jxy = 0.
  const double det = -jxy * jxy + jyy * jxx;
  const double px = (wx * jxy - wy * jyy) / -det, py = (-jxy * wy + jxx * wx) / -det;
  double mean = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Segment& w = r.walls[i];
    r.w1[i] += -px * w.p.y + py * w.p.x, r.w2[i] += -px * w.q.y + py * w.q.x;
    mean += len(w) * (r.w1[i] + r.w2[i]) / 2;
  }
  mean /= r.length;
  for (std::size_t i = 0; i < n; ++i) {
    r.w1[i] -= mean, r.w2[i] -= mean;
    r.jOmega += Product(len(r.walls[i]), r.w1[i], r.w2[i], r.w1[i], r.w2[i]);
  }
  for (Segment& w : r.walls) w.p.x += c.x, w.q.x += c.x, w.p.y += c.y, w.q.y += c.y;
  return r;
}

/// The angle at z of a bar clamped (no warping) at 0 and free at length,
/// loaded by torques (z, M) and an end bimoment: on each stretch between
/// loads phi = c0 + c1 s + c2 ch(ks) + c3 sh(ks), the constants from the
/// clamp, continuity of phi, phi', phi'' and the torque's jumps, and the end.
double TwistAngle(double z, double length, const std::vector<std::pair<double, double>>& torques,
                  double bimoment, double k, double gjd, double ejw) {
  std::set<double> cuts = {0, length};
  for (const auto& [at, m] : torques) cuts.insert(at);
  const std::vector<double> x(cuts.begin(), cuts.end());
  const int stretches = static_cast<int>(x.size()) - 1, n = 4 * stretches;
  // Row of phi^(d) at s along stretch j, scaled by factor.
  const auto row = [&](std::vector<double>& r, int j, double s, int d, double factor) {
    const double ch = std::cosh(k * s), sh = std::sinh(k * s);
    const double base[4][4] = {{1, s, ch, sh},
                               {0, 1, k * sh, k * ch},
                               {0, 0, k * k * ch, k * k * sh},
                               {0, 0, k * k * k * sh, k * k * k * ch}};
    for (int c = 0; c < 4; ++c) r[4 * j + c] += factor * base[d][c];
  };
  std::vector<std::vector<double>> a;
  const auto add = [&](auto fill, double rhs) {
    std::vector<double> r(n + 1, 0);
    fill(r);
    r[n] = rhs;
    a.push_back(r);
  };
  const auto torqueBeyond = [&](double at) {
    double t = 0;
    for (const auto& [zm, m] : torques) t += zm > at ? m : 0;
    return t;
  };
  add([&](auto& r) { row(r, 0, 0, 0, 1); }, 0);
  add([&](auto& r) { row(r, 0, 0, 1, 1); }, 0);
  for (int j = 0; j < stretches; ++j) {
    const double s = x[j + 1] - x[j];
    // The torque carried by the stretch: G J_d phi' - E J_omega phi'''.
    add([&](auto& r) { row(r, j, 0, 1, gjd), row(r, j, 0, 3, -ejw); }, torqueBeyond(x[j]));
    if (j + 1 < stretches) {
      for (int d = 0; d < 3; ++d)
        add([&](auto& r) { row(r, j, s, d, 1), row(r, j + 1, 0, d, -1); }, 0);
    } else {
      add([&](auto& r) { row(r, j, s, 2, -ejw); }, bimoment);
    }
  }
  // Gaussian elimination with partial pivoting.
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int i = c + 1; i < n; ++i)
      if (std::abs(a[i][c]) > std::abs(a[p][c])) p = i;
    std::swap(a[c], a[p]);
    for (int i = 0; i < n; ++i) {
      if (i == c) continue;
      const double f = a[i][c] / a[c][c];
      for (int e = c; e <= n; ++e) a[i][e] -= f * a[c][e];
    }
  }
  int j = 0;
  while (j + 1 < stretches && z > x[j + 1]) ++j;
  std::vector<double> r(n + 1, 0);
  row(r, j, z - x[j], 0, 1);
  double phi = 0;
  for (int c = 0; c < n; ++c) phi += r[c] * a[c][n] / a[c][c];
  return phi;
}

struct Seen {
  std::set<std::string> sections;
  int withForces = 0, twoTorques = 0;
};

void ExpectKeyOfThePage(const std::string& macros, const std::string& box,
                        const std::vector<std::string>& cells, Seen& seen) {
  const std::string picture = Between(box, "\\begin{picture}", "\\end{picture}");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(picture, m, std::regex(R"(\\usebox\{\\(ris[A-Z])\})")));
  const std::string name = m[1];
  seen.sections.insert(name);
  const double b = Number(box, "b"), h = Number(box, "h");
  const DrawnSection drawn = ReadSection(MacroBox(macros, name), b, h);
  const SectionModel model = Model(drawn.walls);
  ASSERT_TRUE(model.tree) << "an open section";

  // The ruler under the bar: each dimension's arrow and the letter over it.
  const std::string barText = macros.substr(macros.find("\\gdef\\sav@bar"));
  std::map<std::string, std::pair<double, double>> ruler;
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\(1,0\)\{)" + kNum +
                         R"(\}\})");
  const std::regex label(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize\$(l_[0-9])\$\})");
  const std::string barLine = barText.substr(0, barText.find('\n'));
  for (auto it = std::sregex_iterator(barLine.begin(), barLine.end(), arrow);
       it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), l = std::stod((*it)[3]);
    for (auto jt = std::sregex_iterator(barLine.begin(), barLine.end(), label);
         jt != std::sregex_iterator(); ++jt) {
      const double lx = std::stod((*jt)[1]), ly = std::stod((*jt)[2]);
      if (lx > x && lx < x + l && ly > y && ly < y + 4) ruler[(*jt)[3]] = {x, x + l};
    }
  }
  ASSERT_EQ(ruler.size(), 3u);
  const double l1 = Number(box, "l_1") / 100, l2 = Number(box, "l_2") / 100,
               l3 = Number(box, "l_3") / 100;
  // The drawn ruler runs l1 then l2 from the clamp; l3 from the clamp too.
  ASSERT_EQ(ruler["l_1"].second, ruler["l_2"].first);
  ASSERT_EQ(ruler["l_1"].first, ruler["l_3"].first);
  const auto atZ = [&](double drawnX) {
    EXPECT_TRUE(drawnX == ruler["l_1"].second || drawnX == ruler["l_2"].second) << drawnX;
    return drawnX == ruler["l_1"].second ? l1 : l1 + l2;
  };
  const double length = atZ(ruler["l_2"].second);

  // Torques: each symbol's sense from the macro's arrowhead (p runs over the
  // near side from top to bottom: counter-clockwise seen from the free end),
  // its value by the letter over it.
  std::vector<std::pair<double, double>> torques;
  const std::regex symbol(R"(\\put\()" + kNum + "," + kNum +
                          R"(\)\{\\usebox\{\\(vbigrmomentptm?)\}\})");
  const std::regex torqueLetter(R"(\\put\()" + kNum + "," + kNum +
                                R"(\)\{\\scriptsize \\Brown\{\$(M(?:_[12])?)\$\}\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), symbol);
       it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]);
    const std::string shaft = MacroBox(macros, (*it)[3]);
    std::smatch head;
    ASSERT_TRUE(std::regex_search(
        shaft, head, std::regex(R"(\\sav@shaft\{[^}]*\}\{[^}]*\}\{[^}]*\}\{([pm])\})")));
    const double sense = head[1] == "p" ? 1 : -1;
    std::string nearest;
    double best = 1e9;
    for (auto jt = std::sregex_iterator(picture.begin(), picture.end(), torqueLetter);
         jt != std::sregex_iterator(); ++jt) {
      const double d = std::abs(std::stod((*jt)[1]) - x);
      if (d < best) best = d, nearest = (*jt)[3];
    }
    torques.push_back({atZ(x - drawn.axisOffset), sense * Number(box, nearest)});
  }
  ASSERT_FALSE(torques.empty());
  seen.twoTorques += torques.size() == 2;

  // Forces along the bar at the numbered points: away from the bar pulls.
  double bimoment = 0;  // N·mm^2
  const std::regex force(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\((-?1),0\)\{)" + kNum +
                         R"(\}\})");
  const std::regex forceLetter(R"(\\put\()" + kNum + "," + kNum +
                               R"(\)\{\\scriptsize \\Brown\{\$(P_[12])\$\}\})");
  std::string pts = R"(\\sav@pts)";
  for (int k = 0; k < 6; ++k) pts += R"(\{)" + kNum + R"(\})";
  const std::string body = MacroBox(macros, name);
  ASSERT_TRUE(std::regex_search(body, m, std::regex(pts)));
  Vertex drawnPoints[4];
  for (int i = 1; i <= 3; ++i) drawnPoints[i] = {std::stod(m[2 * i - 1]), std::stod(m[2 * i])};
  int forces = 0;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), force);
       it != std::sregex_iterator(); ++it, ++forces) {
    const double dir = std::stod((*it)[3]), len = std::stod((*it)[4]);
    const Vertex at{dir > 0 ? std::stod((*it)[1]) : std::stod((*it)[1]) - len, std::stod((*it)[2])};
    int point = 0;
    for (int i = 1; i <= 3; ++i)
      if (drawnPoints[i].x == at.x && drawnPoints[i].y == at.y) point = i;
    ASSERT_GT(point, 0) << "a force off the numbered points";
    std::string nearest;
    double best = 1e9;
    for (auto jt = std::sregex_iterator(picture.begin(), picture.end(), forceLetter);
         jt != std::sregex_iterator(); ++jt) {
      const double d = std::hypot(std::stod((*jt)[1]) - at.x - len, std::stod((*jt)[2]) - at.y);
      if (d < best) best = d, nearest = (*jt)[3];
    }
    bimoment += dir * Number(box, nearest) * model.OmegaAt(drawn.points[point]);
  }
  seen.withForces += forces > 0;

  const double jd = model.length / 3 * 1e-12, jw = model.jOmega * 1e-18;
  const double k = std::sqrt(kG * jd / (kE * jw));
  const double phi = TwistAngle(l3, length, torques, bimoment * 1e-6, k, kG * jd, kE * jw);
  ASSERT_EQ(cells.size(), 5u);
  const double want[5] = {jw * 1e11, jd * 1e10, k, bimoment * 1e-3, phi};
  const char* names[5] = {"J_omega", "J_d", "k", "B", "phi"};
  for (int c = 0; c < 5; ++c) {
    const PrintedCell got = ReadPrintedCell(cells[c]);
    EXPECT_NEAR(got.value, want[c], got.half + 1e-9) << names[c] << "\n" << box;
  }
}

TEST(ConstrainedTorsionPageTest, FreshSetsKeyTheSectionAndBarAsDrawn) {
  const std::string macros = MacroFile();
  Seen seen;
  CheckFreshPages(30, {1, 5, 10}, 30300u, "м$^6$",
                  [&](const std::string& box, const std::vector<std::string>& row) {
                    ExpectKeyOfThePage(macros, box, row, seen);
                  });
  EXPECT_EQ(seen.sections.size(), 4u) << "every section drawn";
  EXPECT_GT(seen.withForces, 0);
  EXPECT_GT(seen.twoTorques, 0);
}

}  // namespace

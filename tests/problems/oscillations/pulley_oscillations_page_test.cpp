// Problems 1 (above level 1), 2 and 3 read off the written page: the two
// cylinders on fixed axles (a hinge at the centre), the thread from each
// one's top to a roller (pulled at its axle or at its top) or a block, or
// down from its outer side to a load; the middle body on the two inner
// threads; the springs with their leads; each letter on the body nearest
// to it, and the printed masses and stiffnesses. x and s turn the left
// cylinder clockwise and the right one counterclockwise (each inner thread
// goes down), and every body's velocity follows from the threads as drawn;
// the kinetic energy gives the inertia coefficients and the springs'
// stretches the stiffness matrix, so the key's frequencies (and, in problem
// 2, the stiffness sought) are re-derived from the drawing. The same
// system on the "Динамика" tab (problem 14 above level 1) moves under
// gravity: its equations and W_A from the same reading.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

using statics_test::Drawn;
using statics_test::Stroke;

class PulleyOscillationsPageTest : public StateTest {};

constexpr double kEps = 1e-6;
bool Near(double a, double b) { return std::abs(a - b) < kEps; }

// A quantity linear in (x, s): its values for x = 1 and for s = 1.
using Lin = std::array<double, 2>;
Lin operator+(Lin a, Lin b) { return {a[0] + b[0], a[1] + b[1]}; }
Lin operator*(double k, Lin a) { return {k * a[0], k * a[1]}; }

// A drawn body and its motion: the centre's velocity and the turn rate
// (counterclockwise) per unit x and s; a block is a rectangle, a cylinder a
// circle of radius r about (cx, cy).
struct Body {
  bool cylinder = false;
  double cx = 0, cy = 0, r = 0;  // a block: centre and half sizes r (x), h (y)
  double h = 0;
  Lin vx{0, 0}, vy{0, 0}, w{0, 0};
  std::string letter;
  // The velocity of the body's point (px, py).
  std::pair<Lin, Lin> At(double px, double py) const {
    return {vx + (-(py - cy)) * w, vy + (px - cx) * w};
  }
  bool Holds(double px, double py) const {
    return cylinder ? std::hypot(px - cx, py - cy) <= r + kEps
                    : std::abs(px - cx) <= r + kEps && std::abs(py - cy) <= h + kEps;
  }
  double Distance(double px, double py) const {
    if (cylinder) return std::max(0.0, std::hypot(px - cx, py - cy) - r);
    return std::hypot(std::max(0.0, std::abs(px - cx) - r), std::max(0.0, std::abs(py - cy) - h));
  }
};

struct Circle {
  double x, y, r;
};

struct Page {
  std::vector<Body> bodies;
  std::vector<std::pair<std::string, Lin>> springs;  // letter c..., stretch
  std::string error;
};

Page Failed(const std::string& why) {
  Page p;
  p.error = why;
  return p;
}

// The letter a spring box of the head prints by its coils ("c", "c_1").
std::string SpringLetter(const std::string& main, const std::string& name) {
  static const std::regex letter(R"(\$(c(?:_\d)?)\$)");
  std::smatch m;
  const std::string text = SaveboxText(main, name);
  return std::regex_search(text, m, letter) ? m[1].str() : "";
}

Page ReadPage(const std::string& box, const std::string& main) {
  Page page;
  const std::vector<Drawn> items = statics_test::ReadPicture(box);
  const std::vector<Stroke> strokes = statics_test::ReadStrokes(box);
  std::vector<Circle> circles, dots;
  static const std::regex circle(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), circle); it != std::sregex_iterator();
       ++it) {
    const Circle c{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]) / 2};
    (c.r <= 1 ? dots : circles).push_back(c);
  }
  // An axle drawn as a joint's mark.
  static const std::regex joint(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\CR\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), joint); it != std::sregex_iterator();
       ++it) {
    dots.push_back({std::stod((*it)[1]), std::stod((*it)[2]), 0});
  }
  std::vector<Body> blocks;
  static const std::regex green(
      R"(\\OliveGreen\{\\speh%\s*((?:\\(?:mt|pp)\{[-0-9.]+\}\{[-0-9.]+\})+)\})");
  static const std::regex number(R"([-0-9.]+)");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), green); it != std::sregex_iterator();
       ++it) {
    const std::string path = (*it)[1];
    std::vector<double> v;
    for (auto n = std::sregex_iterator(path.begin(), path.end(), number);
         n != std::sregex_iterator(); ++n) {
      v.push_back(std::stod(n->str()));
    }
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
      x0 = std::min(x0, v[k]), x1 = std::max(x1, v[k]);
      y0 = std::min(y0, v[k + 1]), y1 = std::max(y1, v[k + 1]);
    }
    Body b;
    b.cx = (x0 + x1) / 2, b.cy = (y0 + y1) / 2, b.r = (x1 - x0) / 2, b.h = (y1 - y0) / 2;
    blocks.push_back(b);
  }
  auto hasDot = [&](double x, double y) {
    return std::any_of(dots.begin(), dots.end(),
                       [&](const Circle& d) { return Near(d.x, x) && Near(d.y, y); });
  };
  // The stroke from (x, y), if one starts or ends there and runs the given
  // way (level or upright): its other end.
  auto strokeFrom = [&](double x, double y, bool level, double& ox, double& oy) {
    for (const Stroke& s : strokes) {
      if (level != Near(s.from.y, s.to.y) || (Near(s.from.x, s.to.x) && Near(s.from.y, s.to.y))) {
        continue;
      }
      if (Near(s.from.x, x) && Near(s.from.y, y)) return ox = s.to.x, oy = s.to.y, true;
      if (Near(s.to.x, x) && Near(s.to.y, y)) return ox = s.from.x, oy = s.from.y, true;
    }
    return false;
  };

  // The fixed cylinders, left then right.
  std::vector<Circle> fixed;
  for (const Circle& c : circles) {
    for (const Drawn& d : items) {
      if (d.kind == Drawn::kBox && d.name == "hing" && Near(d.x, c.x) && Near(d.y, c.y)) {
        fixed.push_back(c);
      }
    }
  }
  if (fixed.size() != 2) return Failed("not two cylinders on fixed axles");
  std::sort(fixed.begin(), fixed.end(), [](const Circle& a, const Circle& b) { return a.x < b.x; });
  for (int i = 0; i < 2; ++i) {
    const Circle& f = fixed[i];
    const double sg = i == 0 ? -1 : 1;  // the outer side
    Body drum;
    drum.cylinder = true, drum.cx = f.x, drum.cy = f.y, drum.r = f.r;
    drum.w[i] = i == 0 ? -1 / f.r : 1 / f.r;  // rim speed 1, the inner side going down
    page.bodies.push_back(drum);
    const Lin topSpeed = drum.At(f.x, f.y + f.r).first;
    double ex = 0, ey = 0;
    if (strokeFrom(f.x, f.y + f.r, true, ex, ey) && (ex - f.x) * sg > 0) {
      Body e;
      bool found = false;
      for (const Circle& c : circles) {
        if (!Near(c.x, ex) || hasDot(c.x, c.y) == false) continue;
        if (Near(c.y, ey) || Near(c.y + c.r, ey)) {
          // A roller on the floor at its bottom, pulled at the thread's end.
          e.cylinder = true, e.cx = c.x, e.cy = c.y, e.r = c.r;
          const double k = c.r / (ey - (c.y - c.r));  // centre speed per thread speed
          e.vx = k * topSpeed;
          e.w = (-1 / c.r) * e.vx;
          found = true;
        }
      }
      for (const Body& b : blocks) {
        if (!found && Near(std::abs(ex - b.cx), b.r) && std::abs(ey - b.cy) <= b.h + kEps) {
          e = b, e.vx = topSpeed, found = true;
        }
      }
      const bool spring = std::any_of(items.begin(), items.end(), [&](const Drawn& d) {
        return d.kind == Drawn::kBox && d.name.rfind("pruz", 0) == 0 && Near(d.x, ex) &&
               Near(d.y, ey);
      });
      if (found) {
        page.bodies.push_back(e);
      } else if (!spring) {  // a spring on the thread itself moves with the drum's top
        return Failed("a thread from a drum's top to no body");
      }
    } else if (strokeFrom(f.x + sg * f.r, f.y, false, ex, ey) && ey < f.y) {
      bool found = false;
      for (const Body& b : blocks) {
        if (Near(ex, b.cx) && Near(ey, b.cy + b.h)) {
          Body e = b;
          e.vy = drum.At(f.x + sg * f.r, f.y).second;
          page.bodies.push_back(e);
          found = true;
        }
      }
      // Else a spring's lead straight down: the drum alone.
      (void)found;
    }
  }
  // The middle: a cylinder on the two inner threads, or a block, and what
  // hangs from its axle.
  const double left = fixed[0].x + fixed[0].r, right = fixed[1].x - fixed[1].r;
  for (const Circle& c : circles) {
    if (!Near(c.x - c.r, left) || !Near(c.x + c.r, right)) continue;
    Body m;
    m.cylinder = true, m.cx = c.x, m.cy = c.y, m.r = c.r;
    m.vy = {-0.5, -0.5};
    m.w = {1 / (2 * c.r), -1 / (2 * c.r)};
    page.bodies.push_back(m);
    double ex = 0, ey = 0;
    if (strokeFrom(c.x, c.y, false, ex, ey)) {
      for (const Body& b : blocks) {
        if (Near(ex, b.cx) && Near(ey, b.cy + b.h)) {
          Body load = b;
          load.vy = {-0.5, -0.5};
          page.bodies.push_back(load);
        }
      }
    }
  }
  for (const Body& b : blocks) {
    if (Near(b.cx - b.r, left) && Near(b.cx + b.r, right)) {
      Body load = b;
      load.vy = {-0.5, -0.5};
      page.bodies.push_back(load);
    }
  }
  // Letters (or numbers) on the nearest body.
  for (const Drawn& d : items) {
    static const std::regex name(R"(\$[ABC]\$|[1-6])");
    if (d.kind != Drawn::kLabel || !std::regex_match(d.name, name)) continue;
    const double px = d.x + 2.5, py = d.y + 3;
    Body* nearest = nullptr;
    for (Body& b : page.bodies) {
      if (!nearest || b.Distance(px, py) < nearest->Distance(px, py)) nearest = &b;
    }
    if (!nearest || !nearest->letter.empty()) return Failed("a letter on no body of its own");
    nearest->letter = d.name.size() == 1 ? d.name : d.name.substr(1, 1);
  }
  // The springs: a lead from the body's point to the spring, or the spring
  // on the body itself.
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kBox || d.name.rfind("pruz", 0) != 0) continue;
    const bool upright = d.name == "pruzV" || d.name == "pruzVl";
    double px = d.x, py = d.y;
    strokeFrom(d.x, d.y, !upright, px, py);
    const Body* on = nullptr;
    for (const Body& b : page.bodies) {
      if (b.Holds(px, py) && (!on || (on->letter.empty() && !b.letter.empty()))) on = &b;
    }
    if (!on) return Failed("a spring on no body");
    const auto v = on->At(px, py);
    const std::string letter = SpringLetter(main, d.name);
    if (letter.empty()) return Failed("a spring without its letter");
    page.springs.push_back({letter, upright ? v.second : v.first});
  }
  return page;
}

struct Matrix {
  double xx = 0, xs = 0, ss = 0;
};

// The squared frequencies of det(C - w^2 A) = 0, smaller first.
std::pair<double, double> SquaredFrequencies(const Matrix& A, const Matrix& C) {
  const double a = A.xx * A.ss - A.xs * A.xs;
  const double b = A.xx * C.ss + A.ss * C.xx - 2 * A.xs * C.xs;
  const double c = C.xx * C.ss - C.xs * C.xs;
  const double r = std::sqrt(std::max(0.0, b * b - 4 * a * c));
  return {(b - r) / (2 * a), (b + r) / (2 * a)};
}

Matrix Stiffness(const Page& page, const std::map<std::string, double>& c) {
  Matrix C;
  for (const auto& [letter, g] : page.springs) {
    const double k = c.at(letter);
    C.xx += k * g[0] * g[0], C.xs += k * g[0] * g[1], C.ss += k * g[1] * g[1];
  }
  return C;
}

// The inertia coefficients of the lettered bodies, masses as printed (the
// others are weightless); own gets each body's share.
Matrix Inertia(const Page& page, const std::string& box, std::vector<Matrix>& own) {
  Matrix A;
  for (const Body& b : page.bodies) {
    if (b.letter.empty()) continue;
    const double m = NumberAfter(box, "$m_" + b.letter + "=");
    const double J = b.cylinder ? b.r * b.r / 2 : 0;
    own.push_back({m * (b.vx[0] * b.vx[0] + b.vy[0] * b.vy[0] + J * b.w[0] * b.w[0]),
                   m * (b.vx[0] * b.vx[1] + b.vy[0] * b.vy[1] + J * b.w[0] * b.w[1]),
                   m * (b.vx[1] * b.vx[1] + b.vy[1] * b.vy[1] + J * b.w[1] * b.w[1])});
    A.xx += own.back().xx, A.xs += own.back().xs, A.ss += own.back().ss;
  }
  return A;
}

// Each variant of a fresh set, with its answer row and its page as read.
template <class Check>
void ForEachPage(int tab, int problem, int level, unsigned seed, const std::filesystem::path& dir,
                 const Check& check) {
  const FreshSet set = ReadFreshSet(tab, problem, level, seed, dir);
  ASSERT_EQ(set.rows.size(), set.boxes.size());
  for (std::size_t v = 0; v < set.boxes.size(); ++v) {
    SCOPED_TRACE(set.boxes[v]);
    const Page page = ReadPage(set.boxes[v], TexFile.Text());
    ASSERT_EQ(page.error, "");
    check(set.boxes[v], set.rows[v], page);
  }
}

double Value(const std::string& cell) { return ReadPrintedCell(cell).value; }

void ExpectCell(const std::string& cell, double value, const char* what) {
  SCOPED_TRACE(what);
  ExpectPrintedCell(cell, value, 0);
}

TEST_F(PulleyOscillationsPageTest, KeysAnswerTheDrawnThreadsAndSprings) {
  struct Case {
    int problem, level;
  };
  // Problem 3 is the same at every level.
  const Case cases[] = {{1, 2}, {1, 7}, {2, 1}, {2, 2}, {2, 7}, {3, 4}};
  // The model's assumptions are the statement's.
  for (const Case& c : cases) {
    const std::string head = OscHead(11, c.problem, c.level).main;
    EXPECT_NE(head.find("остальные тела невесомы; нити нерастяжимы, катки катятся без "
                        "проскальзывания"),
              std::string::npos);
    EXPECT_EQ(head.find("(вторая частота равна нулю)") != std::string::npos, c.problem == 1);
    if (c.problem == 3) {
      EXPECT_NE(head.find("(те и другие в порядке возрастания)"), std::string::npos);
    }
  }
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "problem " << c.problem << " level " << c.level);
    ForEachPage(
        11, c.problem, c.level, 14200u + 10 * c.problem + c.level, dir.path(),
        [&](const std::string& box, const std::vector<std::string>& row, const Page& page) {
          std::vector<Matrix> own;  // each massive body's share of A
          const Matrix A = Inertia(page, box, own);
          ASSERT_EQ(own.size(), 3u);
          ExpectCell(row[0], A.xx, "a_xx");
          ExpectCell(row[1], A.xs, "a_xs");
          ExpectCell(row[2], A.ss, "a_ss");
          if (c.problem == 1) {
            // One spring, c; the other coordinate is free, so one frequency is 0.
            ASSERT_EQ(page.springs.size(), 1u);
            const std::string& letter = page.springs[0].first;
            const Matrix C = Stiffness(page, {{letter, NumberAfter(box, "$" + letter + "=")}});
            const auto w2 = SquaredFrequencies(A, C);
            EXPECT_NEAR(w2.first, 0, 1e-9);
            ExpectCell(row[3], std::sqrt(w2.second), "omega");
            return;
          }
          if (c.problem == 3) {
            // Both springs printed: the natural frequencies, lower first, then
            // the three limit ones, each the higher frequency left when one
            // body's mass grows without bound, in increasing order.
            ASSERT_EQ(page.springs.size(), 2u);
            ASSERT_EQ(row.size(), 8u);
            std::map<std::string, double> springs;
            for (const auto& [letter, g] : page.springs)
              springs[letter] = NumberAfter(box, "$" + letter + "=");
            const Matrix C = Stiffness(page, springs);
            const auto w = SquaredFrequencies(A, C);
            ExpectCell(row[3], std::sqrt(w.first), "omega_1");
            ExpectCell(row[4], std::sqrt(w.second), "omega_2");
            std::vector<double> limits;
            for (const Matrix& m : own) {
              const double huge = 1e9;
              const Matrix H{A.xx + huge * m.xx, A.xs + huge * m.xs, A.ss + huge * m.ss};
              limits.push_back(std::sqrt(std::max(0.0, SquaredFrequencies(H, C).second)));
            }
            std::sort(limits.begin(), limits.end());
            for (int i = 0; i < 3; ++i) ExpectCell(row[5 + i], limits[i], "a limit frequency");
            return;
          }
          // Problem 2: c_j given, the other sought so that the squared
          // frequencies come closest (a whole number at level 1); the key's
          // value is at the scan's minimum, and its frequencies, lower first,
          // are those of the system with it.
          ASSERT_EQ(page.springs.size(), 2u);
          const bool firstGiven = !std::isnan(NumberAfter(box, "$c_1="));
          const std::string given = firstGiven ? "c_1" : "c_2", sought = firstGiven ? "c_2" : "c_1";
          const double known = NumberAfter(box, "$" + given + "=");
          std::size_t at = 3;  // the sought stiffness's cell
          if (c.level > 1) {
            ASSERT_EQ(row.size(), 7u);
            ExpectCell(row[firstGiven ? 3 : 4], known, "the given stiffness");
            at = firstGiven ? 4 : 3;
          } else {
            ASSERT_EQ(row.size(), 6u);
            ASSERT_EQ(sought, "c_2");
          }
          const double answer = Value(row[at]);
          auto roots = [&](double co) {
            return SquaredFrequencies(A, Stiffness(page, {{given, known}, {sought, co}}));
          };
          double best = 0, bestGap = INFINITY;
          for (int i = 0; i <= 2000; ++i) {
            const double co = answer * (0.5 + i / 2000.0);
            const auto w = roots(co);
            if (w.second - w.first < bestGap) bestGap = w.second - w.first, best = co;
          }
          EXPECT_NEAR(best, answer, c.level == 1 ? 1 : 1e-3 * answer + 1e-3)
              << "the sought stiffness";
          const auto w = roots(answer);
          const std::size_t omega = c.level == 1 ? 4 : 5;
          ExpectCell(row[omega], std::sqrt(w.first), "omega_1");
          ExpectCell(row[omega + 1], std::sqrt(w.second), "omega_2");
        });
  }
}

// "Динамика" 14 above level 1 draws the same system under gravity, with no
// springs: the coefficients from the drawn bodies' motion, Q_i = -g Σ m·∂y/∂x_i
// (masses in m, as printed), and W_A the acceleration of A along the way it
// moves when x_1 and x_2 grow, as the statement defines it.
TEST_F(PulleyOscillationsPageTest, DynamicsFourteenKeysTheDrawnSystem) {
  TempDir dir;
  for (int level : {2, 6}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    ForEachPage(
        7, 14, level, 14270u + level, dir.path(),
        [&](const std::string& box, const std::vector<std::string>& row, const Page& page) {
          ASSERT_EQ(row.size(), 6u);
          std::vector<Matrix> own;
          const Matrix A = Inertia(page, box, own);
          Lin Q{0, 0};
          const Body* a = nullptr;
          for (const Body& b : page.bodies) {
            if (!b.letter.empty())
              Q = Q + (-9.81 * NumberAfter(box, "$m_" + b.letter + "=")) * b.vy;
            if (b.letter == "A") a = &b;
          }
          ASSERT_NE(a, nullptr);
          ExpectCell(row[0], A.xx, "a_11");
          ExpectCell(row[1], A.xs, "a_12");
          ExpectCell(row[2], A.ss, "a_22");
          ExpectCell(row[3], Q[0], "Q_1");
          ExpectCell(row[4], Q[1], "Q_2");
          const double det = A.xx * A.ss - A.xs * A.xs;
          const double q1 = (A.ss * Q[0] - A.xs * Q[1]) / det,
                       q2 = (A.xx * Q[1] - A.xs * Q[0]) / det;
          const double ex = a->vx[0] + a->vx[1], ey = a->vy[0] + a->vy[1], e = std::hypot(ex, ey);
          ASSERT_GT(e, 0);
          const double wx = a->vx[0] * q1 + a->vx[1] * q2, wy = a->vy[0] * q1 + a->vy[1] * q2;
          ExpectCell(row[5], (wx * ex + wy * ey) / e, "W_A");
        });
  }
}

}  // namespace

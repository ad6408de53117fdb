// Combined loading of a prismatic cantilever: forces, torsion table, stresses and the figure.
#include "problems/mechmat/prismatic_cantilever.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/mechmat/thin_walled_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class CantileverTest : public ThinWalledTest {};

/// The bar as a variant draws it: its sections at the chain's ticks, the
/// wall's front edge up from (0, 0), its top edge on to the back corner.
struct DrawnPrism {
  std::vector<double> x;
  double height = 0, dx = 0, dy = 0;
  /// Corner c (0 front bottom, 1 back bottom, 2 back top, 3 front top) of section j.
  Vertex Corner(int j, int c) const {
    const bool back = c == 1 || c == 2, top = c >= 2;
    return {x[j] + (back ? dx : 0), (back ? dy : 0) + (top ? height : 0)};
  }
};

DrawnPrism ReadDrawnPrism(const std::string& main) {
  DrawnPrism d;
  const std::regex tick(R"(\\mt\{(-?[\d.]+)\}\{-26\}\\pp\{-?[\d.]+\}\{-24\})");
  for (std::sregex_iterator it(main.begin(), main.end(), tick), end; it != end; ++it)
    d.x.push_back(std::stod((*it)[1]));
  std::sort(d.x.begin(), d.x.end());
  std::smatch m;
  if (std::regex_search(main, m, std::regex(R"(\\mt\{0\}\{0\}\\pp\{0\}\{([\d.]+)\}\\pp\{([\d.]+)\}\{([\d.]+)\})"))) {
    d.height = std::stod(m[1]), d.dx = std::stod(m[2]), d.dy = std::stod(m[3]) - d.height;
  }
  return d;
}

TEST_F(CantileverTest, ForcesFromTheirParameters) {
  struct Case {
    int p, size;  // the force's own parameter and its magnitude parameter
    int corner, direction;
    double value;
  } cases[] = {
      {1, 1, 1, 1, 20},   {2, 5, 1, 2, 25},   {3, 8, 1, 3, 30},    {4, 13, 2, 1, 35},
      {5, 20, 2, 2, -40}, {6, 12, 2, 3, -30}, {12, 18, 4, 3, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    SetVariantParams({c.p, 1, 1, 1, c.size, 1, 1});
    const CantileverForce f = CantileverFromParams().force[0];
    EXPECT_EQ(f.corner, c.corner);
    EXPECT_EQ(f.direction, c.direction);
    EXPECT_EQ(f.value, c.value);
  }
}

TEST_F(CantileverTest, SquareSectionIsMadeOblong) {
  SetVariantParams({7, 7, 1, 1, 1, 1, 1});
  const Cantilever bar = CantileverFromParams();
  EXPECT_EQ(bar.depth, 17);
  EXPECT_EQ(bar.height, 18);
}

TEST_F(CantileverTest, TorsionCoefficientBetweenTableRows) {
  struct Case {
    double ratio, beta;
  } cases[] = {{1.5, 0.196}, {2.0, 0.229}, {1.25, 0.1685}, {2.2, 0.237}, {3.5, 0.272}, {9, 0.3095}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_NEAR(RectangleTorsionCoefficient(c.ratio), c.beta, 1e-12);
  }
}

// The stresses of the built-in section lie on a plane over it: opposite
// corners sum alike, and their mean is the axial force over the area. The
// twist summed force by force equals the twist summed segment by segment.
TEST_F(CantileverTest, StressPlaneAndTwistAgreeWithTheForces) {
  for (int k = 0; k < 60; ++k) {
    const Params p{k % 12 + 1,           (7 * k) % 12 + 1,      (5 * k + 3) % 12 + 1,
                   (3 * k) % 20 + 1,     (11 * k + 2) % 20 + 1, (13 * k + 5) % 20 + 1,
                   (17 * k + 7) % 20 + 1};
    SCOPED_TRACE(k);
    SetVariantParams(p);
    const Cantilever bar = CantileverFromParams();
    const auto& s = bar.stress;
    const double scale = std::abs(s[0]) + std::abs(s[1]) + std::abs(s[2]) + std::abs(s[3]) + 1;
    EXPECT_NEAR(s[0] + s[2], s[1] + s[3], 1e-12 * scale);

    const double b = bar.depth * 0.01, h = bar.height * 0.01;
    double axial = 0, twist = 0, distance = 0;
    for (int i = 0; i < 3; ++i) {
      const CantileverForce& f = bar.force[i];
      distance += bar.segment[i] * 0.01;
      if (f.direction == 1) axial -= 1000 * f.value;
      // The torque of a force about the axis, counter-clockwise as seen
      // from the free end (the key's sense): its arm across the section.
      const double w = (f.corner == 1 || f.corner == 4 ? -0.5 : 0.5) * b;
      const double y = (f.corner <= 2 ? -0.5 : 0.5) * h;
      const double torque = f.direction == 3   ? 1000 * f.value * y
                            : f.direction == 2 ? 1000 * f.value * w
                                               : 0;
      twist += torque * distance;
    }
    EXPECT_NEAR((s[0] + s[1] + s[2] + s[3]) / 4, axial / (b * h), 1e-9 * scale);
    EXPECT_NEAR(bar.twist, twist / (bar.jk * 8e10), 1e-12);
  }
}

struct Arrow {
  Vertex from, to;
};

/// The arrows "\put(x,y){\vector(dx,dy){len}}" of text.
std::vector<Arrow> Arrows(const std::string& text) {
  std::vector<Arrow> arrows;
  const std::string mark = "\\put(";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    char* end = nullptr;
    const double x = std::strtod(text.c_str() + at + mark.size(), &end);
    const double y = std::strtod(end + 1, &end);
    if (std::string(end, 10) != "){\\vector(") continue;
    const double dx = std::strtod(end + 10, &end);
    const double dy = std::strtod(end + 1, &end);
    const double len = std::strtod(end + 2, &end);
    const Vertex to = dx == 0 ? Vertex{x, y + (dy > 0 ? len : -len)}
                              : Vertex{x + (dx > 0 ? len : -len), y + len * dy / std::abs(dx)};
    arrows.push_back({{x, y}, to});
  }
  return arrows;
}

// Every force arrow touches its corner of its section from outside the bar.
TEST_F(CantileverTest, ArrowsTouchTheirCorners) {
  for (int k = 0; k < 36; ++k) {
    const Params p{k % 12 + 1, 3, (k / 12) * 4 + k % 4 + 1, 5, k % 20 + 1, 9, 14};
    SCOPED_TRACE(k);
    const Written w = Variant(22, p);
    SetVariantParams(p);
    const Cantilever bar = CantileverFromParams();
    const std::vector<Arrow> arrows = Arrows(w.main);
    ASSERT_EQ(arrows.size(), 3u);
    const DrawnPrism prism = ReadDrawnPrism(w.main);
    ASSERT_EQ(prism.x.size(), 4u);
    for (int i = 0; i < 3; ++i) {
      const Vertex corner = prism.Corner(i + 1, bar.force[i].corner - 1);
      const Arrow& a = arrows[i];
      const auto at = [&corner](const Vertex& v) {
        return std::abs(v.x - corner.x) < 0.02 && std::abs(v.y - corner.y) < 0.02;
      };
      const bool touches = at(a.from) || at(a.to);
      EXPECT_TRUE(touches) << "force " << i + 1;
    }
  }
}

// The figure read as a student reads it, then solved on its own: the letters
// A-D, each beside a corner of the wall's section as drawn; the
// sizes, the force arrows (where each touches its section, which way it
// points) and the forces' values from the variant. In a right-handed frame,
// X along the bar from the wall, Y up, Z toward the viewer (the front face),
// the normal stress at a corner (y, z) of the built-in section is
// N/A - Mz y/Iz + My z/Iy with (N, My, Mz) the force and the moment about the
// section's centre of the forces on the bar. Every printed stress must be the
// stress at the corner its letter marks, for every corner, direction and
// sense of the three forces.
TEST_F(CantileverTest, CornerLettersStandWhereTheirStressesAre) {
  // Corners of the wall's section in the figure, in the order DrawnPrism numbers them.
  struct Corner {
    bool front, top;
  };
  const Corner corners[4] = {{true, false}, {false, false}, {false, true}, {true, true}};
  const std::regex letter(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{[^{}]*\{\$([ABCD])\$\}\})");
  // Each letter names the corner its leader runs to (a stroke from a
  // corner to within a letter's reach of its middle), else the corner
  // nearest to it, within a letter's reach.
  const auto lettered = [&](const std::string& main, std::map<char, int>& cornerOf) {
    const DrawnPrism prism = ReadDrawnPrism(main);
    const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
    std::set<int> marked;
    for (std::sregex_iterator it(main.begin(), main.end(), letter), end; it != end; ++it) {
      const double x = std::stod((*it)[1]) + 3, y = std::stod((*it)[2]) + 3;  // its middle
      int nearest = 0;
      const auto d = [&](int c) {
        const Vertex v = prism.Corner(0, c);
        return std::hypot(x - v.x, y - v.y);
      };
      for (int c = 1; c < 4; ++c) {
        if (d(c) < d(nearest)) nearest = c;
      }
      bool led = false;
      for (const statics_test::Stroke& s : strokes) {
        for (int c = 0; c < 4; ++c) {
          const Vertex v = prism.Corner(0, c);
          for (const auto& [at, free] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
            if (std::hypot(at.x - v.x, at.y - v.y) < 0.02 && std::hypot(free.x - x, free.y - y) < 5)
              nearest = c, led = true;
          }
        }
      }
      EXPECT_TRUE(led || d(nearest) < 16) << d(nearest);
      cornerOf[(*it)[3].str()[0]] = nearest;
      marked.insert(nearest);
    }
    EXPECT_EQ(marked.size(), 4u);
  };
  const std::regex number(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize (\d+)\})");
  const std::regex value(R"(\$P_(\d)=(\d+)\$)");
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p2 = 1; p2 <= 12; ++p2) {
      for (int p3 = 1; p3 <= 12; ++p3) {
        const int k = p1 * 144 + p2 * 12 + p3;
        const Params p{p1, p2, p3, k % 20 + 1, (7 * k) % 20 + 1, (11 * k) % 20 + 1,
                       (13 * k) % 20 + 1};
        SCOPED_TRACE(testing::Message() << "p " << p1 << " " << p2 << " " << p3);
        const Written w = Variant(22, p);
        std::map<char, int> cornerOf;
        lettered(w.main, cornerOf);
        ASSERT_EQ(cornerOf.size(), 4u);
        const DrawnPrism prism = ReadDrawnPrism(w.main);
        ASSERT_EQ(prism.x.size(), 4u);
        // Sizes: three lengths under the bar, the height left of it, the depth.
        std::map<double, double> lengths;
        std::vector<std::array<double, 2>> sizes;  // (x, value)
        for (std::sregex_iterator it(w.main.begin(), w.main.end(), number), end; it != end;
             ++it) {
          const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), v = std::stod((*it)[3]);
          if (y < -10) {
            lengths[x] = v * 0.01;
          } else {
            sizes.push_back({x, v * 0.01});
          }
        }
        ASSERT_EQ(lengths.size(), 3u);
        ASSERT_EQ(sizes.size(), 2u);
        const bool heightFirst = sizes[0][0] < sizes[1][0];
        const double h = sizes[heightFirst ? 0 : 1][1], b = sizes[heightFirst ? 1 : 0][1];
        std::array<double, 4> ends{};  // distance of the end of segment i from the wall
        int segment = 0;
        for (const auto& [x, len] : lengths) {
          ends[segment + 1] = ends[segment] + len;
          ++segment;
        }
        double magnitude[4] = {};
        for (std::sregex_iterator it(w.main.begin(), w.main.end(), value), end; it != end; ++it) {
          magnitude[std::stoi((*it)[1])] = std::stod((*it)[2]) * 1000;
        }

        const std::vector<Arrow> arrows = Arrows(w.main);
        ASSERT_EQ(arrows.size(), 3u);
        double n = 0, my = 0, mz = 0;
        for (int i = 0; i < 3; ++i) {
          const Arrow& a = arrows[i];
          // The end that lies on a corner of a section is where it acts.
          int section = 0, corner = -1;
          for (const Vertex& e : {a.from, a.to}) {
            for (int c = 0; c < 4; ++c) {
              for (int j = 1; j <= 3; ++j) {
                const Vertex v = prism.Corner(j, c);
                if (std::abs(e.x - v.x) < 0.02 && std::abs(e.y - v.y) < 0.02) {
                  section = j, corner = c;
                }
              }
            }
          }
          ASSERT_GE(corner, 0) << "arrow " << i + 1;
          const double dx = a.to.x - a.from.x, dy = a.to.y - a.from.y;
          const double f = magnitude[i + 1];
          double fx = 0, fy = 0, fz = 0;
          if (dy == 0) {
            fx = dx > 0 ? f : -f;
          } else if (dx == 0) {
            fy = dy > 0 ? f : -f;
          } else {
            fz = dx > 0 ? -f : f;  // (2, 1) runs from the front face to the back
          }
          const double x = ends[section], y = corners[corner].top ? h / 2 : -h / 2;
          const double z = corners[corner].front ? b / 2 : -b / 2;
          n += fx;
          my += z * fx - x * fz;
          mz += x * fy - y * fx;
        }
        const std::string ans = w.ans;
        const std::vector<std::string> cells = Cells(ans);
        ASSERT_EQ(cells.size(), 8u) << ans;
        for (const auto& [name, c] : cornerOf) {
          const double y = corners[c].top ? h / 2 : -h / 2, z = corners[c].front ? b / 2 : -b / 2;
          const double stress =
              n / (b * h) - mz * y / (b * h * h * h / 12) + my * z / (h * b * b * b / 12);
          EXPECT_NEAR(std::stod(cells[4 + (name - 'A')]), stress * 1e-6, 6e-4) << name;
        }
      }
    }
  }
}

}  // namespace


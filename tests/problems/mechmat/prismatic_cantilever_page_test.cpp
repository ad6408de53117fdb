// The cantilever of problem 22 of the "Механика материалов" tab read as
// written: the oblique picture's sections (the wall's A, B, C, D and three
// more at the chain's ticks), each force's corner, section and sense off its
// arrow, the sizes off the picture's numbers (and the drawing against them),
// the torsion table off the statement. Stresses at the wall come from the resultants of the loads
// beyond it (a right-handed frame: x along the bar, y up, z to the viewer),
// the twist from the torques of the segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/texout/channel.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class PrismaticCantileverPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct Force {
  double x, y, z;     ///< where it acts, cm from the wall's centre
  double fx, fy, fz;  ///< kN
};

struct PageBar {
  double b = 0, h = 0;  ///< the depth (drawn slanting) and the height, cm
  double length[3] = {};
  std::vector<Force> forces;
  // As drawn: the sections' abscissae (the chain's ticks), the front face's
  // height, the step from a front corner to the back one.
  std::vector<double> x;
  double height = 0, dx = 0, dy = 0;
};

// The sections of the picture stand at the ticks of the chain under the bar;
// the wall's front edge runs up from (0, 0), its top edge on to the back. The
// numbers: h left of the wall, b over its top, the segments' lengths under
// them.
std::string ReadBar(const std::string& box, PageBar& bar) {
  const std::regex tick(R"(\\mt\{)" + kNum + R"(\}\{-26\}\\pp\{([-0-9.]+)\}\{-24\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), tick); it != std::sregex_iterator();
       ++it)
    bar.x.push_back(std::stod((*it)[1]));
  std::sort(bar.x.begin(), bar.x.end());
  if (bar.x.size() != 4) return std::to_string(bar.x.size()) + " ticks";
  std::smatch m;
  if (!std::regex_search(box, m,
                         std::regex(R"(\\mt\{0\}\{0\}\\pp\{0\}\{)" + kNum + R"(\}\\pp\{)" + kNum +
                                    R"(\}\{)" + kNum + R"(\})")))
    return "no wall";
  bar.height = std::stod(m[1]), bar.dx = std::stod(m[2]), bar.dy = std::stod(m[3]) - bar.height;
  const std::regex number(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([0-9]+)\})");
  int lengths = 0;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), number); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), n = std::stod((*it)[3]);
    if (x < -10) {
      bar.h = n;
    } else if (y > bar.height) {
      bar.b = n;
    } else if (y < -20) {
      const int i = static_cast<int>(std::upper_bound(bar.x.begin(), bar.x.end(), x) - bar.x.begin()) - 1;
      if (i < 0 || i > 2 || bar.length[i] != 0) return "a length off its segment";
      bar.length[i] = n;
      ++lengths;
    }
  }
  if (bar.b == 0 || bar.h == 0 || lengths != 3) return "the sizes unread";
  // The arrows in the order of their forces; each force's letter is written
  // after all the ink, in the same order.
  const std::regex arrow(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\((-?[0-9]),(-?[0-9])\)\{)" +
                         kNum + R"(\}\})");
  const std::regex label(R"(\\scriptsize \\Brown\{\$P_([1-3])\$\})");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), label); it != std::sregex_iterator();
       ++it)
    names.push_back("P_" + (*it)[1].str());
  for (auto it = std::sregex_iterator(box.begin(), box.end(), arrow); it != std::sregex_iterator();
       ++it) {
    const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]);
    const int dx = std::stoi((*it)[3]), dy = std::stoi((*it)[4]);
    const double run = std::stod((*it)[5]);  // along x, or along y when upright
    const double x1 = x0 + (dx == 0 ? 0 : dx * run / std::abs(dx)),
                 y1 = y0 + (dx == 0 ? dy * run : dy * run / std::abs(dx));
    Force f{NAN, 0, 0, 0, 0, 0};
    for (const auto& [px, py] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
      for (int i = 1; i <= 3; ++i) {
        for (int back = 0; back <= 1; ++back) {
          for (int top = 0; top <= 1; ++top) {
            if (std::abs(px - (bar.x[i] + bar.dx * back)) < 0.02 &&
                std::abs(py - (bar.dy * back + bar.height * top)) < 0.02) {
              double arm = 0;
              for (int j = 0; j < i; ++j) arm += bar.length[j];
              f.x = arm, f.y = (top ? 0.5 : -0.5) * bar.h, f.z = (back ? -0.5 : 0.5) * bar.b;
            }
          }
        }
      }
    }
    const std::size_t k = bar.forces.size();
    if (k >= names.size()) return "an arrow without its letter";
    if (std::isnan(f.x)) return names[k] + " at no corner";
    const double p = PrintedValue(box, names[k]);
    if (dy == 0) {
      f.fx = dx * p;
    } else if (dx == 0) {
      f.fy = dy * p;
    } else {
      f.fz = -dy * p;  // drawn up and to the right: away from the viewer
    }
    bar.forces.push_back(f);
  }
  if (bar.forces.size() != 3) return std::to_string(bar.forces.size()) + " forces";
  return "";
}

// The bar drawn to one scale, its depth undiminished: the segments in the
// printed E1 : E2 : E3, the height against the length, the depth against the
// height (they were a fixed 56, 26 and 22.4 units whatever was printed).
void ExpectDrawnToScale(const PageBar& bar) {
  const double whole = bar.length[0] + bar.length[1] + bar.length[2];
  const double drawn = bar.x[3] - bar.x[0];
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR((bar.x[i + 1] - bar.x[i]) / drawn, bar.length[i] / whole, 0.01 * bar.length[i] / whole)
        << "segment " << i + 1;
  }
  EXPECT_NEAR(bar.height / drawn, bar.h / whole, 0.05 * bar.h / whole) << "height";
  EXPECT_NEAR(std::hypot(bar.dx, bar.dy) / bar.height, bar.b / bar.h, 0.08 * bar.b / bar.h)
      << "depth";
}

// β of the printed table at the sides' ratio r, linearly between its rows.
double Beta(const std::string& head, double r) {
  std::smatch m;
  if (!std::regex_search(head, m,
                         std::regex(R"(\$h/b\$ = ([0-9., ]+); \$\\beta\$ = ([0-9., ]+)\.)")))
    return NAN;
  const auto list = [](std::string s) {
    std::vector<double> v;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    for (double x; in >> x;) v.push_back(x);
    return v;
  };
  const std::vector<double> n = list(m[1]), beta = list(m[2]);
  for (std::size_t k = 1; k < n.size() && k < beta.size(); ++k) {
    if (r <= n[k])
      return beta[k - 1] + (beta[k] - beta[k - 1]) * (r - n[k - 1]) / (n[k] - n[k - 1]);
  }
  return NAN;
}

// A corner of the wall's section: back (the depth's side) or front, top or bottom.
struct WallCorner {
  int back = 0, top = 0;
  double X(const PageBar& bar) const { return bar.dx * back; }
  double Y(const PageBar& bar) const { return bar.dy * back + bar.height * top; }
};

// The edges of the bar by the wall: from each corner of the wall's section
// to the next one round it, and along the bar to its end.
std::vector<PlaceAnchor> WallEdges(const PageBar& bar) {
  const WallCorner round[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<PlaceAnchor> edges;
  for (int k = 0; k < 4; ++k) {
    const WallCorner& c = round[k];
    const WallCorner& next = round[(k + 1) % 4];
    edges.push_back({c.X(bar), c.Y(bar), next.X(bar), next.Y(bar)});
    edges.push_back({c.X(bar), c.Y(bar), c.X(bar) + bar.x[3], c.Y(bar)});
  }
  return edges;
}

// The corner a letter whose box is lb names: the one its leader (a stroke
// of 3 units or more from a corner to a free end off the bar, within a unit
// and a half of the box) runs to, else the nearest.
WallCorner CornerOfLetter(const std::vector<statics_test::Stroke>& strokes, const PageBar& bar,
                          const PlaceBox& lb, bool& leader) {
  const auto gap = [&lb](double x, double y) {
    return std::hypot(std::max({lb.x0 - x, 0.0, x - lb.x1}), std::max({lb.y0 - y, 0.0, y - lb.y1}));
  };
  const std::vector<PlaceAnchor> edges = WallEdges(bar);
  leader = false;
  WallCorner nearest;
  double least = 1e9;
  for (int back = 0; back <= 1; ++back) {
    for (int top = 0; top <= 1; ++top) {
      const WallCorner c{back, top};
      if (const double d = gap(c.X(bar), c.Y(bar)); d < least) least = d, nearest = c;
      for (const statics_test::Stroke& s : strokes) {
        if (std::hypot(s.to.x - s.from.x, s.to.y - s.from.y) < 3) continue;  // a dash, a tick
        for (const auto& [at, free] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
          const bool offTheBar =
              std::all_of(edges.begin(), edges.end(),
                          [&free](const PlaceAnchor& e) { return e.Distance(free.x, free.y) > 1; });
          if (std::hypot(at.x - c.X(bar), at.y - c.Y(bar)) < 0.02 && gap(free.x, free.y) < 1.5 &&
              offTheBar) {
            leader = true;
            return c;
          }
        }
      }
    }
  }
  return nearest;
}

// The box of the corner letter "$L$" of box, at its \put.
std::optional<PlaceBox> LetterBox(const std::string& box, char letter) {
  const std::string name = std::string("{$") + letter + "$}";
  const std::size_t at = box.find(name), put = box.rfind("\\put(", at);
  if (at == std::string::npos || put == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double x = std::strtod(box.c_str() + put + 5, &end);
  const double y = std::strtod(end + 1, &end);
  const TextShape shape = ShapeOfPutText("\\scriptsize \\Brown{$" + std::string(1, letter) + "$}");
  return shape.Moved(x, y).Bounds();
}

void ExpectBarOfThePage(const std::string& head, const std::string& box,
                        const std::vector<std::string>& cells) {
  PageBar bar;
  ASSERT_EQ(ReadBar(box, bar), "") << box;
  ExpectDrawnToScale(bar);
  const double b = bar.b, h = bar.h, area = b * h;
  const double jx = b * h * h * h / 12,
               jz = h * b * b * b / 12;  // about the horizontal and upright axes
  const double big = std::max(b, h), small = std::min(b, h);
  const double jk = Beta(head, big / small) * big * small * small * small;
  // The wall's face carries N and the bending moments of everything beyond.
  double n = 0, my = 0, mz = 0;
  for (const Force& f : bar.forces) {
    n += f.fx;
    mz += f.x * f.fy - f.y * f.fx;  // (r × F)_z
    my += f.z * f.fx - f.x * f.fz;  // (r × F)_y
  }
  // σ·A integrates to N; σ·y to -(r × F)_z; σ·z to (r × F)_y. kN/cm² to MPa.
  const auto sigma = [&](double y, double z) {
    return 10 * (n / area - mz * y / jx + my * z / jz);
  };
  // The twist: each segment's torque is that of the forces beyond it.
  double twist = 0, from = 0;
  for (int s = 0; s < 3; ++s) {
    from += bar.length[s];
    double torque = 0;
    for (const Force& f : bar.forces) {
      if (f.x >= from - 1e-9) torque += f.y * f.fz - f.z * f.fy;
    }
    twist += torque * bar.length[s];
  }
  const double phi = twist / (jk * 0.8e4);  // G = 0.8·10^4 kN/cm²
  // Each letter of the wall's section names the corner nearest to it.
  double want[8] = {jx, jz, jk, 1e3 * phi};
  const std::string letters = "ABCD";
  for (int k = 0; k < 4; ++k) {
    const std::optional<PlaceBox> found = LetterBox(box, letters[k]);
    ASSERT_TRUE(found) << letters[k];
    const PlaceBox lb = *found;
    // Not inside the wall's section (the parallelogram of its four corners):
    // there a letter reads as the section's name, not a corner's.
    bool inside = false;
    for (int i = 0; i <= 10 && !inside; ++i) {
      for (int j = 0; j <= 10 && !inside; ++j) {
        const double x = lb.x0 + (lb.x1 - lb.x0) * i / 10, y = lb.y0 + (lb.y1 - lb.y0) * j / 10;
        const double u = x / bar.dx, v = (y - u * bar.dy) / bar.height;
        inside = u > 0.02 && u < 0.98 && v > 0.02 && v < 0.98;
      }
    }
    EXPECT_FALSE(inside) << letters[k] << " inside the wall's section";
    bool leader = false;
    const WallCorner c = CornerOfLetter(statics_test::ReadStrokes(box), bar, lb, leader);
    want[4 + k] = sigma((c.top ? 0.5 : -0.5) * h, (c.back ? -0.5 : 0.5) * b);
  }
  const char* names[8] = {"J_x", "J_z", "J_k", "phi", "sigma_A", "sigma_B", "sigma_C", "sigma_D"};
  ASSERT_EQ(cells.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(std::strtod(cells[i].c_str(), nullptr), want[i], i < 3 ? 0.051 : 5.1e-4)
        << names[i] << "\n"
        << box;
  }
}

TEST_F(PrismaticCantileverPageTest, EveryLayoutFollowsFromThePage) {
  const std::string head = MechHead(22).main;
  int k = 0;
  // Every force's corner, direction and sense (p1..p3 over 1..12), the
  // section's sides (p1, p2, equal ones made unequal) and lengths.
  for (int p1 = 1; p1 <= 12; ++p1)
    for (int p2 = 1; p2 <= 12; p2 += 1 + p1 % 3)
      for (int p3 : {1 + (p1 + p2) % 12, 12 - (p1 * p2) % 12}) {
        const MechParams p{
            p1, p2, p3, 1 + k % 20, 1 + (k * 7) % 20, 1 + (k * 3) % 20, 1 + (k * 11) % 20};
        ++k;
        SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                          << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
        const MechWritten w = MechVariant(22, p);
        ExpectBarOfThePage(head, w.main, RowCells(w.ans));
      }
}

TEST_F(PrismaticCantileverPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const std::vector<std::string> boxes =
        ReadFreshSet(2, 22, level, 22160u + level, dir.path()).boxes;
    std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
    // The head's second row holds the units.
    if (!rows.empty() && rows[0].size() < 8) rows.erase(rows.begin());
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectBarOfThePage(TexFile.Text(), boxes[v], rows[v]);
    }
  }
}

// On a thin section the hidden back lower corner has no clear place beside
// it: its A stood under the front face's lower edge and read as a point of
// that edge. Over every section (p1, p2) at the smallest and largest scale
// (the lengths' sum), each corner letter reads as its own corner's: by a
// leader that runs to it from a letter off the bar; or standing by that
// corner, nearer it than any other, with no edge between them. No stroke
// touches a letter.
TEST_F(PrismaticCantileverPageTest, CornerLettersReadAsTheirCorners) {
  MechHead(22);
  int leaders = 0;
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p2 = 1; p2 <= 12; ++p2) {
      for (int length : {1, 20}) {
        const MechParams p{p1, p2, 1 + (p1 + p2) % 12, length, length, length, 7};
        SCOPED_TRACE(::testing::Message()
                     << "P " << p1 << " " << p2 << " " << p.p3 << " " << length);
        const std::string box = MechVariant(22, p).main;
        PageBar bar;
        ASSERT_EQ(ReadBar(box, bar), "");
        const std::vector<PlaceAnchor> edges = WallEdges(bar);
        const WallCorner own[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};  // A, B, C, D
        const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
        for (int k = 0; k < 4; ++k) {
          const char letter = "ABCD"[k];
          SCOPED_TRACE(letter);
          const std::optional<PlaceBox> lb = LetterBox(box, letter);
          ASSERT_TRUE(lb);
          bool leader = false;
          const WallCorner c = CornerOfLetter(strokes, bar, *lb, leader);
          EXPECT_TRUE(c.back == own[k].back && c.top == own[k].top) << box;
          const PlaceAnchor corner{c.X(bar), c.Y(bar), c.X(bar), c.Y(bar)};
          // The way from the corner to the letter's nearest point.
          const double nx = std::clamp(corner.x1, lb->x0, lb->x1),
                       ny = std::clamp(corner.y1, lb->y0, lb->y1);
          for (const PlaceAnchor& e : edges) {
            const bool through = (e.x1 == corner.x1 && e.y1 == corner.y1) ||
                                 (e.x2 == corner.x1 && e.y2 == corner.y1);
            if (leader) {
              EXPECT_GE(e.Distance(*lb), 2) << "a letter on a leader by an edge";
            } else if (!through) {
              const auto side = [](double ax, double ay, double bx, double by, double px,
                                   double py) {
                return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
              };
              const bool across = side(e.x1, e.y1, e.x2, e.y2, corner.x1, corner.y1) *
                                          side(e.x1, e.y1, e.x2, e.y2, nx, ny) <
                                      0 &&
                                  side(corner.x1, corner.y1, nx, ny, e.x1, e.y1) *
                                          side(corner.x1, corner.y1, nx, ny, e.x2, e.y2) <
                                      0;
              EXPECT_FALSE(across) << "an edge between the letter and its corner\n" << box;
            }
          }
          if (!leader) {
            EXPECT_LE(corner.Distance(*lb), 5) << "a letter away from its corner";
            for (const WallCorner& o : own) {
              const PlaceAnchor other{o.X(bar), o.Y(bar), o.X(bar), o.Y(bar)};
              if (o.back != c.back || o.top != c.top) {
                EXPECT_GT(other.Distance(*lb), corner.Distance(*lb)) << "nearer another corner";
              }
            }
          }
          leaders += leader;
          const std::optional<double> cost = LetterCostOnItsPicture(box, std::string(1, letter));
          ASSERT_TRUE(cost);
          EXPECT_LE(*cost, FreePlaceFinder::kCloseBy) << box;
        }
      }
    }
  }
  EXPECT_GT(leaders, 0);
}

}  // namespace

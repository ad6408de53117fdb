// The bent spatial rod (problem 26 of the "Механика материалов" tab) read
// as written: the axes off the clamp's triad, each segment's axis and sense
// off its drawn direction with its printed length, each force's point,
// axis and sense off its arrow and letter. The end's displacement along P
// and its turn about segment 4's axis are integrated from the curvatures
// (each small turn carries the rest of the rod round with it), not by the
// key's products of diagrams.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class BentRodPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";
using Vec = std::array<double, 3>;

Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

/// A drawn direction as ±(unit along axis c), by the triad's drawn axes.
struct Triad {
  std::array<std::array<double, 2>, 3> drawn{};  // unit 2D direction of x, y, z
  Vec Along(double dx, double dy, std::string& error) const {
    const double l = std::hypot(dx, dy);
    for (int c = 0; c < 3; ++c) {
      const double cosine = (dx * drawn[c][0] + dy * drawn[c][1]) / l;
      if (std::abs(std::abs(cosine) - 1) < 1e-3) {
        Vec v{0, 0, 0};
        v[c] = cosine > 0 ? 1 : -1;
        return v;
      }
    }
    error = "a direction along no axis";
    return {0, 0, 0};
  }
};

std::string ReadTriad(const std::string& head, Triad& t) {
  const std::string box = head.substr(head.find("\\sbox{\\zadelkast}"));
  const std::regex vector(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\vector\()" + kNum + "," + kNum +
                          R"(\)\{)" + kNum + R"(\}\})");
  const std::regex letter(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize \\Brown\{\$([xyz])\$\}\})");
  std::vector<std::array<double, 4>> tips;  // tip x, y, unit dx, dy
  for (auto it = std::sregex_iterator(box.begin(), box.end(), vector); it != std::sregex_iterator();
       ++it) {
    const double a = std::stod((*it)[3]), b = std::stod((*it)[4]), len = std::stod((*it)[5]);
    const double ex = a != 0 ? len * (a > 0 ? 1 : -1) : 0, ey = a != 0 ? ex * b / a : len * (b > 0 ? 1 : -1);
    tips.push_back({std::stod((*it)[1]) + ex, std::stod((*it)[2]) + ey, a / std::hypot(a, b),
                    b / std::hypot(a, b)});
    if (tips.size() == 3) break;
  }
  if (tips.size() != 3) return "no triad";
  int seen = 0;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), letter); it != std::sregex_iterator() && seen < 3;
       ++it, ++seen) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    std::size_t best = 0;
    for (std::size_t k = 1; k < 3; ++k) {
      if (std::hypot(tips[k][0] - x, tips[k][1] - y) < std::hypot(tips[best][0] - x, tips[best][1] - y))
        best = k;
    }
    t.drawn[(*it)[3].str()[0] - 'x'] = {tips[best][2], tips[best][3]};
  }
  return seen == 3 ? "" : "the triad's letters";
}

struct PageRod {
  std::array<Vec, 5> r{};          // points 1..5 at 0..4, m
  std::array<Vec, 4> axis{};       // each segment's axis (a positive unit vector)
  std::vector<std::pair<int, Vec>> forces;  // point index, force kN
  Vec p{};                          // P's unit direction
};

double Printed(const std::string& box, const std::string& name) {
  std::smatch m;
  return std::regex_search(box, m, std::regex(name + R"(=)" + kNum)) ? std::stod(m[1]) : NAN;
}

std::string ReadRod(const std::string& box, const Triad& triad, PageRod& rod) {
  const std::string picture = box.substr(box.find("\\OliveGreen{"));
  const std::regex step(R"(\\(?:mt|pp)\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  std::vector<std::array<double, 2>> drawn;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), step);
       it != std::sregex_iterator() && drawn.size() < 5; ++it)
    drawn.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  if (drawn.size() != 5) return "no rod of four segments";
  std::string error;
  for (int k = 0; k < 4; ++k) {
    const Vec e = triad.Along(drawn[k + 1][0] - drawn[k][0], drawn[k + 1][1] - drawn[k][1], error);
    const double l = Printed(box, "L_\\{" + std::to_string(k + 1) + "\\}");
    if (std::isnan(l)) return "L" + std::to_string(k + 1) + " not printed";
    for (int c = 0; c < 3; ++c) rod.r[k + 1][c] = rod.r[k][c] + l * e[c], rod.axis[k][c] = std::abs(e[c]);
  }
  if (!error.empty()) return error;
  // The clamp stands at the rod's first point.
  std::smatch m;
  if (!std::regex_search(box, m, std::regex(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\usebox\{\\zadelkast)")) ||
      std::hypot(std::stod(m[1]) + 10 - drawn[0][0], std::stod(m[2]) + 12 - drawn[0][1]) > 1e-6)
    return "no clamp at the first point";

  const std::regex arrow(R"(\\Red\{\\put\()" + kNum + "," + kNum + R"(\)\{\\thicklines\\vector\()" +
                         kNum + "," + kNum + R"(\)\{)" + kNum + R"(\}\}\})");
  std::vector<std::array<double, 5>> arrows;  // tail x, y, dx, dy, length along x or y
  for (auto it = std::sregex_iterator(box.begin(), box.end(), arrow); it != std::sregex_iterator(); ++it)
    arrows.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                      std::stod((*it)[4]), std::stod((*it)[5])});
  if (arrows.size() != 2) return std::to_string(arrows.size()) + " force arrows";
  const auto tip = [](const std::array<double, 5>& a) {
    const double ex = a[2] != 0 ? a[4] * (a[2] > 0 ? 1 : -1) : 0;
    const double ey = a[2] != 0 ? ex * a[3] / a[2] : a[4] * (a[3] > 0 ? 1 : -1);
    return std::array<double, 2>{a[0] + ex, a[1] + ey};
  };
  const std::regex letter(R"(\\put\()" + kNum + "," + kNum +
                          R"(\)\{\\scriptsize \\Brown\{(?:\{\\small )?\$([PG])\$)");
  std::vector<std::pair<std::string, std::array<double, 2>>> letters;
  for (auto it = std::sregex_iterator(box.begin(), box.end(), letter); it != std::sregex_iterator(); ++it)
    letters.push_back({(*it)[3], {std::stod((*it)[1]), std::stod((*it)[2])}});
  if (letters.size() != 2) return "the forces' letters";
  // The letters go one to each arrow, the pairing that keeps them nearest.
  const auto gap = [&](int l, int a) {
    const std::array<double, 2> t = tip(arrows[a]), at = letters[l].second;
    const double dx = t[0] - arrows[a][0], dy = t[1] - arrows[a][1];
    const double u = std::clamp(((at[0] - arrows[a][0]) * dx + (at[1] - arrows[a][1]) * dy) /
                                    (dx * dx + dy * dy),
                                0.0, 1.0);
    return std::hypot(arrows[a][0] + u * dx - at[0], arrows[a][1] + u * dy - at[1]);
  };
  const bool swapped = gap(0, 1) + gap(1, 0) < gap(0, 0) + gap(1, 1);
  for (int l = 0; l < 2; ++l) {
    const auto& a = arrows[swapped ? 1 - l : l];
    const std::array<double, 2> ends[2] = {{a[0], a[1]}, tip(a)};
    // Applied where its tail or its head touches the rod.
    int at = -1;
    for (int k = 0; k < 5; ++k) {
      for (const auto& end : ends) {
        if (std::hypot(end[0] - drawn[k][0], end[1] - drawn[k][1]) < 1e-6) at = k;
      }
    }
    const std::string& name = letters[l].first;
    if (at < 0) return name + " off the rod";
    const Vec e = triad.Along(a[2], a[3], error);
    const double value = Printed(box, "\\$" + name);
    if (std::isnan(value)) return name + " not printed";
    rod.forces.push_back({at, {value * e[0], value * e[1], value * e[2]}});
    if (name == "P") rod.p = e;
  }
  if (!error.empty()) return error;
  return letters[0].first != letters[1].first ? "" : "one letter twice";
}

void ExpectRodOfThePage(const std::string& head, const std::string& box,
                        const std::vector<std::string>& cells) {
  Triad triad;
  ASSERT_EQ(ReadTriad(head, triad), "");
  PageRod rod;
  ASSERT_EQ(ReadRod(box, triad, rod), "") << box;
  ASSERT_EQ(cells.size(), 6u);
  const double bending = 9.8e5, torsion = 7.6e5;  // N·m², as printed
  Vec turn{0, 0, 0};
  double total = 0;
  for (int k = 0; k < 4; ++k) {
    const int steps = 4000;
    double along = 0;
    for (int i = 0; i < steps; ++i) {
      const double s = (i + 0.5) / steps;
      Vec r;
      for (int c = 0; c < 3; ++c) r[c] = rod.r[k][c] + s * (rod.r[k + 1][c] - rod.r[k][c]);
      const double ds = std::sqrt(Dot(Vec{rod.r[k + 1][0] - rod.r[k][0], rod.r[k + 1][1] - rod.r[k][1],
                                          rod.r[k + 1][2] - rod.r[k][2]},
                                      Vec{rod.r[k + 1][0] - rod.r[k][0], rod.r[k + 1][1] - rod.r[k][1],
                                          rod.r[k + 1][2] - rod.r[k][2]})) /
                        steps;
      // The moment of the loads beyond the section, kN·m into N·m.
      Vec m{0, 0, 0};
      for (const auto& [at, f] : rod.forces) {
        if (at <= k) continue;
        const Vec arm{rod.r[at][0] - r[0], rod.r[at][1] - r[1], rod.r[at][2] - r[2]};
        const Vec mf = Cross(arm, f);
        for (int c = 0; c < 3; ++c) m[c] += 1e3 * mf[c];
      }
      Vec kappa;
      for (int c = 0; c < 3; ++c) kappa[c] = m[c] / (rod.axis[k][c] == 1 ? torsion : bending) * ds;
      const Vec rest{rod.r[4][0] - r[0], rod.r[4][1] - r[1], rod.r[4][2] - r[2]};
      along += Dot(Cross(kappa, rest), rod.p);
      for (int c = 0; c < 3; ++c) turn[c] += kappa[c];
    }
    total += along;
    const PrintedCell cell = ReadPrintedCell(cells[k]);
    EXPECT_NEAR(cell.value, 100 * along, cell.half + 1e-7) << "segment " << k + 1 << "\n" << box;
  }
  const PrintedCell sum = ReadPrintedCell(cells[4]), twist = ReadPrintedCell(cells[5]);
  EXPECT_NEAR(sum.value, 100 * total, sum.half + 1e-7) << "sum\n" << box;
  // Counter-clockwise seen from the end of the axis segment 4 is parallel to.
  EXPECT_NEAR(twist.value, 100 * Dot(turn, rod.axis[3]), twist.half + 1e-7) << "twist\n" << box;
}

// Every choice of the segments' axes (p1) and senses (p2), lengths, P's
// axis and both loads.
TEST_F(BentRodPageTest, EveryRodFollowsFromThePage) {
  const std::string head = MechHead(26).main;
  int k = 0, read = 0;
  for (int p1 = 1; p1 <= 8; ++p1)
    for (int p2 = 1; p2 <= 8; ++p2) {
        const MechParams p{p1, p2, 1 + k % 2, 1 + k / 2 % 2, 1 + k / 3 % 2, 1 + k % 5, 1 + k % 7};
        ++k;
        SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " "
                                          << p.p4 << " " << p.p5 << " " << p.p6 << " " << p.p7);
        DrawRejected = false;
        const MechWritten w = MechVariant(26, p);
        // A rod drawn folded onto itself is drawn again in a set: never on a page.
        if (DrawRejected) continue;
        ++read;
        ExpectRodOfThePage(head, w.main, RowCells(w.ans2));
    }
  EXPECT_GE(read, 40);
}

TEST_F(BentRodPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 6}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 26, level, 26260u + level, dir.path());
    const std::string head = TexFile.Text();
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectRodOfThePage(head, set.boxes[v], set.rows2[v]);
    }
  }
}

// P's arrow stood on the rod's end and, where segment 4 is short and the
// rod comes back by it, ran across segment 2 or 3. Over every drawn rod
// (the segments' axes and senses, the lengths, P's axis), P's arrow as
// written keeps 3 units clear of segments 1 to 3 and of G's arrow, and
// starts within the picture's left edge, its letter clear of every
// segment; G's keeps clear of segments 1 and 4 (a rod drawn once P was
// turned showed it on segment 4); the answer card's arrows stay within its
// picture.
TEST_F(BentRodPageTest, ForceArrowsClearOfTheRod) {
  MechHead(26);
  const std::regex arrow(R"(\\Red\{\\put\()" + kNum + "," + kNum + R"(\)\{\\thicklines\\vector\()" +
                         kNum + "," + kNum + R"(\)\{)" + kNum + R"(\}\}\})");
  const std::regex frame(R"(\\begin\{picture\}\()" + kNum + "," + kNum + R"(\)\()" + kNum + "," +
                         kNum + R"(\))");
  const std::regex step(R"(\\(?:mt|pp)\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  // The distance between segments ab and cd, 0 when they cross.
  const auto gap = [](const std::array<double, 4>& s, const std::array<double, 4>& t) {
    const auto side = [](double ax, double ay, double bx, double by, double px, double py) {
      return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    if (side(s[0], s[1], s[2], s[3], t[0], t[1]) * side(s[0], s[1], s[2], s[3], t[2], t[3]) < 0 &&
        side(t[0], t[1], t[2], t[3], s[0], s[1]) * side(t[0], t[1], t[2], t[3], s[2], s[3]) < 0)
      return 0.0;
    const auto to = [](double px, double py, const std::array<double, 4>& u) {
      const double dx = u[2] - u[0], dy = u[3] - u[1];
      const double k =
          std::clamp(((px - u[0]) * dx + (py - u[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      return std::hypot(u[0] + k * dx - px, u[1] + k * dy - py);
    };
    return std::min({to(s[0], s[1], t), to(s[2], s[3], t), to(t[0], t[1], s), to(t[2], t[3], s)});
  };
  // An arrow's tail and head off its \put(x,y) and \vector(a,b){run}.
  const auto ends = [](const std::smatch& m) {
    const double x = std::stod(m[1]), y = std::stod(m[2]), a = std::stod(m[3]), b = std::stod(m[4]),
                 run = std::stod(m[5]);
    const double ex = a != 0 ? run * (a > 0 ? 1 : -1) : 0,
                 ey = a != 0 ? ex * b / a : run * (b > 0 ? 1 : -1);
    return std::array<double, 4>{x, y, x + ex, y + ey};
  };
  const std::string pText = "\\scriptsize \\Brown{$P$}";
  const std::regex pLetter(R"(\\put\()" + kNum + "," + kNum +
                           R"(\)\{\\scriptsize \\Brown\{\$P\$\}\})");
  int drawn = 0;
  for (int p1 = 1; p1 <= 8; ++p1)
    for (int p2 = 1; p2 <= 8; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p5 = 1; p5 <= 2; ++p5) {
            const MechParams p{p1, p2, p3, p4, p5, 2, 3};
            SCOPED_TRACE(::testing::Message()
                         << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            DrawRejected = false;
            const MechWritten w = MechVariant(26, p);
            const std::string& box = w.main;
            if (DrawRejected) continue;
            ++drawn;
            const std::string rod = box.substr(box.find("\\OliveGreen{"));
            std::vector<std::array<double, 2>> points;
            for (auto it = std::sregex_iterator(rod.begin(), rod.end(), step);
                 it != std::sregex_iterator() && points.size() < 5; ++it)
              points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
            ASSERT_EQ(points.size(), 5u);
            std::vector<std::array<double, 4>> arrows;  // tail, head
            for (auto it = std::sregex_iterator(box.begin(), box.end(), arrow);
                 it != std::sregex_iterator(); ++it)
              arrows.push_back(ends(*it));
            ASSERT_EQ(arrows.size(), 2u);
            // P's touches the rod's end, G's the end of segment 2.
            const auto at = [](const std::array<double, 4>& a, const std::array<double, 2>& q) {
              return std::hypot(a[0] - q[0], a[1] - q[1]) < 1e-6 ||
                     std::hypot(a[2] - q[0], a[3] - q[1]) < 1e-6;
            };
            const int pi = at(arrows[0], points[4]) ? 0 : 1;
            ASSERT_TRUE(at(arrows[pi], points[4]));
            ASSERT_TRUE(at(arrows[1 - pi], points[2]));
            for (int k = 0; k < 3; ++k) {
              EXPECT_GE(
                  gap(arrows[pi], {points[k][0], points[k][1], points[k + 1][0], points[k + 1][1]}),
                  3)
                  << "P across segment " << k + 1 << "\n"
                  << box;
            }
            EXPECT_GE(gap(arrows[pi], arrows[1 - pi]), 3) << "P on G\n" << box;
            // P's letter, as set, over two points clear of every segment's
            // ink (the rod is 1.5 wide): it stood a point or two beside
            // segment 3, by the joint G acts at, and read as the joint's.
            std::smatch letter;
            ASSERT_TRUE(std::regex_search(box, letter, pLetter));
            const PlaceBox glyphs =
                ShapeOfPutText(pText).Moved(std::stod(letter[1]), std::stod(letter[2])).Bounds();
            for (int k = 0; k < 4; ++k) {
              const PlaceAnchor segment{points[k][0], points[k][1], points[k + 1][0],
                                        points[k + 1][1]};
              EXPECT_GE(segment.Distance(glyphs), 0.75 + 2.25)
                  << "P's letter by segment " << k + 1 << "\n"
                  << box;
            }
            for (const int k : {0, 3}) {
              EXPECT_GE(gap(arrows[1 - pi],
                            {points[k][0], points[k][1], points[k + 1][0], points[k + 1][1]}),
                        3)
                  << "G across segment " << k + 1 << "\n"
                  << box;
            }
            std::smatch m;
            ASSERT_TRUE(std::regex_search(box, m, frame));
            // Its right the data's box follows, after a gap the rod's clamp
            // reaches into as well.
            const double x0 = std::stod(m[3]);
            for (const double x : {arrows[pi][0], arrows[pi][2]})
              EXPECT_GE(x, x0) << "P left of the picture";
            // The answer cards draw the rod with its arrows, saved once, in
            // pictures from (-30, -10).
            const std::regex card(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\Red\{\\vector\()" +
                                  kNum + "," + kNum + R"(\)\{)" + kNum + R"(\}\}\})");
            const std::size_t saved = w.ans.find("\\savebox{\\prstrama}{");
            ASSERT_NE(saved, std::string::npos);
            const std::string rodBox = w.ans.substr(saved, w.ans.find("} ", saved) - saved);
            for (auto it = std::sregex_iterator(rodBox.begin(), rodBox.end(), card);
                 it != std::sregex_iterator(); ++it) {
              const std::array<double, 4> e = ends(*it);
              EXPECT_GE(std::min(e[0], e[2]), -30) << "an arrow left of the card";
              EXPECT_GE(std::min(e[1], e[3]), -10) << "an arrow under the card";
            }
          }
  EXPECT_GT(drawn, 0);
}

}  // namespace

// The inclined beam on three rods (problem 7 of the "Механика материалов"
// tab, problem 16 of "Логика и вероятность") read as written: the numbered
// joints, the rods between them, the beam's hinge, the load's arrow and the
// sizes of the dimension chains. The rod forces are re-derived by letting
// the rigid beam turn about its hinge (rods of equal EA), not by the force
// method of the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class InclinedBeamPageTest : public StateTest {};

const std::string kNum = R"((-?[0-9.]+))";

struct Pt {
  double x = 0, y = 0;
};

// The beam as the page gives it, in metres from its hinge A.
struct PageRods {
  std::map<int, Pt> joints;  ///< by the number printed at them
  struct Rod {
    int a = 0, b = 0;  ///< the joints' numbers at its ends
  };
  std::vector<Rod> rods;
  double width = 0, rise = 0;  ///< W from the chain, the right end's height
  int sense = 0;               ///< the arrow of P: +1 to the right
};

// Reads box's picture; "" when it reads, else what could not be read.
std::string ReadRods(const std::string& box, PageRods& page) {
  const std::string pic = box.substr(box.find("\\begin{picture}"));
  std::smatch m;
  // The beam's hinge A: the first hinge box.
  if (!std::regex_search(
          pic, m, std::regex(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\usebox\{\\hing\}\})")))
    return "no hinge A";
  const Pt a{std::stod(m[1]), std::stod(m[2])};

  // The horizontal chain: the lowest row of plain numbers and its ticks.
  const std::regex size(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\scriptsize ([0-9]+)\})");
  struct Size {
    double x, y;
    int n;
  };
  std::vector<Size> sizes;
  for (auto it = std::sregex_iterator(pic.begin(), pic.end(), size); it != std::sregex_iterator();
       ++it)
    sizes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stoi((*it)[3])});
  if (sizes.empty()) return "no sizes";
  double chainY = sizes[0].y;
  for (const Size& s : sizes) chainY = std::min(chainY, s.y);
  std::vector<double> ticks;
  const std::regex tick(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum + R"(\}\{)" +
                        kNum + R"(\})");
  for (auto it = std::sregex_iterator(pic.begin(), pic.end(), tick); it != std::sregex_iterator();
       ++it) {
    const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]), x1 = std::stod((*it)[3]),
                 y1 = std::stod((*it)[4]);
    if (x0 == x1 && std::abs(y0 - (chainY - 2)) < 1e-6 && std::abs(y1 - chainY) < 1e-6)
      ticks.push_back(x0);
  }
  std::sort(ticks.begin(), ticks.end());
  ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
  std::vector<double> metres{0};
  for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
    int found = 0;
    for (const Size& s : sizes) {
      if (s.y == chainY && s.x > ticks[i] && s.x < ticks[i + 1]) {
        metres.push_back(metres.back() + s.n);
        ++found;
      }
    }
    if (found != 1) return "span " + std::to_string(i) + " has " + std::to_string(found) + " sizes";
  }
  if (ticks.size() < 2 || std::abs(ticks[0] - a.x) > 1e-6) return "the chain does not start at A";
  page.width = metres.back();
  const double scale = (ticks.back() - ticks.front()) / page.width;

  // The vertical sizes: left of A the ceiling's (above A) and the floor's
  // (below), right of the beam its rise.
  double ceiling = NAN, floor = NAN;
  page.rise = NAN;
  for (const Size& s : sizes) {
    if (s.y == chainY) continue;
    if (s.x < a.x) {
      (s.y > a.y ? ceiling : floor) = s.y > a.y ? s.n : -s.n;
    } else if (s.x > ticks.back()) {
      page.rise = s.n;
    }
  }
  if (std::isnan(page.rise)) return "no rise";

  // A picture point in metres, snapped to the printed sizes it stands on.
  const auto snap = [&](Pt p, Pt& out) -> std::string {
    const double x = (p.x - a.x) / scale, y = (p.y - a.y) / scale;
    bool onTick = false;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      if (std::abs(p.x - ticks[i]) < 0.03) {
        out.x = metres[i];
        onTick = true;
      }
    }
    if (!onTick) return "off the chain at x = " + std::to_string(x);
    // On the ceiling, the floor, the beam, or level with a node (a wall).
    std::vector<double> levels{ceiling, floor, page.rise * out.x / page.width};
    for (double t : metres) levels.push_back(page.rise * t / page.width);
    for (double level : levels) {
      if (!std::isnan(level) && std::abs(y - level) * scale < 0.03) {
        out.y = level;
        return "";
      }
    }
    return "at no printed height: y = " + std::to_string(y);
  };

  // The numbered joints: a joint's circle then its number; a wall's
  // number by its hinge (a circle of its own or a hinge box besides A's).
  const std::regex label(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\it\\scriptsize ([0-9]+)\})");
  const std::regex before(R"(\\BrickRed\{\\put\()" + kNum + "," + kNum + R"(\)\{\\CR\}\}$)");
  const std::regex hinge(R"((\\BrickRed\{)?\\put\()" + kNum + "," + kNum +
                         R"(\)\{(\\CR|\\usebox\{\\hing\})\})");
  std::vector<Pt> walls;
  for (auto it = std::sregex_iterator(pic.begin(), pic.end(), hinge); it != std::sregex_iterator();
       ++it) {
    const Pt h{std::stod((*it)[2]), std::stod((*it)[3])};
    if (!(*it)[1].matched && std::hypot(h.x - a.x, h.y - a.y) > 1e-6) walls.push_back(h);
  }
  for (auto it = std::sregex_iterator(pic.begin(), pic.end(), label); it != std::sregex_iterator();
       ++it) {
    std::smatch j;
    const std::string head = pic.substr(0, it->position());
    Pt p{NAN, NAN};
    if (std::regex_search(head, j, before)) {
      p = {std::stod(j[1]), std::stod(j[2])};
    } else {
      const Pt at{std::stod((*it)[1]), std::stod((*it)[2])};
      double best = 15;  // the two walls stand the beam's length apart
      for (const Pt& w : walls) {
        if (std::hypot(w.x - at.x, w.y - at.y) < best)
          best = std::hypot(w.x - at.x, w.y - at.y), p = w;
      }
    }
    if (std::isnan(p.x)) return "no joint at number " + (*it)[3].str();
    Pt metric;
    const std::string e = snap(p, metric);
    if (!e.empty()) return "joint " + (*it)[3].str() + " " + e;
    page.joints[std::stoi((*it)[3])] = metric;
  }

  // The rods: the strokes between the joints' block and the load.
  const std::size_t from = pic.find("\\spehh"), to = pic.find("\\spe", from + 6);
  if (from == std::string::npos || to == std::string::npos) return "no rods";
  const std::string rods = pic.substr(from, to - from);
  for (auto it = std::sregex_iterator(rods.begin(), rods.end(), tick); it != std::sregex_iterator();
       ++it) {
    const Pt ends[2] = {{std::stod((*it)[1]), std::stod((*it)[2])},
                        {std::stod((*it)[3]), std::stod((*it)[4])}};
    PageRods::Rod r;
    int* at[2] = {&r.a, &r.b};
    for (int k = 0; k < 2; ++k) {
      double best = 4;  // the rod stops short of the joint's circle
      for (const auto& [n, q] : page.joints) {
        const double d =
            std::hypot((ends[k].x - a.x) / scale - q.x, (ends[k].y - a.y) / scale - q.y) * scale;
        if (d < best) {
          best = d;
          *at[k] = n;
        }
      }
      if (*at[k] == 0) return "a rod ends at no joint";
    }
    page.rods.push_back(r);
  }
  if (page.rods.size() != 3) return std::to_string(page.rods.size()) + " rods";

  // The load: a horizontal arrow at the beam's right end.
  if (!std::regex_search(pic, m,
                         std::regex(R"(\\put\()" + kNum + "," + kNum +
                                    R"(\)\{\\thicklines\\vector\((-?1),0\)\{([0-9.]+)\}\})")))
    return "no arrow";
  page.sense = std::stoi(m[3]);
  const double tipX = std::stod(m[1]) + page.sense * std::stod(m[4]);
  const double nearEnd =
      std::min(std::abs(std::stod(m[1]) - ticks.back()), std::abs(tipX - ticks.back()));
  if (nearEnd > 1.5 || std::abs((std::stod(m[2]) - a.y) / scale - page.rise) * scale > 0.03)
    return "the arrow is not at the beam's end";
  return "";
}

// The forces of the rods (tension positive) when the rigid beam, hinged at
// A, turns by the small angle its load P at height rise balances.
std::vector<double> RodForces(const PageRods& page, double P) {
  std::vector<double> arm, len;
  double stiffness = 0;
  for (const PageRods::Rod& r : page.rods) {
    // The node is the end on the beam's line.
    const Pt ja = page.joints.at(r.a), jb = page.joints.at(r.b);
    const bool aOnBeam =
        ja.x > 0 && ja.x < page.width && std::abs(ja.y - page.rise * ja.x / page.width) < 1e-9;
    const Pt n = aOnBeam ? ja : jb, s = aOnBeam ? jb : ja;
    const double dx = s.x - n.x, dy = s.y - n.y, l = std::hypot(dx, dy);
    arm.push_back((n.x * dy - n.y * dx) / l);  // of a unit pull towards the support, about A
    len.push_back(l);
    stiffness += arm.back() * arm.back() / l;
  }
  // A turn theta moves the node by theta x r: a rod shortens by theta·arm.
  const double theta = -page.rise * P / stiffness;
  std::vector<double> S;
  for (std::size_t i = 0; i < arm.size(); ++i) S.push_back(-theta * arm[i] / len[i]);
  return S;
}

// The node end first, as the keys name a rod.
std::string RodName(const PageRods& page, const PageRods::Rod& r) {
  const Pt ja = page.joints.at(r.a);
  const bool aOnBeam =
      ja.x > 0 && ja.x < page.width && std::abs(ja.y - page.rise * ja.x / page.width) < 1e-9;
  return aOnBeam ? std::to_string(r.a) + "," + std::to_string(r.b)
                 : std::to_string(r.b) + "," + std::to_string(r.a);
}

double Tolerance(double v) { return 5.1e-4 + 1e-9 * std::abs(v); }

// Tab 2: every "S_{node, support}=" of the row against the drawn beam.
void ExpectForcesOfThePage(const std::string& box, const std::string& row) {
  PageRods page;
  ASSERT_EQ(ReadRods(box, page), "") << box;
  const double P = page.sense * PrintedValue(box, "P");
  ASSERT_FALSE(std::isnan(P)) << box;
  const std::vector<double> S = RodForces(page, P);
  const std::regex cell(R"(S_\{([0-9]+),\s*([0-9]+)\}=\s*)" + kNum);
  int seen = 0;
  for (auto it = std::sregex_iterator(row.begin(), row.end(), cell); it != std::sregex_iterator();
       ++it, ++seen) {
    ASSERT_LT(seen, 3) << row;
    EXPECT_EQ((*it)[1].str() + "," + (*it)[2].str(), RodName(page, page.rods[seen])) << row << "\n"
                                                                                     << box;
    EXPECT_NEAR(std::stod((*it)[3]), S[seen], Tolerance(S[seen])) << "rod " << seen + 1 << "\n"
                                                                  << box;
  }
  EXPECT_EQ(seen, 3) << row;
}

// Tab 9: the four printed loads with the printed probabilities; each rod's
// mean, variance and second moment, and the forces under the first load.
void ExpectMomentsOfThePage(const std::string& box, const std::vector<std::string>& cells,
                            const std::vector<std::string>& first) {
  PageRods page;
  ASSERT_EQ(ReadRods(box, page), "") << box;
  std::smatch m;
  const std::string loads = std::regex_replace(box, std::regex(R"(\s)"), "");
  ASSERT_TRUE(
      std::regex_search(loads, m, std::regex(R"(\$P=\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\]\$)")))
      << box;
  const double p[4] = {0.1, 0.3, 0.4, 0.2};
  std::vector<double> mean(3, 0), second(3, 0);
  for (int k = 0; k < 4; ++k) {
    const std::vector<double> S = RodForces(page, page.sense * std::stod(m[k + 1]));
    for (int i = 0; i < 3; ++i) {
      mean[i] += p[k] * S[i];
      second[i] += p[k] * S[i] * S[i];
      if (k == 0) {
        EXPECT_NEAR(std::strtod(first.at(i).c_str(), nullptr), S[i], Tolerance(S[i]))
            << "rod " << i + 1;
      }
    }
  }
  ASSERT_EQ(cells.size(), 12u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("rod " + std::to_string(i + 1) + "\n" + box);
    std::string name = RodName(page, page.rods[i]);
    name[name.find(',')] = '-';
    EXPECT_NE(cells[4 * i].find("S_{" + name + "}"), std::string::npos) << cells[4 * i];
    const double variance = second[i] - mean[i] * mean[i];
    EXPECT_NEAR(std::strtod(cells[4 * i + 1].c_str(), nullptr), mean[i], Tolerance(mean[i]));
    EXPECT_NEAR(std::strtod(cells[4 * i + 2].c_str(), nullptr), variance, Tolerance(second[i]));
    EXPECT_NEAR(std::strtod(cells[4 * i + 3].c_str(), nullptr), second[i], Tolerance(second[i]));
  }
}

// The rods' codes over all 30 (the walls' 26 and 30, shared nodes and
// supports), P of both senses and every size.
std::vector<MechParams> Layouts() {
  std::vector<MechParams> out;
  int k = 0;
  for (int v1 = 1; v1 <= 30; ++v1) {
    for (int v2 : {1, 13, 26}) {
      ++k;
      out.push_back({v1, (v2 + 7 * v1) % 30 + 1, (v2 + 11 * v1 + 5) % 30 + 1, 1 + k % 8,
                     1 + (k / 2) % 8, 1 + (k / 3) % 8, 1 + (k / 5) % 8});
    }
  }
  return out;
}

TEST_F(InclinedBeamPageTest, EveryLayoutsForcesFollowFromThePage) {
  MechHead(7);
  for (const MechParams& p : Layouts()) {
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4
                                      << p.p5 << p.p6 << p.p7);
    const MechWritten w = MechVariant(7, p);
    ExpectForcesOfThePage(w.main, w.ans);
  }
}

TEST_F(InclinedBeamPageTest, EveryLayoutsMomentsFollowFromThePage) {
  LogicHead(16);
  for (const MechParams& p : Layouts()) {
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4
                                      << p.p5 << p.p6 << p.p7);
    const MechWritten w = LogicVariant(16, p);
    ExpectMomentsOfThePage(w.main, RowCells(w.ans), RowCells(w.ans2));
  }
}

// Read from the written picture, over every layout with the wall hinge
// and every rise of the beam and height of its hinge: no dimension's number or line
// comes onto the wall's hatching. The height's number stood on it where
// the ceiling's height mid-way reached the wall.
TEST_F(InclinedBeamPageTest, DimensionsKeepOffTheWall) {
  const std::regex wall(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\\strichl\{(\d+)\}\})");
  const std::regex stroke(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum + R"(\}\{)" +
                          kNum + R"(\})");
  const std::regex number(R"(^\\put\([^)]*\)\{\\scriptsize \d+\}$)");
  LogicHead(16);
  int walls = 0;
  for (MechParams p : Layouts()) {
    for (int k = 0; k < 64; ++k) {
      p.p5 = 1 + k / 8, p.p7 = 1 + k % 8;
      const std::string t = LogicVariant(16, p).main;
      std::smatch w;
      if (!std::regex_search(t, w, wall)) continue;
      ++walls;
      SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4
                                        << p.p5 << p.p6 << p.p7);
      const double hx = std::stod(w[1]), hy = std::stod(w[2]);
      // The hatching's strokes run from the wall's line 2 units to the left.
      const PlaceBox hatch{hx - 2, hy, hx, hy + 2 * std::stod(w[3]) + 2};
      for (const PictureText& text : PictureTexts(t, 1)) {
        if (!std::regex_match(text.put, number)) continue;
        for (const PlaceBox& g : text.glyphs) {
          const double gap = std::max({hatch.x0 - g.x1, g.x0 - hatch.x1, hatch.y0 - g.y1, g.y0 - hatch.y1});
          EXPECT_GE(gap, 0.5) << text.put;
        }
      }
      for (std::sregex_iterator m(t.begin(), t.end(), stroke), end; m != end; ++m) {
        const double x1 = std::stod((*m)[1]), y1 = std::stod((*m)[2]);
        const double x2 = std::stod((*m)[3]), y2 = std::stod((*m)[4]);
        if (std::fabs(x1 - hx) < 0.05 || std::fabs(x2 - hx) < 0.05) continue;  // the hinge's legs
        EXPECT_GT(SegmentBoxDistance(x1, y1, x2, y2, hatch), 0.3) << (*m)[0];
      }
    }
  }
  EXPECT_GT(walls, 0);
}

// Fresh sets of both tabs as a teacher writes them.
TEST_F(InclinedBeamPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    for (int tab : {2, 9}) {
      SCOPED_TRACE(::testing::Message() << "tab " << tab << " level " << level);
      const std::vector<std::string> boxes =
          ReadFreshSet(tab, tab == 2 ? 7 : 16, level, 7160u + level, dir.path()).boxes;
      const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
      ASSERT_EQ(rows.size(), boxes.size());
      const std::vector<std::vector<std::string>> rows2 = AnswerTableRows(AnswersFile2.Text());
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        if (tab == 2) {
          std::string row;
          for (const std::string& c : rows[v]) row += c + "&";
          ExpectForcesOfThePage(boxes[v], row);
        } else {
          ASSERT_EQ(rows2.size(), boxes.size());
          ExpectMomentsOfThePage(boxes[v], rows[v], rows2[v]);
        }
      }
    }
  }
}

}  // namespace

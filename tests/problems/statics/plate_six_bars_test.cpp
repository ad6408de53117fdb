// Problem 13 of the "Статика" tab: the plate on six bars.
#include "problems/statics/plate_six_bars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::SpaceModel;
using eqcheck::Vec3;

class PlateSixBarsTest : public StaticsTest {};

// The bar layouts of the statement's figures, (corner, ground point).
const int kBars[10][6][2] = {
    {{1, 2}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 1}}, {{2, 2}, {3, 3}, {3, 4}, {4, 4}, {2, 1}, {1, 3}},
    {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 3}}, {{3, 3}, {2, 2}, {2, 1}, {1, 1}, {4, 3}, {4, 2}},
    {{4, 4}, {3, 3}, {2, 3}, {1, 1}, {1, 4}, {3, 1}}, {{3, 3}, {4, 4}, {4, 1}, {2, 1}, {2, 2}, {3, 2}},
    {{4, 3}, {3, 3}, {3, 2}, {2, 2}, {1, 2}, {4, 1}}, {{2, 3}, {3, 3}, {3, 4}, {1, 1}, {1, 2}, {1, 3}},
    {{4, 3}, {3, 3}, {3, 2}, {2, 4}, {1, 2}, {4, 1}}, {{2, 3}, {3, 3}, {3, 4}, {1, 1}, {2, 1}, {2, 4}},
};

int Relabelled(int v, int p2) {
  const int maps[5][5] = {{0, 1, 2, 3, 4}, {0, 3, 4, 1, 2}, {0, 4, 3, 2, 1}, {0, 2, 1, 4, 3},
                          {0, 2, 3, 4, 1}};
  return maps[(p2 - 1) % 5][v];
}

// The plate as one body on six rods (tension positive), F along its edge
// and G at the centre; the printed cells must balance it.
double Imbalance(int layout, int p2, int p4, double a, double b, double c, double f, double g,
                 const std::vector<double>& s) {
  SpaceModel m;
  const eqcheck::BodyId plate = m.AddBody("plate");
  auto top = [&](int i) {
    const Vec3 t[5] = {{}, {a, 0, c}, {0, 0, c}, {0, b, c}, {a, b, c}};
    return t[i];
  };
  std::map<std::string, double> values;
  for (int j = 0; j < 6; ++j) {
    int cr = Relabelled(kBars[layout - 1][j][0], p2), gr = Relabelled(kBars[layout - 1][j][1], p2);
    if (p2 >= 6) std::swap(cr, gr);
    Vec3 ground = top(gr);
    ground.z = 0;
    m.Rod(plate, top(cr), kGround, ground, "S" + std::to_string(j + 1));
    values["S" + std::to_string(j + 1)] = s[j];
  }
  const int start[9] = {0, 2, 2, 3, 3, 1, 2, 2, 1};
  m.Force(plate, top(start[p4]), p4 <= 4 ? Vec3{f, 0, 0} : Vec3{0, f, 0});
  m.Force(plate, {a / 2, b / 2, c}, {0, 0, -g});
  return m.MaxResidual(values).value;
}

TEST_F(PlateSixBarsTest, WorkedRows) {
  StaticsHead(13, 2);
  const std::vector<double> row = CellNumbers(StaticsVariant(13, {1, 1, 1, 1, 1, 1, 1}, 2).ans);
  const std::vector<double> want = {5.590, -6.000, 3.750, 2.000, -3.354, -3.750};
  ASSERT_EQ(row.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(row[i], want[i], 1e-9);
  StaticsHead(13, 1);
  const StaticsWritten w = StaticsVariant(13, {1, 1, 1, 1, 1, 1, 1}, 1);
  EXPECT_EQ(CellNumbers(w.ans), (std::vector<double>{15, -16, 10, 4, -10, -10}));
  EXPECT_NE(w.main.find("~м,\n\\\\ $F=3$~кН, $G=8$~кН.}"), std::string::npos);
}

// The picture draws what the model of layout, p2 and p4 takes: each of its
// six bars a stroke along the segment from its corner to its ground point
// (1..4 and 5..8 as drawn) reaching the ground point (a bar behind the plate
// is dashed above its front edge, its solid foot may be short), and F the one arrow along the drawn
// edge of its axis (x from corner 2 to 1, y from 2 to 3), pointing its way.
void ExpectDrawnAsModelled(const StaticsWritten& w, int layout, int p2, int p4) {
  const std::vector<Stroke> strokes = ReadStrokes(w.main);
  for (int j = 0; j < 6; ++j) {
    int cr = Relabelled(kBars[layout - 1][j][0], p2), gr = Relabelled(kBars[layout - 1][j][1], p2);
    if (p2 >= 6) std::swap(cr, gr);
    const eqcheck::Vec2 a = Pt(cr), b = Pt(gr + 4);
    EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(),
                            [&](const Stroke& s) {
                              return DistanceToSegment(s.from, a, b) < 0.5 &&
                                     DistanceToSegment(s.to, a, b) < 0.5 &&
                                     std::min(Length(s.from, b), Length(s.to, b)) < 4 &&
                                     Length(s.from, s.to) > 0.3;
                            }))
        << "bar " << j + 1 << " from corner " << cr << " to ground point " << gr;
  }
  const int start[9] = {0, 2, 2, 3, 3, 1, 2, 2, 1};
  const eqcheck::Vec2 from = Pt(2), to = Pt(p4 <= 4 ? 1 : 3);
  const double len = Length(from, to);
  const eqcheck::Vec2 axis{(to.x - from.x) / len, (to.y - from.y) / len};
  // F's line (along an edge of the plate, so the moment is the same from any
  // of its points) runs through the model's corner: the arrow is drawn just
  // beside the edge, up to 3 units off it.
  const std::vector<Drawn> arrows = OfKind(ReadPicture(w.main), Drawn::kVector);
  ASSERT_EQ(arrows.size(), 1u);
  const Drawn& f = arrows[0];
  const double n = std::hypot(f.dx, f.dy);
  EXPECT_NEAR((f.dx * axis.x + f.dy * axis.y) / n, 1, 1e-3) << "F's line and sense";
  const eqcheck::Vec2 corner = Pt(start[p4]);
  EXPECT_LT(std::fabs((corner.x - f.x) * f.dy - (corner.y - f.y) * f.dx) / n, 3.5)
      << "F's line off corner " << start[p4];
}

// Above level 1: every layout, relabelling and size (F's edge and value
// cycled) balances the plate; the solver never meets a singular system.
TEST_F(PlateSixBarsTest, UpperLevelsBalanceThePlate) {
  StaticsHead(13, 3);
  const int sa[6] = {2, 3, 4, 5, 6, 7}, sb[6] = {3, 4, 6, 4, 5, 6}, sc[6] = {4, 3, 5, 3, 4, 5};
  int n = 0;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3) {
        const int p4 = n % 8 + 1, p5 = n / 8 % 4 + 1;
        ++n;
        SCOPED_TRACE(testing::Message() << p1 << ',' << p2 << ',' << p3 << ',' << p4 << ',' << p5);
        const StaticsWritten w = StaticsVariant(13, {p1, p2, p3, p4, p5, 1, 1}, 3);
        ExpectDrawnAsModelled(w, p1, p2, p4);
        const std::vector<double> s = CellNumbers(w.ans);
        ASSERT_EQ(s.size(), 6u);
        const double load = p5 + (p5 + p2);
        EXPECT_LT(Imbalance(p1, p2, p4, sa[p3 - 1], sb[p3 - 1], sc[p3 - 1], p5, p5 + p2, s),
                  2e-3 * (1 + load));
      }
}

// A student reads each bar number as the bar it stands nearest to: over
// every layout, relabelling and force, number j is nearer to bar j (from
// its corner to its ground point, as drawn) than to any other bar.
TEST_F(PlateSixBarsTest, EveryNumberStandsNearestItsBar) {
  StaticsHead(13, 3);
  int misread = 0;
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p4 = 1; p4 <= 8; ++p4) {
        SCOPED_TRACE(testing::Message() << p1 << ',' << p2 << ",1," << p4);
        const StaticsWritten w = StaticsVariant(13, {p1, p2, 1, p4, 1, 1, 1}, 3);
        std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> bars;
        for (int j = 0; j < 6; ++j) {
          int cr = Relabelled(kBars[p1 - 1][j][0], p2), gr = Relabelled(kBars[p1 - 1][j][1], p2);
          if (p2 >= 6) std::swap(cr, gr);
          bars.push_back({Pt(cr), Pt(gr + 4)});
        }
        int numbers = 0;
        for (const Drawn& d : OfKind(ReadPicture(w.main), Drawn::kLabel)) {
          if (d.name.size() != 1 || d.name[0] < '1' || d.name[0] > '6') continue;
          ++numbers;
          const eqcheck::Vec2 centre{d.x + 2, d.y + 2.7};  // of a scriptsize digit
          const int own = d.name[0] - '1';
          // A leader from its own bar to the number ties it to that bar.
          const auto tied = [&](const Stroke& s) {
            const auto onOwn = [&](eqcheck::Vec2 q) {
              return DistanceToSegment(q, bars[own].first, bars[own].second) < 1;
            };
            return (onOwn(s.from) && Length(s.to, centre) < 6) || (onOwn(s.to) && Length(s.from, centre) < 6);
          };
          const std::vector<Stroke> strokes = ReadStrokes(w.main);
          if (std::any_of(strokes.begin(), strokes.end(), tied)) continue;
          for (int j = 0; j < 6; ++j) {
            if (j == own) continue;
            if (DistanceToSegment(centre, bars[j].first, bars[j].second) <=
                DistanceToSegment(centre, bars[own].first, bars[own].second)) {
              ++misread;
              ADD_FAILURE() << "number " << d.name << " stands nearer to bar " << j + 1;
            }
          }
        }
        EXPECT_EQ(numbers, 6);
      }
  EXPECT_EQ(misread, 0);
}

// Level 1: the printed integers balance the plate under the printed loads,
// and no result is marked as not integer.
TEST_F(PlateSixBarsTest, LevelOneIntegersBalanceThePlate) {
  StaticsHead(13, 1);
  const int ab[6] = {3, 4, 8, 15, 12, 5}, cc[6] = {4, 3, 15, 8, 5, 12};
  const int layoutOf[11] = {0, 1, 3, 3, 1, 6, 6, 7, 3, 6, 7};
  for (int p1 = 1; p1 <= 10; ++p1)
    for (int p2 = 1; p2 <= 10; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p67 = 0; p67 < 4; ++p67) {
          const int p4 = (p1 + p2 + p3) % 8 + 1, p6 = p67 % 2 + 1, p7 = p67 / 2 + 1;
          SCOPED_TRACE(testing::Message() << p1 << ',' << p2 << ',' << p3 << ',' << p4 << ',' << p6 << p7);
          const StaticsWritten w = StaticsVariant(13, {p1, p2, p3, p4, 1, p6, p7}, 1);
          ExpectDrawnAsModelled(w, layoutOf[p1], p2, p4);
          EXPECT_EQ(w.ans.find("*******"), std::string::npos);
          const std::vector<double> s = CellNumbers(w.ans);
          ASSERT_EQ(s.size(), 6u);
          double f = 0, g = 0;
          const std::size_t at = w.main.find("\\\\ $F=");
          ASSERT_NE(at, std::string::npos);
          ASSERT_EQ(std::sscanf(w.main.c_str() + at, "\\\\ $F=%lf$~кН, $G=%lf", &f, &g), 2);
          EXPECT_LT(Imbalance(layoutOf[p1], p2, p4, ab[p3 - 1], ab[p3 - 1], cc[p3 - 1], f, g, s), 1e-9);
        }
}

// How far apart the strokes that cross a dimension line stand along it:
// the span the dimension marks between its extension lines.
double CrossedSpan(const std::vector<Stroke>& strokes, const Stroke& line) {
  const double len = Length(line.from, line.to);
  const double ux = (line.to.x - line.from.x) / len, uy = (line.to.y - line.from.y) / len;
  double lo = 1e9, hi = -1e9;
  for (const Stroke& s : strokes) {
    const double ea = (s.from.x - line.from.x) * uy - (s.from.y - line.from.y) * ux;
    const double eb = (s.to.x - line.from.x) * uy - (s.to.y - line.from.y) * ux;
    if (ea * eb >= 0) continue;
    const double w = ea / (ea - eb);
    const double at = (s.from.x + w * (s.to.x - s.from.x) - line.from.x) * ux +
                      (s.from.y + w * (s.to.y - s.from.y) - line.from.y) * uy;
    if (at < 0 || at > len) continue;
    lo = std::min(lo, at);
    hi = std::max(hi, at);
  }
  return hi - lo;
}

// The dimensions b (the highest level line), c (the rightmost upright one)
// and a (the rightmost receding one, at 45 degrees, which a cabinet view
// draws at half length) span what the printed sizes say, within the 12 %
// a reader's eye allows, at every size and force of every level.
TEST_F(PlateSixBarsTest, ThePlateIsDrawnToItsPrintedSizes) {
  for (int level : {1, 3}) {
    StaticsHead(13, level);
    for (int p3 = 1; p3 <= 6; ++p3)
      for (int p4 = 1; p4 <= 8; ++p4) {
        SCOPED_TRACE(testing::Message() << "L" << level << " p3 " << p3 << " p4 " << p4);
        const StaticsWritten w = StaticsVariant(13, {1, 1, p3, p4, 1, 1, 1}, level);
        const std::vector<Stroke> strokes = ReadStrokes(w.main);
        const Stroke* bLine = nullptr;
        const Stroke* cLine = nullptr;
        const Stroke* aLine = nullptr;
        for (const Stroke& s : strokes) {
          const double dx = std::fabs(s.to.x - s.from.x), dy = std::fabs(s.to.y - s.from.y);
          if (dy < 1e-6 && dx > 10 && (!bLine || s.from.y > bLine->from.y)) bLine = &s;
          if (dx < 1e-6 && dy > 10 && (!cLine || s.from.x > cLine->from.x)) cLine = &s;
          // The receding a's line, the rightmost at 45 degrees that extension
          // lines cross (a bar or an edge may recede as well); its ends are
          // written to 0.01, so its legs may differ by two roundings.
          if (dx > 5 && std::fabs(dx - dy) < 0.021 && CrossedSpan(strokes, s) > 0 &&
              (!aLine || s.from.x > aLine->from.x)) {
            aLine = &s;
          }
        }
        ASSERT_TRUE(bLine && cLine && aLine);
        double b = NumberAfter(w.main, "$b=");
        if (std::isnan(b)) b = NumberAfter(w.main, "$a=b=");
        double a = NumberAfter(w.main, "$a=");
        if (std::isnan(a)) a = b;  // "a=b=" at level 1
        const double c = NumberAfter(w.main, "$c=");
        ASSERT_FALSE(std::isnan(b) || std::isnan(c));
        const double across = CrossedSpan(strokes, *bLine);
        EXPECT_NEAR(CrossedSpan(strokes, *cLine) / across, c / b, 0.12 * c / b);
        EXPECT_NEAR(2 * CrossedSpan(strokes, *aLine) / across, a / b, 0.12 * a / b);
      }
  }
}

// A bar drawn across another foot's support (the front-left foot's bar over
// the back-left support's triangle and hatching, level 9), or past a hinge
// it does not end at (level 1, layout 7 mirrored, a = b = 15, c = 8: bar 6
// from the back corner ran 1.7pt from the front corner's ring), reads as
// pinned there. Read from the page (the bars drawn 0.6pt wide, the
// supports' boxes, the corners' rings), every such drawing of either level
// is one a new set draws again.
TEST_F(PlateSixBarsTest, BarAcrossAnotherSupportOrHingeIsDrawnAgain) {
  constexpr double kHingeClear = 4;  // a ring's radius and a clear gap
  int across = 0, past = 0;
  for (int level : {1, 9}) {
    StaticsHead(13, level);
    for (int p1 = 1; p1 <= 10; ++p1)
      for (int p2 = 1; p2 <= 10; ++p2)
        for (int p3 = 1; p3 <= 6; ++p3) {
          DrawRejected = false;
          const std::string t = StaticsVariant(13, {p1, p2, p3, 7, 1, 1, 7}, level).main;
          const std::size_t from = t.find("\\special{em:linewidth0.6pt}");
          ASSERT_NE(from, std::string::npos);
          const std::vector<Stroke> bars =
              ReadStrokes(t.substr(from, t.find("\\spe%", from) - from));
          bool crosses = false;
          std::vector<eqcheck::Vec2> hinges;
          for (const Drawn& h : ReadPicture(t)) {
            if (h.kind == Drawn::kCircle || (h.kind == Drawn::kBox && h.name == "hing")) {
              hinges.push_back({h.x, h.y});
            }
            if (h.kind != Drawn::kBox || h.name != "hing") continue;
            const PlaceBox ink{h.x - 8, h.y - 11.5, h.x + 8, h.y + 1.5};
            for (const Stroke& b : bars) {
              // A bar ends at its own foot's ring; a dash of the part behind
              // the plate is written from its own origin.
              if ((b.from.x == 0 && b.from.y == 0) || Length(b.from, {h.x, h.y}) < 2.5 ||
                  Length(b.to, {h.x, h.y}) < 2.5)
                continue;
              const auto [t0, t1] = SegmentPartInBox(b.from.x, b.from.y, b.to.x, b.to.y, ink);
              crosses |= t0 < t1;
            }
          }
          // Each bar whole, from its corner's ring to its foot's (drawn so,
          // as the tests above read), against every ring it does not end at.
          bool near = false;
          const int layout = level == 1 ? std::array{1, 3, 3, 1, 6, 6, 7, 3, 6, 7}[p1 - 1] : p1;
          for (int j = 0; j < 6; ++j) {
            int cr = Relabelled(kBars[layout - 1][j][0], p2), gr = Relabelled(kBars[layout - 1][j][1], p2);
            if (p2 >= 6) std::swap(cr, gr);
            const eqcheck::Vec2 a = Pt(cr), b = Pt(gr + 4);
            for (const eqcheck::Vec2& h : hinges) {
              if (Length(h, a) > 2.5 && Length(h, b) > 2.5 && DistanceToSegment(h, a, b) < kHingeClear) {
                near = true;
              }
            }
          }
          across += crosses;
          past += near && !crosses;
          if (crosses || near) {
            EXPECT_TRUE(DrawRejected) << "L" << level << " P " << p1 << " " << p2 << " " << p3
                                      << (crosses ? ": across a support" : ": past a hinge");
          }
        }
  }
  EXPECT_GT(across, 0);
  EXPECT_GT(past, 0);
}

}  // namespace

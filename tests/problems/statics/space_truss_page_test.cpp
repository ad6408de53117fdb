// The space truss and the centre of its six bars (level above 1), read as
// written: the box's dimension lines and the printed a, b, c, d place every
// drawn corner in space, the bars, hinges, joints, load arrows and bar
// numbers are read off the picture, and the forces, length and centre are
// re-derived from that drawing alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::Vec2;
using eqcheck::Vec3;

class SpaceTrussPageTest : public StaticsTest {};

// The box as the picture draws it: picture = p5 + y·sy·(1, 0) + z·sz·(0, 1)
// + (a − x)·k·(1, 1), with p5 the front lower left corner (a, 0, 0).
struct DrawnBox {
  double a = 0, b = 0, c = 0, d = 0;
  Vec2 p5;
  double sy = 0, sz = 0, k = 0;
  Vec2 Project(Vec3 s) const {
    return {p5.x + s.y * sy + (a - s.x) * k, p5.y + s.z * sz + (a - s.x) * k};
  }
  // The box's corner, or a corner d left of it, drawn at p; false if none or
  // two are.
  bool Corner(Vec2 p, Vec3& out) const {
    int found = 0;
    for (double x : {0.0, a})
      for (double y : {-d, 0.0, b})
        for (double z : {0.0, c}) {
          if (Length(Project({x, y, z}), p) < 0.06) out = {x, y, z}, ++found;
        }
    return found == 1;
  }
};

const Drawn* Label(const std::vector<Drawn>& items, const std::string& name) {
  for (const Drawn& d : items) {
    if (d.kind == Drawn::kLabel && d.name == name) return &d;
  }
  return nullptr;
}

bool Vertical(const Stroke& s) { return s.from.x == s.to.x; }
bool Horizontal(const Stroke& s) { return s.from.y == s.to.y; }

// The box from its dimension lines: the ticks of b and d under the front
// edge, the ticks of c right of the back edge, the oblique line of a.
std::string ReadBox(const std::string& text, const std::vector<Drawn>& items,
                    const std::vector<Stroke>& strokes, DrawnBox& box) {
  box.a = NumberAfter(text, "$a="), box.b = NumberAfter(text, "$b="),
  box.c = NumberAfter(text, "$c="), box.d = NumberAfter(text, "$d=");
  const Drawn *la = Label(items, "$a$"), *lb = Label(items, "$b$"), *lc = Label(items, "$c$"),
              *ld = Label(items, "$d$");
  if (!la || !lb || !lc || !ld) return "a dimension letter is missing";
  // The line b and d stand on, and the ticks across it.
  double line_y = NAN;
  for (const Stroke& s : strokes) {
    if (Horizontal(s) && s.from.y < lb->y && s.from.y > lb->y - 4) line_y = s.from.y;
  }
  std::vector<double> ticks;
  for (const Stroke& s : strokes) {
    if (Vertical(s) && std::fmin(s.from.y, s.to.y) < line_y && std::fmax(s.from.y, s.to.y) > line_y)
      ticks.push_back(s.from.x);
  }
  std::sort(ticks.begin(), ticks.end());
  if (ticks.size() != 3 || ld->x < ticks[0] || ld->x > ticks[1] || lb->x < ticks[1] ||
      lb->x > ticks[2]) {
    return "the ticks of b and d";
  }
  box.sy = (ticks[2] - ticks[1]) / box.b;
  if (std::fabs((ticks[1] - ticks[0]) / box.d - box.sy) > 0.02)
    return "d and b drawn to two scales";
  // c: the vertical line beside its letter and the two ticks it crosses.
  std::vector<double> cticks;
  for (const Stroke& v : strokes) {
    if (!Vertical(v) || std::fabs(v.from.x - (lc->x - 1)) > 0.05) continue;
    for (const Stroke& s : strokes) {
      if (Horizontal(s) && std::fmin(s.from.x, s.to.x) < v.from.x &&
          std::fmax(s.from.x, s.to.x) > v.from.x)
        cticks.push_back(s.from.y);
    }
  }
  if (cticks.size() != 2) return "the ticks of c";
  box.sz = std::fabs(cticks[1] - cticks[0]) / box.c;
  // a: the oblique line nearest its letter, from the front lower corner's level.
  const Stroke* oblique = nullptr;
  for (const Stroke& s : strokes) {
    if (!Vertical(s) && !Horizontal(s) && std::fabs(s.to.x - s.from.x) > 10 &&
        DistanceToSegment({la->x, la->y}, s.from, s.to) < 6)
      oblique = &s;
  }
  if (!oblique) return "the line of a";
  box.k = std::fabs(oblique->to.y - oblique->from.y) / box.a;
  box.p5 = {ticks[1], std::fmin(oblique->from.y, oblique->to.y)};
  return "";
}

struct DrawnBar {
  Vec3 from, to;
  Vec2 pic_from, pic_to;
  std::string number;
};

struct DrawnTruss {
  std::vector<DrawnBar> bars;
  std::vector<Vec3> joints, supports;
  struct Load {
    Vec3 at, f;
  };
  std::vector<Load> loads;
};

// The bars of the block drawn at width, each end at a corner (the truss's
// bars stop 1.5 short of their hinges).
std::string ReadBars(const std::string& text, const std::string& width, const DrawnBox& box,
                     std::vector<DrawnBar>& bars) {
  const std::size_t from = text.find("linewidth" + width + "}"), to = text.find("\\spe", from);
  if (from == std::string::npos) return "no bars";
  for (const Stroke& s : ReadStrokes(text.substr(from, to - from))) {
    DrawnBar bar{{}, {}, s.from, s.to, ""};
    const double len = Length(s.from, s.to);
    const Vec2 u{(s.to.x - s.from.x) / len, (s.to.y - s.from.y) / len};
    Vec3* ends[2] = {&bar.from, &bar.to};
    const Vec2 pic[2] = {s.from, s.to};
    for (int e = 0; e < 2; ++e) {
      const double out = e == 0 ? -1.5 : 1.5;
      const Vec2 past{pic[e].x + out * u.x, pic[e].y + out * u.y};
      if (!box.Corner(pic[e], *ends[e]) && !box.Corner(past, *ends[e])) {
        return "a bar ends at no corner";
      }
    }
    bars.push_back(bar);
  }
  return "";
}

// The space direction of an arrow drawn (dx, dy): the oblique one runs along
// x (towards the viewer when it points down-left).
Vec3 SpaceDirection(int dx, int dy) {
  if (dx != 0 && dy != 0) return {dx < 0 ? 1.0 : -1.0, 0, 0};
  return {0, double(dx), double(dy)};
}

std::string ReadTruss(const std::string& text, const std::string& bar_width, DrawnTruss& t) {
  const std::vector<Drawn> items = ReadPicture(text);
  const std::vector<Stroke> strokes = ReadStrokes(text);
  DrawnBox box;
  std::string problem = ReadBox(text, items, strokes, box);
  if (!problem.empty()) return problem;
  problem = ReadBars(text, bar_width, box, t.bars);
  if (!problem.empty()) return problem;
  for (const Drawn& d : items) {
    Vec3 at;
    if (d.kind == Drawn::kCircle || (d.kind == Drawn::kBox && d.name == "hing")) {
      if (!box.Corner({d.x, d.y}, at)) return "a hinge at no corner";
      (d.kind == Drawn::kCircle ? t.joints : t.supports).push_back(at);
    }
  }
  const double g = NumberAfter(text, "$G="), f = NumberAfter(text, "$F=");
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kVector || (d.len != 18 && d.len != 21)) continue;
    // The joint the arrow's line touches.
    const Vec2 tail{d.x, d.y};
    const Vec2 tip = d.dx == 0
                         ? Vec2{d.x, d.y + d.dy * d.len}
                         : Vec2{d.x + d.dx * d.len, d.y + double(d.dy) / std::abs(d.dx) * d.len};
    const Vec3* at = nullptr;
    double best = 4;
    for (const Vec3& j : t.joints) {
      const double dist = DistanceToSegment(box.Project(j), tail, tip);
      if (dist < best) best = dist, at = &j;
    }
    if (!at) return "a load arrow at no joint";
    const Vec3 dir = SpaceDirection(d.dx, d.dy);
    const double size = d.dx == 0 ? g : f;
    t.loads.push_back({*at, {dir.x * size, dir.y * size, dir.z * size}});
  }
  // The bars' numbers: each beside the middle of its bar, the assignment
  // that keeps the digits nearest to the middles overall.
  std::vector<const Drawn*> digits;
  for (const Drawn& d : items) {
    if (d.kind == Drawn::kLabel && d.name.size() == 1 && std::isdigit(d.name[0]))
      digits.push_back(&d);
  }
  if (digits.empty()) return "";  // the figure of uniform rods numbers none
  if (digits.size() != t.bars.size()) return "not one number a bar";
  std::vector<int> order(digits.size()), best_order;
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  double best = 1e18;
  do {
    double sum = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const Drawn& d = *digits[static_cast<std::size_t>(order[i])];
      const DrawnBar& b = t.bars[i];
      sum += Length({d.x + 2, d.y + 2.8},
                    {(b.pic_from.x + b.pic_to.x) / 2, (b.pic_from.y + b.pic_to.y) / 2});
    }
    if (sum < best) best = sum, best_order = order;
  } while (std::next_permutation(order.begin(), order.end()));
  for (std::size_t i = 0; i < order.size(); ++i) {
    t.bars[i].number = digits[static_cast<std::size_t>(best_order[i])]->name;
  }
  return "";
}

// Calls f for every parameter tuple of the two problems (P3 is unused),
// with its count so far.
template <class F>
int ForEveryTuple(F&& f) {
  int n = 0;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p5 = 1; p5 <= 6; ++p5)
          for (int p6 = 1; p6 <= 2; ++p6)
            for (int p7 = 1; p7 <= 6; ++p7) f(StaticsParams{p1, p2, 1, p4, p5, p6, p7}, n++);
  return n;
}

TEST_F(SpaceTrussPageTest, EveryLayoutsForcesFollowFromTheDrawnTruss) {
  const int tuples = ForEveryTuple([](const StaticsParams& p, int) {
    SCOPED_TRACE(::testing::Message() << p[0] << p[1] << p[3] << p[4] << p[5] << p[6]);
    ResetState();
    StaticsHead(11);
    const StaticsWritten w = StaticsVariant(11, p);
    DrawnTruss t;
    ASSERT_EQ(ReadTruss(w.main, "0.9pt", t), "");
    ASSERT_EQ(t.joints.size(), 2u);
    ASSERT_EQ(t.loads.size(), 2u);
    eqcheck::SpaceModel m;
    std::vector<eqcheck::BodyId> joint;
    for (const Vec3& j : t.joints) joint.push_back(m.AddJoint("J", j));
    auto body = [&](Vec3 q) {
      for (std::size_t i = 0; i < t.joints.size(); ++i) {
        const Vec3 j = t.joints[i];
        if (j.x == q.x && j.y == q.y && j.z == q.z) return joint[i];
      }
      return eqcheck::kGround;
    };
    for (const DrawnBar& b : t.bars) {
      ASSERT_FALSE(b.number.empty());
      m.Rod(body(b.from), b.from, body(b.to), b.to, b.number);
    }
    for (const auto& l : t.loads) m.Force(body(l.at), l.at, l.f);
    ASSERT_TRUE(
        CellsMatch(m.Solve(), CellNumbers(w.ans), {"1", "2", "3", "4", "5", "6"}, 0.0005 + 1e-9));
  });
  EXPECT_EQ(tuples, 2 * 2 * 3 * 6 * 2 * 6);
}

// The six rods of the centroid problem, at every level it serves them.
TEST_F(SpaceTrussPageTest, EveryLayoutsCentreIsThatOfTheDrawnRods) {
  ForEveryTuple([](const StaticsParams& p, int n) {
    const int level = 2 + n % 9;
    SCOPED_TRACE(::testing::Message()
                 << p[0] << p[1] << p[3] << p[4] << p[5] << p[6] << " level " << level);
    ResetState();
    StaticsHead(21, level);
    const StaticsWritten w = StaticsVariant(21, p, level);
    DrawnTruss t;
    ASSERT_EQ(ReadTruss(w.main, "1.2pt", t), "");
    ASSERT_EQ(t.bars.size(), 6u);
    double length = 0;
    Vec3 moment;
    for (const DrawnBar& b : t.bars) {
      const double len = std::sqrt((b.to.x - b.from.x) * (b.to.x - b.from.x) +
                                   (b.to.y - b.from.y) * (b.to.y - b.from.y) +
                                   (b.to.z - b.from.z) * (b.to.z - b.from.z));
      length += len;
      moment.x += len * (b.from.x + b.to.x) / 2;
      moment.y += len * (b.from.y + b.to.y) / 2;
      moment.z += len * (b.from.z + b.to.z) / 2;
    }
    const std::vector<double> key = CellNumbers(w.ans);
    ASSERT_EQ(key.size(), 4u);
    const double drawn[4] = {length, moment.x / length, moment.y / length, moment.z / length};
    for (int i = 0; i < 4; ++i) {
      ASSERT_NEAR(key[static_cast<std::size_t>(i)], drawn[i], 0.0005 + 1e-9) << i;
    }
  });
}

}  // namespace

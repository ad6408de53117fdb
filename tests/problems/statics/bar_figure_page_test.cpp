// The four-rod figure (level 1) read as written: the axes' arrows and
// letters give each drawn rod its axis and sense, the rods' digits (through
// their leader lines) and the printed lengths lay the figure out from the
// origin, and its centre and length are re-derived from that alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::Vec2;
using eqcheck::Vec3;

class BarFigurePageTest : public StaticsTest {};

struct DrawnRod {
  Stroke stroke;
  int number = 0;
  bool placed[2] = {false, false};
  Vec3 end[2];
};

Vec2 Unit(Vec2 v) {
  const double len = std::hypot(v.x, v.y);
  return {v.x / len, v.y / len};
}

// The rods of the picture with their numbers, and the figure laid out: "" or
// what could not be read.
std::string LayOut(const std::string& text, std::vector<DrawnRod>& rods) {
  const std::vector<Drawn> items = ReadPicture(text);
  // The axes: arrows from the origin, each named by the letter at its tip.
  struct Axis {
    Vec2 dir;
    Vec3 space;
  };
  std::vector<Axis> axes;
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kVector || d.x != 0 || d.y != 0) continue;
    const Vec2 dir = Unit({double(d.dx), double(d.dy)});
    const Vec2 tip = d.dx == 0 ? Vec2{0, d.dy * d.len}
                               : Vec2{d.dx * d.len, double(d.dy) / std::abs(d.dx) * d.len};
    const Drawn* letter = nullptr;
    double best = 1e9;
    for (const Drawn& l : items) {
      if (l.kind != Drawn::kLabel || (l.name != "$x$" && l.name != "$y$" && l.name != "$z$"))
        continue;
      if (Length({l.x, l.y}, tip) < best) best = Length({l.x, l.y}, tip), letter = &l;
    }
    if (!letter) return "an axis without its letter";
    const char n = letter->name[1];
    axes.push_back({dir, {n == 'x' ? 1.0 : 0, n == 'y' ? 1.0 : 0, n == 'z' ? 1.0 : 0}});
  }
  if (axes.size() != 3) return "not three axes";

  const std::size_t from = text.find("\\Blue{\\mt"), to = text.find("}\\spe", from);
  for (const Stroke& s : ReadStrokes(text.substr(from, to - from))) {
    DrawnRod r;
    r.stroke = s;
    rods.push_back(r);
  }
  // Digits, each pointing at its rod from where it stands or from the far
  // end of its leader line.
  const std::vector<Stroke> all = ReadStrokes(text);
  std::vector<std::pair<int, Vec2>> digits;
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kLabel || d.name.size() != 1 || !std::isdigit(d.name[0])) continue;
    Vec2 anchor{d.x + 2, d.y + 2.8};
    for (const Stroke& s : all) {
      if (Length(s.to, {d.x, d.y}) < 1) anchor = s.from;
    }
    digits.push_back({d.name[0] - '0', anchor});
  }
  if (digits.size() != rods.size()) return "not one digit a rod";
  std::vector<std::size_t> order(digits.size()), best_order;
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  double best = 1e18;
  do {
    double sum = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
      sum += DistanceToSegment(digits[order[i]].second, rods[i].stroke.from, rods[i].stroke.to);
    }
    if (sum < best) best = sum, best_order = order;
  } while (std::next_permutation(order.begin(), order.end()));
  for (std::size_t i = 0; i < rods.size(); ++i) rods[i].number = digits[best_order[i]].first;

  // From the origin out: a rod with one end placed runs its printed length
  // along the axis its stroke follows; one along no axis joins placed ends.
  const Vec2 origin{0, 0};
  for (int pass = 0; pass < 8; ++pass) {
    for (DrawnRod& r : rods) {
      const Vec2 pic[2] = {r.stroke.from, r.stroke.to};
      for (int e = 0; e < 2; ++e) {
        if (r.placed[e]) continue;
        if (Length(pic[e], origin) < 0.05) r.placed[e] = true, r.end[e] = {};
        for (const DrawnRod& o : rods) {
          for (int f = 0; f < 2; ++f) {
            const Vec2 opic = f == 0 ? o.stroke.from : o.stroke.to;
            if (&o != &r && o.placed[f] && Length(opic, pic[e]) < 0.05)
              r.placed[e] = true, r.end[e] = o.end[f];
          }
        }
      }
      if (r.placed[0] == r.placed[1]) continue;
      const int known = r.placed[0] ? 0 : 1;
      const Vec2 dir = Unit({pic[1 - known].x - pic[known].x, pic[1 - known].y - pic[known].y});
      const double len = NumberAfter(text, "$l_" + std::to_string(r.number) + "=");
      for (const Axis& a : axes) {
        const double along = dir.x * a.dir.x + dir.y * a.dir.y;
        if (std::fabs(std::fabs(along) - 1) > 1e-3) continue;
        const double sense = along > 0 ? 1 : -1;
        r.end[1 - known] = {r.end[known].x + sense * len * a.space.x,
                            r.end[known].y + sense * len * a.space.y,
                            r.end[known].z + sense * len * a.space.z};
        r.placed[1 - known] = true;
      }
    }
  }
  for (const DrawnRod& r : rods) {
    if (!r.placed[0] || !r.placed[1]) return "rod " + std::to_string(r.number) + " is not placed";
  }
  return "";
}

TEST_F(BarFigurePageTest, EveryShapesCentreIsThatOfTheDrawnRods) {
  StaticsHead(21, 1);
  for (int shape = 1; shape <= 7; ++shape) {
    for (int row = 1; row <= 6; ++row) {
      SCOPED_TRACE(::testing::Message() << "shape " << shape << " row " << row);
      const StaticsWritten w = StaticsVariant(21, {1, 1, shape, 1, row, 1, 1});
      std::vector<DrawnRod> rods;
      ASSERT_EQ(LayOut(w.main, rods), "");
      double length = 0;
      Vec3 moment;
      for (const DrawnRod& r : rods) {
        const Vec3 a = r.end[0], b = r.end[1];
        const double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                                     (b.z - a.z) * (b.z - a.z));
        // A rod between placed ends has the printed length too.
        EXPECT_NEAR(len, NumberAfter(w.main, "$l_" + std::to_string(r.number) + "="), 1e-9)
            << r.number;
        length += len;
        moment.x += len * (a.x + b.x) / 2, moment.y += len * (a.y + b.y) / 2,
            moment.z += len * (a.z + b.z) / 2;
      }
      const std::vector<double> key = CellNumbers(w.ans);
      ASSERT_EQ(key.size(), 4u);
      const double drawn[4] = {moment.x / length, moment.y / length, moment.z / length, length};
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(key[static_cast<std::size_t>(i)], drawn[i], 1e-9) << i;
    }
  }
}

}  // namespace

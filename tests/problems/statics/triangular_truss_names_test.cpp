// Problem 6 of the "Статика" tab: the names on the figure as written, in
// every geometry and at every angle of the movable support's link. Each
// member's name stands on its own member's side of every other member: from
// the name (or its leader's start) to its member, away from the member's
// ends, and along its leader, no other member is crossed (a diagonal's name
// under the lower chord, or a chord's name in the web beyond a diagonal,
// reads as another member's); a leader starts on its member. The support's
// letter B stands by the support it names, not 12 units off beside the node
// under the chord, 5 mm from it, and apart from P's letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/trussstate.h"
#include "shell/state.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::Vec2;

class TriangularTrussNamesTest : public StaticsTest {};

bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Calls f with the written variant of every geometry (P1 to P4), the
// support's link at 30, 45 and 60 degrees (P5 = 1, 4, 8).
template <typename F>
void ForEachGeometry(F f) {
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 : {1, 4, 8}) {
            SCOPED_TRACE(testing::Message()
                         << "P = " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            f(StaticsVariant(6, {p1, p2, p3, p4, p5, 10, 1}));
          }
}

double BoxToSegment(const PlaceBox& box, Vec2 a, Vec2 b) {
  double best = 1e9;
  for (int k = 0; k <= 100; ++k) {
    const Vec2 p{a.x + (b.x - a.x) * k / 100, a.y + (b.y - a.y) * k / 100};
    best = std::min(best, std::hypot(std::max({box.x0 - p.x, 0.0, p.x - box.x1}),
                                     std::max({box.y0 - p.y, 0.0, p.y - box.y1})));
  }
  return best;
}

// Each member's name on its own member's side; adds the names judged to
// judged.
void EachNameStandsOnItsMembersSide(const StaticsWritten& v, int& judged) {
  SCOPED_TRACE("EachNameStandsOnItsMembersSide");
  static const std::regex name(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize \$([UOD])_(\d)\$\}(?:\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})?)");
  const auto lower = [](int i) { return Vec2{DimScale * TrussNodeX[i], 10}; };
  const auto upper = [](int i) {
    return Vec2{DimScale * (TrussNodeX[i] + TrussNodeX[i + 1]) / 2, DimScale * TrussNodeY[i] + 10};
  };
  std::map<std::string, std::pair<Vec2, Vec2>> member;
  for (int i = 1; i <= 3; ++i) member["U" + std::to_string(i)] = {lower(i), lower(i + 1)};
  member["O1"] = {lower(1), upper(1)};
  member["O4"] = {upper(3), lower(4)};
  member["O2"] = {upper(1), upper(2)};
  member["O3"] = {upper(2), upper(3)};
  member["D1"] = {upper(1), lower(2)};
  member["D2"] = {lower(2), upper(2)};
  member["D3"] = {upper(2), lower(3)};
  member["D4"] = {lower(3), upper(3)};
  const std::size_t names = v.main.find("\\Green{\\put");
  ASSERT_NE(names, std::string::npos);
  const std::string group = v.main.substr(names, v.main.find("}%", names) - names);
  for (std::sregex_iterator m(group.begin(), group.end(), name), e; m != e; ++m) {
    ++judged;
    const std::string n = (*m)[3].str() + (*m)[4].str();
    const PlaceBox box =
        ShapeOfPutText("{\\scriptsize $" + (*m)[3].str() + "_" + (*m)[4].str() + "$}")
            .Moved(std::stod((*m)[1]), std::stod((*m)[2]))
            .Bounds();
    const Vec2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    Vec2 from = centre;
    if ((*m)[5].matched) {
      // The leader: from its start by the member to its end at the name.
      from = {std::stod((*m)[5]), std::stod((*m)[6])};
      const Vec2 end{std::stod((*m)[7]), std::stod((*m)[8])};
      // It starts on its member's ink (a bar 0.6 wide): one 1.5 off read
      // as stopping short of it.
      const auto [a, b] = member[n];
      const double t = std::clamp(((from.x - a.x) * (b.x - a.x) + (from.y - a.y) * (b.y - a.y)) /
                                      ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)),
                                  0.0, 1.0);
      EXPECT_LE(std::hypot(from.x - a.x - t * (b.x - a.x), from.y - a.y - t * (b.y - a.y)), 0.31)
          << n << "'s leader short of its member";
      for (const auto& [other, ends] : member) {
        if (other == n) continue;
        EXPECT_FALSE(Cross(from, end, ends.first, ends.second) ||
                     Cross(end, centre, ends.first, ends.second))
            << n << "'s leader across " << other;
      }
    }
    // The member's point nearest the name, kept a tenth of its
    // length off either end (its joints belong to other members too).
    const auto [a, b] = member[n];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((from.x - a.x) * dx + (from.y - a.y) * dy) / (dx * dx + dy * dy), 0.1, 0.9);
    const Vec2 to{a.x + t * dx, a.y + t * dy};
    for (const auto& [other, ends] : member) {
      if (other == n) continue;
      EXPECT_FALSE(Cross(from, to, ends.first, ends.second))
          << n << " at " << box.x0 << "," << box.y0 << " beyond " << other;
    }
  }
}

// The support's letter B by its support and off P's letter.
void BStandsByItsSupport(const StaticsWritten& v) {
  SCOPED_TRACE("BStandsByItsSupport");
  // The link: from a ring on the chord to the one ring under it.
  std::vector<Vec2> chord, under;
  for (const Drawn& d : OfKind(ReadPicture(v.main), Drawn::kCircle)) {
    if (std::fabs(d.y - 10) < 0.01) chord.push_back({d.x, d.y});
    if (d.y < 9) under.push_back({d.x, d.y});
  }
  ASSERT_EQ(under.size(), 1u);
  const Vec2 base = under[0];
  Vec2 node{1e9, 1e9};
  for (const Vec2& c : chord) {
    if (Length(c, base) < Length(node, base)) node = c;
  }
  // The base's hatching: "\strichd{n}", n strokes 2 apart rightwards
  // from its point (the one by the base's ring).
  static const std::regex hatch(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\strichd\{(\d+)\}\})");
  Vec2 from{1e9, 1e9}, to{1e9, 1e9};
  for (std::sregex_iterator m(v.main.begin(), v.main.end(), hatch), e; m != e; ++m) {
    const Vec2 at{std::stod((*m)[1]), std::stod((*m)[2])};
    if (Length(at, base) < Length(from, base))
      from = at, to = {at.x + 2 * std::stod((*m)[3]), at.y};
  }
  ASSERT_LT(Length(from, base), 5) << "no hatching by the base";
  const auto b = PutTextBoxes(v.main, R"(\\scriptsize \\Brown\{\$B\$\})");
  ASSERT_EQ(b.size(), 1u);
  const double d =
      std::min(BoxToSegment(b[0].second, node, base), BoxToSegment(b[0].second, from, to));
  // By it (within 2 mm), and clear of it by more than a hairline.
  EXPECT_LT(d, 6) << "B " << d << " units from its support";
  EXPECT_GT(d, 1.5) << "B " << d << " units from its support";
  // Nor a word space off P's letter, where it reads as its index (P⃗B).
  for (const auto& [p, box] : PutTextBoxes(v.main, R"(\\small \\Blue\{\$\\vec P\$\})")) {
    EXPECT_FALSE(ReadsOnFrom(box, b[0].second));
  }
}

// Both checks read the same 3,240 written variants: one pass writes them
// once (the writing is nearly all of the time).
TEST_F(TriangularTrussNamesTest, EachNameOnItsMembersSideAndBByItsSupport) {
  StaticsHead(6);
  int judged = 0;
  ForEachGeometry([&](const StaticsWritten& v) {
    EachNameStandsOnItsMembersSide(v, judged);
    BStandsByItsSupport(v);
  });
  EXPECT_EQ(judged, 5 * 6 * 6 * 6 * 3 * 11);
}

}  // namespace

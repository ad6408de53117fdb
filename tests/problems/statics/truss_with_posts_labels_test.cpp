// Problem 5 of the "Статика" tab: the numbers 1 to 5 of the asked panel's
// members as written, over every geometry: each stands nearer the member
// the key gives it (1 the upper chord, 2 the diagonal, 3 the lower chord, 4
// and 5 the verticals at the panel's right and the next one) than any other
// member, or names it by a leader that reaches it. The angle's letter β
// stands by its arc apart from Q's letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/picture_ink.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::Vec2;

class TrussWithPostsLabelsTest : public StaticsTest {};

struct Segment {
  Vec2 a, b;
};

double BoxDistance(const PlaceBox& box, const Segment& m) {
  // The segment's nearest approach to the box, sampled finely.
  double best = 1e9;
  for (int k = 0; k <= 200; ++k) {
    const Vec2 p{m.a.x + (m.b.x - m.a.x) * k / 200, m.a.y + (m.b.y - m.a.y) * k / 200};
    const double dx = std::max({box.x0 - p.x, 0.0, p.x - box.x1});
    const double dy = std::max({box.y0 - p.y, 0.0, p.y - box.y1});
    best = std::min(best, std::hypot(dx, dy));
  }
  return best;
}

// The members as drawn, between node centres: the upper nodes are the joint
// rings, each lower node under one at the foot of its vertical (drawn 1.5
// short of both rings). Members 0..3 lower chords, 4..7 upper chords, 8..11
// diagonals, 12..16 verticals, panel by panel; "" or what could not be read.
std::string ReadMembers(const std::string& text, std::vector<Segment>& members) {
  std::vector<Vec2> upper, lower;
  for (const Drawn& d : OfKind(ReadPicture(text), Drawn::kCircle)) upper.push_back({d.x, d.y});
  if (upper.size() != 5) return "not five upper nodes";
  std::sort(upper.begin(), upper.end(), [](Vec2 p, Vec2 q) { return p.x < q.x; });
  const std::vector<Stroke> strokes = ReadStrokes(text);
  for (const Vec2& u : upper) {
    double foot = 1e9;
    for (const Stroke& s : strokes) {
      if (std::fabs(s.from.x - u.x) < 0.01 && std::fabs(s.to.x - u.x) < 0.01) {
        foot = std::min({foot, s.from.y, s.to.y});
      }
    }
    if (foot > 1e8) return "a node without its vertical";
    lower.push_back({u.x, foot - 1.5});
  }
  members.clear();
  for (int i = 0; i < 4; ++i) members.push_back({lower[i], lower[i + 1]});
  for (int i = 0; i < 4; ++i) members.push_back({upper[i], upper[i + 1]});
  for (int i = 0; i < 4; ++i) {
    bool found = false;
    for (const Stroke& s : strokes) {
      const auto joins = [&](Vec2 p, Vec2 q) {
        return (Length(s.from, p) < 2.2 && Length(s.to, q) < 2.2) ||
               (Length(s.from, q) < 2.2 && Length(s.to, p) < 2.2);
      };
      if (joins(lower[i], upper[i + 1])) members.push_back({lower[i], upper[i + 1]}), found = true;
      if (joins(upper[i], lower[i + 1])) members.push_back({upper[i], lower[i + 1]}), found = true;
      if (found) break;
    }
    if (!found) return "a panel without its diagonal";
  }
  for (int i = 0; i < 5; ++i) members.push_back({lower[i], upper[i]});
  return "";
}

TEST_F(TrussWithPostsLabelsTest, EachNumberNamesItsOwnMember) {
  StaticsHead(5);
  int labels = 0;
  for (int p1 : {1, 2, 11, 12, 29, 30}) {
    for (int p2 = 1; p2 <= 18; ++p2) {
      for (int p3 = 1; p3 <= 30; ++p3) {
        const int p5 = 1 + (p2 + p3) % 9;
        SCOPED_TRACE(::testing::Message() << "P = " << p1 << " " << p2 << " " << p3 << " 1 " << p5);
        const StaticsWritten w = StaticsVariant(5, {p1, p2, p3, 1, p5, 1, 1});
        const std::size_t green = w.main.find("\\Green{");
        ASSERT_NE(green, std::string::npos);
        const std::size_t end = GroupEnd(w.main, green + 6);
        ASSERT_NE(end, std::string::npos);
        std::vector<Segment> members;
        ASSERT_EQ(ReadMembers(w.main.substr(0, green) + w.main.substr(end + 1), members), "");
        const int s = p5 == 1 || p5 == 9 ? 1 : 2;
        const int own[5] = {4 + s - 1, 8 + s - 1, s - 1, 12 + s, 13 + s};
        const std::string block = w.main.substr(green, end - green);
        const std::vector<Stroke> leaders = ReadStrokes(block);
        for (const auto& [content, box] : PutTextBoxes(block, R"(\\scriptsize [1-5])")) {
          const int k = content[content.size() - 2] - '0';
          SCOPED_TRACE(k);
          ++labels;
          const Segment& mine = members[static_cast<std::size_t>(own[k - 1])];
          // Named from the far end of a leader that reaches its box, else from the box.
          const Stroke* leader = nullptr;
          for (const Stroke& l : leaders) {
            for (const Vec2 end : {l.from, l.to}) {
              if (BoxDistance(box, {end, end}) < 1) leader = &l;
            }
          }
          PlaceBox from = box;
          if (leader) {
            const Vec2 far = BoxDistance(box, {leader->from, leader->from}) <
                                     BoxDistance(box, {leader->to, leader->to})
                                 ? leader->to
                                 : leader->from;
            from = {far.x, far.y, far.x, far.y};
            // It reaches the member's ink (a bar 0.6 wide): one 1.5 off
            // read as stopping short of it.
            EXPECT_LE(BoxDistance(from, mine), 0.31) << "a leader short of its member";
          }
          const double d = BoxDistance(from, mine);
          for (std::size_t m = 0; m < members.size(); ++m) {
            if (m == static_cast<std::size_t>(own[k - 1])) continue;
            EXPECT_GT(BoxDistance(from, members[m]), d + 0.5)
                << "member " << m << " is as near as its own (" << d << ") to " << box.x0 << ","
                << box.y0;
          }
        }
      }
    }
  }
  EXPECT_EQ(labels, 6 * 18 * 30 * 5);
}

// β by its arc at Q's node, not read on into Q's letter beside it ("βQ"),
// in every geometry that inclines Q, with the letters as the run settles
// them.
TEST_F(TrussWithPostsLabelsTest, TheAnglesLetterReadsApartFromQs) {
  StaticsHead(5);
  int judged = 0;
  std::vector<StaticsParams> params = {{21, 15, 7, 4, 7, 2, 3}, {3, 2, 21, 4, 2, 3, 2}};
  for (int p1 : {1, 2, 11, 12, 29, 30}) {
    for (int p2 = 1; p2 <= 18; ++p2) {
      for (int p3 = 1; p3 <= 30; ++p3) params.push_back({p1, p2, p3, 1, 1, 1, 1});
    }
  }
  for (const StaticsParams& p : params) {
    SCOPED_TRACE(::testing::Message() << "P = " << p[0] << " " << p[1] << " " << p[2]);
    const StaticsWritten w = StaticsVariantAsRun(5, p);
    const auto beta = PutTextBoxes(w.main, R"(\\scriptsize +\$\\beta\$)");
    if (beta.empty()) continue;  // Q level: no angle
    const auto q = PutTextBoxes(w.main, R"(\\small \\Blue\{\$\\vec Q\$\})");
    ASSERT_EQ(beta.size(), 1u);
    ASSERT_EQ(q.size(), 1u);
    ++judged;
    const PlaceBox& b = beta[0].second;
    EXPECT_FALSE(ReadsOnFrom(b, q[0].second) || ReadsOnFrom(q[0].second, b))
        << "β at " << b.x0 << "," << b.y0 << ", Q at " << q[0].second.x0 << "," << q[0].second.y0;
    // By its arc (radius 12) at the node: the lower end of Q's arrow, the
    // one vector rising to the right or falling to the left.
    for (const Drawn& v : OfKind(ReadPicture(w.main), Drawn::kVector)) {
      if (v.dx == 0 || v.dy == 0 || (v.dx > 0) != (v.dy > 0)) continue;
      const double tipX = v.x + (v.dx > 0 ? v.len : -v.len);
      const double tipY = v.y + v.len * v.dy / std::abs(v.dx);
      const double nodeX = tipY < v.y ? tipX : v.x, nodeY = std::min(tipY, v.y);
      const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
      EXPECT_LT(std::hypot(cx - nodeX, cy - nodeY), 24) << "β off its arc";
    }
  }
  EXPECT_GT(judged, 1000);
}

}  // namespace

// Problem 6 of the "Статика" tab: each member's name as written stands on
// its own member's side of every other member: from the name (or its
// leader's start) to its member, away from the member's ends, and along its
// leader, no other member is crossed. A diagonal's name under the lower chord, or a chord's
// name in the web beyond a diagonal, reads as another member's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>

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

TEST_F(TriangularTrussNamesTest, EachNameStandsOnItsMembersSide) {
  StaticsHead(6);
  const std::regex name(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize \$([UOD])_(\d)\$\}(?:\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})?)");
  int judged = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 : {1, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "P = " << p1 << " " << p2 << " " << p3 << " " << p4
                                            << " " << p5);
            const StaticsWritten v = StaticsVariant(6, {p1, p2, p3, p4, p5, 10, 1});
            const auto lower = [](int i) { return Vec2{DimScale * TrussNodeX[i], 10}; };
            const auto upper = [](int i) {
              return Vec2{DimScale * (TrussNodeX[i] + TrussNodeX[i + 1]) / 2,
                          DimScale * TrussNodeY[i] + 10};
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
              const double t = std::clamp(((from.x - a.x) * dx + (from.y - a.y) * dy) / (dx * dx + dy * dy), 0.1, 0.9);
              const Vec2 to{a.x + t * dx, a.y + t * dy};
              for (const auto& [other, ends] : member) {
                if (other == n) continue;
                EXPECT_FALSE(Cross(from, to, ends.first, ends.second))
                    << n << " at " << box.x0 << "," << box.y0 << " beyond " << other;
              }
            }
          }
  EXPECT_EQ(judged, 5 * 6 * 6 * 6 * 3 * 11);
}

}  // namespace

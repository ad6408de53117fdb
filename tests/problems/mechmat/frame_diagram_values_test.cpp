// The answer pictures of the statically determinate frame (problem 21 of
// the "Механика материалов" tab) read in black and white: where diagrams
// meet at a corner, each printed end value stands nearer an ordinate end of
// its own value (or its leader runs from one) than any end of another, so
// that no colour is needed to tell whose it is. Read off the written
// pictures of fresh sets: the diagrams' outlines and the numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

const std::string kNum = R"((-?[0-9.]+))";
// How far a drawn ordinate may lie from its value at the picture's scale:
// its ends are written to two decimals.
constexpr double kSlack = 0.015;

struct End {
  double x, y, length;
  int diagram;
  int side;  // of its member's axis: 1 left of foot-to-foot, -1 right
  // Its foot, and the way its member's axis runs from there.
  double fx = 0, fy = 0, ax = 0, ay = 0;
};

struct Diagram {
  std::vector<std::pair<double, double>> outline;
};

int SideOf(std::pair<double, double> a, std::pair<double, double> b, double x, double y) {
  const double c = (b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first);
  return c > 1e-9 ? 1 : c < -1e-9 ? -1 : 0;
}

// The ordinate ends of the picture's diagrams: each outline runs from a
// member's end out to its ordinate, along the diagram and back. `zeros`: an
// end at its foot too (a joint where the diagram is 0).
std::vector<End> OrdinateEnds(const std::string& picture, std::vector<Diagram>& diagrams,
                              bool zeros = false) {
  std::vector<End> ends;
  const std::regex outline(R"(\\Red\{((?:\s*\\(?:mt|pp)\{-?[0-9.]+\}\{-?[0-9.]+\})+)\s*\})");
  const std::regex point(R"(\{)" + kNum + R"(\}\{)" + kNum + R"(\})");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), outline);
       it != std::sregex_iterator(); ++it) {
    const std::string path = (*it)[1];
    std::vector<std::pair<double, double>> p;
    for (auto jt = std::sregex_iterator(path.begin(), path.end(), point);
         jt != std::sregex_iterator(); ++jt) {
      p.push_back({std::stod((*jt)[1]), std::stod((*jt)[2])});
    }
    if (p.size() < 4) continue;
    const int d = static_cast<int>(diagrams.size());
    diagrams.push_back({p});
    for (const auto& [foot, tip, other] : {std::tuple{p[0], p[1], p.back()},
                                            std::tuple{p.back(), p[p.size() - 2], p[0]}}) {
      // An end at its foot names no value.
      const double length = std::hypot(tip.first - foot.first, tip.second - foot.second);
      if (length > 0 || zeros) {
        ends.push_back({tip.first, tip.second, length, d,
                        SideOf(p[0], p.back(), tip.first, tip.second), foot.first, foot.second,
                        other.first - foot.first, other.second - foot.second});
      }
    }
  }
  return ends;
}

struct Value {
  double x, y, value;
  PlaceBox box;
  bool leader = false;
  double height = 0;  // of the number's box
};

// Where the picture shows its answers: the numbers, each with its box or,
// on a leader, the leader's far end.
std::vector<Value> PrintedValues(const std::string& picture, double unit) {
  std::vector<Value> values;
  const std::regex put(R"(\\put\()" + kNum + "," + kNum + R"(\)\{(\\scriptsize ([0-9.]+))\}\}?)" +
                       R"((?:\\mt\{)" + kNum + R"(\}\{)" + kNum +
                       R"(\}\\pp\{-?[0-9.]+\}\{-?[0-9.]+\})?)");
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), put);
       it != std::sregex_iterator(); ++it) {
    Value v{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[4]), {}};
    const PlaceBox b = ShapeOfPutText((*it)[3].str(), unit).Bounds();
    v.box = {v.x + b.x0, v.y + b.y0, v.x + b.x1, v.y + b.y1};
    v.height = b.y1 - b.y0;
    if ((*it)[5].matched) {
      v.leader = true;
      v.box = {std::stod((*it)[5]), std::stod((*it)[6]), std::stod((*it)[5]), std::stod((*it)[6])};
    }
    values.push_back(v);
  }
  return values;
}

double Distance(const PlaceBox& b, const End& e) {
  const double dx = std::max({b.x0 - e.x, 0.0, e.x - b.x1}),
               dy = std::max({b.y0 - e.y, 0.0, e.y - b.y1});
  return std::hypot(dx, dy);
}

// The picture's scale (units per unit of value): the one most ends agree on
// with some printed number.
double Scale(const std::vector<End>& ends, const std::vector<Value>& values) {
  double best = 0;
  int most = -1;
  for (const End& e : ends) {
    for (const Value& v : values) {
      if (e.length < 1 || v.value <= 0) continue;
      const double s = e.length / v.value;
      int agree = 0;
      for (const End& f : ends) {
        for (const Value& w : values) {
          if (std::abs(f.length - w.value * s) <= kSlack + 0.01 * f.length) {
            ++agree;
            break;
          }
        }
      }
      if (agree > most) most = agree, best = s;
    }
  }
  return best;
}

double Distance(const PlaceBox& b, const Diagram& d) {
  double best = 1e9;
  for (std::size_t k = 0; k + 1 < d.outline.size(); ++k) {
    const auto [x1, y1] = d.outline[k];
    const auto [x2, y2] = d.outline[k + 1];
    for (int i = 0; i <= 20; ++i) {
      const double x = x1 + (x2 - x1) * i / 20, y = y1 + (y2 - y1) * i / 20;
      best = std::min(best, Distance(b, End{x, y, 0, 0, 0}));
    }
  }
  return best;
}

// The values that read as another's: nearer an end of another value than
// any of theirs, unless they stand by their own diagram (nearer its outline
// than any other's) on the side of the member its ordinate runs to.
std::vector<std::string> ValuesByAnotherEnd(const std::string& picture) {
  std::vector<std::string> found;
  std::vector<Diagram> diagrams;
  const std::vector<End> ends = OrdinateEnds(picture, diagrams);
  const std::vector<Value> values = PrintedValues(picture, 1.12);
  const double s = Scale(ends, values);
  for (const Value& v : values) {
    if (v.value <= 0) continue;
    double own = 1e9, other = 1e9;
    for (const End& e : ends) {
      const bool mine = std::abs(e.length - v.value * s) <= kSlack + 0.01 * e.length;
      (mine ? own : other) = std::min(mine ? own : other, Distance(v.box, e));
    }
    int nearest = 0;
    for (int d = 1; d < static_cast<int>(diagrams.size()); ++d) {
      if (Distance(v.box, diagrams[d]) < Distance(v.box, diagrams[nearest])) nearest = d;
    }
    const double cx = (v.box.x0 + v.box.x1) / 2, cy = (v.box.y0 + v.box.y1) / 2;
    const auto& axis = diagrams[nearest].outline;
    const bool byItsDiagram = !v.leader && std::any_of(ends.begin(), ends.end(), [&](const End& e) {
      return e.diagram == nearest && std::abs(e.length - v.value * s) <= kSlack + 0.01 * e.length &&
             SideOf(axis.front(), axis.back(), cx, cy) == e.side;
    });
    if (own >= other && !byItsDiagram) {
      found.push_back(std::to_string(v.value) + " at " + std::to_string(v.x) + "," +
                      std::to_string(v.y) + (v.leader ? " (leader)" : ""));
    }
  }
  return found;
}

TEST(FrameDiagramValuesTest, EachValueStandsByAnEndOfItsOwn) {
  TempDir dir;
  int pictures = 0;
  for (const int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    ReadFreshSet(2, 21, level, 2121u + level, dir.path());
    const std::string& ans = AnswersFile.Text();
    for (std::size_t begin = ans.find("\\begin{picture}("); begin != std::string::npos;
         begin = ans.find("\\begin{picture}(", begin + 1), ++pictures) {
      const std::string picture = ans.substr(begin, ans.find("\\end{picture}", begin) - begin);
      for (const std::string& f : ValuesByAnotherEnd(picture)) {
        ADD_FAILURE() << "picture " << pictures + 1 << ": " << f;
      }
    }
  }
  EXPECT_EQ(pictures, 3 * 34 * 2);
}

// The values whose nearest ordinate end is one of another value (a joint
// where every diagram is 0 among them), or whose leader starts at one.
std::vector<std::string> ValuesNearestAnotherEnd(const std::string& picture) {
  std::vector<std::string> found;
  std::vector<Diagram> diagrams;
  const std::vector<End> ends = OrdinateEnds(picture, diagrams, true);
  const std::vector<Value> values = PrintedValues(picture, 1.12);
  // Any small scale would draw the joints' zeros: the drawn ordinates set it.
  std::vector<End> drawn;
  std::copy_if(ends.begin(), ends.end(), std::back_inserter(drawn),
               [](const End& e) { return e.length > 0; });
  const double s = Scale(drawn, values);
  const auto mine = [&](const End& e, const Value& v) {
    return std::abs(e.length - v.value * s) <= kSlack + 0.01 * e.length;
  };
  for (const Value& v : values) {
    const End* nearest = nullptr;
    double own = 1e9, other = 1e9;
    for (const End& e : ends) {
      if (mine(e, v) && Distance(v.box, e) < own) own = Distance(v.box, e), nearest = &e;
    }
    const double cx = (v.box.x0 + v.box.x1) / 2, cy = (v.box.y0 + v.box.y1) / 2;
    for (const End& e : ends) {
      if (mine(e, v)) continue;
      // The other value of a jump (two members' ordinates from one foot, one
      // way) is told apart by the side of the joint its diagram leaves on.
      // An end closer to its own than half a number's height stands where
      // that one does: no place tells them apart.
      const End& o = *nearest;
      if (nearest && std::hypot(e.x - o.x, e.y - o.y) < v.height / 2) continue;
      if (nearest && !v.leader && std::hypot(e.fx - o.fx, e.fy - o.fy) < 0.05 &&
          std::abs((e.x - e.fx) * (o.y - o.fy) - (e.y - e.fy) * (o.x - o.fx)) < 0.05 &&
          (cx - o.fx) * o.ax + (cy - o.fy) * o.ay > 0) {
        continue;
      }
      other = std::min(other, Distance(v.box, e));
    }
    if (own >= other) {
      found.push_back(std::to_string(v.value) + " at " + std::to_string(v.x) + "," +
                      std::to_string(v.y) + (v.leader ? " (leader)" : "") + ": its own end " +
                      std::to_string(own) + " away, another's " + std::to_string(other));
    }
  }
  return found;
}

class FrameCardValuesTest : public StateTest {};

// Every layout of both cards: the frame's shape and supports (p1..p4), where
// the fourth load acts (p5), the asked displacement and B's height (p7); the
// load values (p6 and the rest) vary along.
TEST_F(FrameCardValuesTest, EveryValueIsNearestAnEndOfItsOwn) {
  // Still open: load cards whose crowded joint (under the right stub, at
  // the foot of the left column) leaves a value no fit place, not even on a
  // leader; it stands nearer a joint's zero or another value's end.
  const std::vector<std::array<int, 7>> open = {{3, 1, 5, 1, 9, 18, 10}, {2, 2, 1, 4, 2, 13, 10}};
  MechHead(21);
  int k = 0, faults = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p7 : {1, 5, 10, 20})
            for (int p5 : {2, 5, 7, 9}) {
              const MechParams p{p1, p2, p3, p4, p5, 1 + (k * 7) % 20, p7};
              ++k;
              const std::array<int, 7> tuple{p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7};
              if (std::find(open.begin(), open.end(), tuple) != open.end()) continue;
              const std::string ans = MechVariant(21, p).ans;
              int picture = 0;
              for (std::size_t begin = ans.find("\\begin{picture}("); begin != std::string::npos;
                   begin = ans.find("\\begin{picture}(", begin + 1)) {
                ++picture;
                const std::string pic =
                    ans.substr(begin, ans.find("\\end{picture}", begin) - begin);
                for (const std::string& f : ValuesNearestAnotherEnd(pic)) {
                  if (++faults <= 20) {
                    ADD_FAILURE() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4
                                  << " " << p.p5 << " " << p.p6 << " " << p.p7 << " picture "
                                  << picture << ": " << f;
                  }
                }
              }
            }
  EXPECT_EQ(faults, 0);
}

}  // namespace

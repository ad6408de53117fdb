// Reading a written displacement-method frame: members between the thick
// strokes' ends (hinge rings joined), metres from the dimension chains, loads
// by their arrows and moment boxes, supports by their symbols, each bar's
// stiffness by its label ("J", "2J").
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/problems/mechmat/frame_stiffness_model.h"
#include "tests/problems/statics/figure_reader.h"

namespace frame_page {

using eqcheck::Vec2;
using statics_test::Drawn;

// Picture units to metres along one axis, by the ticks and numbers of its
// dimension chain.
struct Axis {
  std::vector<double> ticks, metres;
  double operator()(double p) const {
    std::size_t i = 1;
    while (i + 1 < ticks.size() && p > ticks[i]) ++i;
    return metres[i - 1] +
           (p - ticks[i - 1]) * (metres[i] - metres[i - 1]) / (ticks[i] - ticks[i - 1]);
  }
};

// The ticks of a chain's strokes: 2 units long across the chain's line.
inline Axis ChainAxis(const std::string& part, bool horizontal,
                      const std::vector<double>& numbers) {
  Axis a;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(part)) {
    const double along = horizontal ? s.to.x - s.from.x : s.to.y - s.from.y;
    const double across = horizontal ? s.to.y - s.from.y : s.to.x - s.from.x;
    if (along == 0 && std::fabs(std::fabs(across) - 2) < 1e-6)
      a.ticks.push_back(horizontal ? s.from.x : s.from.y);
  }
  std::sort(a.ticks.begin(), a.ticks.end());
  a.ticks.erase(std::unique(a.ticks.begin(), a.ticks.end()), a.ticks.end());
  a.metres = {0};
  for (double n : numbers) a.metres.push_back(a.metres.back() + n);
  return a;
}

struct PageMember {
  int a, b;
  bool hinge_a, hinge_b;
  double wx = 0, wy = 0;  // uniform load per metre
  double ei = 1;          // bending stiffness in EJ
};

// The frame of one written variant, in picture units until Solve.
struct PageFrame {
  std::string problem;  // what could not be read; "" when all was
  std::vector<Vec2> nodes;
  std::vector<PageMember> members;
  struct PointLoad {
    int node;
    double fx, fy, couple;
  };
  std::vector<PointLoad> loads;
  std::vector<std::pair<int, bool>> supports;  // node, clamped
  std::vector<int> rollers;                    // nodes held by one vertical rod
  int support_of[3] = {-1, -1, -1};            // nodes of A, B, C
  std::vector<int> joints;                     // the rigid joints, left to right
  int joint = -1;                              // the rigid joint of the beam
  Axis x_axis, y_axis;

  int NodeAt(Vec2 p) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (statics_test::Length(nodes[i], p) < 0.05) return static_cast<int>(i);
    }
    nodes.push_back(p);
    return static_cast<int>(nodes.size()) - 1;
  }
  // A support's symbol may stand a little off its node (a clamp's hatching
  // under a column's foot, a hinge left of a beam's end): the node within
  // 2 units, or a new node at p.
  int SupportNode(Vec2 p) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (statics_test::Length(nodes[i], p) < 2.0) return static_cast<int>(i);
    }
    return NodeAt(p);
  }
  // The member whose line p lies on, or -1.
  int MemberThrough(Vec2 p, double within = 0.05) const {
    for (std::size_t k = 0; k < members.size(); ++k) {
      const PageMember& m = members[k];
      if (statics_test::DistanceToSegment(p, nodes[m.a], nodes[m.b]) < within)
        return static_cast<int>(k);
    }
    return -1;
  }
};

inline PageFrame ReadPage(const std::string& text) {
  PageFrame f;
  const std::vector<Drawn> items = statics_test::ReadPicture(text);
  const std::vector<Drawn> circles = statics_test::OfKind(items, Drawn::kCircle);

  const std::size_t h = text.find("%RAZMeR%begin%"), v = text.find("%RAZMeR Vert %begin%"),
                    e = text.find("%RAZMeR End%");
  const statics_test::DimensionChains chains = statics_test::ReadDimensionChains(text);
  f.x_axis = ChainAxis(text.substr(h, v - h), true, chains.horizontal);
  f.y_axis = ChainAxis(text.substr(v, e - v), false, chains.vertical);
  if (f.x_axis.ticks.size() != f.x_axis.metres.size() ||
      f.y_axis.ticks.size() != f.y_axis.metres.size()) {
    f.problem = "a dimension chain's numbers do not match its ticks";
    return f;
  }

  // A bar drawn short of a hinge's symbol ends off the chains' ticks, the
  // symbol's point on them: the bar reaches it there.
  auto on_ticks = [&f](Vec2 p) {
    auto near = [](const std::vector<double>& ticks, double c) {
      return std::any_of(ticks.begin(), ticks.end(),
                         [c](double t) { return std::fabs(t - c) < 0.05; });
    };
    return near(f.x_axis.ticks, p.x) && near(f.y_axis.ticks, p.y);
  };
  const std::size_t thick = text.find("linewidth1.2pt}"), thin = text.find("\\spe", thick);
  for (const statics_test::Stroke& s :
       statics_test::ReadStrokes(text.substr(thick, thin - thick))) {
    PageMember m{};
    bool* hinge[2] = {&m.hinge_a, &m.hinge_b};
    int* end[2] = {&m.a, &m.b};
    const Vec2 ends[2] = {s.from, s.to};
    for (int e = 0; e < 2; ++e) {
      Vec2 at = ends[e];
      // A bar drawn short of a hinge's ring is joined there by the hinge.
      for (const Drawn& c : circles) {
        if (statics_test::Length({c.x, c.y}, ends[e]) < 2.0) at = {c.x, c.y}, *hinge[e] = true;
      }
      for (const Drawn& d : statics_test::OfKind(items, Drawn::kBox)) {
        if (d.name.find("hing") != std::string::npos && !on_ticks(at) && on_ticks({d.x, d.y}) &&
            statics_test::Length({d.x, d.y}, at) < 2.0) {
          at = {d.x, d.y};
        }
      }
      *end[e] = f.NodeAt(at);
    }
    f.members.push_back(m);
  }
  // A bar drawn in one stroke through another's end is joined to it there.
  for (std::size_t n = 0; n < f.nodes.size(); ++n) {
    const int node = static_cast<int>(n);
    for (std::size_t k = 0; k < f.members.size(); ++k) {
      PageMember& mb = f.members[k];
      if (mb.a == node || mb.b == node ||
          statics_test::DistanceToSegment(f.nodes[n], f.nodes[mb.a], f.nodes[mb.b]) >= 0.05) {
        continue;
      }
      PageMember tail = mb;
      tail.a = node, tail.hinge_a = false;
      mb.b = node, mb.hinge_b = false;
      f.members.push_back(tail);
    }
  }

  // The data line prints "$q=$~12" or "$q=12$".
  auto value = [&text](const std::string& name) {
    const double v = statics_test::NumberAfter(text, "$" + name + "=$");
    return std::isnan(v) ? statics_test::NumberAfter(text, "$" + name + "=") : v;
  };
  const double q = value("q"), p = value("P"), m = value("m");
  std::vector<Vec2> split_points;
  std::vector<int> q_arrows(f.members.size());  // a q is the member's when two arrows say so
  for (const Drawn& d : items) {
    if (d.kind == Drawn::kVector && (d.len == 11 || d.len == 20)) {
      // An arrow touches its member with its tail or its tip.
      const Vec2 tail{d.x, d.y}, tip{d.x + d.dx * d.len, d.y + d.dy * d.len};
      // The last arrow of a q may stand up to a unit past its member's end; a
      // q's arrows stand across its member. An arrow at a joint touches
      // more than one: its other arrows tell whose load it is.
      const double within = d.len == 11 ? 1.0 : 0.05;
      auto touching = [&](Vec2 p) {
        std::vector<int> found;
        for (std::size_t k = 0; k < f.members.size(); ++k) {
          const PageMember& mb = f.members[k];
          const Vec2 a = f.nodes[mb.a], b = f.nodes[mb.b];
          const bool across = std::fabs((b.x - a.x) * d.dx + (b.y - a.y) * d.dy) < 1e-6;
          if (statics_test::DistanceToSegment(p, a, b) < within && (d.len != 11 || across)) {
            found.push_back(static_cast<int>(k));
          }
        }
        return found;
      };
      std::vector<int> found = touching(tail);
      const Vec2 at = found.empty() ? tip : tail;
      if (found.empty()) found = touching(tip);
      if (found.empty()) {
        f.problem = "an arrow off every member";
        return f;
      }
      if (d.len == 11 && found.size() > 1) continue;
      const int member = found.front();
      if (d.len == 11) {
        if (++q_arrows[static_cast<std::size_t>(member)] < 2) continue;
        f.members[static_cast<std::size_t>(member)].wx = q * d.dx;
        f.members[static_cast<std::size_t>(member)].wy = q * d.dy;
      } else {
        split_points.push_back(at);
        f.loads.push_back({-1, p * d.dx, p * d.dy, 0});
      }
    }
    if (d.kind == Drawn::kBox && d.name.find("moment") != std::string::npos) {
      split_points.push_back({d.x, d.y});
      f.loads.push_back({-1, 0, 0, d.name.back() == 'p' ? m : -m});
    }
    if (d.kind == Drawn::kBox && d.name.find("zadelka") != std::string::npos) {
      f.supports.push_back({f.SupportNode({d.x, d.y}), true});
    }
    if (d.kind == Drawn::kBox && d.name.find("hing") != std::string::npos) {
      f.supports.push_back({f.SupportNode({d.x, d.y}), false});
    }
    if (d.kind == Drawn::kBox && (d.name == "dnst" || d.name == "upstz"))
      f.rollers.push_back(f.SupportNode({d.x, d.y}));
  }
  // A stiffness label ("J", "4J") names the member its ink stands nearest
  // (the put point is its lower left; the ink's middle about 5 units right
  // and 2.5 up); read before the split, so both pieces of a loaded bar keep it.
  for (const Drawn& d : statics_test::OfKind(items, Drawn::kLabel)) {
    const std::size_t j = d.name.find('J');
    if (j == std::string::npos || d.name.find('$') != std::string::npos) continue;
    const double k = d.name.find_first_of("0123456789") < j ? std::atof(d.name.c_str()) : 1;
    PageMember* nearest = nullptr;
    double best = 1e9;
    for (PageMember& mb : f.members) {
      const double dist =
          statics_test::DistanceToSegment({d.x + 5, d.y + 2.5}, f.nodes[mb.a], f.nodes[mb.b]);
      if (dist < best) best = dist, nearest = &mb;
    }
    if (nearest != nullptr) nearest->ei = k;
  }
  for (const auto& l : f.loads) {
    if (std::isnan(l.fx + l.fy + l.couple)) f.problem = "a drawn load whose value is not printed";
  }
  for (const PageMember& mb : f.members) {
    if (std::isnan(mb.wx + mb.wy)) f.problem = "a drawn q whose value is not printed";
  }
  if (!f.problem.empty()) return f;
  // Split each member at the points its loads act at.
  for (std::size_t k = 0; k < split_points.size(); ++k) {
    const int member = f.MemberThrough(split_points[k]);
    const int node = f.NodeAt(split_points[k]);
    f.loads[k].node = node;
    if (member < 0) {
      f.problem = "a load off every member";
      return f;
    }
    PageMember& old = f.members[static_cast<std::size_t>(member)];
    if (node == old.a || node == old.b) continue;
    PageMember tail = old;
    tail.a = node, tail.hinge_a = false;
    old.b = node, old.hinge_b = false;
    f.members.push_back(tail);
  }
  for (const Drawn& d : statics_test::OfKind(items, Drawn::kLabel)) {
    const int letter = d.name == "$A$" ? 0 : d.name == "$B$" ? 1 : d.name == "$C$" ? 2 : -1;
    if (letter < 0) continue;
    double best = 1e9;
    for (const auto& [node, clamped] : f.supports) {
      const double dist = statics_test::Length(f.nodes[static_cast<std::size_t>(node)], {d.x, d.y});
      if (dist < best) best = dist, f.support_of[letter] = node;
    }
  }
  // The rigid joints: a column's end on the beam with no hinge ring, left
  // to right; `joint` is the one of a frame that has only one.
  double beam_y = 0;
  for (const PageMember& mb : f.members) {
    if (std::fabs(f.nodes[mb.a].y - f.nodes[mb.b].y) < 0.05) beam_y = f.nodes[mb.a].y;
  }
  for (const PageMember& mb : f.members) {
    for (const auto& [n, hinged] : {std::pair{mb.a, mb.hinge_a}, std::pair{mb.b, mb.hinge_b}}) {
      const Vec2 other = f.nodes[static_cast<std::size_t>(n == mb.a ? mb.b : mb.a)];
      const Vec2 at = f.nodes[static_cast<std::size_t>(n)];
      if (std::fabs(at.y - beam_y) < 0.05 && std::fabs(other.x - at.x) < 0.05 && !hinged &&
          std::find(f.joints.begin(), f.joints.end(), n) == f.joints.end()) {
        f.joints.push_back(n);
      }
    }
  }
  std::sort(f.joints.begin(), f.joints.end(),
            [&f](int a, int b) { return f.nodes[a].x < f.nodes[b].x; });
  if (f.joints.empty()) f.problem = "no rigid joint";
  if (f.joints.size() == 1) f.joint = f.joints[0];
  if (f.supports.size() + f.rollers.size() != 3) f.problem = "not three supports";
  return f;
}

// The stiffness model of a read frame in metres, with or without its loads;
// the caller adds the method's links and solves.
inline StiffnessModel PageModel(const PageFrame& f, bool loaded) {
  StiffnessModel model;
  for (const Vec2& n : f.nodes) model.AddNode(f.x_axis(n.x), f.y_axis(n.y));
  for (const PageMember& mb : f.members) {
    model.AddHingedElement(mb.a, mb.b, mb.hinge_a, mb.hinge_b, loaded ? mb.wx : 0,
                           loaded ? mb.wy : 0, mb.ei);
  }
  if (loaded) {
    for (const auto& l : f.loads) model.Load(l.node, l.fx, l.fy, l.couple);
  }
  for (const auto& [node, clamped] : f.supports) model.Fix(node, clamped);
  for (int node : f.rollers) model.FixOne(node, 1);
  return model;
}

// The cells where the key and the drawn frame's model part by more than the
// printed three decimals, named; "" when none does (a NaN never agrees).
inline std::string CellsOffTheKey(const std::vector<double>& key, const std::vector<double>& model,
                                  const char* const names[]) {
  std::string wrong;
  for (std::size_t i = 0; i < key.size() && i < model.size(); ++i) {
    if (!(std::fabs(key[i] - model[i]) <= 0.0015 + 1e-6 * std::fabs(model[i]))) {
      wrong += std::string(" ") + names[i] + " key " + std::to_string(key[i]) + " drawn " +
               std::to_string(model[i]);
    }
  }
  return wrong;
}

}  // namespace frame_page

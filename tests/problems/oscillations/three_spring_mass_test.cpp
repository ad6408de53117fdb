// Problem 5: the reduced stiffness recomputed from the printed springs by the
// series and parallel rules of each drawn arrangement, k = sqrt(c0/m) with the
// printed mass, every printed stiffness at least 1 N/m, and k = P7 at level 1;
// and the key against the network of springs its picture draws.
#include "problems/oscillations/three_spring_mass.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class ThreeSpringMassTest : public StateTest {};

double Series(double a, double b) { return 1 / (1 / a + 1 / b); }

// c0 of arrangement p1 from the three printed stiffnesses.
double Reduced(int p1, double c1, double c2, double c3) {
  switch (p1) {
    case 1:
      return Series(c1, c2 + c3);
    case 2:
      return Series(c1, c2) + c3;
    case 3:
      return Series(Series(c1, c2), c3);
    case 6:
      return c1 + Series(c2, c3);
    default:
      return c1 + c2 + c3;
  }
}

struct Printed {
  double c1, c2, c3, m, c0, k;
};

Printed Read(const OscWritten& w) {
  const std::vector<double> cells = AnswerCells(w.ans);
  return {NumberAfter(w.main, "$c_1="), NumberAfter(w.main, "$c_2="),
          NumberAfter(w.main, "$c_3="), NumberAfter(w.main, " $m="),
          cells.size() == 2 ? cells[0] : NAN, cells.size() == 2 ? cells[1] : NAN};
}

// Level 1 over every P1..P6 with the frequencies P7 = 1, 2, 3 (the series
// layouts' limit), 5 and 12; level 2, where P6 plays no part, over every
// P1..P5 and P7 (30720 + 18432 variants).
TEST_F(ThreeSpringMassTest, StiffnessAndFrequencyOverEveryTuple) {
  OscHead(11, 5);
  int failures = 0;
  const int kFrequencies[5] = {1, 2, 3, 5, 12};
  for (int level : {1, 2}) {
    const int count = level == 1 ? 6 * 4 * 4 * 4 * 4 * 4 * 5 : 6 * 4 * 4 * 4 * 4 * 12;
    for (int t = 0; t < count && failures < 5; ++t) {
      int rest = t;
      auto next = [&](int bound) {
        const int v = rest % bound + 1;
        rest /= bound;
        return v;
      };
      VariantParams p{next(6), next(4), next(4), next(4), next(4), 1, 1};
      if (level == 1) {
        p.p6 = next(4);
        p.p7 = kFrequencies[next(5) - 1];
      } else {
        p.p7 = next(12);
      }
      const OscWritten w = OscVariant(11, 5, p, level);
      const Printed r = Read(w);
      const double c0 = Reduced(p.p1, r.c1, r.c2, r.c3);
      // The mass is printed to hundredths when the level-1 series layouts derive it.
      const double mTol = 0.006 / r.m;
      bool ok = r.c1 >= 1 && r.c2 >= 1 && r.c3 >= 1 && r.m > 0 &&
                std::abs(r.c0 - c0) <= 5e-4 + 1e-9 * c0 &&
                std::abs(r.k - std::sqrt(c0 / r.m)) <= 5e-4 + r.k * mTol;
      if (level == 1) {
        const int k = (p.p1 == 1 || p.p1 == 3) && p.p7 > 3 ? 1 : p.p7;
        ok = ok && std::abs(r.k - k) < 5e-4 && VariantParam7 == k;
      }
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "level " << level << " P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6
                      << " " << p.p7 << "\n" << w.main << "\n" << w.ans;
      }
    }
  }
}

TEST_F(ThreeSpringMassTest, PinnedCases) {
  OscHead(11, 5);
  // P3 = P4: c2 = 5. P2 = P3 != P4: c1 = 6, which arrangement 1 makes 1.
  Printed r = Read(OscVariant(11, 5, {4, 2, 3, 3, 2, 1, 1}, 2));
  EXPECT_EQ(r.c2, 5);
  r = Read(OscVariant(11, 5, {4, 2, 2, 3, 2, 1, 1}, 2));
  EXPECT_EQ(r.c1, 6);
  r = Read(OscVariant(11, 5, {1, 2, 2, 3, 2, 1, 1}, 2));
  EXPECT_EQ(r.c1, 1);
  // Level 1, arrangement 4, P5 = P6 = P7 = 1: c2 = 5 (c2 = c3), so
  // c1 = m - 5 - 1 would be -5; the load becomes 7 kg and c1 = 1, k still 1.
  const OscWritten w = OscVariant(11, 5, {4, 1, 1, 1, 1, 1, 1}, 1, 7);
  EXPECT_EQ(w.main.substr(w.main.find("\\vskip2mm")),
            "\\vskip2mm\\small $c_1=1$~Н/м, $c_2=5$~Н/м, \\\\ $c_3=1$~Н/м,\n"
            " $m=7$~кг.\\vskip7pt\n");
  EXPECT_EQ(w.ans, " 7&  7.000&  1.000");
  // Arrangement 6 at level 3: c1 = m P7^2 - 0.1 c2 c3 = 2 - 2 < 1 raises m to 3: c1 = 1.
  r = Read(OscVariant(11, 5, {6, 1, 4, 5, 2, 1, 1}, 3));
  EXPECT_EQ(r.m, 3);
  EXPECT_EQ(r.c1, 1);
}

// Every spring stands clear of the floor line (its coils reach 3 units off
// the axis), and a label stands over its own spring's coils, not between two
// springs of a chain; only the stack of arrangement 4 has them beside. Each
// label keeps off the coils and every other line by a letter's clearance.
TEST_F(ThreeSpringMassTest, SpringsClearOfTheFloorAndLabelledOverTheirCoils) {
  OscHead(11, 5);
  using statics_test::Drawn;
  for (int p1 = 1; p1 <= 6; ++p1) {
    SCOPED_TRACE(p1);
    const std::string main = OscVariant(11, 5, {p1, 1, 2, 3, 1, 1, 1}, 3).main;
    for (const std::string name : {"c_1", "c_2", "c_3"}) {
      const std::optional<double> cost = LetterCostOnItsPicture(main, name);
      ASSERT_TRUE(cost.has_value()) << name << "\n" << main;
      EXPECT_EQ(*cost, 0) << name << "\n" << main;
    }
    const std::vector<Drawn> items = statics_test::ReadPicture(main);
    int springs = 0;
    for (const Drawn& s : items) {
      if (s.kind != Drawn::kBox || (s.name != "Pruzina" && s.name != "Pruzi")) continue;
      ++springs;
      EXPECT_GE(s.y - 3, 2.5) << "coils on the floor line";
      const double length = s.name == "Pruzina" ? 40 : 28;
      int over = 0;
      for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
        const statics_test::Extent e = statics_test::LabelExtent(l);
        if (e.x0 >= s.x + 4 && e.x1 <= s.x + length - 4 && e.y0 >= s.y + 3 && e.y0 < s.y + 6) {
          ++over;
        }
      }
      EXPECT_EQ(over, p1 == 4 ? 0 : 1);
    }
    EXPECT_EQ(springs, 3);
  }
}

// The springs of a written picture as a network. A spring joins the far
// ends of the leads at its coils' ends; an end is held by a wall's or the
// floor's hatching (the ground), lies on the load's outline, or is tied to
// others by a drawn line. With the ground still and the load moved by one,
// the ends settle where the forces balance, and the stiffness the load
// feels is the springs' energy twice over: Σ c·(stretch)².
double DrawnStiffness(const std::string& main, const std::map<std::string, double>& printed) {
  using eqcheck::Vec2;
  const std::vector<statics_test::Drawn> items = statics_test::ReadPicture(main);
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  // The load: the outline drawn in olive.
  const std::size_t olive = main.find("\\OliveGreen{");
  const std::vector<statics_test::Stroke> outline =
      olive == std::string::npos
          ? std::vector<statics_test::Stroke>{}
          : statics_test::ReadStrokes(main.substr(olive, main.find("}\\spe", olive) - olive));
  auto onOutline = [&](Vec2 p) {
    for (const auto& s : outline)
      if (statics_test::DistanceToSegment(p, s.from, s.to) < 0.6) return true;
    return false;
  };
  // The ground: each hatching's base line (n strokes 2 apart along it).
  static const std::regex hatch(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strich([udlr])\{([\d.]+)\}\})");
  std::vector<statics_test::Stroke> ground;
  for (std::sregex_iterator it(main.begin(), main.end(), hatch), end; it != end; ++it) {
    const Vec2 at{std::stod((*it)[1]), std::stod((*it)[2])};
    const double len = 2 * std::stod((*it)[4]);
    const bool level = (*it)[3] == "u" || (*it)[3] == "d";
    ground.push_back({at, level ? Vec2{at.x + len, at.y} : Vec2{at.x, at.y + len}});
  }
  auto onGround = [&](Vec2 p) {
    for (const auto& s : ground)
      if (statics_test::DistanceToSegment(p, s.from, s.to) < 0.6) return true;
    return false;
  };
  // Nodes: 0 the ground, 1 the load, then the springs' ends and the lines.
  struct Spring {
    Vec2 a, b;
    statics_test::Stroke leadA, leadB;
    double c = 0;
  };
  std::vector<Spring> springs;
  std::vector<const statics_test::Stroke*> leads;
  for (const statics_test::Drawn& box : items) {
    if (box.kind != statics_test::Drawn::kBox || (box.name != "Pruzina" && box.name != "Pruzi"))
      continue;
    const double coils = box.name == "Pruzina" ? 40 : 28;
    Spring sp;
    int found = 0;
    for (const auto& s : strokes) {
      // A lead is drawn from its coils' end outward (the next spring's lead
      // may end where these coils start).
      if (statics_test::Length(s.from, {box.x + 4, box.y}) < 0.6 && s.to.x < s.from.x - 1)
        sp.a = s.to, sp.leadA = s, ++found, leads.push_back(&s);
      if (statics_test::Length(s.from, {box.x + coils, box.y}) < 0.6 && s.to.x > s.from.x + 1)
        sp.b = s.to, sp.leadB = s, ++found, leads.push_back(&s);
    }
    EXPECT_EQ(found, 2) << "a spring's leads at " << box.x << ", " << box.y;
    // Its name stands over its coils.
    double best = 1e9;
    for (const statics_test::Drawn& l : statics_test::OfKind(items, statics_test::Drawn::kLabel)) {
      const double dist = statics_test::Length({l.x, l.y}, {box.x + coils / 2, box.y + 5});
      if (printed.count(l.name) && dist < best) best = dist, sp.c = printed.at(l.name);
    }
    springs.push_back(sp);
  }
  // The lines that tie ends together: what is drawn but no lead, no outline.
  std::vector<statics_test::Stroke> ties;
  for (const auto& s : strokes) {
    bool lead = false;
    for (const auto* l : leads) lead = lead || l == &s;
    if (!lead && !(onOutline(s.from) && onOutline(s.to))) ties.push_back(s);
  }
  const int n = 2 + 2 * static_cast<int>(springs.size()) + static_cast<int>(ties.size());
  std::vector<int> root(n);
  for (int i = 0; i < n; ++i) root[i] = i;
  std::function<int(int)> find = [&](int i) { return root[i] == i ? i : root[i] = find(root[i]); };
  auto join = [&](int i, int j) { root[find(i)] = find(j); };
  auto end = [&](std::size_t k, int side) { return 2 + 2 * static_cast<int>(k) + side; };
  const int tie0 = 2 + 2 * static_cast<int>(springs.size());
  auto hold = [&](Vec2 p, int node) {
    if (onGround(p)) join(node, 0);
    if (onOutline(p)) join(node, 1);
    for (std::size_t t = 0; t < ties.size(); ++t)
      if (statics_test::DistanceToSegment(p, ties[t].from, ties[t].to) < 0.6) join(node, tie0 + t);
  };
  for (std::size_t k = 0; k < springs.size(); ++k) {
    hold(springs[k].a, end(k, 0));
    hold(springs[k].b, end(k, 1));
    // An end on another spring's lead is tied to that spring's end.
    for (std::size_t j = 0; j < springs.size(); ++j)
      for (int sk = 0; sk < 2; ++sk)
        for (int sj = 0; sj < 2; ++sj) {
          const statics_test::Stroke& lead = sj ? springs[j].leadB : springs[j].leadA;
          if (j != k && statics_test::DistanceToSegment(sk ? springs[k].b : springs[k].a, lead.from,
                                                        lead.to) < 0.6)
            join(end(k, sk), end(j, sj));
        }
  }
  for (std::size_t t = 0; t < ties.size(); ++t) {
    hold(ties[t].from, tie0 + t);
    hold(ties[t].to, tie0 + t);
  }
  EXPECT_NE(find(0), find(1)) << "the load tied to the ground";
  // Free nodes: the classes other than the ground's and the load's; the
  // balance of each by Gauss elimination (u = 0 on the ground, 1 on the load).
  std::map<int, int> freeIndex;
  for (int i = 2; i < n; ++i)
    if (find(i) != find(0) && find(i) != find(1) && !freeIndex.count(find(i)))
      freeIndex.emplace(find(i), static_cast<int>(freeIndex.size()));
  const std::size_t m = freeIndex.size();
  std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0));
  auto value = [&](int cls) { return cls == find(1) ? 1.0 : 0.0; };
  for (std::size_t k = 0; k < springs.size(); ++k) {
    const int p = find(end(k, 0)), q = find(end(k, 1));
    for (const auto& [x, y] : {std::pair{p, q}, std::pair{q, p}}) {
      if (!freeIndex.count(x)) continue;
      const int r = freeIndex[x];
      a[r][r] += springs[k].c;
      if (freeIndex.count(y))
        a[r][freeIndex[y]] -= springs[k].c;
      else
        a[r][m] += springs[k].c * value(y);
    }
  }
  for (std::size_t c = 0; c < m; ++c) {
    for (std::size_t r = c + 1; r < m; ++r) {
      const double f = a[r][c] / a[c][c];
      for (std::size_t j = c; j <= m; ++j) a[r][j] -= f * a[c][j];
    }
  }
  std::vector<double> u(m);
  for (std::size_t c = m; c-- > 0;) {
    double rhs = a[c][m];
    for (std::size_t j = c + 1; j < m; ++j) rhs -= a[c][j] * u[j];
    u[c] = rhs / a[c][c];
  }
  auto at = [&](int cls) { return freeIndex.count(cls) ? u[freeIndex[cls]] : value(cls); };
  double energy = 0;
  for (std::size_t k = 0; k < springs.size(); ++k) {
    const double stretch = at(find(end(k, 0))) - at(find(end(k, 1)));
    energy += springs[k].c * stretch * stretch;
  }
  return energy;
}

// Every arrangement as its page draws it: the stiffness the drawn network
// gives the load, from the printed c₁, c₂, c₃, is the key's c₀, and k comes
// from it and the printed mass.
TEST_F(ThreeSpringMassTest, KeyIsTheDrawnNetwork) {
  for (int level : {1, 3, 8}) {
    OscHead(11, 5, level);
    for (int p1 = 1; p1 <= 6; ++p1)
      for (const VariantParams& p :
           {VariantParams{p1, 1, 2, 3, 1, 1, 1}, VariantParams{p1, 3, 1, 4, 2, 2, 2},
            VariantParams{p1, 4, 4, 2, 3, 4, 5}}) {
        const OscWritten w = OscVariant(11, 5, p, level);
        SCOPED_TRACE(::testing::Message() << "level " << level << " arrangement " << p1 << "\n"
                                          << w.main << "\n"
                                          << w.ans);
        const Printed r = Read(w);
        const double c0 =
            DrawnStiffness(w.main, {{"$c_1$", r.c1}, {"$c_2$", r.c2}, {"$c_3$", r.c3}});
        EXPECT_NEAR(r.c0, c0, 5e-4 + 1e-9 * c0);
        EXPECT_NEAR(r.k, std::sqrt(c0 / r.m), 5e-4 + r.k * 0.006 / r.m);
      }
  }
}

}  // namespace

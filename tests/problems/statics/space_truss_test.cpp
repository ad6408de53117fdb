// Problems 11 and 21 (above level 1) of the "Статика" tab: the space truss
// and the centre of its six bars.
#include "problems/statics/space_truss.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "figures/figstate.h"
#include "shell/state.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::SpaceModel;
using eqcheck::Vec3;

class SpaceTrussTest : public StaticsTest {};

// The points of the statement's box, x towards the viewer, y to the right,
// z up, the origin at the back lower left corner.
Vec3 BoxPoint(const SpaceTrussConfig& t, int i) {
  const double a = t.a, b = t.b, c = t.c, d = t.d;
  const Vec3 points[13] = {{},          {a, 0, c},  {0, 0, c},  {0, b, c},  {a, b, c},
                           {a, 0, 0},   {0, 0, 0},  {0, b, 0},  {a, b, 0},  {a, -d, 0},
                           {0, -d, 0},  {a, -d, c}, {0, -d, c}};
  return points[i];
}

// The two joints on their six bars; F and G at joint 2.
void BuildModel(SpaceModel& m, const SpaceTrussConfig& t) {
  const eqcheck::BodyId j1 = m.AddJoint("J1", BoxPoint(t, t.j1));
  const eqcheck::BodyId j2 = m.AddJoint("J2", BoxPoint(t, t.j2));
  auto body = [&](int point) { return point == t.j1 ? j1 : point == t.j2 ? j2 : kGround; };
  for (int k = 1; k <= 6; ++k) {
    const int p = t.first[static_cast<std::size_t>(k)], q = t.second[static_cast<std::size_t>(k)];
    m.Rod(body(p), BoxPoint(t, p), body(q), BoxPoint(t, q), std::to_string(k));
  }
  const Vec3 at = BoxPoint(t, t.j2);
  m.Force(j2, at, t.fdir == 1 ? Vec3{double(t.f), 0, 0} : Vec3{0, double(t.f), 0});
  m.Force(j2, at, {0, 0, -double(t.g)});
}

StaticsParams Params(int p1, int p2, int p4, int p5, int p6, int p7) {
  return {p1, p2, 1, p4, p5, p6, p7};
}

struct DashedRun {
  int dashes = 0;
  double dx = 0, dy = 0;
};

// The box's dashed edges in the order written: each a \multiput of one
// dash or, where it passes a support, its dashes one by one on a line of
// their own, a gap where the support stands and a stub into the ring of a
// hinge at its end. A broken edge's count is that of its whole dashes'
// period over its length.
std::vector<DashedRun> DashedRuns(const std::string& text) {
  static const std::regex run(
      R"(\\multiput\([^)]*\)\(([-0-9.]+),([-0-9.]+)\)\{(\d+)\}\{\\mt\{0\}\{0\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\}\})"
      R"(|%\n((\\mt\{[-0-9.]+\}\{[-0-9.]+\}\\pp\{[-0-9.]+\}\{[-0-9.]+\})+)%)");
  static const std::regex piece(
      R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
  std::vector<DashedRun> runs;
  for (std::sregex_iterator m(text.begin(), text.end(), run), end; m != end; ++m) {
    if ((*m)[3].matched) {
      const int n = std::stoi((*m)[3]);
      runs.push_back({n, (n - 1) * std::stod((*m)[1]) + std::stod((*m)[4]),
                      (n - 1) * std::stod((*m)[2]) + std::stod((*m)[5])});
      continue;
    }
    const std::string line = (*m)[6];
    double x0 = NAN, y0 = NAN, x1 = 0, y1 = 0, dash = 0;
    for (std::sregex_iterator p(line.begin(), line.end(), piece); p != end; ++p) {
      if (std::isnan(x0)) x0 = std::stod((*p)[1]), y0 = std::stod((*p)[2]);
      x1 = std::stod((*p)[3]), y1 = std::stod((*p)[4]);
      dash = std::max(dash, std::hypot(x1 - std::stod((*p)[1]), y1 - std::stod((*p)[2])));
    }
    const double length = std::hypot(x1 - x0, y1 - y0);
    runs.push_back({static_cast<int>(std::lround((length / dash + 1) / 2)), x1 - x0, y1 - y0});
  }
  return runs;
}

TEST_F(SpaceTrussTest, HeadsOfBothProblems) {
  const StaticsWritten truss = StaticsHead(11);
  EXPECT_NE(truss.ans.find(" & $S_1$& $S_2$& $S_3$& $S_4$& $S_5$& $S_6$\\\\\\hline\n"),
            std::string::npos);
  EXPECT_NE(truss.main.find("Найти усилия в стержнях 1--6 пространственной фермы"),
            std::string::npos);
  // The box takes each variant's sizes: the head draws nothing.
  EXPECT_EQ(truss.main.find("\\put"), std::string::npos);

  ResetState();
  const StaticsWritten figure = StaticsHead(21, 2);
  EXPECT_NE(figure.ans.find(" & $ L $&$ x_c$&$ y_c$&$ z_c$\\\\\\hline\n"), std::string::npos);
  EXPECT_NE(figure.main.find("состоящей из шести однородных стержней"), std::string::npos);
  EXPECT_EQ(figure.main.find("\\put"), std::string::npos);
}

TEST_F(SpaceTrussTest, WorkedVariants) {
  struct Case {
    StaticsParams p;
    std::vector<double> forces, centre;  // S_1..S_6; L, x_c, y_c, z_c
    bool dashedLeft;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, {0, 1, -1.118, 0.5, -4.039, 2.25}, {23.857, 1.251, 0.213, 2.419},
       false},
      {{2, 1, 1, 3, 4, 2, 6}, {-6.770, 9.323, -4.444, -8, 0, -12}, {42.706, 2.189, 2.802, 3.297},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p[0]);
    ResetState();
    StaticsHead(11);
    const StaticsWritten truss = StaticsVariant(11, c.p);
    const std::vector<double> forces = CellNumbers(truss.ans);
    ASSERT_EQ(forces.size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(forces[k], c.forces[k], 0.0005 + 1e-9) << k + 1;
    EXPECT_EQ(truss.ans.find("-0.000"), std::string::npos);
    // The box's twelve dashed edges, two more to a support left of it.
    EXPECT_EQ(DashedRuns(truss.main).size(), c.dashedLeft ? 14u : 12u);

    ResetState();
    StaticsHead(21, 3);
    const std::vector<double> centre = CellNumbers(StaticsVariant(21, c.p, 3).ans);
    ASSERT_EQ(centre.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(centre[k], c.centre[k], 0.0005 + 1e-9) << k;
  }
}

TEST_F(SpaceTrussTest, ParameterEdges) {
  struct Case {
    const char* what;
    StaticsParams p;
    std::vector<std::string> texts;
    int fdir, bar5, bar6;
  } cases[] = {
      {"joints 2 and 3: F reversed, four times P6, drawn to the left", Params(2, 1, 1, 1, 2, 1),
       {"$F=8$~кН.}", "\\vector(-1,0){21}"}, 2, 8, 4},
      {"joint 2 is 3: F along y whatever P5", Params(1, 2, 1, 1, 1, 1), {"\\vector(1,0){21}"}, 2,
       8, 4},
      {"joint 2, e = 2, s2 = 8: the sixth bar ends at 3", Params(1, 1, 1, 4, 2, 1), {}, 2, 8, 3},
      {"joint 2, e = 2, s2 = 5: the fifth bar ends at 3", Params(1, 1, 1, 4, 1, 1), {}, 2, 3, 7},
  };
  StaticsHead(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StaticsWritten v = StaticsVariant(11, c.p);
    for (const std::string& t : c.texts) EXPECT_NE(v.main.find(t), std::string::npos) << t;
    const SpaceTrussConfig t = Statics11Configure(c.p[0], c.p[1], c.p[3], c.p[4], c.p[5], c.p[6]);
    EXPECT_EQ(t.fdir, c.fdir);
    EXPECT_EQ(t.second[5], c.bar5);
    EXPECT_EQ(t.second[6], c.bar6);
    // Lower corners at z = 0 whatever an earlier run left there.
    for (int r = 5; r <= 8; ++r) EXPECT_EQ(SpacePoints[r][3], 0) << r;
    SpacePoints[6][3] = 7;
  }
}

// Every parameter set: the printed forces are the model's solution of the
// two joints, and the printed L and centre are those of the six bars laid
// between the statement's box points.
TEST_F(SpaceTrussTest, EveryVariantBalancesBothJointsAndRecomputesTheCentre) {
  int checked = 0;
  for (int p1 = 1; p1 <= 2; ++p1) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p5 = 1; p5 <= 6; ++p5) {
          for (int p6 = 1; p6 <= 2; ++p6) {
            for (int p7 = 1; p7 <= 6; ++p7) {
              SCOPED_TRACE(::testing::Message() << p1 << p2 << p4 << p5 << p6 << p7);
              const StaticsParams p = Params(p1, p2, p4, p5, p6, p7);
              const SpaceTrussConfig t = Statics11Configure(p1, p2, p4, p5, p6, p7);
              ResetState();
              StaticsHead(11);
              const std::vector<double> forces = CellNumbers(StaticsVariant(11, p).ans);
              SpaceModel m;
              BuildModel(m, t);
              ASSERT_TRUE(CellsMatch(m.Solve(), forces, {"1", "2", "3", "4", "5", "6"}, 0.0005));

              double length = 0, mx = 0, my = 0, mz = 0;
              for (int k = 1; k <= 6; ++k) {
                const Vec3 a = BoxPoint(t, t.first[static_cast<std::size_t>(k)]);
                const Vec3 b = BoxPoint(t, t.second[static_cast<std::size_t>(k)]);
                const double len = std::sqrt((b.x - a.x) * (b.x - a.x) +
                                             (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
                length += len;
                mx += len * (a.x + b.x) / 2;
                my += len * (a.y + b.y) / 2;
                mz += len * (a.z + b.z) / 2;
              }
              ResetState();
              StaticsHead(21, 5);
              const std::vector<double> centre = CellNumbers(StaticsVariant(21, p, 5).ans);
              ASSERT_EQ(centre.size(), 4u);
              ASSERT_NEAR(centre[0], length, 0.0005 + 1e-9);
              ASSERT_NEAR(centre[1], mx / length, 0.0005 + 1e-9);
              ASSERT_NEAR(centre[2], my / length, 0.0005 + 1e-9);
              ASSERT_NEAR(centre[3], mz / length, 0.0005 + 1e-9);
              ++checked;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 2 * 2 * 3 * 6 * 2 * 6);
}

// A ticket's task text stands right above the figure: the loads and their
// letters keep within the picture's frame at every joint and direction, the
// \vec F over the tail of a load on a top back corner too.
TEST_F(SpaceTrussTest, LoadsKeepWithinThePicture) {
  StaticsHead(11);
  for (int p1 = 1; p1 <= 2; ++p1) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p5 = 1; p5 <= 6; ++p5) {
        SCOPED_TRACE(::testing::Message() << p1 << p2 << p5);
        const std::string main = StaticsVariant(11, Params(p1, p2, 1, p5, 2, 1)).main;
        const PictureFrame frame = FirstPictureFrame(main);
        const InkRange ink = InkExtent(main);
        EXPECT_LE(ink.top, frame.y1);
        EXPECT_GE(ink.bottom, frame.y0);
      }
    }
  }
}

// A dashed line "\multiput(x,y)(sx,sy){n}{\mt{0}{0}\pp{px}{py}}": its
// number of dashes and its run from the first dash's start to the last's end.
// The box's dashed edges keep the printed a : b : c : d in both problems and
// every box of the table: the width edges b, the front lower edge with its
// run to point 9 b + d, the heights c, the oblique depth edges a at 0.4
// of their scale. The floors under the hinges: a depth edge no shorter than 16 / 0.707
// (a = 2); in problem 11 d, still as printed, no shorter than 18 (d = 1).
TEST_F(SpaceTrussTest, TheBoxIsDrawnInThePrintedProportions) {
  for (int idx : {11, 21}) {
    for (int p1 = 1; p1 <= 2; ++p1) {
      for (int p7 = 1; p7 <= 6; ++p7) {
        SCOPED_TRACE(::testing::Message() << idx << " p1 " << p1 << " p7 " << p7);
        const SpaceTrussConfig t = Statics11Configure(p1, 1, 1, 1, 1, p7);
        ResetState();
        StaticsHead(idx, 2);
        const std::string main = StaticsVariant(idx, Params(p1, 1, 1, 1, 1, p7), 2).main;
        const std::vector<DashedRun> runs = DashedRuns(main);
        ASSERT_EQ(runs.size(), 12u);
        const double unit = std::fabs(runs[1].dx) / t.b;  // the back top edge 2-3
        for (const DashedRun& r : runs) {
          double drawn = 0, printed = 0;
          if (std::fabs(r.dy) < 0.05) {
            drawn = std::fabs(r.dx) / unit;
            printed = r.dashes == 8 ? t.b + t.d : t.b;
            if (r.dashes == 8 && idx == 11) {
              EXPECT_GE(t.d * unit, 18 - 1e-9);
            }
          } else if (std::fabs(r.dx) < 0.05) {
            drawn = std::fabs(r.dy) / unit, printed = t.c;
          } else {
            drawn = std::hypot(r.dx, r.dy) / unit;
            printed = std::max(0.4 * t.a, 16 / 0.707 / unit);
          }
          EXPECT_NEAR(drawn, printed, 0.02 * printed) << r.dx << " " << r.dy;
        }
        if (idx == 21) {
          EXPECT_EQ(CountOf(main, "\\vector"), 3);
        }
      }
    }
  }
}

// Whether segments ab and cd cross between their ends.
bool Cross(eqcheck::Vec2 a, eqcheck::Vec2 b, eqcheck::Vec2 c, eqcheck::Vec2 d) {
  const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
  if (den == 0) return false;
  const double u = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
  const double v = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
  return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

// Calls check with the picture text of the truss in every configuration
// (P3 is unused), each traced by its parameters.
template <class F>
void ForEveryTruss(F&& check) {
  StaticsHead(11);
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p4 = 1; p4 <= 3; ++p4)
        for (int p5 = 1; p5 <= 6; ++p5)
          for (int p6 = 1; p6 <= 2; ++p6)
            for (int p7 = 1; p7 <= 6; ++p7) {
              SCOPED_TRACE(::testing::Message() << p1 << p2 << p4 << p5 << p6 << p7);
              check(StaticsVariant(11, Params(p1, p2, p4, p5, p6, p7)).main);
            }
}

// No bar runs across another point's hinge, and a hinge's own bars leave it
// on the side away from its ground: the written bars (the strokes drawn
// 0.9pt wide) against the legs and ground of every hinge drawn, on a floor,
// on a wall or hanging, in every configuration (a bar from joint 4 down to a
// floor hinge at point 3 ran through its hatching).
TEST_F(SpaceTrussTest, BarsKeepOffTheHingesGrounds) {
  int turned = 0;
  ForEveryTruss([&](const std::string& main) {
    const std::size_t from = main.find("em:linewidth0.9pt}");
    ASSERT_NE(from, std::string::npos);
    const std::vector<Stroke> bars =
        ReadStrokes(main.substr(from, main.find("\\spe", from) - from));
    ASSERT_EQ(bars.size(), 6u);
    for (const Drawn& h : OfKind(ReadPicture(main), Drawn::kBox)) {
      // The macro file's hinge from its centre: legs, ground and
      // the hatching's far edge; on a wall turned a quarter,
      // hanging mirrored. `up` points away from the ground.
      eqcheck::Vec2 up;
      std::function<eqcheck::Vec2(double, double)> at;
      if (h.name == "hing") {
        up = {0, 1}, at = [&](double x, double y) { return eqcheck::Vec2{h.x + x, h.y + y}; };
      } else if (h.name == "uphing") {
        up = {0, -1}, at = [&](double x, double y) { return eqcheck::Vec2{h.x + x, h.y - y}; };
      } else if (h.name == "lefthing" || h.name == "righthing") {
        const double turn = h.name == "lefthing" ? -1 : 1;
        up = {-turn, 0}, at = [&, turn](double x, double y) {
          return eqcheck::Vec2{h.x - turn * y, h.y + x};
        };
      } else {
        continue;
      }
      turned += h.name != "hing";
      const double lines[4][4] = {
          {-0.6, -1.4, -4, -8.5}, {0.6, -1.4, 4, -8.5}, {-8, -8.5, 8, -8.5}, {-8, -10.5, 8, -10.5}};
      for (const Stroke& bar : bars) {
        const double dFrom = Length(bar.from, {h.x, h.y}), dTo = Length(bar.to, {h.x, h.y});
        if (std::min(dFrom, dTo) < 2) {
          // A bar of this hinge ends on its ring and runs off level
          // with the ground or away from it.
          const eqcheck::Vec2 far = dFrom < dTo ? bar.to : bar.from;
          const double out = ((far.x - h.x) * up.x + (far.y - h.y) * up.y) / std::max(dFrom, dTo);
          EXPECT_GT(out, -0.05) << h.name << " at " << h.x << "," << h.y;
          continue;
        }
        for (const auto& l : lines) {
          EXPECT_FALSE(Cross(bar.from, bar.to, at(l[0], l[1]), at(l[2], l[3])))
              << h.name << " at " << h.x << "," << h.y;
        }
      }
    }
  });
  EXPECT_GT(turned, 0);
}

// The box's dashed edges and the dimensions' extension lines stop short of
// every support they meet, in every configuration: an edge down from a top
// corner's hinge ran through its triangle and hatching, and so did the
// ticks of b and d under the front corners' hinges.
TEST_F(SpaceTrussTest, ConstructionLinesStopShortOfTheSupports) {
  ForEveryTruss([](const std::string& main) {
    EXPECT_EQ(LinesIntoHingeSupports(main), std::vector<std::string>{});
  });
}

TEST_F(SpaceTrussTest, ALoadOnTheWrongAxisIsCaught) {
  const StaticsParams p = Params(1, 1, 2, 1, 2, 3);  // F along x at joint 2
  StaticsHead(11);
  const std::vector<double> forces = CellNumbers(StaticsVariant(11, p).ans);
  SpaceTrussConfig wrong = Statics11Configure(1, 1, 2, 1, 2, 3);
  wrong.fdir = 2;
  SpaceModel m;
  BuildModel(m, wrong);
  const eqcheck::Solution s = m.Solve();
  ASSERT_TRUE(s.ok());
  double worst = 0;
  for (int k = 1; k <= 6; ++k) {
    worst = std::max(worst, std::fabs(forces[static_cast<std::size_t>(k - 1)] - s[std::to_string(k)]));
  }
  EXPECT_GT(worst, 0.1);
}

}  // namespace

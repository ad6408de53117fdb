// Frame by the displacement method with two joint rotations: the equilibrium
// check and the joints over every tuple, the reactions and rotations against
// a stiffness-method model of the drawn frame, the data rules, the marker.
#include "problems/mechmat/joint_rotation_frame.h"

#include <cmath>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/latex.h"
#include "shell/problemset.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class JointRotationFrameTest : public StateTest {};

// A plane frame of beam elements (EJ = 1, nearly rigid in tension) solved by
// the direct stiffness method: node displacements u, v and a
// counter-clockwise rotation; support reactions as forces on the frame.
class StiffnessModel {
 public:
  int AddNode(double x, double y) {
    x_.push_back(x);
    y_.push_back(y);
    fixed_.insert(fixed_.end(), {false, false, false});
    load_.insert(load_.end(), {0.0, 0.0, 0.0});
    return static_cast<int>(x_.size()) - 1;
  }
  // An element from a to b with a uniform load of (wx, wy) per unit length.
  void AddElement(int a, int b, double wx = 0, double wy = 0) { elements_.push_back({a, b, wx, wy}); }
  void Fix(int node, bool rotation) {
    fixed_[3 * node] = fixed_[3 * node + 1] = true;
    if (rotation) fixed_[3 * node + 2] = true;
  }
  void Load(int node, double fx, double fy, double couple) {
    load_[3 * node] += fx, load_[3 * node + 1] += fy, load_[3 * node + 2] += couple;
  }

  void Solve() {
    const std::size_t n = 3 * x_.size();
    std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
    std::vector<double> f = load_;
    for (const Element& e : elements_) {
      const double dx = x_[e.b] - x_[e.a], dy = y_[e.b] - y_[e.a], len = std::hypot(dx, dy);
      const double c = dx / len, s = dy / len;
      constexpr double kEA = 1e8;
      const double l2 = len * len, l3 = l2 * len;
      const double kl[6][6] = {{kEA / len, 0, 0, -kEA / len, 0, 0},
                               {0, 12 / l3, 6 / l2, 0, -12 / l3, 6 / l2},
                               {0, 6 / l2, 4 / len, 0, -6 / l2, 2 / len},
                               {-kEA / len, 0, 0, kEA / len, 0, 0},
                               {0, -12 / l3, -6 / l2, 0, 12 / l3, -6 / l2},
                               {0, 6 / l2, 2 / len, 0, -6 / l2, 4 / len}};
      // local (axial, transverse, rotation) from global (u, v, rotation)
      const double t[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
      const std::size_t dof[6] = {3u * e.a, 3u * e.a + 1, 3u * e.a + 2,
                                  3u * e.b, 3u * e.b + 1, 3u * e.b + 2};
      auto tt = [&](int i, int j) { return (i / 3 == j / 3) ? t[i % 3][j % 3] : 0.0; };
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
          double sum = 0;
          for (int p = 0; p < 6; ++p)
            for (int q = 0; q < 6; ++q) sum += tt(p, i) * kl[p][q] * tt(q, j);
          k[dof[i]][dof[j]] += sum;
        }
      // Equivalent nodal loads of the uniform transverse load.
      const double w = -s * e.wx + c * e.wy;
      const double local[6] = {0, w * len / 2, w * l2 / 12, 0, w * len / 2, -w * l2 / 12};
      for (int i = 0; i < 6; ++i) {
        double sum = 0;
        for (int p = 0; p < 6; ++p) sum += tt(p, i) * local[p];
        f[dof[i]] += sum;
      }
    }
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < n; ++i) {
      if (!fixed_[i]) free.push_back(i);
    }
    const std::size_t m = free.size();
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1));
    for (std::size_t i = 0; i < m; ++i) {
      for (std::size_t j = 0; j < m; ++j) a[i][j] = k[free[i]][free[j]];
      a[i][m] = f[free[i]];
    }
    for (std::size_t c = 0; c < m; ++c) {
      std::size_t p = c;
      for (std::size_t r = c + 1; r < m; ++r) {
        if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
      }
      std::swap(a[c], a[p]);
      for (std::size_t r = c + 1; r < m; ++r) {
        const double g = a[r][c] / a[c][c];
        for (std::size_t j = c; j <= m; ++j) a[r][j] -= g * a[c][j];
      }
    }
    d_.assign(n, 0.0);
    for (std::size_t c = m; c-- > 0;) {
      double sum = a[c][m];
      for (std::size_t j = c + 1; j < m; ++j) sum -= a[c][j] * d_[free[j]];
      d_[free[c]] = sum / a[c][c];
    }
    reaction_.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      if (!fixed_[i]) continue;
      double sum = -f[i];
      for (std::size_t j = 0; j < n; ++j) sum += k[i][j] * d_[j];
      reaction_[i] = sum;
    }
  }
  double Rotation(int node) const { return d_[3u * node + 2]; }
  double Reaction(int node, int which) const { return reaction_[3u * node + which]; }

 private:
  struct Element {
    int a, b;
    double wx, wy;
  };
  std::vector<double> x_, y_, load_, d_, reaction_;
  std::vector<bool> fixed_;
  std::vector<Element> elements_;
};

// The frame as drawn: bars split at their load points, loads as the arrows
// and moment boxes show them, clamps and pins at A, B, C.
struct DrawnFrame {
  StiffnessModel model;
  int node[11] = {};
};

void BuildDrawnFrame(const JointRotationFrame& fr, DrawnFrame& d) {
  for (int i = 1; i <= 5; ++i) d.node[i] = d.model.AddNode(fr.x[i], fr.y[i]);
  for (int bar = 1; bar <= 4; ++bar) {
    const int a = fr.near[bar], b = fr.far[bar], lp = fr.load_point[bar];
    const bool column = bar == 2 || bar == 3;
    const int up = bar == 2 ? fr.b2 : fr.b3;
    // Direction of the arrows of q and P.
    double dir_x = 0, dir_y = 0;
    if (column) {
      dir_x = fr.sign[bar] * (1 - 2 * up);
    } else {
      dir_y = fr.sign[bar] * (bar == 1 ? 2 * fr.b1 - 1 : 1);
    }
    int split = -1;
    for (int i = 1; i <= 5; ++i) {
      if (fr.x[lp] == fr.x[i] && fr.y[lp] == fr.y[i]) split = d.node[i];
    }
    if (split < 0) split = d.model.AddNode(fr.x[lp], fr.y[lp]);
    const double wx = fr.load[bar] == BarLoad::kQ ? dir_x * fr.q : 0;
    const double wy = fr.load[bar] == BarLoad::kQ ? dir_y * fr.q : 0;
    if (split == d.node[a] || split == d.node[b]) {
      d.model.AddElement(d.node[a], d.node[b], wx, wy);
    } else {
      d.model.AddElement(d.node[a], split, wx, wy);
      d.model.AddElement(split, d.node[b], wx, wy);
    }
    if (fr.load[bar] == BarLoad::kP) d.model.Load(split, dir_x * fr.p, dir_y * fr.p, 0);
    if (fr.load[bar] == BarLoad::kM) d.model.Load(split, 0, 0, fr.sign[bar] * fr.m);
  }
  for (int i = 3; i <= 5; ++i) d.model.Fix(d.node[i], fr.support[i] == 1);
  d.model.Solve();
}

TEST_F(JointRotationFrameTest, EquilibriumHoldsAndJointsBalanceForEveryTuple) {
  const int tuples = ForEveryParamTuple({8, 62, 3, 3, 4, 4, 4}, [](const ParamArray& p) {
    const JointRotationFrame fr = JointRotationFrameFromParams(p);
    const JointRotationSolution s = SolveJointRotationFrame(fr);
    const BarEndMoments& m = s.final;
    const double joint1 = (1 - fr.b1) * m.near[1] + m.near[2] + m.near[4];
    const double joint2 = fr.b1 * m.near[1] + m.near[3] - m.far[4];
    if (std::fabs(s.check) <= 1e-8 && std::fabs(joint1) <= 1e-9 && std::fabs(joint2) <= 1e-9) {
      return std::string();
    }
    return "check " + std::to_string(s.check) + ", joints " + std::to_string(joint1) + " " +
           std::to_string(joint2);
  });
  EXPECT_EQ(tuples, 8 * 62 * 3 * 3 * 4 * 4 * 4);
}

TEST_F(JointRotationFrameTest, ReactionsAndRotationsAgreeWithTheStiffnessMethod) {
  // Every shape, load code and support kind; P4..P6 follow the others.
  const int frames = ForEveryParamTuple({8, 62, 3, 1, 1, 1, 4}, [](const ParamArray& q) {
    ParamArray p = q;
    p[4] = 1 + (p[2] + p[7]) % 3, p[5] = 1 + (p[1] + p[2]) % 4, p[6] = 1 + (p[2] + p[3]) % 4;
    const JointRotationFrame fr = JointRotationFrameFromParams(p);
    const JointRotationSolution s = SolveJointRotationFrame(fr);
    DrawnFrame d;
    BuildDrawnFrame(fr, d);
    std::vector<std::pair<double, double>> pairs = {
        // Z is a clockwise rotation.
        {s.z1, -d.model.Rotation(d.node[1])},
        {s.z2, -d.model.Rotation(d.node[2])}};
    for (int i = 0; i < 3; ++i) {
      const int node = d.node[3 + i];
      pairs.push_back({s.horizontal[i], d.model.Reaction(node, 0)});
      pairs.push_back({s.vertical[i], d.model.Reaction(node, 1)});
      pairs.push_back({s.moment[i], fr.support[3 + i] == 1 ? d.model.Reaction(node, 2) : 0});
    }
    for (const auto& [ours, model] : pairs) {
      if (std::fabs(ours - model) > 1e-4 * (1 + std::fabs(model))) {
        return std::to_string(ours) + " vs " + std::to_string(model);
      }
    }
    return std::string();
  });
  EXPECT_EQ(frames, 8 * 62 * 3 * 4);
}

TEST_F(JointRotationFrameTest, GeometryLoadPointsAndSupports) {
  struct Case {
    MechParams p;
    int b1, k, w, h;
    double x3;
    std::array<double, 5> lp_y;  // load points 6..9 (index 1..4), y
    std::array<double, 5> lp_x;
  };
  const Case cases[] = {
      // P1 = 1: left overhang, both columns down, k = 0, w = P4 + 3. P2 = 42
      // (digits 2, 2, 2): m on the three first bars, at whole-metre middles;
      // h = 5: -2.5 goes to -2.
      {{1, 42, 1, 1, 1, 1, 3}, 0, 0, 4, 5, -3, {0, 0, -2, -2, 0}, {0, -2, 0, 4, 2}},
      // P1 = 3: column 1 up, column 2 down, k = 2, the beam 4 m longer; P3 = 3:
      // the beam unloaded, node 9 on node 1; P2 = 1: q on the overhang only.
      {{3, 1, 3, 2, 1, 1, 1}, 0, 2, 9, 4, -9, {0, 0, 4, -4, 0}, {0, -9, 0, 9, 0}},
      // P1 = 4: the overhang at joint 2, column 1 up; P on the overhang (its
      // middle 13.5 goes to 14) and on the beam (P3 = 2 gives d4 = 3; 4.5 goes to 4).
      {{4, 3, 2, 2, 3, 4, 4}, 1, 2, 9, 5, 18, {0, 0, 5, -5, 0}, {0, 14, 0, 9, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.p1 << " " << c.p.p2 << " " << c.p.p3);
    const JointRotationFrame fr = JointRotationFrameFromParams(
        ToParamArray(c.p));
    EXPECT_EQ(fr.b1, c.b1);
    EXPECT_EQ(fr.k, c.k);
    EXPECT_EQ(fr.w, c.w);
    EXPECT_EQ(fr.h, c.h);
    EXPECT_EQ(fr.x[3], c.x3);
    for (int bar = 1; bar <= 4; ++bar) {
      EXPECT_EQ(fr.x[5 + bar], c.lp_x[bar]) << "load point of bar " << bar;
      EXPECT_EQ(fr.y[5 + bar], c.lp_y[bar]) << "load point of bar " << bar;
    }
  }
}

TEST_F(JointRotationFrameTest, SupportLinesAndTheStatedLoads) {
  // P7 = 1: three clamps, every line carries M.
  MechWritten v = MechVariant(12, {1, 42, 1, 1, 1, 1, 1});
  EXPECT_EQ(CountOf(v.ans2, "\n & "), 3);
  EXPECT_EQ(CountOf(v.ans2, "$-$"), 0);
  // Only couples: only m is stated.
  EXPECT_NE(v.main.find("\\vfill\\parbox[b]{180pt}{\\small$m=$17~кНм.\\ \n}\\\\"),
            std::string::npos);
  for (int p7 : {2, 4}) {
    v = MechVariant(12, {1, 42, 1, 1, 1, 1, p7});
    const std::size_t a = v.ans2.find('\n');
    EXPECT_EQ(v.ans2.substr(a + 1, 9), " & $-$ & ") << p7;
  }
}

TEST_F(JointRotationFrameTest, AnOverhangTooShortForOneGapStillGetsItsArrows) {
  MechParams p{1, 1, 1, 1, 1, 1, 1};  // q on the overhang
  SetMechVariant(p);
  JointRotationFrame fr = JointRotationFrameFromParams(MakeParamArray(1, 1, 1, 1, 1, 1, 1));
  ASSERT_EQ(fr.load[1], BarLoad::kQ);
  fr.x[3] = fr.x[6] = -0.2;
  const JointRotationSolution s = SolveJointRotationFrame(JointRotationFrameFromParams(
      MakeParamArray(1, 1, 1, 1, 1, 1, 1)));
  const std::size_t mark = TexFile.Mark();
  WriteJointRotationVariant(fr, s);
  const std::string text = TexFile.Text().substr(mark);
  EXPECT_EQ(CountLoadArrows(text), 2);
  EXPECT_TRUE(FindNonFiniteTokens(text).empty());
}

TEST_F(JointRotationFrameTest, AnUnbalancedSolutionWritesTheMarkerAndTheDocumentCompiles) {
  TempDir dir;
  SetRouteOverride(2, 12, {12, MechMat12Head, [] {
                             const JointRotationFrame fr =
                                 JointRotationFrameFromParams(CurrentParamArray());
                             JointRotationSolution s = SolveJointRotationFrame(fr);
                             s.vertical[0] += 1;  // a reaction off by 1 kN
                             s.check = 1;
                             WriteJointRotationVariant(fr, s);
                           }});
  ProblemSetRequest request;
  request.tab = 2;
  request.problem = 12;
  request.level = 1;
  request.count = 34;
  request.set = 1;
  request.answers = true;
  RunEnvironment env;
  env.startDir = dir.path();
  env.random = SeededRandom(12);
  const ProblemSetResult result = RunProblemSet(request, env);
  ClearRouteOverrides();
  EXPECT_EQ(result.message, "");
  const std::string main = TexFile.Text();
  EXPECT_EQ(CountOf(main, "*************"), 34);
  LatexJob job;
  job.folder = dir.path();
  job.baseName = result.baseName;
  job.texDir = FindTexDir();
  EXPECT_NO_THROW(RunLatex(job));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / (result.baseName + ".dvi")));
}

}  // namespace

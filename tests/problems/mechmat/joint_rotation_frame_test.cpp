// Frame by the displacement method with two joint rotations: the equilibrium
// check and the joints over every tuple, the reactions and rotations against
// a stiffness-method model of the drawn frame, the data rules, the marker.
#include "problems/mechmat/joint_rotation_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "problems/mechmat/displacement_frames_common.h"
#include "shell/dispatch.h"
#include "shell/problemset.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/problems/kinematics/kinematics_test_support.h"  // RowNumbers
#include "tests/problems/mechmat/frame_page_reader.h"
#include "tests/problems/mechmat/frame_stiffness_model.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class JointRotationFrameTest : public StateTest {};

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
  EXPECT_NE(v.main.find("\\vfill\\parbox[b]{180pt}{\\small$m=17$~кН$\\cdot$м.\\ \n}\\\\"),
            std::string::npos);
  for (int p7 : {2, 4}) {
    v = MechVariant(12, {1, 42, 1, 1, 1, 1, p7});
    const std::size_t a = v.ans2.find('\n');
    EXPECT_EQ(v.ans2.substr(a + 1, 9), " & $-$ & ") << p7;
  }
}

// The list of magnitudes ends its sentence with its last load, whichever
// loads the frame carries (problems 12 and 13 share it).
TEST_F(JointRotationFrameTest, LoadMagnitudesEndWithAFullStop) {
  struct Case {
    bool q, p, m;
    const char* text;
  } const cases[] = {
      {true, true, true, "$q=4$~кН/м, \n$P=9$~кН, \n$m=20$~кН$\\cdot$м.\\ \n"},
      {true, true, false, "$q=4$~кН/м, \n$P=9$~кН.\\ \n"},
      {false, true, false, "$P=9$~кН.\\ \n"},
      {true, false, true, "$q=4$~кН/м, \n$m=20$~кН$\\cdot$м.\\ \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::size_t mark = TexFile.Mark();
    WriteLoadMagnitudes(c.q, 4, c.p, 9, c.m, 20);
    EXPECT_EQ(TexFile.Text().substr(mark), c.text);
  }
  // Problem 13 without a couple: q on the beam, P on the column.
  MechHead(13);
  const MechWritten v = MechVariant(13, {1, 1, 1, 1, 1, 3, 5});
  EXPECT_NE(v.main.find("~кН.\\ \n}"), std::string::npos) << v.main;
  EXPECT_EQ(v.main.find(", \n}"), std::string::npos) << v.main;
}

// A uniform load is drawn over its whole bar, joint to support, as the key
// loads it: the blue line under its arrows spans the bar's drawn ends.
TEST_F(JointRotationFrameTest, UniformLoadsAreDrawnEndToEnd) {
  MechHead(12);
  int loads = 0;
  for (int p1 = 1; p1 <= 8; ++p1)
    for (int p2 = 1; p2 <= 62; p2 += 3)
      for (int p3 = 1; p3 <= 3; ++p3) {
        const MechParams p{p1, p2, p3, 2, 3, 2, 4};
        SCOPED_TRACE(::testing::Message() << "P = " << p1 << " " << p2 << " " << p3);
        const MechWritten w = MechVariant(12, p);
        const JointRotationFrame fr = JointRotationFrameFromParams(ToParamArray(p));
        // The drawn bars that carry q, as (from, to) along their axis.
        std::vector<std::pair<double, double>> spans;
        for (int bar = 1; bar <= 4; ++bar) {
          if (fr.load[bar] != BarLoad::kQ) continue;
          const int a = fr.near[bar], b = fr.far[bar];
          const bool across = fr.y[a] == fr.y[b];
          const double u = across ? PointX[a] : PointY[a], v = across ? PointX[b] : PointY[b];
          spans.emplace_back(std::min(u, v), std::max(u, v));
        }
        // The blue lines under the arrows of q.
        int drawn = 0;
        for (std::size_t at = w.main.find("\\line("); at != std::string::npos;
             at = w.main.find("\\line(", at + 1)) {
          if (at - w.main.rfind("\\Blue{", at) > 60) continue;
          const std::size_t put = w.main.rfind("\\put(", at);
          double x = 0, y = 0, len = 0;
          int dx = 0, dy = 0;
          ASSERT_EQ(std::sscanf(w.main.c_str() + put, "\\put(%lf,%lf){\\line(%d,%d){%lf}", &x, &y,
                                &dx, &dy, &len),
                    5);
          const double from = dx != 0 ? x : y;
          bool matched = false;
          for (const auto& [lo, hi] : spans) {
            matched = matched || (std::fabs(from - lo) <= 0.5 && std::fabs(from + len - hi) <= 0.5);
          }
          EXPECT_TRUE(matched) << "q drawn from " << from << " over " << len;
          ++drawn;
        }
        EXPECT_EQ(drawn, static_cast<int>(spans.size()));
        loads += drawn;
      }
  EXPECT_GT(loads, 0);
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
  const ProblemSetResult result = RunSetToFiles(2, 12, 1, 12, dir.path());
  ClearRouteOverrides();
  EXPECT_EQ(result.message, "");
  const std::string main = TexFile.Text();
  EXPECT_EQ(CountOf(main, "*************"), 34);
  ExpectCompiles(dir.path(), result.baseName);
}

}  // namespace

namespace {

class JointRotationFramePageTest : public StateTest {};

// Every cell of both answer rows by a stiffness model of the frame the written
// picture draws (bars, clamps and pins, the arrows of P and q, the moment
// boxes, metres off the chains, values off the data line, A, B, C by their
// letters), in the senses the statement prints: Z1 the left joint, Z2 the
// right one, both and the links' moments clockwise; reactions right, up and
// counter-clockwise.
TEST_F(JointRotationFramePageTest, EveryCellIsTheDrawnFrame) {
  MechHead(12);
  const char* names[] = {"r11", "r12", "r22", "R1p", "R2p", "Z1",  "Z2",  "M_A",
                         "X_A", "Y_A", "M_B", "X_B", "Y_B", "M_C", "X_C", "Y_C"};
  // Every layout with each support pair and load kind; the remaining choices
  // walk through their values with these.
  const int variants = ForEveryParamTuple({8, 1, 3, 3, 4, 1, 1}, [&](const ParamArray& t) {
    const MechParams p{t[1],
                       1 + (7 * t[1] + 5 * t[3] + 3 * t[4] + 11 * t[5]) % 62,
                       t[3],
                       t[4],
                       t[5],
                       1 + (t[1] + t[3] + t[5]) % 4,
                       1 + (t[1] + 2 * t[4] + t[5]) % 4};
    const MechWritten w = MechVariant(12, p);
    const frame_page::PageFrame f = frame_page::ReadPage(w.main);
    if (!f.problem.empty()) return f.problem;
    if (f.joints.size() != 2) return std::string("not two rigid joints");
    // turn: 0 both joints free, 1 both held, 2 and 3 the left or right one
    // turned clockwise by 1 with the other held; loads only on 0 and 1.
    auto build = [&](int turn) {
      StiffnessModel model = frame_page::PageModel(f, turn < 2);
      if (turn > 0) {
        model.Prescribe(f.joints[0], 2, turn == 2 ? -1 : 0);
        model.Prescribe(f.joints[1], 2, turn == 3 ? -1 : 0);
      }
      model.Solve();
      return model;
    };
    const StiffnessModel free = build(0), held = build(1), left = build(2), right = build(3);
    const int j1 = f.joints[0], j2 = f.joints[1];
    std::vector<double> model = {-left.Reaction(j1, 2),    -right.Reaction(j1, 2),
                                 -right.Reaction(j2, 2),   -held.Reaction(j1, 2),
                                 -held.Reaction(j2, 2),    -free.Displacement(j1, 2),
                                 -free.Displacement(j2, 2)};
    for (int node : f.support_of) {
      if (node < 0) return std::string("a support letter off every support");
      for (int which : {2, 0, 1}) model.push_back(free.Reaction(node, which));
    }
    // The cross terms agree both ways (a check on the model, not the key).
    if (std::fabs(left.Reaction(j2, 2) - right.Reaction(j1, 2)) > 1e-6) return std::string("r21");
    // A pinned support's moment cell prints "$-$": no moment, 0 to compare.
    std::string printed = w.ans2;
    for (std::size_t at = printed.find("$-$"); at != std::string::npos; at = printed.find("$-$"))
      printed.replace(at, 3, "0");
    std::vector<double> key = RowNumbers(w.ans), second = RowNumbers(printed);
    if (key.size() != 8 || second.size() != 10) {
      return "the key has " + std::to_string(key.size()) + " and " + std::to_string(second.size()) +
             " numbers";
    }
    key.erase(key.begin());  // the variant's number
    key.insert(key.end(), second.begin() + 1, second.end());
    return frame_page::CellsOffTheKey(key, model, names);
  });
  EXPECT_EQ(variants, 8 * 3 * 3 * 4);
}

}  // namespace

// Frame with one rigid joint: the solution over every tuple against a
// stiffness-method model of the drawn frame, the method's own identities,
// the answer card's values, and the data rules.
#include "problems/mechmat/one_joint_frame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"  // RowNumbers
#include "tests/problems/mechmat/frame_page_reader.h"
#include "tests/problems/mechmat/frame_stiffness_model.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class OneJointFrameTest : public StateTest {};

constexpr std::array<int, 7> kBounds = {3, 3, 4, 3, 3, 4, 60};
constexpr int kSupportNode[4] = {0, 1, 3, 4};
constexpr int kLoadNode[4] = {0, 5, 6, 7};

bool Split(const OneJointFrame& fr, int bar) { return fr.load[bar] == 2 || fr.load[bar] == 3; }

// The frame as drawn, in the stiffness model: every bar runs from the joint
// out (so its moments read as the slots do), split at its force or couple,
// loaded as its arrows and moment box show; the supports as drawn.
struct ModelFrame {
  StiffnessModel model;
  int joint = 0;
  int near[4] = {}, far[4] = {};       // elements from the joint, to the support
  double far_length[4] = {};           // length of the element at the support
  FrameSlots slots{};                  // the model's moments in the slots
  double z1 = 0;                       // clockwise rotation of the joint (EJ = 1)
};

void BuildModel(const OneJointFrame& fr, ModelFrame& d) {
  StiffnessModel& m = d.model;
  int node[5] = {};
  for (int i = 1; i <= 4; ++i) node[i] = m.AddNode(fr.x[i], fr.y[i]);
  d.joint = node[2];
  for (int bar = 1; bar <= 3; ++bar) {
    double wx = 0, wy = 0;
    if (fr.load[bar] == 1) (bar == 3 ? wx : wy) = fr.distributed[bar];
    const int support = node[kSupportNode[bar]];
    if (Split(fr, bar)) {
      const int lp = m.AddNode(fr.x[kLoadNode[bar]], fr.y[kLoadNode[bar]]);
      d.near[bar] = m.AddElement(node[2], lp, wx, wy, fr.k[bar]);
      d.far[bar] = m.AddElement(lp, support, wx, wy, fr.k[bar]);
      d.far_length[bar] = fr.c[bar];
      if (fr.load[bar] == 3) {
        m.Load(lp, bar == 3 ? fr.force[3] : 0, bar == 3 ? 0 : fr.force[bar], 0);
      } else {
        m.Load(lp, 0, 0, fr.couple[bar]);
      }
    } else {
      d.near[bar] = d.far[bar] = m.AddElement(node[2], support, wx, wy, fr.k[bar]);
      d.far_length[bar] = fr.length[bar];
    }
  }
  // Ends of the beam: a clamp, a vertical link or a pin.
  for (const auto& [n, kind] : {std::pair{node[1], fr.support1}, std::pair{node[3], fr.support3}}) {
    if (kind == 2) {
      m.FixOne(n, 1);
    } else {
      m.Fix(n, kind == 1);
    }
  }
  m.Fix(node[4], fr.support4 <= 2);
  m.Solve();
  d.z1 = -m.Rotation(d.joint);
  for (int bar = 1; bar <= 3; ++bar) {
    const int base = 4 * (bar - 1);
    d.slots[base + 1] = m.Moment(d.far[bar], d.far_length[bar]);
    d.slots[base + 2] = m.Moment(d.near[bar], 0);
    if (Split(fr, bar)) {
      d.slots[base + 3] = m.Moment(d.far[bar], 0);
      d.slots[base + 4] = m.Moment(d.near[bar], fr.a[bar]);
    }
  }
}

double Scale(const FrameSlots& s) {
  double big = 1;
  for (double v : s) big = std::max(big, std::fabs(v));
  return big;
}

TEST_F(OneJointFrameTest, EverySolutionAgreesWithTheStiffnessMethod) {
  const int tuples = ForEveryParamTuple(kBounds, [](const ParamArray& p) {
    const OneJointFrame fr = OneJointFrameFromParams(p);
    const OneJointSolution s = SolveFrame13(fr);
    ModelFrame d;
    BuildModel(fr, d);
    const double tol = 1e-5 * Scale(d.slots);
    if (std::fabs(s.z1 - d.z1) > 1e-5 * (1 + std::fabs(d.z1))) {
      return "Z1 " + std::to_string(s.z1) + " vs " + std::to_string(d.z1);
    }
    for (int bar = 1; bar <= 3; ++bar) {
      for (int k = 1; k <= (Split(fr, bar) ? 4 : 2); ++k) {
        const int j = 4 * (bar - 1) + k;
        if (std::fabs(s.final[j] - d.slots[j]) > tol) {
          return "slot " + std::to_string(j) + ": " + std::to_string(s.final[j]) + " vs " +
                 std::to_string(d.slots[j]);
        }
      }
    }
    return std::string();
  });
  EXPECT_EQ(tuples, 3 * 3 * 4 * 3 * 3 * 4 * 60);
}

TEST_F(OneJointFrameTest, TheMethodsOwnIdentitiesHold) {
  int pinned = 0;
  ForEveryParamTuple(kBounds, [&](const ParamArray& p) {
    const OneJointFrame fr = OneJointFrameFromParams(p);
    const OneJointSolution s = SolveFrame13(fr);
    const double joint = s.final[2] + s.final[6] + s.final[10];
    if (std::fabs(joint) > 1e-9 * (1 + std::fabs(s.rp))) return "joint " + std::to_string(joint);
    if (!fr.far_clamped[1] && !fr.far_clamped[2] && !fr.far_clamped[3]) {
      ++pinned;
      double sum = 0;
      for (int bar = 1; bar <= 3; ++bar) sum += static_cast<double>(fr.k[bar]) / fr.length[bar];
      if (std::fabs(s.r1 - 3 * sum) > 1e-12) return "r1 " + std::to_string(s.r1);
    }
    return std::string();
  });
  EXPECT_GT(pinned, 0);
}

// Bars 1 and 2 of equal length, clamped, under the same q: their joint
// moments cancel and bar 3 carries nothing.
TEST_F(OneJointFrameTest, NoLoadMomentAtTheJointLeavesItUnturned) {
  OneJointFrame fr = OneJointFrameFromParams(MakeParamArray(1, 1, 1, 1, 1, 4, 35));
  ASSERT_EQ(fr.load[1], 1);
  ASSERT_EQ(fr.load[2], 1);
  ASSERT_EQ(fr.load[3], 4);
  fr.length[2] = fr.length[1];
  fr.distributed[2] = fr.distributed[1];
  const OneJointSolution s = SolveFrame13(fr);
  EXPECT_DOUBLE_EQ(s.rp, 0);
  EXPECT_DOUBLE_EQ(s.z1, 0);
  for (int j = 1; j <= 12; ++j) EXPECT_DOUBLE_EQ(s.final[j], s.load[j]) << j;
}

TEST_F(OneJointFrameTest, DataRules) {
  struct Case {
    MechParams p;
    int p2, support1, support3, m, p1_sign;
  };
  const Case cases[] = {
      // Two links: the second end becomes a clamp; m and the sign of P1 read it.
      {{2, 2, 1, 3, 1, 1, 10}, 1, 2, 1, 3 * 1 + 20 + 1 + 2 + 1, 1},
      // Two hinges: the second end becomes a link.
      {{3, 3, 1, 3, 1, 1, 10}, 2, 3, 2, 3 * 2 + 20 + 1 + 3 + 1, -1},
      {{1, 3, 2, 1, 1, 2, 30}, 3, 1, 3, 3 * 3 + 20 + 2 + 1 + 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p2);
    const OneJointFrame fr = OneJointFrameFromParams(ToParamArray(c.p));
    EXPECT_EQ(fr.p2, c.p2);
    EXPECT_EQ(fr.support1, c.support1);
    EXPECT_EQ(fr.support3, c.support3);
    EXPECT_EQ(fr.m, c.m);
    EXPECT_EQ(fr.force[1], c.p1_sign * fr.p);
  }
  // A sign argument of 0 counts as +1: P7 = 30, 41, 20 for m1, q1, q2.
  EXPECT_GT(OneJointFrameFromParams(MakeParamArray(1, 1, 1, 2, 1, 1, 30)).couple[1], 0);
  EXPECT_GT(OneJointFrameFromParams(MakeParamArray(1, 1, 1, 1, 1, 1, 41)).distributed[1], 0);
  EXPECT_GT(OneJointFrameFromParams(MakeParamArray(1, 1, 1, 1, 1, 1, 20)).distributed[2], 0);
  // An unloaded column keeps its load point at the joint.
  const OneJointFrame bare = OneJointFrameFromParams(MakeParamArray(1, 1, 1, 1, 1, 4, 1));
  EXPECT_EQ(bare.load[3], 4);
  EXPECT_EQ(bare.x[7], bare.x[2]);
  EXPECT_EQ(bare.y[7], bare.y[2]);
  // Heights: 1 + 4 + 3 + 1 + 3 + 3 = 15 is drawn as 6; the smallest is 5.
  EXPECT_EQ(OneJointFrameFromParams(MakeParamArray(1, 1, 4, 3, 3, 4, 60)).height, 6);
  EXPECT_EQ(OneJointFrameFromParams(MakeParamArray(1, 1, 1, 1, 1, 1, 1)).height, 5);
  // Midpoints to the even neighbour: bar 1 of 9 has its couple at 4 (4.5 -> 4),
  // a column of 7 down its couple at -4 (-3.5 -> -4).
  const OneJointFrame mid = OneJointFrameFromParams(MakeParamArray(1, 1, 1, 2, 3, 2, 1));
  EXPECT_EQ(mid.x[2], 9);
  EXPECT_EQ(mid.x[5], 4);
  EXPECT_EQ(mid.a[1], 5);
  EXPECT_EQ(mid.height, 7);
  EXPECT_EQ(mid.y[7], -4);
  EXPECT_EQ(mid.a[3], 4);
  EXPECT_EQ(mid.c[3], 3);
}

TEST_F(OneJointFrameTest, TheVariantRewritesItsSecondParameter) {
  MechHead(13);
  MechVariant(13, {2, 2, 1, 1, 1, 1, 10});
  EXPECT_EQ(VariantParam2, 1);
}

// The numbers of one bar's diagram on the card, in the order written: each
// stands in its bar's colour, "\Blue{\put(x,y){\scriptsize 12.50}}".
std::vector<double> CardNumbers(const std::string& card, const std::string& colour) {
  std::vector<double> numbers;
  const std::string put = colour + "{\\put(", tag = "{\\scriptsize ";
  for (std::size_t at = card.find(put); at != std::string::npos; at = card.find(put, at + 1)) {
    numbers.push_back(std::stod(card.substr(card.find(tag, at) + tag.size())));
  }
  return numbers;
}

// What the card must show for a bar: its end moments, the moments either
// side of a force or couple, and a parabola's extreme where it lies on the
// bar (from the model's moments: M is quadratic along a q bar).
std::vector<double> ExpectedNumbers(const OneJointFrame& fr, const ModelFrame& d, int bar) {
  const int base = 4 * (bar - 1);
  std::vector<double> v = {d.slots[base + 2], d.slots[base + 1]};
  if (fr.load[bar] == 2) v.insert(v.end(), {d.slots[base + 4], d.slots[base + 3]});
  if (fr.load[bar] == 3) v.push_back(d.slots[base + 4]);
  if (fr.load[bar] == 1) {
    const double len = fr.length[bar];
    const double m0 = d.model.Moment(d.near[bar], 0), mh = d.model.Moment(d.near[bar], len / 2);
    const double ml = d.model.Moment(d.near[bar], len);
    const double gamma = 2 * (ml - 2 * mh + m0) / (len * len);
    const double beta = (ml - m0) / len - gamma * len;
    const double t = -beta / (2 * gamma);
    if (t > 1e-6 && t < len - 1e-6) v.push_back(d.model.Moment(d.near[bar], t));
  }
  for (double& x : v) x = std::fabs(x);
  std::sort(v.begin(), v.end());
  return v;
}

// Every support set and load kind, P7 (scheme, signs and sizes) spread over
// its range: writing a card costs about 1 ms.
TEST_F(OneJointFrameTest, CardsShowTheModelsMomentsAndTheirExtremesOnTheBar) {
  MechHead(13);
  int extremes = 0, off_bar = 0;
  ForEveryParamTuple({3, 3, 4, 3, 3, 4, 3}, [&](const ParamArray& q) {
    ParamArray p = q;
    p[7] = 1 + (7 * p[1] + 5 * p[2] + 11 * p[3] + 13 * p[4] + 3 * p[5] + 17 * p[6] + 20 * q[7]) % 60;
    // A fresh answer file each time: what it already holds is looked through
    // for every picture.
    for (OutputChannel* c : {&TexFile, &AnswersFile, &AnswersFile2}) c->OpenMemory();
    const MechWritten w = MechVariant(13, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
    const OneJointFrame fr = OneJointFrameFromParams(p);
    ModelFrame d;
    BuildModel(fr, d);
    const char* colours[4] = {"", "\\Blue", "\\Red", "\\OliveGreen"};
    for (int bar = 1; bar <= 3; ++bar) {
      std::vector<double> shown = CardNumbers(w.ans, colours[bar]);
      std::sort(shown.begin(), shown.end());
      const std::vector<double> expected = ExpectedNumbers(fr, d, bar);
      if (fr.load[bar] == 1) (expected.size() == 3 ? extremes : off_bar)++;
      bool same = shown.size() == expected.size();
      for (std::size_t i = 0; same && i < shown.size(); ++i) {
        same = std::fabs(shown[i] - expected[i]) <= 0.0051;
      }
      if (!same) return "bar " + std::to_string(bar) + ": " + std::to_string(shown.size()) +
                        " numbers, " + std::to_string(expected.size()) + " expected";
    }
    return std::string();
  });
  EXPECT_GT(extremes, 0);
  EXPECT_GT(off_bar, 0);
}

// Over a short last segment of bar 2 its end value, written left of the end
// ordinate, stood beside the segment's start value raised by a line
// ("7.86" then "10.69" read as one): the frame's right end keeps its value
// right of its ordinate.
TEST_F(OneJointFrameTest, CardValuesReadApart) {
  const MechParams crowded[] = {{1, 1, 1, 2, 2, 1, 37}};
  MechHead(13);
  for (const MechParams& p : crowded) {
    for (OutputChannel* c : {&TexFile, &AnswersFile, &AnswersFile2}) c->OpenMemory();
    EXPECT_EQ(TextsReadingAsOne(MechVariant(13, p).ans, 1), "");
  }
}

TEST_F(OneJointFrameTest, OddCardsCloseAndEvenOnesEndTheLine) {
  MechHead(13);
  for (int index : {1, 2, 7, 8}) {
    SCOPED_TRACE(index);
    SetMechVariant({1, 2, 1, 1, 2, 3, 25}, index, index);
    const std::size_t mark = AnswersFile.Mark();
    MechMatDispatchVariant(13);
    const std::string card = AnswersFile.Text().substr(mark);
    const std::string end = index % 2 == 0 ? "\\end{picture}}}\\\\ " : "\\end{picture}}}";
    EXPECT_EQ(card.substr(card.size() - end.size()), end);
    EXPECT_EQ(card.rfind(" \\noindent\\fbox{\\parbox{380pt}{", 0), 0u);
  }
}

}  // namespace

namespace {

class OneJointFramePageTest : public StateTest {};

// Every cell of the answer row by a stiffness model of the frame the written
// picture draws (bars and their stiffness labels, supports, the loads' arrows
// and moment boxes, metres from the chains, values from the data line): bar 1
// left of the joint, 2 right of it, 3 the column; Z1 and the moments the bars
// take at the joint counted clockwise.
TEST_F(OneJointFramePageTest, EveryCellIsTheDrawnFrame) {
  // The statement prints the numbering and senses the model below counts in.
  const std::string head = MechHead(13).main;
  for (const char* rule : {"Стержни 1 и 2 --- левый и правый горизонтальные, 3 --- вертикальный",
                           "$Z_1$ --- угол поворота жесткого узла, положительный по часовой",
                           "на конец стержня $i$ в жестком узле от $Z_1=1$ и от нагрузки, "
                           "положительные по часовой стрелке"}) {
    EXPECT_NE(head.find(rule), std::string::npos) << rule;
  }
  const char* names[] = {"r1", "m11", "m12", "m13", "Rp", "Mp1", "Mp2", "Mp3", "Z1"};
  // Every scheme, far-end kind and load kind of each bar; the third
  // parameter and the load signs walk through theirs with the others.
  const int variants = ForEveryParamTuple({3, 3, 1, 3, 3, 4, 1}, [&](const ParamArray& t) {
    const int p3 = 1 + (t[1] + t[2] + t[4]) % 4;
    const MechParams p{
        t[1], t[2], p3, t[4], t[5], t[6], 1 + (7 * t[1] + 11 * p3 + 13 * t[6] + 5 * t[5]) % 60};
    const MechWritten w = MechVariant(13, p);
    const frame_page::PageFrame f = frame_page::ReadPage(w.main);
    if (!f.problem.empty()) return f.problem;
    if (f.joints.size() != 1) return std::string("not one rigid joint");
    // The joint's element of each bar, and whether the joint is its start.
    int element[4] = {-1, -1, -1, -1};
    bool starts[4] = {};
    for (std::size_t k = 0; k < f.members.size(); ++k) {
      const frame_page::PageMember& mb = f.members[k];
      if (mb.a != f.joint && mb.b != f.joint) continue;
      const double dx = f.nodes[mb.a == f.joint ? mb.b : mb.a].x - f.nodes[f.joint].x;
      const int bar = dx < -0.05 ? 1 : dx > 0.05 ? 2 : 3;
      element[bar] = static_cast<int>(k), starts[bar] = mb.a == f.joint;
    }
    if (element[1] < 0 || element[2] < 0 || element[3] < 0) {
      std::string d = "a bar off the joint " + std::to_string(f.joint);
      for (auto& mb : f.members)
        d += " (" + std::to_string(f.nodes[mb.a].x) + "," + std::to_string(f.nodes[mb.a].y) +
             ")-(" + std::to_string(f.nodes[mb.b].x) + "," + std::to_string(f.nodes[mb.b].y) + ")";
      return d;
    }
    // rotation: none (loaded, free), held (loaded) or turned clockwise by 1.
    auto build = [&](int links) {
      StiffnessModel model = frame_page::PageModel(f, links != 2);
      if (links > 0) model.Prescribe(f.joint, 2, links == 2 ? -1 : 0);
      model.Solve();
      return model;
    };
    const StiffnessModel free = build(0), held = build(1), turned = build(2);
    // The moment the joint puts on a bar's end, clockwise.
    auto at_joint = [&](const StiffnessModel& m, int bar) {
      const frame_page::PageMember& mb = f.members[static_cast<std::size_t>(element[bar])];
      const double len = std::hypot(f.x_axis(f.nodes[mb.b].x) - f.x_axis(f.nodes[mb.a].x),
                                    f.y_axis(f.nodes[mb.b].y) - f.y_axis(f.nodes[mb.a].y));
      return starts[bar] ? m.Moment(element[bar], 0) : -m.Moment(element[bar], len);
    };
    const std::vector<double> model = {-turned.Reaction(f.joint, 2),
                                       at_joint(turned, 1),
                                       at_joint(turned, 2),
                                       at_joint(turned, 3),
                                       -held.Reaction(f.joint, 2),
                                       at_joint(held, 1),
                                       at_joint(held, 2),
                                       at_joint(held, 3),
                                       -free.Displacement(f.joint, 2)};
    std::vector<double> key = RowNumbers(w.ans2);
    if (key.size() != model.size() + 1)
      return "the key has " + std::to_string(key.size()) + " numbers";
    key.erase(key.begin());  // the variant's number
    return frame_page::CellsOffTheKey(key, model, names);
  });
  EXPECT_EQ(variants, 3 * 3 * 3 * 3 * 4);
}

}  // namespace

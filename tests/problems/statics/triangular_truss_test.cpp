// Problem 6 of the "Статика" tab: the truss with a triangular lattice.
#include "problems/statics/triangular_truss.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/trussstate.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class TriangularTrussTest : public StaticsTest {
 protected:
  void SetUp() override {
    StaticsTest::SetUp();
    StaticsHead(6);
  }
};

// The answer columns and the solver rows that hold them.
const char* const kColumns[] = {"X_A", "Y_A", "R_B", "U_1", "U_2", "U_3", "O_1",
                                "O_2", "O_3", "O_4", "D_1", "D_2", "D_3", "D_4"};
constexpr int kSolverRow[] = {12, 13, 14, 1, 2, 3, 4, 10, 11, 9, 5, 6, 7, 8};

// The inclined support's line as drawn at its node (the link's one short
// stroke from the node), turned upward; {0, 0} when it is not drawn there.
Vec2 DrawnSupportLine(const std::string& text) {
  const Vec2 node{DimScale * TrussNodeX[TrussSupportA], 10};
  return StrokeAwayFrom(ReadStrokes(text), node, 1.6, 12);
}

// A load on a node of the model: lower node i (1..4) or upper node i + 4.
struct AppliedLoad {
  int node = 0;
  Vec2 force;
};

// The truss of the last variant as the statement shows it, with loads; the
// inclined support reacts along supportLine.
void BuildModel(PlaneModel& m, const std::vector<AppliedLoad>& loads, Vec2 supportLine) {
  Vec2 at[8];
  eqcheck::BodyId node[8];
  for (int i = 1; i <= 4; ++i) at[i] = {static_cast<double>(TrussNodeX[i]), 0};
  for (int i = 1; i <= 3; ++i) {
    at[i + 4] = {(TrussNodeX[i] + TrussNodeX[i + 1]) / 2.0, static_cast<double>(TrussNodeY[i])};
  }
  for (int i = 1; i <= 7; ++i) node[i] = m.AddJoint("node " + std::to_string(i), at[i]);
  auto rod = [&](int a, int b, const char* name) { m.Rod(node[a], at[a], node[b], at[b], name); };
  rod(1, 2, "U_1");
  rod(2, 3, "U_2");
  rod(3, 4, "U_3");
  rod(5, 1, "O_1");
  rod(5, 6, "O_2");
  rod(6, 7, "O_3");
  rod(7, 4, "O_4");
  rod(5, 2, "D_1");
  rod(6, 2, "D_2");
  rod(6, 3, "D_3");
  rod(7, 3, "D_4");
  m.Hinge(node[TrussSupportB], kGround, at[TrussSupportB], "X_A", "Y_A");
  m.Roller(node[TrussSupportA], at[TrussSupportA], supportLine, "R_B");
  for (const AppliedLoad& l : loads) m.Force(node[l.node], at[l.node], l.force);
}

// The loads of the parameters p.
std::vector<AppliedLoad> StatedLoads(const StaticsParams& p) {
  const double alpha = (5 * p[4] + 30) * kDegree;
  return {{TrussLoadNodeQ + 4, {10.0 * p[3], 0}},
          {TrussLoadNodeP, {0, -5.0 * p[4]}},
          {TrussLoadNodeF, {p[5] * std::cos(alpha), -p[5] * std::sin(alpha)}}};
}

// The loads as the page draws them at the nodes (lower ones on the chord 10
// up, upper ones over the panels' middles, DimScale units a metre).
std::vector<AppliedLoad> DrawnLoads(const std::string& main, const std::vector<Drawn>& items,
                                    std::string& error) {
  const double chord = 10;
  std::vector<Vec2> nodes;
  for (int i = 1; i <= 4; ++i) nodes.push_back({DimScale * TrussNodeX[i], chord});
  for (int i = 1; i <= 3; ++i) {
    nodes.push_back(
        {DimScale * (TrussNodeX[i] + TrussNodeX[i + 1]) / 2, DimScale * TrussNodeY[i] + chord});
  }
  std::vector<AppliedLoad> loads;
  for (const DrawnNodeLoad& l : DrawnTrussLoads(main, items, nodes, 4, error)) {
    loads.push_back({l.node + 1, l.force});
  }
  if (error.empty() && loads.size() != 3) error = std::to_string(loads.size()) + " loads drawn";
  return loads;
}

std::map<std::string, double> SolvedValues() {
  std::map<std::string, double> v;
  for (int k = 0; k < 14; ++k) v[kColumns[k]] = SolverRhs[kSolverRow[k]][1];
  return v;
}

TEST_F(TriangularTrussTest, HeadWritesStatementAndFifteenColumnTable) {
  ResetState();
  const StaticsWritten head = StaticsHead(6);
  // The link is drawn at each variant's own beta: no saved one for all.
  EXPECT_EQ(head.main.find("hingnakl"), std::string::npos);
  EXPECT_NE(head.main.find("Найти реакции опор и усилия в стержнях плоской фермы (в кН). Размеры "
                           "даны в метрах. Реакции опор и их проекции положительны, если "
                           "направлены вправо или вверх. Усилия в стержнях положительны при "
                           "растяжении."),
            std::string::npos);
  EXPECT_EQ(head.ans.substr(0, 26), "\\scriptsize\\tabcolsep=1pt\\");
  EXPECT_NE(head.ans.find("&$D_3$&$D_4$ \\\\ \\hline"), std::string::npos);
  EXPECT_EQ(head.ans.back(), 'e');  // no line end after the header row
}

TEST_F(TriangularTrussTest, ParameterEdges) {
  struct Case {
    const char* what;
    StaticsParams p;
    int x2, x3, x4, nodeQ;
    std::vector<std::string> texts;
  } cases[] = {
      {"P4 = 1: widths 4 2 2", {1, 1, 1, 1, 3, 5, 1}, 4, 6, 8, 1,
       {"$Q=10$~кН,", "$P=15$~кН,", "$\\alpha=45^\\circ$", "$\\beta=30^\\circ$.\\par}"}},
      {"P4 = 6: widths 2 4 4", {1, 1, 1, 6, 4, 5, 1}, 2, 6, 10, 1,
       {"$Q=60$~кН,", "$P=20$~кН,", "$\\alpha=50^\\circ$", "$\\beta=45^\\circ$.\\par}"}},
      {"P1 = 4: only upper node 3 is high", {4, 1, 1, 1, 8, 5, 1}, 4, 6, 8, 3,
       {"$P=40$~кН,", "$\\alpha=70^\\circ$", "$\\beta=60^\\circ$.\\par}", "$F=5$~кН,"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StaticsWritten v = StaticsVariant(6, c.p);
    EXPECT_EQ(TrussNodeX[2], c.x2);
    EXPECT_EQ(TrussNodeX[3], c.x3);
    EXPECT_EQ(TrussNodeX[4], c.x4);
    EXPECT_EQ(TrussLoadNodeQ, c.nodeQ);
    for (const std::string& t : c.texts) EXPECT_NE(v.main.find(t), std::string::npos) << t;
  }
}

// Every height pattern and row, support row, width pattern and support
// angle: each node balances with the solved forces, and every printed cell
// agrees with the model's own solve.
TEST_F(TriangularTrussTest, EveryGeometryBalancesEveryNode) {
  int checked = 0;
  for (int p1 = 1; p1 <= 5; ++p1) {
    for (int p2 = 1; p2 <= 6; ++p2) {
      for (int p3 = 1; p3 <= 6; ++p3) {
        for (int p4 = 1; p4 <= 6; ++p4) {
          for (int p5 : {1, 4, 8}) {
            SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5);
            const StaticsParams p = {p1, p2, p3, p4, p5, 1 + (p1 * 7 + p4) % 33, 1};
            const StaticsWritten v = StaticsVariant(6, p);
            // The link is drawn at the printed beta, and the key takes the
            // reaction along the line drawn.
            const double beta = NumberAfter(v.main, "$\\beta=") * kDegree;
            const Vec2 drawn = DrawnSupportLine(v.main);
            ASSERT_GT(drawn.x, 0) << "no link rising to the right at the support";
            ASSERT_NEAR(std::atan2(drawn.y, drawn.x), beta, 0.3 * kDegree);
            // beta's arc spans beta about a point of the link's line.
            const std::vector<Drawn> items = ReadPicture(v.main);
            const std::optional<DrawnArc> arc =
                ArcNamed(items, ReadArcs(ReadStrokes(v.main)), "\\beta");
            ASSERT_TRUE(arc);
            ASSERT_NEAR(arc->span, beta / kDegree, 1);
            const Vec2 node{DimScale * TrussNodeX[TrussSupportA], 10};
            ASSERT_NEAR((arc->centre.x - node.x) * drawn.y - (arc->centre.y - node.y) * drawn.x, 0, 0.3);
            PlaneModel m;
            BuildModel(m, StatedLoads(p), {std::cos(beta), std::sin(beta)});
            const eqcheck::Residual r = m.MaxResidual(SolvedValues());
            ASSERT_LT(r.value, 1e-9) << r.where;
            ASSERT_TRUE(CellsMatch(m.Solve(), CellNumbers(v.ans),
                                   {std::begin(kColumns), std::end(kColumns)}, 0.0005));
            // The same truss under the loads its picture draws.
            std::string error;
            const std::vector<AppliedLoad> drawnLoads = DrawnLoads(v.main, items, error);
            ASSERT_EQ(error, "");
            PlaneModel asDrawn;
            BuildModel(asDrawn, drawnLoads, {std::cos(beta), std::sin(beta)});
            ASSERT_TRUE(CellsMatch(asDrawn.Solve(), CellNumbers(v.ans),
                                   {std::begin(kColumns), std::end(kColumns)}, 0.0005));
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 5 * 6 * 6 * 6 * 3);
}

TEST_F(TriangularTrussTest, ASupportAtTheWrongAngleIsCaught) {
  const StaticsParams p = {3, 2, 4, 5, 4, 9, 1};
  StaticsVariant(6, p);
  const double at45 = std::numbers::pi / 4, at30 = std::numbers::pi / 6;
  PlaneModel right, wrong;
  BuildModel(right, StatedLoads(p), {std::cos(at45), std::sin(at45)});
  BuildModel(wrong, StatedLoads(p),
             {std::cos(at30), std::sin(at30)});  // read at 30 degrees, not 45
  EXPECT_LT(right.MaxResidual(SolvedValues()).value, 1e-9);
  EXPECT_GT(wrong.MaxResidual(SolvedValues()).value, 1e-2);
}

// The glyphs, as set, of the texts "\\put(x,y){content}" of text whose
// content matches the regex.
std::vector<std::vector<SetGlyph>> PutTextGlyphs(const std::string& text, const std::string& content) {
  const std::regex put(R"(\\put\(([-\d.]+),([-\d.]+)\)\{()" + content + R"()\})");
  std::vector<std::vector<SetGlyph>> out;
  for (std::sregex_iterator m(text.begin(), text.end(), put), e; m != e; ++m) {
    const TextShape shape = ShapeOfPutText("{" + (*m)[3].str() + "}")
                                .Moved(std::stod((*m)[1]), std::stod((*m)[2]));
    out.emplace_back();
    for (std::size_t i = 0; i < shape.glyphs.size(); ++i) out.back().push_back(shape.Glyph(i, 1));
  }
  return out;
}

// Whether a glyph of one text covers part of a glyph of the other.
bool GlyphsMeet(const std::vector<SetGlyph>& a, const std::vector<SetGlyph>& b) {
  return std::any_of(a.begin(), a.end(), [&](const SetGlyph& g) {
    return std::any_of(b.begin(), b.end(), [&](const SetGlyph& h) {
      return g.box.x0 < h.box.x1 && h.box.x0 < g.box.x1 && g.box.y0 < h.box.y1 && h.box.y0 < g.box.y1;
    });
  });
}

// The figure carries every name of the answers once, none over another:
// U, O and D at the members, A at the fixed hinge (on its left where a short
// panel's chord name takes its right), B at the inclined support; F is drawn
// at the stated alpha.
TEST_F(TriangularTrussTest, TheAnswersNamesStandOnTheFigure) {
  StaticsHead(6);
  const std::vector<std::string> names = {"$U_1$", "$U_2$", "$U_3$", "$O_1$", "$O_2$", "$O_3$",
                                          "$O_4$", "$D_1$", "$D_2$", "$D_3$", "$D_4$"};
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4) {
          const int p5 = (p1 + p2 + p3 + p4) % 9 + 1;
          SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5);
          const StaticsWritten v = StaticsVariant(6, {p1, p2, p3, p4, p5, 10, 1});
          const std::vector<Drawn> items = ReadPicture(v.main);
          // Judged glyph by glyph as latex sets them: a label's box would
          // take the room under a letter's foot and over a capital's top
          // that no ink fills (B under U₁'s foot, a point apart).
          std::vector<std::vector<SetGlyph>> placed = PutTextGlyphs(v.main, R"(\\scriptsize \$[UOD]_\d\$)");
          for (const auto& support : PutTextGlyphs(v.main, R"(\\scriptsize \\Brown\{\$[AB]\$\})"))
            placed.push_back(support);
          ASSERT_EQ(placed.size(), names.size() + 2);
          for (const std::string& n : names) {
            // Member names are set in scriptsize text: "{\scriptsize $U_1$}".
            EXPECT_EQ(CountOf(v.main, "{\\scriptsize " + n + "}"), 1) << n;
          }
          // A beside its hinge's drawing (ring, legs, hatched ground), on
          // either side: within 3 units of it.
          const std::vector<Drawn> a = OfKind(items, Drawn::kLabel, "$A$");
          const std::vector<Drawn> hinge = OfKind(items, Drawn::kBox, "hing");
          ASSERT_EQ(a.size(), 1u);
          ASSERT_EQ(hinge.size(), 1u);
          const Extent ae = LabelExtent(a[0]);
          const Extent he{hinge[0].x - 10, hinge[0].y - 10.5, hinge[0].x + 8, hinge[0].y + 1.5};
          EXPECT_LT(std::hypot(std::max({he.x0 - ae.x1, ae.x0 - he.x1, 0.0}),
                               std::max({he.y0 - ae.y1, ae.y0 - he.y1, 0.0})),
                    3);
          const double xb = DimScale * TrussNodeX[TrussSupportA];
          const std::vector<Drawn> b = OfKind(items, Drawn::kLabel, "$B$");
          ASSERT_EQ(b.size(), 1u);
          // B beside its support, on either side (right of it β may stand),
          // under the chord: nearer its node than any other node of the chord.
          const Extent be = LabelExtent(b[0]);
          const double bx = (be.x0 + be.x1) / 2, by = (be.y0 + be.y1) / 2;
          const double own = std::hypot(bx - xb, by - 10);
          EXPECT_LT(own, 24);
          for (int i = 1; i <= 4; ++i) {
            const double nx = DimScale * TrussNodeX[i];
            if (nx != xb) {
              EXPECT_LT(own, std::hypot(bx - nx, by - 10)) << "node " << i;
            }
          }
          EXPECT_TRUE(HasSlope(ArrowSlopes(items), NumberAfter(v.main, "$\\alpha=")));
          for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j)
              EXPECT_FALSE(GlyphsMeet(placed[i], placed[j]));
        }
}

// Each member's name reads as its own: judged in the order written against
// the figure drawn before the names and the names already placed, none is
// crossed through a letter's middle, none stands nearer another member than
// its own unless a leader ties it to its own, no leader crosses a member, a
// joint or another text on its way, and no member runs between a name's
// letter and its number (touching neither, it still cuts the name in two).
TEST_F(TriangularTrussTest, EachMembersNameReadsAsItsOwn) {
  StaticsHead(6);
  const std::regex name(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\scriptsize \$([UOD])_(\d)\$\}(?:\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})?)");
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 6; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4) {
          const int p5 = (p1 * 3 + p2 + p3 + p4) % 9 + 1, p6 = (p1 + p4) % 33 + 1;
          const StaticsWritten v = StaticsVariant(6, {p1, p2, p3, p4, p5, p6, 1});
          SCOPED_TRACE(testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " "
                                          << p5 << " " << p6);
          const std::size_t begin = v.main.find("\\begin{picture}");
          const std::size_t names = v.main.find("\\Green{\\put");
          ASSERT_NE(names, std::string::npos);
          FreePlaceFinder finder(UnitLengthAt(v.main, begin));
          ReadPictureInk(v.main, begin, names, finder);
          // The members by their answer names, as the figure draws them.
          const auto lower = [](int i) { return Vec2{DimScale * TrussNodeX[i], 10}; };
          const auto upper = [](int i) {
            return Vec2{DimScale * (TrussNodeX[i] + TrussNodeX[i + 1]) / 2,
                        DimScale * TrussNodeY[i] + 10};
          };
          std::map<std::string, PlaceAnchor> member;
          const auto add = [&](const std::string& n, Vec2 a, Vec2 b) {
            member[n] = {a.x, a.y, b.x, b.y};
            finder.Anchor(member[n]);
          };
          for (int i = 1; i <= 3; ++i) add("U" + std::to_string(i), lower(i), lower(i + 1));
          add("O1", lower(1), upper(1));
          add("O4", upper(3), lower(4));
          add("O2", upper(1), upper(2));
          add("O3", upper(2), upper(3));
          add("D1", upper(1), lower(2));
          add("D2", lower(2), upper(2));
          add("D3", upper(2), lower(3));
          add("D4", lower(3), upper(3));
          int judged = 0;
          const std::string group = v.main.substr(names, v.main.find("}%", names) - names);
          for (std::sregex_iterator m(group.begin(), group.end(), name), e; m != e; ++m, ++judged) {
            const std::string n = (*m)[3].str() + (*m)[4].str();
            const TextShape shape =
                ShapeOfPutText("{\\scriptsize $" + (*m)[3].str() + "_" + (*m)[4].str() + "$}");
            PlaceCandidate c{std::stod((*m)[1]), std::stod((*m)[2])};
            if ((*m)[5].matched) {
              c.leader = true;
              c.lx1 = std::stod((*m)[5]), c.ly1 = std::stod((*m)[6]);
              c.lx2 = std::stod((*m)[7]), c.ly2 = std::stod((*m)[8]);
            }
            EXPECT_LT(finder.Cost(shape, c, &member[n]), FreePlaceFinder::kThroughMiddle) << n;
            const auto centre = [&](const PlaceBox& g) {
              return Vec2{c.x + (g.x0 + g.x1) / 2, c.y + (g.y0 + g.y1) / 2};
            };
            const Vec2 letter = centre(shape.glyphs.front()), number = centre(shape.glyphs.back());
            for (const auto& [other, a] : member) {
              const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
                return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
              };
              const Vec2 a1{a.x1, a.y1}, a2{a.x2, a.y2};
              EXPECT_FALSE(side(letter, number, a1) * side(letter, number, a2) < 0 &&
                           side(a1, a2, letter) * side(a1, a2, number) < 0)
                  << n << " across " << other;
            }
            finder.Text(shape, c.x, c.y);
            if (c.leader) finder.Stroke(c.lx1, c.ly1, c.lx2, c.ly2);
          }
          EXPECT_EQ(judged, 11);
        }
}

// A member's name stands a word space apart from the load's letter P as a
// run writes them, the settling pass included: a name just right of P⃗,
// level with any part of it (the arrow over P too), reads as its index
// (P⃗ U₂). Nor does a name read on from the support's angle β, as the
// figure check reads letters (on β's line or at its upper or lower right
// within a word space: β U₁). Every support row, width pattern and β, which
// move the link and its arc.
TEST_F(TriangularTrussTest, NoNameReadsOnFromTheLoadsOrTheAnglesLetter) {
  StaticsHead(6);
  const std::string kNames = R"(\\scriptsize \$[UOD]_\d\$)", kBeta = R"(\\scriptsize \$\\beta\$)";
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p3 = 1; p3 <= 6; ++p3)
      for (int p4 = 1; p4 <= 6; ++p4)
        for (const int p5 : {1, 4, 8}) {
          const int p2 = (p1 + p3 + p4) % 6 + 1;
          SCOPED_TRACE(testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
          const StaticsWritten v = StaticsVariantAsRun(6, {p1, p2, p3, p4, p5, 7, 1});
          const auto load = PutTextBoxes(v.main, R"(\\small \\Blue\{\$\\vec P\$\})");
          const auto names = PutTextBoxes(v.main, kNames);
          ASSERT_EQ(load.size(), 1u);
          ASSERT_EQ(names.size(), 11u);
          for (const auto& [name, box] : names) EXPECT_FALSE(ReadsOnFrom(load[0].second, box)) << name;
          const auto beta = PutTextGlyphs(v.main, kBeta);
          ASSERT_EQ(beta.size(), 1u);
          for (const auto& name : PutTextGlyphs(v.main, kNames)) EXPECT_FALSE(TextsRunTogether(beta[0], name));
        }
  // The variant found with β U₁ as one word: the short first panel right of
  // the link at 60°.
  const StaticsWritten v = StaticsVariantAsRun(6, {4, 4, 4, 6, 8, 27, 17});
  const auto beta = PutTextGlyphs(v.main, kBeta);
  const auto u1 = PutTextGlyphs(v.main, R"(\\scriptsize \$U_1\$)");
  ASSERT_EQ(beta.size(), 1u);
  ASSERT_EQ(u1.size(), 1u);
  EXPECT_FALSE(TextsRunTogether(beta[0], u1[0]));
}

}  // namespace

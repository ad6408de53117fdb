// Problem 17 of the "Статика" tab: the shaft with pulleys on two bearings.
#include "problems/statics/shaft_pulleys.h"

#include <cctype>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

class ShaftPulleysTest : public StaticsTest {};

// A value of the data text: "$ T_2=58$, " gives 58.
double Data(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return NAN;
  double v = NAN;
  std::sscanf(text.c_str() + at + key.size(), "%lf", &v);
  return v;
}

// A pulley as written: a local picture of the figure with a circle at its
// centre, and the number it carries: inside it, or the number label nearest
// to its rim outside.
struct DrawnPulley {
  std::string number;
  double x = 0, y = 0, r = 0;
};
std::vector<DrawnPulley> ReadPulleys(const std::string& text) {
  std::vector<DrawnPulley> out;
  const std::regex local(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(?:\\noindent)?\\begin\{picture\}([\s\S]*?)\\end\{picture\})");
  const std::regex circle(R"(\\put\(0,0\)\{\\circle\{ ?([\d.]+)\}\})");
  const std::regex number(R"(\\scriptsize [^{}]*\{(\d)\}\})");
  std::vector<Drawn> numbers;
  for (const Drawn& d : OfKind(ReadPicture(text), Drawn::kLabel)) {
    if (d.name.size() == 1 && std::isdigit(static_cast<unsigned char>(d.name[0]))) numbers.push_back(d);
  }
  for (std::sregex_iterator it(text.begin(), text.end(), local), end; it != end; ++it) {
    const std::string body = (*it)[3];
    std::smatch c, n;
    if (!std::regex_search(body, c, circle)) continue;
    DrawnPulley p{"", std::stod((*it)[1]), std::stod((*it)[2]), std::stod(c[1]) / 2};
    if (std::regex_search(body, n, number)) {
      p.number = n[1];
    } else {
      // Outside: the label's middle (half a digit right and up of its
      // point) nearest to the rim.
      double best = 1e9;
      for (const Drawn& d : numbers) {
        const double off = std::abs(std::hypot(d.x + 2 - p.x, d.y + 2.5 - p.y) - p.r);
        if (d.depth == 1 && off < best) best = off, p.number = d.name;
      }
    }
    out.push_back(p);
  }
  return out;
}

// A load the picture draws on a pulley: its components along the drawn x
// and z axes and its torque about the shaft, with the lengths of the
// picture scaled to the printed radius of its pulley.
struct PageLoad {
  std::string pulley;
  double fx = 0, fz = 0, torque = 0;
};

// The belts' tensions (on pulley 2), the press's N and F (on pulley 1) and
// the drum's weight Q (on pulley 3) as drawn: an arrow by the label nearest
// to its segment, sized by the printed T_1, T_2, the key's N and F = fN;
// Q hangs down from the rope's point on the drum's rim. Each arrow's line
// must touch its pulley (N's must pass through the centre).
std::vector<PageLoad> ReadLoads(const std::string& t, const std::vector<Drawn>& items,
                                const std::vector<DrawnPulley>& pulleys, double n) {
  const auto pulley = [&](const std::string& number) {
    return *std::find_if(pulleys.begin(), pulleys.end(),
                         [&](const DrawnPulley& d) { return d.number == number; });
  };
  const auto printedR = [&](const std::string& number) { return Data(t, "$ R_" + number + "="); };
  struct Named {
    const char* label;
    const char* pulley;
    double size;
  };
  const Named named[4] = {{"$\\vec T_1$", "2", Data(t, "$ T_1=")},
                          {"$\\vec T_2$", "2", Data(t, "$ T_2=")},
                          {"$\\vec N$", "1", n},
                          {"$\\vec F$", "1", Data(t, "$F=") * n}};
  std::vector<Drawn> arrows;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    if (d.len >= 2) arrows.push_back(d);  // not an axis's head
  }
  const auto segment = [](const Drawn& d) {
    const eqcheck::Vec2 tail{d.x, d.y};
    const eqcheck::Vec2 tip = d.dx == 0 ? eqcheck::Vec2{d.x, d.y + (d.dy > 0 ? d.len : -d.len)}
                                        : eqcheck::Vec2{d.x + (d.dx > 0 ? d.len : -d.len),
                                                        d.y + d.len * d.dy / std::fabs(d.dx)};
    return std::pair{tail, tip};
  };
  std::vector<PageLoad> out;
  std::vector<int> taken(arrows.size(), 0);
  for (const Named& nm : named) {
    const std::vector<Drawn> label = OfKind(items, Drawn::kLabel, nm.label);
    if (label.size() != 1) continue;
    const eqcheck::Vec2 middle{label[0].x + 3, label[0].y + 2.5};
    int best = -1;
    double nearest = 1e9;
    for (std::size_t k = 0; k < arrows.size(); ++k) {
      const auto [tail, tip] = segment(arrows[k]);
      const double dist = DistanceToSegment(middle, tail, tip);
      if (dist < nearest) nearest = dist, best = static_cast<int>(k);
    }
    if (best < 0) continue;
    ++taken[best];
    const Drawn& a = arrows[best];
    const DrawnPulley p = pulley(nm.pulley);
    const double norm = std::hypot(a.dx, a.dy), ux = a.dx / norm, uz = a.dy / norm;
    // The arm about the centre, positive counterclockwise on the page.
    const double arm = (a.x - p.x) * uz - (a.y - p.y) * ux;
    if (std::string(nm.label) == "$\\vec N$")
      EXPECT_NEAR(arm, 0, 0.05) << "N is normal to the rim";
    else
      EXPECT_NEAR(std::fabs(arm), p.r, 0.05) << nm.label << " runs along the rim";
    out.push_back(
        {nm.pulley, nm.size * ux, nm.size * uz, nm.size * arm * printedR(nm.pulley) / p.r});
  }
  for (int k : taken) EXPECT_EQ(k, 1) << "one arrow per load";
  // The drum's rope: the stroke going down from its rim.
  const DrawnPulley drum = pulley("3");
  for (const Stroke& s : ReadStrokes(t)) {
    const double arm = s.from.x - drum.x;
    if (std::fabs(std::fabs(arm) - drum.r) < 1e-6 && std::fabs(s.from.y - drum.y) < 1e-6 &&
        std::fabs(s.to.x - s.from.x) < 1e-6 && s.to.y < s.from.y - 10) {
      const double q = Data(t, "$ Q=");
      out.push_back({"3", 0, -q, -q * arm * printedR("3") / drum.r});
    }
  }
  return out;
}

TEST_F(ShaftPulleysTest, WorkedRows) {
  StaticsHead(17);
  struct Case {
    StaticsParams p;
    std::vector<double> want;  // N (when known), X_A, Z_A, X_B, Z_B
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, {144.286, -45.311, -468.610, 73.596, 699.896}},
      {{1, 1, 1, 3, 4, 1, 1}, {0.952, -56.339, -214.446, 105.616, 300.161}},
      {{3, 3, 2, 2, 2, 1, 1}, {67.917, 298.629, 88.956, -499.901, -24.894}},
      {{5, 4, 3, 4, 5, 1, 1}, {61.333, 60.406, -458.030, -135.494, 659.363}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want[1]);
    const StaticsWritten w = StaticsVariant(17, c.p);
    const std::vector<double> cells = CellNumbers(w.ans);
    ASSERT_EQ(cells.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(cells[i], c.want[i], 1e-9) << i;
  }
  const StaticsWritten raised = StaticsVariant(17, {1, 1, 1, 3, 4, 1, 1});
  EXPECT_EQ(Data(raised.main, "$ T_2="), 58);
  EXPECT_EQ(StaticsVariant(17, {1, 1, 1, 1, 1, 1, 1}).ans.substr(0, 12), " 1&  144.286");
}

// Every parameter set: with the printed data and answers the loads on the
// shaft balance (forces along x and z, moments about the x and z axes
// through bearing A, the torque about the shaft, which decides N), with
// element positions from the order the figure places them in and every
// load's line and sense read off its arrow (or the drum's rope).
TEST_F(ShaftPulleysTest, EverySetBalancesTheShaft) {
  StaticsHead(17);
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5);
            const StaticsWritten w = StaticsVariant(17, {p1, p2, p3, p4, p5, 1, 1});
            const std::vector<double> r = CellNumbers(w.ans);
            ASSERT_EQ(r.size(), 5u);
            const std::string& t = w.main;
            const double P1 = Data(t, "$ P_1="), P2 = Data(t, "$ P_2="), P3 = Data(t, "$ P_3="),
                         g = Data(t, "$ G="), al = Data(t, "$ \\alpha=") * M_PI / 180;
            const double gaps[4] = {Data(t, "$a="), Data(t, "$b="), Data(t, "$c="), Data(t, "$d=")};
            // Element of each slot, left to right: the bearings' boxes and
            // the pulleys by the numbers they carry.
            const std::vector<Drawn> items = ReadPicture(t);
            const std::vector<DrawnPulley> pulleys = ReadPulleys(t);
            std::vector<std::pair<double, std::string>> placed;
            for (const Drawn& d : OfKind(items, Drawn::kBox, "axhing")) placed.push_back({d.x, "axhing"});
            for (const DrawnPulley& d : pulleys) placed.push_back({d.x, d.number});
            std::sort(placed.begin(), placed.end());
            ASSERT_EQ(placed.size(), 5u);
            double y[5] = {0};
            for (int j = 1; j < 5; ++j) y[j] = y[j - 1] + gaps[j - 1];
            // A is the bearing its letter stands nearest to.
            const std::vector<Drawn> letterA = OfKind(items, Drawn::kLabel, "$A$");
            ASSERT_EQ(letterA.size(), 1u);
            double nearestA = 1e9, xA = 0;
            for (const Drawn& d : OfKind(items, Drawn::kBox, "axhing")) {
              const double dist = std::hypot(d.x - letterA[0].x, d.y - letterA[0].y);
              if (dist < nearestA) nearestA = dist, xA = d.x;
            }
            std::vector<int> bearings;
            double yBelts = 0, yPress = 0, yDrum = 0;
            for (int j = 0; j < 5; ++j) {
              if (placed[j].second == "axhing") bearings.push_back(j);
              if (placed[j].second == "2") yBelts = y[j];
              if (placed[j].second == "1") yPress = y[j];
              if (placed[j].second == "3") yDrum = y[j];
            }
            const double n = r[0];
            // The loads in the plane of the page (x right, z up, as the axes
            // are drawn), each on the pulley its label names, in the sense
            // its arrow or the hanging weight gives: forces along x and z
            // and the torque about the shaft.
            int axes = 0;
            for (const Drawn& d : OfKind(items, Drawn::kVector)) {
              if (d.len < 2 && ((d.dx == 1 && d.dy == 0) || (d.dx == 0 && d.dy == 1))) ++axes;
            }
            ASSERT_EQ(axes, 2) << "x drawn rightward, z upward";
            const std::vector<PageLoad> loads = ReadLoads(t, items, pulleys, n);
            ASSERT_EQ(loads.size(), 5u) << "T_1, T_2, F, N and Q";
            double lx[3] = {}, lz[3] = {-P2, -P1, -P3}, ly[3] = {yBelts, yPress, yDrum};
            double torque = 0, torqueScale = 0;
            for (const PageLoad& l : loads) {
              const int k = l.pulley == "2" ? 0 : l.pulley == "1" ? 1 : 2;
              lx[k] += l.fx;
              lz[k] += l.fz;
              torque += l.torque;
              torqueScale += std::fabs(l.torque);
            }
            // The torque about the axis decides N: it vanishes with the
            // printed N, and the press pushes.
            EXPECT_LT(std::fabs(torque), 1e-3 * torqueScale + 1e-2) << "torque about the shaft";
            ASSERT_EQ(bearings.size(), 2u);
            const int swap = placed[bearings[0]].first == xA ? 0 : 1;
            double best = 1e9;
            {
              const double ya = y[bearings[swap]], yb = y[bearings[1 - swap]];
              double sx = r[1] + r[3], sz = r[2] + r[4] - g;
              double mx = (yb - ya) * r[4] - (y[4] / 2 - ya) * g, mz = (yb - ya) * r[3];
              for (int k = 0; k < 3; ++k) {
                sx += lx[k];
                sz += lz[k];
                mx += (ly[k] - ya) * lz[k];
                mz += (ly[k] - ya) * lx[k];
              }
              best = std::min(best, std::max({std::fabs(sx), std::fabs(sz), std::fabs(mx) / 100,
                                              std::fabs(mz) / 100}));
            }
            EXPECT_LT(best, 1e-2);
            EXPECT_GT(n, 0);
            // The inclined belt as drawn: tangent to pulley 2 at the
            // printed alpha from the horizontal (P2 = 1, 2) or the vertical
            // (3, 4), the key's direction; alpha's arc spans it.
            const auto pulley = std::find_if(pulleys.begin(), pulleys.end(),
                                             [](const DrawnPulley& d) { return d.number == "2"; });
            ASSERT_NE(pulley, pulleys.end());
            int belts = 0;
            for (const Drawn& d : OfKind(items, Drawn::kVector)) {
              if (d.dx == 0 || d.dy == 0 || d.len < 2) continue;  // the y axis's head
              ++belts;
              const double slope = std::atan2(std::abs(d.dy), std::abs(d.dx)) / kDegree;
              EXPECT_NEAR(slope, p2 <= 2 ? al / kDegree : 90 - al / kDegree, 0.1);
              const double arm = std::fabs((pulley->x - d.x) * d.dy - (pulley->y - d.y) * d.dx) /
                                 std::hypot(d.dx, d.dy);
              EXPECT_NEAR(arm, pulley->r, 0.1);
            }
            EXPECT_EQ(belts, 1);
            const std::optional<DrawnArc> arc = ArcNamed(items, ReadArcs(ReadStrokes(t)), "\\alpha");
            ASSERT_TRUE(arc);
            EXPECT_NEAR(arc->span, al / kDegree, 1);
          }
}

// The pulleys are drawn at their printed radii to one scale (they were
// drawn 18, 14 and 14 whatever R_1 : R_2 printed, 1.5 to 3.25), in every
// set: the ratios of the drawn radii are the printed ones, up to the half
// unit a circle is written to, each number by its own pulley, and the
// drum's rope hangs from its rim.
TEST_F(ShaftPulleysTest, PulleysDrawnAtPrintedRadii) {
  StaticsHead(17);
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 : {1, 2}) {
            SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5);
            const std::string t = StaticsVariant(17, {p1, p2, p3, p4, p5, 1, 1}).main;
            const double printed[4] = {0, Data(t, "$ R_1="), Data(t, "$ R_2="), Data(t, "$ R_3=")};
            double drawn[4] = {};
            const std::vector<DrawnPulley> pulleys = ReadPulleys(t);
            ASSERT_EQ(pulleys.size(), 3u);
            for (const DrawnPulley& d : pulleys) {
              ASSERT_EQ(d.number.size(), 1u);
              drawn[std::stoi(d.number)] = d.r;
            }
            for (int i = 1; i <= 3; ++i) ASSERT_GT(drawn[i], 0) << i;
            for (int i = 2; i <= 3; ++i) {
              EXPECT_NEAR(drawn[i] / drawn[1], printed[i] / printed[1], 0.26 / drawn[1] + 0.01) << i;
            }
            const std::vector<Stroke> strokes = ReadStrokes(t);
            for (const DrawnPulley& d : pulleys) {
              if (d.number != "3") continue;
              const bool rope = std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& s) {
                return std::abs(s.from.x - d.x - d.r) < 1e-6 && std::abs(s.from.y - d.y) < 1e-6 &&
                       std::abs(s.to.x - s.from.x) < 1e-6 && s.to.y < s.from.y - 10;
              });
              EXPECT_TRUE(rope) << "the rope off the drum's rim";
            }
          }
}

// The slots are read from the page (each element's short level mark at its
// slot's height along the shaft, which rises 1 in 2): their gaps are set by
// the elements, not by the printed a to d (a/d drawn 1.37 against 0.89).
// Where two gaps' drawn ratio is more than a quarter off the printed one,
// the page says the figure is not to scale, and only there.
TEST_F(ShaftPulleysTest, GapsOffThePrintedRatioAreCalledNotToScale) {
  StaticsHead(17);
  int schematic = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 : {1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5);
            const std::string t = StaticsVariant(17, {p1, p2, p3, p4, p5, 1, 1}).main;
            std::vector<double> slots;
            for (const Stroke& k : ReadStrokes(t)) {
              const double dx = k.to.x - k.from.x;
              if (k.from.y == k.to.y && std::abs(dx - 13) < 1e-6 &&
                  std::abs(k.from.x - 2 * k.from.y - 75) < 1e-6)
                slots.push_back(k.from.y);
            }
            std::sort(slots.begin(), slots.end());
            ASSERT_EQ(slots.size(), 5u);
            const double printed[4] = {Data(t, "$a="), Data(t, "$b="), Data(t, "$c="),
                                       Data(t, "$d=")};
            double least = 1e9, most = 0;
            for (int j = 0; j < 4; ++j) {
              const double perUnit = (slots[j + 1] - slots[j]) / printed[j];
              least = std::min(least, perUnit), most = std::max(most, perUnit);
            }
            const bool said = t.find("Рисунок не в масштабе.") != std::string::npos;
            EXPECT_EQ(said, most > 1.25 * least) << most / least;
            if (said) ++schematic;
          }
  EXPECT_GT(schematic, 0);
}

// The axes start at the centre of the first slot: the label x stands clear
// of the labels of whatever element stands there (T_1, T_2, the drum's Q)
// and of the other labels, in every order of the elements.
TEST_F(ShaftPulleysTest, TheAxisLabelStandsClear) {
  StaticsHead(17);
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 : {1, 2}) {
            SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5);
            const std::vector<Drawn> items = ReadPicture(StaticsVariant(17, {p1, p2, p3, p4, p5, 1, 1}).main);
            std::vector<Extent> others;
            const Drawn* x = nullptr;
            for (const Drawn& d : items) {
              if (d.kind == Drawn::kLabel && d.name == "$x$") x = &d;
              else if (d.kind == Drawn::kLabel) others.push_back(LabelExtent(d));
            }
            ASSERT_NE(x, nullptr);
            for (const Extent& o : others) EXPECT_FALSE(Overlap(LabelExtent(*x), o));
          }
}

// N pressing from the left stands beside F's upright shaft, and the belts'
// alpha may come down onto N's arrow from the slot before: in every order
// of the elements and arrangement of the belts both keep a letter's
// clearance from every stroke (N's italic ink past its box too) and read
// apart from the other letters.
TEST_F(ShaftPulleysTest, PressureAndAlphaLettersStandClear) {
  const std::string head = StaticsHead(17).main;
  int bad = 0;
  for (int p1 = 1; p1 <= 5; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 3; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            const std::string page = head + StaticsVariant(17, {p1, p2, p3, p4, p5, 1, 1}).main;
            const struct {
              const char* content;
              double overhangEm;
            } letters[] = {{"\\small \\Blue{$\\vec N$}", 0.109},
                           {"\\scriptsize $\\alpha$", 0},
                           {"\\small \\Blue{$\\vec T_2$}", 0}};
            for (const auto& l : letters) {
              const std::optional<PlaceCostParts> n = PutPartsOnItsPicture(page, l.content, l.overhangEm);
              ASSERT_TRUE(n.has_value()) << l.content;
              if ((n->Grazed() || n->words > 0) && ++bad <= 40)
                ADD_FAILURE() << "P = " << p1 << p2 << p3 << p4 << p5 << " " << l.content << ": cost "
                              << n->Total();
            }
          }
  EXPECT_EQ(bad, 0);
}

}  // namespace

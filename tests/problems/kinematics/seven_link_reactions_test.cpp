// Problem 21 of the "Динамика" tab, the seven-link bar system under its own
// weight: the statement and its key's header, and the key of every draw
// checked by the principle of virtual displacements on the system rebuilt
// from the printed data (and, for the reaction that holds the mechanism
// still, with the kinematics solver's velocities); draws without sound
// reactions refused, fresh sets drawn round them, stored ones marked.
#include "problems/kinematics/seven_link_reactions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/variant_guard.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/velocity_closure.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class SevenLinkReactionsTest : public StateTest {};

// The hinges by letter, as the figure names them; points 1..11 are
// kLetters[0..10].
using Points = std::map<char, Vec2>;
constexpr char kLetters[] = "ABCDEFGHONK";

// The system as the statement gives it: α and the printed lengths (cm), the
// directions the figure shows (the quadrant of O from A, K from G, H from E;
// the hinge at C's height right of C for P2 = 1).
Points RebuildFromStatement(const std::string& data, int p1, int p2, int p3, int p4, int scheme) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(data, m, std::regex(R"(\\alpha=(\d+)\^)")));
  const double alpha = std::stod(m[1]) * std::acos(-1.0) / 180;
  std::map<std::string, double> len;
  for (const PrintedLength& l : PrintedLengths(data)) len[{l.from, l.to}] = l.value;
  EXPECT_EQ(len.size(), 10u) << data;
  auto at = [&](const char* name) {
    EXPECT_EQ(len.count(name), 1u) << name;
    return len[name];
  };
  Points p;
  p['A'] = {0, -at("AB")}, p['B'] = {0, 0}, p['C'] = {0, at("BC")};
  const bool lever = scheme <= 3 || (scheme >= 6 && scheme <= 8);
  // Along B's horizontal line: the middle hinge, then the far end.
  if (scheme <= 3) p['N'] = {at("NB"), 0}, p['F'] = {at("NB") + at("NF"), 0};
  if (scheme == 4 || scheme == 5) p['D'] = {at("DB"), 0}, p['F'] = {at("DB") + at("DF"), 0};
  if (lever && scheme >= 6) p['F'] = {at("BF"), 0}, p['N'] = {at("BF") + at("NF"), 0};
  if (scheme >= 9) p['F'] = {at("BF"), 0}, p['D'] = {at("BF") + at("FD"), 0};
  const double side = p2 == 1 ? 1 : -1;
  if (lever) {
    p['D'] = {side * at("CD"), at("BC")};
  } else {
    p['N'] = {side * at("NC"), at("BC")};
  }
  const double x = p['F'].x;
  if (scheme <= 5) {
    p['G'] = {x, at("FG")}, p['E'] = {x, -at("FE")};
  } else {
    p['G'] = {x, -at("FG")}, p['E'] = {x, -at("FG") - at("GE")};
  }
  auto from = [&](char base, int q, double r) {
    const double sx = q == 1 || q == 4 ? 1 : -1, sy = q <= 2 ? 1 : -1;
    return p[base] + Vec2{sx * r * std::cos(alpha), sy * r * std::sin(alpha)};
  };
  p['O'] = from('A', p1, at("OA"));
  p['K'] = from('G', p3, at("KG"));
  p['H'] = from('E', p4, at("EH"));
  return p;
}

// The bars of a scheme as the figure draws them, each by its hinges in
// order along it (the ends first and last).
std::vector<std::string> BarsOfScheme(int scheme) {
  const bool lever = scheme <= 3 || (scheme >= 6 && scheme <= 8);
  const std::string horizontal[4] = {"BNF", "BDF", "BFN", "BFD"};
  const int h = scheme <= 3 ? 0 : scheme <= 5 ? 1 : lever ? 2 : 3;
  return {"ABC", "OA", horizontal[h], lever ? "CD" : "CN", scheme <= 5 ? "EFG" : "FGE", "GK", "EH"};
}

// One support constraint: the point and the direction its velocity is held in.
struct Held {
  char point;
  Vec2 dir;
  int reaction;  // the key's column
};

// The supports: fixed hinges at O, N, K and at D (P2 = 2) or H (P2 = 1);
// the other of D, H slides on a horizontal guide.
std::vector<Held> SupportsOf(int p2) {
  std::vector<Held> held = {{'O', {1, 0}, kXO}, {'O', {0, 1}, kYO}, {'N', {1, 0}, kXN},
                            {'N', {0, 1}, kYN}, {'K', {1, 0}, kXK}, {'K', {0, 1}, kYK},
                            {'D', {0, 1}, kYD}, {'H', {0, 1}, kYH}};
  held.push_back(p2 == 2 ? Held{'D', {1, 0}, kXD} : Held{'H', {1, 0}, kXH});
  return held;
}

// The reactions by virtual displacements: for each support component, the
// constraint released and its point moved at unit speed along it, every bar
// a rigid body with velocity (vx, vy) at its first hinge and ω; the
// reaction does the work the bars' weights (ρ = 1, at their middles) do not.
// Empty when some release leaves the system not moving in one way only.
std::optional<std::array<double, 10>> VirtualWorkReactions(const Points& p, int scheme, int p2,
                                                           double* weight) {
  const std::vector<std::string> bars = BarsOfScheme(scheme);
  const std::vector<Held> held = SupportsOf(p2);
  const int n = 3 * static_cast<int>(bars.size());
  auto velocity = [&](const std::vector<double>& x, std::size_t b, Vec2 at) {
    const Vec2 base = p.at(bars[b].front());
    return Vec2{x[3 * b], x[3 * b + 1]} + Turn(x[3 * b + 2], at - base);
  };
  *weight = 0;
  for (const std::string& bar : bars) *weight += Norm(p.at(bar.back()) - p.at(bar.front()));
  std::array<double, 10> reactions{};
  for (const Held& released : held) {
    const AffineSolution s = SolveAffine(n, [&](const std::vector<double>& x) {
      std::vector<double> r;
      // A hinge shared by two bars moves with both.
      for (char c : std::string("ABCEFG")) {
        std::vector<std::size_t> on;
        for (std::size_t b = 0; b < bars.size(); ++b) {
          if (bars[b].find(c) != std::string::npos) on.push_back(b);
        }
        const Vec2 d = velocity(x, on[0], p.at(c)) - velocity(x, on[1], p.at(c));
        r.push_back(d.x);
        r.push_back(d.y);
      }
      for (const Held& h : held) {
        std::size_t b = 0;
        while (bars[b].find(h.point) == std::string::npos) ++b;
        r.push_back(Dot(velocity(x, b, p.at(h.point)), h.dir) - (&h == &released ? 1 : 0));
      }
      return r;
    });
    if (s.rank < n) return std::nullopt;
    double power = 0;
    for (std::size_t b = 0; b < bars.size(); ++b) {
      const Vec2 middle = 0.5 * (p.at(bars[b].front()) + p.at(bars[b].back()));
      power -= Norm(p.at(bars[b].back()) - p.at(bars[b].front())) * velocity(s.x, b, middle).y;
    }
    reactions[static_cast<std::size_t>(released.reaction)] = -power;
  }
  return reactions;
}

// The cells of an answer row after the number; "--" is NaN.
std::vector<double> Cells(const std::string& row) {
  std::vector<double> cells;
  for (std::size_t at = row.find('&'); at != std::string::npos; at = row.find('&', at + 1)) {
    const std::string cell = row.substr(at + 1, row.find('&', at + 1) - at - 1);
    cells.push_back(cell.find("--") != std::string::npos ? std::nan("") : std::stod(cell));
  }
  return cells;
}

TEST_F(SevenLinkReactionsTest, StatementNamesUnitSignsAndEveryReaction) {
  const KinWritten head = TabHead(7, 21, 1);
  EXPECT_EQ(VariantBoxWidth, 200);
  EXPECT_NE(head.main.find(
                "Найти реакции опор шарнирно-стержневой системы, находящейся под действием "
                "собственного веса. Погонный вес $\\rho$. Стержни однородные, весом шарниров и "
                "ползуна пренебречь, направляющая ползуна гладкая. Размеры даны в сантиметрах. "
                "Реакции выразить в единицах $\\rho\\cdot$см; составляющие $X$ и $Y$ считать "
                "положительными, если они направлены вправо и вверх; реакция направляющей "
                "ползуна --- его составляющая $Y$.\n"),
            std::string::npos);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\No &$X_O$&$Y_O$&$X_N$&$Y_N$&$X_K$&$Y_K$&$X_D$&$Y_D$&$X_H$&$Y_H$\\\\\\hline\n");
  EXPECT_EQ(head.ans2, "");
  EXPECT_FALSE(AnswerTable2Open);
}

// The hinges as PointX/PointY hold them.
Points PointsNow() {
  Points p;
  for (int i = 1; i <= 11; ++i) p[kLetters[i - 1]] = PositionOf(i);
  return p;
}

// The X of the fixed one of D, H by the mechanism of "Кинематика" 9 (both on
// guides): its velocities from the kinematics solver, those of a bar's
// middle the mean of its ends'; the reaction does the weights' work.
double ReactionFromMechanism(const SevenLinkSetup& setup) {
  BuildSevenLinkPoints(setup);
  SolveSevenLinkMotion(setup);
  const Points p = PointsNow();
  auto speed = [](char c) {
    return VelocityOf(static_cast<int>(std::string(kLetters).find(c)) + 1);
  };
  double power = 0;
  for (const std::string& bar : BarsOfScheme(setup.scheme)) {
    const double vy = 0.5 * (speed(bar.front()).y + speed(bar.back()).y);
    power -= Norm(p.at(bar.back()) - p.at(bar.front())) * vy;
  }
  return -power / speed(setup.p[2] == 2 ? 'D' : 'H').x;
}

// The figure writes its letters by the saved macros \sA..\sZ: as the
// \scriptsize letters the linkage reader names the hinges by; a slider
// hanging under its level guide as the one standing on it.
std::string LettersAsText(const std::string& main) {
  static const std::regex letter(R"(\{\\s([A-Z])\})");
  std::string text = std::regex_replace(main, letter, "{\\scriptsize $$$1$$}");
  for (std::size_t at = text.find("{\\upslblockh}"); at != std::string::npos;
       at = text.find("{\\upslblockh}", at)) {
    text.replace(at, std::string_view("{\\upslblockh}").size(), "{\\slblockh}");
  }
  return text;
}

// A bar drawn whole from marks[0] to marks[2] through the slider block or
// round the ring's bump at marks[1]: one stroke on their line from 1.5 past
// each end, each stopping within 8 of the middle hinge.
bool ThroughMiddleHinge(const DrawnLinkage& d, const std::vector<int>& marks,
                        const std::string& main) {
  if (std::ranges::find(marks, -1) != marks.end()) return false;
  const auto at = [&](int i) { return d.marks[static_cast<std::size_t>(i)]; };
  const Vec2 p = at(marks[0]), q = at(marks[2]), m = at(marks[1]);
  const std::vector<Vec2> ovals = OvalCentres(main);
  const bool bump = std::ranges::any_of(ovals, [&](Vec2 o) { return Norm(o - m) < 1; });
  if (Norm(d.guide[static_cast<std::size_t>(marks[1])]) == 0 && !bump) return false;
  const double len = Norm(q - p);
  const Vec2 u = (1 / len) * (q - p);
  const double mid = Dot(u, m - p);
  if (std::abs(Cross(u, m - p)) > 0.05) return false;
  bool first = false, second = false;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
    const Vec2 f{s.from.x, s.from.y}, t{s.to.x, s.to.y};
    if (std::abs(Cross(u, f - p)) > 0.05 || std::abs(Cross(u, t - p)) > 0.05) continue;
    const double lo = std::min(Dot(u, f - p), Dot(u, t - p)),
                 hi = std::max(Dot(u, f - p), Dot(u, t - p));
    first = first || (std::abs(lo - 1.5) < 0.05 && hi < mid && hi > mid - 8);
    second = second || (std::abs(hi - (len - 1.5)) < 0.05 && lo > mid && lo < mid + 8);
  }
  return first && second;
}

// The picture holds the system the reactions are taken for: a fixed hinge
// at each point held both ways, a slider on a level guide at the point held
// upright only, no other support; each bar of the scheme drawn between its
// end hinges, a three-hinge bar drawn whole through its middle one.
void ExpectDrawnSupportsAndBars(const DrawnLinkage& d, int scheme, int p2,
                                const std::string& main) {
  std::map<char, int> held;  // 1 upright only, 2 both ways
  for (const Held& h : SupportsOf(p2)) held[h.point] += 1;
  for (const auto& [c, i] : d.mark) {
    const auto k = static_cast<std::size_t>(i);
    const int ways = held.count(c) ? held.at(c) : 0;
    EXPECT_EQ(d.fixed[k], ways == 2) << c << " " << main;
    EXPECT_EQ(d.guide[k].x != 0 && d.guide[k].y == 0, ways == 1) << c << " " << main;
  }
  for (const std::string& bar : BarsOfScheme(scheme)) {
    std::vector<int> marks;
    for (char c : bar) marks.push_back(d.mark.count(c) ? d.mark.at(c) : -1);
    if (marks.size() == 2) {
      EXPECT_TRUE(HasBar(d.bars, marks[0], marks[1])) << bar << " not drawn " << main;
      continue;
    }
    const bool whole = std::ranges::any_of(d.straight, [&](const std::vector<int>& body) {
      return body.size() == 3 && body[1] == marks[1] &&
             ((body.front() == marks[0] && body.back() == marks[2]) ||
              (body.front() == marks[2] && body.back() == marks[0]));
    });
    EXPECT_TRUE(whole || ThroughMiddleHinge(d, marks, main)) << bar << " not drawn whole " << main;
  }
}

// The hinges where the picture draws them, by their letters, stand where
// the printed data put them at one scale; supports and bars as the model has them.
void ExpectPictureDrawsThePrinted(const std::string& main, const Points& printed, int scheme,
                                  int p2) {
  DrawnLinkage d;
  ASSERT_EQ(ReadDrawnLinkage(LettersAsText(main), d), "") << main;
  Points picture;
  for (const auto& [c, i] : d.mark) picture[c] = d.marks[static_cast<std::size_t>(i)];
  ASSERT_TRUE(picture.count('F') && picture.count('B')) << main;
  const double scale =
      Norm(picture.at('F') - picture.at('B')) / Norm(printed.at('F') - printed.at('B'));
  for (const auto& [c, at] : printed) {
    ASSERT_EQ(picture.count(c), 1u) << c << " not drawn";
    const Vec2 shown = picture.at(c) - picture.at('B');
    EXPECT_NEAR(Norm(shown - scale * at), 0, 0.06) << c;  // points to hundredths
  }
  ExpectDrawnSupportsAndBars(d, scheme, p2, main);
}

// Every draw of P1..P5 (ω and P7 are not read). A draw is refused, writing
// nothing, exactly when some release leaves the system free or a reaction
// exceeds the bound. Otherwise the printed data rebuild the hinges, the
// figure draws them to scale, and the key equals the reactions by virtual
// displacements of the system the data give; the released X of the fixed one
// of D, H also by the mechanism's own motion.
TEST_F(SevenLinkReactionsTest, KeyDoesTheWorkOfTheWeightsInEveryDraw) {
  TabHead(7, 21, 1);
  std::set<std::tuple<int, int, int, int, int>> refused;
  for (int scheme = 1; scheme <= 10; ++scheme)
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 2; ++p2)
        for (int p3 = 1; p3 <= 4; ++p3)
          for (int p4 = 1; p4 <= 4; ++p4) {
            SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << scheme);
            const SevenLinkSetup setup = MakeSevenLinkSetup(p1, p2, p3, p4, scheme, 1);
            BuildSevenLinkPoints(setup);
            const Points drawn = PointsNow();
            double weight = 0;
            const auto model = VirtualWorkReactions(drawn, scheme, p2, &weight);
            double largest = std::numeric_limits<double>::infinity();
            if (model) {
              largest = 0;
              for (double r : *model) largest = std::max(largest, std::abs(r));
            }
            const bool sound = largest <= kSevenLinkReactionBound * weight;

            const std::size_t mainMark = TexFile.Mark(), ansMark = AnswersFile.Mark();
            bool thrown = false;
            try {
              TabVariant(7, 21, {p1, p2, p3, p4, scheme, 9, 3}, 6);
            } catch (const RunError&) {
              thrown = true;
            }
            const std::string main = TexFile.Text().substr(mainMark);
            const std::string row = AnswersFile.Text().substr(ansMark);
            ASSERT_EQ(thrown, !sound) << largest / weight;
            if (thrown) {
              refused.insert({p1, p2, p3, p4, scheme});
              EXPECT_EQ(main + row, "");
              continue;
            }

            const std::string data = main.substr(main.find("\\par{\\small"));
            const Points printed = RebuildFromStatement(data, p1, p2, p3, p4, scheme);
            for (const auto& [c, at] : printed) EXPECT_NEAR(Norm(at - drawn.at(c)), 0, 1e-9) << c;
            // The picture read on the draws with P3 = P4 (every scheme,
            // support and quadrant; reading all of them costs a second).
            if (p3 == p4) ExpectPictureDrawsThePrinted(main, printed, scheme, p2);

            double w = 0;
            const auto expected = VirtualWorkReactions(printed, scheme, p2, &w);
            ASSERT_TRUE(expected.has_value());
            const std::vector<double> cells = Cells(row);
            ASSERT_EQ(cells.size(), 10u) << row;
            EXPECT_EQ(row.substr(0, 2), " 6");
            const int sliderX = p2 == 2 ? kXH : kXD;
            for (int k = 0; k < 10; ++k) {
              if (k == sliderX) {
                EXPECT_TRUE(std::isnan(cells[k])) << row;
              } else {
                EXPECT_NEAR(cells[k], (*expected)[k], 5.1e-4 + 1e-9 * std::abs((*expected)[k]))
                    << k << ": " << row;
              }
            }
            const int fixedX = p2 == 2 ? kXD : kXH;
            EXPECT_NEAR(ReactionFromMechanism(setup), (*expected)[fixedX],
                        1e-6 * (1 + std::abs((*expected)[fixedX])));
          }
  // The dead points of schemes 4 and 5, and the draw whose reactions reach
  // 289 times the bars' weight, are among those refused.
  for (const auto& draw :
       {std::tuple{1, 1, 2, 4, 4}, std::tuple{1, 1, 4, 2, 5}, std::tuple{1, 1, 3, 2, 9}}) {
    EXPECT_EQ(refused.count(draw), 1u);
  }
  EXPECT_LT(refused.size(), 1280u / 20);
}

// A set kept from before holds the dead point (1 1 2 4 4) and the draw of
// reactions 289 times the weight (1 1 3 2 9): those two variants are marked
// as not built, the others are built as drawn.
TEST_F(SevenLinkReactionsTest, StoredSetWithRefusedDrawsMarksThem) {
  TempDir dir;
  WriteSetFile(
      dir.path(), 7, 21, "1",
      {{1, 1, 1, 1, 1, 1, 1}, {1, 1, 2, 4, 4, 1, 1}, {1, 1, 3, 2, 9, 1, 1}, {2, 2, 3, 4, 7, 1, 1}});
  const WholeSet set = RunWholeSet(7, 21, 1, false, dir.path());
  EXPECT_EQ(set.result.failedVariants, (std::vector<int>{2, 3}));
  EXPECT_NE(set.result.message, "");
  EXPECT_EQ(CountOf(TexFile.Text(), kFailedVariantLine), 2);
  EXPECT_EQ(CountOf(TexFile.Text(), "\\par{\\small\\raggedright"), 32);
  EXPECT_NE(AnswersFile.Text().find("2\\,\\Red{ошибка}"), std::string::npos);
}

}  // namespace

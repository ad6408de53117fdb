// The four-link mechanism on the "Динамика" tab (problems 12 and 15) and the
// "Логика и вероятность" tab (problem 17): the reactions against a direct
// static solution of the four bars, the power balance against finite
// differences, the friction series and its mean and variance.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/picture_ink.h"
#include "problems/kinematics/four_link_mechanism.h"
#include "shell/catalogue.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/four_link_test_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"

namespace {

constexpr int A = kFourLinkA, B2 = kFourLinkB, C = kFourLinkC, O = kFourLinkO, D = kFourLinkD,
              E = kFourLinkE;

class FourLinkDynamicsTest : public StateTest {};

// The number written right after marker in text (FmtReal form).
double NumberAfter(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  EXPECT_NE(at, std::string::npos) << marker << " in " << text;
  if (at == std::string::npos) return 0;
  return std::strtod(text.c_str() + at + marker.size(), nullptr);
}

// The loads a kind-9 variant states: ρ, M and the forces from the data
// line, the moment's sign and the forces' directions from the figure.
struct StatedLoads {
  double rho = 0, moment = 0;
  Vec2 force[3];          // [1] F, [2] P
  Vec2 tail[3], head[3];  // their arrows' ends on the picture
  Vec2 momentAt;          // where its mark is put
  int lengths[4] = {};  // OA, DB, AB, BC as printed
};

StatedLoads ReadLoads(const std::string& main) {
  StatedLoads l;
  l.rho = NumberAfter(main, "$\\rho=");
  l.moment = NumberAfter(main, "$M=");
  if (main.find("\\usebox{\\momentminus}") != std::string::npos) l.moment = -l.moment;
  const std::size_t mark = main.rfind("\\put(", main.find("{\\usebox{\\moment"));
  if (mark != std::string::npos) {
    char* end = nullptr;
    l.momentAt.x = std::strtod(main.c_str() + mark + 5, &end);
    l.momentAt.y = std::strtod(end + 1, nullptr);
  }
  const char* names[4] = {"$OA=", "$DB=", "$AB=", "$BC="};
  for (int k = 0; k < 4; ++k) l.lengths[k] = static_cast<int>(NumberAfter(main, names[k]));
  // The red arrows "\vector(dx,dy)" and their labels $\vec F$ or $\vec P$,
  // written with the figure's last texts, come in the same order.
  std::size_t label = 0;
  for (std::size_t at = main.find("\\vector("); at != std::string::npos;
       at = main.find("\\vector(", at + 1)) {
    char* end = nullptr;
    const double dx = std::strtod(main.c_str() + at + 8, &end);
    const double dy = std::strtod(end + 1, nullptr);
    label = main.find("$\\vec ", label == 0 ? at : label + 1);
    const int k = main[label + 6] == 'F' ? 1 : 2;
    const double value = NumberAfter(main, k == 1 ? "$F=" : "$P=");
    l.force[k] = value * Vec2{dx, dy};
    // "\put(x,y){\thicklines\vector(dx,dy){len}}" before it.
    const std::size_t put = main.rfind("\\put(", at);
    char* yEnd = nullptr;
    const double x = std::strtod(main.c_str() + put + 5, &end), y = std::strtod(end + 1, &yEnd);
    const double len = std::strtod(main.c_str() + main.find('{', main.find(')', at)) + 1, nullptr);
    l.tail[k] = {x, y}, l.head[k] = Vec2{x, y} + len * Vec2{dx, dy};
  }
  return l;
}

// The six reactions X_O, Y_O, X_C, Y_C, X_D, Y_D of the four bars O-A, A-B,
// D-B, B-C hinged to each other and to the ground at O, D and C, in
// equilibrium under the stated loads and their own weight (ρ along each
// bar): the equilibrium model of the statics tests. The hinges where the
// picture draws them (picture units, `scale` a centimetre), each force at
// the hinge its arrow starts or ends at, the moment on AB.
std::array<double, 6> StaticReactions(const StatedLoads& l, const DrawnLinkage& d, double scale) {
  using eqcheck::kGround;
  const auto at = [&](char letter) {
    const Vec2 p = d.marks.at(d.mark.at(letter));
    return eqcheck::Vec2{0.01 * p.x / scale, 0.01 * p.y / scale};
  };
  auto vec = [](Vec2 v) { return eqcheck::Vec2{v.x, v.y}; };
  eqcheck::PlaneModel m;
  const eqcheck::BodyId oa = m.AddBody("OA"), ab = m.AddBody("AB"), db = m.AddBody("DB"),
                        bc = m.AddBody("BC");
  m.Hinge(oa, kGround, at('O'), "XO", "YO");
  m.Hinge(oa, ab, at('A'), "XA", "YA");
  m.Hinge(ab, db, at('B'), "XB1", "YB1");
  m.Hinge(ab, bc, at('B'), "XB2", "YB2");
  m.Hinge(db, kGround, at('D'), "XD", "YD");
  m.Hinge(bc, kGround, at('C'), "XC", "YC");
  for (int k = 1; k <= 2; ++k) {
    if (Norm(l.force[k]) == 0) continue;
    char point = 0;
    for (const char c : {'A', 'B'}) {
      const Vec2 p = d.marks.at(d.mark.at(c));
      if (Norm(p - l.tail[k]) < 0.1 || Norm(p - l.head[k]) < 0.1) point = c;
    }
    EXPECT_NE(point, 0) << "force " << k << "'s arrow at neither A nor B";
    if (point != 0) m.Force(ab, at(point), vec(l.force[k]));
  }
  m.Couple(ab, l.moment);
  const std::pair<eqcheck::BodyId, std::pair<char, char>> bars[4] = {
      {oa, {'O', 'A'}}, {ab, {'A', 'B'}}, {db, {'D', 'B'}}, {bc, {'B', 'C'}}};
  // The moment's mark nearest the middle of AB, the bar it turns.
  double nearest = 1e9;
  eqcheck::BodyId turned = oa;
  for (const auto& [body, ends] : bars) {
    const Vec2 middle =
        0.5 * (d.marks.at(d.mark.at(ends.first)) + d.marks.at(d.mark.at(ends.second)));
    if (Norm(middle - l.momentAt) < nearest) nearest = Norm(middle - l.momentAt), turned = body;
  }
  EXPECT_EQ(turned, ab) << "the moment's mark off bar AB";
  for (const auto& [body, ends] : bars) {
    EXPECT_TRUE(HasBar(d.bars, d.mark.at(ends.first), d.mark.at(ends.second)))
        << ends.first << ends.second << " not drawn";
    m.LinearLoad(body, at(ends.first), at(ends.second), l.rho, l.rho, {0, -1});
  }
  const eqcheck::Solution x = m.Solve();
  EXPECT_TRUE(x.ok()) << x.error();
  if (!x.ok()) return {};
  return {x["XO"], x["YO"], x["XC"], x["YC"], x["XD"], x["YD"]};
}

// A bar broken where it passes behind another hinge's support may lose the
// piece at one of its hinges: a stroke on the line between two marks of the
// four bars, from 1.5 short of one of them, still draws that bar.
void AddBarsBrokenBehindSupports(const std::string& main, DrawnLinkage& d) {
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  for (const auto& [i, j] : {std::pair{'O', 'A'}, {'A', 'B'}, {'D', 'B'}, {'B', 'C'}}) {
    const int a = d.mark.at(i), b = d.mark.at(j);
    if (HasBar(d.bars, a, b)) continue;
    const Vec2 p = d.marks[a], q = d.marks[b], u = (1 / Norm(q - p)) * (q - p);
    for (const statics_test::Stroke& s : strokes) {
      const Vec2 f{s.from.x, s.from.y}, t{s.to.x, s.to.y};
      const auto off = [&](Vec2 x) { return std::abs(Cross(u, x - p)); };
      const auto along = [&](Vec2 x) { return Dot(u, x - p); };
      const double len = Norm(q - p), lo = std::min(along(f), along(t)),
                   hi = std::max(along(f), along(t));
      if (off(f) < 0.05 && off(t) < 0.05 && lo > 0 && hi < len &&
          (std::abs(lo - 1.5) < 0.05 || std::abs(hi - (len - 1.5)) < 0.05)) {
        d.bars.push_back({std::min(a, b), std::max(a, b)});
        break;
      }
    }
  }
}

TEST_F(FourLinkDynamicsTest, ReactionsEqualTheStaticSolution) {
  for (int level : {1, 2}) {
    TabHead(7, 15, level);
    for (int p1 = 1; p1 <= 4; ++p1) {
      for (int p2 = 1; p2 <= 4; ++p2) {
        for (int p3 = 1; p3 <= 4; ++p3) {
          for (int p4 = 1; p4 <= 8; ++p4) {
            for (int p5 = 1; p5 <= 2; ++p5) {
              SCOPED_TRACE(::testing::Message() << "level " << level << " P1..P5 " << p1 << p2
                                                << p3 << p4 << p5);
              const KinWritten w = TabVariant(7, 15, {p1, p2, p3, p4, p5, 7, 5}, 4);
              const StatedLoads loads = ReadLoads(w.main);
              EXPECT_EQ(CountOf(w.main, "\\vector("), level == 1 ? 2 : 1);
              // The linkage off the picture, its printed lengths held at one scale.
              DrawnLinkage d;
              ASSERT_EQ(ReadDrawnLinkage(w.main, d), "") << w.main;
              AddBarsBrokenBehindSupports(w.main, d);
              std::string data = w.main.substr(w.main.find("\\parbox[b]"));
              std::erase(data, '$'), std::erase(data, ' '), std::erase(data, '\n');
              const double scale = DrawnScale(d, data, 0.01);
              ASSERT_GT(scale, 0) << w.main;
              ASSERT_TRUE(HoldPrintedLengths(d, data, scale)) << w.main;
              const std::array<double, 6> expected = StaticReactions(loads, d, scale);
              const std::vector<double> got = RowNumbers(w.ans);
              ASSERT_EQ(got.size(), 7u) << w.ans;
              EXPECT_EQ(got[0], 4);
              for (int k = 0; k < 6; ++k) {
                EXPECT_NEAR(got[k + 1], expected[k], 5.1e-4 + 1e-9 * std::abs(expected[k]))
                    << w.ans;
              }
            }
          }
        }
      }
    }
  }
}

// No other text stands in the moment's curl (radius 6 about its mark) or
// by its arrowhead: an angle's value there reads as the moment's ("30°"
// in the curl's open quarter, P = 1 2 3 1 1 9 18).
TEST_F(FourLinkDynamicsTest, NoTextInTheMomentsCurl) {
  TabHead(7, 15, 1);
  int checked = 0;
  auto check = [&](const KinParams& p) {
    const KinWritten w = TabVariant(7, 15, p);
    const Vec2 c = ReadLoads(w.main).momentAt;
    for (const PictureLabel& l : PictureLabels(w.main)) {
      if (l.text.find("$M$") != std::string::npos) continue;
      ++checked;
      // A \scriptsize value or letter: 4.3 a digit or letter, 3 the degree sign, 5.5 high.
      const double wide = l.text.find("circ") != std::string::npos ? 11.6 : 5;
      const double dx = std::max({l.x - c.x, 0.0, c.x - l.x - wide}),
                   dy = std::max({l.y - c.y, 0.0, c.y - l.y - 5.5});
      EXPECT_GE(std::hypot(dx, dy), 6.5)
          << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << " " << p.p6 << " " << p.p7 << ": " << l.text;
    }
  };
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 8; ++p4) check({p1, p2, p3, p4, 1, 7, 5});
  check({1, 2, 3, 1, 1, 9, 18});
  EXPECT_GT(checked, 1000);
}

TEST_F(FourLinkDynamicsTest, ReactionDataGiveTheForcesThatAct) {
  const KinWritten head = TabHead(7, 15, 1);
  EXPECT_EQ(VariantBoxWidth, 200);
  EXPECT_EQ(head.ans, "\\tabcolsep=4pt\\small\n\\begin{tabular}{|l|l|l|l|l|l|l|l|l|}\\hline \n"
                      " \\No  &$X_O$&$Y_O$&$X_C$&$Y_C$&$X_D$&$Y_D$\\\\ \\hline\n");
  // OA 26, AB 25, BC 23, DB 12; ρ = 30, M0 = -5 (a1 = +30°), F = 5, P = 20.
  const std::string lengths =
      "\\hfill\\hfill\\parbox[b]{70pt}{\\small  $OA=26$~см, \\\\ $DB=12$~см,\\\\ "
      "$AB=25$~см,\\\\ $BC=23$~см. \n}\\vfill";
  const std::string data = "{\\small $\\rho=30$~Н/м, $M=5$~Н$\\cdot$м, ";
  const KinWritten both = TabVariant(7, 15, {1, 1, 1, 1, 2, 1, 1});
  EXPECT_EQ(both.main.substr(both.main.find("\\hfill\\hfill")),
            lengths + "\\parbox[t]{200pt}" + data + "$F=5$~Н, $P=20$~Н.}\n");
  EXPECT_NE(both.main.find("\\usebox{\\momentminus}"), std::string::npos);
  EXPECT_NE(both.main.find("\\usebox{\\hing}}\\put"), std::string::npos);
  Level = 2;
  for (int p5 : {1, 2}) {
    const KinWritten one = TabVariant(7, 15, {1, 1, 1, 1, p5, 1, 1});
    EXPECT_EQ(one.main.substr(one.main.find("\\hfill\\hfill")),
              lengths + "\\parbox{200pt}" + data + (p5 == 1 ? "$F=5$~Н.}\n" : "$P=20$~Н.}\n"));
    EXPECT_EQ(CountOf(one.main, p5 == 1 ? "$\\vec F" : "$\\vec P"), 1);
  }
  // The coupler turned down: the moment turns counter-clockwise.
  EXPECT_NE(TabVariant(7, 15, {1, 1, 2, 1, 1, 1, 1}).main.find("\\usebox{\\momentplus}"),
            std::string::npos);
}

// The powers and the driving moment of a kind-12 variant, from the data it
// states and finite differences of its positions.
struct PowerCheck {
  double omega = 0;
  double np = 0, na = 0, nfr = 0, nm = 0, moment = 0;
  double frictionRate = 0;  // |ω_OA| + |ω_DB|
  FiniteDifferenceMotion fd;
};

PowerCheck CheckPowers(const std::string& main, const FourLinkSetup& s, double mfr) {
  BuildFourLinkPoints(s);
  const double omega = NumberAfter(main, "\\omega_{OA}=");
  const double mass[4] = {NumberAfter(main, "$m_A="), NumberAfter(main, "$m_B="),
                          NumberAfter(main, "$m_C="), NumberAfter(main, "$m_E=")};
  const double sliderForce = NumberAfter(main, "$F_{fr}=");
  PowerCheck c{omega, 0, 0, 0, 0, 0, 0, FiniteDifferenceMotion(FourLinkPositions(s), omega)};
  const int points[4] = {A, B2, C, E};
  for (int k = 0; k < 4; ++k) {
    const Vec2 v = 0.01 * c.fd.velocity[points[k]], a = 0.01 * c.fd.acceleration[points[k]];
    c.na -= mass[k] * Dot(v, a);
    c.np -= mass[k] * 9.81 * v.y;
  }
  c.nfr = -0.01 * Norm(c.fd.velocity[C]) * sliderForce;
  c.frictionRate = std::abs(c.fd.Omega(O, A)) + std::abs(c.fd.Omega(D, B2));
  c.nm = -c.frictionRate * mfr;
  c.moment = -(c.np + c.na + c.nfr + c.nm) / omega;
  return c;
}

TEST_F(FourLinkDynamicsTest, PowerBalanceMatchesFiniteDifferences) {
  TabHead(7, 12, 3);
  int variant = 0;
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 8; ++p4) {
          const int p6 = 1 + variant % 33, p7 = 1 + (7 * variant) % 32;
          ++variant;
          SCOPED_TRACE(::testing::Message() << "P " << p1 << p2 << p3 << p4 << " " << p6 << " "
                                            << p7);
          const KinWritten w = TabVariant(7, 12, {p1, p2, p3, p4, 2, p6, p7}, 9);
          EXPECT_EQ(VariantParam5, 1);  // the crank drives whatever P5 was drawn
          const double mfr = NumberAfter(w.main, "$M_{fr}=");
          EXPECT_EQ(mfr, p7 + p6 + 2);
          const FourLinkSetup s = MakeFourLinkSetup(12, p1, p2, p3, p4, 2, p6, p7);
          const PowerCheck c = CheckPowers(w.main, s, mfr);

          const std::vector<double> first = RowNumbers(w.ans), second = RowNumbers(w.ans2);
          ASSERT_EQ(first.size(), 10u) << w.ans;
          ASSERT_EQ(second.size(), 10u) << w.ans2;
          auto near = [](double got, double expected) {
            EXPECT_NEAR(got, expected, 5.1e-4 + 1e-5 * std::abs(expected));
          };
          int k = 1;
          for (int i : {A, B2, C, E}) near(first[k++], 0.01 * Norm(c.fd.velocity[i]));
          for (int i : {A, B2, C, E}) near(first[k++], 0.01 * Norm(c.fd.acceleration[i]));
          near(first[9], c.moment);
          near(second[1], c.fd.Omega(D, B2));
          near(second[2], c.fd.Omega(B2, C));
          near(second[3], c.fd.Epsilon(A, B2));
          near(second[4], c.fd.Epsilon(B2, C));
          near(second[5], c.fd.Epsilon(D, B2));
          near(second[6], c.np);
          near(second[7], c.na);
          near(second[8], c.nfr);
          near(second[9], c.nm);
          // Friction only takes power out.
          EXPECT_LE(second[8], 0);
          EXPECT_LE(second[9], 0);
          EXPECT_LT(c.nm, 0);
        }
      }
    }
  }
}

TEST_F(FourLinkDynamicsTest, FrictionMomentAsARandomVariable) {
  const KinWritten head = TabHead(9, 17, 2);
  EXPECT_NE(head.main.find("Дан ряд $p=[0.1,0.3,0.5,0.1]$"), std::string::npos);
  EXPECT_EQ(head.main.find("Постоянный"), std::string::npos);
  EXPECT_NE(head.ans.find("$\\mu(M)$&$D(M)$ \\\\ \\hline\n"), std::string::npos);
  // The key's M and powers are those of the largest friction value: the note says so.
  EXPECT_NE(head.main.find("они и момент $M$ --- при наибольшем значении $M_{fr}$. Скорости"),
            std::string::npos);
  const std::string dynamics = TabHead(7, 12, 2).main;
  EXPECT_EQ(dynamics.find("наибольшем"), std::string::npos);
  EXPECT_NE(dynamics.find("--- моментов трения. Скорости"), std::string::npos);

  // M_fr = P7 + P6 + 2 = 12.
  const KinParams params{2, 3, 1, 5, 2, 4, 6};
  const KinWritten w = TabVariant(9, 17, params, 5);
  EXPECT_NE(w.main.find("$~Н,}\n$M_{fr}=[12,\n13,\n14,\n16]$~Н$\\cdot$м\n"), std::string::npos);
  EXPECT_EQ(w.main.find("$M_{fr}=12"), std::string::npos);  // not a datum here

  // By hand: M is linear in the friction value, M(m) = M(0) + c·m with
  // c = (|ω_OA| + |ω_DB|)/ω, so with the shifts 0, 1, 2, 4 at 0.1, 0.3,
  // 0.5, 0.1 (mean 1.7, second moment 3.9): μ = M(12 + 1.7), D = 1.01·c².
  const FourLinkSetup s = MakeFourLinkSetup(12, 2, 3, 1, 5, 1, 4, 6);
  const PowerCheck at16 = CheckPowers(w.main, s, 16);
  const PowerCheck atMean = CheckPowers(w.main, s, 13.7);
  const double c = at16.frictionRate / at16.omega;
  const std::vector<double> row = RowNumbers(w.ans);
  ASSERT_EQ(row.size(), 12u) << w.ans;
  EXPECT_NEAR(row[9], at16.moment, 1e-3);  // the row's M is that of the last value
  EXPECT_NEAR(row[10], atMean.moment, 1e-3);
  EXPECT_NEAR(row[11], 1.01 * c * c, 1e-3);
  EXPECT_GT(c, 0.1);  // the variance is not trivially 0

  // The same variant on the dynamics tab states M_fr and answers for it.
  TabHead(7, 12, 2);
  const KinWritten plain = TabVariant(7, 12, params, 5);
  EXPECT_NE(plain.main.find("$M_{fr}=12$~Н$\\cdot$м.}"), std::string::npos);
  EXPECT_NEAR(RowNumbers(plain.ans)[9], CheckPowers(plain.main, s, 12).moment, 1e-3);
  EXPECT_EQ(RowNumbers(plain.ans).size(), 10u);
}

TEST_F(FourLinkDynamicsTest, RoutedOnThreeTabs) {
  struct Case {
    int tab, index;
    const char* headMark;
  };
  const Case cases[] = {{6, 7, "Найти скорости (в м/с) и ускорения"},
                        {7, 12, "Постоянный  момент трения"},
                        {7, 15, "Система с идеальными"},
                        {9, 17, "Дан ряд $p="}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.index);
    EXPECT_NE(TabHead(c.tab, c.index, 4).main.find(c.headMark), std::string::npos);
    const byte row[7] = {4, 4, 4, 8, static_cast<byte>(c.tab == 6 ? 5 : 2), 33, 32};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ParamRangeTable(c.tab)[7 * (c.index - 1) + k], row[k]);
  }
}

// Every drawing of the three kinds at level 4 (the lengths, the scheme, the
// loads and three mirrorings), with where it was drawn for a failure.
template <class Fn>
void ForEachDrawing(Fn f) {
  for (const auto& [tab, index] : {std::pair{6, 7}, {7, 15}, {9, 17}}) {
    TabHead(tab, index, 4);
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 4; ++p2)
        for (int p3 = 1; p3 <= 4; ++p3)
          for (int p4 = 1; p4 <= 8; ++p4)
            for (int p5 = 1; p5 <= 2; ++p5)
              for (int p6 : {1, 17, 33}) {
                const std::string where = std::to_string(tab) + "/" + std::to_string(index) + " " +
                                          std::to_string(p1) + std::to_string(p2) +
                                          std::to_string(p3) + std::to_string(p4) +
                                          std::to_string(p5) + " " + std::to_string(p6);
                f(TabVariant(tab, index, {p1, p2, p3, p4, p5, p6, 16}).main, where);
              }
  }
}

// Every drawing of the three kinds: no two labels overprint, the letters,
// the angles' texts and the loads' letters among them. Kind 12 on a short OA
// put M beside A's angle, kind 9 a force's letter under B.
TEST_F(FourLinkDynamicsTest, LabelsNeverOverprint) {
  int faults = 0;
  ForEachDrawing([&](const std::string& main, const std::string& where) {
    const std::string pair = OverprintingLabels(main);
    if (!pair.empty() && ++faults <= 10) ADD_FAILURE() << where << ": " << pair;
  });
  EXPECT_EQ(faults, 0);
}

// The fixed supports' drawings read back from the picture, each as a box:
// the hinge, its legs to the ground 8.5 units off, the hatching 2 past it;
// a leaning foot stands 5 units along its ground.
std::vector<PlaceBox> SupportBoxes(const std::string& main) {
  std::vector<PlaceBox> out;
  for (const auto& [name, x, y] : PutBoxes(main)) {
    if (name != "hing" && name != "uphing" && name != "leanhingl" && name != "leanhingr") continue;
    const double x0 = name == "leanhingr" ? x - 3 : name == "leanhingl" ? x - 13 : x - 8;
    out.push_back(name == "uphing" ? PlaceBox{x0, y - 1.5, x0 + 16, y + 10.5}
                                   : PlaceBox{x0, y - 10.5, x0 + 16, y + 1.5});
  }
  return out;
}

// Every drawing of the three kinds: no two supports overlap. Kind 9 stood
// C's hinge on O's where the data put C just beside O.
TEST_F(FourLinkDynamicsTest, SupportsApart) {
  int faults = 0;
  ForEachDrawing([&](const std::string& main, const std::string& where) {
    const std::vector<PlaceBox> boxes = SupportBoxes(main);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const PlaceBox &a = boxes[i], &b = boxes[j];
        if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1 && ++faults <= 10) {
          ADD_FAILURE() << where << ": supports at " << a.x0 + 8 << " and " << b.x0 + 8;
        }
      }
    }
  });
  EXPECT_EQ(faults, 0);
}

// Whether the segment (x1, y1)-(x2, y2) passes through box b.
bool SegmentCrossesBox(double x1, double y1, double x2, double y2, const PlaceBox& b) {
  // Clip the segment's parameter range to the box's slabs.
  double t0 = 0, t1 = 1;
  const double d[2] = {x2 - x1, y2 - y1}, p[2] = {x1, y1}, lo[2] = {b.x0, b.y0},
               hi[2] = {b.x1, b.y1};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (p[k] < lo[k] || p[k] > hi[k]) return false;
      continue;
    }
    double a = (lo[k] - p[k]) / d[k], c = (hi[k] - p[k]) / d[k];
    if (a > c) std::swap(a, c);
    t0 = std::max(t0, a), t1 = std::min(t1, c);
  }
  return t0 < t1;
}

// The supports' letters O and D stand clear of the bars: where the drawn
// place beside a support lies on a bar (BC running right past O), the
// letter goes to a free place by its support.
TEST_F(FourLinkDynamicsTest, BarsKeepOffTheSupportsLetters) {
  int faults = 0;
  for (const auto& [tab, index, kind] : {std::tuple{6, 7, 1}, {7, 15, 9}, {9, 17, 12}}) {
    TabHead(tab, index, 4);
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 4; ++p2)
        for (int p3 = 1; p3 <= 4; ++p3)
          for (int p4 = 1; p4 <= 8; ++p4)
            for (int p5 = 1; p5 <= 2; ++p5) {
              const std::string main = TabVariant(tab, index, {p1, p2, p3, p4, p5, 17, 16}).main;
              // The points as drawn: the variant leaves them in centimetres.
              const FourLinkSetup s = MakeFourLinkSetup(kind, p1, p2, p3, p4, p5, 17, 16);
              BuildFourLinkPoints(s);
              FitPointsToPicture(s.points, 0);
              const int b = s.scheme >= 4 ? kFourLinkEnd : B2;
              const int bars[3][2] = {{A, O}, {B2, D}, {b, C}};
              for (const PictureLabel& l : PictureLabels(main)) {
                if (l.text != "$O$" && l.text != "$D$") continue;
                const PlaceBox box =
                    ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
                for (const auto& bar : bars) {
                  if (SegmentCrossesBox(PointX[bar[0]], PointY[bar[0]], PointX[bar[1]],
                                        PointY[bar[1]], box) &&
                      ++faults <= 5) {
                    ADD_FAILURE() << tab << "/" << index << " " << p1 << p2 << p3 << p4 << p5
                                  << ": " << l.text << " on the bar " << bar[0] << bar[1];
                  }
                }
              }
            }
  }
  EXPECT_EQ(faults, 0);
}

// Every drawing of kind 12 at level 5 (its lengths, directions and
// angles): the page, whether a new set draws it again, and its P1..P4.
template <class Fn>
void ForEachLeverDrawing(Fn f) {
  TabHead(9, 17, 5);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 8; ++p4) {
          DrawRejected = false;
          const std::string main = TabVariant(9, 17, {p1, p2, p3, p4, 1, 10, 15}, 5).main;
          f(main, DrawRejected,
            std::to_string(p1) + std::to_string(p2) + std::to_string(p3) + std::to_string(p4));
        }
}

// A bar passing close by the hinge of a support it does not end at reads
// as pinned there ("Логика и вероятность" 17 drew BC 0.13 cm from O, across
// O's hatching): read from the page, every such drawing of kind 12 is one
// a new set draws again.
TEST_F(FourLinkDynamicsTest, BarPastAnotherSupportsHingeIsDrawnAgain) {
  int passing = 0;
  ForEachLeverDrawing([&](const std::string& main, bool rejected, const std::string& where) {
    bool passes = false;
    for (const auto& [x1, y1, x2, y2] : BarStrokes(main)) {
      for (const auto& [name, x, y] : PutBoxes(main)) {
        if (name != "hing" && name != "uphing" && name != "leanhingl" && name != "leanhingr")
          continue;
        // A bar ends at its own support's ring.
        if (std::hypot(x1 - x, y1 - y) < 2.5 || std::hypot(x2 - x, y2 - y) < 2.5) continue;
        passes |= PlaceAnchor{x1, y1, x2, y2}.Distance(x, y) < 4;
      }
    }
    if (!passes) return;
    ++passing;
    EXPECT_TRUE(rejected) << "P " << where;
  });
  EXPECT_GT(passing, 0);
}

// Read from the page, every drawing of kind 12 a new set keeps: the
// driving moment's mark stands clear of the bars other than its crank (its
// arc 2.6 off their lines: BC ran through the curl by O), and the slider on
// its guide is not stacked against O's or D's support (its hatching a unit
// over their ground: the parts 2 apart at least).
TEST_F(FourLinkDynamicsTest, MomentsCurlAndSliderKeepClear) {
  struct Mark {
    const char* name;
    double r, from, to;  // degrees
  };
  const Mark marks[] = {{"vmomentp", 6, -45, 225}, {"dmomentp", 7, 200, 340}};
  // A saved drawing's parts as boxes about its point: legs (or block) and
  // ground with its hatching.
  const auto parts = [](const std::string& name, double x, double y) -> std::vector<PlaceBox> {
    if (name == "hing") return {{x - 4, y - 8.5, x + 4, y + 1.5}, {x - 10, y - 10.5, x + 8, y - 8.5}};
    if (name == "uphing") return {{x - 4, y - 1.5, x + 4, y + 8.5}, {x - 10, y + 8.5, x + 8, y + 10.5}};
    if (name == "slblockh") return {{x - 7, y - 3.5, x + 7, y + 3.5}, {x - 12, y - 7.5, x + 12, y - 5.5}};
    if (name == "slblockv") return {{x - 3.5, y - 7, x + 3.5, y + 7}, {x + 5.5, y - 12, x + 7.5, y + 12}};
    return {};
  };
  int kept = 0, faults = 0;
  ForEachLeverDrawing([&](const std::string& main, bool rejected, const std::string& where) {
    if (rejected) return;
    ++kept;
    std::vector<PlaceBox> supports, slider;
    const Mark* mark = nullptr;
    double cx = 0, cy = 0;
    for (const auto& [name, x, y] : PutBoxes(main)) {
      for (const Mark& m : marks) {
        if (name == m.name) mark = &m, cx = x, cy = y;
      }
      const std::vector<PlaceBox> p = parts(name, x, y);
      auto& into = name.rfind("slblock", 0) == 0 ? slider : supports;
      into.insert(into.end(), p.begin(), p.end());
    }
    ASSERT_NE(mark, nullptr) << where;
    for (const auto& [x1, y1, x2, y2] : BarStrokes(main)) {
      const PlaceAnchor bar{x1, y1, x2, y2};
      if (bar.Distance(cx, cy) < 0.6) continue;  // the crank the mark sits on
      for (int k = 0; k <= 40; ++k) {
        const double a = (mark->from + (mark->to - mark->from) * k / 40) * std::numbers::pi / 180;
        if (bar.Distance(cx + mark->r * std::cos(a), cy + mark->r * std::sin(a)) < 2.5) {
          if (++faults <= 5) ADD_FAILURE() << where << ": a bar through the moment's mark";
          break;
        }
      }
    }
    for (const PlaceBox& a : supports) {
      for (const PlaceBox& b : slider) {
        if (a.x0 < b.x1 + 2 && b.x0 < a.x1 + 2 && a.y0 < b.y1 + 2 && b.y0 < a.y1 + 2 &&
            ++faults <= 5) {
          ADD_FAILURE() << where << ": the slider stacked against a support";
        }
      }
    }
  });
  EXPECT_GT(kept, 400);
  EXPECT_EQ(faults, 0);
}

// Read from the page, every drawing of kind 9: the moment's curl (an arc of
// radius 6 from 0° to 270°, its head at 270° turning counter-clockwise or
// at 0° turning clockwise) stands by its own link AB, its centre within its
// radius of the bar, its head off that bar (along it the head read as the
// bar's end: P = 4 3 3 5 1 32 3, the curl over AB at 45°) and its ink 2.5
// off every other bar's line.
TEST_F(FourLinkDynamicsTest, MomentsCurlByItsLinkClearOfTheOthers) {
  TabHead(7, 15, 2);
  int faults = 0, drawn = 0;
  const auto check = [&](const KinParams& p) {
    const std::string where = (::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4).GetString();
    const KinWritten w = TabVariant(7, 15, p);
    DrawnLinkage d;
    ASSERT_EQ(ReadDrawnLinkage(w.main, d), "") << where;
    int ia = 0, ib = 0;
    ASSERT_TRUE(d.Ends("AB", ia, ib)) << where;
    const PlaceAnchor own{d.marks[ia].x, d.marks[ia].y, d.marks[ib].x, d.marks[ib].y};
    const Vec2 c = ReadLoads(w.main).momentAt;
    const bool plus = w.main.find("\\usebox{\\momentplus}") != std::string::npos;
    std::vector<Vec2> arc, head;
    for (int k = 0; k <= 54; ++k) {
      const double a = k * 5 * std::numbers::pi / 180;
      arc.push_back({c.x + 6 * std::cos(a), c.y + 6 * std::sin(a)});
    }
    const Vec2 end = plus ? Vec2{c.x, c.y - 6} : Vec2{c.x + 6, c.y};
    const Vec2 dir = plus ? Vec2{1, 0} : Vec2{0, -1}, side{-dir.y, dir.x};
    head = {end, end + 2 * dir, end - 1.3 * dir + 1.3 * side, end - 1.3 * dir - 1.3 * side};
    ++drawn;
    std::string fault;
    if (own.Distance(c.x, c.y) > 6) fault = "the curl away from AB";
    for (const Vec2& h : head) {
      if (own.Distance(h.x, h.y) < 2) fault = "the curl's head on AB";
    }
    for (const auto& [x1, y1, x2, y2] : BarStrokes(w.main)) {
      const PlaceAnchor bar{x1, y1, x2, y2};
      // AB's own strokes (a scheme's coupler steps round G by 2.5).
      if (own.Distance(x1, y1) < 3 && own.Distance(x2, y2) < 3) continue;
      for (const std::vector<Vec2>* ink : {&arc, &head}) {
        for (const Vec2& q : *ink) {
          if (bar.Distance(q.x, q.y) < 2.5) fault = "another bar through the curl";
        }
      }
    }
    if (!fault.empty() && ++faults <= 5) ADD_FAILURE() << where << ": " << fault;
  };
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 8; ++p4) check({p1, p2, p3, p4, 1, 32, 3});
  EXPECT_EQ(faults, 0) << "of " << drawn;
}

// Each angle's value stands in its own opening, between the dashed line and
// the bar, or where the opening is full, on a leader from its arc: every
// kind once wrote them across the dashed line or the bar from their arcs
// (kind 12: 30 degrees above OA, 60 above BD, 45 left of AE; kinds 1 and 9:
// under the dashed line where the angle opens upwards), where they read as
// the next angles'.
TEST_F(FourLinkDynamicsTest, AnglesValuesStandInTheirOpenings) {
  struct Case {
    int tab, index, kind, schemes[3];
  };
  // Schemes 1, 3 and 4 draw every figure of kind 1: 2 and 5 as 1 and 4.
  const Case cases[] = {{9, 17, 12, {1}}, {6, 7, 1, {1, 3, 4}}, {7, 15, 9, {1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.index);
    TabHead(c.tab, c.index, 4);
    int faults = 0;
    for (int scheme : c.schemes) {
      if (scheme == 0) break;
      for (int p1 = 1; p1 <= 4; ++p1)
        for (int p2 = 1; p2 <= 4; ++p2)
          for (int p3 = 1; p3 <= 4; ++p3)
            for (int p4 = 1; p4 <= 8; ++p4) {
              const std::string main =
                  TabVariant(c.tab, c.index, {p1, p2, p3, p4, scheme, 17, 16}).main;
              const FourLinkSetup s = MakeFourLinkSetup(c.kind, p1, p2, p3, p4, scheme, 17, 16);
              BuildFourLinkPoints(s);
              FitPointsToPicture(s.points, 0);
              // The values in the order written: A's angle, then the rod's end B's.
              const int b = s.scheme >= 4 ? kFourLinkEnd : B2;
              const double vertex[2][3] = {{PointX[A], PointY[A], s.a1},
                                           {PointX[b], PointY[b], s.a2}};
              // Each arc, read off the page (a run of strokes from the dashed
              // line's side), ends on its bar 4 short of the hinge at the
              // bar's far end, its ring 1.5 round: at B the arc's radius
              // once reached past C's ring on a short BC.
              const double arm[2] = {std::hypot(PointX[B2] - PointX[A], PointY[B2] - PointY[A]),
                                     std::hypot(PointX[C] - PointX[b], PointY[C] - PointY[b])};
              double radius[2] = {0, 0};
              for (int k = 0; k < 2; ++k) {
                const auto& [x, y, a] = vertex[k];
                static const std::regex arc(
                    R"(\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}(?:\\pp\{[^}]*\}\{[^}]*\}){3})");
                for (std::sregex_iterator it(main.begin(), main.end(), arc), end;
                     it != end && radius[k] == 0; ++it) {
                  const double r = std::stod((*it)[1]) - x;
                  if (std::abs(std::stod((*it)[2]) - y) < 0.02 && r > 3 && r <= 16) radius[k] = r;
                }
                ASSERT_GT(radius[k], 0) << p1 << p2 << p3 << p4 << scheme << " no arc " << k;
                if (arm[k] - radius[k] < 4 - 0.02 && ++faults <= 5) {
                  ADD_FAILURE() << p1 << p2 << p3 << p4 << scheme << ": arc of radius " << radius[k]
                                << " on an arm of " << arm[k];
                }
              }
              std::size_t at = 0;
              for (int k = 0; k < 2; ++k) {
                const auto& [x, y, a] = vertex[k];
                at = main.find("^\\circ$}", at);
                ASSERT_NE(at, std::string::npos) << p1 << p2 << p3 << p4 << scheme;
                // The value's own \put, not the next text's right after it.
                const std::size_t put = main.rfind("\\put(", at);
                at += 8;
                double tx = 0, ty = 0, lx = 0, ly = 0;
                ASSERT_EQ(std::sscanf(main.c_str() + put, "\\put(%lf,%lf)", &tx, &ty), 2);
                const std::string text =
                    main.substr(main.find('$', put), at - 1 - main.find('$', put));
                const PlaceBox box = ShapeOfPutText("\\scriptsize " + text).Moved(tx, ty).Bounds();
                // The direction from the dashed line towards the bar, of the
                // value's centre or of its leader's start.
                auto within = [&](double px, double py) {
                  const double f = std::atan2(a > 0 ? py - y : y - py, px - x);
                  return f > 0 && f < std::abs(a);
                };
                const bool inside = within((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
                const bool leader =
                    std::sscanf(main.c_str() + at, "\\mt{%lf}{%lf}", &lx, &ly) == 2 &&
                    within(lx, ly) && std::abs(std::hypot(lx - x, ly - y) - radius[k] - 0.3) < 0.5;
                if (!inside && !leader && ++faults <= 5) {
                  ADD_FAILURE() << p1 << p2 << p3 << p4 << scheme << ": " << text << " at " << tx
                                << "," << ty << " off its angle's opening";
                }
              }
            }
    }
    EXPECT_EQ(faults, 0);
  }
}

// The driving moment's mark (an arc about its \put point with an arrowhead
// at an end) covers no text: on a short OA the mark left of O once lay over
// A's angle.
TEST_F(FourLinkDynamicsTest, TextsKeepOffTheMomentsMark) {
  struct Mark {
    const char* name;
    double r, from, to;  // degrees
  };
  const Mark marks[] = {{"vmomentp", 6, -45, 225}, {"dmomentp", 7, 200, 340}};
  TabHead(9, 17, 8);
  int faults = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 8; ++p4)
          for (int p6 : {1, 17, 33})
            for (int p7 : {1, 16, 32}) {
              const std::string main = TabVariant(9, 17, {p1, p2, p3, p4, 1, p6, p7}).main;
              const Mark* mark = nullptr;
              double cx = 0, cy = 0;
              for (const Mark& m : marks) {
                const std::size_t at = main.find(std::string("){\\usebox{\\") + m.name);
                if (at == std::string::npos) continue;
                const std::size_t put = main.rfind("\\put(", at);
                ASSERT_EQ(std::sscanf(main.c_str() + put, "\\put(%lf,%lf)", &cx, &cy), 2);
                mark = &m;
              }
              ASSERT_NE(mark, nullptr);
              for (const PictureLabel& l : PictureLabels(main)) {
                const PlaceBox box =
                    ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
                bool on = false;
                for (int k = 0; k <= 20 && !on; ++k) {
                  const double a = (mark->from + (mark->to - mark->from) * k / 20) * std::numbers::pi / 180;
                  const double x = cx + mark->r * std::cos(a), y = cy + mark->r * std::sin(a);
                  // The arrowhead stands out from the arc at its second end.
                  const double clear = k == 20 ? 1.5 : 0.01;
                  on = PlaceAnchor{x, y, x, y}.Distance(box) < clear;
                }
                if (on && ++faults <= 5) {
                  ADD_FAILURE() << p1 << p2 << p3 << p4 << " " << p6 << " " << p7 << ": "
                                << l.text << " on the moment's mark";
                }
              }
            }
  EXPECT_EQ(faults, 0);
}

// The heading stands right over the picture: the letters placed clear of
// the drawing (the moment's M, B) keep a gap of 4 below the picture's top.
// M once stood above its mark on a high OA, against the heading's line.
TEST_F(FourLinkDynamicsTest, PlacedLettersKeepOffTheHeading) {
  TabHead(9, 17, 8);
  int faults = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 8; ++p4)
          for (int p5 = 1; p5 <= 2; ++p5) {
            const std::string main = TabVariant(9, 17, {p1, p2, p3, p4, p5, 17, 16}).main;
            double w = 0, h = 0, x0 = 0, y0 = 0;
            ASSERT_EQ(std::sscanf(main.c_str() + main.find("\\begin{picture}("),
                                  "\\begin{picture}(%lf,%lf)(%lf,%lf)", &w, &h, &x0, &y0),
                      4);
            for (const PictureLabel& l : PictureLabels(main)) {
              if (l.text != "$M$" && l.text != "$B$") continue;
              const PlaceBox b = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y).Bounds();
              if (b.y1 > y0 + h - 4 && ++faults <= 5) {
                ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << ": " << l.text << " reaches "
                              << b.y1 << ", the picture's top is " << y0 + h;
              }
            }
          }
  EXPECT_EQ(faults, 0);
}

// Every shape of "Динамика" 15 (lengths, angles, the sides the supports
// stand on) in both schemes, read from the written picture: each bar joining
// two hinges is drawn whole from one ring's gap to the other's, and no other
// point's support lies over it. DB passing behind C's support was drawn
// broken there right up to B's ring (P = 4 2 1 5), and read as a bar from D
// to nowhere.
TEST_F(FourLinkDynamicsTest, BarsDrawnWholeFromHingeToHinge) {
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\CR\})");
  TabHead(7, 15, 10);
  int faults = 0;
  for (int shape = 0; shape < 4 * 4 * 4 * 8 * 2; ++shape) {
    const int p1 = shape % 4 + 1, p2 = shape / 4 % 4 + 1, p3 = shape / 16 % 4 + 1,
              p4 = shape / 64 % 8 + 1, p5 = shape / 512 + 1;
    const std::string main = TabVariant(7, 15, {p1, p2, p3, p4, p5, 17, 16}).main;
    std::vector<Vec2> hinges;
    std::vector<PutBox> supports;
    for (const PutBox& b : PutBoxes(main)) {
      if (SupportBodies().count(b.name) == 0) continue;
      hinges.push_back({b.x, b.y});
      supports.push_back(b);
    }
    for (std::sregex_iterator it(main.begin(), main.end(), ring), end; it != end; ++it) {
      hinges.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    const std::vector<std::array<double, 4>> strokes = BarStrokes(main);
    auto fault = [&](const std::string& what) {
      if (++faults <= 10)
        ADD_FAILURE() << "P " << p1 << p2 << p3 << p4 << p5 << ": " << what << "\n" << main;
    };
    int bars = 0;
    for (std::size_t i = 0; i < hinges.size(); ++i) {
      for (std::size_t j = i + 1; j < hinges.size(); ++j) {
        const Vec2 p = hinges[i], q = hinges[j];
        const double len = Norm(q - p);
        if (len < 4) continue;
        const Vec2 u = (1 / len) * (q - p);
        // A line through a third hinge (collinear points) is two bars, judged
        // each by itself.
        bool through = false;
        for (std::size_t k = 0; k < hinges.size(); ++k) {
          const double t = Dot(u, hinges[k] - p);
          through = through || (k != i && k != j && t > 0 && t < len &&
                                std::abs(Cross(u, hinges[k] - p)) < 0.1);
        }
        if (through) continue;
        std::vector<std::pair<double, double>> pieces;
        for (const auto& s : strokes) {
          const Vec2 f{s[0], s[1]}, t{s[2], s[3]};
          if (std::abs(Cross(u, f - p)) > 0.05 || std::abs(Cross(u, t - p)) > 0.05) continue;
          const double a = Dot(u, f - p), b = Dot(u, t - p);
          if (std::min(a, b) < -0.05 || std::max(a, b) > len + 0.05) continue;
          pieces.push_back({std::min(a, b), std::max(a, b)});
        }
        if (pieces.empty()) continue;
        ++bars;
        std::sort(pieces.begin(), pieces.end());
        double reach = 1.6;
        for (const auto& [a, b] : pieces) {
          if (a > reach) break;
          reach = std::max(reach, b);
        }
        char where[120];
        std::snprintf(where, sizeof where, "the bar (%.2f, %.2f)-(%.2f, %.2f)", p.x, p.y, q.x, q.y);
        if (reach < len - 1.6) fault(std::string(where) + " broken");
        for (const PutBox& b : supports) {
          const Vec2 at{b.x, b.y};
          if (Norm(at - p) < 0.05 || Norm(at - q) < 0.05) continue;
          const PlaceAnchor bar{p.x, p.y, q.x, q.y};
          // The data may run a bar through the point's own ring.
          if (bar.Distance(b.x, b.y) < 2) continue;
          for (const InkBox& part : {SupportBodies().at(b.name), SupportGrounds().at(b.name)}) {
            if (bar.Distance(
                    PlaceBox{b.x + part.x0, b.y + part.y0, b.x + part.x1, b.y + part.y1}) <= 0.3) {
              fault(std::string(where) + " under the " + b.name + " at " + std::to_string(b.x) +
                    ", " + std::to_string(b.y));
            }
          }
        }
      }
    }
    if (bars != 4) fault(std::to_string(bars) + " bars");
  }
  EXPECT_EQ(faults, 0);
}

TEST_F(FourLinkDynamicsTest, EveryLevelMakesSoundSets) {
  ExpectEverySetSound(7, {12, 15});
  ExpectEverySetSound(9, {17},
                      [](const WholeSet&) { EXPECT_EQ(CountOf(TexFile.Text(), "]$~Н$\\cdot$м\n"), 34); });
}

}  // namespace

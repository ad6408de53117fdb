// What a teacher checks in a key before any number: every signed answer has
// its rule printed in the statement, every key column has a title over it,
// and the sums a key writes read as a teacher writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "problems/mechmat/clamped_stepped_bar.h"
#include "problems/mechmat/determinate_frame.h"
#include "problems/mechmat/indeterminate_shaft_torsion.h"
#include "problems/mechmat/overhang_beam.h"
#include "shell/state.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class KeyRulesTest : public StateTest {};

// The statement (head and one variant, as a sheet shows them) of a type.
std::string Statement(int tab, int index, int level) {
  Level = static_cast<byte>(level);
  const MechWritten head = tab == 9 ? LogicHead(index) : MechHead(index, level);
  const MechWritten variant = tab == 9 ? LogicVariant(index, {2, 3, 4, 2, 3, 4, 5})
                                       : MechVariant(index, {2, 3, 4, 2, 3, 4, 5});
  return head.main + variant.main;
}

TEST_F(KeyRulesTest, EverySignedKeyHasItsRuleInTheStatement) {
  struct Case {
    int tab, index, level;
    const char* rule;
  } const cases[] = {
      {2, 1, 1, "Реакции положительны, если направлены вправо или вверх, реактивные моменты"},
      {2, 3, 5, "касательное напряжение $\\tau$ на грани $DF$ --- если направлено от $F$ к $D$"},
      {2, 4, 1, "прогиб --- вниз, угол поворота --- по часовой стрелке"},
      {2, 4, 5, "поперечная сила положительна, если вращает элемент балки по часовой стрелке"},
      {2, 5, 1, "реактивные моменты --- против часовой стрелки"},
      {2, 6, 1, "до главной оси с моментом инерции $J_{max}$ и положителен против хода часовой"},
      {2, 7, 1, "растягивающие усилия положительны"},
      {2, 8, 1, "Реакции положительны, если направлены вправо или вверх; растягивающие"},
      {2, 9, 1, "Реакции опор положительны вверх; поперечная сила"},
      {2, 12, 1, "реактивные моменты --- против часовой стрелки"},
      {2, 15, 1, "распор $H$ --- внутрь пролета"},
      {2, 17, 1, "Реакция $R_A$ левой опоры положительна, если она направлена влево"},
      {2, 18, 1, "при взгляде с левого конца стержня они направлены против часовой стрелки"},
      {2, 20, 1, "продольная сила --- при растяжении"},
      {2, 21, 1, "Смещения и реакции опор положительны, если направлены вправо или вверх"},
      {2, 22, 1, "угол $\\varphi$ --- при повороте концевого сечения против хода часовой стрелки, если смотреть со свободного конца бруса"},
      {2, 23, 1, "растягивающие усилия положительны"},
      {2, 23, 5, "растягивающие усилия положительны"},
      {2, 24, 1, "растягивающие усилия положительны"},
      {2, 25, 1, "Растягивающие усилия положительны"},
      {2, 28, 1, "при взгляде с правого конца стержня они направлены против часовой стрелки"},
      {2, 29, 1, "Секториальная координата растет, когда радиус-вектор из центра изгиба поворачивается по ходу часовой стрелки"},
      {2, 30, 1, "бимомент и угол поворота положительны против хода часовой стрелки, если смотреть со свободного конца стержня"},
      {2, 35, 1, "силы и прогибы положительны вниз"},
      {2, 36, 1, "точки 1--4 нумеруются по ходу часовой стрелки, начиная с точки на положительной полуоси $x$"},
      {2, 37, 1, "Реакция положительна, если направлена вверх"},
      {2, 38, 1, "угол $\\Delta_\\varphi$ --- против часовой стрелки"},
      {2, 39, 1, "Перемещения и силы положительны вправо"},
      {9, 14, 1, "силы и прогибы положительны вниз"},
      {9, 16, 1, "растягивающие усилия положительны"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.index) + " level " +
                 std::to_string(c.level));
    EXPECT_NE(Statement(c.tab, c.index, c.level).find(c.rule), std::string::npos);
  }
}

// The cells of one table row: top-level "&" splits, \multicolumn{n} spans n.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells(1);
  int depth = 0;
  for (char ch : row) {
    if (ch == '{') ++depth;
    if (ch == '}') --depth;
    if (ch == '&' && depth == 0) {
      cells.emplace_back();
    } else {
      cells.back() += ch;
    }
  }
  std::vector<std::string> spanned;
  static const std::regex multi(R"(\\multicolumn\{(\d+)\})");
  for (const std::string& cell : cells) {
    spanned.push_back(cell);
    std::smatch m;
    if (std::regex_search(cell, m, multi)) {
      for (int i = 1; i < std::stoi(m[1]); ++i) spanned.push_back(cell);
    }
  }
  return spanned;
}

// A cell as a reader sees it: no spacing commands, no blanks.
std::string Shown(std::string cell) {
  static const std::regex noise(R"(\\ru|\\hline|\\small|\\scriptsize|\\tabcolsep=\d+pt|\s)");
  return std::regex_replace(cell, noise, "");
}

// The rows of the first tabular in text, split at "\\" (with or without a
// vertical skip) outside braces.
std::vector<std::string> TableRows(const std::string& text) {
  const std::size_t begin = text.find("\\begin{tabular}");
  if (begin == std::string::npos) return {};
  std::size_t at = text.find('}', text.find('{', begin + 15)) + 1;
  std::vector<std::string> rows(1);
  int depth = 0;
  for (; at < text.size(); ++at) {
    const char ch = text[at];
    if (ch == '{') ++depth;
    if (ch == '}') --depth;
    if (ch == '\\' && depth == 0 && text.compare(at, 2, "\\\\") == 0) {
      at += 1;
      if (at + 1 < text.size() && text[at + 1] == '[') at = text.find(']', at);
      rows.emplace_back();
      continue;
    }
    rows.back() += ch;
  }
  return rows;
}

TEST_F(KeyRulesTest, EveryKeyColumnHasATitle) {
  struct Case {
    int tab, index, level;
    bool second;  // the second answer file's table
  } const cases[] = {
      {2, 4, 1, false},  {2, 4, 5, true},   {2, 8, 1, false}, {2, 8, 1, true},   {2, 9, 1, true},
      {2, 23, 5, true},  {2, 24, 1, false}, {2, 25, 1, true}, {2, 34, 1, false}, {2, 34, 1, true},
      {2, 36, 1, false}, {9, 16, 1, false}, {9, 16, 1, true},
  };
  FillStudentList();
  for (const Case& c : cases) {
    for (bool named : {false, true}) {
      SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.index) + " level " +
                   std::to_string(c.level) + (c.second ? " second file" : " first file") +
                   (named ? " named" : ""));
      NamedAssignmentsMode = named;
      Level = static_cast<byte>(c.level);
      std::string text;
      for (const MechParams& p :
           {MechParams{2, 3, 4, 2, 3, 4, 5}, MechParams{1, 2, 3, 4, 5, 1, 2}}) {
        const MechWritten head = c.tab == 9 ? LogicHead(c.index) : MechHead(c.index, c.level);
        const MechWritten variant = c.tab == 9 ? LogicVariant(c.index, p) : MechVariant(c.index, p);
        text = c.second ? head.ans2 + variant.ans2 : head.ans + variant.ans;
        const std::vector<std::string> rows = TableRows(text);
        ASSERT_GE(rows.size(), 2u);
        std::size_t first = 0;
        while (first < rows.size() && Shown(rows[first]).empty()) ++first;
        ASSERT_LT(first, rows.size());
        const std::vector<std::string> header = Cells(rows[first]);
        for (std::size_t i = 0; i < header.size(); ++i) {
          EXPECT_FALSE(Shown(header[i]).empty()) << "column " << i + 1 << ": " << rows[first];
        }
        // The variant's row: its cells stand under the titles, none beyond.
        std::size_t widest = 0;
        for (std::size_t r = first + 1; r < rows.size(); ++r) {
          if (Shown(rows[r]).empty()) continue;
          widest = std::max(widest, Cells(rows[r]).size());
        }
        EXPECT_EQ(widest, header.size()) << text;
      }
    }
  }
  NamedAssignmentsMode = false;
}

// The sum's terms as printed: "-0.08-2.13" gives -0.08 and -2.13.
std::vector<double> Terms(const std::string& sum) {
  std::vector<double> terms;
  static const std::regex term(R"([+-]?\d+(\.\d+)?(\\cdot10\^\{-2\})?)");
  for (auto it = std::sregex_iterator(sum.begin(), sum.end(), term); it != std::sregex_iterator();
       ++it) {
    const std::string t = it->str();
    double v = std::stod(t);
    if (t.find("cdot") != std::string::npos) v *= 0.01;
    terms.push_back(v);
  }
  return terms;
}

TEST_F(KeyRulesTest, MohrSumOpensWithItsOwnSignAndLeavesOutZeroTerms) {
  static const std::regex line(R"(\\scriptsize \$([^$=]*) =\s*(-?\d+\.\d+)\$\})");
  int frames = 0;
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 : {1, 3, 5})
          for (int p7 : {1, 5, 12, 20}) {
            const int p5 = 1 + (p1 + 3 * p3) % 10, p6 = 1 + (p2 * p4 + p7) % 20;
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " "
                                              << p5 << " " << p6 << " " << p7);
            const MechWritten v = MechVariant(21, {p1, p2, p3, p4, p5, p6, p7});
            std::smatch m;
            if (!std::regex_search(v.ans2, m, line)) continue;  // a mechanism: no sum
            ++frames;
            const std::string sum = m[1];
            ASSERT_FALSE(sum.empty());
            EXPECT_NE(sum[0], '+') << sum;
            EXPECT_EQ(sum.find("+0+"), std::string::npos) << sum;
            EXPECT_FALSE(sum.size() >= 2 && sum.compare(sum.size() - 2, 2, "+0") == 0) << sum;
            double total = 0;
            for (double t : Terms(sum)) {
              EXPECT_NE(t, 0) << sum;
              total += t;
            }
            // Each printed term is cut to two decimals; they add up to the printed total.
            EXPECT_NEAR(total, std::stod(m[2]), 0.006 * Terms(sum).size() + 0.001) << sum;
          }
  EXPECT_GT(frames, 200);
}

TEST_F(KeyRulesTest, PlateCompatibilityEquationHoldsForThePrintedForces) {
  // The equation in the second file, the forces in the first: the key's
  // forces satisfy its own compatibility equation as printed.
  static const std::regex coef(R"(([+-]?)(\d+\.\d+)S_(\d))");
  static const std::regex force(R"(&\s*(-?\d+\.\d+))");
  int plates = 0;
  for (int p1 = 1; p1 <= 10; p1 += 3)
    for (int p2 = 1; p2 <= 10; p2 += 2)
      for (int p5 = 1; p5 <= 4; ++p5) {
        SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p5);
        Level = 5;
        MechHead(23, 5);
        const MechWritten v = MechVariant(23, {p1, p2, (p1 + p2) % 10 + 1, p5 * 2, p5, p1, p2});
        if (v.main.find("*************") != std::string::npos) continue;
        EXPECT_EQ(v.ans2.find("+-"), std::string::npos) << v.ans2;
        static const std::regex zero(R"((^|[^0-9.])0\.000S)");
        EXPECT_FALSE(std::regex_search(v.ans2, zero)) << v.ans2;
        EXPECT_EQ(v.ans2.find("$+"), std::string::npos) << v.ans2;
        std::vector<double> s;
        for (auto it = std::sregex_iterator(v.ans.begin(), v.ans.end(), force);
             it != std::sregex_iterator(); ++it) {
          s.push_back(std::stod((*it)[1]));
        }
        ASSERT_EQ(s.size(), 4u) << v.ans;
        double residual = 0, scale = 0;
        for (auto it = std::sregex_iterator(v.ans2.begin(), v.ans2.end(), coef);
             it != std::sregex_iterator(); ++it) {
          const double c = std::stod((*it)[2]) * ((*it)[1] == "-" ? -1 : 1);
          residual += c * s[std::stoi((*it)[3]) - 1];
          scale += std::fabs(c);
        }
        ASSERT_GT(scale, 0) << v.ans2;
        // The forces are printed to three decimals.
        EXPECT_NEAR(residual / scale, 0, 6e-4) << v.ans2;
        ++plates;
      }
  EXPECT_GT(plates, 50);
}

TEST_F(KeyRulesTest, ClampedBarReactionIsTheTensionOfTheFirstSegment) {
  // Displacement method: the joints' shifts u1, u2 from the two joint
  // equilibria; the left wall pulls on segment 1 with k1·u1, tension positive.
  int tuples = 0;
  ForEveryParamTuple({10, 10, 10, 1, 10, 10, 10}, [&](const ParamArray& p) -> std::string {
    ++tuples;
    const ClampedBar bar = SolveClampedBar(p);
    double k[4] = {0};
    for (int j = 1; j <= 3; ++j) k[j] = bar.area[j] * 1e-4 * 2e11 / bar.length[j];
    const double f1 = bar.force[1] * 1e3, f2 = bar.force[2] * 1e3;
    // (k1 + k2) u1 - k2 u2 = f1, -k2 u1 + (k2 + k3) u2 = f2.
    const double a = k[1] + k[2], b = -k[2], d = k[2] + k[3];
    const double det = a * d - b * b;
    const double u1 = (f1 * d - b * f2) / det, u2 = (a * f2 - b * f1) / det;
    const double reaction = k[1] * u1 * 1e-3;
    if (std::fabs(reaction - bar.reaction) > 1e-9 * (1 + std::fabs(reaction))) {
      return "R_A " + std::to_string(bar.reaction) + ", expected " + std::to_string(reaction);
    }
    if (std::fabs(u1 * 1e3 - bar.shift[1]) > 1e-9 || std::fabs(u2 * 1e3 - bar.shift[2]) > 1e-9) {
      return "shifts";
    }
    return "";
  });
  EXPECT_EQ(tuples, 1000000);
}

TEST_F(KeyRulesTest, ClampedShaftRightWallHoldsTheLastSegmentsTwist) {
  // M_B from the last segment's twist (in the sense of M_A and the angles):
  // T4 = G·J4·(phi4 - phi3)/L4.
  // p4 changes nothing in this problem.
  ForEveryParamTuple({10, 10, 10, 1, 10, 10, 10}, [](const ParamArray& p) -> std::string {
    const ClampedShaft shaft = SolveClampedShaft(p);
    const double polar = std::pow(shaft.diameter[4], 4) * std::acos(-1.0) / 32;
    const double twist = 8e10 * polar * (shaft.angle[4] - shaft.angle[3]) / shaft.length[4];
    if (std::fabs(twist - shaft.far_reaction) > 1e-6 * (1 + std::fabs(twist))) {
      return "M_B " + std::to_string(shaft.far_reaction) + ", twist " + std::to_string(twist);
    }
    // The two walls hold the applied moments between them.
    const double applied = 1000.0 * (shaft.moment[1] + shaft.moment[2] + shaft.moment[3]);
    if (std::fabs(shaft.reaction + shaft.far_reaction - applied) > 1e-6) return "balance";
    return "";
  });
}

}  // namespace

namespace {

// The usual shear just right (after = true) or just left of x: the upward
// forces on the beam to its left; P and q act downward when positive.
double UsualShear(const OverhangBeam& b, double ra, double rb, double x, bool after) {
  auto left = [&](double at) { return after ? at <= x : at < x; };
  double q = 0;
  const double qs = b.x[b.q_first], qe = b.x[b.q_last];
  if (x > qs) q = b.q * (std::min(x, qe) - qs);
  return (left(b.x[b.support_a]) ? ra : 0) + (left(b.x[b.support_b]) ? rb : 0) -
         (left(b.x[b.force_point]) ? b.p : 0) - q;
}

TEST_F(KeyRulesTest, OverhangBeamShearsArePrintedByTheUsualRule) {
  static const std::regex number(R"(\{\\scriptsize (-?\d+(\.\d+)?)\})");
  int beams = 0;
  for (int p1 : {1, 4, 9})
    for (int p2 : {2, 7})
      for (int p3 : {1, 5, 10})
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 6; ++p5)
            for (int p7 : {1, 4, 6, 9}) {
              const MechParams p{p1, p2, p3, p4, p5, p4 + 1, p7};
              SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5 << p7);
              MechHead(4, 5);
              const MechWritten v = MechVariant(4, p, 1);
              const OverhangBeam b = OverhangBeamFromParams(ToParamArray(p));
              const OverhangBeamSolution s = SolveOverhangBeam(b);
              // The shear picture follows the moment picture.
              const std::size_t from = v.ans.find("\\hfill ");
              ASSERT_NE(from, std::string::npos);
              const std::string picture = v.ans.substr(from);
              std::vector<double> printed;
              for (auto it = std::sregex_iterator(picture.begin(), picture.end(), number);
                   it != std::sregex_iterator(); ++it) {
                printed.push_back(std::stod((*it)[1]));
              }
              std::vector<double> usual;
              for (int k = 1; k <= 3; ++k) {
                usual.push_back(UsualShear(b, s.ra, s.rb, b.x[k], true));
                usual.push_back(UsualShear(b, s.ra, s.rb, b.x[k + 1], false));
              }
              // Every value the picture prints (but the dimension of x*) is a
              // shear by the usual rule, printed to one decimal; a value of
              // the other sign would stand farther off unless it is about 0.
              int values = 0;
              for (double n : printed) {
                if (s.x_star != 0 && std::fabs(n - s.x_star) < 0.051) continue;
                ++values;
                bool found = false;
                for (double q : usual) found = found || std::fabs(n - q) < 0.051;
                EXPECT_TRUE(found) << n;
              }
              EXPECT_GT(values, 0);
              ++beams;
            }
  EXPECT_EQ(beams, 3 * 2 * 3 * 4 * 6 * 4);
}

}  // namespace

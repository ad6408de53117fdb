// The system with a one-parameter general solution: the worked variant, the
// answer cell's sign forms, and every system against its answer for C = 0, 1, 2.
#include "problems/algebra/general_solution_system.h"

#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/algebra/alggeom_test_support.h"

namespace {

class GeneralSolutionTest : public AlgGeomTest {};

TEST_F(GeneralSolutionTest, WorkedVariant) {
  Head(4);
  const AlgWritten v = Variant(4, {1, 1, 1, 1, 1});
  EXPECT_TEXT_EQ(
      "\\vskip2mm \n"
      "$ x_1+x_2+2\nx_3+2\nx_4-6\nx_{5}\n=3,$ \\\\ \n"
      "$-2x_1-x_2-3\nx_3-2\nx_4+4\nx_{5}\n=-3,$ \\\\ \n"
      "$-x_1+x_2+x_3+x_4-7\nx_{5}\n=-1,$ \\\\ \n"
      "$ 2x_2+4\nx_3+3\nx_4-13\nx_{5}\n=0.$\\vskip4mm\n",
      v.main);
  EXPECT_EQ(v.ans, "    1    2-2C    1+2C   -2+0C    2+3C    C");
}

// A component with no particular part starts with five blanks and a blank
// for the plus sign; a coefficient of magnitude 1 keeps its sign in two places.
TEST_F(GeneralSolutionTest, AnswerCellForms) {
  struct Case {
    VariantParams p;
    int number;
    const char* ans;
  } const cases[] = {
      {{1, 4, 1, 3, 1}, 12, "   12    1-2C       C   -2 -C    2 +C    C"},
      {{2, 3, 2, 3, 3}, 3, "    3    4-3C      4C   -3 -C    3+3C    C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ans);
    EXPECT_EQ(Variant(4, c.p, c.number).ans, c.ans);
  }
}

/// (V1, V2) of each component of an answer cell such as
/// "    1    2-2C       C   -2 -C    C": after the number in five characters,
/// V1 in five characters (blanks for 0), then a signed coefficient and "C".
std::vector<std::pair<std::int64_t, std::int64_t>> ReadGeneralSolution(const std::string& cell) {
  std::vector<std::pair<std::int64_t, std::int64_t>> parts;
  auto value = [](const std::string& text, std::int64_t empty) -> std::int64_t {
    std::string t;
    for (char ch : text) {
      if (ch != ' ' && ch != 'C') t += ch;
    }
    if (t.empty()) return empty;
    if (t == "+" || t == "-") return t == "-" ? -empty : empty;
    return std::stoll(t);
  };
  std::size_t at = 5;
  while (at < cell.size()) {
    if (cell.compare(at, std::string::npos, "    C") == 0) {
      parts.emplace_back(0, 1);
      break;
    }
    const std::int64_t v1 = value(cell.substr(at, 5), 0);
    const std::size_t c = cell.find('C', at + 5);
    if (c == std::string::npos) break;
    parts.emplace_back(v1, value(cell.substr(at + 5, c - at - 5), 1));
    at = c + 1;
  }
  return parts;
}

// Every tuple P1..P5 through the builder: x = V1 + C V2, x_5 = C satisfies the
// four equations for C = 0, 1, 2, and the coefficients have rank 4.
TEST(GeneralSolution, EveryTupleSolvesItsSystem) {
  ForEveryTuple([](const VariantParams& p) -> std::string {
    const GeneralSolution s = BuildGeneralSolution(p.p1, p.p2, p.p3, p.p4, p.p5);
    Matrix coefficients;
    for (std::size_t r = 0; r < 4; ++r) {
      for (int c = 0; c <= 2; ++c) {
        std::int64_t lhs = std::int64_t{s.r2[r]} * c;
        for (std::size_t k = 0; k < 4; ++k) lhs += s.w[r][k] * (s.v1[k] + c * s.v2[k]);
        if (lhs != s.r1[r])
          return "equation " + std::to_string(r + 1) + ", C = " + std::to_string(c);
      }
      coefficients.push_back({s.w[r][0], s.w[r][1], s.w[r][2], s.w[r][3], s.r2[r]});
    }
    return ExactRank(coefficients) == 4 ? "" : "rank below 4";
  });
}

// The printed text read back over a third of the tuples: the answer cell's
// general solution satisfies the printed equations for C = 0, 1, 2.
TEST_F(GeneralSolutionTest, AnswerCellSolvesThePrintedEquations) {
  Head(4);
  ForThirdOfTuples([&](const VariantParams& p) -> std::string {
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    const AlgWritten v = Variant(4, p);
    const std::vector<ReadEquation> eqs = ReadEquations(v.main);
    const auto parts = ReadGeneralSolution(v.ans);
    if (eqs.size() != 4 || parts.size() != 5 ||
        parts[4] != std::pair<std::int64_t, std::int64_t>{0, 1}) {
      return v.main + v.ans;
    }
    for (int c = 0; c <= 2; ++c) {
      for (const ReadEquation& eq : eqs) {
        std::int64_t lhs = 0;
        for (const auto& [unknown, coef] : eq.coef) {
          const auto& [v1, v2] = parts.at(static_cast<std::size_t>(unknown - 1));
          lhs += coef * (v1 + c * v2);
        }
        if (lhs != eq.rhs) return v.main + v.ans;
      }
    }
    return "";
  });
}

}  // namespace

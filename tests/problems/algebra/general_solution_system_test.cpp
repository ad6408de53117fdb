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
  EXPECT_EQ(v.ans, "    1 & 1 & $(-2,2,0,3,1)$ & $2-2C$ & $1+2C$ & $-2$ & $2+3C$ & $C$");
}

// A component leaves out a zero term and a unit coefficient, and is 0 when
// both terms are.
TEST_F(GeneralSolutionTest, AnswerCellForms) {
  struct Case {
    VariantParams p;
    int number;
    const char* ans;
  } const cases[] = {
      {{1, 4, 1, 3, 1}, 12, "   12 & 1 & $(-2,1,-1,1,1)$ & $1-2C$ & $C$ & $-2-C$ & $2+C$ & $C$"},
      {{2, 3, 2, 3, 3}, 3, "    3 & 1 & $(-3,4,-1,3,1)$ & $4-3C$ & $4C$ & $-3-C$ & $3+3C$ & $C$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ans);
    EXPECT_EQ(Variant(4, c.p, c.number).ans, c.ans);
  }
}

/// (V1, V2) of each cell "$1-2C$", "$C$", "$-3$", "$0$" of x_1..x_5 in an
/// answer row, read term by term; the basis vector of its third cell.
struct ReadSolution {
  std::vector<std::pair<std::int64_t, std::int64_t>> parts;
  std::vector<std::int64_t> basis;
};

ReadSolution ReadGeneralSolution(const std::string& row) {
  std::vector<std::string> cells;
  for (std::size_t a = 0, b = 0; b != std::string::npos; a = b + 1) {
    b = row.find('&', a);
    cells.push_back(Trim(row.substr(a, b == std::string::npos ? b : b - a)));
  }
  ReadSolution s;
  if (cells.size() != 8 || cells[1] != "1") return s;
  s.basis = IntegersIn(cells[2]);
  for (std::size_t c = 3; c < 8; ++c) {
    std::string t = cells[c];
    if (t.size() < 2 || t.front() != '$' || t.back() != '$') return {};
    t = t.substr(1, t.size() - 2);
    std::int64_t v1 = 0, v2 = 0;
    // Split at the sign that starts the C term (not a leading one).
    std::size_t cut = t.find_last_of("+-");
    if (t.back() != 'C') cut = std::string::npos;
    if (t.back() == 'C' && (cut == std::string::npos || cut == 0)) cut = 0;
    const std::string constant = cut == std::string::npos ? t : t.substr(0, cut);
    if (!constant.empty()) v1 = std::stoll(constant);
    if (cut != std::string::npos) {
      std::string coef = t.substr(cut, t.size() - 1 - cut);
      if (coef.empty() || coef == "+") coef = "1";
      if (coef == "-") coef = "-1";
      v2 = std::stoll(coef);
    }
    s.parts.emplace_back(v1, v2);
  }
  return s;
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

// The printed text read back over a third of the tuples: the answer row's
// general solution satisfies the printed equations for C = 0, 1, 2, and its
// basis vector the homogeneous ones, whose coefficients have rank 4.
TEST_F(GeneralSolutionTest, AnswerCellSolvesThePrintedEquations) {
  Head(4);
  ForThirdOfTuples([&](const VariantParams& p) -> std::string {
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    const AlgWritten v = Variant(4, p);
    const std::vector<ReadEquation> eqs = ReadEquations(v.main);
    const ReadSolution read = ReadGeneralSolution(v.ans);
    const auto& parts = read.parts;
    if (eqs.size() != 4 || parts.size() != 5 ||
        parts[4] != std::pair<std::int64_t, std::int64_t>{0, 1}) {
      return v.main + v.ans;
    }
    // The basis vector is the C part of the solution and solves the
    // homogeneous equations; the coefficients have rank 4, so d = 1.
    Matrix coefficients;
    for (const ReadEquation& eq : eqs) {
      std::int64_t lhs = 0;
      std::vector<std::int64_t> row(5, 0);
      for (const auto& [unknown, coef] : eq.coef) {
        lhs += coef * read.basis.at(static_cast<std::size_t>(unknown - 1));
        row.at(static_cast<std::size_t>(unknown - 1)) = coef;
      }
      if (lhs != 0) return "basis: " + v.main + v.ans;
      coefficients.push_back(row);
    }
    if (ExactRank(coefficients) != 4) return "rank: " + v.main + v.ans;
    for (std::size_t k = 0; k < 5; ++k) {
      if (read.basis.at(k) != parts[k].second) return "basis and C: " + v.ans;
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

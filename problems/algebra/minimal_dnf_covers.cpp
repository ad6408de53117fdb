// Minimal normal form by prime-implicant covers ("Логика и вероятность" tab, problem 3).
#include "problems/algebra/minimal_dnf_covers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "problems/algebra/boolean_functions.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// The answer table has 11 + 2 columns: the number, the truth vector, the
// covers and, in named runs, the student.
constexpr int kTableColumns = 13;
// The one cell of a named key's minimal forms: two or three forms a line.
constexpr int kNamedFormsWidthPt = 200;
// The cover list's design limit; the reachable expressions record at most 11.
constexpr std::size_t kCoverListCapacity = 26;

const char* const kLiteralTexts[7] = {"", "x", "\\bar x", "y", "\\bar y", "z", "\\bar z"};

// Literal l (1..6) on assignment c (0..7, x outermost): x, \bar x, y, \bar y, z, \bar z.
int LiteralValue(int l, int c) {
  const int variable = (c >> (2 - (l - 1) / 2)) & 1;
  return l % 2 == 1 ? variable : 1 - variable;
}

// A term is a set of literal numbers 1..6, at most one per variable.
using LiteralSet = std::uint8_t;  // bit l for literal l

int LiteralCount(LiteralSet s) {
  int n = 0;
  for (int l = 1; l <= 6; ++l) n += (s >> l) & 1;
  return n;
}

bool TermValue(LiteralSet s, int c) {
  for (int l = 1; l <= 6; ++l) {
    if ((s >> l & 1) && LiteralValue(l, c) == 0) return false;
  }
  return true;
}

// The 26 elementary conjunctions: by size, then in lexicographic order of
// their literal numbers (x, \bar x, y, \bar y, z, \bar z, xy, x\bar y, ...).
std::vector<LiteralSet> ElementaryConjunctions() {
  std::vector<LiteralSet> terms;
  for (int a = 1; a <= 6; ++a) terms.push_back(static_cast<LiteralSet>(1 << a));
  for (int a = 1; a <= 6; ++a) {
    for (int b = a + 1; b <= 6; ++b) {
      if ((a + 1) / 2 != (b + 1) / 2) terms.push_back(static_cast<LiteralSet>(1 << a | 1 << b));
    }
  }
  for (int a = 1; a <= 2; ++a) {
    for (int b = 3; b <= 4; ++b) {
      for (int d = 5; d <= 6; ++d) terms.push_back(static_cast<LiteralSet>(1 << a | 1 << b | 1 << d));
    }
  }
  return terms;
}

std::string LiteralSetText(LiteralSet s) {
  std::string text;
  for (int l = 1; l <= 6; ++l) {
    if (s >> l & 1) text += kLiteralTexts[l];
  }
  return text;
}

struct Cover {
  int cost = 0;
  std::vector<int> implicants;  // indexes into the prime implicant list
};

// Writes the expression during the first assignment and returns the truth
// vector, entry c - 1 for assignment c.
std::vector<int> EvaluateExpression(int f1, int op, int f2) {
  static const char* const kOperatorTexts[4] = {"", ")\\oplus (", ")\\leftrightarrow (", ")("};
  std::vector<int> vector;
  int c = 0;
  for (int x = 0; x <= 1; ++x) {
    for (int y = 0; y <= 1; ++y) {
      for (int z = 0; z <= 1; ++z) {
        const bool print = ++c == 1;
        const LogicContext context{x, y, z, print, LogicTarget::kMain};
        if (print) TexWrite(" $(");
        const int v1 = LogicFunctionCatalog3(f1, context) != 0 ? 1 : 0;
        if (print) TexWrite(kOperatorTexts[op]);
        const int v2 = LogicFunctionCatalog3(f2, context) != 0 ? 1 : 0;
        if (print) TexWrite(")$ ");
        vector.push_back(op == 1 ? v1 != v2 : op == 2 ? v1 == v2 : v1 * v2);
      }
    }
  }
  return vector;
}

std::vector<LiteralSet> PrimeImplicants(const std::vector<int>& vector) {
  std::vector<LiteralSet> implicants;
  for (LiteralSet t : ElementaryConjunctions()) {
    bool implies = true;
    for (int c = 0; c < 8; ++c) implies = implies && (!TermValue(t, c) || vector[c] == 1);
    if (implies) implicants.push_back(t);
  }
  std::vector<LiteralSet> primes;
  for (LiteralSet t : implicants) {
    bool prime = true;
    if (LiteralCount(t) > 1) {
      for (int l = 1; l <= 6; ++l) {
        const LiteralSet shorter = static_cast<LiteralSet>(t & ~(1 << l));
        if ((t >> l & 1) &&
            std::find(implicants.begin(), implicants.end(), shorter) != implicants.end()) {
          prime = false;
        }
      }
    }
    if (prime) primes.push_back(t);
  }
  return primes;
}

// Every cover of the true minterms by one to four prime implicants, in the
// order singles, pairs, triples, quadruples, each lexicographic; the search
// goes on past the first covering size, except that a one-literal single
// cover ends it.
std::vector<Cover> FindCovers(const std::vector<LiteralSet>& primes,
                              const std::vector<int>& minterms) {
  const int m = static_cast<int>(primes.size());
  std::vector<std::vector<int>> table(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) {
    for (int c : minterms) table[static_cast<std::size_t>(i)].push_back(TermValue(primes[i], c));
  }
  std::vector<Cover> covers;
  auto record = [&](const std::vector<int>& chosen) {
    for (std::size_t col = 0; col < minterms.size(); ++col) {
      int sum = 0;
      for (int i : chosen) sum += table[static_cast<std::size_t>(i)][col];
      if (sum == 0) return;
    }
    if (covers.size() == kCoverListCapacity) {
      throw RunError("Слишком много покрытий импликантами: больше " +
                     std::to_string(kCoverListCapacity));
    }
    Cover cover;
    for (int i : chosen) cover.cost += LiteralCount(primes[i]);
    cover.implicants = chosen;
    covers.push_back(cover);
  };
  for (int i = 0; i < m; ++i) record({i});
  const bool singleLiteral =
      std::any_of(covers.begin(), covers.end(), [](const Cover& c) { return c.cost == 1; });
  if (!singleLiteral) {
    for (int i = 0; i < m; ++i)
      for (int j = i + 1; j < m; ++j) record({i, j});
    for (int i = 0; i < m; ++i)
      for (int j = i + 1; j < m; ++j)
        for (int k = j + 1; k < m; ++k) record({i, j, k});
    for (int i = 0; i < m; ++i)
      for (int j = i + 1; j < m; ++j)
        for (int k = j + 1; k < m; ++k)
          for (int l = k + 1; l < m; ++l) record({i, j, k, l});
  }
  return covers;
}

// The disjunction of a cover's prime implicants: "$xy\vee \bar z$".
void WriteFormula(const Cover& cover, const std::vector<LiteralSet>& primes) {
  TexWriteAns("$");
  for (std::size_t i = 0; i < cover.implicants.size(); ++i) {
    if (i > 0) TexWriteAns("\\vee ");
    TexWriteAns(LiteralSetText(primes[static_cast<std::size_t>(cover.implicants[i])]));
  }
  TexWriteAns("$");
}

void WriteCover(const Cover& cover, const std::vector<LiteralSet>& primes) {
  TexWriteAns("& ");
  WriteFormula(cover, primes);
  TexWriteAns("  ");
}

// Never reached with three variables, whose minimal forms need at most four
// prime implicants: the covering table goes into the document for a look.
void WriteNoCover(const std::vector<LiteralSet>& primes, const std::vector<int>& minterms) {
  TexWrite("\\\\  Решение не найдено \\\\ ");
  for (LiteralSet t : primes) {
    for (int c : minterms) TexTextNumLn("", " ", TermValue(t, c) ? 1 : 0);
    TexWrite("\\\\ ");
  }
  TexTextNumLn("msdnf=", "", static_cast<double>(minterms.size()));
}

}  // namespace

void LogicProb03Head() {
  VariantBoxWidth = 180;
  TexWrite(
      "Упростить выражение, преобразовав его в минимальную дизъюнктивную нормальную "
      "форму.\\\\\\noindent");
  // The values of f on xyz = 000 .. 111, then every minimal form, a column
  // each. A named key has the student's name after the forms: there the forms
  // share one cell that breaks between them, so the name column stays in one
  // place and within the page whatever the number of forms.
  OpenAnswerTable(NamedAssignmentsMode ? 2 : 11);
  TexWriteAns(NamedAssignmentsMode
                  ? " \\No & $f$ при $xyz=000\\ldots111$ & МДНФ (все минимальные) & \\\\\\hline"
                  : " \\No & $f$ при $xyz=000\\ldots111$ & \\multicolumn{11}{l|}{МДНФ (все "
                    "минимальные)} \\\\\\hline");
}

void LogicProb03Variant() {
  const int f1 = VariantParam1, op = VariantParam2;
  const int f2 = f1 + VariantParam3 > 33 ? f1 + VariantParam3 - 33 : f1 + VariantParam3;

  TexWriteLn("\\vskip3mm ");
  const std::vector<int> vector = EvaluateExpression(f1, op, f2);
  TexWriteLn("\\vskip4mm ");

  std::vector<int> minterms;
  for (int c = 0; c < 8; ++c) {
    if (vector[static_cast<std::size_t>(c)] == 1) minterms.push_back(c);
  }
  const bool constant = minterms.empty() || minterms.size() == 8;
  std::vector<LiteralSet> primes;
  std::vector<Cover> minimal;
  std::vector<Cover> covers;
  if (!constant) {
    primes = PrimeImplicants(vector);
    covers = FindCovers(primes, minterms);
    int best = 100;
    for (const Cover& cover : covers) best = std::min(best, cover.cost);
    for (const Cover& cover : covers) {
      if (cover.cost == best) minimal.push_back(cover);
    }
    const int cells = 2 + static_cast<int>(minimal.size());
    if (!NamedAssignmentsMode && cells > kTableColumns) {
      throw RunError("Минимальных покрытий " + std::to_string(minimal.size()) +
                     ": столбцов таблицы ответов не хватает");
    }
  }

  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  for (int c = 0; c < 8; ++c) TexTextNumAns("", c < 7 ? ", " : "  ", vector[static_cast<std::size_t>(c)]);
  if (constant) {
    TexWriteAns("&");
    TexWriteAns(minterms.empty() ? "$0$" : "$1$");
    return;
  }
  if (covers.empty()) {
    WriteNoCover(primes, minterms);
    return;
  }
  if (!NamedAssignmentsMode) {
    for (const Cover& cover : minimal) WriteCover(cover, primes);
    return;
  }
  TexWriteAns("& \\parbox[t]{" + std::to_string(kNamedFormsWidthPt) + "pt}{\\raggedright ");
  for (std::size_t i = 0; i < minimal.size(); ++i) {
    if (i > 0) TexWriteAns("; ");
    WriteFormula(minimal[i], primes);
  }
  TexWriteAns("}  ");
}

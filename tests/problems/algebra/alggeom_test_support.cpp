/*
 * Calls the tab's dispatcher, captures the text it writes, and supplies the arithmetic and parsers
 * that check this text independently. Head and Variant set shared state such as ActiveTab, run one
 * entry and return only what it appended to the two documents. The readers turn printed statements
 * and answers back into integers, reals, terms or equations, so that a test can recompute the
 * result from what was printed. Determinant and rank share one elimination routine, and both tuple
 * sweeps share one loop.
 */
#include "tests/problems/algebra/alggeom_test_support.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/variant_guard.h"

// Level stays set after the call, and Variant takes no level of its own, so a test that needs a
// particular one calls Head or assigns Level first.
AlgWritten AlgGeomTest::Head(int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = 3;
  // The marks must be taken before the dispatch: they are the offsets from which the new text is
  // cut, so earlier output stays out of the result.
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  AlgGeomDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

AlgWritten AlgGeomTest::Variant(int index, const VariantParams& p, int number) {
  SetVariant(p, number);
  ActiveTab = 3;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  AlgGeomDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

void AlgGeomTest::ExpectVariantDroppedAndMarked(int index, void (*variant)()) {
  SetRouteOverride(3, index, {index, [] {}, variant});
  ActiveTab = 3;
  AnswerTableOpen = true;
  FirstVariantNo = 5, VariantIndex = 1;
  const auto why = CallVariantGuarded(static_cast<byte>(index));
  // Cleared before the first ASSERT, which returns from this function on failure and would
  // otherwise leave the override in place for later calls.
  ClearRouteOverrides();
  ASSERT_TRUE(why.has_value());
  EXPECT_NE(why->find("Исправить данные"), std::string::npos);
  EXPECT_EQ(Main(), std::string(kFailedVariantLine) + "\n");
  EXPECT_EQ(Ans(), "5\\,\\Red{ошибка}");
}

namespace {

void ForTuples(bool third, const std::function<std::string(const VariantParams&)>& check) {
  for (int p1 = 1; p1 <= 20; ++p1)
    for (int p2 = 1; p2 <= 20; ++p2)
      for (int p3 = 1; p3 <= 15; ++p3)
        for (int p4 = 1; p4 <= 15; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5) {
            // Keeps one P5 for each P1..P4, 90000 of the 270000 tuples: 1, 1, 1, 1 sums to 4, 4 %
            // 3 = 1, so only P5 = 2 is checked.
            if (third && p5 != 1 + (p1 + p2 + p3 + p4) % 3) continue;
            const std::string failure = check({p1, p2, p3, p4, p5});
            if (!failure.empty()) {
              ADD_FAILURE() << "P1..P5 = " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5
                            << ": " << failure;
              // Leaves all five loops at once, so a broken rule reports its first tuple and not
              // thousands.
              return;
            }
          }
}

/// Fraction-free elimination in place; returns the rank and, through det,
/// the determinant of a square matrix (0 when singular).
int Eliminate(Matrix& m, std::int64_t* det) {
  const std::size_t rows = m.size(), cols = rows ? m[0].size() : 0;
  // The pivot of the step before, 1 at the start; dividing by it keeps the entries integers and
  // limits their growth.
  __int128 previous = 1;
  int sign = 1;
  std::size_t r = 0;
  for (std::size_t c = 0; c < cols && r < rows; ++c) {
    std::size_t pivot = r;
    while (pivot < rows && m[pivot][c] == 0) ++pivot;
    // A column without a pivot uses up no row: row r is tried again in the next column, and the
    // rank does not grow.
    if (pivot == rows) continue;
    if (pivot != r) std::swap(m[pivot], m[r]), sign = -sign;
    for (std::size_t i = r + 1; i < rows; ++i) {
      for (std::size_t j = c + 1; j < cols; ++j) {
        // Products of two 64-bit entries need 128 bits, but each quotient must fit 64 again. Rows
        // (2 3), (4 5) give (2*5 - 4*3) / 1 = -2, the determinant.
        const __int128 v = (__int128{m[r][c]} * m[i][j] - __int128{m[i][c]} * m[r][j]) / previous;
        m[i][j] = static_cast<std::int64_t>(v);
      }
      // Zeroed only after the inner loop, which still needs this entry as its multiplier.
      m[i][c] = 0;
    }
    previous = m[r][c];
    ++r;
  }
  // With full rank the last pivot is the determinant up to the sign of the row exchanges.
  if (det) *det = rows == cols && r == rows ? sign * static_cast<std::int64_t>(previous) : 0;
  return static_cast<int>(r);
}

}  // namespace

void ForEveryTuple(const std::function<std::string(const VariantParams&)>& check) {
  ForTuples(false, check);
}

void ForThirdOfTuples(const std::function<std::string(const VariantParams&)>& check) {
  ForTuples(true, check);
}

Vec3 Plus(const Vec3& u, const Vec3& v) { return {u[0] + v[0], u[1] + v[1], u[2] + v[2]}; }

Vec3 Minus(const Vec3& u, const Vec3& v) { return {u[0] - v[0], u[1] - v[1], u[2] - v[2]}; }

Vec3 Cross(const Vec3& u, const Vec3& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

std::int64_t Dot(const Vec3& u, const Vec3& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

Vec3 SpacePoint(int p) { return {PointCoords3D[1][p], PointCoords3D[2][p], PointCoords3D[3][p]}; }

Matrix Times(const Matrix& a, const Matrix& b) {
  Matrix c(a.size(), std::vector<std::int64_t>(b.empty() ? 0 : b[0].size()));
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < c[i].size(); ++j) {
      for (std::size_t k = 0; k < b.size(); ++k) c[i][j] += a[i][k] * b[k][j];
    }
  }
  return c;
}

// Takes its matrix by value because Eliminate overwrites it; the caller's copy stays intact.
std::int64_t ExactDet(Matrix m) {
  if (m.empty()) return 1;
  std::int64_t det = 0;
  Eliminate(m, &det);
  return det;
}

int ExactRank(Matrix m) { return Eliminate(m, nullptr); }

std::vector<std::int64_t> IntegersIn(std::string_view text) {
  std::vector<std::int64_t> values;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    // The sign is found by looking back, so the character skipped after a number is not lost:
    // "5-3" gives 5, -3. A blank after the minus detaches it.
    const bool negative = i > 0 && text[i - 1] == '-';
    std::int64_t v = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      v = 10 * v + (text[i++] - '0');
    }
    values.push_back(negative ? -v : v);
  }
  return values;
}

// The tolerance scales with y, the expected value: about 1e-6 at y = 999. A NaN on either side
// fails.
bool NearlyEqual(double x, double y) { return std::fabs(x - y) <= 1e-9 * (1 + std::fabs(y)); }

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \n"), b = s.find_last_not_of(" \n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<double> RealsIn(std::string_view text) {
  std::vector<double> values;
  auto digit = [&](std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!digit(i)) continue;
    const bool subscript = i > 0 && text[i - 1] == '_';
    const bool negative = i > 0 && text[i - 1] == '-';
    std::size_t end = i;
    while (digit(end)) ++end;
    // A point counts as decimal only with a digit after it, so a full stop closing a sentence is
    // not taken into the number.
    if (end + 1 < text.size() && text[end] == '.' && digit(end + 1)) {
      ++end;
      while (digit(end)) ++end;
    }
    if (!subscript) {
      const double v = std::stod(std::string(text.substr(i, end - i)));
      values.push_back(negative ? -v : v);
    }
    i = end;
  }
  return values;
}

std::map<std::string, std::int64_t> ReadTerms(std::string_view lhs) {
  std::string s;
  for (char ch : lhs) {
    // Blanks are kept, so they are part of the monomial's key.
    if (ch != '\n') s += ch;
  }
  std::map<std::string, std::int64_t> terms;
  for (std::size_t i = 0; i < s.size();) {
    std::int64_t sign = 1;
    if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? -1 : 1;
    std::int64_t value = 1;
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      value = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        value = 10 * value + (s[i++] - '0');
      }
    }
    const std::size_t end = s.find_first_of("+-", i);
    // Only leading digits form the coefficient; later ones stay in the key, as in "\sqrt{3} xy".
    // "2x^2-xy-8" gives x^2: 2, xy: -1 and "": -8, and repeated monomials add up.
    terms[s.substr(i, end == std::string::npos ? std::string::npos : end - i)] += sign * value;
    i = end == std::string::npos ? s.size() : end;
  }
  return terms;
}

std::vector<ReadEquation> ReadEquations(std::string_view text) {
  std::vector<ReadEquation> equations;
  for (std::size_t open = text.find('$'); open != std::string_view::npos;) {
    const std::size_t close = text.find('$', open + 1);
    if (close == std::string_view::npos) throw std::runtime_error("unpaired $");
    std::string s;
    for (char ch : text.substr(open + 1, close - open - 1)) {
      if (ch != ' ' && ch != '\n') s += ch;
    }
    ReadEquation eq;
    std::size_t i = 0;
    // Returns the fallback without advancing when no digit follows: 1 for an unwritten
    // coefficient, 0 for an index or right-hand side.
    auto number = [&](std::int64_t fallback) {
      if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fallback;
      std::int64_t v = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        v = 10 * v + (s[i++] - '0');
      return v;
    };
    while (i < s.size() && s[i] != '=') {
      std::int64_t sign = 1;
      if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? -1 : 1;
      const std::int64_t value = number(1);
      // Each term on the left must name an unknown, so a bare constant there throws. "2x_1-x_2=7"
      // reads as 1: 2, 2: -1 and rhs 7.
      if (s.compare(i, 2, "x_") != 0) throw std::runtime_error("no unknown in " + s);
      i += 2;
      const bool braced = i < s.size() && s[i] == '{';
      if (braced) ++i;
      const int unknown = static_cast<int>(number(0));
      if (braced) ++i;
      eq.coef[unknown] += sign * value;
    }
    if (i >= s.size()) throw std::runtime_error("no right-hand side in " + s);
    ++i;
    std::int64_t sign = 1;
    if (i < s.size() && s[i] == '-') sign = -1, ++i;
    eq.rhs = sign * number(0);
    equations.push_back(eq);
    // Searching past the closing "$" keeps it from being taken as the next opening one.
    open = text.find('$', close + 1);
  }
  return equations;
}

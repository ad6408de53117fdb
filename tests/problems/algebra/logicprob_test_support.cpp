/*
 * Runs a head or variant of tab 9, returns the text it added to the two output channels, and gives
 * the tests means to check that text. A Boolean function is held as a truth table whose bit
 * 8x+4y+2z+w is its value, so formulas are worked out for all sixteen assignments at once. Printed
 * formulas become tables through a recursive reader, and printed digit rows become tables too,
 * which lets the two be compared. A search over implicants gives the least number of letters a
 * disjunctive form needs, to set against the letters counted in a printed one.
 */
#include "tests/problems/algebra/logicprob_test_support.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

namespace logic_test {

LogicWritten LogicTest::Head(int index) {
  ActiveTab = 9;
  // The marks are taken just before the dispatch, so text from earlier calls is cut off and
  // several calls can share the same open channels.
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  LogicProbDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

LogicWritten LogicTest::Variant(int index, const VariantParams& p, int number) {
  // The dispatch receives only the problem index, so the parameters and number must be set
  // beforehand.
  SetVariant(p, number);
  ActiveTab = 9;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  LogicProbDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

namespace {

/// The table of one variable: bit i set where that variable is 1.
Truth VariableTable(char letter) {
  // The shift is the variable's place in the number xyzw, which gives 0xFF00 for x, 0xF0F0 for y,
  // 0xCCCC for z and 0xAAAA for w.
  const int shift = letter == 'x' ? 3 : letter == 'y' ? 2 : letter == 'z' ? 1 : 0;
  Truth t = 0;
  for (int i = 0; i < 16; ++i) {
    if (i >> shift & 1) t = static_cast<Truth>(t | 1 << i);
  }
  return t;
}

// Complements are masked with this because ~ works on a promoted int and sets bits above the
// sixteen.
constexpr Truth kAll = 0xFFFF;

// Recursive descent: an Expression joins Products by connectives, a Product is a run of Factors,
// and a Factor may bracket another Expression. For "xz\vee \bar yz" the products are 0xCC00 and
// 0x0C0C, together 0xCC0C. Only a view is kept, so the text must outlive the reader.
class FormulaReader {
 public:
  explicit FormulaReader(std::string_view text) : s_(text) {}

  Truth Read() {
    const Truth t = Expression();
    SkipBlanks();
    if (i_ != s_.size()) Fail("unexpected text");
    return t;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at " + std::to_string(i_) + " in \"" + std::string(s_) + "\"");
  }

  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }

  // As latex reads it: a command name runs on over letters, so "\barx" is
  // no "\bar" followed by x.
  bool Take(std::string_view token) {
    SkipBlanks();
    if (s_.compare(i_, token.size(), token) != 0) return false;
    const std::size_t end = i_ + token.size();
    if (token[0] == '\\' && end < s_.size() && std::isalpha(static_cast<unsigned char>(s_[end]))) {
      return false;
    }
    i_ = end;
    return true;
  }

  // 0 for no connective here.
  int Connective() {
    // The order must match the cases of Apply, which receives the position plus one.
    static const char* const kTokens[] = {"\\vee",        "\\oplus",     "\\leftrightarrow",
                                          "\\rightarrow", "\\downarrow", "|"};
    for (int k = 0; k < 6; ++k) {
      if (Take(kTokens[k])) return k + 1;
    }
    return 0;
  }

  static Truth Apply(int op, Truth p, Truth q) {
    switch (op) {
      case 1: return static_cast<Truth>(p | q);
      case 2: return static_cast<Truth>(p ^ q);
      case 3: return static_cast<Truth>(kAll & ~(p ^ q));
      // Implication fails only where p is 1 and q is 0.
      case 4: return static_cast<Truth>((kAll & ~p) | q);
      case 5: return static_cast<Truth>(kAll & ~(p | q));
      default: return static_cast<Truth>(kAll & ~(p & q));
    }
  }

  // Combines from left to right, so a chain of arrows groups as (p, q), then r. One bracket level
  // may repeat a single connective; mixing two throws, because no precedence between them is
  // defined here.
  Truth Expression() {
    Truth t = Product();
    int first = 0;
    for (int op = Connective(); op != 0; op = Connective()) {
      if (first != 0 && op != first) Fail("mixed connectives");
      first = op;
      t = Apply(op, t, Product());
    }
    return t;
  }

  Truth Product() {
    // All ones is the neutral start for "and".
    Truth t = kAll;
    int factors = 0;
    for (SkipBlanks(); i_ < s_.size() && s_[i_] != ')' && !StartsConnective(); SkipBlanks()) {
      t &= Factor();
      ++factors;
    }
    // Without this check a missing operand, as in "x\vee ", would count as the constant 1.
    if (factors == 0) Fail("operand expected");
    return t;
  }

  // Connective consumes what it finds, so the position is put back and Expression can read the
  // connective itself. This is how "\vee" ends a product while "\bar" continues it.
  bool StartsConnective() {
    const std::size_t at = i_;
    const bool found = Connective() != 0;
    i_ = at;
    return found;
  }

  Truth Factor() {
    if (Take("(")) {
      const Truth t = Expression();
      if (!Take(")")) Fail("')' expected");
      return t;
    }
    // The bar covers exactly one letter; a bar over a bracket ends in Fail.
    if (Take("\\bar")) return static_cast<Truth>(kAll & ~Letter());
    if (Take("0")) return 0;
    if (Take("1")) return kAll;
    return Letter();
  }

  Truth Letter() {
    SkipBlanks();
    if (i_ < s_.size() && std::string_view("xyzw").find(s_[i_]) != std::string_view::npos) {
      return VariableTable(s_[i_++]);
    }
    Fail("letter expected");
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

Truth ParseFormula(std::string_view text) { return FormulaReader(text).Read(); }

// Position c is 4x+2y+z, read at bit 2c, where w is 0; 0xCC0C gives 0,1,0,0,0,1,0,1.
std::array<int, 8> Values3(Truth t) {
  std::array<int, 8> v{};
  for (int c = 0; c < 8; ++c) v[static_cast<std::size_t>(c)] = t >> (2 * c) & 1;
  return v;
}

std::array<int, 16> Values16(Truth t) {
  std::array<int, 16> v{};
  for (int c = 0; c < 16; ++c) v[static_cast<std::size_t>(c)] = t >> c & 1;
  return v;
}

Truth FromValues(const std::vector<int>& values) {
  Truth t = 0;
  // Eight values describe a function without w, so each fills two neighbouring bits: a 1 at
  // position 1 sets bits 2 and 3.
  const int step = values.size() == 8 ? 2 : 1;
  for (std::size_t c = 0; c < values.size(); ++c) {
    if (values[c] == 0) continue;
    for (int k = 0; k < step; ++k) t = static_cast<Truth>(t | 1 << (step * static_cast<int>(c) + k));
  }
  return t;
}

// Takes single characters, so "0, 1" and "0  1" give the same list.
std::vector<int> DigitList(std::string_view text) {
  std::vector<int> digits;
  for (char c : text) {
    if (c == '0' || c == '1') digits.push_back(c - '0');
  }
  return digits;
}

std::vector<std::string> MathPieces(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t i = 0;
  // Steps over "$" or "$$" alike, so inline and displayed formulas are both returned without their
  // signs.
  auto skipSign = [&](std::size_t at) { return at + 1 < text.size() && text[at + 1] == '$' ? at + 2 : at + 1; };
  while ((i = text.find('$', i)) != std::string_view::npos) {
    const std::size_t start = skipSign(i);
    const std::size_t close = text.find('$', start);
    if (close == std::string_view::npos) throw std::runtime_error("unpaired $");
    pieces.emplace_back(text.substr(start, close - start));
    i = skipSign(close);
  }
  return pieces;
}

// Takes each run of digits as one number and drops signs and points: "-12.5" gives 12 and 5.
std::vector<int> DigitNumbers(std::string_view text) {
  std::vector<int> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    std::size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    found.push_back(std::stoi(std::string(text.substr(i, end - i))));
    i = end;
  }
  return found;
}

std::vector<std::string> Cells(std::string_view row) {
  // Starting with one cell makes n separators give n+1 cells, empty ones included.
  std::vector<std::string> cells(1);
  for (char c : row) {
    if (c == '&') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

int MinimalLiteralCount(Truth t, int n) {
  // Terms as (care, value) masks over the n variables; an implicant covers
  // the true assignments it fixes. Exact cover cost by a shortest-path sweep
  // over the subsets of true assignments still to cover.
  std::vector<int> trueAt;
  for (int a = 0; a < (1 << n); ++a) {
    // With three variables the assignment sits at the even bit, where w is 0.
    const int i = n == 3 ? 2 * a : a;
    if (t >> i & 1) trueAt.push_back(a);
  }
  if (trueAt.empty()) return 0;
  struct Implicant {
    std::uint32_t covers;
    int literals;
  };
  std::vector<Implicant> implicants;
  for (int care = 0; care < (1 << n); ++care) {
    for (int value = 0; value < (1 << n); ++value) {
      // A value bit outside care could never equal a & care, so such a pair describes no product.
      if ((value & ~care) != 0) continue;
      bool implies = true;
      std::uint32_t covers = 0;
      for (int a = 0; a < (1 << n); ++a) {
        if ((a & care) != value) continue;
        const auto it = std::find(trueAt.begin(), trueAt.end(), a);
        if (it == trueAt.end()) {
          implies = false;
          break;
        }
        covers |= 1u << (it - trueAt.begin());
      }
      // Products that could be shortened are kept too; they cost more letters, so the minimum is
      // unaffected. The constant 1 arises from care = 0 with no letters.
      if (implies) implicants.push_back({covers, __builtin_popcount(static_cast<unsigned>(care))});
    }
  }
  const std::uint32_t full = (1u << trueAt.size()) - 1;
  std::vector<int> cost(full + 1, std::numeric_limits<int>::max());
  cost[0] = 0;
  // Adding an implicant never lowers the subset number, so each cost is final when the sweep
  // reaches it. For "\bar x\bar y\vee xz" the true assignments are 0, 1, 5, 7; the subsets 0011
  // and 1100 cost 2 each, 4 in all.
  for (std::uint32_t covered = 0; covered <= full; ++covered) {
    // Adding letters to the unreached marker would overflow.
    if (cost[covered] == std::numeric_limits<int>::max()) continue;
    for (const Implicant& imp : implicants) {
      const std::uint32_t next = covered | imp.covers;
      cost[next] = std::min(cost[next], cost[covered] + imp.literals);
    }
  }
  return cost[full];
}

// Counting characters works for forms built with \bar and \vee, as neither name contains one of
// the four letters.
int LiteralCount(std::string_view dnf) {
  return static_cast<int>(std::count_if(dnf.begin(), dnf.end(), [](char c) {
    return c == 'x' || c == 'y' || c == 'z' || c == 'w';
  }));
}

}  // namespace logic_test

namespace logic_test {

const Catalogue3Entry& Catalogue3(int number) {
  static const Catalogue3Entry kEntries[32] = {
      {"\\bar x\\bar y\\vee xz", "1,1,0,0,0,1,0,1"},
      {"xy\\vee z", "0,1,0,1,0,1,1,1"},
      {"xz\\vee y", "0,0,1,1,0,1,1,1"},
      {"zy\\vee x", "0,0,0,1,1,1,1,1"},
      {"\\bar xy\\vee z", "0,1,1,1,0,1,0,1"},
      {"\\bar xz\\vee y", "0,1,1,1,0,0,1,1"},
      {"\\bar zy\\vee x", "0,0,1,0,1,1,1,1"},
      {"x\\bar y\\vee z", "0,1,0,1,1,1,0,1"},
      {"x\\bar z\\vee y", "0,0,1,1,1,0,1,1"},
      {"z\\bar y\\vee x", "0,1,0,0,1,1,1,1"},
      {"xy\\vee \\bar z", "1,0,1,0,1,0,1,1"},
      {"xz\\vee \\bar y", "1,1,0,0,1,1,0,1"},
      {"zy\\vee \\bar x", "1,1,1,1,0,0,0,1"},
      {"\\bar x\\bar y\\vee z", "1,1,0,1,0,1,0,1"},
      {"\\bar x\\bar z\\vee y", "1,0,1,1,0,0,1,1"},
      {"\\bar z\\bar y\\vee x", "1,0,0,0,1,1,1,1"},
      {"\\bar xy\\vee \\bar z", "1,0,1,1,1,0,1,0"},
      {"\\bar xz\\vee \\bar y", "1,1,0,1,1,1,0,0"},
      {"\\bar zy\\vee \\bar x", "1,1,1,1,0,0,1,0"},
      {"xz\\vee y\\bar z", "0,0,1,0,0,1,1,1"},
      {"xz\\vee \\bar y\\bar z", "1,0,0,0,1,1,0,1"},
      {"x\\bar z\\vee yz", "0,0,0,1,1,0,1,1"},
      {"\\bar xz\\vee y\\bar z", "0,1,1,1,0,0,1,0"},
      {"xy\\vee \\bar y\\bar z", "1,0,0,0,1,0,1,1"},
      {"x\\vee y\\vee z", "0,1,1,1,1,1,1,1"},
      {"\\bar x\\vee y\\vee z", "1,1,1,1,0,1,1,1"},
      {"x\\vee \\bar y\\vee z", "1,1,0,1,1,1,1,1"},
      {"x\\vee y\\vee \\bar z", "1,0,1,1,1,1,1,1"},
      {"\\bar x\\vee \\bar y\\vee z", "1,1,1,1,1,1,0,1"},
      {"\\bar x\\vee y\\vee \\bar z", "1,1,1,1,1,0,1,1"},
      {"xz\\vee xy", "0,0,0,0,0,1,1,1"},
      {"xz\\vee \\bar yz", "0,1,0,0,0,1,0,1"},
  };
  // Numbers count from 1, and those above 32 fall back to the last entry.
  return kEntries[std::min(number, 32) - 1];
}

}  // namespace logic_test

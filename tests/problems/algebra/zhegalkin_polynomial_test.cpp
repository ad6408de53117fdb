// Problem 4 of the "Логика и вероятность" tab: every catalogue formula, its
// values and its Zhegalkin polynomial, the polynomial evaluated back on every
// assignment.
#include <string>

#include "problems/algebra/zhegalkin_polynomial.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

// Adds nothing to the shared fixture; the derived class gives these tests a suite name of their
// own.
class ZhegalkinTest : public LogicTest {};

// One catalogue row, held as the literal text the program is expected to print, so the same
// strings serve both the exact output comparison and the logical check.
struct Formula {
  // TeX without the surrounding dollars, which the test adds. Letters side by side mean
  // conjunction, and a bar covers only the letter right after it: "\\bar xy" is (not x) and y.
  const char* text;
  // Values for xyz = 000, 001, ..., 111, with x as the highest bit. In the first row the only 0
  // stands at index 5, that is x=1, y=0, z=1, the one assignment where both xz and \bar y are
  // true.
  const char* values;
  // Sum modulo 2 of conjunctions, where a trailing 1 is the constant term. The first row at x=1,
  // y=0, z=1 gives 0 + 1 + 1 = 0, matching its value at index 5.
  const char* polynomial;
};

// The problem book's catalogue, numbers 1..41.
const Formula kFormulas[41] = {
    {"xz | \\bar y", "1,1,1,1,1,0,1,1", "xyz\\oplus xz\\oplus 1"},
    {"x\\downarrow yz\\bar x", "1,1,1,0,0,0,0,0", "xyz\\oplus yz\\oplus x\\oplus 1"},
    {"xz\\vee y", "0,0,1,1,0,1,1,1", "xyz\\oplus xz\\oplus y"},
    {"zy\\vee x", "0,0,0,1,1,1,1,1", "xyz\\oplus yz\\oplus x"},
    {"\\bar xy\\vee z", "0,1,1,1,0,1,0,1", "xyz\\oplus yz\\oplus xy\\oplus z\\oplus y"},
    {"\\bar xz\\vee y", "0,1,1,1,0,0,1,1", "xyz\\oplus yz\\oplus xz\\oplus z\\oplus y"},
    {"\\bar zy\\vee x", "0,0,1,0,1,1,1,1", "xyz\\oplus yz\\oplus xy\\oplus y\\oplus x"},
    {"x\\bar y\\vee z", "0,1,0,1,1,1,0,1", "xyz\\oplus xz\\oplus xy\\oplus z\\oplus x"},
    {"x\\bar z\\vee y", "0,0,1,1,1,0,1,1", "xyz\\oplus xz\\oplus xy\\oplus y\\oplus x"},
    {"z\\bar y\\vee x", "0,1,0,0,1,1,1,1", "xyz\\oplus yz\\oplus xz\\oplus z\\oplus x"},
    {"xy\\vee \\bar z", "1,0,1,0,1,0,1,1", "xyz\\oplus z\\oplus 1"},
    {"xz\\vee \\bar y", "1,1,0,0,1,1,0,1", "xyz\\oplus y\\oplus 1"},
    {"zy\\vee \\bar x", "1,1,1,1,0,0,0,1", "xyz\\oplus x\\oplus 1"},
    {"\\bar x\\bar y\\vee z", "1,1,0,1,0,1,0,1",
     "xyz\\oplus yz\\oplus xz\\oplus xy\\oplus y\\oplus x\\oplus 1"},
    {"\\bar x\\bar z\\vee y", "1,0,1,1,0,0,1,1",
     "xyz\\oplus yz\\oplus xz\\oplus xy\\oplus z\\oplus x\\oplus 1"},
    {"\\bar z\\bar y\\vee x", "1,0,0,0,1,1,1,1",
     "xyz\\oplus yz\\oplus xz\\oplus xy\\oplus z\\oplus y\\oplus 1"},
    {"\\bar xy\\vee \\bar z", "1,0,1,1,1,0,1,0", "xyz\\oplus yz\\oplus z\\oplus 1"},
    {"\\bar xz\\vee \\bar y", "1,1,0,1,1,1,0,0", "xyz\\oplus yz\\oplus y\\oplus 1"},
    {"\\bar zy\\vee \\bar x", "1,1,1,1,0,0,1,0", "xyz\\oplus xy\\oplus x\\oplus 1"},
    {"xz\\vee y\\bar z", "0,0,1,0,0,1,1,1", "yz\\oplus xz\\oplus y"},
    {"xz\\vee \\bar y\\bar z", "1,0,0,0,1,1,0,1", "yz\\oplus xz\\oplus z\\oplus y\\oplus 1"},
    {"x\\bar z\\vee yz", "0,0,0,1,1,0,1,1", "yz\\oplus xz\\oplus x"},
    {"\\bar xz\\vee y\\bar z", "0,1,1,1,0,0,1,0", "yz\\oplus xz\\oplus z\\oplus y"},
    {"xy\\vee \\bar y\\bar z", "1,0,0,0,1,0,1,1", "yz\\oplus xy\\oplus z\\oplus y\\oplus 1"},
    {"x\\vee y\\vee z", "0,1,1,1,1,1,1,1",
     "xyz\\oplus yz\\oplus xz\\oplus xy\\oplus z\\oplus y\\oplus x"},
    {"\\bar x\\vee y\\vee z", "1,1,1,1,0,1,1,1", "xyz\\oplus xz\\oplus xy\\oplus x\\oplus 1"},
    {"x\\vee \\bar y\\vee z", "1,1,0,1,1,1,1,1", "xyz\\oplus yz\\oplus xy\\oplus y\\oplus 1"},
    {"x\\vee y\\vee \\bar z", "1,0,1,1,1,1,1,1", "xyz\\oplus yz\\oplus xz\\oplus z\\oplus 1"},
    {"\\bar x\\vee \\bar y\\vee z", "1,1,1,1,1,1,0,1", "xyz\\oplus xy\\oplus 1"},
    {"\\bar x\\vee y\\vee \\bar z", "1,1,1,1,1,0,1,1", "xyz\\oplus xz\\oplus 1"},
    {"xy\\vee xz\\vee \\bar xyz", "0,0,0,1,0,1,1,1", "yz\\oplus xz\\oplus xy"},
    {"xy\\vee xz\\vee \\bar xy\\bar z", "0,0,1,0,0,1,1,1", "yz\\oplus xz\\oplus y"},
    {"\\bar xy\\vee xz\\vee \\bar x\\bar y\\bar z", "1,0,1,1,0,1,0,1",
     "xyz\\oplus yz\\oplus z\\oplus x\\oplus 1"},
    {"\\bar xy\\vee xz\\vee \\bar x\\bar y\\bar z", "1,0,1,1,0,1,0,1",
     "xyz\\oplus yz\\oplus z\\oplus x\\oplus 1"},
    {"\\bar xy\\vee xz\\vee \\bar x\\bar y\\bar z", "1,0,1,1,0,1,0,1",
     "xyz\\oplus yz\\oplus z\\oplus x\\oplus 1"},
    {"x\\bar y\\vee xz\\vee \\bar x\\bar y\\bar z", "1,0,0,0,1,1,0,1",
     "yz\\oplus xz\\oplus z\\oplus y\\oplus 1"},
    {"x\\bar y\\vee xz\\vee \\bar x\\bar y\\bar z", "1,0,0,0,1,1,0,1",
     "yz\\oplus xz\\oplus z\\oplus y\\oplus 1"},
    {"x\\bar y\\vee xz\\vee \\bar x\\bar y\\bar z", "1,0,0,0,1,1,0,1",
     "yz\\oplus xz\\oplus z\\oplus y\\oplus 1"},
    {"\\bar x\\bar y\\vee xz\\vee \\bar x\\bar y\\bar z", "1,1,0,0,0,1,0,1",
     "xz\\oplus xy\\oplus y\\oplus x\\oplus 1"},
    {"x\\bar y\\vee \\bar xz\\vee \\bar x\\bar y\\bar z", "1,1,0,1,1,1,0,0",
     "xyz\\oplus yz\\oplus y\\oplus 1"},
    {"xy\\vee \\bar x\\bar y\\vee \\bar yz", "1,1,0,0,0,1,1,1",
     "xyz\\oplus xz\\oplus y\\oplus x\\oplus 1"},
};

// Every number, and one past the catalogue (the last formula again): the
// statement and the answer row as listed, the formula and the polynomial
// both switching the listed values.
TEST_F(ZhegalkinTest, EveryFormula) {
  Head(4);
  for (int n = 1; n <= 42; ++n) {
    SCOPED_TRACE(n);
    // Numbers 41 and 42 both land on index 40, so the extra pass stays inside the array.
    const Formula& f = kFormulas[std::min(n, 41) - 1];
    const std::vector<int> values = DigitList(f.values);
    std::string cell;
    // Commas go between the values, and the column separator follows the eighth, giving "1, 1, 1,
    // 1, 1, 0, 1, 1 & " for the first formula.
    for (std::size_t c = 0; c < 8; ++c) cell += std::to_string(values[c]) + (c < 7 ? ", " : " & ");
    // n is both the parameter that picks the formula and the printed variant number, so pass 42
    // expects a row labelled 42 with the content of formula 41.
    const LogicWritten v = Variant(4, {n}, n);
    EXPECT_EQ(v.main, std::string("\\vskip3mm$") + f.text + "$ \\vskip3mm");
    // The comparison is exact, so spacing and the order of the terms count too, and no line end
    // may follow the closing dollar.
    EXPECT_EQ(v.ans, std::to_string(n) + "&" + cell + "$" + f.polynomial + "$");
    // This reads the table's own text, which the comparisons above have tied to the program's
    // output. A mistake copied into both the catalogue and the table would still show up here as a
    // mismatch with the values.
    EXPECT_EQ(ParseFormula(f.text), FromValues(values));
    EXPECT_EQ(ParseFormula(f.polynomial), FromValues(values));
  }
}

// The catalogue printing into the answer file as well, for any caller.
TEST_F(ZhegalkinTest, CatalogueTarget) {
  // The target in the last field is what sends the printed formula to the answers.
  LogicContext context{1, 0, 1, true, LogicTarget::kAnswers};
  EXPECT_EQ(LogicFunctionCatalog4Z(1, context), 0);
  // The catalogue prints the bare formula; the dollars and \vskip3mm seen in a whole variant are
  // not part of its output.
  EXPECT_EQ(Ans(), "xz | \\bar y");
  // An empty statement text shows that the target redirects the formula instead of duplicating it.
  EXPECT_EQ(Main(), "");
}

}  // namespace

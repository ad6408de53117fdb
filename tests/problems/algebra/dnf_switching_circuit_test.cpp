// Problems 1 and 2 of the "Логика и вероятность" tab: the perfect normal form
// and the switching circuit of each catalogue function, read back and
// evaluated against the catalogue's values.
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class SwitchingCircuitTest : public LogicTest {};

/// The function a circuit picture switches, read from its contacts: rows
/// are the heights of the contact rings at x = 40; a variable's bar 2 above
/// its row is a closed contact (the variable 1), 6 below an open one (0).
struct Circuit {
  std::vector<double> rows;
  Truth truth = 0;
  std::string fault;
};

Circuit ReadCircuit(const std::string& picture) {
  Circuit circuit;
  const std::regex ring(R"(\\put\(40,([-0-9.]+)\)\{\\CR\})");
  for (std::sregex_iterator it(picture.begin(), picture.end(), ring), end; it != end; ++it) {
    circuit.rows.push_back(std::stod((*it)[1]));
  }
  std::map<double, std::array<int, 3>> contacts;
  for (double row : circuit.rows) contacts[row] = {-1, -1, -1};
  const char* const colours[3] = {"\\OliveGreen{", "\\Blue{", "\\Orange{"};
  const std::regex bar(R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
  for (int k = 0; k < 3; ++k) {
    const std::size_t open = picture.find(colours[k]);
    if (open == std::string::npos) return {circuit.rows, 0, "no group of variable " + std::to_string(k)};
    // The group runs to the next variable's colour, the last one to the labels.
    const std::size_t close = k < 2 ? picture.find(colours[k + 1]) : picture.find("\\put(", open);
    const std::string group = picture.substr(open, close - open);
    for (std::sregex_iterator it(group.begin(), group.end(), bar), end; it != end; ++it) {
      const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]);
      const double x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
      if (x1 == x2) continue;  // the variable's linkage
      if (y1 != y2 || x1 != 40 * (k + 1) || x2 != x1 + 20) return {circuit.rows, 0, "stray bar"};
      for (auto& [row, values] : contacts) {
        if (std::abs(y1 - 2 - row) < 0.01) values[k] = 1;
        if (std::abs(y1 + 6 - row) < 0.01) values[k] = 0;
      }
    }
  }
  for (const auto& [row, values] : contacts) {
    if (values[0] < 0 || values[1] < 0 || values[2] < 0) return {circuit.rows, 0, "contact missing"};
    circuit.truth = static_cast<Truth>(circuit.truth | 3 << (2 * (4 * values[0] + 2 * values[1] + values[2])));
  }
  return circuit;
}

std::string ValuesCell(const std::vector<int>& v) {
  std::string cell;
  for (std::size_t c = 0; c < 8; ++c) cell += " " + std::to_string(v[c]) + (c < 7 ? "," : " ");
  return cell;
}

// Every function, both kinds: the answer row is the catalogue's minimal form
// (written even where the function is false at 000) and values; the printed
// minterms, the circuit and the minimal form all switch those values, and no
// shorter form exists.
TEST_F(SwitchingCircuitTest, EveryFunctionReadsBack) {
  Head(1);
  for (int n = 1; n <= 32; ++n) {
    SCOPED_TRACE(n);
    const Catalogue3Entry& entry = Catalogue3(n);
    const std::vector<int> values = DigitList(entry.values);
    const Truth truth = FromValues(values);
    int count = 0;
    for (int v : values) count += v;

    const LogicWritten form = Variant(1, {n}, n);
    EXPECT_EQ(form.ans, std::to_string(n) + "& $" + entry.dnf + " $ & " + ValuesCell(values));
    EXPECT_EQ(ParseFormula(entry.dnf), truth);
    EXPECT_EQ(LiteralCount(entry.dnf), MinimalLiteralCount(truth, 3));
    ASSERT_EQ(form.main.rfind("\\vskip2mm $$", 0), 0u) << form.main;
    const std::vector<std::string> pieces = MathPieces(form.main);
    ASSERT_EQ(pieces.size(), 1u) << form.main;
    EXPECT_EQ(ParseFormula(pieces[0]), truth);
    EXPECT_EQ(LiteralCount(pieces[0]), 3 * count);

    const LogicWritten circuit = Variant(2, {n}, n);
    EXPECT_EQ(circuit.ans, form.ans);
    ASSERT_EQ(circuit.main.rfind("\\noindent\\begin{picture}(100,115)(-20,-10)%\n", 0), 0u);
    const Circuit read = ReadCircuit(circuit.main);
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.truth, truth);
    // Rows evenly spread from 0 to 80: 40 apart for three minterms, 80/6 for seven.
    ASSERT_EQ(static_cast<int>(read.rows.size()), count);
    for (int j = 0; j < count; ++j) {
      EXPECT_NEAR(read.rows[static_cast<std::size_t>(j)], 80.0 / (count - 1) * j, 0.006);
    }
  }
}

}  // namespace

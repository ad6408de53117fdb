// Shared routines of the Boolean-function problems ("Логика и вероятность"
// tab, problems 1-7): catalogue formulas in a compact code, their evaluation
// with the text written literal by literal, and minterm texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Where a catalogue writes a formula's text while it evaluates it.
enum class LogicTarget { kMain, kAnswers };

/// TexWrite (main document) or TexWriteAns (first answer file) of s.
void WriteLogicText(LogicTarget target, std::string_view s);

/// "x" for a plain literal, "\bar x" followed by a blank ("\bar x") for a negated one.
std::string LiteralText(char letter, bool negated);

/// A disjunctive form in the catalogues' code: terms joined by '+', each a
/// run of slot letters 'x', 'y', 'z', 'w' (slots 1..4), a '!' before a
/// letter negating it. "!x!y+xz" stands for \bar x\bar y\vee xz.
struct DnfSlots {
  int value[4] = {};                         ///< 0 or 1 of slots 1..4
  char letter[4] = {'x', 'y', 'z', 'w'};     ///< the letter each slot is written as
};

/// The sum of the terms' values (each the product of its literals) kept in a
/// byte, as the catalogues keep it: the form is true when it is not 0. When
/// print is set the form is written literal by literal, "\vee " between
/// terms: "!x!y+xz" writes "\bar x\bar y\vee xz".
std::uint8_t EvaluateDnfCode(std::string_view code, const DnfSlots& slots, bool print,
                             LogicTarget target);

/// The minterm of an assignment, letters in order, each plain for 1 and
/// negated for 0: values 0, 0, 1 of "xyz" give "\bar x\bar yz".
std::string MintermText(const int* values, std::string_view letters);

/// One assignment of x, y, z, and whether (and where) the catalogue prints.
struct LogicContext {
  int x = 0, y = 0, z = 0;
  bool print = false;
  LogicTarget target = LogicTarget::kAnswers;
};

/// The three-variable catalogue of 32 minimal forms: evaluates function
/// number (1..32; any other number is function 32) on the context's x, y, z
/// and returns the byte sum of its terms; writes its text when printing.
/// Function 32 is xz\vee \bar yz.
std::uint8_t LogicFunctionCatalog3(int number, const LogicContext& context);

// The reading position in a printed LaTeX formula, shared by the readers that
// evaluate formulas the generators print.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FormulaCursor {
 protected:
  explicit FormulaCursor(std::string text) : s_(std::move(text)) {}

  /// Steps over blanks, line ends, "\ ", "\," and "dx" (a differential reads as 1).
  void Skip();
  /// Takes token when it comes next; a command name only when no letter
  /// follows it (\sh is not \sqrt).
  bool Take(std::string_view token);
  /// Takes token, or records a test failure naming the place.
  void Expect(std::string_view token);
  /// Records a test failure naming the place, the first one only.
  void Fail(std::string_view what);
  /// Whether a factor of an implicit product comes next: a digit, the
  /// variable, e, an opening bracket or brace, or a command but \right.
  bool AtFactor(char variable);

  std::string s_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

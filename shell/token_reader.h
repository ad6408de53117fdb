// Reading the program's small number files as they were always read: numbers
// are tokens that may follow blanks and line ends, texts are rests of lines.
#pragma once

#include <string>
#include <string_view>

/// A cursor over a text (UTF-8, "\n" line ends).
class TokenReader {
 public:
  /// name is the file's name for messages ("TM_Book.txt").
  TokenReader(std::string_view text, std::string name) : text_(text), name_(std::move(name)) {}

  /// The next token as a decimal integer (an optional sign, digits); 0 at the
  /// end of the text. Anything else is a RunError "name:line: не число «x»".
  long long Number();
  /// The rest of the current line, whole; the line end is passed.
  std::string Text();
  /// Passes the rest of the current line and its line end.
  void SkipLine();
  /// The line (from 1) the cursor is on.
  int line() const { return line_; }

 private:
  void Advance();

  std::string_view text_;
  std::string name_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

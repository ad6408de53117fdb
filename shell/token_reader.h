// Reading the program's small number files as they were always read: numbers
// are tokens that may follow blanks and line ends, texts are rests of lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whether c is damage in a text the program reads: a C0 control other than
/// a blank (tab) or "\n", or DEL.
bool IsDamageByte(char c);

/// How the readers name a damage byte: "знак CR без LF (строки разделены
/// одним CR)" for a lone CR, else "недопустимый знак с кодом 27" (never the
/// byte itself, which a terminal would act on).
std::string DamageByteText(char c);

/// A cursor over a text (UTF-8, "\n" line ends). Blanks are " " and tab; any
/// other control character (a NUL of a zero-filled file, a lone CR of a file
/// with CR-only line ends) is damage, never a blank: a RunError
/// "name:line: недопустимый знак с кодом 0" wherever the cursor meets it.
class TokenReader {
 public:
  /// name is the file's name for messages ("TM_Book.txt").
  TokenReader(std::string_view text, std::string name) : text_(text), name_(std::move(name)) {}

  /// The next token, across line ends, as a decimal integer (an optional
  /// sign, digits); 0 at the end of the text, which EndedAtLine then tells.
  /// Anything else is a RunError "name:line: не число «x»".
  long long Number();
  /// The next token of the current line as Number reads it; nullopt when the
  /// line (or the text) ends first.
  std::optional<long long> NumberOnLine();
  /// The rest of the current line, whole; the line end is passed.
  std::string Text();
  /// Passes the rest of the current line (unread, but checked for damage)
  /// and its line end.
  void SkipLine();
  /// The rest of the text, which nothing reads, checked for damage as what
  /// is read is (a NUL after the last line read is damage as much as one
  /// before it); with textAllowed false, anything but line ends there is a
  /// RunError "name:line: лишняя строка" too.
  void RequireRest(bool textAllowed);
  /// The line (from 1) the cursor is on.
  int line() const { return line_; }
  /// The line on which Number first found the text ended; 0 while it has not.
  int EndedAtLine() const { return ended_at_; }
  /// RunError "name:line: what" at the cursor's line.
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void Advance();
  // Passes blanks (and line ends when lines is true); stops at anything else.
  void SkipBlanks(bool lines);
  long long Token();
  void RequireText(std::size_t from, std::size_t to) const;

  std::string_view text_;
  std::string name_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int ended_at_ = 0;
};

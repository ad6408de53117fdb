/*
 * Moves one cursor through a text held only as a view, so the caller's buffer must outlive the
 * reader. Number and NumberOnLine pass blanks and hand over to Token, while Text, SkipLine and
 * RequireRest consume what is left of a line or of the text. All of them share pos_ and line_, so
 * calls must follow the layout of the text, and a failure names the line reached so far.
 */
#include "shell/token_reader.h"

#include <algorithm>
#include <charconv>

#include "shell/error.h"
#include "shell/texout/codec.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// C0 controls and DEL; "\n" and the blanks are the reader's own.
bool IsDamageByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 || b == 0x7F) && c != '\n' && !IsBlank(c);
}

std::string DamageByteText(char c) {
  if (c == '\r') return "знак CR без LF (строки разделены одним CR)";
  return "недопустимый знак с кодом " + std::to_string(static_cast<unsigned char>(c));
}

void TokenReader::Fail(const std::string& what) const {
  throw RunError(name_ + ":" + std::to_string(line_) + ": " + what);
}

void TokenReader::RequireText(std::size_t from, std::size_t to) const {
  for (std::size_t i = from; i < to; ++i) {
    if (IsDamageByte(text_[i])) Fail(DamageByteText(text_[i]));
  }
}

void TokenReader::SkipBlanks(bool lines) {
  while (pos_ < text_.size() && (IsBlank(text_[pos_]) || (lines && text_[pos_] == '\n'))) {
    Advance();
  }
  if (pos_ < text_.size()) RequireText(pos_, pos_ + 1);
}

long long TokenReader::Token() {
  const std::size_t start = pos_;
  // Compared as unsigned, so UTF-8 bytes above 0x7F stay in the token and are quoted whole in the
  // message.
  while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ' &&
         !IsDamageByte(text_[pos_])) {
    ++pos_;
  }
  const std::string_view token = text_.substr(start, pos_ - start);
  std::string_view digits = token;
  // from_chars accepts a minus but not a plus.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects "12a", where from_chars stops after 12; ec catches overflow of long
  // long.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    Fail("не число " + QuotedText(token));
  }
  return value;
}

long long TokenReader::Number() {
  SkipBlanks(true);
  if (pos_ >= text_.size()) {
    // Only the first shortfall is kept; later calls still return 0.
    if (ended_at_ == 0) ended_at_ = line_;
    return 0;
  }
  return Token();
}

std::optional<long long> TokenReader::NumberOnLine() {
  SkipBlanks(false);
  // The "\n" is not passed, so repeated calls give nullopt until Text, SkipLine or Number moves
  // on.
  if (pos_ >= text_.size() || text_[pos_] == '\n') return std::nullopt;
  return Token();
}

std::string TokenReader::Text() {
  const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
  RequireText(pos_, end);
  std::string s(text_.substr(pos_, end - pos_));
  // No "\n" lies in the part jumped over, so line_ stays right; Advance then counts the line end.
  pos_ = end;
  if (pos_ < text_.size()) Advance();
  return s;
}

void TokenReader::SkipLine() {
  const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
  RequireText(pos_, end);  // what is skipped is still read: a NUL there is damage too
  pos_ = end;
  if (pos_ < text_.size()) Advance();
}

void TokenReader::RequireRest(bool textAllowed) {
  while (pos_ < text_.size()) {
    if (IsDamageByte(text_[pos_])) Fail(DamageByteText(text_[pos_]));
    if (!textAllowed && text_[pos_] != '\n') {
      Fail("лишняя строка (файл поврежден?)");
    }
    Advance();
  }
}

void TokenReader::Advance() {
  if (text_[pos_] == '\n') ++line_;
  ++pos_;
}

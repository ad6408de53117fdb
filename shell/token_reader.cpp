#include "shell/token_reader.h"

#include <algorithm>
#include <charconv>

#include "shell/error.h"

long long TokenReader::Number() {
  while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') Advance();
  if (pos_ >= text_.size()) return 0;
  const std::size_t start = pos_;
  while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') ++pos_;
  const std::string_view token = text_.substr(start, pos_ - start);
  std::string_view digits = token;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    throw RunError(name_ + ":" + std::to_string(line_) + ": не число «" + std::string(token) + "»");
  }
  return value;
}

std::string TokenReader::Text() {
  const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
  std::string s(text_.substr(pos_, end - pos_));
  pos_ = end;
  SkipLine();
  return s;
}

void TokenReader::SkipLine() {
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  if (pos_ < text_.size()) Advance();
}

void TokenReader::Advance() {
  if (text_[pos_] == '\n') ++line_;
  ++pos_;
}

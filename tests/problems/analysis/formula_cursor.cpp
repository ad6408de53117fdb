/*
 * Walks a LaTeX text from left to right for readers built on top of it. Take and AtFactor run Skip
 * first, so they compare at a meaningful character; after a failed Take the skipped blanks stay
 * skipped, but the token is still ahead. The first failure sets failed_, which silences later
 * messages and makes AtFactor answer false, so a loop over factors ends.
 */
#include "tests/problems/analysis/formula_cursor.h"

#include <gtest/gtest.h>

#include <cctype>

void FormulaCursor::Skip() {
  for (;;) {
    if (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r')) {
      ++at_;
    } else if (s_.compare(at_, 2, "\\ ") == 0 || s_.compare(at_, 2, "\\,") == 0 ||
               s_.compare(at_, 2, "dx") == 0) {
      // Both characters have matched, so at_ never passes s_.size(); beyond it compare would
      // throw.
      at_ += 2;
    } else {
      return;
    }
  }
}

bool FormulaCursor::Take(std::string_view token) {
  Skip();
  if (s_.compare(at_, token.size(), token) != 0) return false;
  const std::size_t end = at_ + token.size();
  // The token must not be empty, since its first and last characters are read here.
  if (token[0] == '\\' && std::isalpha(static_cast<unsigned char>(token.back())) &&
      end < s_.size() && std::isalpha(static_cast<unsigned char>(s_[end]))) {
    return false;
  }
  at_ = end;
  return true;
}

void FormulaCursor::Expect(std::string_view token) {
  if (!Take(token)) Fail("expected " + std::string(token));
}

void FormulaCursor::Fail(std::string_view what) {
  if (!failed_) ADD_FAILURE() << what << " at \"" << s_.substr(at_) << "\" in \"" << s_ << "\"";
  failed_ = true;
}

bool FormulaCursor::AtFactor(char variable) {
  Skip();
  if (at_ >= s_.size() || failed_) return false;
  const char c = s_[at_];
  if (std::isdigit(static_cast<unsigned char>(c)) || c == variable || c == 'e' || c == '(' ||
      c == '{') {
    return true;
  }
  return c == '\\' && s_.compare(at_, 6, "\\right") != 0;
}

/*
 * Measures and cuts UTF-8 text by its lead bytes alone, without checking the bytes that follow,
 * and words the RunError for an index out of range.
 */
#include "shell/bounded.h"

#include <string>

namespace {
// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
std::size_t SequenceLength(unsigned char b) {
  // Continuation bytes land here with ASCII, so malformed text still moves the callers' loops
  // forward.
  if (b < 0xC0) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}
}  // namespace

std::string CutChars(std::string_view utf8, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t count = 0; count < n && pos < utf8.size(); ++count) {
    pos += SequenceLength(static_cast<unsigned char>(utf8[pos]));
  }
  // A sequence broken off at the end steps past it: a lone 0xD0 gives pos 2 in a text of one byte.
  if (pos > utf8.size()) pos = utf8.size();
  return std::string(utf8.substr(0, pos));
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++count) {
    pos += SequenceLength(static_cast<unsigned char>(utf8[pos]));
  }
  return count;
}

void ThrowIndexError(long index, long lo, long hi) {
  throw RunError("Индекс " + std::to_string(index) + " вне границ " + std::to_string(lo) +
                 ".." + std::to_string(hi));
}

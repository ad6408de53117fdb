#include "tests/test_support.h"

#include <sstream>

#include "shell/variant_guard.h"

ChannelTexts ChannelMarks::Since() const {
  return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
          AnswersFile2.Text().substr(ans2)};
}

ChannelTexts VariantAsRun(byte index) {
  const ChannelMarks marks;
  CallVariantGuarded(index);
  ChannelTexts written = marks.Since();
  TexFile.Rollback(marks.main);
  AnswersFile.Rollback(marks.ans);
  AnswersFile2.Rollback(marks.ans2);
  return written;
}

std::string FirstDifference(std::string_view expected, std::string_view actual) {
  if (expected == actual) return "";
  std::size_t line = 1, start = 0;
  std::size_t i = 0;
  for (; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i) {
    if (expected[i] == '\n') ++line, start = i + 1;
  }
  auto line_at = [start](std::string_view s) {
    std::size_t end = s.find('\n', start);
    return std::string(s.substr(start, end == std::string_view::npos ? s.npos : end - start));
  };
  std::ostringstream out;
  out << "line " << line << ":\n  expected: \"" << line_at(expected) << "\"\n  actual:   \""
      << line_at(actual) << "\"";
  if (expected.size() != actual.size() && i == std::min(expected.size(), actual.size())) {
    out << "\n  (one text ends where the other goes on)";
  }
  return out.str();
}

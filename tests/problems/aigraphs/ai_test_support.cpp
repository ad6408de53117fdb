#include "tests/problems/aigraphs/ai_test_support.h"

#include <cstdlib>
#include <regex>

#include "shell/dispatch.h"
#include "shell/texout/channel.h"

namespace {

struct Marks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  AIWritten Since() const {
    return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
            AnswersFile2.Text().substr(ans2)};
  }
};

}  // namespace

AIWritten AIHead(int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = 8;
  const Marks marks;
  AIDispatchHead(static_cast<byte>(index));
  return marks.Since();
}

AIWritten AIVariant(int index, const VariantParams& p, int level, int number) {
  SetVariant(p, number);
  Level = static_cast<byte>(level);
  ActiveTab = 8;
  const Marks marks;
  AIDispatchVariant(static_cast<byte>(index));
  return marks.Since();
}

namespace ai_test {

std::vector<double> Numbers(const std::string& text, const std::string& command) {
  std::vector<double> v;
  const std::string open = "{" + command;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const char* begin = text.c_str() + at + open.size();
    char* end = nullptr;
    const double x = std::strtod(begin, &end);
    if (end != begin && *end == '}') v.push_back(x);
  }
  return v;
}

std::vector<double> AllNumbers(const std::string& text) {
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  std::vector<double> v;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
       ++it) {
    v.push_back(std::stod(it->str()));
  }
  return v;
}

std::vector<Segment> Segments(const std::string& text) {
  static const std::regex segment(R"(\\mt\{([-\d.]+)\}\{([-\d.]+)\}\\pp\{([-\d.]+)\}\{([-\d.]+)\})");
  std::vector<Segment> v;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), segment);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    v.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return v;
}

}  // namespace ai_test

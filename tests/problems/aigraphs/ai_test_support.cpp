/*
 * Runs a head or variant of tab 8 through its dispatcher and cuts out the text that call added to
 * the three channels; the ai_test functions then turn such TeX back into numbers, segments, code
 * rows and cell patterns. A test captures first, then passes the strings to these readers and
 * compares the result with its own computation. The readers depend on their arguments alone, while
 * capturing overwrites the shared Level and ActiveTab. Put and ReadBack serve checks that evaluate
 * a printed formula at given values.
 */
#include "tests/problems/aigraphs/ai_test_support.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "shell/dispatch.h"
#include "shell/texout/channel.h"
#include "tests/problems/analysis/printed_formula.h"

namespace {

// The member initializers take the marks on construction, so an object must exist before the call
// whose output is wanted; Since then cuts each channel from its mark to the end.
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
  // Taken after SetVariant, so the result holds just what the dispatcher writes.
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
    // A group counts when a number was read and the brace follows it at once: "{\scriptsize 3}"
    // gives 3, "{\scriptsize 3x}" gives nothing.
    if (end != begin && *end == '}') v.push_back(x);
  }
  return v;
}

std::vector<double> AllNumbers(const std::string& text) {
  // A minus directly before a digit is read as a sign, even between two numbers: "1-2" gives 1 and
  // -2.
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

std::vector<std::vector<int>> CodeRows(const std::string& ans2) {
  std::vector<std::vector<int>> rows;
  // Steps over the row's number cell; in "1 & 1,2,3&\n" reading starts at offset 4. Text after the
  // last "&\n" is not returned.
  std::size_t start = ans2.find(" & ") + 3;
  for (std::size_t end = ans2.find("&\n", start); end != std::string::npos;
       end = ans2.find("&\n", start)) {
    std::vector<int> codes;
    for (double v : AllNumbers(ans2.substr(start, end - start))) codes.push_back(static_cast<int>(v));
    rows.push_back(codes);
    start = end + 2;
  }
  return rows;
}

std::vector<std::vector<int>> ShownPatterns(const std::string& main) {
  static const std::map<std::string, std::vector<int>> kCells = {
      {"iina", {1, 0, 0, 1}}, {"iinb", {0, 1, 1, 0}}, {"iinc", {1, 1, 0, 0}},
      {"iind", {0, 0, 1, 1}}, {"iine", {1, 0, 1, 0}}, {"iinf", {0, 1, 0, 1}},
      {"iing", {1, 1, 1, 0}}, {"iinh", {1, 1, 0, 1}}, {"iini", {0, 0, 1, 0}},
      {"iink", {1, 0, 0, 0}},
  };
  std::vector<std::vector<int>> shown;
  for (std::size_t at = main.find("\\usebox{\\iin"); at != std::string::npos;
       at = main.find("\\usebox{\\iin", at + 1)) {
    shown.push_back(kCells.at(main.substr(at + 9, 4)));
  }
  return shown;
}

std::vector<std::string> StraySpacesInPictures(const std::string& text) {
  static const char* const kColours[] = {"\\Blue",    "\\Red",   "\\OliveGreen", "\\Magenta",
                                         "\\BrickRed", "\\Green", "\\Brown"};
  auto colourBefore = [](const std::string& line, std::size_t i) {
    for (const char* c : kColours) {
      const std::size_t n = std::char_traits<char>::length(c);
      if (i >= n && line.compare(i - n, n, c) == 0) return true;
    }
    return false;
  };
  std::vector<std::string> faults;
  // Kept across lines, so a colour group opened on one line is still recognised when a later line
  // closes it.
  std::vector<bool> groups;  // open groups: whether each is a colour group
  int pictures = 0, lineNo = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    ++lineNo;
    bool closedColour = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 15, "\\begin{picture}") == 0) ++pictures;
      if (line.compare(i, 13, "\\end{picture}") == 0) --pictures;
      // Cleared at each character, so it stays true only if the closing brace is the last one on
      // the line; a trailing "%" resets it.
      closedColour = false;
      if (line[i] == '{') {
        groups.push_back(colourBefore(line, i));
      } else if (line[i] == '}' && !groups.empty()) {
        closedColour = groups.back();
        groups.pop_back();
      }
    }
    // Tested after the whole line is scanned, so a line that also closes the outermost picture is
    // not reported.
    if (pictures > 0 && closedColour) faults.push_back("line " + std::to_string(lineNo) + ": " + line);
    start = end + 1;
  }
  return faults;
}

std::string Put(std::string text, const std::string& what, double value) {
  std::ostringstream by;
  by << std::fixed;
  by.precision(12);
  by << "(" << value << ")";
  // The search resumes behind the inserted text, so a replacement is never searched again.
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + by.str().size()))
    text.replace(at, what.size(), by.str());
  return text;
}

double ReadBack(double value, std::chars_format format, int precision) {
  // Room for the largest double in fixed form: 309 digits, a sign, a point and 12 decimals make
  // 323.
  char text[400];
  char* end = std::to_chars(text, text + sizeof text, value, format, precision).ptr;
  const std::string written(text, end);
  if (!std::isfinite(value)) return value;  // the formula then fails where it reads it
  // Letters, as in "1e-05", send the text to the formula reader, since from_chars would take the
  // exponent as part of the number.
  if (written.find_first_not_of("-.0123456789") != std::string::npos)
    return PrintedValue("(" + written + ")", 0).real();
  double read = 0;
  std::from_chars(text, end, read);
  return read;
}

}  // namespace ai_test

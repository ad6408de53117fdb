#include "tests/problems/dynamics/dynamics_text_support.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>

double NumberAfter(const std::string& text, const std::string& marker, int n) {
  std::size_t at = std::string::npos, from = 0;
  for (int k = 0; k < n; ++k) {
    at = text.find(marker, from);
    if (at == std::string::npos) return std::nan("");
    from = at + marker.size();
  }
  const char* start = text.c_str() + from;
  while (*start == ' ' || *start == '\n') ++start;
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  return end == start ? std::nan("") : v;
}

double NumberAfterOr(const std::string& text, const std::string& marker, double absent) {
  const double v = NumberAfter(text, marker);
  return std::isnan(v) ? absent : v;
}

double NumberMatching(const std::string& text, const std::string& pattern, int group) {
  // Sweeps ask for a few patterns thousands of times: each is compiled once.
  static std::map<std::string, std::regex> compiled;
  auto it = compiled.find(pattern);
  if (it == compiled.end()) it = compiled.emplace(pattern, std::regex(pattern)).first;
  std::smatch m;
  if (!std::regex_search(text, m, it->second)) return std::nan("");
  return std::stod(m[group]);
}

namespace {

// The index past the brace group that opens at i.
std::size_t PastGroup(const std::string& s, std::size_t i) {
  int depth = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == '{') {
      ++depth;
    } else if (s[i] == '}' && --depth == 0) {
      return i + 1;
    }
  }
  return s.size();
}

// The blanks of a picture's body that picture mode keeps, each moving the
// rest of the picture right: a blank or line end after anything but a "\put"
// (which ignores the blanks after it) or a control word, when what follows is
// no "\put" either (which would drop it) but, say, a width special or a colour.
std::vector<std::size_t> KeptBlanks(const std::string& body) {
  std::vector<std::size_t> kept;
  const std::size_t n = body.size();
  std::size_t i = 0, pending = std::string::npos;
  const auto skipBlanks = [&] {
    while (i < n && (body[i] == ' ' || body[i] == '\n')) ++i;
  };
  const auto startsWith = [&](const char* s) { return body.compare(i, std::strlen(s), s) == 0; };
  while (i < n) {
    const char c = body[i];
    if (c == '%') {
      i = body.find('\n', i);
      i = i == std::string::npos ? n : i + 1;
      // Blanks that open a line are skipped; an empty line is a \\par, which
      // picture mode ignores.
      skipBlanks();
      continue;
    }
    if (c == ' ' || c == '\n') {
      if (pending == std::string::npos) pending = i;
      ++i;
      continue;
    }
    const bool multi = startsWith("\\multiput(");
    if (multi || startsWith("\\put(")) {
      i = body.find(')', i) + 1;
      if (multi) i = body.find(')', i) + 1;
      skipBlanks();
      i = PastGroup(body, i);
      if (multi) skipBlanks(), i = PastGroup(body, i);
      pending = std::string::npos;
      skipBlanks();
      continue;
    }
    if (startsWith("\\mt{") || startsWith("\\pp{")) {
      i = PastGroup(body, PastGroup(body, i + 3));
      pending = std::string::npos;
      skipBlanks();
      continue;
    }
    if (pending != std::string::npos) kept.push_back(pending);
    pending = std::string::npos;
    if (c == '\\' && i + 1 < n && std::isalpha(static_cast<unsigned char>(body[i + 1]))) {
      for (++i; i < n && std::isalpha(static_cast<unsigned char>(body[i])); ++i) {
      }
      skipBlanks();  // blanks after a control word are not read
    } else {
      i += c == '\\' ? 2 : 1;
    }
  }
  return kept;
}

}  // namespace

std::vector<std::string> PictureStrays(const std::string& text, double margin) {
  static const std::regex header(
      R"(\\begin\{picture\}\((-?[0-9.]+),(-?[0-9.]+)\)\((-?[0-9.]+),(-?[0-9.]+)\))");
  static const std::regex point(R"(\\(?:mt|pp)\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})");
  // A savebox placed by "\usebox" is drawn about its anchor: its anchor is
  // not a drawn point.
  static const std::regex put(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)(?!\{\\usebox)(\{\\circle\{ ?([0-9]+)\}\})?)");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), header);
       it != std::sregex_iterator(); ++it) {
    const double w = std::stod((*it)[1]), h = std::stod((*it)[2]);
    const double x0 = std::stod((*it)[3]), y0 = std::stod((*it)[4]);
    std::size_t from = it->position() + it->length();
    from = text.find('\n', from) + 1;  // the header's line ends in "%"
    const std::string body = text.substr(from, text.find("\\end{picture}", from) - from);
    for (std::size_t at : KeptBlanks(body)) {
      out.push_back("blank kept before \"" + body.substr(at + 1, 30) + "\" after \"" +
                    body.substr(at < 30 ? 0 : at - 30, at < 30 ? at : 30) + "\"");
    }
    if (w == 2 && h == 2) continue;  // a savebox's picture
    const auto check = [&](double x, double y, double r, const std::string& what) {
      if (x - r < x0 - margin || x + r > x0 + w + margin || y - r < y0 - margin ||
          y + r > y0 + h + margin) {
        out.push_back(what + " outside (" + (*it)[1].str() + "," + (*it)[2].str() + ")(" +
                      (*it)[3].str() + "," + (*it)[4].str() + ")");
      }
    };
    for (auto p = std::sregex_iterator(body.begin(), body.end(), point);
         p != std::sregex_iterator(); ++p) {
      check(std::stod((*p)[1]), std::stod((*p)[2]), 0, p->str());
    }
    for (auto p = std::sregex_iterator(body.begin(), body.end(), put); p != std::sregex_iterator();
         ++p) {
      const double r = (*p)[4].matched ? std::stod((*p)[4]) / 2 : 0;
      check(std::stod((*p)[1]), std::stod((*p)[2]), r, p->str());
    }
  }
  return out;
}

std::vector<DrawnCircle> DrawnCircles(const std::string& text) {
  static const std::regex circle(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\circle\{ *([0-9.]+)\}\})");
  std::vector<DrawnCircle> out;
  for (std::sregex_iterator it(text.begin(), text.end(), circle), end; it != end; ++it) {
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]) / 2});
  }
  return out;
}

std::vector<double> RimsAbout(const std::vector<DrawnCircle>& circles, double x, double y) {
  std::vector<double> out;
  for (const DrawnCircle& c : circles) {
    if (std::fabs(c.x - x) < 0.01 && std::fabs(c.y - y) < 0.01 && c.r > 1) out.push_back(c.r);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<double> RimsAbout(const std::string& text, double x, double y) {
  return RimsAbout(DrawnCircles(text), x, y);
}

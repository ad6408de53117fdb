#include "tests/problems/dynamics/dynamics_text_support.h"

#include <cmath>
#include <cstdlib>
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
    if (w == 2 && h == 2) continue;  // a savebox's picture
    const std::size_t from = it->position() + it->length();
    const std::string body = text.substr(from, text.find("\\end{picture}", from) - from);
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

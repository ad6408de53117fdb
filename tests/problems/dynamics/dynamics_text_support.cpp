#include "tests/problems/dynamics/dynamics_text_support.h"

#include <cmath>
#include <cstdlib>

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

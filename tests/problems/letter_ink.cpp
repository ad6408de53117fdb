#include "tests/problems/letter_ink.h"

#include <regex>

#include "figures/free_place.h"
#include "figures/picture_ink.h"

std::optional<double> LetterCostOnItsPicture(const std::string& text, const std::string& name) {
  // A coloured letter, "{\scriptsize \Brown{$B$}}", or an uncoloured
  // number, "{\scriptsize 20}".
  const std::regex put(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(\\scriptsize (?:\\\w+\{\$?((?:[^${}]|\{[^${}]*\})*)\$?\}|([^\\${}]+)))\})");
  std::smatch m;
  for (auto it = text.cbegin(); std::regex_search(it, text.cend(), m, put); it = m[0].second) {
    if (m[4] != name && m[5] != name) continue;
    std::string v = text;
    v.erase(static_cast<std::size_t>(m[0].first - text.cbegin()),
            static_cast<std::size_t>(m.length(0)));
    const std::size_t begin = v.find("\\begin{picture}(");
    if (begin == std::string::npos) return std::nullopt;
    FreePlaceFinder ink;
    ReadPictureInk(v, begin, v.find("\\end{picture}", begin), ink);
    return ink.Cost(ShapeOfPutText(m[3].str()), std::stod(m[1]), std::stod(m[2]));
  }
  return std::nullopt;
}

#include "tests/problems/letter_ink.h"

#include <regex>

#include "figures/free_place.h"
#include "figures/picture_ink.h"

namespace {

// The cost of the text content at (x, y) on the first picture of text with
// text[at, at + length) (its \put) taken out.
std::optional<double> CostWithout(const std::string& text, std::size_t at, std::size_t length,
                                  const std::string& content, double x, double y) {
  std::string v = text;
  v.erase(at, length);
  const std::size_t begin = v.find("\\begin{picture}(");
  if (begin == std::string::npos) return std::nullopt;
  // A picture drawn in units other than the point (\unitlength=1.3pt)
  // has its texts' shapes in its own units.
  FreePlaceFinder ink(UnitLengthAt(v, begin));
  ReadPictureInk(v, begin, v.find("\\end{picture}", begin), ink);
  // Strokes only: a text read with its neighbour as one word is the figure
  // check's finding, not ink on the letter.
  const PlaceCostParts parts = ink.CostParts(ShapeOfPutText(content, ink.PtPerUnit()), x, y);
  return parts.Total() - FreePlaceFinder::kOneWord * parts.words;
}

}  // namespace

std::optional<double> LetterCostOnItsPicture(const std::string& text, const std::string& name) {
  // A coloured letter, "{\scriptsize \Brown{$B$}}", or an uncoloured
  // number, "{\scriptsize 20}".
  const std::regex put(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{(\\scriptsize (?:\\\w+\{\$?((?:[^${}]|\{[^${}]*\})*)\$?\}|([^\\${}]+)))\})");
  std::smatch m;
  for (auto it = text.cbegin(); std::regex_search(it, text.cend(), m, put); it = m[0].second) {
    if (m[4] != name && m[5] != name) continue;
    return CostWithout(text, static_cast<std::size_t>(m[0].first - text.cbegin()),
                       static_cast<std::size_t>(m.length(0)), m[3].str(), std::stod(m[1]),
                       std::stod(m[2]));
  }
  return std::nullopt;
}

std::optional<double> PutCostOnItsPicture(const std::string& text, const std::string& content) {
  const std::regex put(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{)");
  std::smatch m;
  for (auto it = text.cbegin(); std::regex_search(it, text.cend(), m, put); it = m[0].second) {
    if (text.compare(static_cast<std::size_t>(m[0].second - text.cbegin()), content.size() + 1,
                     content + "}") != 0) {
      continue;
    }
    return CostWithout(text, static_cast<std::size_t>(m[0].first - text.cbegin()),
                       static_cast<std::size_t>(m.length(0)) + content.size() + 1, content,
                       std::stod(m[1]), std::stod(m[2]));
  }
  return std::nullopt;
}

#include "tests/problems/letter_ink.h"

#include <regex>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "problems/statics/label_places.h"

namespace {

// What the text content at (x, y) meets on the first picture of text, or
// (ownPicture) on the last one begun before it, with text[at, at + length)
// (its \put) taken out. Saveboxes defined earlier in text are drawn where
// the picture uses them.
std::optional<PlaceCostParts> PartsWithout(const std::string& text, std::size_t at, std::size_t length,
                                           const std::string& content, double x, double y,
                                           bool ownPicture = false, double italicOverhangEm = 0) {
  std::string v = text;
  v.erase(at, length);
  // The picture the text stands in: a picture put inside it before the
  // text (a hanging load's) has closed by then and is only part of its ink.
  constexpr std::string_view kBegin = "\\begin{picture}(";
  std::size_t begin = ownPicture ? v.rfind(kBegin, at) : v.find(kBegin);
  std::size_t end = std::string::npos;
  while (begin != std::string::npos) {
    end = PictureEnd(v, begin + kBegin.size());
    if (!ownPicture || (end != std::string::npos && end >= at) || begin == 0) break;
    begin = v.rfind(kBegin, begin - 1);
  }
  if (begin == std::string::npos) return std::nullopt;
  // A picture drawn in units other than the point (\unitlength=1.3pt)
  // has its texts' shapes in its own units: those in force at the text,
  // which the picture may have set after its \begin.
  FreePlaceFinder ink(UnitLengthAt(v, at));
  ReadPictureInk(v, begin, end, ink);
  return ink.CostParts(
      WithItalicOverhang(ShapeOfPutText(content, ink.PtPerUnit()), italicOverhangEm, ink.PtPerUnit()), x, y);
}

std::optional<double> CostWithout(const std::string& text, std::size_t at, std::size_t length,
                                  const std::string& content, double x, double y) {
  const std::optional<PlaceCostParts> parts = PartsWithout(text, at, length, content, x, y);
  if (!parts) return std::nullopt;
  // Strokes only: a text read with its neighbour as one word is the figure
  // check's finding, not ink on the letter; nor is the fixed cost a place
  // read so takes on besides.
  const bool wordOnly = parts->words > 0 && !parts->nearInk && parts->texts == 0;
  return parts->Total() - FreePlaceFinder::kOneWord * parts->words -
         (wordOnly ? FreePlaceFinder::kNearInk : 0);
}

// Each "\put(x,y){content}" of text in turn, until f returns true: its
// place in text, its length and its point.
template <typename Fn>
void ForEachPut(const std::string& text, const std::string& content, Fn f) {
  const std::regex put(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{)");
  std::smatch m;
  for (auto it = text.cbegin(); std::regex_search(it, text.cend(), m, put); it = m[0].second) {
    if (text.compare(static_cast<std::size_t>(m[0].second - text.cbegin()), content.size() + 1,
                     content + "}") != 0) {
      continue;
    }
    if (f(static_cast<std::size_t>(m[0].first - text.cbegin()),
          static_cast<std::size_t>(m.length(0)) + content.size() + 1, std::stod(m[1]), std::stod(m[2]))) {
      return;
    }
  }
}

// The first "\put(x,y){content}" of text: what it meets there.
template <typename Fn>
auto AtPut(const std::string& text, const std::string& content, Fn f) -> decltype(f(text, 0, 0, 0.0, 0.0)) {
  decltype(f(text, 0, 0, 0.0, 0.0)) found = std::nullopt;
  ForEachPut(text, content, [&](std::size_t at, std::size_t length, double x, double y) {
    found = f(text, at, length, x, y);
    return true;
  });
  return found;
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
  return AtPut(text, content, [&](const std::string& t, std::size_t at, std::size_t length, double x, double y) {
    return CostWithout(t, at, length, content, x, y);
  });
}

std::optional<int> PutWordsOnItsPicture(const std::string& text, const std::string& content) {
  return AtPut(text, content,
               [&](const std::string& t, std::size_t at, std::size_t length, double x, double y) -> std::optional<int> {
                 const std::optional<PlaceCostParts> parts = PartsWithout(t, at, length, content, x, y, true);
                 if (!parts) return std::nullopt;
                 return parts->words;
               });
}

std::optional<PlaceCostParts> PutPartsOnItsPicture(const std::string& text, const std::string& content,
                                                   double italicOverhangEm) {
  return AtPut(text, content, [&](const std::string& t, std::size_t at, std::size_t length, double x, double y) {
    return PartsWithout(t, at, length, content, x, y, true, italicOverhangEm);
  });
}

std::vector<PlaceCostParts> EveryPutPartsOnItsPicture(const std::string& text, const std::string& content) {
  std::vector<PlaceCostParts> out;
  ForEachPut(text, content, [&](std::size_t at, std::size_t length, double x, double y) {
    if (const std::optional<PlaceCostParts> parts = PartsWithout(text, at, length, content, x, y, true)) {
      out.push_back(*parts);
    }
    return false;
  });
  return out;
}

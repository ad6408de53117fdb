/*
 * Drives problem generators the way the shell does and hands back what they wrote. Parameters
 * travel through shell globals: SetMechVariant fills them, a dispatcher is called with just a
 * problem index, and the text added to the three channels since a mark is cut out. Heads run
 * before variants in the golden comparisons. Separately, ForEveryParamTuple walks parameter
 * ranges, and PictureTexts turns picture source into placed glyphs that the two pairwise searches
 * compare.
 */
#include "tests/problems/mechmat/mechmat_test_support.h"

#include <cstdlib>
#include <vector>

#include "figures/picture_ink.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

ParamArray ToParamArray(const MechParams& p) {
  return MakeParamArray(p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7);
}

void SetMechVariant(const MechParams& p, int number, int index) {
  // The leading 0 is padding, so that k runs over 1..7 in both this array and the table's record.
  const int values[8] = {0, p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7};
  for (int k = 1; k <= 7; ++k) VariantParamTable[index][k] = static_cast<byte>(values[k]);
  VariantParam1 = static_cast<byte>(p.p1);
  VariantParam2 = static_cast<byte>(p.p2);
  VariantParam3 = static_cast<byte>(p.p3);
  VariantParam4 = static_cast<byte>(p.p4);
  VariantParam5 = static_cast<byte>(p.p5);
  VariantParam6 = static_cast<byte>(p.p6);
  VariantParam7 = p.p7;
  VariantIndex = index;
  // Solves number = FirstVariantNo + index - 1: number 7 at index 1 gives 7, number 8 at index 8
  // gives 1.
  FirstVariantNo = number - index + 1;
}

namespace {

// The member initialisers take the three positions at construction, so a Marks must be made before
// the call it measures. The channels must not be emptied in between, since Since() cuts from the
// old positions.
struct Marks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  MechWritten Since() const {
    return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
            AnswersFile2.Text().substr(ans2)};
  }
};

// What one call of a tab's dispatcher writes.
MechWritten Dispatched(int tab, void (*dispatch)(byte), int index) {
  ActiveTab = static_cast<byte>(tab);
  const Marks marks;
  dispatch(static_cast<byte>(index));
  return marks.Since();
}

}  // namespace

MechWritten MechHead(int index, int level) {
  // Level stays set after the call, and MechVariant does not touch it, so a variant runs at the
  // level of the last head.
  Level = static_cast<byte>(level);
  return Dispatched(2, MechMatDispatchHead, index);
}

MechWritten MechVariant(int index, const MechParams& p, int number) {
  SetMechVariant(p, number);
  return Dispatched(2, MechMatDispatchVariant, index);
}

MechWritten LogicHead(int index) { return Dispatched(9, LogicProbDispatchHead, index); }

MechWritten LogicVariant(int index, const MechParams& p, int number) {
  SetMechVariant(p, number);
  return Dispatched(9, LogicProbDispatchVariant, index);
}

// Counts like an odometer, starting from all ones. Each bound must be at least 1: with a bound of
// 0 the equality test that resets a digit would never hold and the loop would not end.
int ForEveryParamTuple(const std::array<int, 7>& bounds,
                       const std::function<std::string(const ParamArray&)>& check) {
  ParamArray p = MakeParamArray(1, 1, 1, 1, 1, 1, 1);
  int tuples = 0, failures = 0;
  while (true) {
    ++tuples;
    const std::string why = check(p);
    if (!why.empty() && ++failures <= 5) {
      ADD_FAILURE() << "P1..P7 = " << p[1] << " " << p[2] << " " << p[3] << " " << p[4] << " "
                    << p[5] << " " << p[6] << " " << p[7] << ": " << why;
    }
    // The next tuple, P7 fastest.
    int k = 7;
    while (k >= 1 && p[k] == bounds[k - 1]) p[k--] = 1;
    // k reaches 0 only when all seven digits stood at their bounds, so the last tuple has been
    // checked. Otherwise p[k] is the rightmost digit with room: with bounds 4 and 60 for P6 and
    // P7, (1, 60) becomes (2, 1).
    if (k == 0) break;
    ++p[k];
  }
  EXPECT_EQ(failures, 0);
  return tuples;
}

int CountLoadArrows(const std::string& text) {
  const std::size_t blue = text.find("\\Blue{\\put(");
  // -1 means no blue load was found, while 0 means there is one but no vertical arrow after it.
  if (blue == std::string::npos) return -1;
  int n = 0;
  for (std::size_t at = text.find("{\\vector(0,", blue); at != std::string::npos;
       at = text.find("{\\vector(0,", at + 1)) {
    ++n;
  }
  return n;
}

namespace {

void ExpectWrittenGolden(const MechWritten& head, const MechWritten& v, const MechGolden& g) {
  EXPECT_TEXT_EQ(g.head_main, head.main);
  EXPECT_TEXT_EQ(g.head_ans, head.ans);
  EXPECT_TEXT_EQ(g.head_ans2, head.ans2);
  EXPECT_TEXT_EQ(g.main, v.main);
  EXPECT_TEXT_EQ(g.ans, v.ans);
  EXPECT_TEXT_EQ(g.ans2, v.ans2);
}

}  // namespace

void ExpectMechGolden(int index, int level, const MechParams& p, const MechGolden& g) {
  // The head gets its own statement because C++ leaves the order of evaluating arguments open, and
  // it has to set Level before the variant runs.
  const MechWritten head = MechHead(index, level);
  ExpectWrittenGolden(head, MechVariant(index, p, 7), g);
}

void ExpectLogicGolden(int index, const MechParams& p, const MechGolden& g) {
  const MechWritten head = LogicHead(index);
  ExpectWrittenGolden(head, LogicVariant(index, p, 7), g);
}

std::vector<PictureText> PictureTexts(std::string_view picture, double ptPerUnit) {
  std::vector<PictureText> texts;
  // The search resumes one character after each hit, so a "\put" nested in another's braces is
  // visited as well.
  for (std::size_t at = picture.find("\\put("); at != std::string_view::npos;
       at = picture.find("\\put(", at + 1)) {
    const std::size_t close = picture.find(')', at);
    const std::string pair(picture.substr(at + 5, close - at - 5));
    char* end = nullptr;
    // For "\put(50,35)" pair is "50,35": the first strtod stops at the comma, and end + 1 starts
    // the second at 35. x is initialised before y, so end is already set.
    const double x = std::strtod(pair.c_str(), &end), y = std::strtod(end + 1, nullptr);
    std::size_t i = close + 1;
    std::string_view content;
    if (picture[i] == '{') {
      // Counts braces to find the one closing the group, so inner groups such as "{\scriptsize
      // $M_{1}$}" stay whole. Content that begins with a command instead of a brace stays empty
      // and is skipped below.
      int depth = 0;
      std::size_t j = i;
      for (; j < picture.size(); ++j) {
        if (picture[j] == '{') ++depth;
        if (picture[j] == '}' && --depth == 0) break;
      }
      content = picture.substr(i + 1, j - i - 1);
      i = j + 1;
    } else if (picture[i] != '\\') {
      content = picture.substr(i, 1);
      i += 1;
    }
    // Drawings (a circle, a vector, a saved box) are no texts.
    if (content.empty() || content.find("\\circle") != std::string_view::npos ||
        content.find("\\usebox") != std::string_view::npos ||
        content.find("\\vector") != std::string_view::npos) {
      continue;
    }
    const TextShape shape = ShapeOfPutText(content, ptPerUnit).Moved(x, y);
    PictureText text{std::string(picture.substr(at, i - at)), shape.glyphs, {}};
    for (std::size_t g = 0; g < shape.glyphs.size(); ++g) text.set.push_back(shape.Glyph(g, ptPerUnit));
    texts.push_back(std::move(text));
  }
  return texts;
}

std::string TextsReadingAsOne(std::string_view picture, double ptPerUnit) {
  const std::vector<PictureText> texts = PictureTexts(picture, ptPerUnit);
  for (std::size_t a = 0; a < texts.size(); ++a) {
    // Starting at a + 1 tests each pair once and never a text against itself.
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      if (TextsRunTogether(texts[a].set, texts[b].set)) return texts[a].put + " and " + texts[b].put;
    }
  }
  return "";
}

std::string OverlappingTexts(std::string_view picture, double ptPerUnit) {
  const std::vector<PictureText> texts = PictureTexts(picture, ptPerUnit);
  for (std::size_t a = 0; a < texts.size(); ++a) {
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      for (const PlaceBox& g : texts[a].glyphs) {
        for (const PlaceBox& h : texts[b].glyphs) {
          // Strict comparisons let boxes that only share an edge pass: x ranges 0..2 and 2..4 do
          // not overlap. Testing glyph by glyph also lets two texts interlock as long as no glyphs
          // meet.
          if (g.x0 < h.x1 && h.x0 < g.x1 && g.y0 < h.y1 && h.y0 < g.y1) {
            return texts[a].put + " and " + texts[b].put;
          }
        }
      }
    }
  }
  return "";
}

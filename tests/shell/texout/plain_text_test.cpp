#include "shell/texout/plain_text.h"

#include <gtest/gtest.h>

#include "shell/state.h"

namespace {

TEST(PlainTextTest, EscapeTeX) {
  struct Case {
    const char* typed;
    const char* tex;
  } cases[] = {
      {"Иванов И.И.", "Иванов И.И."},
      {"Ли_Вэй", "Ли\\_Вэй"},
      {"O'Neil & Co", "O'Neil \\& Co"},
      {"100% {x}", "100\\% \\{x\\}"},
      {"$#^~", "\\$\\#\\textasciicircum{}\\textasciitilde{}"},
      {"\\def\\x{\\x}\\x",
       "\\textbackslash{}def\\textbackslash{}x\\{\\textbackslash{}x\\}"
       "\\textbackslash{}x"},
      {"\"Ваня\"", "\\textquotedbl{}Ваня\\textquotedbl{}"},
      // Pairs the fonts would join print as two signs.
      {"А--Б <<x>> ,,y'' ``z !`?`", "А-{}-Б <{}<x>{}> ,{},y'{}' `{}`z !{}`?{}`"},
      {"---", "-{}-{}-"},
      {"A-B O'Neil !?", "A-B O'Neil !?"},
      // Control characters are blanks; the signs the fonts lack come from math.
      {"a\tb\x7f"
       "c",
       "a b c"},
      {"±1 µm ¬x", "\\ensuremath{\\pm}1 \\ensuremath{\\mu}m \\ensuremath{\\neg}x"},
      {"\u0098", " "},
      {"№ 5 «Ёлка» — €", "№ 5 «Ёлка» — €"},
      {"Müller", "Müller"},  // the run refuses it, naming where it came from
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(EscapeTeX(c.typed), c.tex);
  }
}

TEST(PlainTextTest, StudentOfTheCurrentVariant) {
  ResetState();
  StudentNames[3] = "Ли_Вэй";
  VariantIndex = 2;
  EXPECT_EQ(StudentNameTeX(), "Ли\\_Вэй");
}

}  // namespace

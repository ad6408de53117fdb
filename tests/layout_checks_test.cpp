/*
 * Feeds short latex logs to CheckLatexLog and compares the returned messages word for word. A
 * table pairs each log with its expected findings, and one loop runs the rows with the probe
 * required. A last call drops that requirement.
 */
#include "tests/layout_checks.h"

#include <gtest/gtest.h>

#include "shell/texout/codec.h"

namespace {

TEST(LayoutChecksTest, LogFindings) {
  // Without this line a probed check puts its incomplete-check message first, so rows about other
  // findings start with it.
  const std::string ready = "Velmora probe: ready\n";
  struct Case {
    const char* what;
    std::string log;
    // Compared as a whole, so order counts: first appearance in the log, repeats folded into one
    // message.
    std::vector<std::string> findings;
  } cases[] = {
      {"clean", ready + "Underfull \\hbox (badness 10000) in paragraph at lines 3--4\n", {}},
      {"within the tolerance",
       ready + "Overfull \\hbox (4.0pt too wide) in paragraph at lines 3--4\n[]\n",
       {}},
      {"too wide, counted",
       ready + "Overfull \\hbox (60.21046pt too wide) in paragraph at lines 21--359\n[][]\n" +
           "Overfull \\hbox (60.21046pt too wide) in paragraph at lines 21--359\n[][]\n",
       {"main, строки 21--359: шире на 60.2pt [[][]] (×2)"}},
      {"answer files by their input",
       ready +
           "(./otv/otvo5a12J.tex\nOverfull \\hbox (170.4pt too wide) in alignment at lines 1--18\n"
           "[]\n) (./otv/OT2o5a12J.tex\nOverfull \\vbox (5pt too high) detected at line 9\n",
       {"otv, строки 1--18: шире на 170.4pt [[]]", "OT2, строка 9: выше на 5.0pt"}},
      {"page output",
       ready + "Overfull \\vbox (12.5pt too high) has occurred while \\output is active\n",
       {"main, при выводе страницы: выше на 12.5pt"}},
      {"lost character",
       ready + Utf8ToCp1251("Missing character: There is no с in font cmr12!\n"),
       {"main: нет знака в шрифте: с in font cmr12!"}},
      {"tall box",
       ready + "Velmora probe: tall box: content 142.5pt in 91.0pt, input line 63\n" +
           "Velmora probe: tall box: content 94.0pt in 91.0pt, input line 70\n",
       {"main, строка 63: содержимое рамки высотой 91.0pt занимает 142.5pt"}},
      {"probe missing",
       "Velmora probe: not installed\n",
       {"проба высоты рамок не подключилась: проверка неполна"}},
      {"probe silent", "", {"проба высоты рамок не подключилась: проверка неполна"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An excess must be above the 4pt tolerance: 4.0 is dropped, and so is content of 94.0 in
    // 91.0, only 3 over.
    EXPECT_EQ(CheckLatexLog(c.log, kOverfullTolerancePt, true), c.findings);
  }
  // The same empty log as in the last row, but with no probe expected its silence is no finding.
  EXPECT_TRUE(CheckLatexLog("", kOverfullTolerancePt, false).empty());
}

}  // namespace

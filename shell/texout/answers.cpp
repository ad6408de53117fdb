#include "shell/texout/answers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/table_fit.h"

namespace {

// The textbooks the statements refer to, as the teacher named them (empty:
// none; see shell/textbooks.h). Entry A leaves its "{\small" group open and B also its title group,
// so the text after them stays small (and B's bold) to the end of the
// document, where LaTeX reports the open groups and still finishes; the
// documents have always looked so, and keep that look without a book. C
// closes its group.
Textbooks gTextbooks;

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

std::string CurrentStudent() { return StudentNameTeX(); }

std::string Repeat(int n, const char* cell, const char* writer) {
  if (n < 0 || n > 255) {
    throw RunError(std::string(writer) + ": число столбцов " + std::to_string(n) +
                   " вне границ 0..255");
  }
  std::string s;
  for (int k = 0; k < n; ++k) s += cell;
  return s;
}

}  // namespace

void OpenAnswerTable(int n) {
  const std::string columns = Repeat(n, "l|", "OpenAnswerTable");
  AnswerTableOpen = true;
  AnswersFile.WriteLn("\\begin{tabular}{|l|l|" + columns + "}\\hline ");
}

void OpenAnswerTable2(int n) {
  const std::string columns = Repeat(n, "r|", "OpenAnswerTable2");
  AnswerTable2Open = true;
  AnswersFile2.WriteLn("\\noindent\\begin{center}\\begin{tabular}{|r|" + columns + "}\\hline ");
}

namespace {

// A key heading whose title is not known (tickets' keys) is taken at its
// tallest: a title that wraps to a second line.
constexpr double kAnswersHeadingPt = 90;

// Rewrites the channel's last table to fit; type is the size in effect where
// the channel's text starts. From keyStart (npos: none) on, the channel holds
// the key under its heading: text there above the table, when no table or
// picture stands in it and it is shorter than a page, shares the first page
// with the table.
void FitLastTable(OutputChannel& channel, double widthPt, double heightPt, TypeSize type,
                  std::size_t keyStart = std::string::npos) {
  const std::string& text = channel.Text();
  const std::size_t start = LastTableStart(text);
  if (start == std::string::npos) return;
  const std::string_view before = std::string_view(text).substr(0, start);
  double abovePt = 0;
  if (keyStart <= start) {
    // Only paragraphs ended above the table take lines of their own; what
    // stands in the table's paragraph (a setting such as \tabcolsep=2pt)
    // takes none.
    const std::string_view above = EndedParagraphs(before.substr(keyStart));
    if (!above.empty() && above.find("\\begin") == std::string_view::npos) {
      abovePt = EstimateTextHeight(above, widthPt, TypeSizeAt(before.substr(0, keyStart), type));
      if (abovePt >= heightPt) abovePt = 0;
    }
  }
  const std::string fitted = FitAnswerTable(std::string_view(text).substr(start), widthPt, heightPt,
                                            TypeSizeAt(before, type), abovePt);
  if (fitted.size() == text.size() - start) return;  // written as it is
  channel.Rollback(start);
  channel.Write(fitted);
}

}  // namespace

double AnswersHeadingPt(std::string_view title, double widthPt) {
  // As latex sets it (measured on rendered keys: 65.5pt under a one-line
  // title): the problem's code in 12pt type (14.5pt), «Ответы.» and the
  // title in bold \large (18pt a line, the title sharing its last line with
  // the date, about 55pt) and the 14pt skip; and 7pt to spare for what the
  // rows' reckoning leaves out (the line skip above the table, struts a
  // little taller than the rows' skip), so a table that only just fits
  // by the reckoning is parted rather than pushed off the heading's page.
  // The title's width: bold, about 5% over the estimate (measured: the
  // longest titles, one on a line with the date and one that pushes it to
  // the next, are told apart).
  constexpr double kFixedPt = 14.5 + 18 + 14 + 7, kLinePt = 18, kDatePt = 55, kBold = 1.05;
  // Titles are stored padded with blanks, which latex drops.
  const std::size_t end = title.find_last_not_of(' ');
  const double width = kBold * EstimateTextWidth(title.substr(0, end + 1), 14.4) + kDatePt;
  return kFixedPt + kLinePt * std::max(1.0, std::ceil(width / widthPt));
}

void CloseAnswerTables(double widthPt, bool fit, std::size_t keyStart, double headingPt) {
  if (AnswerTableOpen) {
    AnswersFile.Write(R"(\hline\end{tabular})");
    if (fit) {
      const double heading = headingPt > 0 ? headingPt : kAnswersHeadingPt;
      FitLastTable(AnswersFile, widthPt, TextHeightPt - heading, {}, keyStart);
    }
  }
  if (AnswerTable2Open) {
    AnswersFile2.Write(R"(\hline\end{tabular})");
    // The second answers are input after the first, in the type they end in.
    if (fit) FitLastTable(AnswersFile2, widthPt, TextHeightPt, TypeSizeAt(AnswersFile.Text()));
    AnswersFile2.Write(R"(\end{center})");
  }
}

void EndAnswerRow() {
  AnswersFile.WriteLn(NamedAssignmentsMode ? R"( & \\\hline )" : R"(  \\\hline )");
}

void WriteAnswerRowHeader() {
  const std::string no = FmtReal2(PrintedVariantNo());
  if (NamedAssignmentsMode) {
    OpenAnswerTable(2);
    AnswersFile.WriteLn("{\\bf " + no + "} & " + CurrentStudent() + R"(\\\hline )");
  } else {
    // The number's line may not end a page: the table under it follows.
    AnswersFile.WriteLn("\\vskip2mm " + no + ". \\par\\nobreak");
    OpenAnswerTable(2);
  }
  AnswerTableOpen = false;
}

void WriteVariantCardAns(int width) {
  if (NamedAssignmentsMode) {
    AnswersFile.WriteLn("\\noindent\\fbox{\\parbox{" + FmtReal(width) + "pt}{{\\bf " +
                        FmtReal(PrintedVariantNo()) + ".}\\hfill " + CurrentStudent() +
                        R"( \\ )");
  } else {
    AnswersFile.Write("\\noindent\\fbox{\\parbox{380pt}{{\\bf " + FmtReal2(PrintedVariantNo()) +
                      R"(.} \\ )");
  }
}

void WriteSmallNote(Txt s) {
  if (!TicketMode) TexFile.WriteLn("{\\small" + std::string(s.view()) + "}");
}

void WriteNote(Txt s) {
  if (!TicketMode) TexFile.Write(s.view());
}

const char* TextbookAText() { return gTextbooks.a.c_str(); }

const char* TextbookCText() { return gTextbooks.c.c_str(); }

void TakeTextbooks(Textbooks books) { gTextbooks = std::move(books); }

const Textbooks& CurrentTextbooks() { return gTextbooks; }

namespace {

// The teacher's page in red, as the references print it: " \Red{(с.45.)}"
// for page 45 and tail "."; nothing without a page.
std::string OwnPage(const std::string& page, const char* tail) {
  return page.empty() ? "" : " \\Red{(с." + page + tail + ")}";
}

}  // namespace

void CiteTextbookA(int /*page*/) {
  if (TicketMode) return;
  if (gTextbooks.a.empty()) {
    TexFile.WriteLn(R"(\vskip1mm{\small\par\vskip3mm\noindent)");
    return;
  }
  TexFile.Write(R"(\vskip1mm{\small\par\noindent)" + gTextbooks.a);
  TexFile.WriteLn(OwnPage(gTextbooks.pageA, ".") + "\\vskip3mm\\noindent");
}

void WriteTextbookALine(int /*page*/) {
  if (gTextbooks.a.empty()) {
    TexFile.WriteLn(R"(\par\vskip3mm\noindent)");
    return;
  }
  TexFile.Write(R"(\vskip1mm{\small\par\noindent)" + gTextbooks.a);
  TexFile.WriteLn(OwnPage(gTextbooks.pageA, ".") + "}\\vskip3mm\\noindent");
}

void CiteTextbookB(int /*page*/) {
  if (gTextbooks.b.empty()) {
    TexFile.WriteLn(R"(\vskip1mm{\small{\bf\par\noindent)");
    return;
  }
  TexFile.Write(R"(\vskip1mm{\small\par\noindent)" + gTextbooks.b);
  TexFile.WriteLn(gTextbooks.pageB.empty()
                      ? std::string(" {\\bf\\par\\noindent")
                      : " {\\bf\\Red{(с." + gTextbooks.pageB + ")}\\par\\noindent");
}

void EndRowCiteTextbookC(int /*page*/) {
  if (NamedAssignmentsMode && AnswerTableOpen) AnswersFile.Write(" & ");
  if (AnswerTableOpen) AnswersFile.WriteLn(R"( \\\hline )");
  if (AnswerTable2Open) AnswersFile2.WriteLn(R"( \\\hline )");
  if (TicketMode) return;
  if (gTextbooks.c.empty()) {
    TexFile.WriteLn(R"(\par\noindent)");
    return;
  }
  TexFile.Write(R"(\vskip1pt{\small\par\noindent)" + gTextbooks.c + "}");
  TexFile.WriteLn(OwnPage(gTextbooks.pageC, ".") + "\\\\\\noindent");
}

void CiteTextbookCExample(int /*page*/, Txt /*example*/) {
  if (TicketMode) return;
  if (gTextbooks.c.empty()) {
    TexFile.WriteLn(R"(\par\vskip1mm\noindent)");
    return;
  }
  TexFile.WriteLn(R"(\vskip1mm{\small\par\noindent)" + gTextbooks.c +
                  OwnPage(gTextbooks.pageC, "") + R"(\par}\vskip1mm\noindent)");
}

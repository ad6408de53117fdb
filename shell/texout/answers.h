// Answer tables, per-variant cards, notes and textbook references.
#pragma once

#include <string>
#include <string_view>

#include "shell/texout/writers.h"

/// Answers: "\begin{tabular}{|", n + 2 times "l|", "}\hline " and a line
/// end; sets AnswerTableOpen. OpenAnswerTable(3) writes
/// "\begin{tabular}{|l|l|l|l|l|}\hline ".
void OpenAnswerTable(int n);
/// Second answers: "\noindent\begin{center}\begin{tabular}{|", n + 1 times
/// "r|", "}\hline " and a line end; sets AnswerTable2Open.
void OpenAnswerTable2(int n);

/// Closes what is open as a run ends: "\hline\end{tabular}" into the answers
/// and "\hline\end{tabular}\end{center}" into the second answers. With fit,
/// each table is written so that it fits a text width of widthPt and a page
/// of TextHeightPt (FitAnswerTable): the runs do so for the files latex
/// reads, while documents kept in memory keep the tables as written. The
/// rows are reckoned in the type in effect where each table starts (the
/// second answers follow the first); keyStart marks where the key's own
/// text starts in the answers, under its heading (npos: no heading), so that
/// a note between the two and the table share the page; headingPt is the
/// heading's height (AnswersHeadingPt; 0: a heading with a two-line title).
void CloseAnswerTables(double widthPt, bool fit, std::size_t keyStart = std::string::npos,
                       double headingPt = 0);
/// The height of a problem set's key heading (code, «Ответы.», the title
/// with the date, the skip under them) in a text width of widthPt.
double AnswersHeadingPt(std::string_view title, double widthPt);

/// Answers: " & \\\hline " in named mode, else "  \\\hline ", with a line end.
void EndAnswerRow();
/// Answers: a small table of the current variant alone (the variant number,
/// in named mode also the student). Clears AnswerTableOpen: the variant entry
/// closes this table itself, never the driver.
void WriteAnswerRowHeader();
/// Answers: opens the framed card of the current variant. Named mode:
/// "\noindent\fbox{\parbox{<width>pt}{{\bf <no>.}\hfill <student> \\ " and a
/// line end; otherwise a 380 pt card "...{{\bf <no>.} \\ " with the width
/// unused and the line left open. The caller closes the two braces.
void WriteVariantCardAns(int width);

/// Main, unless TicketMode: "{\small", s, "}" and a line end.
void WriteSmallNote(Txt s);
/// Main, unless TicketMode: s with no line end.
void WriteNote(Txt s);

/// The textbooks the statements cite, LaTeX that prints each line as the
/// teacher typed it (ReadTextbooks): a for mechanics, b for the dynamics of
/// systems, c for mathematics, each with the page the teacher gave it (empty:
/// none, and no page is printed). An empty book is cited nowhere: no line, no
/// page; what follows keeps the size (and after b the weight) it has after a
/// reference. The page argument of the writers below is the page in the book
/// the statements were first written for; it is printed nowhere, as it may
/// belong to no book the teacher named.
struct Textbooks {
  std::string a, b, c;
  std::string pageA = {}, pageB = {}, pageC = {};
};
/// The textbooks of the runs that follow (a run takes its start folder's).
void TakeTextbooks(Textbooks books);
/// The textbooks in use; none at program start.
const Textbooks& CurrentTextbooks();

/// Main, unless TicketMode: "\vskip1mm{\small\par\noindent", entry A,
/// " \Red{(с.", its page, ".)}" (without a page nothing),
/// "\vskip3mm\noindent" and a line end; its "{\small" group stays open.
/// Without entry A only the group: "\vskip1mm{\small\par\vskip3mm\noindent".
void CiteTextbookA(int page);
/// Main, in every mode: entry A with its page as a line of its own in small
/// type, its group closed: "\vskip1mm{\small\par\noindent", entry A,
/// " \Red{(с.96.)}}\vskip3mm\noindent" and a line end for its page 96 (no
/// page: "}\vskip3mm..."). Without entry A: "\par\vskip3mm\noindent".
void WriteTextbookALine(int page);
/// Main, in every mode: "\vskip1mm{\small\par\noindent", entry B,
/// " {\bf\Red{(с.", its page, ")}\par\noindent" (no page: " {\bf\par\noindent")
/// and a line end: the size and bold groups stay open. Without entry B only the groups:
/// "\vskip1mm{\small{\bf\par\noindent".
void CiteTextbookB(int page);
/// Ends the open answer rows (" & " first in named mode, then " \\\hline "
/// and a line end in each file whose table is open); then, unless
/// TicketMode, "\vskip1pt{\small\par\noindent", entry C, "} \Red{(с.",
/// its page, ".)}" (no page: "}"), "\\\noindent" and a line end; without
/// entry C "\par\noindent".
void EndRowCiteTextbookC(int page);
/// Entry A alone, with no group around it, for a statement that names the
/// book in its own words; "" without entry A.
const char* TextbookAText();
/// Entry C alone, with no group around it, for a statement that recommends
/// the book inside its own small-type group; "" without entry C.
const char* TextbookCText();
/// Main, unless TicketMode: entry C with its page as a line of its own in
/// small type, 1 mm of space above and below:
/// "\vskip1mm{\small\par\noindent", entry C, " \Red{(с.224)}" for its page
/// 224 (no page: nothing), "\par}", "\vskip1mm\noindent" and a line end.
/// The example named with the page belongs to the book the statement was
/// first written for and is printed nowhere. Without entry C:
/// "\par\vskip1mm\noindent".
void CiteTextbookCExample(int page, Txt example);

// Answer tables whose cells hold pictures ("Графы" tab).
#include "problems/aigraphs/answer_pictures.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

void RestartPictureAnswerTable(std::string_view head) {
  // The break goes in before the sixth row, not after the fifth variant's
  // cells: the run ends that row after the variant (with the student's name
  // in named sets), and the end belongs in the old table.
  if (VariantIndex <= 1 || (VariantIndex - 1) % 5 != 0) return;
  // A problem set's answers heading leaves one group open, which its footer
  // closes: the "}" here closes it and the footer closes the new box.
  // Exam tickets write no such heading.
  TexWriteAns(TicketMode
                  ? R"(\end{tabular}\par\noindent\begin{tabular}{|l|l|l|}\hline)"
                  : R"(\end{tabular} } \par \parbox{429pt}{\begin{tabular}{|l|l|l|}\hline)");
  // A part on a new page is read alone: it repeats the head row.
  TexWriteAns(std::string(head));
  EndAnswerRow();
}

void BeginPictureAnswerRow(int variantNo) {
  TexTextNumAns("", " & \\raisebox{-0.5\\height}{", variantNo);
}

void EndPictureAnswerRow() { TexWriteAns("}"); }

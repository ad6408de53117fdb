/*
 * Writes texts and formatted numbers into the main document and the two answer files, leaving line
 * ends to the variant of the writer called. The writers that mix texts with numbers funnel into
 * Interleave, which differs per caller only in channel, number format and line end. Picture
 * openings raise a counter kept per channel, OpenPictures or OpenPicturesAns, and the closers
 * lower it through ClosePicture, so each opening must come before its closing on the same channel.
 * Saved boxes share the main document's counter.
 */
#include "shell/texout/writers.h"

#include <initializer_list>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"

namespace {

using Format = std::string (*)(double);

// s1, n1, s2, n2, ..., last text: the shape of every text-number writer.
void Interleave(OutputChannel& out, std::initializer_list<Txt> texts,
                std::initializer_list<double> numbers, Format format, bool line_end) {
  // A number follows each text while numbers remain, so callers pass one text more than numbers
  // and the last text ends the output: {"a=", ";"} with {2.5} gives "a=", "2.5", ";". Numbers
  // beyond the count of texts would be dropped silently.
  auto number = numbers.begin();
  for (const Txt& text : texts) {
    out.Write(text.view());
    if (number != numbers.end()) out.Write(format(*number++));
  }
  if (line_end) out.WriteLn();
}

// Str takes two further arguments, so this wrapper gives it the one-double shape that Format
// requires.
std::string Fixed53(double v) { return Str(v, 5, 3); }

// The first pair is the picture's size, the second the coordinates of its lower left corner. The
// closing % makes TeX swallow the line end, which would otherwise put a space into the picture.
std::string PictureOpening(double w, double h, double x0, double y0, Format format) {
  return "\\noindent\\begin{picture}(" + format(w) + "," + format(h) + ")(" + format(x0) + "," +
         format(y0) + ")%";
}

// An \end{picture} with no open picture would leave a document that latex
// rejects far from the fault; stop the run where it happens instead.
void ClosePicture(int& open, const char* channel) {
  // Tested before the counter is lowered, so it never goes below zero and a refused close leaves
  // it as it was.
  if (open <= 0) {
    throw RunError(std::string("Конец рисунка без его начала (") + channel + ")");
  }
  --open;
}

}  // namespace

void TexWrite(Txt s) { TexFile.Write(s.view()); }
void TexWriteLn(Txt s) { TexFile.WriteLn(s.view()); }
void TexWriteLnAlt(Txt s) { TexFile.WriteLn(s.view()); }
void TexWriteAns(Txt s) { AnswersFile.Write(s.view()); }
void TexWriteLnAns(Txt s) { AnswersFile.WriteLn(s.view()); }
void TexWriteAns2(Txt s) { AnswersFile2.Write(s.view()); }
void TexWriteLnAns2(Txt s) { AnswersFile2.WriteLn(s.view()); }

void TexNum(double x) { TexFile.Write(FmtReal(x)); }
void TexNumAns(double x) { AnswersFile.Write(FmtReal(x)); }
void TexNumAns2(double x) { AnswersFile2.Write(FmtReal(x)); }

void TexTextNum(Txt s1, Txt s2, double x) { Interleave(TexFile, {s1, s2}, {x}, FmtReal, false); }
void TexTextNumLn(Txt s1, Txt s2, double x) {
  Interleave(TexFile, {s1, s2}, {x}, FmtReal, true);
}
void TexTextNum2Ln(Txt s1, Txt s2, Txt s3, double x, double y) {
  Interleave(TexFile, {s1, s2, s3}, {x, y}, FmtReal, true);
}
void TexTextNum3Ln(Txt s1, Txt s2, Txt s3, Txt s4, double x, double y, double z) {
  Interleave(TexFile, {s1, s2, s3, s4}, {x, y, z}, FmtReal, true);
}
void TexTextNum4Ln(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, double x, double y, double z,
                   double w) {
  Interleave(TexFile, {s1, s2, s3, s4, s5}, {x, y, z, w}, FmtReal, true);
}
void TexTextNum5(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, Txt s6, double a, double b, double c,
                 double d, double e) {
  Interleave(TexFile, {s1, s2, s3, s4, s5, s6}, {a, b, c, d, e}, FmtReal, false);
}
void TexTextNumAns(Txt s1, Txt s2, double x) {
  Interleave(AnswersFile, {s1, s2}, {x}, FmtReal2, false);
}
void TexTextNumLnAns(Txt s1, Txt s2, double x) {
  Interleave(AnswersFile, {s1, s2}, {x}, FmtReal2, true);
}
void TexTextNum2LnAns(Txt s1, Txt s2, Txt s3, double x, double y) {
  Interleave(AnswersFile, {s1, s2, s3}, {x, y}, FmtReal, true);
}
void TexTextNum2LnAnsAlt(Txt s1, Txt s2, Txt s3, double x, double y) {
  Interleave(AnswersFile, {s1, s2, s3}, {x, y}, FmtReal, true);
}
void TexTextNum3Ans(Txt s1, Txt s2, Txt s3, Txt s4, double x, double y, double z) {
  Interleave(AnswersFile, {s1, s2, s3, s4}, {x, y, z}, FmtReal, false);
}
void TexTextNum4LnAns(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, double x, double y, double z,
                      double w) {
  Interleave(AnswersFile, {s1, s2, s3, s4, s5}, {x, y, z, w}, FmtReal, true);
}
void TexTextReal4Ans(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, double a, double b, double c,
                     double d) {
  Interleave(AnswersFile, {s1, s2, s3, s4, s5}, {a, b, c, d}, Fixed53, false);
}

void TexTextCoefAns(Txt s1, Txt s2, double x) {
  // Only an exact 1 drops the number; -1, or a value a rounding error away from 1, takes the other
  // branch, which also ends the line.
  if (x == 1) {
    AnswersFile.Write(s1.view());
    AnswersFile.Write(s2.view());
    return;
  }
  TexTextNumLnAns(s1, s2, x);
}

void WritePointLn(double x, double y) {
  TexFile.WriteLn("(" + FmtReal(x) + "," + FmtReal(y) + ")");
}

void BeginPicture(double w, double h, double x0, double y0) {
  TexFile.WriteLn(PictureOpening(w, h, x0, y0, FmtReal));
  // Counted after the write, so an opening that throws is not taken for an open picture.
  ++OpenPictures;
}
void BeginPictureAns(double w, double h, double x0, double y0) {
  AnswersFile.WriteLn(PictureOpening(w, h, x0, y0, FmtReal2));
  ++OpenPicturesAns;
}
void EndPicture() {
  // Runs before the write, so an unmatched close throws with nothing added to the document.
  ClosePicture(OpenPictures, "основной файл");
  TexFile.WriteLn("\\end{picture}");
}
void EndPictureAns() {
  ClosePicture(OpenPicturesAns, "файл ответов");
  AnswersFile.Write("\\end{picture}");
}

void BeginSbox(Txt name) {
  const std::string n(name.view());
  // The name comes without its backslash. The brace opened here stays open until EndSboxPic, and
  // the % keeps a space out of the box.
  TexFile.WriteLn("\\newsavebox{\\" + n + "}\\sbox{\\" + n + "}{%");
  BeginPicture(2, 2, 0, 0);
}
void EndSboxPic() {
  // BeginSbox counted its picture through BeginPicture, so it is uncounted here. EndPicture would
  // balance the counter too, but leave the brace of \sbox open.
  ClosePicture(OpenPictures, "основной файл");
  TexFile.WriteLn("\\end{picture}}");
}

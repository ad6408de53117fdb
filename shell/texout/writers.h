// Text writers, number writers and picture openings of the three channels.
//
// Nothing here inserts blanks: every blank of the output is in a text
// argument or a number format. Whether a writer ends the line is part of the
// LaTeX produced and is stated for each one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/bounded.h"

/// A text argument. A number where a text belongs does not compile (not even
/// the literal 0), so the interleaved writers cannot be called out of order.
class Txt {
 public:
  Txt(const char* s) : s_(s) {}         // NOLINT: literals are texts
  Txt(std::string_view s) : s_(s) {}    // NOLINT
  Txt(const std::string& s) : s_(s) {}  // NOLINT
  template <std::size_t N>
  Txt(const BoundedString<N>& s) : s_(s.str()) {}  // NOLINT
  Txt(std::nullptr_t) = delete;
  Txt(int) = delete;
  Txt(long) = delete;
  Txt(double) = delete;
  std::string_view view() const { return s_; }

 private:
  std::string_view s_;
};

/// TexWrite("x") writes "x" into the main document, no line end.
void TexWrite(Txt s);
/// TexWriteLn("x") writes "x" and a line end into the main document.
void TexWriteLn(Txt s = "");
/// The same contract as TexWriteLn.
void TexWriteLnAlt(Txt s = "");
/// Into the first answer file, no line end / with a line end.
void TexWriteAns(Txt s);
void TexWriteLnAns(Txt s = "");
/// Into the second answer file, no line end / with a line end.
void TexWriteAns2(Txt s);
void TexWriteLnAns2(Txt s = "");

/// FmtReal(x) into the main document / answer file / second answer file.
void TexNum(double x);
void TexNumAns(double x);
void TexNumAns2(double x);

// Texts and numbers alternate: s1, x, s2, y, s3 ... (texts first in the call).
/// TexTextNum("a=", ";", 2.5) writes "a=2.5;" (main, FmtReal, no line end).
void TexTextNum(Txt s1, Txt s2, double x);
void TexTextNumLn(Txt s1, Txt s2, double x);
void TexTextNum2Ln(Txt s1, Txt s2, Txt s3, double x, double y);
void TexTextNum3Ln(Txt s1, Txt s2, Txt s3, Txt s4, double x, double y, double z);
void TexTextNum4Ln(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, double x, double y, double z,
                   double w);
void TexTextNum5(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, Txt s6, double a, double b, double c,
                 double d, double e);
/// Answer file, FmtReal2: TexTextNumAns("&", " ", 0.0054) writes "&0.54\cdot10^{-2} ".
void TexTextNumAns(Txt s1, Txt s2, double x);
void TexTextNumLnAns(Txt s1, Txt s2, double x);
/// Answer file, FmtReal.
void TexTextNum2LnAns(Txt s1, Txt s2, Txt s3, double x, double y);
void TexTextNum2LnAnsAlt(Txt s1, Txt s2, Txt s3, double x, double y);
void TexTextNum3Ans(Txt s1, Txt s2, Txt s3, Txt s4, double x, double y, double z);
void TexTextNum4LnAns(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, double x, double y, double z,
                      double w);
/// Answer file, numbers as Str(v, 5, 3), no line end.
void TexTextReal4Ans(Txt s1, Txt s2, Txt s3, Txt s4, Txt s5, double a, double b, double c,
                     double d);
/// x = 1: s1 s2 with no number and no line end; else TexTextNumLnAns(s1, s2, x).
void TexTextCoefAns(Txt s1, Txt s2, double x);
/// WritePointLn(1, 2.5) writes "(1,2.5)" and a line end (main).
void WritePointLn(double x, double y);

/// "\noindent\begin{picture}(w,h)(x0,y0)%" and a line end (main, FmtReal).
void BeginPicture(double w, double h, double x0, double y0);
/// The same into the first answer file, numbers by FmtReal2.
void BeginPictureAns(double w, double h, double x0, double y0);
/// "\end{picture}" and a line end (main).
void EndPicture();
/// "\end{picture}" with no line end (first answer file).
void EndPictureAns();
/// "\newsavebox{\name}\sbox{\name}{%", a line end, then BeginPicture(2, 2, 0, 0).
void BeginSbox(Txt name);
/// "\end{picture}}" and a line end: closes the picture and the box.
void EndSboxPic();

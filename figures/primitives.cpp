/*
 * Turns drawing requests into picture-mode TeX commands for the main output or, in the Ans
 * routines, for the first answer file. Shapes, labels and saveboxes pass through small string
 * builders that format coordinates and join text. Answer numbers take a longer path: they are
 * either held back for the caller to collect or shifted a line or more to clear numbers already
 * put in the same picture. The hold and the record of placed numbers live as long as the process,
 * so a new run must reset them first.
 */
#include "figures/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/bounded.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"

namespace {

// The command comes with its first brace in `open`: Pair("\mt{", 0, 5.25) gives "\mt{0}{5.25}".
std::string Pair(const char* open, double x, double y) {
  return std::string(open) + FmtReal(x) + "}{" + FmtReal(y) + "}";
}
std::string Mt(double x, double y) { return Pair("\\mt{", x, y); }
std::string Pp(double x, double y) { return Pair("\\pp{", x, y); }

std::string Put(std::string_view s, double x, double y) {
  return "\\put(" + FmtReal(x) + "," + FmtReal(y) + ")" + std::string(s);
}

// FmtReal2 of a label in text mode: its "\cdot10^{-2}" form needs math mode.
std::string TextNumber(double v) {
  std::string s = FmtReal2(v);
  if (s.find('\\') != std::string::npos) s = "$" + s + "$";
  return s;
}

std::string Text(std::string_view s) { return std::string(s); }

// The numbers of the first answer file held back for a card's placement.
struct Hold {
  bool on = false;
  std::vector<HeldAnswerText> texts;
};
Hold& AnswerHold() {
  static Hold hold;
  return hold;
}

// The numbers put so far in the answers' last picture.
struct EarlierNumbers {
  // The offset of the last "\begin{picture}" in the answer text, npos for none, and the length of
  // that text at the previous call. Together they tell when `placed` belongs to an older picture.
  std::size_t picture = std::string::npos, seen = 0;
  double unit = 1;
  FreePlaceFinder placed = FreePlaceFinder(1);
};
EarlierNumbers& Earlier() {
  static EarlierNumbers earlier;
  return earlier;
}

// The numbers of an answer diagram are put where their values fall, and
// close values of neighbouring ends would print over each other: a number
// that would cover one put earlier in the same picture moves a line up or
// down, whichever is free first. The sizes are those of \scriptsize digits
// at the picture's \unitlength.
double ClearOfEarlierNumbers(double x, double y, std::size_t chars) {
  auto& [picture, seen, unit, placed] = Earlier();
  const std::string& text = AnswersFile.Text();
  const std::size_t begin = text.rfind("\\begin{picture}");
  // A different offset means that another picture has begun. A text shorter than before means that
  // it was started again, which catches a new picture beginning at the same offset as the old one.
  if (begin != picture || text.size() < seen) {
    picture = begin;
    unit = begin == std::string::npos ? 1 : UnitLengthAt(text, begin);
    placed = FreePlaceFinder(unit);
  }
  seen = text.size();
  // Outside a picture (or after its end) there is nothing to keep apart.
  if (begin == std::string::npos || text.find("\\end{picture}", begin) != std::string::npos) {
    return y;
  }
  // Sizes in points become picture units: three characters take 12.6 by 6.5 at unit 1, and 6.3 by
  // 3.25 at unit 2. Source characters are counted, so a "$...$" form reserves more width than it
  // prints.
  const double w = 4.2 * static_cast<double>(chars) / unit, h = 6.5 / unit;
  TextShape number;
  // The box reaches 1.5 pt below the \put point and 5 pt above it.
  number.glyphs.push_back({0, -1.5 / unit, w, h - 1.5 / unit});
  // The place asked for is tried first, then one, two and three line heights away, up before down.
  // At unit 1 a number that covers an earlier one is tried next at y + 6.5.
  for (double dy : {0.0, h, -h, 2 * h, -2 * h, 3 * h, -3 * h}) {
    if (placed.Cost(number, x, y + dy) < FreePlaceFinder::kOverText) {
      // Recorded at its shifted place, so that later numbers avoid where it really stands.
      placed.Text(number, x, y + dy);
      return y + dy;
    }
  }
  // None free: the number stays where it was put.
  return y;
}

void PutNumberTextAns(const std::string& number, const std::string& open, const std::string& close,
                      double x, double y) {
  // Held texts keep the point as asked and leave the record of placed numbers untouched; whoever
  // takes them decides the place.
  if (AnswerHold().on) {
    AnswerHold().texts.push_back({open + number + close, x, y});
    return;
  }
  PutAtAns(open + number + close, x, ClearOfEarlierNumbers(x, y, number.size()));
}

}  // namespace

void MoveTo(double x, double y) { TexWrite(Mt(x, y)); }
void LineTo(double x, double y) { TexWrite(Pp(x, y)); }
void DrawLine(double x1, double y1, double x2, double y2) { TexWrite(Mt(x1, y1) + Pp(x2, y2)); }
void MoveToPoint(int i) { MoveTo(PointX[i], PointY[i]); }
void LineToPoint(int i) { LineTo(PointX[i], PointY[i]); }
void DrawLineBetweenPoints(int a, int b) { DrawLine(PointX[a], PointY[a], PointX[b], PointY[b]); }
void MoveToAns(double x, double y) { TexWriteAns(Mt(x, y)); }
void LineToAns(double x, double y) { TexWriteAns(Pp(x, y)); }
void MoveToPointAns(int i) { MoveToAns(PointX[i], PointY[i]); }
void LineToPointAns(int i) { LineToAns(PointX[i], PointY[i]); }
void DrawLineAns(double x1, double y1, double x2, double y2) {
  TexWriteLnAns(Mt(x1, y1) + Pp(x2, y2));
}
void DrawSegmentAns(int a, int b) { DrawLineAns(PointX[a], PointY[a], PointX[b], PointY[b]); }

void SetLineWidth(byte w) {
  switch (w) {
    case 1:
      TexWriteLn("\\spe%");
      break;
    case 5:
      TexWriteLn("\\speh%");
      break;
    case 10:
      TexWriteLn("\\spehh%");
      break;
    default:
      // Dividing by 10.0 keeps the fraction: code 6 gives 0.6, where integer division would give
      // 0. The trailing "%" hides the line end, which TeX could otherwise read as a space.
      TexWriteLn("\\special{em:linewidth" + FmtReal(w / 10.0) + "pt}%");
  }
}

void SetLineWidthAns(byte w) {
  switch (w) {
    case 1:
      // No "%" here: without a line end after it, it would comment out whatever is written next on
      // the line.
      TexWriteAns("\\spe");
      break;
    case 5:
      TexWriteAns("\\speh");
      break;
    case 10:
      TexWriteAns("\\spehh");
      break;
    default:
      TexWriteLnAns("\\special{em:linewidth" + FmtReal2(w / 10.0) + "pt}%");
  }
}

void PutAt(Txt s, double x, double y) { TexWrite(Put(s.view(), x, y)); }
void PutAtLn(Txt s, double x, double y) { TexWriteLn(Put(s.view(), x, y)); }
void PutAtAns(Txt s, double x, double y) { TexWriteAns(Put(s.view(), x, y)); }
void PutText(Txt s, double x, double y) { PutAt("{" + Text(s.view()) + "}", x, y); }
void PutMath(Txt s, double x, double y) { PutAt("{$" + Text(s.view()) + "$}", x, y); }
void PutScriptText(Txt s, double x, double y) {
  PutAt("{\\scriptsize " + Text(s.view()) + "}", x, y);
}
void PutBlueLabel(Txt s, double x, double y) {
  PutText("\\small \\Blue{" + Text(s.view()) + "}", x, y);
}
void PutLabel(Txt s, double x, double y) {
  PutAtLn("{\\scriptsize " + LabelColor + "{" + Text(s.view()) + "}}", x, y);
}
// The name comes without its backslash, which is added here.
void PutBox(Txt name, double x, double y) {
  PutAt("{\\usebox{\\" + Text(name.view()) + "}}", x, y);
}
void PutBoxAns(Txt name, double x, double y) {
  PutAtAns("{\\usebox{\\" + Text(name.view()) + "}}", x, y);
}
void PutBoxAtPoint(int i, Txt name) { PutBox(name, PointX[i], PointY[i]); }

void PutFixedHinge(double x, double y) { PutBox("hing", x, y); }
void PutUpHinge(double x, double y) { PutBox("uphing", x, y); }
void PutMovableHinge(double x, double y) { PutBox("hingmobil", x, y); }
void PutUpMovableHinge(double x, double y) { PutBox("uphingmobil", x, y); }
void PutBuiltIn(double x, double y) { PutBox("zadelka", x, y); }
void PutUpBuiltIn(double x, double y) { PutBox("upzadelka", x, y); }
void PutRodEndRight(double x, double y) { PutBox("rster", x, y); }
void PutRodEndLeft(double x, double y) { PutBox("lster", x, y); }
void PutFixedHingeAtPoint(int i) { PutBoxAtPoint(i, "hing"); }
void PutUpHingeAtPoint(int i) { PutBoxAtPoint(i, "uphing"); }
void PutHingeAtPoint(int i, bool hanging) {
  hanging ? PutUpHingeAtPoint(i) : PutFixedHingeAtPoint(i);
}
void PutMovableHingeAtPoint(int i) { PutBoxAtPoint(i, "hingmobil"); }
void PutDnstAtPoint(int i) { PutBoxAtPoint(i, "dnst"); }

void DrawCircle(double x, double y, double d) {
  // Exactly 3, not "about 3": the macro circle is the joint ring.
  if (d == 3) {
    PutAt("{\\CR}", x, y);
  } else {
    // The diameter is rounded to a whole unit only after the test above, so 2.6 gives "{\circle{
    // 3}}" and not the ring macro.
    PutAt("{\\circle{" + Str(d, 2, 0) + "}}", x, y);
  }
}
void DrawExactCircle(double x, double y, double d) { PutAt("{\\circle{" + FmtReal(d) + "}}", x, y); }
void DrawDisk(double x, double y, double d) { PutAt("{\\circle*{" + Str(d, 2, 0) + "}}", x, y); }
void DrawCircleAtPoint(int i, byte d) { DrawCircle(PointX[i], PointY[i], d); }
void DrawJoint(int i) {
  const double x = PointX[i], y = PointY[i];
  // The colour group spans three writes, none of which ends the line. Without the closing brace
  // the colour would run on into later drawing.
  TexWrite("\\BrickRed{");
  DrawCircle(x, y, 3);
  TexWrite("}");
}
void DrawDoubleCircle(byte d1, byte d2, double x, double y) {
  DrawCircle(x, y, d1);
  DrawCircle(x, y, d2);
}
void DrawDoubleCircleAtPoint(int i, byte d1, byte d2) {
  DrawDoubleCircle(d1, d2, PointX[i], PointY[i]);
}
void DrawRingAtPoint(int i) { DrawCircle(PointX[i], PointY[i], 10); }
void DrawSmallDot(double x, double y) { PutAt("{\\circle*{2}}", x, y); }
void DrawDotAtPointAns(int i) { PutAtAns("{\\circle*{3}}", PointX[i], PointY[i]); }

std::string FormatNonZero(double v) {
  if (v == 0) return "0";
  const std::string s = FmtReal2(v);
  // Cutting the "\cdot10^{-2}" form would leave a broken command.
  if (s.find('\\') != std::string::npos) return "$" + s + "$";
  return CutChars(s, 8);
}

void PutNumber(double x, double y, double v) {
  PutAt("{\\scriptsize " + TextNumber(v) + "}", x, y);
}
void PutItalicNumber(double x, double y, double v) {
  PutAt("{\\it\\scriptsize " + TextNumber(v) + "}", x, y);
}
void PutSmallNumber(double x, double y, double v) {
  PutAt("{\\small " + TextNumber(v) + "}", x, y);
}
void PutFootnoteNumber(double x, double y, double v) {
  PutAt("{\\footnotesize  " + Str(v, 6, 4) + "}", x, y);
}
void PutBareNumber(double x, double y, double v) { PutAt("{" + FormatNonZero(v) + "}", x, y); }
void PutNonZeroNumberLn(double x, double y, double v) {
  if (v == 0) return;
  PutAtLn("{\\scriptsize " + TextNumber(v) + "}", x, y);
}
void PutIntNumber(double x, double y, double v) {
  PutAt("{\\scriptsize " + CutChars(Str(v, 4, 0), 5) + "}", x, y);
}
void PutIntNumberRight(double x, double y, double v) {
  PutAt("{\\makebox(0,0)[r]{\\scriptsize " + CutChars(Str(v, 4, 0), 5) + "}}", x, y);
}
void PutMathNumber(Txt s, double x, double y, double v) {
  // FmtReal2 is called directly, not through TextNumber: the text is already inside "$...$", and a
  // further "$" would end the math. The cut to 12 characters applies to s alone.
  PutAt("{$" + CutChars(s.view(), 12) + FmtReal2(v) + "$}", x, y);
}
void PutNumberAns(double x, double y, double v) {
  PutNumberTextAns(TextNumber(v), "{\\scriptsize ", "}", x, y);
}
void PutBlackNumberAns(double x, double y, double v) {
  PutNumberTextAns(TextNumber(v), "{\\Black{\\scriptsize ", "}}", x, y);
}
void PutAbsNumberAns(double x, double y, double v) {
  if (std::fabs(v) <= 1e-8) return;
  PutNumberTextAns(FmtReal(std::fabs(v)), "{\\scriptsize ", "}", x, y);
}
void PutNumberAnsOpt(double x, double y, double v) {
  if (std::fabs(v) <= 1e-8) return;
  const double w = AnsAbsFlag != 0 ? std::fabs(v) : v;
  PutNumberTextAns(FmtRealCoarse(w), "{\\scriptsize ", "}", x, y);
}
void PutNumberOrZeroAns(double x, double y, double v) {
  // Values this small are taken as zero, so a rounding leftover such as -1e-9 prints as a plain 0
  // without decimals.
  if (std::fabs(v) <= 1e-8) {
    PutNumberTextAns("0", "{\\scriptsize ", "}", x, y);
  } else {
    PutNumberTextAns(CutChars(Str(v, 4, 2), 8), "{\\scriptsize ", "}", x, y);
  }
}

void ForgetAnswerNumbers() {
  // Replacing the whole hold also switches it off, so numbers that follow are written again.
  AnswerHold() = Hold{};
  Earlier() = EarlierNumbers{};
}

void HoldAnswerNumbers(bool on) {
  AnswerHold().on = on;
  // Switching off keeps the texts, so they can still be taken after writing has resumed; switching
  // on drops those not yet taken.
  if (on) AnswerHold().texts.clear();
}
bool AnswerNumbersHeld() { return AnswerHold().on; }
std::size_t HeldAnswerNumberCount() { return AnswerHold().texts.size(); }
std::vector<HeldAnswerText> TakeHeldAnswerNumbers() {
  std::vector<HeldAnswerText> texts = std::move(AnswerHold().texts);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly. The `on` flag
  // stays as it was: if set, later numbers are still held.
  AnswerHold().texts.clear();
  return texts;
}

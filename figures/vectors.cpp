#include "figures/vectors.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/primitives.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"

namespace {

int Sign(double v) { return (v > 0) - (v < 0); }

// The length of a \vector or \line. Its "\cdot10^{-2}" form would not
// compile there; such a length prints by FmtReal.
std::string LengthText(double len) {
  const std::string s = FmtReal2(len);
  return s.find('\\') == std::string::npos ? s : FmtReal(len);
}

std::string Stroke(const char* kind, int dx, int dy, double len) {
  return std::string(kind) + "(" + std::to_string(dx) + "," + std::to_string(dy) + "){" +
         LengthText(len) + "}";
}

std::string Place(double x, double y) { return "\\put(" + FmtReal(x) + "," + FmtReal(y) + ")"; }

void RequireDirection(double dx, double dy, const char* routine) {
  if (dx == 0 && dy == 0) {
    throw RunError(std::string("Нулевое направление линии (") + routine + ")");
  }
}

}  // namespace

void DrawVector(int dx, int dy, double x, double y, double len) {
  TexWriteLn(Place(x, y) + "{" + Stroke("\\vector", dx, dy, len) + "}");
}

void DrawVectorAtAngle(double angle, double x, double y, double len) {
  const double c = std::cos(angle), s = std::sin(angle);
  const auto milli = [](double v) { return static_cast<int>(Round(1000 * v)); };
  const int dx = milli(c), dy = dx != 0 ? milli(s) : Sign(s);
  // A \vector's length is its horizontal extent, its vertical one when upright.
  DrawVector(dx, dy, x, y, dx != 0 ? len * std::fabs(c) : len);
}

void DrawRedVectorAns(int dx, int dy, double x, double y, double len) {
  TexWriteLnAns(Place(x, y) + "{\\Red{" + Stroke("\\vector", dx, dy, len) + "}}");
}

void DrawRedThickVector(int dx, int dy, double x, double y, double len) {
  TexWriteLn("\\Red{" + Place(x, y) + "{\\thicklines" + Stroke("\\vector", dx, dy, len) + "}}%");
}

void DrawSignedVector(int dx, int dy, double value, double x, double y, double len) {
  if (value > 0) {
    DrawVector(dx, dy, x, y, len);
  } else if (value < 0) {
    // Start at the far end and point back, so the head touches (x, y).
    const double k = dx != 0 ? static_cast<double>(dy) / dx : dy;
    const int s = dx != 0 ? Sign(dx) : 1;
    DrawVector(-dx, -dy, x + Sign(dx) * len, y + s * k * len, len);
  }
}

void DrawSignedVectorLabeled(int dx, int dy, Txt label, double value, double x, double y,
                             double len, double ox, double oy) {
  DrawSignedVector(dx, dy, value, x, y, len);
  PutLabel(label, x + ox, y + oy);
}

void DrawForceArrow(int dx, int dy, Txt label, double value, double x, double y, double len,
                    double ox, double oy) {
  TexWrite("{\\thicklines\\Red{");
  DrawSignedVectorLabeled(dx, dy, label, value, x, y, len, ox, oy);
  TexWriteLn("}}%");
}

void DrawRedForceLabeled(int dx, int dy, Txt label, double x, double y, double len, double ox,
                         double oy) {
  DrawRedThickVector(dx, dy, x, y, len);
  PutLabel(label, x + ox, y + oy);
}

void DrawRedVectorLabeledAns(int dx, int dy, Txt label, double x, double y, double len, double ox,
                             double oy) {
  DrawRedVectorAns(dx, dy, x, y, len);
  PutAtAns(label, x + ox, y + oy);
}

void DrawLatexLine(int dx, int dy, double x, double y, double len) {
  RequireDirection(dx, dy, "DrawLatexLine");
  const double end_x = dx != 0 ? x + len * Sign(dx) : x;
  const double end_y = dx != 0 ? y + len * dy / std::abs(dx) : y + len * Sign(dy);
  TexWriteLn(Place(x, y) + "{" + Stroke("\\line", dx, dy, len) + "}");
  LastX = end_x;
  LastY = end_y;
}

void DrawThickLatexLine(int dx, int dy, double x, double y, double len) {
  RequireDirection(dx, dy, "DrawThickLatexLine");
  TexWrite("{\\thicklines");
  DrawLatexLine(dx, dy, x, y, len);
  TexWrite("}");
}

void DrawSlopeLine(double x, double y, double dx, double dy, double len) {
  RequireDirection(dx, dy, "DrawSlopeLine");
  const double end_x = dx != 0 ? x + Sign(dx) * len : x;
  const double end_y = dx != 0 ? y + len * dy / std::fabs(dx) : y + Sign(dy) * len;
  DrawLine(x, y, end_x, end_y);
  LastX = end_x;
  LastY = end_y;
}

void DrawPolarLine(double x, double y, double angle, double len) {
  const double end_x = x + len * std::cos(angle);
  const double end_y = y + len * std::sin(angle);
  DrawLine(x, y, end_x, end_y);
  LastX = end_x;
  LastY = end_y;
}

namespace {

// The path of an arrow of any slope: the shaft to the tip, then two barbs of
// length head at 20° to it; LastX/LastY := the tip.
void WriteArrowPath(double x, double y, double dx, double dy, double head) {
  const double len = std::sqrt(dx * dx + dy * dy);
  const double ux = dx / len, uy = dy / len;
  const double tip_x = x + dx, tip_y = y + dy;
  const double c = std::cos(0.3490658503988659), s = std::sin(0.3490658503988659);
  const double barb1_x = tip_x - head * (ux * c + uy * s),
               barb1_y = tip_y - head * (uy * c - ux * s);
  const double barb2_x = tip_x - head * (ux * c - uy * s),
               barb2_y = tip_y - head * (uy * c + ux * s);
  MoveTo(x, y);
  LineTo(tip_x, tip_y);
  LineTo(barb1_x, barb1_y);  // the path runs on into the first barb
  DrawLine(tip_x, tip_y, barb2_x, barb2_y);
  TexWriteLn();
  LastX = tip_x;
  LastY = tip_y;
}

}  // namespace

void DrawArrowLine(double x, double y, double dx, double dy) {
  RequireDirection(dx, dy, "DrawArrowLine");
  WriteArrowPath(x, y, dx, dy, ArrowHeadLength);
}

void DrawRedForceStroke(double x, double y, double angle, double len) {
  if (!(len > 0)) throw RunError("Нулевая длина стрелки силы (DrawRedForceStroke)");
  TexWrite("\\Red{");
  // The width of \thicklines, that of the figures' other force arrows.
  SetLineWidth(8);
  WriteArrowPath(x, y, len * std::cos(angle), len * std::sin(angle), 4);
  TexWrite("}");
  SetLineWidth(1);
}

bool LevelFromLeft(double fx, double fy, double tx, double ty) {
  const double run = tx - fx;
  return run > 0 && std::fabs(ty - fy) <= std::tan(20 * std::numbers::pi / 180) * run;
}

void DrawLabeledLine(char letter, double lx, double ly, double x1, double y1, double x2,
                     double y2) {
  PutLabel("$" + std::string(1, letter) + "$", lx, ly);
  // A leader coming level from the left to the letter's middle reads as a
  // minus sign before it: it ends at the letter's foot instead. Either end
  // may be the one at the letter.
  const bool firstAtLetter = std::hypot(x1 - lx, y1 - ly) <= std::hypot(x2 - lx, y2 - ly);
  double& ex = firstAtLetter ? x1 : x2;
  double& ey = firstAtLetter ? y1 : y2;
  const double fx = firstAtLetter ? x2 : x1, fy = firstAtLetter ? y2 : y1;
  if (ex <= lx + 0.5 && LevelFromLeft(fx, fy, ex, ey) && ey > ly + 0.5 && ey < ly + 4.5) {
    ey = ly - 0.3;
  }
  DrawLine(x1, y1, x2, y2);
}

void DrawLabeledLineA(char letter, double x, double y) {
  DrawLabeledLine(letter, x, y, x + 5, y + 2, x + 12, y - 4);
}

void DrawLabeledLineB(char letter, double x, double y) {
  DrawLabeledLine(letter, x, y, x - 1, y + 2, x - 12, y - 4);
}

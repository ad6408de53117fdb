// Constrained torsion of a thin-walled open bar ("Механика материалов" tab, problem 30).
#include "problems/mechmat/constrained_torsion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/texout/channel.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kE = 2e11, kG = 8e10;

/// The four prepared sections: principal sectorial coordinates of points
/// 1..3, J_omega and the wall length, for the flange width b and height h.
/// The coordinates count counter-clockwise as seen from the free end, the
/// sense in which the torque symbol of a positive M turns (its arc runs over
/// the bar's near side from top to bottom), so that B and phi share it.
void SetSectionValues(ConstrainedTorsionData& d) {
  const double b = d.b, h = d.h;
  double* w = d.omega;
  switch (d.section) {
    case 1:
      w[1] = -b * h / 4, w[2] = b * h / 4, w[3] = -b * h / 4;
      d.jOmega = b * b * b * h * h / 24;
      d.wallLength = 2 * b + h;
      break;
    case 2: {
      const double n = 2 * (h + 6 * b);
      w[1] = -b * h * (h + 3 * b) / n, w[2] = 3 * b * b * h / n, w[3] = -3 * b * b * h / n;
      d.jOmega = b * b * b * h * h * (2 * h + 3 * b) / (12 * (h + 6 * b));
      d.wallLength = 2 * b + h;
      break;
    }
    case 3: {
      const double n = 2 * (h + 2 * b);
      w[1] = -b * h * (h + b) / n, w[2] = b * b * h / n, w[3] = -b * h * (h + b) / n;
      d.jOmega = b * b * b * h * h * (2 * h + b) / (12 * (h + 2 * b));
      d.wallLength = 2 * b + h;
      break;
    }
    default: {
      const double n = 2 * (3 * h + 2 * b);
      w[1] = 3 * b * h * h / n, w[2] = -3 * b * h * h / n, w[3] = b * h * (3 * h + 4 * b) / n;
      d.jOmega = b * b * h * h * (40 * b * b + 68 * b * h + 3 * h * h) / (6 * (3 * h + 2 * b));
      d.wallLength = 2 * (2 * b + h);
      break;
    }
  }
}

/// Picture position of section point i (the force arrows start there).
void PointPosition(int section, int i, double& x, double& y) {
  x = i == 1 ? 100 : 120;
  y = i == 1 ? 0 : (i == 2 ? 10 : 20);
  if (i == 3 && (section == 2 || section == 4)) y = 25;
  if (i == 2 && section == 3) x = 110, y = 15;
}

/// Writes the section's point numbers, each at the clear place nearest its
/// point that reads as its own: right under point 1 stands the ruler's
/// extension line, by which a number reads as the dimension's. A number
/// keeps a stroke's clearance off every line; where none of the places by
/// its point does (point 1 between the bar's edges, which run a number's
/// height apart), it stands off in the open with a leader to its point.
void PutPointNumbers(int section) {
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(UnitLengthAt(text, begin));
  ReadPictureInk(text, begin, text.size(), finder);
  // The ruler's extension lines, as the macro file draws them under the bar:
  // a number must read nearer its point than any of them.
  for (const double x : {0.0, 22.0, 45.0, 100.0}) finder.Anchor({x, -1, x, -10});
  for (int i = 1; i <= 3; ++i) {
    double x = 0, y = 0;
    PointPosition(section, i, x, y);
    finder.Anchor({x, y, x, y});
  }
  // A point of a leader, to be judged as a text is.
  TextShape dot;
  dot.glyphs.push_back({-0.01, -0.01, 0.01, 0.01});
  // A place with a thin line's edge nearer than a point to the number's ink
  // loses to any led one (kCrowded over kLed): 0.8pt between a number's
  // foot and a line, or its top 0.6pt under the next, reads as standing on
  // it or wedged between.
  constexpr double kCrowded = 40, kLed = 12, kInkGrowPt = 0.2, kLeaderTextGapPt = 2;
  for (int i = 1; i <= 3; ++i) {
    double x = 0, y = 0;
    PointPosition(section, i, x, y);
    const std::string content = "\\tiny " + std::to_string(i);
    const TextShape shape = ShapeOfPutText(content, finder.PtPerUnit());
    const PlaceBox b = shape.Bounds();
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    const PlaceAnchor own{x, y, x, y};
    // The number's ink grown by kInkGrowPt: a line counted close by to it
    // (within a point of its middle) comes within a point of the ink.
    TextShape clearance = shape;
    for (PlaceBox& g : clearance.glyphs) {
      g = LetterInkBox(g, finder.PtPerUnit());
      const double grow = kInkGrowPt / finder.PtPerUnit();
      g = {g.x0 - grow, g.y0 - grow, g.x1 + grow, g.y1 + grow};
    }
    // Crowded: a line too near, or a text it reads with as one word, or,
    // unless a leader ties it to its point, another text nearer than that
    // point (the section's b under a "3" reads as its label).
    const auto crowded = [&](double px, double py, bool led) {
      const PlaceCostParts parts = finder.CostParts(clearance, px, py);
      const PlaceBox at{px + b.x0, py + b.y0, px + b.x1, py + b.y1};
      const double mine = led ? 0 : own.Distance(at) * finder.PtPerUnit();
      return parts.Touched() || parts.close > 0 || finder.TextsWithin(shape, px, py, mine) > 0;
    };
    // Round the point, nearest first, lower right (the flanges run up and
    // right from it) before the rest; then, farther off, the led places.
    std::vector<PlaceCandidate> places;
    for (const double r : {1.5, 2.0, 2.5, 3.0, 3.5, 4.0}) {
      for (int k = 0; k < 24; ++k) {
        const double a = -std::numbers::pi / 3 + k * std::numbers::pi / 12;
        const double cx = x + (r + w / 2) * std::cos(a), cy = y + (r + h / 2) * std::sin(a);
        PlaceCandidate c{cx - w / 2 - b.x0, cy - h / 2 - b.y0, r + 0.05 * k};
        if (crowded(c.x, c.y, false)) c.penalty += kCrowded;
        places.push_back(c);
      }
    }
    for (const double r : {4.0, 5.0, 6.0, 7.0}) {
      for (int k = 0; k < 48; ++k) {
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 24;
        const double ux = std::cos(a), uy = std::sin(a);
        const double cx = x + (r + w / 2) * ux, cy = y + (r + h / 2) * uy;
        PlaceCandidate c{cx - w / 2 - b.x0, cy - h / 2 - b.y0, kLed + r + 0.05 * k};
        if (crowded(c.x, c.y, true)) continue;
        // From just off the point's dot to a stroke's clearance short of
        // the number.
        const double nx = std::clamp(x, cx - w / 2, cx + w / 2);
        const double ny = std::clamp(y, cy - h / 2, cy + h / 2);
        const double len = std::hypot(nx - x, ny - y);
        const double gap = 0.8 / finder.PtPerUnit(), start = 1.2 / finder.PtPerUnit();
        if (len - gap - start < 2 / finder.PtPerUnit()) continue;
        c.leader = true;
        c.lx1 = x + (nx - x) * start / len, c.ly1 = y + (ny - y) * start / len;
        c.lx2 = x + (nx - x) * (len - gap) / len, c.ly2 = y + (ny - y) * (len - gap) / len;
        // A leader along a line or close beside it reads as part of it:
        // its middle and its end keep a stroke's clearance off the rest.
        const auto lineNear = [&](double px, double py) {
          const PlaceCostParts parts = finder.CostParts(dot, px, py);
          return parts.Touched() || parts.close > 0;
        };
        // A letter close beside it reads with it ("b/"); its start stands
        // by the point's own lines.
        const auto near = [&](double t) {
          const double px = c.lx1 + (c.lx2 - c.lx1) * t, py = c.ly1 + (c.ly2 - c.ly1) * t;
          return (t > 0 && lineNear(px, py)) ||
                 finder.TextsWithin(dot, px, py, kLeaderTextGapPt, false) > 0;
        };
        // Nor may it carry on a line through the point: it would read as
        // that line drawn on past the point.
        const double back = 3 / finder.PtPerUnit();
        if (near(0) || near(0.5) || near(1) ||
            lineNear(x - (nx - x) * back / len, y - (ny - y) * back / len)) {
          continue;
        }
        places.push_back(c);
      }
    }
    const PlaceCandidate& c = places[finder.Choose(shape, places, &own)];
    PutAtLn("{" + content + "}", c.x, c.y);
    if (c.leader) {
      SetLineWidth(4);
      DrawLine(c.lx1, c.ly1, c.lx2, c.ly2);
      TexWriteLn("");
    }
  }
}

void DrawTorqueSymbol(int m, double x, double y) {
  PutBox(m > 0 ? "vbigrmomentpt" : "vbigrmomentptm", x, y);
}

const char* const kBoxes[] = {"", "risA", "risB", "risC", "risD"};

}  // namespace

ConstrainedTorsionData ConstrainedTorsionFromParams() {
  ConstrainedTorsionData d;
  d.section = VariantParam1;
  d.loadCase = VariantParam2;
  d.p1 = 10 * (VariantParam5 - 10);
  if (std::abs(d.p1) < 20) d.p1 = 200;
  d.p2 = 10 * (VariantParam6 - 10);
  if (std::abs(d.p2) < 20) d.p2 = -300;
  d.m = VariantParam7 - 10;
  if (std::abs(d.m) < 2) d.m = 2;
  d.m1 = VariantParam4 - 2;
  if (std::abs(d.m1) < 2) d.m1 = -5;
  if (d.m1 == d.m) d.m1 = 2 * d.m;
  d.l1 = 5 * VariantParam3 + 140;
  d.l2 = 5 * VariantParam4 + 160;
  d.l3 = static_cast<int>(Round(d.l1 / 2.0)) + VariantParam4 - 1;
  d.b = 3 * (VariantParam2 + VariantParam3 + VariantParam4) + 12;
  d.h = VariantParam5 / 2 + VariantParam3 / 2 + 22;
  if (d.section == 4) d.b /= 2, d.h /= 2;
  SetSectionValues(d);
  static const int kFirst[] = {0, 1, 1, 2, 0}, kSecond[] = {0, 2, 3, 3, 0};
  d.i1 = kFirst[d.loadCase], d.i2 = kSecond[d.loadCase];
  return d;
}

double UnitTorqueAngle(double z, double a, double length, double k, double gjd) {
  const double kz = k * z;
  return (kz - std::sinh(kz) +
          (std::cosh(kz) - 1) * (std::sinh(k * length) - std::sinh(k * (length - a))) /
              std::cosh(k * length)) /
         (gjd * k);
}

ConstrainedTorsionSolution SolveConstrainedTorsion(const ConstrainedTorsionData& d) {
  ConstrainedTorsionSolution s;
  s.jd = d.wallLength / 3 * 1e-12;
  s.jOmega = d.jOmega * 1e-18;
  s.k = std::sqrt(kG * s.jd / (kE * s.jOmega));
  const double a = d.l1 / 100.0, length = (d.l1 + d.l2) / 100.0, z = d.l3 / 100.0;
  const double gjd = kG * s.jd;
  if (d.loadCase == 4) {
    // Two single-torque solutions superposed: the equation is linear.
    s.bimoment = 0;
    s.phi = d.m * UnitTorqueAngle(z, a, length, s.k, gjd) +
            d.m1 * UnitTorqueAngle(z, length, length, s.k, gjd);
  } else {
    s.bimoment = (d.p1 * d.omega[d.i1] + d.p2 * d.omega[d.i2]) * 1e-6;
    s.phi = d.m * UnitTorqueAngle(z, a, length, s.k, gjd) -
            s.bimoment * (std::cosh(s.k * z) - 1) / (gjd * std::cosh(s.k * length));
  }
  return s;
}

void MechMat30Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(8);
  TexWrite(R"(\input{ris1.txt})");
  TexWriteAns(
      R"(\No\ru & \mc{$J_\omega\cdot10^{11}$}& \mc{$J_d\cdot10^{10}$}& \mc{$k$}& )"
      R"(\mc{$B\cdot10^3$}& \mc{$\varphi$}\\\hline)");
  TexWriteAns(R"( \ru   &м$^6$ & м$^4$& м$^{-1}$ & Н$\cdot$м$^{2}$ & рад  \\\hline)");
  TexWriteLn(
      R"( Найти секториальный момент инерции $J_\omega$, момент инерции при кручении $J_d$, )"
      R"(изгибно-крутильную характеристику $k$, бимомент $B$ сил $P_1$, $P_2$ и угол поворота )"
      R"($\varphi$ сечения $z=l_3$ стержня открытого профиля.  Секториальные координаты, )"
      R"(бимомент и угол поворота положительны против хода часовой стрелки, если смотреть со )"
      R"(свободного конца стержня; силы $P$ --- при растяжении.  Модуль )"
      R"(упругости $E=2\cdot 10^5$~МПа, модуль сдвига  $G=8\cdot 10^4$~МПа, толщина стенки )"
      R"(равна 1 мм. \\ \noindent)");
}

void MechMat30Variant() {
  const ConstrainedTorsionData d = ConstrainedTorsionFromParams();
  BeginPicture(130, 55, -10, -20);
  TexWrite(R"(\thicklines\Red{)");
  PutBox(kBoxes[d.section], 0, 0);
  DrawTorqueSymbol(d.m, 55, 12);
  if (d.loadCase != 4) {
    const int points[] = {d.i1, d.i2};
    const int forces[] = {d.p1, d.p2};
    const char* const labels[] = {"$P_1$", "$P_2$"};
    for (int j = 0; j < 2; ++j) {
      double x = 0, y = 0;
      PointPosition(d.section, points[j], x, y);
      DrawSignedVectorLabeled(1, 0, labels[j], forces[j], x, y, 20, 21, -4);
    }
    PutLabel("$M$", 55, 29);
  } else {
    DrawTorqueSymbol(d.m1, 110, 12);
    PutLabel("$M_1$", 55, 29);
    // The channel's point 3 (120, 25) is named just right of where M_2 would
    // end above the arc, and section D writes its "b" by the arc's top:
    // M_2 goes left of the arc for both.
    PutLabel("$M_2$", d.section == 2 || d.section == 4 ? 95 : 110, 29);
  }
  TexWrite("}");
  PutPointNumbers(d.section);
  EndPicture();
  TexWrite(R"(\small )");
  if (d.loadCase != 4) {
    TexTextNum2Ln(R"(\par $P_1=)", R"($~Н, $P_2=)", R"($~Н, )", std::abs(d.p1), std::abs(d.p2));
    TexTextNumLn(R"($M=)", R"($~Н$\cdot$м )", std::abs(d.m));
  } else {
    TexTextNum2Ln(R"(\par $M_1=)", R"($~Н$\cdot$м,  $M_2=)", R"($~Н$\cdot$м.)", std::abs(d.m),
                  std::abs(d.m1));
  }
  TexTextNum3Ln(R"(\par $l_1=)", R"($~см,  $l_2=)", R"($~см,  $l_3=)", R"($~см.)", d.l1, d.l2,
                d.l3);
  TexTextNum2Ln(R"(\par $b=)", R"($~мм,  $h=)", R"($~мм.)", d.b, d.h);
  // The bar is metres long and its section centimetres high: one sketch
  // serves every variant, and it says so.
  TexWriteLn(R"(\par Рисунок не в масштабе.)");

  const ConstrainedTorsionSolution s = SolveConstrainedTorsion(d);
  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 0) + "&" + Str(s.jOmega * 1e11, 9, 3) +
                "&" + Str(s.jd * 1e10, 9, 3) + "&" + Str(s.k, 9, 3) + "&" +
                Str(s.bimoment * 1e3, 6, 3) + "&" + Str(s.phi, 6, 3));
}

// Projectiles without air resistance: two shots at the same speed, one
// quantity of one shot from the other's data ("Динамика" tab, problem 2,
// levels 3 to 10).
#include "problems/dynamics/projectile_problems.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/arcs.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kInvG = 0.1019367992;
constexpr double kRad = 0.01745329252;

double TanOf(double a) { return std::sin(a) / std::cos(a); }

double ArccosOf(double x) { return x == 0 ? M_PI / 2 : std::atan(std::sqrt(1 - x * x) / x); }

double ArcsinOf(double x) { return x == 1 ? M_PI / 2 : std::atan(x / std::sqrt(1 - x * x)); }

// The root of the flight time; negative when the height is out of reach.
double Reach(double v0, double h, double a) {
  const double up = v0 * std::sin(a);
  return up * up - 2 * 9.81 * h;
}

// The later (s = +1) or earlier (s = -1) moment the shot at the angle a is
// at the height h.
double FlightTimeToHeight(int s, double a, double v0, double h) {
  return (v0 * std::sin(a) + s * std::sqrt(Reach(v0, h, a))) * kInvG;
}

// The speed of the shot at the angle a through the point (l, h); 1111 when
// the point is not below the launch line.
double SpeedFromRange(double a, double l, double h) {
  const double rise = l * TanOf(a);
  return rise > h ? (l / std::cos(a)) * std::sqrt(4.905 / (rise - h)) : 1111;
}

// The height of the shot at the angle a at the distance l.
double HeightAt(double a, double l, double v0) {
  const double t = l / (v0 * std::cos(a));
  return l * TanOf(a) - 4.905 * t * t;
}

// The height of the target from the two distances of the two angles.
double HeightFromTwoShots(double a1, double a2, double l1, double l2) {
  const double c1 = l1 * std::cos(a2), c2 = l2 * std::cos(a1);
  return l1 * l2 * (l1 * std::sin(2 * a2) - l2 * std::sin(2 * a1)) * 0.5 / (c1 * c1 - c2 * c2);
}

// The lower (steep = false) or steeper angle through the point (l, h) at the
// speed v0: twice the angle less the elevation of the point has the sine O.
double AngleThroughPoint(double l, double h, double v0, bool steep = false) {
  const double r = Hypot(h, l);
  const double o = (h + 9.81 * (l / v0) * (l / v0)) / r;
  return (ArcsinOf(h / r) + (steep ? M_PI - ArcsinOf(o) : ArcsinOf(o))) / 2;
}

double Degrees(double a) { return a / kRad; }

const char* const kBoxNames[] = {"", "tpaekt", "tpaektS", "tpaektP", "tpaektO"};

// The pictures hold everything drawn in them: ground from x = 0, labels of
// the dimensions right of the targets.
constexpr double kPictureWidth = 100, kPictureHeight = 70;

// A distance between two arrow heads, labelled in its middle.
void HorizontalArrows(double x1, double x2, double y, const char* label) {
  const double mid = (x1 + x2) / 2;
  DrawVector(-1, 0, mid, y, mid - x1);
  DrawVector(1, 0, mid, y, x2 - mid);
  PutLabel(label, mid - 2, y + 1.5);
}

void VerticalArrows(double x, double y1, double y2, const char* label) {
  const double mid = (y1 + y2) / 2;
  DrawVector(0, -1, x, mid, mid - y1);
  DrawVector(0, 1, x, mid, y2 - mid);
  PutLabel(label, x + 1.5, mid - 2);
}

// What every layout draws: the ground at y = 20, the height and the
// distance, the launch velocity at the first shot's angle with that angle's
// arc, and the path. The path is the parabola that leaves along the velocity
// (a quadratic Bezier curve is one: its control point on the launch line,
// halfway across) and reaches the target on the branch the statement means.
struct Scene {
  double groundLength;
  double heightX, heightTop;  // the height's arrows from the ground up
  double distanceFrom, distanceTo;
  double launchX, launchY, alpha;  // alpha in radians
  double targetX, targetY;
  int pathPoints;
  bool redLaunch;
};

constexpr double kLaunchLength = 16;

void DrawScene(const Scene& s) {
  PutHatchUD(-1, 0, 20, s.groundLength);
  VerticalArrows(s.heightX, 20, s.heightTop, "$h$");
  HorizontalArrows(s.distanceFrom, s.distanceTo, 10, "$l$");
  const double tipX = s.launchX + kLaunchLength * std::cos(s.alpha),
               tipY = s.launchY + kLaunchLength * std::sin(s.alpha);
  // Over the arrow's tip, where the path (under its launch line) is not.
  PutLabel("$\\vec v_0$", tipX - 7, tipY + 2);
  // α is written last, once the arrow and the path are ink.
  const bool steep = s.alpha >= 35 * kRad;
  double at = 0;
  if (steep) {
    DrawArc(0, s.launchX, s.launchY, 0, s.alpha, 10);
  } else {
    // A flat shot, up to 30 degrees, leaves a thin wedge under its path:
    // the letter by the arc's middle would touch the launch arrow. It
    // stands where the wedge is first 5.2 high over its width, the arc
    // reaching out towards it: a unit over the ground and the path 0.7
    // over its top, so that neither line reads as under- or overlining
    // it, its top corner 2 under the launch arrow's line until past its
    // head; where the wedge never is (a gun on a platform), past the end
    // of the horizontal side, low enough to keep off the path over it.
    const double across = s.targetX - s.launchX, down = s.targetY - s.launchY;
    const double bend = (across * std::tan(s.alpha) - down) / (across * across);
    const auto wedge = [&](double d) { return d * std::tan(s.alpha) - bend * d * d; };
    const auto underHead = [&](double d) {
      return d > kLaunchLength * std::cos(s.alpha) + 0.5 ||
             ((d + 0.5) * std::tan(s.alpha) - 4.45) * std::cos(s.alpha) >= 2;
    };
    for (double d = 12; d <= 30 && at == 0; d += 0.5) {
      if (wedge(d) >= 5.2 && wedge(d + 5) >= 5.2 && underHead(d)) at = d;
    }
    DrawArc(0, s.launchX, s.launchY, 0, s.alpha, at > 0 ? std::min(15.0, at - 2) : 10);
  }
  if (s.launchY != 20) DrawLine(s.launchX + 1, s.launchY, s.launchX + 14, s.launchY);
  if (s.redLaunch) TexWrite("\\Red{");
  DrawVectorAtAngle(s.alpha, s.launchX, s.launchY, kLaunchLength);
  if (s.redLaunch) TexWrite("}");
  const double midX = (s.launchX + s.targetX) / 2;
  const double midY = s.launchY + (midX - s.launchX) * std::tan(s.alpha);
  TexWrite("\\bezier{" + std::to_string(s.pathPoints) + "}(" + FmtReal(s.launchX) + "," +
           FmtReal(s.launchY) + ")(" + FmtReal(midX) + "," + FmtReal(midY) + ")(" +
           FmtReal(s.targetX) + "," + FmtReal(s.targetY) + ")");
  if (steep) {
    // By the arc's middle where the arrow's head and the path leave room.
    FigureLabels().PutAngleClear("\\scriptsize $\\alpha$", s.launchX, s.launchY, 10, 0, s.alpha, 0,
                                 0);
  } else if (at > 0) {
    PutScriptText("$\\alpha$", s.launchX + at, s.launchY + 1);
  } else {
    PutScriptText("$\\alpha$", s.launchX + 15, s.launchY - 2.5);
  }
}

// A box standing on the ground between x1 and x2, up to top.
void DrawPlatform(double x1, double x2, double top) {
  DrawLine(x1, 20, x1, top);
  LineTo(x2, top);
  LineTo(x2, 20);
  TexWriteLn();
}

// How the printed height h and range l are drawn: the range at its
// layout's length and the height at h/l of it, the range shortened where
// that height would leave the picture. A height of metres over kilometres
// (a gun's platform, most targets on one) is too low for its own arrows:
// drawn at the least that shows them, with the figure saying it is not to
// scale.
struct Extent {
  double range, height;
  bool toScale;
};

Extent FitExtent(double ratio, double longest, double lowest, double highest) {
  if (ratio * longest < lowest) return {longest, lowest, false};
  if (ratio * longest <= highest) return {longest, ratio * longest, true};
  return {highest / ratio, highest, true};
}

// Gun on the ground, target on a platform.
void DefinePlatformTargetBox(double alpha, const Extent& e) {
  const double top = 20 + e.height, x = e.range;
  DrawPlatform(x - 6, x + 10, top);
  DrawScene({94, x + 15, top, 0, x, 0, 20, alpha, x, top, 40, false});
}

// Shell and a target at the distance l and the height h, reached still
// rising: the shell flies many times l.
void DefineHitHeightBox(double alpha, const Extent& e) {
  const double top = 20 + e.height, x = e.range;
  DrawLine(x, 20, x, top);
  DrawCircle(x, top, 3);
  TexWriteLn();
  DrawScene({94, x + 7, top, 0, x, 0, 20, alpha, x, top, 45, false});
}

// Body thrown against a horizontal plane above the launch point: it reaches
// the plane still rising, so the plane stands over the path's control point
// and under its launch line.
void DefineCeilingBox(double alpha, const Extent& e) {
  const double top = 20 + e.height, x = e.range;
  PutHatchUD(1, 24, top, 62);
  DrawScene({94, 90, top, 0, x, 0, 20, alpha, x, top, 35, true});
}

// Gun on a platform, target on the ground below.
void DefinePlatformGunBox(double alpha, const Extent& e) {
  const double top = 20 + e.height;
  DrawPlatform(2, 19, top);
  DrawScene({98, 24, top, 15, 15 + e.range, 15, top, alpha, 15 + e.range, 20, 40, false});
}

// The drawn extent of a layout's height and range: the picture keeps room
// over the target for its mark and the path, and right of it for the
// height's arrows.
Extent LayoutExtent(const ProjectileShot& s) {
  const double ratio = std::fabs(s.h) / s.l1;
  // The gun's platform keeps the height's letter off the angle's, set past
  // the launch line's end at the platform's top.
  switch (s.layout) {
    case 1:
      return FitExtent(ratio, 76, 8, 16);
    case 2:
      return FitExtent(ratio, 80, 8, 40);
    case 3:
      return FitExtent(ratio, 60, 8, 40);
    default:
      return FitExtent(ratio, 76, 16, 16);
  }
}

void WriteFigure(const ProjectileShot& s) {
  const std::string name = kBoxNames[s.layout];
  const double alpha = s.alpha1 * kRad;  // the first shot's angle, printed first
  const Extent e = LayoutExtent(s);
  TexWriteLn("\\sbox{\\" + name + "}{");
  BeginPicture(kPictureWidth, kPictureHeight, 0, 0);
  switch (s.layout) {
    case 1:
      DefinePlatformTargetBox(alpha, e);
      break;
    case 2:
      DefineHitHeightBox(alpha, e);
      break;
    case 3:
      DefineCeilingBox(alpha, e);
      break;
    default:
      DefinePlatformGunBox(alpha, e);
      break;
  }
  EndPicture();
  TexWriteLn("}");
  BeginPicture(kPictureWidth, kPictureHeight, 0, 0);
  PutBox(name, 0, 0);
  TexWriteLn();
  // Under the range's arrows, as the family's other figures say it.
  if (!e.toScale) PutAtLn("{\\scriptsize Рисунок не в масштабе.}", 0, 1.5);
  EndPicture();
}

std::string Whole(double x) { return Str(x, 5, 0); }

// Every layout's statement in one form: small type, no label of its own (the
// variant's heading already numbers it).
constexpr const char* kStatementBox = "\\hfill\\parbox[b]{280pt}{\\small";

// The gun's layouts: on the ground at a target on a platform (1, its last
// questions over two lines), on a platform (4).
void WriteGunLayout(const ProjectileShot& s) {
  const bool ground = s.layout == 1;
  TexWrite(kStatementBox);
  TexWrite(" Дальность стрельбы из орудия под углом ");
  TexTextNum2Ln(" ${\\alpha=", "^\\circ}$ составляет ", " м.", s.alpha1, s.l1);
  if (s.question <= 2) {
    TexTextNumLn(ground ? " Высота платформы, на которой находится цель ${h="
                        : " Высота платформы, на которой находится орудие ${h=",
                 "}$~м.", std::fabs(s.h));
  } else {
    // Both shots land on the platform's level: without it the two ranges
    // would belong to flat ground.
    TexWrite(ground ? " Цель находится на платформе неизвестной высоты."
                    : " Орудие находится на платформе неизвестной высоты.");
  }
  const char* const asks =
      s.question == 3 ? " Найти высоту платформы $h$, если при стрельбе под углом $"
                      : " Найти начальную скорость снаряда $v_0$, если при стрельбе под углом $";
  const char* const end = s.question == 3 ? "~м.}" : "~м. }";
  switch (s.question) {
    case 1:
      TexTextNumLn(" Найти дальность стрельбы при ${\\alpha=", "^\\circ}$.}", s.alpha2);
      break;
    case 2:
      TexTextNumLn(
          " Под каким углом необходимо произвести выстрел, чтобы попасть в цель на расстоянии ",
          "~м? }", s.l2);
      break;
    default:
      if (ground) {
        TexTextNumLn(asks, s.question == 3 ? "^\\circ$" : "^\\circ$ ", s.alpha2);
        TexTextNumLn(" снаряд упадет на расстоянии ", end, s.l2);
      } else {
        TexTextNum2Ln(asks, "^\\circ$ снаряд упадет на расстоянии ", end, s.alpha2, s.l2);
      }
      break;
  }
}

void WriteLayout2(const ProjectileShot& s) {
  TexWrite(kStatementBox);
  TexWrite(" Снаряд, выпущенный из орудия под углом ");
  TexTextNumLn(" ${\\alpha=", "^\\circ}$, попадает в цель на расстоянии ", s.alpha1);
  TexWrite(s.question <= 2 ? Whole(s.l1) + "~м" : "$l$ ");
  TexWriteLn(" на высоте ${h=" + Whole(s.h) + "}$~м.");
  switch (s.question) {
    case 1:
      TexWrite(" Под каким углом необходимо сделать выстрел из этого же орудия,");
      TexWriteLn(" чтобы  поразить цель на высоте ${h=" + Whole(s.h2) + "}$~м ?}");
      break;
    case 2:
      TexWrite(" На какую высоту попадет снаряд, если орудие выстрелит");
      TexWriteLn(" под углом $" + std::to_string(s.alpha2) + "^\\circ$ ?}");
      break;
    case 3:
      TexTextNum2Ln(" Найти $l$, если при стрельбе под углом $",
                    "^\\circ$  цель будет поражена на высоте ", "~м.}", s.alpha2, s.h2);
      break;
    default:
      TexTextNum2Ln(" Найти начальную скорость снаряда $v_0$, если при стрельбе под углом $",
                    "^\\circ$  цель будет поражена на высоте ", "~м.}", s.alpha2, s.h2);
      break;
  }
}

void WriteLayout3(const ProjectileShot& s) {
  TexWrite(kStatementBox);
  TexWrite(" Тело, брошенное под углом ");
  TexTextNum2Ln(" ${\\alpha=", "^\\circ}$ ударяется о горизонтальную плоскость на расстоянии ${l=",
                "}$~м.", s.alpha1, s.l1);
  if (s.question <= 2) TexTextNumLn("Высота плоскости ${h=", "}$~м.", s.h);
  const std::string a2 = std::to_string(s.alpha2);
  switch (s.question) {
    case 1:
      TexWriteLn(" Найти дальность броска при ${\\alpha=" + a2 + "^\\circ}$.}");
      break;
    case 2:
      TexTextNumLn("Под каким углом необходимо произвести бросок, чтобы его дальность была ",
                   "~м? }", s.l2);
      break;
    case 3:
      TexWriteLn(" Найти высоту плоскости $h$, если при броске под углом $" + a2 + "^\\circ$");
      TexWriteLn(" с той же начальной скоростью расстояние ${l= " + Whole(s.l2) + "}$~м.}");
      break;
    default:
      TexWriteLn(" Найти начальную скорость $v_0$, если при броске под углом $" + a2 + "^\\circ$ ");
      TexWriteLn(" с той же начальной скоростью его дальность равна " + Whole(s.l2) + "~м.}");
      break;
  }
}

// The answer cell: its label and the value; layout 2 has wider cells but for
// its angle.
void WriteAnswer(const ProjectileShot& s) {
  static const char* const kLabels[5][5] = {{},
                                            {"", "$l=", "$\\alpha=", "$h=", "$v_0="},
                                            {"", "$\\alpha=", "$h=", "$l=", "$v_0="},
                                            {"", "$l=", "$\\beta=", "$h=", "$v_0="},
                                            {"", "$l=", "$\\alpha=", "$h=", "$v_0="}};
  const bool angleOf2 = s.layout == 2 && s.question == 1;
  const int width = s.layout == 2 && !angleOf2 ? 7 : 6;
  const auto cell = [&](double x) { return Str(x, width, 3) + (angleOf2 ? "^\\circ$" : "$"); };
  std::string text = kLabels[s.layout][s.question] + cell(s.answer);
  // Both angles through the target answer the angle question.
  if (s.steepAnswer != 0)
    text += " или $" + cell(s.steepAnswer);
  TexWriteAns(text);
  if (s.layout == 1 && s.question == 1) TexWriteLnAns();
}

}  // namespace

ProjectileShot SolveProjectile(int p1, int p2, int p3, int p4, int p5) {
  ProjectileShot s;
  s.layout = p1;
  s.question = p2;
  s.alpha1 = 5 * p3 + (p1 == 3 ? 15 : 10);
  s.alpha2 = s.alpha1 + 5;
  const double a1 = s.alpha1 * kRad, a2 = s.alpha2 * kRad;
  switch (p1) {
    case 1:
      s.v0 = 20 * p4 + 100;
      s.h = 10 * p5;
      // The slowest flattest shot tops out just under 50 m: such a target
      // stands on a lower platform.
      if (Reach(s.v0, s.h, a1) < 0 || Reach(s.v0, s.h, a2) < 0) {
        s.h = 40;
        s.lowered = true;
      }
      break;
    case 2:
      s.v0 = 20 * p4 + 500;
      s.l1 = 100 * p3 + 1000;
      s.h = Round(HeightAt(a1, s.l1, s.v0));
      s.h2 = Round(HeightAt(a2, s.l1, s.v0));
      break;
    case 3: {
      s.v0 = 10 * p4 + 90;
      const double up = s.v0 * std::sin(a1);
      s.h = Round(up * up * 0.5 * kInvG * (0.9 - 0.01 * p5));
      break;
    }
    default:
      s.v0 = 20 * p4 + 300;
      s.h = -10 * p5;
      break;
  }
  if (p1 != 2) {
    const int side = p1 == 3 ? -1 : 1;
    s.l1 = Round(FlightTimeToHeight(side, a1, s.v0, s.h) * s.v0 * std::cos(a1));
    // The thrown body's second distance is made up for the angle question;
    // the height and the speed are found from two real throws.
    s.l2 = p1 == 3 && p2 <= 2
               ? s.l1 - 5 * p4
               : Round(FlightTimeToHeight(side, a2, s.v0, s.h) * s.v0 * std::cos(a2));
  }

  if (p1 == 2) {
    switch (p2) {
      case 1: {
        const double n = 2 * std::cos(a1) * std::cos(a1) * (s.l1 * TanOf(a1) - s.h);
        const double r = Hypot(s.l1, s.h2);
        const double o = ArcsinOf((s.h2 + n) / r);
        s.answer = Degrees((ArccosOf(s.l1 / r) + o) / 2);
        s.steepAnswer = Degrees((ArccosOf(s.l1 / r) + M_PI - o) / 2);
        break;
      }
      case 2:
        s.answer = HeightAt(a2, s.l1, SpeedFromRange(a1, s.l1, s.h));
        break;
      default: {
        const double c1 = std::cos(a1), c2 = std::cos(a2);
        const double l =
            2 * (s.h * c1 * c1 - s.h2 * c2 * c2) / (std::sin(2 * a1) - std::sin(2 * a2));
        s.answer = p2 == 3 ? l : SpeedFromRange(a1, l, s.h);
        break;
      }
    }
  } else {
    const int side = p1 == 3 ? -1 : 1;
    switch (p2) {
      case 1: {
        const double v = SpeedFromRange(a1, s.l1, s.h);
        s.answer = FlightTimeToHeight(side, a2, v, s.h) * v * std::cos(a2);
        break;
      }
      case 2: {
        const double v = SpeedFromRange(a1, s.l1, s.h);
        s.answer = Degrees(AngleThroughPoint(s.l2, s.h, v));
        // The steeper shot would meet layout 3's ceiling before the distance.
        if (p1 != 3) s.steepAnswer = Degrees(AngleThroughPoint(s.l2, s.h, v, true));
        break;
      }
      default: {
        const double h = HeightFromTwoShots(a1, a2, s.l1, s.l2);
        // The gun's platform stands -h above the target (layout 4): its
        // height is asked, as the other questions print it.
        s.answer = p2 == 3 ? (p1 == 4 ? -h : h) : SpeedFromRange(a1, s.l1, h);
        break;
      }
    }
  }
  return s;
}

void Dynamics02Head() {
  VariantBoxWidth = 360;
  TexWrite("\\newsavebox{\\tpaekt}");
  TexWrite("\\newsavebox{\\tpaektO}");
  TexWrite("\\newsavebox{\\tpaektS}");
  TexWrite("\\newsavebox{\\tpaektP}");
  OpenAnswerTable(5);
  TexWriteLnAns(
      "\\No & Ответ ($h$, $l$ --- в м, $v_0$ --- в м/с, углы --- в градусах)\\\\ \\hline");
}

void Dynamics02Variant() {
  if (VariantParam1 > 4) VariantParam1 = 1;
  if (VariantParam2 > 4) VariantParam2 = 1;
  const ProjectileShot s =
      SolveProjectile(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);
  if (s.lowered) VariantParam5 = 4;
  if (!std::isfinite(s.answer)) throw RunError("Снаряд не достигает цели: нет ответа");

  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&");
  WriteFigure(s);
  switch (s.layout) {
    case 2:
      WriteLayout2(s);
      break;
    case 3:
      WriteLayout3(s);
      break;
    default:
      WriteGunLayout(s);
      break;
  }
  WriteAnswer(s);
}

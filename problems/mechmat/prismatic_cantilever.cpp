// Combined loading of a prismatic cantilever ("Механика материалов" tab, problem 22).
#include "problems/mechmat/prismatic_cantilever.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/geometry.h"
#include "figures/free_place.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Shear modulus, Pa.
constexpr double kShearModulus = 8e10;

/// Side ratio n and torsion coefficient beta of a rectangle, n ascending.
constexpr double kTorsionTable[9][2] = {
    {1.0, 0.141}, {1.5, 0.196}, {2.0, 0.229},  {2.5, 0.249},   {3.0, 0.263},
    {4.0, 0.281}, {8.0, 0.307}, {10.0, 0.312}, {999.0, 0.333},
};

/// Where a force acts, (w, y) in units of the section's sides, by corner 1..4:
/// w = -1/2 is the front face, the one the figure shows.
constexpr double kForcePoint[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
/// The stress points A, B, C, D, (u, v) in the same units.
constexpr double kStressPoint[4][2] = {{0.5, -0.5}, {-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};

CantileverForce ForceFromParam(int p, int sizeParam) {
  CantileverForce f;
  f.corner = (p + 2) / 3;
  const double third = (p + 2) / 3.0;
  f.direction = static_cast<int>(Round((third - Trunc(third)) * 3)) + 1;
  const int sign = p < 5 ? 1 : -1;
  f.value = 5.0 * sign * static_cast<double>(Round((sizeParam + 20) * 0.2));
  return f;
}

/// The bar in oblique projection, drawn to one scale: its three segments
/// share the 168 units of its length as the printed E1 : E2 : E3, its
/// height and its depth (slanting by (2, 1), undiminished) take the same
/// units per centimetre. Sizes are on the half unit.
struct PrismDrawing {
  std::array<double, 4> x{};  ///< the sections, from the wall
  double height = 0;          ///< of the front face
  double dx = 0, dy = 0;      ///< from a front corner to the back one
};

constexpr double kPrismLength = 168;

double HalfUnit(double v) { return static_cast<double>(Round(v * 2)) / 2; }

PrismDrawing DrawingOf(const Cantilever& bar) {
  PrismDrawing d;
  const double whole = bar.segment[0] + bar.segment[1] + bar.segment[2];
  const double scale = kPrismLength / whole;
  double run = 0;
  for (int i = 1; i <= 2; ++i) {
    run += bar.segment[i - 1];
    d.x[i] = HalfUnit(run * scale);
  }
  d.x[3] = kPrismLength;
  d.height = HalfUnit(bar.height * scale);
  d.dx = HalfUnit(bar.depth * scale * 2 / std::sqrt(5.0));
  d.dy = d.dx / 2;
  return d;
}

/// The figure point of corner c of the section at the end of segment i (1..3).
void SetSectionPoints(const PrismDrawing& d) {
  ClearPoints(12);
  for (int i = 1; i <= 3; ++i) {
    const double x = d.x[i];
    PointX[4 * i - 3] = x, PointY[4 * i - 3] = 0;
    PointX[4 * i - 2] = x + d.dx, PointY[4 * i - 2] = d.dy;
    PointX[4 * i - 1] = x + d.dx, PointY[4 * i - 1] = d.height + d.dy;
    PointX[4 * i] = x, PointY[4 * i] = d.height;
  }
}

/// A letter of the figure, written once all the ink is drawn: where it went
/// on the bar of fixed size, and what it names (a corner, an arrow).
struct Letter {
  std::string text;
  double x, y;
  PlaceAnchor own;
};

/// Force i's arrow; its letter goes to `letters`.
void DrawForce(int i, const CantileverForce& f, std::vector<Letter>& letters) {
  const int point = 4 * (i - 1) + f.corner;
  const double px = PointX[point], py = PointY[point];
  const double off1 = f.corner <= 2 ? 19 : 0;
  const double off2 = f.corner == 1 || f.corner == 4 ? 15 : 0;
  const std::string label = "$P_" + std::to_string(i) + "$";

  TexWrite(R"({\thicklines )");
  switch (f.direction) {
    case 1:
      DrawSignedVector(-1, 0, f.value, px + 19, py, 19);
      letters.push_back({label, px + 9.5, py - 8, {px, py, px + 19, py}});
      break;
    case 2:
      DrawSignedVector(0, 1, f.value, px, py - off1, 19);
      // From below, the label stands beside the arrow's shaft, clear of the
      // bar's lower edge and of the dimension line under the bar.
      letters.push_back({label, px + 2, off1 > 0 ? -13 : py + 19 - 2, {px, py - off1, px, py - off1 + 19}});
      break;
    default: {
      // The answers take a positive force along the depth toward the front
      // (w decreasing), where (2, 1) points to the back: the arrow is turned.
      DrawSignedVector(2, 1, -f.value, px - off2, py - off2 * 0.5, 15);
      const PlaceAnchor own{px - off2, py - off2 * 0.5, px - off2 + 15, py - off2 * 0.5 + 7.5};
      // An arrow drawn behind its corner gets its label under its middle:
      // beyond its tail the label met that of a force on the section before.
      // From the lower back corner the arrow points at the next section's
      // front corner, whose force's arrow and label would meet a label at
      // its head: that label goes under its middle too.
      if (off2 > 0) {
        letters.push_back({label, px - 11, py - 13, own});
      } else if (f.corner == 2) {
        letters.push_back({label, px + 8, py - 6.5, own});
      } else {
        letters.push_back({label, px + 17, py + 8.5, own});
      }
      break;
    }
  }
  TexWrite("}");
}

/// The bar: four sections, the wall, the edges and the lines of the three
/// dimensions whose numbers the variant writes; the letters of the wall's
/// corners go to `letters`.
void DrawPrism(const PrismDrawing& d, std::vector<Letter>& letters) {
  const double h = d.height, dx = d.dx, dy = d.dy, end = kPrismLength;
  // Each letter names the corner whose stress the answers give under it:
  // beside the front or back, bottom or top corner of the wall's section.
  const char* const names[] = {"$A$", "$B$", "$C$", "$D$"};
  for (int k = 0; k < 4; ++k) {
    const bool front = kStressPoint[k][0] < 0, top = kStressPoint[k][1] > 0;
    const double cx = front ? 0 : dx, cy = (front ? 0 : dy) + (top ? h : 0);
    const double x = front ? (top ? -9 : -3) : (top ? dx + 1 : dx + 2);
    const double y = front ? (top ? h - 1 : -7) : (top ? h + dy + 2 : dy + 2);
    letters.push_back({names[k], x, y, {cx, cy, cx, cy}});
  }
  SetLineWidth(4);
  for (int i = 0; i <= 3; ++i) {
    MoveTo(d.x[i], 0);
    LineTo(d.x[i], h);
    LineTo(d.x[i] + dx, h + dy);
    DrawLine(d.x[i], -26, d.x[i], -24);
  }
  for (int i = 0; i <= 2; ++i) {
    DrawDashedLine(10, d.x[i], 0, d.x[i] + dx, dy);
    DrawDashedLine(10, d.x[i] + dx, h + dy, d.x[i] + dx, dy);
  }
  PutHatchLR(-1, 0, 0, h - 1);
  PutHatchLR(-1, dx, dy, h - 1);
  DrawDashedLine(24, dx, dy, end + dx, dy);
  DrawLine(0, 0, end, 0);
  DrawLine(0, h, end, h);
  DrawLine(dx, h + dy, end + dx, h + dy);
  LineTo(end + dx, dy);
  LineTo(end, 0);
  DrawLine(0, -26, end, -26);
  // The depth's line over the wall's top edge, the height's left of the wall.
  DrawLine(0, h + 5, dx, h + 5 + dy);
  DrawLine(0, h + 4, 0, h + 6);
  DrawLine(dx, h + 4 + dy, dx, h + 6 + dy);
  DrawLine(-10, 0, -10, h);
  DrawLine(-12, -1, -10, 0);
  DrawLine(-12, h - 1, -10, h);
}

/// The edges of the bar a letter of the wall's corners could be read by:
/// the section's four and the four long ones.
std::vector<PlaceAnchor> WallEdges(const PrismDrawing& d) {
  const double h = d.height, dx = d.dx, dy = d.dy, end = kPrismLength;
  return {{0, 0, dx, dy},
          {dx, dy, dx, h + dy},
          {dx, h + dy, 0, h},
          {0, h, 0, 0},
          {0, 0, end, 0},
          {dx, dy, end + dx, dy},
          {dx, h + dy, end + dx, h + dy},
          {0, h, end, h}};
}

/// The slopes of the edges (radians): along the bar, up, into the depth.
const double kEdgeSlopes[] = {0, std::acos(0.0), std::atan(0.5)};

/// Whether an edge that misses the corner a letter names runs between that
/// corner and the letter's box: the letter then reads as a point of that
/// edge (the hidden corner's A under the front face's lower edge).
bool CutOffByAnEdge(const PlaceBox& box, const PlaceAnchor& corner,
                    const std::vector<PlaceAnchor>& edges) {
  FreePlaceFinder others;
  for (const PlaceAnchor& e : edges) {
    const bool through =
        (e.x1 == corner.x1 && e.y1 == corner.y1) || (e.x2 == corner.x1 && e.y2 == corner.y1);
    if (!through) others.Stroke(e.x1, e.y1, e.x2, e.y2);
  }
  const double nx = std::clamp(corner.x1, box.x0, box.x1),
               ny = std::clamp(corner.y1, box.y0, box.y1);
  return others.CrossesStroke(corner.x1, corner.y1, nx, ny);
}

/// Places off the bar for a corner's letter, of bounds b about its \put
/// point: its middle on rings of 10 to 22 units about the corner (ax, ay),
/// its leader drawn from the corner to a unit short of its box. The letter
/// keeps 3 units off every edge, so that the leader is seen to run past
/// them to it, and the leader slants across the edges' three directions:
/// along one it would read as an edge of the bar.
std::vector<PlaceCandidate> LeaderPlaces(const PrismDrawing& d,
                                         const std::vector<PlaceAnchor>& edges, const PlaceBox& b,
                                         double ax, double ay) {
  const double pi = std::acos(-1.0);
  // Away from the section's middle, clear of the other corners' letters.
  const double ox = ax - d.dx / 2, oy = ay - (d.height + d.dy) / 2;
  std::vector<PlaceCandidate> places;
  for (int ring = 0; ring < 5; ++ring) {
    const double r = 10 + 3 * ring;
    for (int k = 0; k < 36; ++k) {
      const double t = k * pi / 18;
      PlaceCandidate c{ax + r * std::cos(t) - (b.x0 + b.x1) / 2,
                       ay + r * std::sin(t) - (b.y0 + b.y1) / 2, 30 + 3.0 * ring};
      const PlaceBox at{c.x + b.x0, c.y + b.y0, c.x + b.x1, c.y + b.y1};
      if (std::any_of(edges.begin(), edges.end(),
                      [&](const PlaceAnchor& e) { return e.Distance(at) < 3; }))
        continue;
      const double nx = std::clamp(ax, at.x0, at.x1), ny = std::clamp(ay, at.y0, at.y1);
      const double len = std::hypot(nx - ax, ny - ay);
      const double slant = std::fmod(std::atan2(ny - ay, nx - ax) + 2 * pi, pi);
      const bool alongEdge =
          std::any_of(std::begin(kEdgeSlopes), std::end(kEdgeSlopes),
                      [&](double e) { return std::abs(std::remainder(slant - e, pi)) < pi / 12; });
      if (alongEdge) continue;
      c.penalty += 10 * (1 - ((nx - ax) * ox + (ny - ay) * oy) / (len * std::hypot(ox, oy)));
      // Judged from a third of a unit off the corner: the hidden edges'
      // dashes end there, one a hair past it.
      c.leader = true;
      c.lx1 = ax + (nx - ax) * 0.3 / len, c.ly1 = ay + (ny - ay) * 0.3 / len;
      c.lx2 = ax + (nx - ax) * (len - 1) / len, c.ly2 = ay + (ny - ay) * (len - 1) / len;
      places.push_back(c);
    }
  }
  return places;
}

/// The letters, once the ink is drawn: each at the place it had on the bar
/// of fixed size when that is clear, else at the clear place nearest what it
/// names. On a small section the corners' letters stand close together, and
/// the ink decides; none stands inside the wall's section, where the hidden
/// corner's A went on the smallest ones and read as the section's name. A
/// corner's letter stands within 4 units of its corner, no edge between
/// them, no line within a point of the letter; where no such place is left
/// (the hidden corner of a thin section, between the front face's lower
/// edge and two hidden ones), it stands off the bar with a leader to its
/// corner.
void PutLetters(const PrismDrawing& d, const std::vector<Letter>& letters) {
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(UnitLengthAt(text, begin));
  ReadPictureInk(text, begin, text.size(), finder);
  const double section[] = {0, 0, d.dx, d.dy, d.dx, d.height + d.dy, 0, d.height};
  finder.Polygon(section);
  for (const Letter& l : letters) finder.Anchor(l.own);
  const std::vector<PlaceAnchor> edges = WallEdges(d);
  for (const Letter& l : letters) {
    const std::string content = "\\scriptsize " + LabelColor + "{" + l.text + "}";
    const TextShape shape = ShapeOfPutText(content, finder.PtPerUnit());
    const PlaceBox b = shape.Bounds();
    const bool corner = l.own.x1 == l.own.x2 && l.own.y1 == l.own.y2;
    // A stroke close by reads as touching the letter at print size, and so
    // does one the letter would touch half a unit away: such a place ranks
    // after a clear one further out. A corner's letter a line runs into or
    // comes within a point of reads no better than one by another edge;
    // one already ranked so is not looked at closer.
    const auto rank = [&](std::vector<PlaceCandidate>& places) {
      for (PlaceCandidate& c : places) {
        if (corner && c.penalty >= FreePlaceFinder::kAmbiguous) continue;
        PlaceCostParts parts;
        finder.Cost(shape, c, &l.own, parts, 1e9);
        c.penalty += 4 * parts.close;
        if (corner && (parts.Touched() || parts.close > 0))
          c.penalty += FreePlaceFinder::kAmbiguous;
        for (const auto& [mx, my] : {std::pair{0.0, 0.6}, {0.0, -0.6}, {0.6, 0.0}, {-0.6, 0.0}}) {
          PlaceCandidate moved = c;
          moved.x += mx, moved.y += my;
          finder.Cost(shape, moved, &l.own, parts, 1e9);
          if (parts.Touched()) c.penalty += 10;
        }
      }
    };
    std::vector<PlaceCandidate> places{{l.x, l.y, 0}};
    // Around what it names: the letter's centre on rings of 5 to 15 units.
    const double ax = (l.own.x1 + l.own.x2) / 2, ay = (l.own.y1 + l.own.y2) / 2;
    for (int ring = 0; ring < 6; ++ring) {
      const double r = 5 + 2 * ring;
      for (int k = 0; k < 24; ++k) {
        const double t = k * std::acos(-1.0) / 12;
        places.push_back({ax + r * std::cos(t) - (b.x0 + b.x1) / 2,
                          ay + r * std::sin(t) - (b.y0 + b.y1) / 2, 2 + 1.5 * ring});
      }
    }
    for (PlaceCandidate& c : places) {
      const PlaceBox at{c.x + b.x0, c.y + b.y0, c.x + b.x1, c.y + b.y1};
      // Further than this from its corner a letter floats by the edges.
      const bool far = l.own.Distance(at) > 4;
      if (corner && (far || CutOffByAnEdge(at, l.own, edges)))
        c.penalty += FreePlaceFinder::kAmbiguous;
    }
    rank(places);
    const bool clear = std::any_of(places.begin(), places.end(), [&](const PlaceCandidate& c) {
      return finder.Cost(shape, c, &l.own) < FreePlaceFinder::kAmbiguous;
    });
    if (corner && !clear) {
      std::vector<PlaceCandidate> led = LeaderPlaces(d, edges, b, ax, ay);
      rank(led);
      places.insert(places.end(), led.begin(), led.end());
    }
    const PlaceCandidate& c = places[finder.Choose(shape, places, &l.own)];
    PutAtLn("{" + content + "}", c.x, c.y);
    if (c.leader) DrawLine(ax, ay, c.lx2, c.ly2);
  }
}

}  // namespace

double RectangleTorsionCoefficient(double r) {
  int k = 1;
  while (k < 8 && kTorsionTable[k][0] <= r) ++k;
  const double n0 = kTorsionTable[k - 1][0], b0 = kTorsionTable[k - 1][1];
  const double n1 = kTorsionTable[k][0], b1 = kTorsionTable[k][1];
  return b0 + (b1 - b0) / (n1 - n0) * (r - n0);
}

Cantilever CantileverFromParams() {
  const int p[8] = {0,
                    VariantParam1,
                    VariantParam2,
                    VariantParam3,
                    VariantParam4,
                    VariantParam5,
                    VariantParam6,
                    static_cast<int>(VariantParam7)};
  Cantilever bar;
  for (int i = 1; i <= 3; ++i) {
    bar.force[i - 1] = ForceFromParam(p[i], p[i + 4]);
    bar.segment[i - 1] = p[i + 3] + 60;
  }
  bar.depth = p[1] + 10;
  bar.height = p[2] + 10;
  // A square section would leave the torsion table's ratio at its first row.
  if (bar.height == bar.depth) bar.height = bar.depth + 1;

  const double b = bar.depth * 0.01, h = bar.height * 0.01;
  const double area = b * h;
  bar.jx = b * PowerReal(h, 3) / 12;
  bar.jz = h * PowerReal(b, 3) / 12;

  double torque[3] = {};
  double arm = 0;
  for (int i = 0; i < 3; ++i) {
    const CantileverForce& f = bar.force[i];
    const double fx = f.direction == 1 ? -1000 * f.value : 0;
    const double fy = f.direction == 2 ? 1000 * f.value : 0;
    const double fz = f.direction == 3 ? -1000 * f.value : 0;
    arm += bar.segment[i] * 0.01;
    const double w = kForcePoint[f.corner - 1][0] * b, y = kForcePoint[f.corner - 1][1] * h;
    const double m1 = -fx * y + fy * arm;
    const double m2 = fx * w - fz * arm;
    for (int k = 0; k < 4; ++k) {
      const double u = kStressPoint[k][0] * b, v = kStressPoint[k][1] * h;
      bar.stress[k] += fx / area - m1 * v / bar.jx + m2 * u / bar.jz;
    }
    torque[i] = fz * y - fy * w;
  }

  // Each segment carries the torques of the forces beyond its start.
  const double t3 = torque[2], t2 = torque[1] + t3, t1 = torque[0] + t2;
  const double phi =
      t1 * bar.segment[0] * 0.01 + t2 * bar.segment[1] * 0.01 + t3 * bar.segment[2] * 0.01;

  const double longer = b > h ? b : h, shorter = b > h ? h : b;
  bar.jk = RectangleTorsionCoefficient(longer / shorter) * longer * PowerReal(shorter, 3);
  // The torques above turn the end clockwise as seen from the free end when
  // positive (the depth w runs to the back); the key's angle is positive
  // counter-clockwise, as the statement says.
  bar.twist = -phi / (bar.jk * kShearModulus);
  return bar;
}

void MechMat22Head() {
  VariantBoxWidth = 200;
  TexWrite(R"(\tabcolsep=4pt )");
  OpenAnswerTable(14);
  TexWriteAns(R"(\No\ru & \mc{$ J_x$}& \mc{$ J_z $}& \mc{$ J_k $}&$\varphi$&\mc{$\sigma_A$}& )"
              R"(\mc{$\sigma_B$}& \mc{$\sigma_C$}& \mc{$\sigma_D$}\\\hline)");
  TexWriteAns(
      R"(\ru &\multicolumn{3}{|c|}{см$^4$}& рад$\cdot10^3$&\multicolumn{4}{c|}{МПа} \\\hline)");
  TexWriteLn(
      R"(На консольно закрепленный брус действуют три силы, параллельные его ребрам. )"
      R"(Найти моменты инерции сечения $J_x$, $J_z$ (относительно его горизонтальной и )"
      R"(вертикальной центральных осей) и $J_k$ (при кручении), нормальные напряжения в точках )"
      R"($A$, $B$, $C$ и $D$ заделки бруса и угол $\varphi$ осевого )"
      R"(поворота концевого сечения бруса.  Размеры даны в сантиметрах.  Нормальные напряжения )"
      R"(положительны при растяжении, угол $\varphi$ --- при повороте концевого сечения против )"
      R"(хода часовой стрелки, если смотреть со свободного конца бруса.  )"
      R"(Модуль сдвига $G=0.8\cdot 10^5$~МПа. )");
  // The table the key interpolates in, printed from itself.
  std::string ratios, betas;
  for (int k = 0; k < 8; ++k) {
    ratios += (k ? ", " : "") + FmtReal(kTorsionTable[k][0]);
    betas += (k ? ", " : "") + Str(kTorsionTable[k][1], 1, 3);
  }
  TexWriteLn(R"($J_k=\beta h b^3$, $h$ --- большая сторона сечения, $\beta$ --- линейной )"
             R"(интерполяцией по таблице: $h/b$ = )" + ratios + R"(; $\beta$ = )" + betas +
             R"(.\\ \noindent)");
}

void MechMat22Variant() {
  const Cantilever bar = CantileverFromParams();
  const PrismDrawing drawing = DrawingOf(bar);
  SetSectionPoints(drawing);

  // Tall enough for the forces above the bar and their labels, which would
  // otherwise reach the task header.
  BeginPicture(100, 92, -20, -30);
  PutNumber(-20, drawing.height / 2 - 3.5, bar.height);
  PutNumber(drawing.dx / 2 - 7, drawing.height + 11, bar.depth);
  for (int i = 1; i <= 3; ++i) {
    PutNumber((drawing.x[i - 1] + drawing.x[i]) / 2, -24, bar.segment[i - 1]);
  }
  std::vector<Letter> letters;
  DrawPrism(drawing, letters);
  TexWrite(R"({\thicklines\Red{)");
  for (int i = 1; i <= 3; ++i) DrawForce(i, bar.force[i - 1], letters);
  TexWrite("}}");
  PutLetters(drawing, letters);
  EndPicture();

  TexWriteLnAns(Str(FirstVariantNo + VariantIndex - 1, 3) + "&" + Str(bar.jx * 1e8, 6, 1) + "&" +
                Str(bar.jz * 1e8, 6, 1) + " & " + Str(bar.jk * 1e8, 6, 1) + " & " +
                Str(bar.twist * 1000, 6, 3));
  for (double s : bar.stress) TexWriteAns(" & " + Str(s * 1e-6, 6, 3));

  TexWrite(R"(\\ )");
  for (int i = 1; i <= 2; ++i)
    TexTextNum2Ln("$P_", "=", "$~кН,", i, std::abs(bar.force[i - 1].value));
  TexTextNumLn("$P_3=", "$~кН.", std::abs(bar.force[2].value));
}

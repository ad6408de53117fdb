// The figures of problem 21 of the "Кинематика" tab, the planetary reducer:
// wheels edge-on, ring gears as cups, carriers as bent arms, bearings hatched.
#include "problems/kinematics/planetary_reducer_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/kinematics/label_placer.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"

namespace {

const char* const ReducerBodyLabels[3] = {"", "6", "7"};

// The picture quantities of the variant.
struct ReducerFigure {
  double y0 = 0;         // the main axis
  double R[8] = {};      // radii in picture units
  double z = 0;          // shift of the driving shaft below the main axis
  std::string l6, l7;    // labels of the slot-6 and slot-7 bodies
};
ReducerFigure gFig;

// The wheels' and shafts' numbers, written last, each at its drawn place or,
// where a wheel's edge or a shaft touches it there, the nearest free place
// beside it.
LabelPlacer gMarks;

void Number(const std::string& text, double x, double y) {
  // Places are tried around the number's middle, about (2, 2.5) from its
  // \put point.
  gMarks.LabelNear(text, x + 2, y + 2.5, -2, -2.5, 0);
}

void DrawGearEdge(double x, double y, double r) {
  DrawLine(x, y - (r - 1), x, y + (r - 1));
  for (int s : {-1, 1}) DrawLine(x - 2, y + s * (r - 1), x + 2, y + s * (r - 1));
}

void DrawAxisGear(double x, double r) {
  const double y0 = gFig.y0;
  for (int s : {-1, 1}) {
    DrawLine(x, y0 + 1.5 * s, x, y0 + s * (r - 1));
    DrawLine(x - 2, y0 + s * (r - 1), x + 2, y0 + s * (r - 1));
  }
}

void DrawRingGearOpenLeft(double x, double depth, double shaft, double r) {
  const double y0 = gFig.y0, q = r + 1;
  for (int s : {-1, 1}) {
    DrawLine(x + depth, y0 + 1.5 * s, x + depth, y0 + s * (q + 7));
    DrawLine(x, y0 + s * (q + 7), x + depth, y0 + s * (q + 7));
    if (shaft == 0) {
      DrawLine(x + depth, y0, x + depth, y0 + 1.5 * s);
    } else {
      DrawLine(x + depth, y0 + 1.5 * s, x + depth + shaft, y0 + 1.5 * s);
    }
    DrawLine(x, y0 + s * q, x, y0 + s * (q + 7));
    DrawLine(x - 2, y0 + s * q, x + 2, y0 + s * q);
  }
}

void DrawRingGearOpenRight(double x, double y, double r) {
  const double q = r + 1;
  DrawLine(x - 10, y - q - 5, x - 10, y + q + 5);
  for (int s : {-1, 1}) {
    DrawLine(x - 2, y + s * q, x + 2, y + s * q);
    MoveTo(x, y + s * q);
    LineTo(x, y + s * (q + 5));
    LineTo(x - 10, y + s * (q + 5));
  }
}

void DrawDoubleGear(int colour, double x, double y, double rA, double rB, double len) {
  for (int s : {-1, 1}) {
    TexWrite(colour == 1 ? "\\OliveGreen{" : "\\Blue{");
    DrawLine(x, y + 1.5 * s, x + len, y + 1.5 * s);
    DrawLine(x - 2, y + s * (rA - 1), x + 2, y + s * (rA - 1));
    DrawLine(x + len - 2, y + s * (rB - 1), x + len + 2, y + s * (rB - 1));
    DrawLine(x, y + 1.5 * s, x, y + s * (rA - 1));
    DrawLine(x + len, y + 1.5 * s, x + len, y + s * (rB - 1));
    TexWriteLn("}%");
  }
}

void DrawCarrierArm(double x, double y, double h) {
  DrawLine(x, y, x, y + h - 1.5);
  DrawLine(x - 3, y + h - 1.5, x + 3, y + h - 1.5);
  DrawLine(x - 3, y + h + 1.5, x + 3, y + h + 1.5);
}

void DrawPlanetBlock(double x, double y, double rA, double rB, double d) {
  TexTextNum2Ln("\\Blue{\\put(", ",", "){", x, y);
  DrawGearEdge(0, 0, rA);
  DrawGearEdge(d, 0, rB);
  DrawLine(0, 0, d, 0);
  TexWriteLn("}}%");
  Number("2", x - 6, y - 1);
  Number("3", x + d + 3, y + 2);
}

// One bearing per (x, y, len) triple, above and below its shaft.
void Bearings(std::initializer_list<std::array<double, 3>> list) {
  for (const auto& b : list) PutHatchUpDown(b[0], b[1], b[2]);
}

void DrawReducerScheme01() {
  const double Y0 = gFig.y0, *R = gFig.R, H = Y0 + R[5] + R[6];
  DrawCarrierArm(10, Y0, R[7]);
  DrawLine(10, Y0, 70, Y0);
  DrawGearEdge(0, Y0, R[1]);
  DrawPlanetBlock(0, Y0 + R[7], R[2], R[3], 20);
  DrawLine(-20, Y0, 0, Y0);
  DrawDoubleGear(1, 20, Y0, R[4], R[5], 20);
  DrawGearEdge(40, H, R[6]);
  DrawLine(40, H, 65, H);
  Bearings({{55, H, 8}, {-16, Y0, 8}, {54, Y0, 8}});
  Number("1", -4, Y0 + 10);
  Number(gFig.l7, 12, Y0 - 7);
  Number("4", 22, Y0 + 5);
  Number("5", 42, Y0 + 3);
  Number(gFig.l6, 42, H + 3);
}

void DrawReducerScheme02() {
  const double Y0 = gFig.y0, *R = gFig.R, F = Y0 - R[6] - R[5];
  DrawCarrierArm(20, Y0, R[7]);
  DrawLine(20, Y0, 80, Y0);
  DrawRingGearOpenRight(10, Y0, R[1]);
  DrawPlanetBlock(10, Y0 + R[7], R[2], R[3], 20);
  DrawLine(-20, Y0, 0, Y0);
  DrawDoubleGear(1, 30, Y0, R[4], R[5], 20);
  DrawGearEdge(50, F, R[6]);
  DrawLine(50, F, 75, F);
  Bearings({{65, F, 8}, {-16, Y0, 8}, {64, Y0, 8}});
  Number("1", -4, Y0 + 10);
  Number(gFig.l7, 22, Y0 - 7);
  Number("4", 32, Y0 + 5);
  Number("5", 52, Y0 + 3);
  Number(gFig.l6, 52, F + 3);
}

void DrawReducerScheme03() {
  const double Y0 = gFig.y0, *R = gFig.R, H = Y0 + R[5] + R[6];
  DrawCarrierArm(20, Y0, R[1]);
  DrawLine(20, Y0, -10, Y0);
  DrawPlanetBlock(10, Y0 + R[1], R[2], R[3], 20);
  DrawGearEdge(30, Y0, R[7]);
  DrawLine(30, Y0, 75, Y0);
  DrawRingGearOpenLeft(10, 30, 10, R[4]);
  DrawAxisGear(50, R[5]);
  DrawGearEdge(50, H, R[6]);
  DrawLine(50, H, 75, H);
  Bearings({{65, H, 8}, {0, Y0, 8}, {64, Y0, 8}});
  Number("1", 16, Y0 + 10);
  Number(gFig.l7, 25, Y0 - 7);
  Number("4", 9, Y0 - R[4] + 2);
  Number("5", 53, Y0 + 3);
  Number(gFig.l6, 53, H + 3);
}

void DrawReducerScheme04() {
  const double Y0 = gFig.y0, *R = gFig.R, H = Y0 + R[5] + R[6];
  DrawCarrierArm(20, Y0, R[7]);
  DrawLine(20, Y0, 75, Y0);
  DrawPlanetBlock(10, Y0 + R[7], R[2], R[3], 20);
  DrawGearEdge(10, Y0, R[1]);
  DrawLine(10, Y0, -20, Y0);
  DrawRingGearOpenLeft(30, 10, 10, R[4]);
  DrawAxisGear(50, R[5]);
  DrawGearEdge(50, H, R[6]);
  DrawLine(50, H, 75, H);
  Bearings({{65, H, 8}, {0, Y0, 8}, {64, Y0, 8}});
  Number("1", 12, Y0 + 1);
  Number(gFig.l7, 22, Y0 - 7);
  Number("4", 42, Y0 - R[4] - 3);
  Number("5", 53, Y0 + 3);
  Number(gFig.l6, 53, H + 3);
}

void DrawReducerScheme05() {
  const double Y0 = gFig.y0, *R = gFig.R, H = Y0 + R[5] + R[6];
  DrawLine(20, Y0, 75, Y0);
  DrawGearEdge(20, Y0, R[7]);
  DrawLine(5, Y0, -20, Y0);
  DrawLine(5, Y0, 5, Y0 + R[1]);
  DrawLine(5, Y0 + R[1], 36, Y0 + R[1]);
  DrawDoubleGear(1, 35, Y0, R[4], R[5], 25);
  DrawDoubleGear(2, 20, Y0 + R[7] + R[2], R[2], R[3], 15);
  DrawGearEdge(60, H, R[6]);
  DrawLine(60, H, 75, H);
  Bearings({{65, H, 8}, {-10, Y0, 8}, {64, Y0, 8}});
  Number("2", 15, Y0 + R[1] + 5);
  Number("3", 37, Y0 + R[1] + 5);
  Number("1", 1, Y0 + 21);
  Number(gFig.l7, 22, Y0 + R[7] - 9);
  Number("4", 37, Y0 + R[4] - 9);
  Number("5", 53, Y0 + 3);
  Number(gFig.l6, 53, H + 3);
}

void DrawReducerScheme06() {
  const double Y0 = gFig.y0, *R = gFig.R, K = Y0 + R[5] + R[7];
  DrawLine(15, Y0, 80, Y0);
  DrawLine(5, Y0, -20, Y0);
  DrawLine(5, Y0, 5, Y0 + R[1]);
  DrawLine(5, Y0 + R[1], 31, Y0 + R[1]);
  DrawRingGearOpenLeft(30, 10, 15, R[4]);
  DrawAxisGear(55, R[5]);
  DrawGearEdge(55, K, R[7]);
  DrawLine(55, K, 80, K);
  DrawDoubleGear(2, 15, Y0 + R[1], R[2], R[3], 15);
  DrawGearEdge(15, Y0, R[6]);
  Bearings({{70, K, 8}, {-10, Y0, 8}, {69, Y0, 8}, {19, Y0, 8}});
  Number("1", 1, Y0 + R[1] - 9);
  Number("2", 9, Y0 + R[1] + 5);
  Number("3", 24, Y0 + R[1] + 5);
  Number(gFig.l6, 9, Y0 - 3);
  Number("4", 42, Y0 + R[4]);
  Number("5", 58, Y0 + 3);
  Number(gFig.l7, 58, K + 3);
}

void DrawReducerScheme07() {
  const double Y0 = gFig.y0, *R = gFig.R;
  gFig.z = R[1] - R[4];
  const double Z = gFig.z;
  DrawLine(20, Y0, 33, Y0);
  DrawLine(33, Y0, 33, Y0 + R[5]);
  DrawLine(33, Y0 + R[5], 63, Y0 + R[5]);
  DrawGearEdge(20, Y0, R[4]);
  DrawRingGearOpenRight(20, Y0 - Z, R[1]);
  DrawLine(10, Y0 - Z, -10, Y0 - Z);
  DrawDoubleGear(2, 40, Y0 + R[5], R[2], R[3], 20);
  DrawGearEdge(40, Y0, R[6]);
  DrawGearEdge(60, Y0, R[7]);
  DrawLine(40, Y0, 53, Y0);
  DrawLine(60, Y0, 80, Y0);
  Bearings({{45, Y0, 6}, {22, Y0, 6}, {-10, Y0 - Z, 8}, {69, Y0, 8}});
  Number("1", 6, Y0 + R[1] - 9);
  Number("2", 34, Y0 + R[5] + 3);
  Number("3", 63, Y0 + R[5] + 3);
  Number(gFig.l6, 42, Y0 + R[6] - 9);
  Number("4", 15, Y0 - 3);
  Number("5", 27, Y0 + R[5] - 9);
  Number(gFig.l7, 62, Y0 + R[7] - 9);
}

void DrawReducerScheme08() {
  const double Y0 = gFig.y0, *R = gFig.R;
  gFig.z = R[1] - R[4];
  const double Z = gFig.z;
  DrawLine(20, Y0, 33, Y0);
  DrawLine(33, Y0, 33, Y0 + R[5]);
  DrawLine(33, Y0 + R[5], 58, Y0 + R[5]);
  DrawGearEdge(10, Y0 - Z, R[1]);
  DrawRingGearOpenLeft(10, 10, 0, R[4]);
  DrawRingGearOpenLeft(55, 10, 0, R[7]);
  DrawLine(10, Y0 - Z, -10, Y0 - Z);
  DrawDoubleGear(2, 40, Y0 + R[5], R[2], R[3], 15);
  DrawGearEdge(40, Y0, R[6]);
  DrawLine(40, Y0, 58, Y0);
  DrawLine(65, Y0, 79, Y0);
  // Gear 3's lower tooth (53..57) comes down into the hatching of the shaft's
  // bearing (reaching 3.6 over the shaft) when r5 - r3 is small: the bearing
  // then stands left of it, 2 short of the tooth and 4 right of gear 6.
  const bool toothInBearing = R[5] - (R[3] - 1) < 3.6 + 1.5;
  Bearings({{toothInBearing ? 44.0 : 49.0, Y0, 7}, {22, Y0, 6}, {-10, Y0 - Z, 8}, {69, Y0, 8}});
  Number("1", 6, Y0 + R[1] - 9 - Z);
  Number("2", 34, Y0 + R[5] + 3);
  Number("3", 57, Y0 + R[5] + 4);
  Number(gFig.l6, 42, Y0 + R[6] - 9);
  Number("4", 15, Y0 - 3);
  Number("5", 27, Y0 + R[5] - 9);
  Number(gFig.l7, 67, Y0 + R[7] - 9);
}

void DrawReducerScheme09() {
  const double Y0 = gFig.y0, *R = gFig.R, K = Y0 + R[5] + R[7];
  DrawLine(5, Y0, -20, Y0);
  DrawLine(5, Y0, 5, Y0 + R[1]);
  DrawLine(5, Y0 + R[1], 26, Y0 + R[1]);
  DrawRingGearOpenLeft(15, 30, 15, R[4]);
  DrawAxisGear(60, R[5]);
  DrawGearEdge(60, K, R[7]);
  DrawLine(60, K, 80, K);
  DrawDoubleGear(2, 15, Y0 + R[1], R[2], R[3], 10);
  DrawRingGearOpenLeft(25, 12, 0, R[6]);
  DrawLine(37, Y0, 81, Y0);
  Bearings({{70, K, 8}, {-10, Y0, 8}, {69, Y0, 8}});
  Number("1", 1, Y0 + R[1] - 9);
  Number("2", 9, Y0 + R[1] + 5);
  Number("3", 27, Y0 + R[1] + 5);
  Number(gFig.l6, 31, Y0 - 3);
  Number("4", 47, Y0 + R[4]);
  Number("5", 63, Y0 + 3);
  Number(gFig.l7, 63, K + 3);
}

void DrawReducerScheme10() {
  const double Y0 = gFig.y0, *R = gFig.R;
  gFig.z = -R[1] - R[4];
  const double Z = gFig.z;
  DrawLine(10, Y0, 33, Y0);
  DrawLine(33, Y0, 33, Y0 + R[5]);
  DrawLine(33, Y0 + R[5], 50, Y0 + R[5]);
  DrawGearEdge(10, Y0 - Z, R[1]);
  DrawGearEdge(10, Y0, R[4]);
  DrawLine(10, Y0 - Z, -10, Y0 - Z);
  DrawRingGearOpenLeft(50, 7, 0, R[6]);
  DrawRingGearOpenLeft(40, 33, 0, R[7]);
  DrawDoubleGear(2, 40, Y0 + R[5], R[2], R[3], 10);
  DrawLine(57, Y0, 68, Y0);
  DrawLine(73, Y0, 89, Y0);
  Bearings({{59, Y0, 7}, {12, Y0, 8}, {-10, Y0 - Z, 8}, {79, Y0, 8}});
  Number("1", 5, Y0 - Z + 2);
  Number("2", 34, Y0 + R[5] + 3);
  Number(gFig.l6, 59, Y0 + R[7] - 9);
  Number("3", 44, Y0 + R[5] + 3);
  Number("4", 5, Y0 - 3);
  Number("5", 27, Y0 + R[5] - 7);
  Number(gFig.l7, 75, Y0 + R[7] - 9);
}

// The picture of the variant, its frame from `bottom` to `top`.
void DrawReducerPicture(int scheme, double bottom, double top) {
  BeginPicture(140, top - bottom, -40, bottom);
  gMarks = LabelPlacer();
  SetLineWidth(10);
  static void (*const kSchemes[10])() = {
      DrawReducerScheme01, DrawReducerScheme02, DrawReducerScheme03, DrawReducerScheme04,
      DrawReducerScheme05, DrawReducerScheme06, DrawReducerScheme07, DrawReducerScheme08,
      DrawReducerScheme09, DrawReducerScheme10};
  kSchemes[scheme - 1]();
  const double x1 = PointX[1];
  TexWrite("\\Red{");
  DrawVector(-1, 0, x1, gFig.y0 - gFig.z, 30);
  TexWrite("}");
  PutLabel("z", x1 - 30, gFig.y0 - gFig.z + 3);
  gMarks.Flush();
  EndPicture();
}

// How low and how high the strokes of the picture written since `start`
// reach in its coordinates (their ends and corners: the drawing has no
// curves).
std::pair<double, double> StrokeReach(std::size_t start) {
  const std::string& written = TexFile.Text();
  FreePlaceFinder ink;
  PictureMarks marks;
  ReadPictureInk(written, written.find("\\begin{picture}", start), written.size(), ink, {}, &marks);
  double low = 0, high = 0;
  for (std::size_t i = 1; i < marks.points.size(); i += 2) {
    low = std::min(low, marks.points[i]);
    high = std::max(high, marks.points[i]);
  }
  return {low, high};
}

}  // namespace

void DrawPlanetaryReducer(int scheme, int swapped, const std::array<int, 8>& r) {
  gFig = ReducerFigure{};
  gFig.l6 = ReducerBodyLabels[swapped == 2 ? 2 : 1];
  gFig.l7 = ReducerBodyLabels[swapped == 2 ? 1 : 2];
  PictureWidth = 175;
  PictureHeight = 80;
  FitPointsToPicture(7, 0);
  gFig.y0 = PointY[7];
  for (int k = 1; k <= 7; ++k) gFig.R[k] = DimScale * r[k];
  // The points fill 0..80; a ring gear's cup or a low shaft may reach a few
  // units past the frame 0..85, where a ticket's task text stands above and
  // the data below: such a picture is drawn again in a frame that holds it.
  constexpr double kBottom = 0, kTop = 85;
  const std::size_t start = TexFile.Mark();
  DrawReducerPicture(scheme, kBottom, kTop);
  const auto [low, high] = StrokeReach(start);
  if (low < kBottom || high > kTop) {
    TexFile.Rollback(start);
    DrawReducerPicture(scheme, std::min(kBottom, std::floor(low) - 1),
                       std::max(kTop, std::ceil(high) + 1));
  }
}

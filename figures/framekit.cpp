/*
 * Builds a five-segment frame and its loads from the variant parameters, draws them into the
 * current figure and sums their moments about a point. The steps communicate through shared global
 * state (points, segments, load angles, force components), so the order matters: setup, then
 * DrawForcePN, then DrawMomentsMK, and FrameStaticsValue once points 7 and 8 and their forces
 * exist. Names are placed in a second flow: InkOfOpenFigure reads back what has been written, a
 * helper proposes points, ClearPut picks one and a label call writes there. The composite frame
 * points and the 2 by 2 equation solver stand apart from that sequence.
 */
#include "figures/framekit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/figstate.h"
#include "figures/free_place.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/texout/channel.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

const std::array<const char*, 3> FrameLoadNames = {"P", "Q", "F"};
const std::array<const char*, 3> FrameLoadAngleNames = {"\\alpha", "\\beta", "\\alpha"};

namespace {

constexpr double kPi = std::numbers::pi;
// Degrees to radians as the frame generators compute it.
constexpr double kDegree = 0.01745329252;

// Both tables are read at p and at 13 - p for the two ends of the frame. In this one the last six
// entries are 0, so exactly one of the end segments has a length, and DrawForcePN relies on that
// to choose its side.
constexpr std::array<int, 12> kSegmentsA = {5, 4, 3, -4, -5, -6, 0, 0, 0, 0, 0, 0};
// Entries i and 13 - i have the same sign, so both slopes go up to the middle bar or both go down
// to it. DrawForcePN uses the sign of r2 for either slope because of this.
constexpr std::array<int, 12> kSegmentsB = {4, 6, 7, -4, -6, -4, -4, -4, -6, 4, 6, 6};

// Indices are one-based, 1 to 12; at() throws std::out_of_range for anything else.
int TableA(int i) { return kSegmentsA.at(static_cast<std::size_t>(i - 1)); }
int TableB(int i) { return kSegmentsB.at(static_cast<std::size_t>(i - 1)); }

struct LabelPlace {
  double x, y;
};

// Label of an inclined load by angle row (30, 45, 60, 75) and sign column
// (1, 1), (1, -1), (-1, 1), (-1, -1). A 75-degree arrow stands nearly
// upright: its letter goes beside it, away from the arc's name.
constexpr LabelPlace kInclinedLabels[4][4] = {
    {{5, 10}, {0, -13}, {-15, 13}, {-5, -17}},
    {{0, 8}, {0, -17}, {-16, 16}, {-15, -22}},
    {{-1, 9}, {1, -19}, {-7, 11}, {-3, -12}},
    {{7, 12}, {7, -20}, {-13, 13.5}, {-13, -20}},
};

// Writes both coordinates, unlike the single assignments in the point builders, which leave the
// other coordinate as it was.
void SetPoint(RealArray& x, RealArray& y, int i, double px, double py) {
  x[i] = px;
  y[i] = py;
}

}  // namespace

void FrameStaticsSetup() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  DimScale = 7.5;
  FrameLoad[1] = p3 + p4 + 3;
  FrameLoad[2] = p5 + 10;
  FrameMoment = p5 < 12 ? 20 * p4 + 10 : -5 * p4 - 10;
  // A zero couple also keeps DrawMomentsMK from drawing the symbol and its letter.
  if (Level == 1) FrameMoment = 0;
  const int r2 = TableB(p2), r4 = TableB(13 - p2), s1 = TableA(p1), s5 = TableA(13 - p1);
  const int rises = (std::abs(r2) + std::abs(r4)) / 2;
  // The middle bar takes what is left of a width of 16 after the end segments and the runs of the
  // slopes, a 60-degree slope running half its length. For p1 from 4 to 9 the nonzero end segment
  // is negative and folds back under the frame, so it takes nothing from the width. With p1 = 1
  // and p2 = 1: s1 = 5, s5 = 0, r2 = 4, r4 = 6, rises = 5, so s3 = 6.
  int s3 = (p1 >= 4 && p1 <= 9) ? 16 - rises : 16 - s1 - s5 - rises;
  if (s3 == 4) s3 = 5;
  // The weight per length exists at level 2 alone; elsewhere the weight sum in FrameStaticsValue
  // comes to 0.
  FrameRho = Level == 2 ? p4 : 0;
  // p5 = 0 gives case 1, 11 gives case 2 and 22 gives case 3. A case outside 1 to 3 would leave
  // the slope angles of the previous frame in place.
  FrameSlopeCase = static_cast<std::uint8_t>(Round(p5 / 11.0) + 1);
  switch (FrameSlopeCase) {
    case 1:
      FrameSlopeAngle1 = 60, FrameSlopeAngle2 = 90;
      // A vertical slope has no run, so its half length goes back to the middle bar. Continuing
      // with r4 = 6, s3 grows from 6 to 9 and the width is 5 + 2 + 9 + 0 + 0 = 16.
      s3 += std::abs(r4) / 2;
      break;
    case 2:
      FrameSlopeAngle1 = 60, FrameSlopeAngle2 = 60;
      break;
    case 3:
      FrameSlopeAngle1 = 90, FrameSlopeAngle2 = 60;
      s3 += std::abs(r2) / 2;
      break;
    default:
      break;
  }
  FrameSegs[1] = s1, FrameSegs[2] = s3, FrameSegs[3] = s5, FrameSegs[4] = r2, FrameSegs[5] = r4;
  FrameBeta = 15 * p3 + 15;
  FrameGamma = 15 * p4 + 15;
  // The sines and cosines have to be set before BuildFramePoints, which reads them and not the
  // angles.
  FrameSin1 = std::sin(FrameSlopeAngle1 * kPi / 180);
  FrameCos1 = std::cos(FrameSlopeAngle1 * kPi / 180);
  FrameSin2 = std::sin(FrameSlopeAngle2 * kPi / 180);
  FrameCos2 = std::cos(FrameSlopeAngle2 * kPi / 180);
  FrameGammaRad = FrameGamma * kPi / 180;
  BuildFramePoints();
}

void BuildFramePoints() {
  const double s1 = FrameSegs[1], s3 = FrameSegs[2], s5 = FrameSegs[3], r2 = FrameSegs[4],
               r4 = FrameSegs[5];
  PointX[1] = 0, PointY[1] = 0;
  PointX[2] = PointX[1] + s1, PointY[2] = PointY[1];
  // The run uses the absolute length, so the slope goes rightwards whatever its sign, while the
  // sign of r2 decides whether it rises or falls.
  PointX[3] = PointX[2] + std::abs(r2) * FrameCos1, PointY[3] = PointY[2] + r2 * FrameSin1;
  PointX[4] = PointX[3] + s3, PointY[4] = PointY[3];
  // The minus makes a positive r4 descend from the middle bar. With r2 = 4, r4 = 6 and both slopes
  // at 60 degrees, point 3 is at height 3.46 and point 5 at 3.46 - 5.20 = -1.73, so the ends need
  // not be level.
  PointX[5] = PointX[4] + std::abs(r4) * FrameCos2, PointY[5] = PointY[4] - r4 * FrameSin2;
  PointX[6] = PointX[5] + s5, PointY[6] = PointY[5];
}

void DrawForcePN() {
  const int s1 = FrameSegs[1], r2 = FrameSegs[4], r4 = FrameSegs[5];
  // Half the loaded slope in whole units, rounded down: a length of 7 gives 3. The slope chosen is
  // the one away from the zero end segment.
  FrameCN = static_cast<std::uint8_t>(s1 == 0 ? std::abs(r4) / 2 : std::abs(r2) / 2);
  int j = 3;
  double c = FrameCos1, s = FrameSin1;
  FrameSideP = -1;
  if (s1 == 0) j = 4, c = FrameCos2, s = FrameSin2, FrameSideP = 1;
  // Steps from the top or bottom corner of the middle bar outwards along the slope. The step is
  // multiplied by DimScale but the corner is not, so points 1 to 6 must already be in picture
  // units when this runs.
  PointX[8] = PointX[j] + c * FrameCN * FrameSideP * DimScale;
  PointY[8] = PointY[j] - SignOf(r2) * FrameCN * s * DimScale;
  TexWriteLn("\\put(" + Str(PointX[8], 3, 1) + "," + Str(PointY[8], 3, 1) +
             "){\\begin{picture}(5,5)%");
  DrawVector(FrameSideP, 0, 0, 0, 15);
  PutLabel("$\\vec P$", 16 * FrameSideP - 3, 2);
  PutLabel("$N$", -7.5 * FrameSideP - 3.5, -3);
  TexWriteLn("\\end{picture}}");
  // P is horizontal and points away from the frame, so this signed x component is all
  // FrameStaticsValue needs of it.
  FramePx = FrameLoad[1] * FrameSideP;
}

void DrawMomentsMK(const std::optional<FigureBox>& keepOff) {
  const int s = FrameSideP;
  const int s1 = FrameSegs[1], s3 = FrameSegs[2], s5 = FrameSegs[3], r2 = FrameSegs[4],
            r4 = FrameSegs[5];
  // Picks the slope that P does not stand on: side -1 gives points 4 and 5, side 1 gives points 2
  // and 3.
  const double mx = MidX(3 - s, 4 - s), my = MidY(3 - s, 4 - s);
  const bool shifted =
      (s1 == 0 && r2 > 0 && s == 1) || (s5 == 0 && r4 < 0 && s == -1 && FrameSlopeCase != 1);
  LabelDX = shifted ? 2 : 0;
  // Drawn whenever there is a couple: the answers count M at every level but
  // the first, so the figure must show it there too.
  if (FrameMoment != 0) {
    if (FrameMoment > 0) {
      PutBox("momentplus", mx + LabelDX, my - 1);
    } else {
      PutBox("momentminus", mx + LabelDX, my);
    }
    // Left of the symbol (radius 6) on the left, clear of it on the right.
    PutLabel("$M$", s == 1 ? mx - 17 + SignOf(FrameMoment) : mx + LabelDX + 8, my);
  }
  FrameQSignX = -1;
  FrameMomentPos = 2;
  // For a negative s5 the test below becomes 2 > 2 and fails, so Q leans left. Otherwise the
  // position is 2 and Q leans right just when s3 exceeds 6: s3 = 9 gives 9 - 2 - 2 = 5.
  if (s5 < 0) FrameMomentPos = s3 - 4;
  if (s3 - FrameMomentPos - 2 > 2) FrameQSignX = 1;
  FrameQSignY = r2 > 0 ? -1 : 1;
  // Replaces whatever SetArrowOffsets stored for load 2, and must come before the two calls below
  // that read this angle.
  FrameLoadAngle[2] = FrameBeta;
  // Leaning right puts K 2 units from point 3, leaning left puts it 3 units away, which leaves
  // room for the arrow on the side it leans to.
  FrameCK = static_cast<std::uint8_t>(Round(2.5 - 0.5 * FrameQSignX));
  PointY[7] = PointY[3];
  PointX[7] = PointX[3] + DimScale * FrameCK;
  SetLineWidth(1);
  DrawFrameForces(7, FrameQSignX, FrameQSignY, 2);
  DrawInclinedLoad(7, FrameQSignX, FrameQSignY, 2, keepOff);
  // The letter goes on the side of the bar opposite to the arrow: 2 above the point for a downward
  // Q, 8 below it for an upward one.
  PutLabel("$K$", PointX[7] - 5, PointY[7] - 5 * FrameQSignY - 3);
}

namespace {

// The angle marks at the frame's slope points: a dashed ray, the arc and
// where its name stands first, by the arc's middle.
struct AngleBox {
  const char* name;
  double rayX, rayAngle, rayLen;
  double r, from, to;
  const char* label;
  double ox, oy;
};
// PutAngleBoxes picks entries by position, so the order matters: 0 and 2 open to the left for
// point 5, 1 and 3 open to the right for point 2, with the upward marks first.
constexpr AngleBox kAngleBoxes[] = {
    {"uleftalf", -1, kPi, 12, 9, kPi, 2 * kPi / 3, "\\alpha ", -1, 0},
    {"urightalf", 1, 0, 11, 9, 0, kPi / 3, "\\alpha ", 2, 0},
    {"dleftalf", -1, kPi, 11, 9, kPi, 4 * kPi / 3, "\\alpha", -3, 2},
    {"drightalf", 1, 0, 11, 8, -kPi / 3, 0, "\\alpha", 1, 0},
};

}  // namespace

// The ink is a snapshot of the text written up to this call, so it has to be taken after the
// strokes a label must avoid. With no open picture found, the result holds no ink and a zero
// origin.
FigureInk InkOfOpenFigure(double x, double y) {
  FigureInk f;
  const std::string& written = TexFile.Text();
  const std::size_t begin = OpenPictureStart(written, OpenPictures);
  if (begin == std::string::npos) return f;
  f.ink = FreePlaceFinder(UnitLengthAt(written, begin));
  ReadPictureInk(written, begin, written.size(), f.ink);
  if (OpenPictures >= 2) f.x = x, f.y = y;
  return f;
}

// puts must hold at least one point, since the chosen index reads from the list built here.
// Passing the same FigureInk to a second call makes the second text keep off the first.
std::pair<double, double> ClearPut(FigureInk& f, const std::string& content,
                                   const std::vector<std::pair<double, double>>& puts) {
  const TextShape shape = ShapeOfPutText(content, f.ink.PtPerUnit());
  // Candidates are tested at two decimals, so 3.14159 is tried and returned as 3.14 and the place
  // tested is the place handed back.
  const auto written = [](double v) { return std::nearbyint(v * 100) / 100; };
  std::vector<PlaceCandidate> tried;
  for (const auto& [px, py] : puts) {
    // The third value grows by 0.01 with each candidate, 0 for the first and 0.01 for the second,
    // so callers must list their preferred places first. The origin is added to compare with the
    // ink and taken off again on return.
    tried.push_back(
        {f.x + written(px), f.y + written(py), 0.01 * static_cast<double>(tried.size())});
  }
  const PlaceCandidate& c = tried[f.ink.Choose(shape, tried)];
  return {c.x - f.x, c.y - f.y};
}

std::vector<std::pair<double, double>> ArcNamePuts(double r, double from, double to, double ox,
                                                   double oy, bool offBisector) {
  // The middle is the same whichever end is larger, so arcs may run either way. For r = 9 from 180
  // to 120 degrees the middle is 150, and with ox = -1, oy = 0 the first place is (-2.5 - 10.39 -
  // 1, -1.5 + 6) = (-13.89, 4.5).
  const double m = (from + to) / 2;
  std::vector<std::pair<double, double>> puts;
  for (const double out : {3.0, 4.5, 6.0, 7.5, 9.0, 10.5}) {
    puts.push_back({-2.5 + (r + out) * std::cos(m) + ox, -1.5 + (r + out) * std::sin(m) + oy});
  }
  // A narrow angle may leave room only off its bisector, nearer one side.
  if (!offBisector) return puts;
  for (const double out : {4.5, 6.0, 7.5, 9.0, 10.5, 12.0, 13.5}) {
    // Fractions of the way from one side to the other, nearest the bisector first and alternating
    // between the sides.
    for (const double t : {0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
      const double a = from + t * (to - from);
      puts.push_back({-2.5 + (r + out) * std::cos(a) + ox, -1.5 + (r + out) * std::sin(a) + oy});
    }
  }
  return puts;
}

std::vector<std::pair<double, double>> BesideArrowPuts(const PlaceBox& b, double tx, double ty) {
  // The tip must differ from the origin, because the direction is found by dividing by the arrow's
  // length.
  const double len = std::hypot(tx, ty), ux = tx / len, uy = ty / len;
  const double hw = (b.x1 - b.x0) / 2, hh = (b.y1 - b.y0) / 2;
  const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  // Half the box's extent across the arrow plus a gap of 1.5, and below the same along the arrow.
  // For a horizontal arrow and a box 6 wide and 8 high, off is 4 + 1.5 = 5.5 and past is 3 + 1.5 =
  // 4.5.
  const double off = hw * std::fabs(uy) + hh * std::fabs(ux) + 1.5;
  const double past = hw * std::fabs(ux) + hh * std::fabs(uy) + 1.5;
  std::vector<std::pair<double, double>> puts;
  for (const double extra : {0.0, 2.0, 4.0}) {
    for (const double t : {0.75, 0.6, 0.9, 0.45, 1.0, 0.3, 0.15}) {
      for (const int s : {1, -1}) {
        // The point at fraction t of the arrow is moved sideways, to its left for s = 1 and to its
        // right for s = -1. Subtracting the box centre turns the wanted centre into a \put point.
        puts.push_back(
            {t * tx - s * (off + extra) * uy - cx, t * ty + s * (off + extra) * ux - cy});
      }
    }
    puts.push_back({tx + (past + extra) * ux - cx, ty + (past + extra) * uy - cy});
  }
  return puts;
}

namespace {

// A label's \put content as PutLabel writes it.
std::string LabelContent(const std::string& text) {
  return "{\\scriptsize " + LabelColor + "{" + text + "}}";
}

}  // namespace

// The boxes must have been defined by DefineAngleBoxes beforehand. Only slopes of 60 degrees get a
// mark: the left one in cases 1 and 2, the right one in cases 2 and 3.
void PutAngleBoxes() {
  const int r2 = FrameSegs[4], r4 = FrameSegs[5];
  const auto put = [](int i, const AngleBox& b) {
    PutBoxAtPoint(i, b.name);
    // The name apart from the box, clear of a couple drawn by the slope.
    FigureInk f = InkOfOpenFigure(0, 0);
    const std::string text = std::string("$") + b.label + "$";
    const auto [x, y] =
        ClearPut(f, LabelContent(text),
                 ArcNamePuts(b.r, b.from, b.to, PointX[i] + b.ox, PointY[i] + b.oy, false));
    PutLabel(text, x, y);
  };
  if (FrameSlopeCase == 1 || FrameSlopeCase == 2) put(2, kAngleBoxes[r2 > 0 ? 1 : 3]);
  if (FrameSlopeCase == 2 || FrameSlopeCase == 3) put(5, kAngleBoxes[r4 > 0 ? 0 : 2]);
}

void DefineAngleBoxes() {
  for (const AngleBox& b : kAngleBoxes) {
    BeginSbox(b.name);
    DrawDashedRay(3, b.rayX, 0, b.rayAngle, b.rayLen, 0.5);
    DrawArc(0, 0, 0, b.from, b.to, b.r);
    EndSboxPic();
  }
}

void SetArrowOffsets(std::uint8_t type) {
  static constexpr double kAngles[6][2] = {{30, 60}, {60, 30}, {30, 45},
                                           {60, 45}, {45, 30}, {45, 60}};
  if (type < 1 || type > 6) return;
  FrameLoadAngle[1] = kAngles[type - 1][0];
  FrameLoadAngle[2] = kAngles[type - 1][1];
}

// Must follow the setting of FrameLoadAngle[k]; sx and sy are direction signs, 1 or -1. The moment
// sums read the components stored here, whereas DrawInclinedLoad works from the angle itself.
void DrawFrameForces(int i, int sx, int sy, int k) {
  PointForceX[i] = FrameLoad[k] * std::cos(FrameLoadAngle[k] * kDegree) * sx;
  PointForceY[i] = FrameLoad[k] * std::sin(FrameLoadAngle[k] * kDegree) * sy;
}

void DrawInclinedLoad(int i, int sx, int sy, int k, const std::optional<FigureBox>& keepOff) {
  const auto a = Round(FrameLoadAngle[k]);
  const std::string angleName = FrameLoadAngleNames.at(static_cast<std::size_t>(k - 1));
  PutAt("{", PointX[i], PointY[i]);
  BeginPicture(5, 5, 0, 0);
  int row = -1;
  // The arrow leans at the printed angle itself; an angle the generators
  // never use gets no arrow, only its arc.
  const double theta = FrameLoadAngle[k] * kPi / 180;
  double len = 0;
  if (a == 30 || a == 45) {
    row = a == 30 ? 0 : 1;
    // At 30 degrees from the bar the angle is too narrow for its name
    // between the bar and a full-length arrow: the name stands past the
    // shorter arrow's tip.
    len = a == 30 ? 16 : 22.6;
  } else if (a == 60 || a == 75) {
    row = a == 60 ? 2 : 3;
    len = 18;
  }
  // The tail is at the load's point and the tip at these offsets. For 60 degrees with sx = -1 and
  // sy = 1 the tip is (-9, 15.59).
  const double tipX = sx * len * std::cos(theta), tipY = sy * len * std::sin(theta);
  if (row >= 0) DrawRedForceStroke(0, 0, std::atan2(tipY, tipX), len);
  // The reference ray lies along the bar on the side the arrow leans to: angle 0 for sx = 1, pi
  // for sx = -1.
  DrawDashedRay(4, 0, 0, (1 - sx) * kPi / 2, 11, 0.5);
  SetLineWidth(1);
  // The arc and where its name stands first: by the arc's middle.
  double a1 = 0, a2 = theta, r = 8, ox = 3, oy = 0;
  int column = 0;
  if (sx == -1 && sy == 1) {
    a1 = kPi, a2 = kPi - theta, r = 9, ox = 0, column = 2;
  } else if (sx == 1 && sy == -1) {
    a2 = -theta, r = 9, ox = 4, oy = -1, column = 1;
  } else if (sx != 1 || sy != 1) {
    a1 = kPi, a2 = kPi + theta, r = 9, ox = -2, column = 3;
  }
  DrawArc(0, 0, 0, a1, a2, r);
  // The names where they stood unless ink touches them there: the angle's
  // farther out along its bisector or nearer a side, the load's beside its
  // arrow's far part. The frame's members are drawn after the load: their
  // path through points 1..6 is ink the names keep off, a band 0.65pt
  // wider than a bar each side.
  FigureInk f = InkOfOpenFigure(PointX[i], PointY[i]);
  std::vector<double> members;
  for (int p = 1; p <= 6; ++p) members.insert(members.end(), {PointX[p], PointY[p]});
  f.ink.Path(members, 2.2);
  const std::string arcName = "$" + angleName + "$";
  const auto [nx, ny] = ClearPut(f, LabelContent(arcName), ArcNamePuts(r, a1, a2, ox, oy, true));
  PutLabel(arcName, nx, ny);
  if (row >= 0) {
    LabelPlace p = kInclinedLabels[row][column];
    // A \vec letter's box from its point; past the tip it stands beside it,
    // on the side the arrow leans to.
    const auto meets = [&](const LabelPlace& q) {
      // keepOff is in the coordinates of the surrounding figure, so the local label offset is
      // moved by the load's point before the boxes are compared.
      const double x = PointX[i] + q.x, y = PointY[i] + q.y;
      return keepOff && x - 0.5 < keepOff->x1 && keepOff->x0 < x + 6.5 &&
             y - 0.5 < keepOff->y1 && keepOff->y0 < y + 7.5;
    };
    if (meets(p)) p = {tipX + (sx > 0 ? 2 : -9), tipY - 4};
    const std::string letter =
        std::string("$\\vec ") + FrameLoadNames.at(static_cast<std::size_t>(k - 1)) + "$";
    // Marks the reserved box as ink too, so that the fallback places beside the arrow also avoid
    // it.
    if (keepOff) f.ink.Area(keepOff->x0, keepOff->y0, keepOff->x1, keepOff->y1);
    const std::string content = LabelContent(letter);
    std::vector<std::pair<double, double>> puts{{p.x, p.y}};
    const std::vector<std::pair<double, double>> beside =
        BesideArrowPuts(ShapeOfPutText(content, f.ink.PtPerUnit()).Bounds(), tipX, tipY);
    puts.insert(puts.end(), beside.begin(), beside.end());
    const auto [lx, ly] = ClearPut(f, content, puts);
    PutLabel(letter, lx, ly);
  }
  EndSboxPic();
}

// Moments are positive counterclockwise, and points and segment lengths must share one unit. Point
// 7 and its force, point 8 and FramePx must already be set by the load routines.
double FrameStaticsValue(int c) {
  double g = 0;
  for (int k = 1; k <= 5; ++k) {
    // Each segment's weight acts at its midpoint, so its lever is the mean x of its ends less that
    // of point c. Weight acts downwards, hence the change of sign when the sum is stored.
    g += FrameSegLength[k] * FrameRho * ((PointX[k] + PointX[k + 1]) / 2 - PointX[c]);
  }
  FrameMomentG = -g;
  FrameMomentQ =
      PointForceY[7] * (PointX[7] - PointX[c]) - PointForceX[7] * (PointY[7] - PointY[c]);
  FrameMomentP = -FramePx * (PointY[8] - PointY[c]);
  return FrameMomentP + FrameMomentG + FrameMomentQ + FrameMoment;
}

// The same cross product as for Q above, for any loaded point: a force (3, 4) applied 2 to the
// right of c and 1 above it gives 4 * 2 - 3 * 1 = 5.
double ForceMomentAbout(int i, int c) {
  return PointForceY[i] * (PointX[i] - PointX[c]) - PointForceX[i] * (PointY[i] - PointY[c]);
}

double FrameStaticsValue3(const RealArray& t, int a, int b) {
  double sum = 0;
  for (int k = a; k <= b; ++k) sum += t[k];
  return sum;
}

void FrameStaticsSolve1(RealArray& x, RealArray& y) {
  const double d1 = FrameDims[1], d2 = FrameDims[2], d3 = FrameDims[3], d4 = FrameDims[4],
               d6 = FrameDims[6];
  const int p1 = VariantParam1, p4 = VariantParam4;
  auto in = [p1](std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), p1) != set.end();
  };
  // Point 4 is the origin and the chain 3, 2, 1 is laid out from it by d1, d2 and d3, turning a
  // right angle at each corner. Point 3 lies below for p1 = 1 to 4, left for 5 to 8, above for 9
  // to 12. With p1 = 1, d1 = 4, d2 = 3, d3 = 2 the chain is (0, -4), (3, -4), (3, -2).
  SetPoint(x, y, 4, 0, 0);
  if (in({1, 2, 9, 10})) x[1] = d2;
  if (in({3, 4, 11, 12})) x[1] = -d2;
  if (in({5, 7})) x[1] = -d1 - d3;
  if (in({6, 8})) x[1] = d3 - d1;
  if (in({1, 3})) y[1] = d3 - d1;
  if (in({2, 4})) y[1] = -d1 - d3;
  if (in({5, 6})) y[1] = -d2;
  if (in({7, 8})) y[1] = d2;
  if (in({9, 11})) y[1] = d1 + d3;
  if (in({10, 12})) y[1] = d1 - d3;
  if (in({1, 2, 9, 10})) x[2] = d2;
  if (in({3, 4, 11, 12})) x[2] = -d2;
  if (in({5, 6, 7, 8})) x[2] = -d1;
  if (in({1, 2, 3, 4})) y[2] = -d1;
  if (in({5, 6})) y[2] = -d2;
  if (in({7, 8})) y[2] = d2;
  if (in({9, 10, 11, 12})) y[2] = d1;
  if (in({1, 2, 3, 4, 9, 10, 11, 12})) x[3] = 0;
  if (in({5, 6, 7, 8})) x[3] = -d1;
  if (in({1, 2, 3, 4})) y[3] = -d1;
  if (in({5, 6, 7, 8})) y[3] = 0;
  if (in({9, 10, 11, 12})) y[3] = d1;
  SetPoint(x, y, 5, d4, 0);
  x[6] = d4;
  if (VariantParam2 == 1) y[6] = d6;
  if (VariantParam2 == 2) y[6] = -d6;
  SetPoint(x, y, 7, 0, 0);
  // For these values point 7 lies on the bar between points 3 and 2, SegmentFraction of the way
  // from 3, rounded to whole coordinates. With the bar from (0, -4) to (4, -4) and a fraction of
  // 0.25 it is (1, -4).
  if (p4 == 3 || p4 == 4 || p4 == 8) {
    const double t = SegmentFraction;
    x[7] = static_cast<double>(Round(t * x[2] + (1 - t) * x[3]));
    y[7] = static_cast<double>(Round(t * y[2] + (1 - t) * y[3]));
  }
  // Must come last: it combines the x of point 1 with the final y of point 7.
  SetPoint(x, y, 8, x[1], y[7]);
}

void FrameStaticsSolve2(RealArray& x, RealArray& y) {
  const double d1 = FrameDims[1], d2 = FrameDims[2], d3 = FrameDims[3], d4 = FrameDims[4],
               d5 = FrameDims[5], d6 = FrameDims[6], d7 = FrameDims[7];
  const int p1 = VariantParam1;
  auto in = [p1](std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), p1) != set.end();
  };
  // Here the chain 3, 2, 1 leaves the origin leftwards for p1 = 1 to 4 and upwards for 5 to 8.
  // Point 10 coincides with point 4.
  SetPoint(x, y, 4, 0, 0);
  SetPoint(x, y, 10, 0, 0);
  if (in({1, 3})) x[1] = -d1 - d3;
  if (in({2, 4})) x[1] = d3 - d1;
  if (in({5, 6})) x[1] = d2;
  if (in({7, 8})) x[1] = -d2;
  if (in({1, 2})) y[1] = -d2;
  if (in({3, 4})) y[1] = d2;
  if (in({5, 7})) y[1] = d1 + d3;
  if (in({6, 8})) y[1] = d1 - d3;
  if (in({1, 2, 3, 4})) x[2] = -d1;
  if (in({5, 6})) x[2] = d2;
  if (in({7, 8})) x[2] = -d2;
  if (in({1, 2})) y[2] = -d2;
  if (in({3, 4})) y[2] = d2;
  if (in({5, 6, 7, 8})) y[2] = d1;
  if (in({1, 2, 3, 4})) SetPoint(x, y, 3, -d1, 0);
  if (in({5, 6, 7, 8})) SetPoint(x, y, 3, 0, d1);
  SetPoint(x, y, 5, d4, 0);
  x[6] = d4;
  if (VariantParam2 == 1) y[6] = d6;
  if (VariantParam2 == 2) y[6] = -d6;
  SetPoint(x, y, 7, 0, -d5);
  if (VariantParam3 == 1) x[8] = -d6;
  if (VariantParam3 == 2) x[8] = d6;
  y[8] = -d5;
  // Point 9 extends the first bar beyond point 3 by d7. With p1 = 6, d1 = 4 and d7 = 1, point 3 is
  // (0, 4) and point 9 is (0, 5).
  if (in({1, 2, 3, 4})) SetPoint(x, y, 9, -d7 - d1, 0);
  if (in({5, 6, 7, 8})) SetPoint(x, y, 9, 0, d1 + d7);
}

void WriteEquilibriumEquations(double a1, double b1, double c1, double a2, double b2, double c2) {
  // Residues of elimination below 1e-9 are zeros: they must neither print
  // nor leave a determinant that is zero in theory a hair off it.
  auto clean = [](double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; };
  a1 = clean(a1), b1 = clean(b1), c1 = clean(c1);
  a2 = clean(a2), b2 = clean(b2), c2 = clean(c2);
  // This is the usual determinant with its sign reversed, and the numerators below are reversed to
  // match, so change them together. For 2u - v + 3 = 0 and u + 4 = 0 it is -1, giving u = 4 / -1 =
  // -4 and v = (8 - 3) / -1 = -5.
  const double det = b1 * a2 - a1 * b2;
  // Thrown before anything is stored or written, so the earlier Eq values stay as they were.
  if (det == 0) throw RunError("Вырожденная система уравнений равновесия: определитель равен 0");
  EqDet = det;
  EqValue1 = (c1 * b2 - c2 * b1) / det;
  EqValue2 = (a1 * c2 - c1 * a2) / det;
  const std::string u = EqName1, v = EqName2;
  TexWriteAns2("& $" + LinearForm({{a1, u}, {b1, v}}, c1) + "=0; \\ \\ " +
               LinearForm({{a2, u}, {b2, v}}, c2) + "=0. $  ");
}

void DrawDistributedLoadQ(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  const double len = PointX[c] - PointX[b];
  // Counts intervals, one fewer than the arrows; the minimum of 1 also keeps the step from
  // dividing by zero. A length of 30 gives 5 intervals of 6 and 6 arrows.
  const auto n = std::max<std::int64_t>(1, Round(len / 6));
  const double step = len / static_cast<double>(n);
  const double top = a + d + 4.0;
  TexWrite("\\Blue{");
  DrawLine(PointX[b], top, PointX[c], top);
  // The arrow tips end at height a + 4. They get a line of their own only when the load is raised,
  // that is when a is not 0.
  if (a != 0) DrawLine(PointX[b], a + 4.0, PointX[c], a + 4.0);
  for (std::int64_t j = 0; j <= n; ++j) {
    DrawVector(0, -1, PointX[b] + static_cast<double>(j) * step, top, d);
  }
  TexWrite("}");
  // The letter by the load's far end, over its line: q's tail reaches under
  // its baseline, so where it would stand a line's width off the last arrow
  // or the line, it rises or steps right to a letter's clearance.
  std::vector<std::pair<double, double>> puts;
  for (const double dy : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0}) {
    for (const double dx : {0.0, 1.0, 2.0}) puts.push_back({PointX[c] + dx, top + 2 + dy});
  }
  // Taken after the arrows and lines are written, so that the letter is tested against them.
  FigureInk ink = InkOfOpenFigure(0, 0);
  const auto [x, y] = ClearPut(ink, "\\small \\Blue{$q$}", puts);
  PutBlueLabel("$q$", x, y);
}

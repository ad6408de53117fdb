// Tension and compression of a stepped bar ("Механика материалов" tab, problem 16).
#include "problems/mechmat/stepped_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "figures/blocks.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kUnitWeight = 78;    // kN/m³ of steel
constexpr double kCompliance = 5e-6;  // 1/E, E = 2·10⁵ MPa

// Strain ·10⁴ of a compressive-positive normal force N (kN) on F cm².
double StrainE4(double n, int area) {
  const double sigma = -n / area * 10;
  return sigma * kCompliance * 10000;
}

}  // namespace

SteppedBar SolveSteppedBar(const ParamArray& p) {
  SteppedBar bar;
  for (int j = 1; j <= 3; ++j) {
    const int product = (p[j] - 5) * (p[j + 1] + 20);
    bar.force[j] = product == 0 ? 77 : product;
    bar.length[j] = p[j] / 5 + 2;
    bar.area[j] = p[j + 4] + 22;
  }
  bar.support = p[1] <= 5 ? 1 : 2;

  std::array<double, 4> top{}, bottom{};
  double carried = 0;  // normal force passed on from the free end, compression positive
  if (bar.support == 1) {
    // Standing: each force acts at its segment's top; walk down from the free top.
    for (int j = 3; j >= 1; --j) {
      const double weight = bar.length[j] * bar.area[j] * kUnitWeight * 0.0001;
      top[j] = carried - bar.force[j];
      bottom[j] = top[j] + weight;
      carried = bottom[j];
    }
  } else {
    // Hanging: each force acts at its segment's bottom; walk up from the free bottom.
    for (int j = 1; j <= 3; ++j) {
      const double weight = bar.length[j] * bar.area[j] * kUnitWeight * 0.0001;
      bottom[j] = carried + bar.force[j];
      top[j] = bottom[j] - weight;
      carried = top[j];
    }
  }
  for (int j = 1; j <= 3; ++j) {
    bar.elongation[j] = (StrainE4(top[j], bar.area[j]) + StrainE4(bottom[j], bar.area[j])) * 0.5 *
                        bar.length[j] * 0.1;
    bar.total += bar.elongation[j];
  }
  return bar;
}

namespace {

// The bar stands 75 units high; each segment takes its share of the
// printed length, so the drawing keeps l1 : l2 : l3.
constexpr double kBarHeight = 75;

// A force's arrow ends at the section it acts on (the segment's top on a
// base, its bottom under a ceiling) and runs 20 units into its segment, or
// to 5 short of the other end of a shorter one.
double ArrowLength(int j) { return std::min(20.0, PointY[j + 1] - PointY[j] - 5); }
double ArrowStart(int j, int support) {
  return support == 1 ? PointY[j + 1] - ArrowLength(j) : PointY[j];
}

// The letters of the forces, written after the bar: each 3 units right of
// its arrow (x = 22.5) when that is clear of the segment's side, else the
// nearest clear place between the arrow and the side, a little up or down
// the arrow where its head stands beside the letter, or so left of it.
void PutForceLetters(int support) {
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(UnitLengthAt(text, begin));
  ReadPictureInk(text, begin, text.size(), finder);
  for (int i = 1; i <= 3; ++i) {
    const std::string content = "\\scriptsize " + LabelColor + "{$P_" + std::to_string(i) + "$}";
    const TextShape shape = ShapeOfPutText(content, finder.PtPerUnit());
    const double y = ArrowStart(i, support) + ArrowLength(i) / 2 - 3;
    const double w = shape.Bounds().x1 - shape.Bounds().x0;
    std::vector<PlaceCandidate> places;
    for (const int side : {1, -1}) {
      for (int k = 0; k <= 8; ++k) {
        for (const double dy : {0.0, 1.5, -1.5, 3.0, -3.0}) {
          const double x = side > 0 ? 25.5 - 0.25 * k : 19.5 - w + 0.25 * k;
          places.push_back({x, y + dy, (side > 0 ? 0 : 3) + 0.1 * k + 0.3 * std::abs(dy)});
        }
      }
    }
    const PlaceAnchor own{22.5, PointY[i], 22.5, PointY[i + 1]};
    const PlaceCandidate& c = places[finder.Choose(shape, places, &own)];
    PutAtLn("{" + content + "}", c.x, c.y);
  }
}

}  // namespace

void MechMat16Head() {
  // Blocks are drawn from their corner; an earlier problem may have left centring on.
  BlockCentered = 0;
  VariantBoxWidth = 130;
  DefineHatchBox(45, 1, "sosv", 0, 0);
  DefineHatchBox(45, -1, "sosn", 0, 0);

  // The parts every variant shares; the joints' ticks and the letters follow
  // the variant's lengths and are written with it.
  BeginSbox("razmY");
  for (int y : {0, 75}) DrawLine(0, y, 2, y);
  DrawLine(0, 0, 0, 75);
  EndSboxPic();

  OpenAnswerTable(21);
  TexWriteAns(
      "\\No\\ru & \\mc{$ \\delta_1$}& \\mc{$ \\delta_2 $}&\\mc{$ \\delta_3 $}& "
      "\\mc{$\\delta$}\\\\\\hline");
  TexWriteLn(
      "Найти удлинение (в мм) стального прямого призматического бруса кусочно-постоянного "
      "сечения под действием собственного веса и сил $P_1$, $P_2$, $P_3$, приложенных к "
      "сечениям бруса.  Построить эпюры продольных сил, нормальных напряжений и "
      "относительных удлинений. Модуль упругости материала $E=2\\cdot 10^5$~МПа, объемный "
      "вес $\\gamma = 78$~кН/м$^3$.\\\\ \\noindent");
}

void MechMat16Variant() {
  const SteppedBar bar = SolveSteppedBar(CurrentParamArray());
  ClearPoints(4);
  const int whole = bar.length[1] + bar.length[2] + bar.length[3];
  int below = 0;
  for (int j = 1; j <= 4; ++j) {
    PointY[j] = kBarHeight * below / whole;
    if (j <= 3) below += bar.length[j];
  }

  BeginPicture(160, 88, -10, -5);
  if (bar.support == 1) {
    PutBoxAtPoint(1, "sosn");
  } else {
    PutBoxAtPoint(4, "sosv");
  }
  for (int j = 1; j <= 3; ++j) {
    DrawBlock(5, (45 - bar.area[j]) * 0.5, PointY[j], 0, bar.area[j], PointY[j + 1] - PointY[j]);
  }
  TexWrite("{\\thicklines\\Red{");
  for (int j = 1; j <= 3; ++j) {
    DrawSignedVector(0, 1, bar.force[j], 22.5, ArrowStart(j, bar.support), ArrowLength(j));
  }
  TexWriteLn("}}");
  PutBox("razmY", 50, 0);
  for (int j = 2; j <= 3; ++j) DrawLine(50, PointY[j], 52, PointY[j]);
  for (int i = 1; i <= 3; ++i) {
    const double y = (PointY[i] + PointY[i + 1]) * 0.5 - 3;
    const std::string digit = std::to_string(i);
    PutBlueLabel("$l_" + digit + "$", 52, y);
    PutBlueLabel("$F_" + digit + "$", -12, y);
  }
  PutForceLetters(bar.support);
  EndPicture();

  TexWriteLn("\\\\\\noindent\\parbox{129pt}{\\small ");
  for (int i = 1; i <= 3; ++i) TexTextNum2Ln("$P_", "=", "$~кН, ", i, std::abs(bar.force[i]));
  for (int i = 1; i <= 3; ++i) TexTextNum2Ln("$F_", "=", "$~см$^2$, ", i, bar.area[i]);
  for (int i = 1; i <= 2; ++i) TexTextNum2Ln("$l_", "=", "$~м, ", i, bar.length[i]);
  TexTextNumLn("$l_3=", "$~м.}", bar.length[3]);

  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  for (int j = 1; j <= 3; ++j) row += "&" + Str(bar.elongation[j], 6, 3);
  row += "&" + Str(bar.total, 6, 3);
  TexWriteLnAns(row);
}

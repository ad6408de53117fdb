// Shared routines of the frames on one-sided supports ("Статика" tab,
// problems 37 and 10).
#include "problems/statics/one_sided_frame_kit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

void OneSidedFrameHead(const std::string& statement) {
  VariantBoxWidth = 165;
  OpenAnswerTable(5);
  TexWriteLnAns("\\No\\ru &\\mc{$F$}\\\\\\hline");
  TexWriteLn(statement);
}

void OneSidedFrameMirror(int n) {
  switch (VariantParam2) {
    case 2:
      MirrorPointsX(n);
      break;
    case 3:
      MirrorPointsY(n);
      break;
    case 4:
      MirrorPointsY(n);
      MirrorPointsX(n);
      break;
    default:
      break;
  }
}

void OneSidedFrameBeginPicture(int width, int height, int m, double reachAbove) {
  PictureWidth = width;
  PictureHeight = height;
  FitPointsToPicture(m, 0);
  // A load arrow at the left corner reaches 24 to the left: the picture's
  // margin holds it inside a ticket's narrow frame. The top grows when what
  // stands over the highest point would reach into the heading above.
  double top = 0;
  for (int i = 1; i <= m; ++i) top = std::max(top, PointY[i]);
  const int frameTop = std::max(70, static_cast<int>(std::ceil(top + reachAbove)));
  BeginPicture(110, frameTop + 20, -25, -20);
}

void OneSidedFrameDimensions(int k, double xv) {
  DrawDimensionChains(k, FigureSpanX * DimScale + xv, -18, 1, DimScale, DimScale, 0);
}

void ReduceFourLoads(int& m, int& p, int& f1, int& f2) {
  std::array<int, 4> v{m, p, f1, f2};
  NormalizeIntVector(v);
  m = v[0], p = v[1], f1 = v[2], f2 = v[3];
}

void ForceAtPoint(const std::string& label, int i, int dx, int dy, double len, double ox,
                  double oy) {
  DrawRedForceLabeled(dx, dy, label, PointX[i], PointY[i], len, ox, oy);
}

void ForceFrom(const std::string& label, double x, double y, int dx, int dy, double len, double ox,
               double oy) {
  DrawRedForceLabeled(dx, dy, label, x, y, len, ox, oy);
}

void BoxBySign(const std::string& nonNeg, const std::string& neg, int i, int sign) {
  PutBoxBySignAtPoint(sign, i, neg, nonNeg);
}

void FrameLabel(const std::string& text, double x, double y) { PutLabel(text, x, y); }
